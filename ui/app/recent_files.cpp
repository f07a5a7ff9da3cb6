#include "ui/app/recent_files.h"

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "model/generation.h"
#include "model/text.h"

namespace fe::ui {
namespace {

std::string utf8_of(const std::filesystem::path& path) {
    const std::wstring wide = path.wstring();
    return utf16_to_utf8(std::u16string(wide.begin(), wide.end()));
}

std::filesystem::path path_of(const std::string& utf8) {
    const std::u16string wide = utf8_to_utf16(utf8);
    return std::filesystem::path(std::wstring(wide.begin(), wide.end()));
}

// Wine's own conversions between its drive letter paths and Unix paths;
// null on Windows.
using UnixToDos = WCHAR*(CDECL*)(const char*);
using DosToUnix = char*(CDECL*)(const WCHAR*);
template <typename Function>
Function wine_export(const char* name) {
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    return kernel ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(kernel, name))) : nullptr;
}

// The drive letter path Wine gives a Unix path ("" without Wine, or when it gives none).
std::wstring dos_path_of(const std::string& unix_path) {
    static const UnixToDos to_dos = wine_export<UnixToDos>("wine_get_dos_file_name");
    WCHAR* dos = to_dos ? to_dos(unix_path.c_str()) : nullptr;
    if (!dos) return {};
    std::wstring path(dos);
    HeapFree(GetProcessHeap(), 0, dos);
    return path;
}

// A system call that fills a buffer and returns the length it needs.
template <typename Call>
std::wstring filled(const std::wstring& fallback, Call call) {
    std::wstring out(MAX_PATH, L'\0');
    DWORD length = call(out.data(), DWORD(out.size()));
    if (length >= out.size()) {
        out.resize(length);
        length = call(out.data(), DWORD(out.size()));
    }
    if (length == 0 || length >= out.size()) return fallback;
    out.resize(length);
    return out;
}

// The absolute path of a spelling: ".", ".." and "/" resolved against the
// working folder; under Wine a Unix path is first given its drive letter.
std::wstring full_path(std::wstring text) {
    if (text.size() > 1 && text[0] == L'/' && text[1] != L'/') {
        const std::wstring dos = dos_path_of(utf16_to_utf8(std::u16string(text.begin(), text.end())));
        if (!dos.empty()) text = dos;
    }
    return filled(text, [&](wchar_t* out, DWORD size) { return GetFullPathNameW(text.c_str(), size, out, nullptr); });
}

// What two spellings of one file share: the full path with short (8.3)
// names made long and, under Wine, the drive Wine itself names the file by
// (its C: drive is also a folder of Z:). Compared without letter case.
std::wstring comparison_path(const std::filesystem::path& path) {
    const std::wstring full = full_path(path.wstring());
    std::wstring long_path =
        filled(full, [&](wchar_t* out, DWORD size) { return GetLongPathNameW(full.c_str(), out, size); });
    static const DosToUnix to_unix = wine_export<DosToUnix>("wine_get_unix_file_name");
    if (char* unix_path = to_unix ? to_unix(long_path.c_str()) : nullptr) {
        const std::wstring dos = dos_path_of(unix_path);
        HeapFree(GetProcessHeap(), 0, unix_path);
        if (!dos.empty()) long_path = dos;
    }
    return long_path;
}

bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
    const std::wstring first = comparison_path(a);
    const std::wstring second = comparison_path(b);
    return CompareStringOrdinal(first.c_str(), int(first.size()), second.c_str(), int(second.size()), TRUE) ==
           CSTR_EQUAL;
}

}  // namespace

RecentFiles::RecentFiles(std::filesystem::path store) : store_(std::move(store)) {
    std::ifstream in(store_, std::ios::binary);
    std::string line;
    while (entries_.size() < kLimit && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab + 1 >= line.size()) continue;
        const int generation = std::atoi(line.substr(0, tab).c_str());
        if (!GenerationSet::all().contains(generation)) continue;
        entries_.push_back({generation, path_of(line.substr(tab + 1))});
    }
}

void RecentFiles::add(const std::filesystem::path& path, int generation) {
    // Kept as the absolute path of the spelling opened last.
    const std::filesystem::path full = full_path(path.wstring());
    std::erase_if(entries_, [&](const RecentFile& entry) { return same_file(entry.path, full); });
    entries_.insert(entries_.begin(), RecentFile{generation, full});
    if (entries_.size() > kLimit) entries_.resize(kLimit);
    store();
}

void RecentFiles::remove(std::size_t index) {
    if (index >= entries_.size()) return;
    entries_.erase(entries_.begin() + std::ptrdiff_t(index));
    store();
}

// A list that cannot be stored is only lost for the next start.
void RecentFiles::store() const {
    if (store_.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(store_.parent_path(), ignored);
    std::ofstream out(store_, std::ios::binary | std::ios::trunc);
    for (const RecentFile& entry : entries_) out << entry.generation << '\t' << utf8_of(entry.path) << "\r\n";
}

std::filesystem::path default_recent_store() {
    PWSTR folder = nullptr;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder) != S_OK) {
        CoTaskMemFree(folder);
        return {};
    }
    std::filesystem::path store = std::filesystem::path(folder) / L"Mirvo12 Friendlies Editor" / L"recent.txt";
    CoTaskMemFree(folder);
    return store;
}

}  // namespace fe::ui
