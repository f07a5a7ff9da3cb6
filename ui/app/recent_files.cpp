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

bool same_file(const std::filesystem::path& a, const std::filesystem::path& b) {
    // Windows paths: one file whatever the letter case.
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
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
    std::erase_if(entries_, [&](const RecentFile& entry) { return same_file(entry.path, path); });
    entries_.insert(entries_.begin(), RecentFile{generation, path});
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
