#pragma once
// Scenarios for tests, built with the program's own writers and codecs: a small sample scenario on
// disk, items, and characters in the party.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/game.h"
#include "support/headless_game.h"

namespace builder {

constexpr float kIdentity = 4321;

// Fills every table of the system and character files with small varied values (negatives, zeros,
// the largest totals, tail columns, Shift-JIS names), FILE_STEMS(1) "1", identity kIdentity.
void fill_scenario(Game& g);
// The plain current floor of floor 1-15: planes, restrictions and messages.
void fill_floor(Game& g, int floor);
// Writes the system and character files, then floors 1 to `floors`.
void write_scenario(Game& g, int floors);
// The sample scenario (fill_scenario, changed by `edit`) with floors 1 to `floors`, written into t's
// folder by a game of its own, so that t's game starts empty; t's game names its stem "1". Returns
// the writer, its tables plain again.
std::unique_ptr<Game> write_sample(harness::HeadlessGame& t, int floors,
                                   const std::function<void(Game&)>& edit = {});

// What make_item sets of an item; the row's other columns keep their values.
struct ItemSpec {
    int kind = 6;
    int ac = 0;
    int weight = 0;
    int hp = 0;                     // hit points per step
    int change = 0;                 // ability change
    int changed = 0;                // the ability it changes
    int broken = 1;                 // the item it breaks into
    bool hp_when_equipped = false;  // the hit-point switch: only while equipped
    long long price = 0;
    const char* name = "";  // UTF-8
    const char* unknown = "";
};
void make_item(Game& g, int i, const ItemSpec& it);
// Item `item` into slot s (1-10) of roster row r.
void give(Game& g, int r, int s, int item, int equip = 0, int identified = 1);
// Roster row r as the party's next member: name (UTF-8), condition, hit points of max_hp, level 1,
// a good male of class 0. Returns its place in the party.
int join(Game& g, int r, const char* name, float status = 1, float hp = 10, float max_hp = 10);
// Roster row r into the party's next cell, even when another cell names it already. Returns that place.
int add_to_party(Game& g, int r);

// Every table the two scenario files hold, compared one by one.
void expect_same_tables(const Game& a, const Game& b);

// The lines of a data file without their CR LF, and the first `n` of them back as file bytes.
std::vector<std::string> lines(const std::string& bytes);
std::string first_lines(const std::string& bytes, std::size_t n);
// A file with line `line` (1-based) replaced.
std::string with_line(const std::string& bytes, std::size_t line, const std::string& text);

// The largest gold and experience that every file key stores again in every roster row: 2^31 - 1
// less the largest offset of the column.
constexpr std::int64_t kGoldEdge = 2147480032;
constexpr std::int64_t kExperienceEdge = 2147480051;
// The character file `bytes`, just written from `plain`, with ROSTER_TOTALS(row, k) holding
// `total` once unscrambled and the row's check digits made to match, as a hand edit that knows the
// scramble would leave it: only the totals check can tell. `plain` is left as it was.
std::string with_total(const std::string& bytes, Game& plain, int row, int k, std::int64_t total);

}  // namespace builder
