// Text encodings of the project file: the program works in UTF-8, the files
// are Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace tolver {

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// Every byte as its Windows-1252 character in UTF-8; the five bytes that
// Windows-1252 leaves undefined become U+0081, U+008D, U+008F, U+0090, U+009D.
std::string Windows1252ToUtf8(std::string_view bytes);

// The bytes of a file as UTF-8: valid UTF-8 as it is (a leading byte-order
// mark dropped), anything else read as Windows-1252.
std::string DecodeFileText(std::string_view bytes);

// A UTF-16 (or UTF-32) text: a UTF-16 byte-order mark, or NUL bytes in at
// least a quarter of the first 512 bytes.
bool LooksLikeUtf16(std::string_view bytes);

// UTF-8 to Windows-1252. A character that Windows-1252 cannot hold, or bytes
// that are not UTF-8, give false and a Finnish message in `error`.
bool Utf8ToWindows1252(std::string_view utf8, std::string& out, std::string& error);

}  // namespace tolver
