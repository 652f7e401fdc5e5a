// Windows bitmap decoding and PNG writing, shared by both backends.
//
// The decoder is fed whatever bytes a game folder holds, so every read is bounds-checked and every
// size is worked out in 64 bits before anything is allocated.
#include <png.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/image.h"

namespace plat {

namespace {

// The BMP header's compression codes; 4 and 5 (embedded JPEG and PNG) are not among them and are
// refused.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

// With each side at most 16384, a picture holds at most 2^28 pixels, and every size product fits
// in 64 bits.
constexpr std::int64_t kMaxSide = 16384;
// RLE data can be tiny while describing a huge picture: beyond this many pixels the stream must be
// at least 1/256 of the pixel count (a run covers at most 255 pixels per 2 bytes).
constexpr std::uint64_t kRleFreePixels = 1u << 20;

constexpr std::size_t kFileHeader = 14;

// Little-endian reads over the caller's string; it keeps only a pointer, so the string must
// outlive it.
class Reader {
public:
    explicit Reader(const std::string& b)
        : p_(reinterpret_cast<const unsigned char*>(b.data())), n_(b.size()) {}
    std::size_t size() const { return n_; }
    // Comparing len with n_ - off after off <= n_ never adds two sizes, so huge offsets cannot
    // wrap round.
    bool has(std::uint64_t off, std::uint64_t len) const { return off <= n_ && len <= n_ - off; }
    // Callers check has() first.
    std::uint8_t u8(std::size_t off) const { return p_[off]; }
    std::uint16_t u16(std::size_t off) const {
        return static_cast<std::uint16_t>(p_[off] | (p_[off + 1] << 8));
    }
    std::uint32_t u32(std::size_t off) const {
        return static_cast<std::uint32_t>(p_[off]) | (static_cast<std::uint32_t>(p_[off + 1]) << 8) |
               (static_cast<std::uint32_t>(p_[off + 2]) << 16) |
               (static_cast<std::uint32_t>(p_[off + 3]) << 24);
    }
    std::int32_t i32(std::size_t off) const { return static_cast<std::int32_t>(u32(off)); }
    const unsigned char* at(std::size_t off) const { return p_ + off; }

private:
    const unsigned char* p_;
    std::size_t n_;
};

// One colour channel of a packed pixel, widened to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;  // the largest value after masking and shifting

    // The shift drops the mask's trailing zero bits; a zero mask leaves max 0 and the channel
    // reads as 0.
    explicit Channel(std::uint32_t m) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        max = m >> shift;
    }
    std::uint32_t get(std::uint32_t v) const {
        if (max == 0) return 0;
        const std::uint64_t c = (v & mask) >> shift;
        if (max == 255) return static_cast<std::uint32_t>(c);
        // Scales to 0..255 with rounding: for a 5-bit channel (max 31), 31 gives 255 and 16 gives
        // (4080 + 15) / 31 = 132.
        return static_cast<std::uint32_t>((c * 255 + max / 2) / max);
    }
};

struct Masks {
    Channel r, g, b;
    std::uint32_t rgb(std::uint32_t v) const { return (r.get(v) << 16) | (g.get(v) << 8) | b.get(v); }
};

struct Header {
    std::int64_t w = 0;
    std::int64_t h = 0;  // always positive here
    bool top_down = false;
    int bpp = 0;
    std::uint32_t compression = kBiRgb;
    std::vector<std::uint32_t> palette;
    std::uint32_t masks[3] = {0, 0, 0};
    std::size_t data = 0;  // offset of the pixel array
};

std::uint32_t pal(const Header& h, unsigned index) {
    return index < h.palette.size() ? h.palette[index] : 0;  // beyond the palette: black
}

// Fills h from the file and info headers, the masks and the palette; false for anything
// unsupported or too short.
bool parse_header(const Reader& r, Header& h) {
    // Eighteen bytes are needed: the file header and the info header's own size field.
    if (!r.has(0, kFileHeader + 4) || r.u8(0) != 'B' || r.u8(1) != 'M') return false;
    const std::uint32_t off_bits = r.u32(10);
    const std::uint32_t hdr = r.u32(kFileHeader);
    // The 12-byte core header has 16-bit sizes, no compression field and 3-byte palette entries.
    const bool core = hdr == 12;
    if (!core && hdr != 40 && hdr != 52 && hdr != 56 && hdr != 108 && hdr != 124) return false;
    if (!r.has(kFileHeader, hdr)) return false;
    const std::size_t ih = kFileHeader;

    std::uint32_t clr_used = 0;
    if (core) {
        h.w = r.u16(ih + 4);
        h.h = r.u16(ih + 6);
        h.bpp = r.u16(ih + 10);
    } else {
        h.w = r.i32(ih + 4);
        // The height is widened to 64 bits before negation, so the most negative value cannot
        // overflow and is then refused by the side limit.
        const std::int64_t height = r.i32(ih + 8);
        h.top_down = height < 0;
        h.h = height < 0 ? -height : height;
        h.bpp = r.u16(ih + 14);
        h.compression = r.u32(ih + 16);
        clr_used = r.u32(ih + 32);
    }
    if (h.w <= 0 || h.h <= 0 || h.w > kMaxSide || h.h > kMaxSide) return false;

    switch (h.compression) {
        case kBiRgb:
            if (h.bpp != 1 && h.bpp != 4 && h.bpp != 8 && h.bpp != 16 && h.bpp != 24 && h.bpp != 32)
                return false;
            break;
        case kBiRle8:
            // decode_rle counts rows from the bottom, so top-down RLE is refused.
            if (h.bpp != 8 || h.top_down) return false;
            break;
        case kBiRle4:
            if (h.bpp != 4 || h.top_down) return false;
            break;
        case kBiBitfields:
        case kBiAlphaBitfields:
            if (h.bpp != 16 && h.bpp != 32) return false;
            break;
        default:
            return false;
    }

    // Anything before the end of the info header cannot be pixels.
    std::size_t after = ih + hdr;
    // Keeping off_bits within the file also keeps end - h.data in decode_rle from wrapping.
    if (off_bits < after || off_bits > r.size()) return false;
    h.data = off_bits;

    const bool fields = h.compression == kBiBitfields || h.compression == kBiAlphaBitfields;
    if (fields) {
        // Headers of 52 bytes or more carry the masks at offset 40, which the earlier
        // has(kFileHeader, hdr) already covers.
        if (hdr >= 52) {
            for (int i = 0; i < 3; ++i) h.masks[i] = r.u32(ih + 40 + 4 * static_cast<std::size_t>(i));
        } else {
            const std::size_t n = h.compression == kBiAlphaBitfields ? 16 : 12;
            if (!r.has(after, n)) return false;
            for (int i = 0; i < 3; ++i) h.masks[i] = r.u32(after + 4 * static_cast<std::size_t>(i));
            after += n;
        }
    } else if (h.bpp == 16) {
        // Without masks, 16 bits means 5-5-5 and 32 bits plain 8-bit channels, with the top byte
        // ignored.
        h.masks[0] = 0x7C00, h.masks[1] = 0x03E0, h.masks[2] = 0x001F;
    } else if (h.bpp == 32) {
        h.masks[0] = 0xFF0000, h.masks[1] = 0x00FF00, h.masks[2] = 0x0000FF;
    }

    if (h.bpp <= 8) {
        const std::uint32_t full = 1u << h.bpp;
        // A count of 0 means the full 2^bpp entries.
        std::uint32_t count = clr_used == 0 ? full : std::min(clr_used, full);
        // Some writers store fewer entries than they claim; never take pixels for colours.
        const std::size_t entry = core ? 3 : 4;
        // Only whole entries between the headers and the pixels are read; with no room the palette
        // stays empty and every index reads black through pal.
        const std::size_t room = off_bits > after ? (off_bits - after) / entry : 0;
        count = static_cast<std::uint32_t>(std::min<std::size_t>(count, room));
        h.palette.resize(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t o = after + i * entry;
            // Entries are stored blue, green, red and packed as 0xRRGGBB.
            h.palette[i] = (static_cast<std::uint32_t>(r.u8(o + 2)) << 16) |
                           (static_cast<std::uint32_t>(r.u8(o + 1)) << 8) | r.u8(o);
        }
    }
    return true;
}

bool decode_plain(const Reader& r, const Header& h, Image& out) {
    const std::uint64_t w = static_cast<std::uint64_t>(h.w), rows = static_cast<std::uint64_t>(h.h);
    const std::uint64_t used = (w * static_cast<std::uint64_t>(h.bpp) + 7) / 8;
    // Rows are padded to 4 bytes: a 3-pixel row at 24 bits uses 9 bytes with a stride of 12.
    const std::uint64_t stride = (w * static_cast<std::uint64_t>(h.bpp) + 31) / 32 * 4;
    // The padding of the last row is often left out; its pixels are not.
    if (!r.has(h.data, stride * (rows - 1) + used)) return false;

    out.w = static_cast<int>(h.w);
    out.h = static_cast<int>(h.h);
    out.px.assign(static_cast<std::size_t>(w * rows), 0);
    const Masks m{Channel(h.masks[0]), Channel(h.masks[1]), Channel(h.masks[2])};

    for (std::uint64_t fy = 0; fy < rows; ++fy) {
        const unsigned char* s = r.at(static_cast<std::size_t>(h.data + fy * stride));
        // Bottom-up files store the last picture row first, so file row fy lands on rows - 1 - fy.
        const std::uint64_t y = h.top_down ? fy : rows - 1 - fy;
        std::uint32_t* d = &out.px[static_cast<std::size_t>(y * w)];
        for (std::uint64_t x = 0; x < w; ++x) {
            switch (h.bpp) {
                case 1:
                    // Bits are read most significant first: pixel 0 is bit 7 of byte 0.
                    d[x] = pal(h, (s[x / 8] >> (7 - x % 8)) & 1u);
                    break;
                case 4:
                    // Even pixels take the high nibble, odd ones the low.
                    d[x] = pal(h, (x % 2 == 0 ? s[x / 2] >> 4 : s[x / 2]) & 0x0Fu);
                    break;
                case 8:
                    d[x] = pal(h, s[x]);
                    break;
                case 16:
                    d[x] = m.rgb(static_cast<std::uint32_t>(s[2 * x] | (s[2 * x + 1] << 8)));
                    break;
                case 24:
                    d[x] = (static_cast<std::uint32_t>(s[3 * x + 2]) << 16) |
                           (static_cast<std::uint32_t>(s[3 * x + 1]) << 8) | s[3 * x];
                    break;
                // 32 bits pass through the masks; a byte no mask names is dropped.
                default: {
                    const unsigned char* q = s + 4 * x;
                    d[x] = m.rgb(static_cast<std::uint32_t>(q[0]) | (static_cast<std::uint32_t>(q[1]) << 8) |
                                 (static_cast<std::uint32_t>(q[2]) << 16) |
                                 (static_cast<std::uint32_t>(q[3]) << 24));
                }
            }
        }
    }
    return true;
}

// RLE8 and RLE4, bottom-up. Pixels the stream skips (deltas, early line and bitmap ends) stay black.
bool decode_rle(const Reader& r, const Header& h, Image& out) {
    const std::uint64_t w = static_cast<std::uint64_t>(h.w), rows = static_cast<std::uint64_t>(h.h);
    const std::size_t end = r.size();
    const std::uint64_t stream = end - h.data;
    // A 2048 by 2048 picture has 4,194,304 pixels, so its stream must hold at least 16,384 bytes.
    if (w * rows > kRleFreePixels && w * rows / 256 > stream) return false;

    out.w = static_cast<int>(h.w);
    out.h = static_cast<int>(h.h);
    out.px.assign(static_cast<std::size_t>(w * rows), 0);
    const bool four = h.compression == kBiRle4;

    std::uint64_t x = 0, y = 0;  // y counts rows from the bottom
    // Pixels outside the picture are dropped but still advance x, so runs and deltas past the edge
    // do no harm.
    auto put = [&](unsigned index) {
        if (x < w && y < rows) out.px[static_cast<std::size_t>((rows - 1 - y) * w + x)] = pal(h, index);
        ++x;
    };

    std::size_t p = h.data;
    while (y < rows) {
        // Running out on a pair boundary keeps what was decoded; a single stray byte fails.
        if (p == end) break;  // no end-of-bitmap mark: what came is the picture
        if (end - p < 2) return false;
        const unsigned count = r.u8(p), value = r.u8(p + 1);
        p += 2;
        if (count > 0) {
            // The count is in pixels; in RLE4 they alternate the high and low nibble, so count 3
            // with 0x12 gives 1, 2, 1.
            for (unsigned i = 0; i < count && x < w; ++i)
                put(four ? (i % 2 == 0 ? value >> 4 : value & 0x0Fu) : value);
            continue;
        }
        if (value == 0) {  // end of line
            x = 0;
            ++y;
        } else if (value == 1) {  // end of bitmap
            break;
        } else if (value == 2) {  // delta
            // A delta moves right by its first byte and up by its second, since y counts from the
            // bottom.
            if (end - p < 2) return false;
            x += r.u8(p);
            y += r.u8(p + 1);
            p += 2;
        } else {  // absolute run, padded to a 16-bit boundary
            // RLE4 value 5 needs 3 bytes, padded to 4; RLE8 value 3 is padded to 4 too.
            const std::size_t bytes = four ? (value + 1) / 2 : value;
            const std::size_t padded = (bytes + 1) & ~std::size_t{1};
            if (end - p < padded) return false;
            for (unsigned i = 0; i < value; ++i) {
                const unsigned b = r.u8(p + (four ? i / 2 : i));
                put(four ? (i % 2 == 0 ? b >> 4 : b & 0x0Fu) : b);
            }
            p += padded;
        }
    }
    return true;
}

}  // namespace

bool decode_bmp(const std::string& bytes, Image& out) {
    const Reader r(bytes);
    Header h;
    if (!parse_header(r, h)) return false;
    // out is assigned only after decoding succeeds, so a failure leaves the caller's image
    // untouched.
    Image img;
    const bool ok = (h.compression == kBiRle8 || h.compression == kBiRle4) ? decode_rle(r, h, img)
                                                                           : decode_plain(r, h, img);
    if (!ok) return false;
    out = std::move(img);
    return true;
}

bool write_png(const std::string& path, const Image& img) {
    // A pixel count that differs from w times h is refused before any buffer is built.
    if (img.w <= 0 || img.h <= 0 ||
        img.px.size() != static_cast<std::size_t>(img.w) * static_cast<std::size_t>(img.h))
        return false;
    // Pixels are packed 0xRRGGBB; the top byte is dropped.
    std::vector<unsigned char> rgb(img.px.size() * 3);
    for (std::size_t i = 0; i < img.px.size(); ++i) {
        rgb[3 * i] = static_cast<unsigned char>(img.px[i] >> 16);
        rgb[3 * i + 1] = static_cast<unsigned char>(img.px[i] >> 8);
        rgb[3 * i + 2] = static_cast<unsigned char>(img.px[i]);
    }
    png_image pi;
    // libpng's simplified API needs a zeroed png_image with its version set.
    std::memset(&pi, 0, sizeof pi);
    pi.version = PNG_IMAGE_VERSION;
    pi.width = static_cast<png_uint_32>(img.w);
    pi.height = static_cast<png_uint_32>(img.h);
    pi.format = PNG_FORMAT_RGB;
    // The row stride is w * 3 bytes, top row first.
    const int ok = png_image_write_to_file(&pi, path.c_str(), 0, rgb.data(), img.w * 3, nullptr);
    png_image_free(&pi);
    return ok != 0;
}

bool read_png(const std::string& path, Image& out) {
    png_image pi;
    std::memset(&pi, 0, sizeof pi);
    pi.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&pi, path.c_str())) return false;
    // The format must be set before PNG_IMAGE_SIZE, which sizes the buffer from it; any PNG is
    // converted to 8-bit RGB.
    pi.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(pi));
    if (!png_image_finish_read(&pi, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&pi);
        return false;
    }
    // out is written only after the read has succeeded.
    out.w = static_cast<int>(pi.width);
    out.h = static_cast<int>(pi.height);
    out.px.resize(static_cast<std::size_t>(out.w) * static_cast<std::size_t>(out.h));
    for (std::size_t i = 0; i < out.px.size(); ++i)
        out.px[i] = static_cast<std::uint32_t>(rgb[3 * i]) << 16 |
                    static_cast<std::uint32_t>(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
    return true;
}

}  // namespace plat
