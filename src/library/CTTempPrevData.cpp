/*
 * Writes and reads one template entry through an Archive, whose direction decides which way
 * Serialize goes. Both ways must keep the same order, picture first and then the two flags, since
 * nothing in the data marks where a field starts.
 */
#include "library/CTTempPrevData.h"

#include "core/Archive.h"

namespace velmor {

namespace {

void StorePicture(Archive& archive, const CxImage& picture) {
  archive.WriteInt32(picture.GetWidth());
  archive.WriteInt32(picture.GetHeight());
  std::vector<uint8_t> rgba = picture.ToRgba();
  archive.WriteRaw(rgba.data(), rgba.size());
}

bool LoadPicture(Archive& archive, CxImage& picture) {
  int32_t width = 0, height = 0;
  if (!archive.ReadInt32(width) || !archive.ReadInt32(height)) return false;
  // Zero by zero stands for no picture: no pixel bytes follow, and the load still succeeds.
  if (width == 0 && height == 0) {
    picture.Destroy();
    return true;
  }
  // The size is checked against the bytes that are left before anything is allocated.
  if (width < 0 || height < 0 || !CxImage::SizeAllowed(width, height)) return false;
  // The cast makes the product size_t arithmetic, not int. An 80 x 80 picture needs 80 * 80 * 4 =
  // 25600 bytes.
  const size_t size = static_cast<size_t>(width) * height * 4;
  if (!archive.HasBytes(size)) return false;
  std::vector<uint8_t> rgba(size);
  return archive.ReadRaw(rgba.data(), size) && picture.FromRgba(width, height, rgba.data(), true);
}

}  // namespace

bool CTTempPrevData::Serialize(Archive& archive) {
  if (!archive.IsStoring()) return Load(archive);
  Store(archive);
  return true;
}

void CTTempPrevData::Store(Archive& archive) const {
  StorePicture(archive, picture);
  archive.WriteBool(hasAlbumTitle);
  archive.WriteBool(hasLargePreview);
}

bool CTTempPrevData::Load(Archive& archive) {
  CTTempPrevData read;
  if (!LoadPicture(archive, read.picture) || !archive.ReadBool(read.hasAlbumTitle) ||
      !archive.ReadBool(read.hasLargePreview)) {
    return false;
  }
  *this = std::move(read);
  return true;
}

}  // namespace velmor
