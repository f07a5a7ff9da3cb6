// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>

namespace fe::fixtures {

class TempFolder {
public:
    // A name no other test runner has: several run at the same time (the
    // strict-library copy beside the main runner), and a random device may
    // give every process the same numbers (MinGW's has), so the name also
    // takes the clock and a count, and only a folder this call created is
    // taken.
    TempFolder() {
        static std::atomic<unsigned> count{0};
        std::random_device random;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        do {
            const auto now = static_cast<unsigned long long>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
            path_ = base / ("fe-test-" + std::to_string(random()) + "-" + std::to_string(now % 1000000007ull) + "-" +
                            std::to_string(count++));
        } while (!std::filesystem::create_directory(path_));
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace fe::fixtures
