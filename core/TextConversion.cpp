/*
 * Converts wide text to UTF-8 one code point at a time: next reads a code point and moves the
 * pointer on, encode turns it into one to four bytes, and WideToAnsi collects the bytes. A value
 * that encode refuses ends the conversion as a failure.
 */
#include "core/TextConversion.h"

namespace {

// The UTF-8 bytes of one code point; 0 when it is not a Unicode scalar value.
int encode(std::uint32_t cp, char out[4]) {
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    out[0] = static_cast<char>(0xC0 | (cp >> 6));
    out[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  // Must come before the three-byte case, which would otherwise encode lone surrogates.
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
  if (cp < 0x10000) {
    // 0x20AC, for example, becomes E2 82 AC.
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  if (cp <= 0x10FFFF) {
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
  }
  return 0;
}

// Reads one code point, joining a UTF-16 surrogate pair where wchar_t is 16 bits wide.
std::uint32_t next(const wchar_t*& p) {
  std::uint32_t cp = static_cast<std::uint32_t>(*p++);
  if constexpr (sizeof(wchar_t) == 2) {
    cp &= 0xFFFF;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      // Reading ahead is within bounds: after the last character this is the terminator, which is
      // no low surrogate.
      std::uint32_t low = static_cast<std::uint32_t>(*p) & 0xFFFF;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        ++p;
        // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      }
    }
  }
  return cp;
}

}  // namespace

HResult WideToAnsi(char* destination, const wchar_t* source, int size) {
  if (destination == nullptr || source == nullptr || size < 1) return VZ_E_INVALIDARG;
  int written = 0;
  bool complete = false;
  const wchar_t* p = source;
  for (;;) {
    if (*p == 0) {
      // The terminator needs a byte of its own: "abc" succeeds only from size 4 up.
      if (written < size) {
        destination[written++] = 0;
        complete = true;
      }
      break;
    }
    char bytes[4];
    int n = encode(next(p), bytes);
    if (n == 0 || written + n > size) break;
    for (int k = 0; k < n; ++k) destination[written++] = bytes[k];
  }
  if (!complete && written < size) destination[written] = 0;
  destination[size - 1] = 0;
  return complete ? VZ_S_OK : VZ_E_FAIL;
}
