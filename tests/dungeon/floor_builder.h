#pragma once
// Dungeons for tests: floors drawn cell by cell, stored through the floor file's writer and read
// back into the store of all floors, so that a run enters them through FLREAD.
#include <array>
#include <string>

#include "data/floors.h"
#include "support/harness.h"

namespace dungeon_test {

// One floor as the map editor leaves it: plain values of the four planes, restrictions, messages.
struct FloorSpec {
    std::array<float, 20 * 20 * 4> planes{};
    std::array<float, 4> rules{};
    std::array<std::string, 5> messages{};  // UTF-8, padded with blanks to 28 bytes

    float& at(int x, int y, int plane) { return planes[static_cast<std::size_t>((x * 20 + y) * 4 + plane)]; }
    // Feature `code` with parameter P0 on (x, y).
    FloorSpec& feature(int x, int y, int code, long long p0 = 0);
    // Parameter Pk (1-3) of (x, y), keeping the plane's code.
    FloorSpec& param(int x, int y, int k, long long pk);
    // The edge crossed when stepping from (x, y) towards `facing` gets `code`.
    FloorSpec& edge(int x, int y, int facing, int code);
    FloorSpec& room(int x, int y, int code);
};

// A game about to enter the dungeon: default vocabularies and rules, `floors` plain floors (open
// everywhere; floor 1's up staircase at (0, 0)), no encounters, message time 0 and two members.
struct Walk : harness::Run {
    explicit Walk(plat::Script s = {}, int floors = 3);

    FloorSpec& floor(int f) { return specs[static_cast<std::size_t>(f - 1)]; }
    // Writes every floor's file and reads it back into the store of all floors.
    void store();
    // Stores the floors, puts the party on (x, y) of `floor` facing `facing` and resumes there.
    void resume_at(int floor, int x, int y, int facing);
    // Stores the floors and starts a new expedition as the town prepares one.
    void new_expedition();
    // Stores the floors and makes `floor` current with the party on (x, y) facing `facing`, as an
    // arrival finds it; the sections below then run one at a time.
    void stand_at(int floor, int x, int y, int facing);
    // Runs one section of the walk (a jump to another section counts as its result); END when it
    // waits for more input than the script gives.
    Section section(Section s);
    // A roster row as the next member of the party.
    int member(int r, const char* name, float status = 1, float hp = 10, float max_hp = 10);

    int floors;
    std::array<FloorSpec, 15> specs;
};

}  // namespace dungeon_test
