// Golden frames of three floors built here: the dungeon screen, the test-play map with its inset,
// the map key's map while it waits, and the map editor's preview with and without darkness.
#include "golden.h"

#include "party/party.h"
#include "view_fixture.h"

namespace {

namespace party = field::party;

struct Floor {
    const char* name;
    void (*build)(ViewGame&);
    std::vector<float> lights;  // one dungeon screen per lasting light; the first serves the rest
    float display_mode;
};

// Doors on every edge the view draws: open fronts down the middle column, doors elsewhere.
void doors_everywhere(ViewGame& t) {
    t.all_edges(2);
    for (int y = 6; y <= 8; ++y) t.edge(5, y, planes::south_edge, 0);
    t.g.RACES(0, field::races::night_vision) = 2;
}

// An open hall with darkness beyond open edges, some features and a walked path.
void darkness_ahead(ViewGame& t) {
    for (int y = 0; y < 20; ++y) t.edge(3, y, planes::west_edge, 1), t.edge(8, y, planes::west_edge, 1);
    for (int x = 3; x < 8; ++x) t.edge(x, 10, planes::south_edge, 1);
    for (auto [x, y] : {std::pair{4, 6}, {5, 7}, {6, 7}, {4, 8}, {6, 9}}) t.feature(x, y, 6);
    const int features[][3] = {{10, 10, 7},  {11, 10, 8},  {12, 10, 2},  {13, 10, 4},  {14, 10, 9},
                               {10, 12, 13}, {11, 12, 14}, {12, 12, 17}, {13, 12, 24}, {14, 12, 3}};
    for (auto [x, y, f] : features) t.feature(x, y, static_cast<float>(f));
    for (int y = 2; y <= 5; ++y) t.g.VISITED(5, y, 0) = 1;
}

// Secret doors and every one-way code spread over the floor.
void secret_and_one_way(ViewGame& t) {
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y) {
            t.edge(x, y, planes::west_edge, static_cast<float>((x * 7 + y * 3) % 17));
            t.edge(x, y, planes::south_edge, static_cast<float>((x * 5 + y * 11) % 17));
        }
    for (int y = 6; y <= 8; ++y) t.edge(5, y, planes::south_edge, 0);
    for (int x = 0; x < 20; ++x) t.g.VISITED(x, 5, 0) = 1;
}

const Floor kFloors[] = {
    {"doors", doors_everywhere, {0}, 0},
    {"darkness", darkness_ahead, {13, 23}, 0},
    {"one_way", secret_and_one_way, {13, 33}, 1},
};

struct GoldenGame : ViewGame {
    explicit GoldenGame(const Floor& f) {
        static const char* names[8] = {"ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク"};
        for (int r = 0; r < 8; ++r) member(r, 1, 0), g.ROSTER_NAMES(r) = plat::sj(names[r]);
        g.RULES(field::rules::party_max) = 8;
        g.WORK.panel_row = 15;
        g.WORK.display_mode = f.display_mode;
        g.WORK.message_time = 0;
        all_edges(0);
        all_features(0);
        place(5, 5, 0);
        g.PARTY(party::light_timed) = 2010;
        g.PARTY(party::guard) = 3;
        f.build(*this);
    }
    void check(const std::string& name) {
        EXPECT_EQ(golden::compare(name, p.screen().canvas(), golden::text_dump(p.screen())), "");
    }
};

TEST(ViewGolden, Frames) {
    for (const Floor& f : kFloors) {
        GoldenGame t(f);
        plat::Screen& s = t.g.scr;
        for (float light : f.lights) {
            t.g.PARTY(party::light) = light;
            s.cls();
            s.box(5, 17, 635, 413, 15);
            MAP3D(t.g);
            HYOJI(t.g);
            t.check(std::string(f.name) + "_dungeon_" + std::to_string(static_cast<int>(light)));
        }
        t.g.PARTY(party::light) = f.lights.front();

        t.g.WORK.test_play = 3;
        s.cls();
        XMAP(t.g);
        XMAP2(t.g);
        t.check(std::string(f.name) + "_test_play_map");
        t.g.WORK.test_play = 0;

        // The map key's map as it stands while the key is awaited.
        std::vector<std::uint32_t> canvas;
        std::string text;
        t.p.set_feed([&] {
            canvas = s.canvas();
            text = golden::text_dump(s);
            return plat::ScriptItem{plat::ScriptItem::Key, " "};
        });
        t.g.INITIAL_STOCK(field::initial_stock::automap_rule) = 4;
        t.g.WORK.map_key = 1;
        XMAP(t.g);
        t.g.WORK.map_key = 0;
        EXPECT_EQ(golden::compare(std::string(f.name) + "_map_key", canvas, text), "");

        t.preview(5, 5, 0);
        for (float mode : {0.0f, 99.0f}) {
            t.g.WORK.map_mode = mode;
            s.cls();
            XMAP2(t.g);
            t.check(std::string(f.name) + "_preview_" + std::to_string(static_cast<int>(mode)));
        }
    }
}

}  // namespace
