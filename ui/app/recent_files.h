// File > Recent files: the last eight files opened, each with the
// generation it was loaded as, kept per user in
// %APPDATA%\Mirvo12 Friendlies Editor\recent.txt (one "generation<TAB>path"
// line per file, newest first, UTF-8).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace fe::ui {

struct RecentFile {
    int generation = 0;
    std::filesystem::path path;
};

class RecentFiles {
public:
    static constexpr std::size_t kLimit = 8;

    // The list stored in `store` (an unreadable or missing store gives none).
    explicit RecentFiles(std::filesystem::path store);
    const std::vector<RecentFile>& entries() const { return entries_; }
    // `path` becomes the first entry, as its absolute path, and the list is
    // stored. An entry that names the same file under another spelling (full,
    // long, letter case ignored; under Wine its Unix path too) goes.
    void add(const std::filesystem::path& path, int generation);
    // Entry `index` leaves the list, which is stored.
    void remove(std::size_t index);

private:
    void store() const;

    std::filesystem::path store_;
    std::vector<RecentFile> entries_;
};

// %APPDATA%\Mirvo12 Friendlies Editor\recent.txt of the user running the editor.
std::filesystem::path default_recent_store();

}  // namespace fe::ui
