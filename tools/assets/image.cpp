#include "image.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace gm::assetgen {

Image::Image(int width, int height, Rgb8 fill)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Rgb8 Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Image::set(int x, int y, Rgb8 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = c;
}

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> encode_bmp(const Image& image) {
    const std::uint32_t w = static_cast<std::uint32_t>(image.width());
    const std::uint32_t h = static_cast<std::uint32_t>(image.height());
    const std::uint32_t row_bytes = (w * 3 + 3) / 4 * 4;
    const std::uint32_t data_size = row_bytes * h;
    constexpr std::uint32_t kHeaderSize = 14 + 40;

    std::vector<std::uint8_t> out;
    out.reserve(kHeaderSize + data_size);
    // BITMAPFILEHEADER
    out.push_back('B');
    out.push_back('M');
    put32(out, kHeaderSize + data_size);
    put32(out, 0);  // reserved
    put32(out, kHeaderSize);
    // BITMAPINFOHEADER
    put32(out, 40);
    put32(out, w);
    put32(out, h);  // positive height: rows stored bottom-up
    put16(out, 1);  // planes
    put16(out, 24);
    put32(out, 0);  // BI_RGB, no compression
    put32(out, data_size);
    put32(out, 3780);  // 96 dots per inch, in pixels per metre
    put32(out, 3780);
    put32(out, 0);
    put32(out, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgb8 c = image.at(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (std::uint32_t pad = w * 3; pad < row_bytes; ++pad) out.push_back(0);
    }
    return out;
}

bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes,
                std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    const std::size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), f);
    const bool closed = std::fclose(f) == 0;
    if (written != bytes.size() || !closed) {
        error = "cannot write " + path + " completely";
        return false;
    }
    return true;
}

}  // namespace gm::assetgen
