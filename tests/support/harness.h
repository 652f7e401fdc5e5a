#pragma once
// Runs the real main program on the headless platform in a fresh temporary folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/game.h"
#include "platform/headless.h"

namespace harness {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // Writes a file (raw bytes) into the folder.
    void write(const std::string& name, const std::string& bytes) const;
    // Reads a file back; empty when missing.
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::filesystem::path path_;
};

// One run of the program: folder, platform and game state, fresh each time.
class Run {
public:
    explicit Run(plat::Script script = {});

    // Runs the main program until it ends or the script is used up.
    void run();
    // The same, entering `first` after start-up instead of RESTART.
    void run(Section first);

    // How the run ended: "end" (the program ended), "script" (the script was used up while the
    // program waited for input), "error" (an unhandled numbered error).
    std::string ended_by;
    int exit_code = 0;
    int error_number = 0;
    std::string script_note;

    // The text layer, one UTF-8 line per row (80 cells, empty cells as blanks).
    std::string text_line(int row) const;
    std::vector<std::string> text_lines() const;
    // The composed frame's pixel (0x00RRGGBB) and the canvas alone.
    std::uint32_t pixel(int x, int y) const;
    std::uint32_t canvas_pixel(int x, int y) const { return p.screen().canvas_pixel(x, y); }
    const std::vector<std::string>& media_log() const { return p.media_log(); }
    std::string file(const std::string& name) const { return dir.read(name); }

    TempDir dir;
    plat::HeadlessPlatform p;
    Game g;
};

// Text of a row with trailing blanks removed.
std::string trimmed(const std::string& line);
// The bytes of row `row` from column `col` to `last` (empty cells as blanks), as UTF-8 with trailing
// blanks removed.
std::string cells_text(const plat::Screen& s, int row, int col, int last = plat::kCols - 1);

}  // namespace harness
