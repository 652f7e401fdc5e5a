/*
 * Gives each fuzz target one working folder and one headless platform per process, and a fresh
 * Game for every input. A target's per-input entry point first calls serve_file to put the
 * fuzzer's bytes behind a file name, then calls run_reader, which rebuilds the game on the shared
 * platform, runs the reader, swallows the errors a reader may end with and discards the served
 * files. The platform is built on folder(), so the folder exists before the platform is first
 * made. maybe_write_seed, called from a target's initialiser, writes a sample scenario with the
 * game's writers into a scratch folder, copies one file out and ends the process.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>

#include "data/floor_file.h"
#include "data/system_file.h"
#include "platform/sjis.h"

namespace fuzz {

namespace {

void remove_folder() {
    // The error is ignored, so removal at exit can never throw, even when the folder is already
    // gone.
    std::error_code ec;
    std::filesystem::remove_all(folder(), ec);
}

}  // namespace

const std::filesystem::path& folder() {
    // The static lambda runs only on the first call, so every later call returns the same folder.
    static const std::filesystem::path dir = [] {
        // In memory when the machine has a RAM folder.
        std::error_code ec;
        const std::filesystem::path ram = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(ram, ec) && ::access(ram.c_str(), W_OK) == 0
                ? ram
                : std::filesystem::temp_directory_path();
        // The process id in the name keeps parallel fuzzing processes apart.
        auto d = base / ("volka-fuzz-" + std::to_string(::getpid()));
        // A run that ends through libFuzzer's own exit skips the atexit handler: the caller may name
        // a folder it removes itself.
        if (const char* given = std::getenv("VOLKA_FUZZ_DIR"))
            d = std::filesystem::path(given) / std::to_string(::getpid());
        std::filesystem::create_directories(d);
        // The cleanup handler is registered only once the folder exists.
        std::atexit(remove_folder);
        return d;
    }();
    return dir;
}

static plat::HeadlessPlatform& platform() {
    // Made once (screen, font, files); each input gets a fresh game on it.
    static plat::HeadlessPlatform p(folder());
    return p;
}

void serve_file(const std::string& name, const std::uint8_t* data, std::size_t size) {
    platform().files().serve_input(name, {reinterpret_cast<const char*>(data), size});
}

void run_reader(const std::function<void(Game&)>& read) {
    plat::HeadlessPlatform& p = platform();
    // The game is static and optional, so emplace destroys the previous input's game before
    // building a new one.
    static std::optional<Game> game;
    game.emplace(p);
    Game& g = *game;
    // The same stem and scenario id that write_sample_scenario sets; the stem "1" gives the file
    // names the targets serve, such as "1-C.DAT".
    g.FILE_STEMS(1) = "1";
    g.SCENARIO_ID(0) = 4321;
    try {
        read(g);
    } catch (const plat::GameError&) {
    } catch (const ContinueAt&) {
    } catch (const plat::ProgramEnd&) {
    } catch (const plat::ScriptEnded&) {}
    // Runs after every input, including those that end in an error, so no served bytes carry over
    // to the next input.
    p.files().discard_all();
}

void write_sample_scenario(const std::filesystem::path& dir) {
    plat::HeadlessPlatform p(dir);
    Game g(p);
    g.FILE_STEMS(1) = "1";
    g.SCENARIO_ID(0) = 4321;
    g.TERMS(0) = plat::sj("試験シナリオ");
    g.ROSTER_NAMES(0) = plat::sj("太郎");
    g.ROSTER(0, 0) = 1;
    g.ROSTER(0, 2) = 3;
    g.ROSTER(0, 6) = -31000;
    g.ROSTER_TOTALS(0, 1) = 999999999;
    g.PARTY(0) = 1;
    g.PARTY(1) = 1;
    g.RULES(1) = 50;
    g.ITEMS(2, 0) = 3;
    g.MONSTERS(0, 20) = 7;
    g.FLOOR_MAP(3, 4, 0) = 7;
    g.FLOOR_MAP(5, 5, 1) = 1;
    write_scenario_files(g);
    write_floor_file(g, 1);
}

void maybe_write_seed(const std::string& name) {
    const char* out = std::getenv("VOLKA_WRITE_SEEDS");
    if (!out) return;
    // The process id in the name keeps parallel processes apart; the folder is removed once the
    // seed is copied.
    auto dir = std::filesystem::temp_directory_path() / ("volka-seed-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    write_sample_scenario(dir);
    std::filesystem::copy_file(dir / name, std::filesystem::path(out) / name,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove_all(dir);
    // Ends the process here, so setting VOLKA_WRITE_SEEDS only writes the seed and never starts
    // fuzzing.
    std::exit(0);
}

}  // namespace fuzz
