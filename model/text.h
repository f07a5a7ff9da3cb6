// The records' texts: UTF-8 <-> UTF-16 conversion for the names, and the
// one rule for the 8-bit texts (shirt names, abbreviations).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fe {

// Decodes UTF-8; malformed sequences become U+FFFD. Never reads past `bytes`.
std::u16string utf8_to_utf16(std::string_view bytes);
// Decodes UTF-8 into a NUL-terminated buffer of `capacity` units without
// allocating: stops at the last whole character that leaves room for the
// terminator; the rest of the buffer is zeroed.
void decode_utf8_into(std::string_view bytes, char16_t* buffer, std::size_t capacity);
// `bytes` as valid UTF-8: every byte that does not belong to a well-formed
// sequence (a file name in another encoding, say) becomes U+FFFD, one per byte.
std::string valid_utf8(std::string_view bytes);
// Encodes UTF-16; unpaired surrogates become U+FFFD.
std::string utf16_to_utf8(std::u16string_view text);
// The same, appended to `out` (no string of its own for long texts); with
// `unix_line_ends` each "\r\n" is written as "\n".
void append_utf16_as_utf8(std::string& out, std::u16string_view text, bool unix_line_ends = false);
// The longest prefix of `text` whose UTF-8 form has at most `max_bytes`
// bytes, cut at a character boundary (a surrogate pair is never split).
std::string utf8_prefix(std::u16string_view text, std::size_t max_bytes);

// A NUL-terminated UTF-16 buffer as a view (stops at `capacity`).
std::u16string_view text16_view(const char16_t* text, std::size_t capacity);
// Copies `text` into a NUL-terminated buffer of `capacity` units, cutting it
// at a character boundary so that the terminator fits; the rest is zeroed.
void store_text16(char16_t* buffer, std::size_t capacity, std::u16string_view text);

// ---- 8-bit texts --------------------------------------------------------
// Each byte is the character of its value (ISO 8859-1: U+0000..U+00FF). A
// character beyond U+00FF has no byte: where a text is typed or written to
// the file it is stored as '?' (narrow_8bit), and where it arrives as data to
// apply (a JSON patch) the value is refused instead (fits_8bit), so that
// nothing is changed silently.
inline constexpr char kNot8BitByte = '?';
inline char16_t widen_8bit(char byte) { return static_cast<char16_t>(static_cast<unsigned char>(byte)); }
// The bytes up to the first NUL (at most `capacity`) as characters.
std::u16string widen_8bit(const char* bytes, std::size_t capacity);
inline char narrow_8bit(char16_t unit) { return unit <= 0xFF ? static_cast<char>(unit) : kNot8BitByte; }
// True when every character has its byte.
bool fits_8bit(std::u16string_view text);

}  // namespace fe
