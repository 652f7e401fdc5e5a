#pragma once
// The sample scenarios shipped in samples/: made by the generator from fixed seeds on the headless
// platform, so every run writes the same bytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace samples {

struct Sample {
    const char* stem;       // the scenario slot
    int kind;               // gen_kind::party or gen_kind::hero
    int floors;             // 1-15
    int difficulty;         // 0-9
    std::int32_t password;  // the edit password, 0 for none
    unsigned seed;          // the random numbers' seed
};

// Slot 1 a party of six, slot 2 one adventurer, both to play; slot 3 small and open to the editor,
// as the modify list's notice tells.
const std::vector<Sample>& all();

// Writes every sample's files into `folder` (made when missing) and returns their names, sorted.
// Throws std::runtime_error when a sample cannot be written.
std::vector<std::string> write_all(const std::filesystem::path& folder);

// The samples/ folder of the source tree this was built from.
std::filesystem::path shipped_folder();
// The names of the sample files in `folder`, sorted.
std::vector<std::string> sample_files(const std::filesystem::path& folder);

}  // namespace samples
