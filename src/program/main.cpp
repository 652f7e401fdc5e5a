// The program: opens the window and runs the main program in the given folder (default: the current one).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>

#include "platform/files.h"
#include "platform/host_drives.h"
#include "platform/window/window_layout.h"
#include "platform/window/window_platform.h"
#include "program/program.h"

int main(int argc, char** argv) {
    // Only the first argument is read, as the game folder; any further arguments are ignored.
    std::filesystem::path folder =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::current_path();
    int scale = 0;  // the largest that fits the display
    // An unset VOLKA_SCALE keeps scale 0. One that is set but does not parse ends the program with
    // exit code 2 before any folder or window work.
    if (const char* s = std::getenv("VOLKA_SCALE")) {
        const std::optional<int> asked = plat::parse_scale(s);
        if (!asked) {
            std::fprintf(stderr, "volka: VOLKA_SCALE must be a whole number from 1 to 16, not \"%s\"\n", s);
            return 2;
        }
        scale = *asked;
    }
    // prepare_game_folder returns an empty string when the folder is usable; otherwise its text is
    // the reason printed before exiting with 1.
    if (const std::string why = plat::prepare_game_folder(folder); !why.empty()) {
        std::fprintf(stderr, "volka: %s\n", why.c_str());
        return 1;
    }
    try {
        plat::WindowPlatform platform(folder, scale);
        // Host drives are mapped onto the platform's files before the Game is built on that
        // platform.
        plat::map_host_drives(platform.files());
        Game game(platform);
        return run_main_program(game);
    } catch (const plat::GameError& e) {
        // A GameError reaches here only when the main loop let it through, that is while its
        // handler was disarmed.
        std::fprintf(stderr, "volka: error %d at %s:%d\n", e.number, e.where.file, e.where.line);
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "volka: %s\n", e.what());
        return 1;
    }
}
