#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace velmor {

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const Point&) const = default;
};

// A sequential little-endian byte stream in one direction: storing appends values to a
// buffer, loading takes them from one. The byte forms are those of every binary file the
// program writes (projects, wizard settings, the library index, naming patterns).
//
// Loading never reads past the end: the first value that does not fit marks the archive
// failed, leaves the target unchanged, and every later read fails too. Sequences are read
// into a temporary and assigned only when complete, and a count larger than the remaining
// bytes could hold is refused before anything is allocated.
class Archive {
 public:
  static Archive ForStoring();
  static Archive ForLoading(std::vector<uint8_t> bytes);

  bool IsStoring() const { return storing_; }
  bool Failed() const { return failed_; }
  bool AtEnd() const { return position_ >= bytes_.size(); }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

  void WriteBool(bool value);
  void WriteInt32(int32_t value);
  void WriteUInt32(uint32_t value);
  void WritePoint(Point value);
  void WriteCount(uint32_t count);
  void WriteText(const std::string& text);
  void WriteTexts(const std::vector<std::string>& texts);
  void WriteInts(const std::vector<int32_t>& values);
  void WriteBools(const std::vector<bool>& values);
  void WritePoints(const std::vector<Point>& values);
  void WriteRaw(const uint8_t* data, size_t size);

  bool ReadBool(bool& value);
  bool ReadInt32(int32_t& value);
  bool ReadUInt32(uint32_t& value);
  bool ReadPoint(Point& value);
  bool ReadCount(uint32_t& count);
  bool ReadText(std::string& text);
  bool ReadTexts(std::vector<std::string>& texts);
  bool ReadInts(std::vector<int32_t>& values);
  bool ReadBools(std::vector<bool>& values);
  bool ReadPoints(std::vector<Point>& values);
  bool ReadRaw(uint8_t* data, size_t size);
  // True when at least `size` more bytes can be read; marks nothing.
  bool HasBytes(size_t size) const;

  // One call for both directions, as a Serialize function is written once.
  bool Io(bool& value) { return storing_ ? (WriteBool(value), true) : ReadBool(value); }
  bool Io(int32_t& value) { return storing_ ? (WriteInt32(value), true) : ReadInt32(value); }
  bool Io(uint32_t& value) { return storing_ ? (WriteUInt32(value), true) : ReadUInt32(value); }
  bool Io(Point& value) { return storing_ ? (WritePoint(value), true) : ReadPoint(value); }
  bool Io(std::string& value) { return storing_ ? (WriteText(value), true) : ReadText(value); }
  bool Io(std::vector<std::string>& value) { return storing_ ? (WriteTexts(value), true) : ReadTexts(value); }
  bool Io(std::vector<int32_t>& value) { return storing_ ? (WriteInts(value), true) : ReadInts(value); }
  bool Io(std::vector<bool>& value) { return storing_ ? (WriteBools(value), true) : ReadBools(value); }
  bool Io(std::vector<Point>& value) { return storing_ ? (WritePoints(value), true) : ReadPoints(value); }

 private:
  explicit Archive(bool storing) : storing_(storing) {}
  bool Take(size_t size, const uint8_t*& data);
  void Append(uint64_t value, int byteCount);
  uint64_t LittleEndian(const uint8_t* data, int byteCount) const;
  template <typename T, typename ReadOne>
  bool ReadBlock(std::vector<T>& values, size_t elementSize, ReadOne readOne);

  bool storing_;
  bool failed_ = false;
  size_t position_ = 0;
  std::vector<uint8_t> bytes_;
};

}  // namespace velmor
