#pragma once
// Narrowing of wide strings for the online dialogs. The narrow encoding of this program is UTF-8.

#include <cstdint>

// Result codes in the classic 32-bit form: 0 success, negative values failures.
using HResult = std::int32_t;
constexpr HResult VZ_S_OK = 0;
constexpr HResult VZ_E_FAIL = static_cast<HResult>(0x80004005u);
constexpr HResult VZ_E_INVALIDARG = static_cast<HResult>(0x80070057u);

// Converts the NUL-terminated wide string `source` to UTF-8 in `destination`, writing at most
// `size` bytes. Returns VZ_E_INVALIDARG (and writes nothing) for a null pointer or a size below 1.
// Otherwise destination[size - 1] is always set to 0, so the result is terminated (truncated on a
// character boundary when it did not fit); returns VZ_S_OK when the whole string including its
// terminator fitted, VZ_E_FAIL when it did not or when the source holds a value that is not a
// Unicode scalar value (the text before it is kept).
HResult WideToAnsi(char* destination, const wchar_t* source, int size);
