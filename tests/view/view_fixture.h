/*
 * Builds a Game on the headless harness with default rules, classes, races and items, sets night
 * vision to 0 for all races, and places the party at (5,5) facing 0 on floor 1. Its helpers write
 * edge and feature planes, move the party or the editor's preview marker, add roster members, run
 * CALC for view cells, and read back VIEW_CELLS and canvas pixels. A test sets state through these
 * helpers, calls a view routine and then checks the results with colour_at, count or view.
 * ViewTest adds gtest's Test base so that TEST_F can use the same helpers.
 */
#pragma once
// A game on the headless platform with default tables and an open floor, for calling the views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters.h"
#include "data/classes.h"
#include "data/floors.h"
#include "data/items.h"
#include "data/rules.h"
#include "data/vocabulary.h"
#include "platform/sjis.h"
#include "support/headless_game.h"
#include "support/scenario_builder.h"
#include "view/view.h"

namespace planes = field::planes;

struct ViewGame : harness::HeadlessGame {
    explicit ViewGame(plat::Script script = {}) : harness::HeadlessGame(std::move(script)) {
        FILL_DEFAULTS(g);
        set_default_rules(g);
        set_default_classes(g);
        set_default_races(g);
        set_default_items(g);
        // Night vision is 0 for races 0 to 7, so a member's race gives no sight in darkness unless
        // a test sets it again.
        for (int r = 0; r < 8; ++r) g.RACES(r, field::races::night_vision) = 0;
        place(5, 5, 0);
    }

    // The floor is 1 unless a test gives another, e.g. place(9, 9, 2, 4) puts the party on floor 4
    // facing 2.
    void place(int x, int y, int facing, int floor = 1) {
        set_party_floor_facing(g, floor, facing);
        set_party_position(g, x, y);
    }
    void preview(int x, int y, int facing) {
        g.EDIT_WORK.preview_x = static_cast<float>(x);
        g.EDIT_WORK.preview_y = static_cast<float>(y);
        g.EDIT_WORK.preview_facing = static_cast<float>(facing);
    }
    void edge(int x, int y, int plane, float value) { g.FLOOR_MAP(x, y, plane) = value; }
    void feature(int x, int y, float value) { g.FLOOR_MAP(x, y, planes::feature) = value; }
    // Every edge of the floor set to one code.
    void all_edges(float value) {
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                edge(x, y, planes::west_edge, value), edge(x, y, planes::south_edge, value);
    }
    void all_features(float value) {
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y) feature(x, y, value);
    }
    // A party member in roster row r with a condition and a race.
    int member(int r, float status = 1, int race = 0) {
        const int s = builder::join(g, r, "戦士", status);
        set_roster_race(g, r, race);
        return s;
    }
    void calc(int c) {
        g.WORK.view_cell = static_cast<float>(c);
        CALC(g);
    }
    // Sets WORK.view_cell to each of cells 0 to 19 in turn and runs CALC once for each.
    void calc_all() {
        for (int c = 0; c < 20; ++c) calc(c);
    }
    float view(int c) const { return g.VIEW_CELLS(c); }
    // The colour is a palette index, and it is turned into a pixel value before the comparison.
    bool colour_at(int x, int y, int colour) const { return pixel(x, y) == plat::palette(colour); }
    // How many canvas pixels have a colour.
    int count(int colour) const {
        int n = 0;
        for (auto px : p.screen().canvas()) n += px == plat::palette(colour);
        return n;
    }
};

struct ViewTest : ::testing::Test, ViewGame {};
