#pragma once
// An 8-bit RGB picture and its encoding as a Windows bitmap (24 bits a pixel,
// BITMAPINFOHEADER, rows bottom-up, each row padded to a multiple of four bytes).

#include <cstdint>
#include <string>
#include <vector>

namespace gm::assetgen {

struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb8&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgb8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    // Out-of-range reads give black and writes are dropped, so a drawing that strays past
    // the edge cannot corrupt memory.
    Rgb8 at(int x, int y) const;
    void set(int x, int y, Rgb8 c);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb8> pixels_;  // row-major, top row first
};

std::vector<std::uint8_t> encode_bmp(const Image& image);

// Writes bytes to a file; on failure returns false with a message naming the file.
bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes,
                std::string& error);

}  // namespace gm::assetgen
