// Writes the demo league as an encrypted EDIT file for every supported
// generation: <folder>/PES<NN>_EDIT00000000. With --full-size it also writes
// <folder>/PES21_FULL_EDIT00000000: 30000 players, as many teams as the
// squad section holds, every player in a squad (for speed measurements).
#include <cstdio>
#include <filesystem>
#include <string>

#include "edit_io/edit_file.h"
#include "tests/support/demo_league.h"

int main(int argc, char** argv) {
    const bool full_size = argc == 3 && std::string(argv[2]) == "--full-size";
    if (argc != 2 && !full_size) {
        std::fprintf(stderr, "usage: make_demo_files FOLDER [--full-size]\n");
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
        const bool last = generation == 21;
        if (full_size && !last) continue;
        const auto payload = fe::fixtures::build_payload(full_size ? fe::fixtures::full_size_league(21)
                                                                   : fe::fixtures::demo_league(generation));
        const auto image = fe::fixtures::encrypt_payload(*crypter, generation, payload);
        const auto path = folder / ("PES" + std::to_string(generation) + (full_size ? "_FULL" : "") + "_EDIT00000000");
        if (image.empty() || !fe::write_file_atomically(path, image, &error)) {
            std::fprintf(stderr, "cannot write %s %s\n", path.string().c_str(), error.c_str());
            return 1;
        }
        std::printf("%s\n", path.string().c_str());
    }
    return 0;
}
