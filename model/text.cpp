/*
 * Converts text between UTF-8, UTF-16 and 8-bit form, one code point at a time and without shared
 * state. decode_one and next_code_point read a code point and report how far they got;
 * append_utf16 and append_utf8 write one. Malformed input never stops a conversion: it turns into
 * U+FFFD and reading goes on. The functions with a capacity or byte limit cut only between whole
 * characters.
 */
#include "model/text.h"

#include <cstdint>

namespace fe {

namespace {

// Also a legal character in its own right, so a decoder returning it does not by itself prove that
// the input was malformed.
constexpr char32_t kReplacement = 0xFFFD;

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one code point starting at bytes[i]; advances i past what it used.
char32_t decode_one(std::string_view bytes, std::size_t& i) {
    // The lead byte is consumed before any check, so each call advances and the callers' loops
    // end. The caller must ensure i < bytes.size().
    const auto lead = static_cast<unsigned char>(bytes[i++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // The lead byte gives the length and the top bits; min is the smallest value that needs that
    // length. E2 82 AC starts with 0x2, grows to 0x82 and ends as 0x20AC, above its min of 0x800.
    if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; min = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; min = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; min = 0x10000; }
    else return kReplacement;
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed: C3 41 gives U+FFFD and then 'A'.
        if (i >= bytes.size() || !is_continuation(static_cast<unsigned char>(bytes[i]))) return kReplacement;
        cp = (cp << 6) | (static_cast<unsigned char>(bytes[i++]) & 0x3F);
    }
    // Refuses overlong forms (C0 80 computes 0, below 0x80), values past the end of Unicode, and
    // surrogates, which UTF-8 may not encode.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

void append_utf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        // The remaining 20 bits are split in halves: U+1F600 leaves 0xF600, which gives D83D and
        // DE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// Next code point of UTF-16 text and the number of units it takes.
char32_t next_code_point(std::u16string_view text, std::size_t i, std::size_t* units) {
    const char16_t unit = text[i];
    *units = 1;
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        *units = 2;
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
    }
    // A surrogate that gets here has no partner. It counts as one unit, so the unit after it is
    // still read on its own.
    if (unit >= 0xD800 && unit <= 0xDFFF) return kReplacement;
    return unit;
}

void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::u16string utf8_to_utf16(std::string_view bytes) {
    std::u16string out;
    // Enough for any input: no sequence yields more units than it has bytes.
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) append_utf16(out, decode_one(bytes, i));
    return out;
}

void decode_utf8_into(std::string_view bytes, char16_t* buffer, std::size_t capacity) {
    if (capacity == 0) return;
    std::size_t n = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {  // most names are ASCII
            // Keeps the last unit for the terminator: a capacity of 4 takes at most three units.
            if (n + 1 > capacity - 1) break;
            buffer[n++] = static_cast<char16_t>(bytes[i++]);
            continue;
        }
        const char32_t cp = decode_one(bytes, i);
        const std::size_t units = cp < 0x10000 ? 1 : 2;
        // A pair that does not fit ends the text, even if one unit is free; skipping it would let
        // later characters close the gap.
        if (n + units > capacity - 1) break;
        if (units == 1) {
            buffer[n++] = static_cast<char16_t>(cp);
        } else {
            buffer[n++] = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            buffer[n++] = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    for (std::size_t i = n; i < capacity; ++i) buffer[i] = u'\0';
}

std::string valid_utf8(std::string_view bytes) {
    static constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t start = i;
        // Tells a U+FFFD really present in the input (EF BF BD) from one that reports an error.
        const bool well_formed = decode_one(bytes, i) != kReplacement || bytes.substr(start, i - start) == kReplacementBytes;
        if (well_formed) {
            out.append(bytes.substr(start, i - start));
        } else {
            out.append(kReplacementBytes);
            // Steps back to just after the first bad byte, whatever decode_one consumed: E2 82 41
            // becomes two U+FFFD and 'A'.
            i = start + 1;  // the next byte may begin a sequence of its own
        }
    }
    return out;
}

std::string utf16_to_utf8(std::u16string_view text) {
    std::string out;
    append_utf16_as_utf8(out, text);
    return out;
}

void append_utf16_as_utf8(std::string& out, std::u16string_view text, bool unix_line_ends) {
    // Sized for ASCII, most of every report; grown only past other characters.
    std::size_t used = out.size();
    // From here on out.size() is the room available and used is the length written. The room
    // always covers one byte for each unit still to come, so the ASCII branch can store without a
    // check.
    out.resize(used + text.size());
    char* bytes = out.data();
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < 0x80) {
            // Only a '\r' directly before '\n' is dropped; a lone one is kept.
            const bool dropped = unix_line_ends && text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
            if (!dropped) bytes[used++] = static_cast<char>(text[i]);
            ++i;
            continue;
        }
        std::string piece;
        std::size_t units = 1;
        append_utf8(piece, next_code_point(text, i, &units));
        i += units;
        // Room for this piece and one byte for each unit still to come (the
        // string's capacity grows by doubling; only the new room is filled).
        if (out.size() < used + piece.size() + (text.size() - i)) {
            out.resize(used + piece.size() + 2 * (text.size() - i) + 8);
            // Resizing may move the string's storage, so the pointer is fetched again.
            bytes = out.data();
        }
        piece.copy(bytes + used, piece.size());
        used += piece.size();
    }
    // Cuts off the unused room, including bytes saved by dropped '\r' units.
    out.resize(used);
}

std::string utf8_prefix(std::u16string_view text, std::size_t max_bytes) {
    std::string out;
    std::string piece;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t units = 1;
        piece.clear();
        append_utf8(piece, next_code_point(text, i, &units));
        // Stops at the first character that does not fit, since a shorter one further on would no
        // longer make a prefix.
        if (out.size() + piece.size() > max_bytes) break;
        out += piece;
        i += units;
    }
    return out;
}

std::u16string widen_8bit(const char* bytes, std::size_t capacity) {
    std::u16string text;
    // The capacity is tested before the byte is read, so a buffer filled to the end needs no
    // terminator.
    for (std::size_t i = 0; i < capacity && bytes[i] != '\0'; ++i) text += widen_8bit(bytes[i]);
    return text;
}

bool fits_8bit(std::u16string_view text) {
    for (char16_t unit : text) {
        if (unit > 0xFF) return false;
    }
    return true;
}

// The view points into the buffer and must not outlive it.
std::u16string_view text16_view(const char16_t* text, std::size_t capacity) {
    std::size_t n = 0;
    while (n < capacity && text[n] != 0) ++n;
    return {text, n};
}

void store_text16(char16_t* buffer, std::size_t capacity, std::u16string_view text) {
    if (capacity == 0) return;
    // A text that fits is copied unchanged; only a cut one has its last unit checked for a split
    // pair.
    std::size_t n = text.size() < capacity - 1 ? text.size() : capacity - 1;
    // Do not keep half of a surrogate pair.
    if (n > 0 && n < text.size() && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;
    for (std::size_t i = 0; i < capacity; ++i) buffer[i] = i < n ? text[i] : u'\0';
}

}  // namespace fe
