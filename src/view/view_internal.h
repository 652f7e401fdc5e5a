#pragma once
// What the view's own files share: view codes, the viewpoint helpers, the effect upkeep and the
// effect words.
#include "data/game.h"

namespace view {

// View codes of VIEW_CELLS 0-19.
constexpr int kDoor = 0;
constexpr int kSecretDoor = 1;
constexpr int kOpen = 2;
constexpr int kWall = 3;
// A feature mark: darkness that a light reaches.
constexpr int kLitDarkness = 30;

// A coordinate no cell has wraps onto the floor like any step across its border.
int wrap_coord(long long v);
// The party's cell from PARTY.position (x x 100 + y), wrapped onto the floor.
int party_cell_x(const Game& g);
int party_cell_y(const Game& g);
// The compass name of a facing; a facing outside 0-3 names north.
const std::string& facing_name(const Game& g, double floor_facing);

// Ends the effects whose caster cannot act and returns the party's night vision (the best of its
// able members). `with_timed_light`: an ended lasting light takes the timed light with it.
float effect_upkeep(Game& g, bool with_timed_light);
// Secret-door sight: a lasting light of kind 3 or above, or a timed one above 29999.
bool secret_door_sight(const Game& g);

// The five effect words (light, guard, identify, levitate, invisible), or four blanks for an effect
// that is off, on `row` from `col` every `step` columns, in the current text colour.
void effect_words(Game& g, int row, int col, int step);

// How much of the floor the map shows (0-5): a mapping spell's detail, else the scenario's rule.
int map_level(const Game& g);

// Gives WORK.map_mode back its value on every way out.
class MapModeKeeper {
public:
    explicit MapModeKeeper(Game& g) : g_(g), kept_(g.WORK.map_mode) {}
    ~MapModeKeeper() { g_.WORK.map_mode = kept_; }
    MapModeKeeper(const MapModeKeeper&) = delete;
    MapModeKeeper& operator=(const MapModeKeeper&) = delete;

private:
    Game& g_;
    float kept_;
};

}  // namespace view
