/*
 * Checks rendered screens against stored golden files, or rewrites them when VOLKA_UPDATE_GOLDEN
 * is exactly "1". compare checks the PNG canvas first and the text dump only after every pixel
 * matches. compare_text checks the text file alone. On any failure the actual output goes to
 * golden-out under the current folder for inspection, and the golden folder itself is never
 * touched outside update mode.
 */
#include "golden.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/image.h"
#include "support/headless_game.h"

namespace golden {

namespace {

namespace fs = std::filesystem;

// The golden folder sits beside this source file, found through __FILE__, so it does not depend on
// the folder the tests run from.
fs::path golden_dir() { return fs::path(__FILE__).parent_path() / "golden"; }

// Only the exact value "1" turns on rewriting; "true" or "yes" leave the goldens read-only.
bool updating() {
    const char* v = std::getenv("VOLKA_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

std::string read_text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_text(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// The actual frame and where it differs (magenta) over a dimmed golden, for review.
fs::path out_dir() {
    const fs::path out = fs::current_path() / "golden-out";
    fs::create_directories(out);
    return out;
}

// Without a golden, or with a different pixel count, only the actual PNG and text are left and no
// difference image is made.
void leave_actual(const std::string& name, const plat::Image& actual, const plat::Image* expected,
                  const std::string& text) {
    const fs::path out = out_dir();
    plat::write_png((out / (name + ".png")).string(), actual);
    write_text(out / (name + ".txt"), text);
    if (!expected || expected->px.size() != actual.px.size()) return;
    // A matching pixel is dimmed by shifting each channel right by two and masking away the bits
    // carried in from the next channel, so 0xFFFFFF becomes 0x3F3F3F; a differing pixel becomes
    // full magenta.
    plat::Image diff = *expected;
    for (std::size_t i = 0; i < diff.px.size(); ++i)
        diff.px[i] = diff.px[i] == actual.px[i] ? (diff.px[i] >> 2) & 0x3F3F3F : 0xFF00FF;
    plat::write_png((out / (name + "-diff.png")).string(), diff);
}

// Where the text `actual` first differs from the golden `want`, empty when they are alike.
std::string text_difference(const std::string& name, const std::string& want, const std::string& actual) {
    if (want == actual) return "";
    std::istringstream a(actual), b(want);
    std::string la, lb;
    // Rows are compared only as far as the shorter text goes. If one text has an extra line beyond
    // the other, every shared row matches and the generic message below is returned.
    for (int r = 0; std::getline(a, la) && std::getline(b, lb); ++r)
        if (la != lb)
            return "golden " + name + ": text row " + std::to_string(r) + " is \"" + la + "\", expected \"" +
                   lb + "\"";
    return "golden " + name + ": text differs";
}

}  // namespace

// Trailing blanks are trimmed and every row gets a newline, so a blank screen still gives kRows
// lines.
std::string text_dump(const plat::Screen& s) {
    std::string out;
    for (int r = 0; r < plat::kRows; ++r) out += harness::trimmed(s.text_line(r)) + "\n";
    return out;
}

std::string compare(const std::string& name, const std::vector<std::uint32_t>& canvas,
                    const std::string& text) {
    const plat::Image actual{plat::kWidth, plat::kHeight, canvas};
    const fs::path png = golden_dir() / (name + ".png");
    const fs::path txt = golden_dir() / (name + ".txt");
    if (updating()) {
        fs::create_directories(golden_dir());
        plat::write_png(png.string(), actual);
        write_text(txt, text);
        return "";
    }
    plat::Image expected;
    if (!plat::read_png(png.string(), expected) || !fs::exists(txt)) {
        leave_actual(name, actual, nullptr, text);
        return "golden " + name + " is missing (VOLKA_UPDATE_GOLDEN=1 writes it)";
    }
    if (expected.w != actual.w || expected.h != actual.h) {
        leave_actual(name, actual, nullptr, text);
        return "golden " + name + " has another size";
    }
    // The flat index maps to (i % kWidth, i / kWidth), so one full row plus 10 reports (10, 1).
    for (std::size_t i = 0; i < actual.px.size(); ++i) {
        if (expected.px[i] == actual.px[i]) continue;
        leave_actual(name, actual, &expected, text);
        std::ostringstream m;
        m << "golden " << name << ": first differing pixel (" << i % plat::kWidth << ", " << i / plat::kWidth
          << ") is " << std::hex << actual.px[i] << ", expected " << expected.px[i]
          << "; actual and difference in golden-out/";
        return m.str();
    }
    // The text is compared only after all pixels match, and a text mismatch still leaves the frame
    // and its difference image.
    const std::string why = text_difference(name, read_text(txt), text);
    if (!why.empty()) leave_actual(name, actual, &expected, text);
    return why;
}

std::string compare_text(const std::string& name, const std::string& text) {
    const fs::path txt = golden_dir() / (name + ".txt");
    if (updating()) {
        fs::create_directories(golden_dir());
        write_text(txt, text);
        return "";
    }
    const std::string why = fs::exists(txt) ? text_difference(name, read_text(txt), text)
                                            : "golden " + name + " is missing (VOLKA_UPDATE_GOLDEN=1 writes it)";
    // Only the text is written to golden-out here, both for a missing golden and for a mismatch.
    if (!why.empty()) write_text(out_dir() / (name + ".txt"), text);
    return why;
}

}  // namespace golden
