#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// A full-colour picture, pixels as 0x00RRGGBB, top row first.
struct Image {
    int w = 0;
    int h = 0;
    std::vector<std::uint32_t> px;
};

// Decodes a Windows bitmap (1, 4, 8, 16, 24 and 32 bits per pixel, bottom-up or top-down,
// uncompressed or RLE). Returns false when the bytes are not such a bitmap.
bool decode_bmp(const std::string& bytes, Image& out);

// Writes a PNG; returns false on failure.
bool write_png(const std::string& path, const Image& img);
// Reads a PNG as written above; returns false when the file is missing or no PNG.
bool read_png(const std::string& path, Image& out);

}  // namespace plat
