// The program: opens the window and runs the main program in the given folder (default: the current one).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "platform/host_drives.h"
#include "platform/window/window_platform.h"
#include "shell/shell.h"
#include "ui/ui.h"
#include "program/program.h"

int main(int argc, char** argv) {
    std::filesystem::path folder = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::current_path();
    int scale = 2;
    if (const char* s = std::getenv("VOLKA_SCALE")) scale = std::max(1, std::atoi(s));
    try {
        plat::WindowPlatform platform(folder, scale);
        plat::map_host_drives(platform.files());
        Game game(platform);
        return run_main_program(game);
    } catch (const plat::GameError& e) {
        std::fprintf(stderr, "volka: error %d at %s:%d\n", e.number, e.where.file, e.where.line);
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "volka: %s\n", e.what());
        return 1;
    }
}
