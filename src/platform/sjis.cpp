/*
 * Converts text between UTF-8 and Shift-JIS (code page 932) through iconv, and walks Shift-JIS
 * byte strings one character at a time. Every conversion goes through one helper. It opens a
 * converter for each call and copies the output through a 256-byte buffer. On a character it
 * cannot convert, it writes a replacement and skips that character. sj keeps its results in a map
 * guarded by a mutex and hands out references to them. The other functions return new strings and
 * use is_lead_byte to step over one or two bytes.
 */
#include "platform/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>
#include <unordered_map>

namespace plat {
namespace {

// Converts with iconv; on a character without counterpart writes `bad` and skips it.
bool convert(const char* to, const char* from, std::string_view in, std::string& out, const char* bad) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    out.clear();
    bool clean = true;
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char buf[256];
    while (left > 0) {
        char* dst = buf;
        size_t room = sizeof buf;
        size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buf, static_cast<size_t>(dst - buf));
        if (r == static_cast<size_t>(-1)) {
            // E2BIG only means the buffer is full; what fit was appended above, and iconv resumes
            // where it stopped.
            if (errno == E2BIG) continue;
            clean = false;
            out += bad;
            // Skip one input character: a whole UTF-8 sequence or one Shift-JIS character.
            size_t skip = 1;
            unsigned char c = static_cast<unsigned char>(*src);
            if (std::string_view(from) == "UTF-8") {
                while (skip < left && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
            } else if (is_lead_byte(c) && left >= 2) {
                skip = 2;
            }
            src += skip;
            left -= skip;
        }
    }
    iconv_close(cd);
    return clean;
}

}  // namespace

const std::string& sj(std::string_view utf8) {
    static std::mutex m;
    static std::unordered_map<std::string, std::string> cache;
    std::lock_guard lock(m);
    auto it = cache.find(std::string(utf8));
    if (it != cache.end()) return it->second;
    std::string out;
    convert("CP932", "UTF-8", utf8, out, "?");
    // References to unordered_map elements survive rehashing, so earlier results of sj stay valid
    // as the cache grows.
    return cache.emplace(std::string(utf8), std::move(out)).first->second;
}

std::string to_utf8(std::string_view sjis) {
    std::string out;
    convert("UTF-8", "CP932", sjis, out, "?");
    return out;
}

std::string from_utf8(std::string_view utf8) {
    std::string out;
    convert("CP932", "UTF-8", utf8, out, "?");
    return out;
}

bool from_utf8_strict(std::string_view utf8, std::string& out) {
    // With an empty replacement, out keeps every convertible character; false only marks that some
    // were dropped.
    return convert("CP932", "UTF-8", utf8, out, "");
}

char32_t to_codepoint(std::string_view ch) {
    if (ch.empty()) return 0;
    unsigned char b = static_cast<unsigned char>(ch[0]);
    if (b < 0x80) return b;
    std::string u;
    // One code point is exactly four UTF-32LE bytes; a failure, or two characters passed in, gives
    // 0.
    if (!convert("UTF-32LE", "CP932", ch, u, "") || u.size() != 4) return 0;
    return static_cast<char32_t>(static_cast<unsigned char>(u[0]) | static_cast<unsigned char>(u[1]) << 8 |
                                 static_cast<unsigned char>(u[2]) << 16 |
                                 static_cast<unsigned char>(u[3]) << 24);
}

std::uint16_t to_jis(std::string_view ch) {
    if (ch.size() < 2) return 0;
    const int lead = static_cast<unsigned char>(ch[0]), trail = static_cast<unsigned char>(ch[1]);
    if (!((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEF))) return 0;
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return 0;
    // Each lead byte holds two rows: the trail bytes below 0x9F the odd one, the rest the even one.
    int row = (lead - (lead >= 0xE0 ? 0xC1 : 0x81)) * 2 + 0x21;
    int cell;
    // Example: 0x88 0x9F gives row (0x88-0x81)*2+0x21 = 0x2F, raised to 0x30, cell 0x21, so
    // 0x3021.
    if (trail >= 0x9F) {
        ++row;
        cell = trail - 0x9F + 0x21;
    } else {
        // 0x7F is never a trail byte, so trails above it move down one: 0x7E gives cell 0x5F, 0x80
        // gives 0x60.
        cell = trail - 0x40 + 0x21 - (trail > 0x7F ? 1 : 0);
    }
    return static_cast<std::uint16_t>(row << 8 | cell);
}

std::size_t last_char_bytes(std::string_view s) {
    std::size_t i = 0, last = 0;
    while (i < s.size()) {
        // A lead byte as the final byte counts as one byte.
        last = (is_lead_byte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
        i += last;
    }
    return last;
}

}  // namespace plat

namespace plat {

std::string cut_whole(std::string_view s, std::size_t bytes) {
    std::size_t end = 0;
    while (end < s.size()) {
        const std::size_t len = is_lead_byte(static_cast<unsigned char>(s[end])) ? 2 : 1;
        // Stops before a pair that would cross the limit: "a" plus a two-byte character, cut at 2,
        // keeps "a".
        if (end + len > bytes) break;
        end += len;
    }
    return std::string(s.substr(0, end));
}

}  // namespace plat
