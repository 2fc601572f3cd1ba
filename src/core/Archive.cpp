/*
 * Turns values into little-endian bytes and back, over one buffer that is either appended to or
 * consumed from a moving position. Numbers and length prefixes go out through Append; reads go
 * through Take, which alone moves the position. The bytes carry no type marks, so values must be
 * read in the order and with the widths they were written, and a change to a Write method needs
 * the same change in its Read method.
 */
#include "Archive.h"

#include <algorithm>

namespace velmor {

Archive Archive::ForStoring() { return Archive(true); }

Archive Archive::ForLoading(std::vector<uint8_t> bytes) {
  Archive archive(false);
  archive.bytes_ = std::move(bytes);
  return archive;
}

// Lowest byte first: 0x0102 with a byteCount of 2 is stored as 02 01. Bits above byteCount bytes
// are dropped.
void Archive::Append(uint64_t value, int byteCount) {
  for (int i = 0; i < byteCount; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Starts at the last byte, the highest: 02 01 gives 0x01, then 0x0102. The caller must already
// have taken byteCount bytes.
uint64_t Archive::LittleEndian(const uint8_t* data, int byteCount) const {
  uint64_t value = 0;
  for (int i = byteCount - 1; i >= 0; --i) value = (value << 8) | data[i];
  return value;
}

void Archive::WriteBool(bool value) { Append(value ? 1 : 0, 1); }
void Archive::WriteInt32(int32_t value) { Append(static_cast<uint32_t>(value), 4); }
void Archive::WriteUInt32(uint32_t value) { Append(value, 4); }

void Archive::WritePoint(Point value) {
  WriteInt32(value.x);
  WriteInt32(value.y);
}

// 0xFFFF in the short form announces a four-byte count, so 65535 itself needs the long form: 65534
// is stored as FE FF, 65535 as FF FF FF FF 00 00.
void Archive::WriteCount(uint32_t count) {
  if (count < 0xFFFF) {
    Append(count, 2);
  } else {
    Append(0xFFFF, 2);
    Append(count, 4);
  }
}

// The length is in bytes, and each wider form is announced by the narrower one filled with FF: 254
// is stored as FE, 255 as FF FF 00, and 65534 as FF FF FF FE FF 00 00.
void Archive::WriteText(const std::string& text) {
  const uint64_t length = text.size();
  if (length < 255) {
    Append(length, 1);
  } else if (length < 0xFFFE) {
    Append(0xFF, 1);
    Append(length, 2);
  } else {
    Append(0xFF, 1);
    Append(0xFFFF, 2);
    Append(length, 4);
  }
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void Archive::WriteTexts(const std::vector<std::string>& texts) {
  WriteCount(static_cast<uint32_t>(texts.size()));
  for (const auto& text : texts) WriteText(text);
}

void Archive::WriteInts(const std::vector<int32_t>& values) {
  WriteCount(static_cast<uint32_t>(values.size()));
  for (int32_t value : values) WriteInt32(value);
}

void Archive::WriteBools(const std::vector<bool>& values) {
  WriteCount(static_cast<uint32_t>(values.size()));
  for (bool value : values) WriteBool(value);
}

void Archive::WritePoints(const std::vector<Point>& values) {
  WriteCount(static_cast<uint32_t>(values.size()));
  for (Point value : values) WritePoint(value);
}

// No length is stored, so the reader has to know the size from elsewhere.
void Archive::WriteRaw(const uint8_t* data, size_t size) { bytes_.insert(bytes_.end(), data, data + size); }

bool Archive::HasBytes(size_t size) const {
  // Subtracting from the buffer size, rather than adding to the position, keeps a huge `size` from
  // wrapping round and passing the test.
  return !failed_ && position_ <= bytes_.size() && bytes_.size() - position_ >= size;
}

// Hands out a pointer into the buffer, without copying, and steps past the bytes. On failure the
// position stays where it was.
bool Archive::Take(size_t size, const uint8_t*& data) {
  if (!HasBytes(size)) {
    failed_ = true;
    return false;
  }
  data = bytes_.data() + position_;
  position_ += size;
  return true;
}

bool Archive::ReadBool(bool& value) {
  const uint8_t* data = nullptr;
  if (!Take(1, data)) return false;
  value = data[0] != 0;
  return true;
}

bool Archive::ReadInt32(int32_t& value) {
  uint32_t raw = 0;
  if (!ReadUInt32(raw)) return false;
  value = static_cast<int32_t>(raw);
  return true;
}

bool Archive::ReadUInt32(uint32_t& value) {
  const uint8_t* data = nullptr;
  if (!Take(4, data)) return false;
  value = static_cast<uint32_t>(LittleEndian(data, 4));
  return true;
}

bool Archive::ReadPoint(Point& value) {
  // Both halves go into a temporary, so a missing y does not leave the target with only a new x.
  Point read;
  if (!ReadInt32(read.x) || !ReadInt32(read.y)) return false;
  value = read;
  return true;
}

bool Archive::ReadCount(uint32_t& count) {
  const uint8_t* data = nullptr;
  if (!Take(2, data)) return false;
  uint32_t read = static_cast<uint32_t>(LittleEndian(data, 2));
  if (read == 0xFFFF) {
    if (!Take(4, data)) return false;
    read = static_cast<uint32_t>(LittleEndian(data, 4));
  }
  count = read;
  return true;
}

bool Archive::ReadText(std::string& text) {
  const uint8_t* data = nullptr;
  if (!Take(1, data)) return false;
  uint64_t length = data[0];
  if (length == 0xFF) {
    if (!Take(2, data)) return false;
    length = LittleEndian(data, 2);
    if (length == 0xFFFF) {
      if (!Take(4, data)) return false;
      length = LittleEndian(data, 4);
    }
  }
  if (!Take(length, data)) return false;
  text.assign(reinterpret_cast<const char*>(data), length);
  return true;
}

// `elementSize` is the fewest bytes one element can take: a count of 1000 points needs 8000 bytes
// left. For texts this is only a lower limit, so `readOne` can still fail midway, and `values`
// then keeps its old content.
template <typename T, typename ReadOne>
bool Archive::ReadBlock(std::vector<T>& values, size_t elementSize, ReadOne readOne) {
  uint32_t count = 0;
  if (!ReadCount(count)) return false;
  if (!HasBytes(static_cast<size_t>(count) * elementSize)) {
    failed_ = true;
    return false;
  }
  std::vector<T> read(count);
  for (uint32_t i = 0; i < count; ++i) {
    T value{};
    if (!readOne(value)) return false;
    read[i] = value;
  }
  values = std::move(read);
  return true;
}

bool Archive::ReadTexts(std::vector<std::string>& texts) {
  // Each text takes at least its one-byte length prefix.
  return ReadBlock(texts, 1, [this](std::string& text) { return ReadText(text); });
}

bool Archive::ReadInts(std::vector<int32_t>& values) {
  return ReadBlock(values, 4, [this](int32_t& value) { return ReadInt32(value); });
}

bool Archive::ReadBools(std::vector<bool>& values) {
  uint32_t count = 0;
  if (!ReadCount(count)) return false;
  const uint8_t* data = nullptr;
  // One byte per element, so a single Take checks the whole sequence before the vector is made.
  if (!Take(count, data)) return false;
  std::vector<bool> read(count);
  for (uint32_t i = 0; i < count; ++i) read[i] = data[i] != 0;
  values = std::move(read);
  return true;
}

bool Archive::ReadPoints(std::vector<Point>& values) {
  return ReadBlock(values, 8, [this](Point& value) { return ReadPoint(value); });
}

// `data` must have room for `size` bytes; nothing is copied unless all of them are there.
bool Archive::ReadRaw(uint8_t* data, size_t size) {
  const uint8_t* source = nullptr;
  if (!Take(size, source)) return false;
  std::copy(source, source + size, data);
  return true;
}

}  // namespace velmor
