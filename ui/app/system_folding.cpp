/*
 * Folds text for the search in three steps whose order matters: decomposition turns an accented
 * letter into a base letter and separate marks, the marks are dropped, and what is left is
 * lower-cased. A step whose system call fails passes its input on, so the result is then less
 * folded but not lost. The UTF-16 units are copied one for one between the two string types, since
 * wchar_t is 16 bits wide on Windows.
 */
#include "ui/app/system_folding.h"

#include <windows.h>

#include <vector>

namespace fe::ui {
namespace {

std::wstring decomposed(std::wstring_view text) {
    const int needed = NormalizeString(NormalizationKD, text.data(), int(text.size()), nullptr, 0);
    if (needed <= 0) return std::wstring(text);
    std::wstring out(std::size_t(needed), L'\0');
    const int written = NormalizeString(NormalizationKD, text.data(), int(text.size()), out.data(), needed);
    // The length above was an estimate, so this second call can still fail.
    if (written <= 0) return std::wstring(text);
    out.resize(std::size_t(written));
    return out;
}

std::wstring without_marks(const std::wstring& text) {
    if (text.empty()) return text;
    std::vector<WORD> types(text.size());
    if (!GetStringTypeW(CT_CTYPE3, text.data(), int(text.size()), types.data())) return text;
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(types[i] & C3_NONSPACING)) out += text[i];
    }
    return out;
}

std::wstring lower_case(const std::wstring& text) {
    if (text.empty()) return text;
    std::wstring out(text.size() * 2 + 1, L'\0');
    const int written = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING, text.data(),
                                      int(text.size()), out.data(), int(out.size()), nullptr, nullptr, 0);
    if (written <= 0) return text;
    out.resize(std::size_t(written));
    return out;
}

}  // namespace

std::u16string fold_with_system(std::u16string_view text) {
    const std::wstring folded = lower_case(without_marks(decomposed(std::wstring(text.begin(), text.end()))));
    return std::u16string(folded.begin(), folded.end());
}

}  // namespace fe::ui
