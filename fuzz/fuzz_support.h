#pragma once
// Shared set-up of the data file fuzz targets: a game folder, a headless platform, a fresh game.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "data/game.h"
#include "platform/headless.h"

namespace fuzz {

// The folder the platform works in; made once per process, empty: inputs never touch the disk.
const std::filesystem::path& folder();
// Until the next call, opening `name` reads these bytes (the fuzzer's input) from memory.
void serve_file(const std::string& name, const std::uint8_t* data, std::size_t size);

// Runs `read` on a fresh game; the errors a reader may end with are its normal outcomes.
void run_reader(const std::function<void(Game&)>& read);

// Writes a small scenario with our writers into `dir` (system, character and floor 1 files, stem "1").
void write_sample_scenario(const std::filesystem::path& dir);

// With VOLKA_WRITE_SEEDS set, copies the sample file `name` there as a seed and ends the process.
void maybe_write_seed(const std::string& name);

}  // namespace fuzz
