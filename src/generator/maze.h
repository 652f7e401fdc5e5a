#pragma once
// The maze walker: one random 20 x 20 floor with stairs, corridors, doors, small rooms and
// scattered doors, transparent walls and hazards. The generator runs it for every floor of a new
// scenario; the map editor runs it for its random maze.
#include "data/floors.h"
#include "data/game.h"

// What sets one maze apart from another beyond the random numbers. Every test draws its number
// whatever the limits, so two option sets draw alike.
struct MazeOptions {
    int door_percent = 12;   // a step is a door when 100 r <= this
    int spinner_limit = 0;   // per scatter round, a spinner when 10 r <= this
    int pit_limit = -2;      // then a pit when 10 r <= this
    int monster_limit = 2;   // then a random-monster cell when 10 r <= this
    bool guardian = true;    // the last floor's first walk ends at the guardian (monster 8 x floors,
                             // prizes 43 and 42); without it that cell stays plain
};

// The generator's maze at difficulty d (0-9).
constexpr MazeOptions generator_maze(int d) { return MazeOptions{2 * d + 12, d, d - 2, d + 2, true}; }
// The map editor's random maze: the generator's at difficulty 0 without the guardian.
inline constexpr MazeOptions kEditorMaze{12, 0, -2, 2, false};

// A first walk shorter than this many carving steps throws the attempt away.
constexpr int kMazeMinSteps = 80;
// Attempts per floor before the last one is kept whatever its length (a degenerate random source
// must not hang the walker).
constexpr int kMazeMaxAttempts = 1000;

// Fills FLOOR_MAP and FLOOR_RULES with floor `floor` of `floors` (plain values) and returns the number
// of attempts it took. `stairs` is the cell where the previous floor's first walk ended: the new
// floor's up stairs stand there (floor 1 starts at (0, 0) whatever it holds), and it is set to where
// this floor's first walk ended. Draws every random number from the platform, one at a time.
int MAKE_MAZE(Game& g, int floor, int floors, const MazeOptions& options, CellPos& stairs);
