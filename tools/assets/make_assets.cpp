// gm_make_assets <folder> <portrait table>: writes every picture and sound of the game.
#include <cstdio>

#include "generate.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gm_make_assets <output folder> <portrait_features.txt>\n");
        return 2;
    }
    const gm::assetgen::GenerateResult r = gm::assetgen::generate_all(argv[1], argv[2]);
    if (!r.ok) {
        std::fprintf(stderr, "gm_make_assets: %s\n", r.error.c_str());
        return 1;
    }
    std::printf("gm_make_assets: wrote %zu files\n", r.written.size());
    return 0;
}
