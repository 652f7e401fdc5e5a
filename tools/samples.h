#pragma once
// The sample scenarios shipped in samples/: made by the generator from fixed seeds on the headless
// platform, so every run writes the same bytes.
#include <filesystem>
#include <string>
#include <vector>

namespace samples {

struct Sample {
    const char* stem;       // the scenario slot
    int kind;               // gen_kind::party or gen_kind::hero
    int floors;             // 1-15
    int difficulty;         // 0-9
    unsigned seed;          // the random numbers' seed
};

// Slot 1 a party of six, slot 2 one adventurer, both to play; slot 3 small, the one the modify
// list's notice offers for changing.
const std::vector<Sample>& all();

// Writes every sample's files into `folder` (made when missing) and returns their names, sorted.
// Throws std::runtime_error when a sample cannot be written.
std::vector<std::string> write_all(const std::filesystem::path& folder);

// The samples/ folder of the source tree this was built from.
std::filesystem::path shipped_folder();
// The names of the sample files in `folder`, sorted.
std::vector<std::string> sample_files(const std::filesystem::path& folder);

}  // namespace samples
