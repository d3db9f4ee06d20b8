#pragma once
#include <cstdint>
#include <cstring>
#include <string>

// Takes typed values off the front of a fuzz input; zeros once it is used up.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : mData(data), mSize(size) {}

  bool empty() const { return mSize == 0; }
  uint8_t Byte() {
    if (mSize == 0) return 0;
    --mSize;
    return *mData++;
  }
  template <class T>
  T Value() {
    T value{};
    const size_t n = mSize < sizeof(T) ? mSize : sizeof(T);
    std::memcpy(&value, mData, n);
    mData += n;
    mSize -= n;
    return value;
  }
  // Up to `Byte()` bytes.
  std::string Text() {
    const size_t n = std::min<size_t>(Byte(), mSize);
    std::string text(reinterpret_cast<const char*>(mData), n);
    mData += n;
    mSize -= n;
    return text;
  }

 private:
  const uint8_t* mData;
  size_t mSize;
};
