#pragma once
// The ground of every test fixture: a fresh game on the headless platform in a folder of its own.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/game.h"
#include "platform/errors.h"
#include "platform/headless.h"

namespace harness {

// A fresh folder under the system's temporary folder, removed afterwards; or an existing folder,
// left as it is.
class TempDir {
public:
    TempDir();
    explicit TempDir(std::filesystem::path existing) : path_(std::move(existing)), owned_(false) {}
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Writes a file (raw bytes), making the folders on its way.
    void write(const std::string& name, const std::string& bytes) const;
    // Reads a file back; empty when missing.
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::filesystem::path path_;
    bool owned_ = true;
};

// A game on the headless platform: `script` is what the player does, play() adds to it. The sections
// the main loop enters are kept in `trail`.
struct HeadlessGame {
    explicit HeadlessGame(plat::Script script = {});
    // A later game in the folder of an earlier one (its files as the earlier one left them).
    HeadlessGame(const HeadlessGame& earlier, plat::Script script);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void play(const plat::Script& s) { p.append(s); }
    // Row n of the text layer as UTF-8 (empty cells as blanks), trailing blanks removed.
    std::string row(int n) const;
    // The cells of row n from column `col` to `last`, the same way.
    std::string at(int n, int col, int last = plat::kCols - 1) const;
    // A pixel of the canvas (0x00RRGGBB).
    std::uint32_t pixel(int x, int y) const { return p.screen().canvas_pixel(x, y); }
    // The media commands sent so far.
    const std::vector<std::string>& media() const { return p.media_log(); }
    std::string file(const std::string& name) const { return dir.read(name); }
    bool went_through(Section s) const;

    TempDir dir;
    plat::HeadlessPlatform p;
    Game g;
    std::vector<Section> trail;
};

// The same after start-up, as every screen expects it: the default tables and the click routine.
struct StartedGame : HeadlessGame {
    StartedGame();
};

// Text with trailing blanks removed.
std::string trimmed(const std::string& line);
// A process number that no running process has (for files left by an ended process).
long ended_process();
// The bytes of row `row` from column `col` to `last` (empty cells as blanks), as UTF-8 with trailing
// blanks removed.
std::string cells_text(const plat::Screen& s, int row, int col, int last = plat::kCols - 1);

// What the data file reader gives for the numbers a damaged or hand-edited file can hold beyond
// every range: "1E39", "-1E39", "INF", "-INF", "NAN", "1E400", read as a table's real is read.
std::vector<float> read_from_file(const std::vector<std::string>& texts = {"1E39", "-1E39", "INF", "-INF",
                                                                          "NAN", "1E400"});

// The number of the error a call raises, 0 when it raises none.
template <class F>
int error_of(F&& f) {
    try {
        f();
    } catch (const plat::GameError& e) {
        return e.number;
    }
    return 0;
}

}  // namespace harness
