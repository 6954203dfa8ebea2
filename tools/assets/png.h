#pragma once
// A picture with transparency and its encoding as PNG (8-bit RGBA, no interlace, rows
// unfiltered, one zlib stream at the best compression): the same pixels give the same bytes.

#include <cstdint>
#include <vector>

namespace gm::assetgen {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // row-major, top row first, four bytes a pixel
};

std::vector<std::uint8_t> encode_png(const RgbaImage& image);

}  // namespace gm::assetgen
