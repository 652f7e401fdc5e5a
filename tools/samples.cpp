/*
 * Builds each sample scenario by running the generator in a fresh headless game rooted at the
 * target folder. Its random numbers are seeded first, so each run writes the same output.
 * write_all creates the folder, writes the entries of all() in order and returns sample_files for
 * that folder. Generator failures come out as std::runtime_error naming the sample's stem.
 */
#include "samples.h"

#include <algorithm>
#include <stdexcept>

#include "data/vocabulary.h"
#include "editor/editor_files.h"
#include "generator/generate.h"
#include "platform/errors.h"
#include "platform/headless.h"
#include "ui/ui.h"

namespace samples {

const std::vector<Sample>& all() {
    static const std::vector<Sample> list{
        {"1", gen_kind::party, 4, 3, 1},
        {"2", gen_kind::hero, 3, 3, 2},
        {"3", gen_kind::party, 2, 2, 3},
    };
    return list;
}

namespace {

// One sample in a fresh game, as the editor makes it after its slot and type menus.
void write_one(const std::filesystem::path& folder, const Sample& s) {
    plat::HeadlessPlatform p(folder);
    Game g(p);
    name_click_routine(g);
    FILL_DEFAULTS(g);
    g.main_handler_armed = true;
    // Both file-stem slots take the sample's stem, so the files written start with it, which
    // sample_files depends on.
    g.FILE_STEMS(1) = s.stem;
    g.FILE_STEMS(2) = s.stem;
    p.randomize(s.seed);
    EditorFiles ef;
    try {
        (void)generate_scenario(g, ef, s.kind, s.floors, s.difficulty);
    } catch (const plat::GameError& e) {
        // A GameError keeps its number in the message; any other exception gives only the stem.
        throw std::runtime_error("sample " + std::string(s.stem) + ": error " + std::to_string(e.number));
    } catch (...) {
        throw std::runtime_error("sample " + std::string(s.stem) + " could not be written");
    }
}

}  // namespace

std::vector<std::string> write_all(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const Sample& s : all()) write_one(folder, s);
    return sample_files(folder);
}

std::filesystem::path shipped_folder() { return VOLKA_SAMPLES_DIR; }

std::vector<std::string> sample_files(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        for (const Sample& s : all())
            if (name.rfind(std::string(s.stem) + "-", 0) == 0) names.push_back(name);
    }
    // directory_iterator gives no fixed order, so sorting keeps the returned list the same from
    // run to run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace samples
