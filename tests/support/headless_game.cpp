/*
 * Test ground: a temporary folder for each game, a headless game that records its section trail,
 * readers for screen text, a search for an unused process number, and a way to read extreme
 * numbers through the data file reader.
 */
#include "support/headless_game.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>

#include "data/vocabulary.h"
#include "platform/files.h"
#include "platform/sjis.h"
#include "ui/ui.h"

namespace harness {

TempDir::TempDir() {
    // Folder names join the process number and a counter shared by every TempDir; the loop retries
    // with the next count whenever create_directory finds the folder already there.
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("volka-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    // The error_code form keeps a failed removal from throwing out of the destructor; a folder
    // given by path is never removed.
    std::error_code ec;
    if (owned_) std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream f(path_ / name, std::ios::binary);
    f << bytes;
}

std::string TempDir::read(const std::string& name) const {
    std::ifstream f(path_ / name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

// dir is declared before p and g, so the folder exists before the platform is built on its path.
HeadlessGame::HeadlessGame(plat::Script script) : p(dir.path(), std::move(script)), g(p) {
    g.on_section = [this](Section s) { trail.push_back(s); };
}

HeadlessGame::HeadlessGame(const HeadlessGame& earlier, plat::Script script)
    : dir(earlier.dir.path()), p(dir.path(), std::move(script)), g(p) {
    g.on_section = [this](Section s) { trail.push_back(s); };
}

std::string HeadlessGame::row(int n) const { return trimmed(p.screen().text_line(n)); }

std::string HeadlessGame::at(int n, int col, int last) const { return cells_text(p.screen(), n, col, last); }

bool HeadlessGame::went_through(Section s) const {
    return std::find(trail.begin(), trail.end(), s) != trail.end();
}

StartedGame::StartedGame() {
    name_click_routine(g);
    FILL_DEFAULTS(g);
}

long ended_process() {
    // Counts down from 4000000 past each number in use; EPERM still means a process exists, only
    // one this test may not signal.
    long pid = 4000000;
    while (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) --pid;
    return pid;
}

std::string trimmed(const std::string& line) {
    auto end = line.find_last_not_of(' ');
    return end == std::string::npos ? "" : line.substr(0, end + 1);
}

std::string cells_text(const plat::Screen& s, int row, int col, int last) {
    std::string bytes;
    for (int c = col; c <= last; ++c) {
        const unsigned char b = s.cell_byte(row, c);
        // Empty cells, byte 0, become blanks before the bytes are converted to UTF-8.
        bytes += b ? static_cast<char>(b) : ' ';
    }
    return trimmed(plat::to_utf8(bytes));
}

std::vector<float> read_from_file(const std::vector<std::string>& texts) {
    std::string bytes;
    for (const std::string& t : texts) bytes += " " + t + " \r\n";
    plat::Files f(std::filesystem::temp_directory_path());
    f.serve_input("EXTREMES.DAT", bytes);
    f.open_input("EXTREMES.DAT");
    std::vector<float> out;
    for (std::size_t i = 0; i < texts.size(); ++i) out.push_back(static_cast<float>(f.read_real()));
    f.close_all();
    return out;
}

}  // namespace harness
