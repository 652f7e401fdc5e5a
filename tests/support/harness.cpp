#include "support/harness.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/sjis.h"
#include "shell/shell.h"
#include "ui/ui.h"
#include "program/program.h"

namespace harness {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("volka-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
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

Run::Run(plat::Script script) : p(dir.path(), std::move(script)), g(p) {}

void Run::run() { run(Section::RESTART); }

void Run::run(Section first) {
    try {
        exit_code = run_main_program(g, first);
        ended_by = "end";
    } catch (const plat::ScriptEnded& e) {
        ended_by = "script";
        script_note = e.why;
    } catch (const plat::GameError& e) {
        ended_by = "error";
        error_number = e.number;
    }
}

std::string Run::text_line(int row) const { return p.screen().text_line(row); }

std::vector<std::string> Run::text_lines() const {
    std::vector<std::string> out;
    for (int r = 0; r < plat::kRows; ++r) out.push_back(text_line(r));
    return out;
}

std::uint32_t Run::pixel(int x, int y) const {
    plat::Image f = p.screen().frame();
    return f.px[static_cast<size_t>(y * plat::kWidth + x)];
}

std::string trimmed(const std::string& line) {
    auto end = line.find_last_not_of(' ');
    return end == std::string::npos ? "" : line.substr(0, end + 1);
}

std::string cells_text(const plat::Screen& s, int row, int col, int last) {
    std::string bytes;
    for (int c = col; c <= last; ++c) {
        const unsigned char b = s.cell_byte(row, c);
        bytes += b ? static_cast<char>(b) : ' ';
    }
    return trimmed(plat::to_utf8(bytes));
}

}  // namespace harness
