/*
 * Builds a minimal EXIF block with libexif and splices it, or another payload, into JPEG data, all
 * in memory.
 */
#include "ExifJpeg.h"

#include <libexif/exif-data.h>

#include <cstdlib>

namespace velmor::test {

std::vector<uint8_t> ExifWithOrientation(int orientation, ExifOrder order) {
  const ExifByteOrder byteOrder = order == ExifOrder::Intel ? EXIF_BYTE_ORDER_INTEL : EXIF_BYTE_ORDER_MOTOROLA;
  ExifData* exif = exif_data_new();
  exif_data_set_byte_order(exif, byteOrder);
  ExifEntry* entry = exif_entry_new();
  exif_content_add_entry(exif->ifd[EXIF_IFD_0], entry);
  // The entry must already be in its directory here: libexif takes the byte order from the parent
  // and allocates the data that the next line fills.
  exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
  exif_set_short(entry->data, byteOrder, static_cast<ExifShort>(orientation));
  // The directory holds its own reference, so the entry lives on until exif is released.
  exif_entry_unref(entry);
  unsigned char* data = nullptr;
  unsigned int size = 0;
  exif_data_save_data(exif, &data, &size);
  std::vector<uint8_t> bytes(data, data + size);
  std::free(data);
  exif_data_unref(exif);
  return bytes;
}

std::vector<uint8_t> WithApp1(const std::vector<uint8_t>& jpeg, const std::vector<uint8_t>& payload) {
  // A JPEG segment's length counts its own two bytes and is stored high byte first: a payload of
  // 300 bytes gives 302, written as 0x01 0x2E. The payload can thus be at most 65533 bytes.
  const size_t length = payload.size() + 2;
  std::vector<uint8_t> out;
  out.reserve(jpeg.size() + 4 + payload.size());
  out.insert(out.end(), jpeg.begin(), jpeg.begin() + 2);
  const uint8_t marker[] = {0xFF, 0xE1, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)};
  out.insert(out.end(), std::begin(marker), std::end(marker));
  out.insert(out.end(), payload.begin(), payload.end());
  out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
  return out;
}

}  // namespace velmor::test
