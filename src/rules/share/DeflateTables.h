#pragma once
#include <cstddef>
#include <cstdint>

// The fixed tables of RFC 1951 that the writer and the reader of Deflate share.
namespace Deflate::Tables {

// RFC 1951, 3.2.5: lengths 3..258 as codes 257..285, distances 1..32768 as codes 0..29.
inline constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
inline constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
inline constexpr uint16_t kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
inline constexpr uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                               6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block sends the lengths of its code length code.
inline constexpr uint8_t kCodeLengthOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                 11, 4,  12, 3, 13, 2, 14, 1, 15};

inline constexpr int kLiteralCodes = 286;
inline constexpr int kDistanceCodes = 30;
inline constexpr int kCodeLengthCodes = 19;
inline constexpr int kEndOfBlock = 256;
inline constexpr int kMaxBits = 15;
inline constexpr size_t kWindow = 32768;
inline constexpr size_t kMinMatch = 3;
inline constexpr size_t kMaxMatch = 258;
// Symbols per block: each block gets codes fitted to its own stretch of the data.
inline constexpr size_t kBlockSymbols = 16384;

inline int LengthCode(size_t length) {
  int code = 28;
  while (kLengthBase[code] > length) --code;
  return code;
}

inline int DistanceCode(size_t distance) {
  int code = 29;
  while (kDistanceBase[code] > distance) --code;
  return code;
}

}  // namespace Deflate::Tables
