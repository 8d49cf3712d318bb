// synth_audio OUTDIR: writes the game's sound clips and music loops as 16-bit
// mono WAV files (ClipCatalog). Every clip is synthesised from tones, sweeps
// and seeded noise, so running it again gives the same bytes; the results are
// kept in assets/audio/, and a test checks they are this tool's output.
#include "ClipCatalog.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: synth_audio OUTDIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    for (const auto& [name, bytes] : tw::synth::ClipCatalog::files()) {
        const std::filesystem::path file = dir / name;
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "Cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("wrote %s (%zu bytes)\n", file.c_str(), bytes.size());
    }
    return 0;
}
