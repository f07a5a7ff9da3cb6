// Writes the demo league as an encrypted EDIT file for every supported
// generation: <folder>/PES<NN>_EDIT00000000.
#include <cstdio>
#include <filesystem>
#include <string>

#include "edit_io/edit_file.h"
#include "tests/support/demo_league.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_demo_files FOLDER\n");
        return 2;
    }
    std::string error;
    auto crypter = fe::CrypterLibrary::bind(fe::default_crypter_path(), &error);
    if (!crypter) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (int generation = 16; generation <= 21; ++generation) {
        if (!fe::codec_for(generation)) continue;
        const auto payload = fe::fixtures::build_payload(fe::fixtures::demo_league(generation));
        const auto image = fe::fixtures::encrypt_payload(*crypter, generation, payload);
        const auto path = folder / ("PES" + std::to_string(generation) + "_EDIT00000000");
        if (image.empty() || !fe::write_file_atomically(path, image, &error)) {
            std::fprintf(stderr, "cannot write %s %s\n", path.string().c_str(), error.c_str());
            return 1;
        }
        std::printf("%s\n", path.string().c_str());
    }
    return 0;
}
