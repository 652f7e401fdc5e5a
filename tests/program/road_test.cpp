// An author's whole road: a new scenario from the main menu, a test play into the town where a
// character is made and joins the party, back to place the party on floor 1, a test play into the
// dungeon's camp and back, the main menu, and the scenario opened and reloaded as the files keep it.
// And a player's, as the README tells it: sample 1's town, shop and dungeon, the saves and the resume,
// and the construction kit left again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/characters.h"
#include "data/floor_file.h"
#include "editor/pickers.h"
#include "platform/sjis.h"
#include "samples.h"
#include "support/harness.h"

namespace {

using plat::sj;
namespace fp = field::party;

std::string at(int col, const std::string& utf8) {
    return std::string(static_cast<std::size_t>(col), ' ') + utf8;
}

// A run in stages: each stage's input, then a look at the screen where the program waits next. A
// stage whose input ends the program is looked at once the program has ended; the stages left go
// on in the next run played. When the last stage has been looked at the window closes.
class Road {
public:
    Road& then(const plat::Script& input, std::function<void()> check) {
        stages_.push_back({input.items, std::move(check)});
        return *this;
    }
    void play(harness::Run& run) {
        run.p.set_feed([this] { return next(); });
        run.run();
        if (!stages_.empty() && stages_.front().input.empty()) look();
    }
    int stages_seen() const { return seen_; }

private:
    struct Stage {
        std::deque<plat::ScriptItem> input;
        std::function<void()> check;
    };
    void look() {
        stages_.front().check();
        stages_.pop_front();
        ++seen_;
    }
    plat::ScriptItem next() {
        while (!stages_.empty() && stages_.front().input.empty()) look();
        if (stages_.empty()) return {plat::ScriptItem::Close};
        plat::ScriptItem item = stages_.front().input.front();
        stages_.front().input.pop_front();
        return item;
    }
    std::deque<Stage> stages_;
    int seen_ = 0;
};

int times(const std::vector<Section>& trail, Section s) {
    return static_cast<int>(std::count(trail.begin(), trail.end(), s));
}

const char* const kTestPlayLabel = "テストプレイ（ＳＡＶＥはしない）";
const char* const kSaveLabel = "ＳＡＶＥ(ＭＡＰ以外) および ＥＤＩＴ 終了";

TEST(AuthorsRoad, NewScenarioTestPlaysInTownAndDungeonAndTheFilesItLeaves) {
    using S = plat::Script;
    harness::Run r;
    const Game& g = r.g;
    // The hand-over screens, seen as the main program takes each test play.
    std::vector<std::uint32_t> handover;
    r.g.on_section = [&](Section s) {
        r.trail.push_back(s);
        if (s == Section::PREPARE_PLAY) handover.push_back(r.pixel(0, 0));
    };
    const std::string files[] = {"5-S.DAT", "5-C.DAT"};
    // The files as a step left them: the test plays write nothing, the save writes no floor.
    std::vector<std::string> kept;
    auto keep = [&] {
        kept.clear();
        for (const std::string& f : files) kept.push_back(r.file(f));
        for (int f = 1; f <= 15; ++f) kept.push_back(r.file(floor_file_name("5", f)));
    };
    auto unchanged = [&](const char* since) {
        std::size_t i = 0;
        for (const std::string& f : files) EXPECT_EQ(r.file(f), kept[i++]) << f << " since " << since;
        for (int f = 1; f <= 15; ++f)
            EXPECT_EQ(r.file(floor_file_name("5", f)), kept[i++]) << f << " since " << since;
    };
    Road road;
    road.then(S().key("2").key("5").key("1").line(""),
              [&] {
                  // A new scenario in slot 5 without a password: its files and the top menu.
                  for (const std::string& f : files) EXPECT_TRUE(r.dir.exists(f)) << f;
                  for (int f = 1; f <= 15; ++f) EXPECT_TRUE(r.dir.exists(floor_file_name("5", f))) << f;
                  EXPECT_EQ(g.SLOT_USED(4), 1);
                  EXPECT_EQ(g.PASSWORD_INPUT(0), 0);
                  EXPECT_EQ(r.at(8, 0), at(27, "どれを変更しますか ?"));
                  EXPECT_EQ(r.at(22, 30), kTestPlayLabel);
                  keep();
              })
        .then(S().key("7"),
              [&] {
                  // The test play begins in the town, with the way back to the editor.
                  EXPECT_EQ(handover, std::vector<std::uint32_t>{plat::palette(10)});
                  EXPECT_EQ(g.WORK.test_play, 2);
                  EXPECT_EQ(g.WORK.play_ready, 1);
                  EXPECT_EQ(r.trail.back(), Section::TOWN_MENU);
                  EXPECT_EQ(r.at(2, 56), "B  シナリオ編集に戻る");
              })
        // The guild: create, name, good, keep the points, the first class; leave.
        .then(S().key("6").key("1").line("太郎").key("1").key("Y").key("1").key("0"),
              [&] {
                  EXPECT_EQ(g.ROSTER_NAMES(0), sj("太郎"));
                  EXPECT_EQ(g.ROSTER(0, field::roster::status), 1);
                  EXPECT_EQ(roster_class(g, 0), 0);
                  EXPECT_EQ(party_size(g), 0);
              })
        // The pub: add the one waiting character; leave.
        .then(S().key("1").key("1").key("1").key("0"),
              [&] {
                  EXPECT_EQ(party_size(g), 1);
                  EXPECT_EQ(member_row(g, 1), 0);
                  EXPECT_EQ(r.trail.back(), Section::TOWN_MENU);
              })
        .then(S().key("B"),
              [&] {
                  // Back in the editor: a fresh visit offers the test play again.
                  EXPECT_EQ(r.trail.back(), Section::ENTER_EDITOR);
                  EXPECT_EQ(g.WORK.test_play, 1);
                  EXPECT_EQ(r.at(8, 0), at(27, "どれを変更しますか ?"));
                  EXPECT_EQ(r.at(22, 30), kTestPlayLabel);
                  unchanged("the new scenario");
              })
        .then(S().key("5"),
              [&] {
                  // The character made in the guild is listed under its key.
                  EXPECT_EQ(r.at(3, 0), at(29, "1") + at(3, "太郎"));
                  EXPECT_EQ(r.at(4, 0, 53), at(33, "未登録"));
              })
        .then(S().key("L"), [&] { EXPECT_EQ(r.at(1, 53), "現在は街にいます"); })
        .then(S().key("1").key("3").key("4"),
              [&] {
                  // Floor 1, north 3, east 4; back on the roster.
                  EXPECT_EQ(g.PARTY(fp::floor_facing), 100);
                  EXPECT_EQ(g.PARTY(fp::position), 403);
                  EXPECT_EQ(r.at(1, 27), "誰を変更しますか ?");
              })
        .then(S().key("0"),
              [&] {
                  EXPECT_EQ(r.at(22, 30), kSaveLabel);
                  // Editing since the last test play: the next one prepares the scenario again.
                  EXPECT_EQ(g.WORK.play_ready, 0);
              })
        .then(S().key("7"),
              [&] {
                  EXPECT_EQ(r.at(8, 0), at(34, "どうしますか ?"));
                  EXPECT_EQ(r.at(14, 24), "2   今のシナリオのテストプレイ");
                  // The system and character files are written again, the floors are not.
                  for (std::size_t i = 0; i < 2; ++i) EXPECT_NE(r.file(files[i]), kept[i]) << files[i];
                  for (std::size_t i = 0; i < 2; ++i) kept[i] = r.file(files[i]);
                  unchanged("the new scenario");
              })
        .then(S().key("2"),
              [&] {
                  // The dungeon's camp at the place set in the editor.
                  EXPECT_EQ(handover, (std::vector<std::uint32_t>{plat::palette(10), plat::palette(10)}));
                  EXPECT_EQ(times(r.trail, Section::PREPARE_PLAY), 2);
                  EXPECT_EQ(r.trail.back(), Section::DUNGEON_ENTRY);
                  EXPECT_EQ(g.WORK.test_play, 2);
                  EXPECT_EQ(g.CURRENT_FLOOR, 1);
                  EXPECT_EQ(party_x(g), 4);
                  EXPECT_EQ(party_y(g), 3);
                  EXPECT_NE(r.row(1).find("は休息しています"), std::string::npos) << r.row(1);
                  EXPECT_EQ(r.at(12, 29), "何をしますか ?");
              })
        .then(S().key("B"),
              [&] {
                  EXPECT_EQ(r.trail.back(), Section::ENTER_EDITOR);
                  EXPECT_EQ(r.at(22, 30), kTestPlayLabel);
                  unchanged("the save");
              })
        .then(S().key("5").key("0"), [&] { EXPECT_EQ(r.at(22, 30), kSaveLabel); })
        .then(S().key("7").key("1"),
              [&] {
                  // The main menu, with nothing left of the test plays or the password.
                  EXPECT_EQ(r.trail.back(), Section::MAIN_MENU);
                  EXPECT_EQ(g.WORK.test_play, 0);
                  EXPECT_EQ(g.WORK.play_ready, 0);
                  EXPECT_EQ(g.PASSWORD_INPUT(0), 0);
              })
        .then(S().key("3").key("5"), [&] {
            // Modify slot 5: no password is asked.
            EXPECT_EQ(r.at(8, 0), at(27, "どれを変更しますか ?"));
            EXPECT_EQ(r.at(22, 30), kTestPlayLabel);
        });
    road.play(r);
    EXPECT_EQ(r.ended_by, "end") << r.script_note;
    EXPECT_EQ(road.stages_seen(), 15);
    // Into the editor from the main menu, the town, the camp and the main menu again.
    EXPECT_EQ(times(r.trail, Section::ENTER_EDITOR), 4);
    EXPECT_EQ(times(r.trail, Section::DUNGEON_ENTRY), 1);

    // A later run opens the scenario as its files keep it: the new scenario's tables, with the
    // character and the party's place that the test plays and the editor added.
    harness::Run again(r, S().key("3").key("5").close());
    again.run();
    const Game& h = again.g;
    ASSERT_EQ(again.at(8, 0), at(27, "どれを変更しますか ?"));
    EXPECT_EQ(h.SCENARIO_ID(0), g.SCENARIO_ID(0));
    EXPECT_EQ(h.ROSTER_NAMES(0), sj("太郎"));
    EXPECT_EQ(h.ROSTER(0, field::roster::status), 1);
    EXPECT_EQ(roster_level(h, 0), 1);
    EXPECT_EQ(h.ROSTER(1, field::roster::status), 0);
    EXPECT_EQ(party_size(h), 1);
    EXPECT_EQ(member_row(h, 1), 0);
    EXPECT_EQ(h.PARTY(fp::floor_facing), 100);
    EXPECT_EQ(h.PARTY(fp::position), 403);
    EXPECT_EQ(h.TERMS(0), "");
    EXPECT_EQ(h.TERMS(1), sj("居酒屋"));
    EXPECT_EQ(h.TERMS(13), sj("靴"));
    EXPECT_EQ(h.ITEM_NAMES(1, 1), "Broken Item");

    float rules[74] = {};
    const std::pair<int, float> set_rules[] = {
        {1, 10},   {2, 1},    {3, 1},    {13, 20},   {14, 20},  {16, 10}, {17, 30},    {18, 50},  {19, 100},
        {21, 50},  {22, 100}, {23, 200}, {24, 300},  {28, 15},  {30, 8},  {31, 4},     {33, 120}, {37, 8},
        {38, 1},   {39, 1},   {41, 2},   {42, 3},    {43, 5},   {44, 9},  {45, 9},     {46, 40},  {51, 30},
        {52, 100}, {56, 1},   {57, 1},   {58, 15},   {59, 100}, {61, 2},  {62, 12060}, {63, 1},   {64, 10},
        {65, 10},  {67, 50},  {69, 507}, {70, 1005}, {73, 10},
    };
    for (const auto& [i, v] : set_rules) rules[i] = v;
    for (int i = 4; i <= 11; ++i) rules[i] = 1;
    for (int i = 47; i <= 50; ++i) rules[i] = 5555;
    // Entry 0 is the file key each save draws.
    for (int i = 1; i < 74; ++i) EXPECT_EQ(h.RULES(i), rules[i]) << "RULES " << i;

    // Whole columns of the other tables, row by row.
    struct Column {
        const char* what;
        int first, last;
        std::function<float(int)> cell;
        float want;
    };
    const Column columns[] = {
        {"CLASSES k,12", 0, 14, [&](int k) { return h.CLASSES(k, 12); }, 1000},
        {"CLASSES k,17", 0, 14, [&](int k) { return h.CLASSES(k, 17); }, 101},
        {"LEVEL_FACTORS", 0, 14, [&](int k) { return h.LEVEL_FACTORS(k); }, 2},
        {"RACES r,10", 0, 7, [&](int k) { return h.RACES(k, 10); }, 80},
        {"ENCOUNTERS f,0", 0, 14, [&](int k) { return h.ENCOUNTERS(k, 0); }, 4},
        {"TRAPS t,1", 0, 14, [&](int k) { return h.TRAPS(k, 1); }, 1},
        {"SPELLS s,0", 0, 80, [&](int k) { return h.SPELLS(k, 0); }, 1000},
        {"SPELLS s,1", 0, 80, [&](int k) { return h.SPELLS(k, 1); }, 1001},
        {"TREASURE_RANKS r,8", 0, 29, [&](int k) { return h.TREASURE_RANKS(k, 8); }, 201},
        {"ITEMS i,0", 1, 120, [&](int k) { return h.ITEMS(k, 0); }, 5008},
        {"ITEMS i,6", 0, 120, [&](int k) { return h.ITEMS(k, 6); }, 5050},
        {"ITEMS i,13", 0, 120, [&](int k) { return h.ITEMS(k, 13); }, 100},
        {"MONSTERS m,0", 0, 119, [&](int k) { return h.MONSTERS(k, 0); }, -29999},
        {"MONSTERS m,3", 0, 119, [&](int k) { return h.MONSTERS(k, 3); }, 8000},
        {"MONSTERS m,15", 0, 119, [&](int k) { return h.MONSTERS(k, 15); }, 1500},
        {"ROSTER c,6", 1, 19, [&](int k) { return h.ROSTER(k, 6); }, -32000},
        {"SHOP_STOCK", 0, 120, [&](int k) { return h.SHOP_STOCK(k); }, 0},
    };
    for (const Column& c : columns)
        for (int k = c.first; k <= c.last; ++k) EXPECT_EQ(c.cell(k), c.want) << c.what << " " << k;
    static constexpr float kClassFlags[15] = {10001, 1001, 101,   11,    11000, 10100, 10010, 1100,
                                              1010,  110,  11100, 11010, 10110, 1110,  11110};
    for (int k = 0; k < 15; ++k) EXPECT_EQ(h.CLASSES(k, 0), kClassFlags[k]) << k;
    EXPECT_EQ(h.ITEMS(0, 0), 5006);

    // Every floor file still belongs to the scenario and is blank.
    for (int f = 1; f <= 15; ++f) {
        EXPECT_TRUE(floor_checks_pass(again.g, read_floor_file(again.g, f), f)) << f;
        bool blank = true;
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                for (int p = 0; p < 4; ++p) blank = blank && h.FLOOR_MAP(x, y, p) == 0;
        EXPECT_TRUE(blank) << f;
        EXPECT_EQ(h.MSG_TEXT(4), std::string(28, ' ')) << f;
    }
}

TEST(PlayersRoad, TheReadmesFirstStepsThroughSampleOneItsSavesAndTheKit) {
    using S = plat::Script;
    harness::Run r;
    for (const std::string& name : samples::sample_files(samples::shipped_folder()))
        r.dir.write(name, harness::TempDir(samples::shipped_folder()).read(name));
    // The next start of the program, in the same folder.
    harness::Run later(r, S());
    const Game& g = r.g;
    const Game& h = later.g;
    const std::string town_question = at(31, "どこへ行きますか ?");
    // Fighter1's items as "name" or "*name" when worn, and gold.
    auto gear_of = [](const Game& game) {
        const int f = member_row(game, 1);
        std::vector<std::string> items;
        for (int s = 1; s <= 10; ++s) {
            const double code = roster_slot(game, f, s);
            if (slot_item(code) != 0)
                items.push_back((slot_equip(code) == 1 ? "*" : "") + game.ITEM_NAMES(slot_item(code), 0));
        }
        return std::pair(items, game.ROSTER_TOTALS(f, field::roster_totals::gold));
    };
    using Gear = std::pair<std::vector<std::string>, std::int32_t>;
    const Gear worn{{"*SWORD", "*ARMOR", "*SHIELD"}, 120};
    // The place the camp saved: floor 1, (0, 1), facing south.
    auto place = [](const Game& game) {
        return std::tuple(game.CURRENT_FLOOR, party_x(game), party_y(game), party_facing(game));
    };
    const auto saved_place = std::tuple(1, 0, 1, int{field::compass::south});
    const Box first_monster = list_entry_cell(1);
    // Files as a stage left them, to tell which a later stage writes.
    std::map<std::string, std::string> kept;
    auto keep = [&](std::initializer_list<const char*> names) {
        for (const char* n : names) kept[n] = r.file(n);
    };
    auto written = [&](const char* n) { return r.file(n) != kept[n]; };
    Road road;
    road.then(S().key("1").key("1"),
              [&] {
                  // Sample 1's town, its party of six ready.
                  EXPECT_EQ(r.trail.back(), Section::TOWN_MENU);
                  EXPECT_EQ(r.row(2), town_question);
                  EXPECT_EQ(party_size(g), 6);
              })
        // The guild (冒険者ギルド in the samples) and back.
        .then(S().key("6"), [&] { EXPECT_EQ(r.row(2), at(30, "どれにしますか ?")); })
        .then(S().key("0"), [&] { EXPECT_EQ(r.row(2), town_question); })
        // The pub, where the party stands, and back.
        .then(S().key("1"),
              [&] {
                  EXPECT_EQ(r.trail.back(), Section::PUB_COMMANDS);
                  EXPECT_EQ(r.at(4, 47, 58), "Fighter1");
              })
        .then(S().key("0"), [&] { EXPECT_EQ(r.row(2), town_question); })
        // The shop: who goes in, what to do, the catalogue; a sword, armour and a shield.
        .then(S().key("2"), [&] { EXPECT_EQ(r.at(5, 28, 43), "誰が入りますか ?"); })
        .then(S().key("1"),
              [&] {
                  EXPECT_EQ(r.at(21, 15, 40), "Fighter1 は何をしますか ?");
                  EXPECT_EQ(gear_of(g), Gear({}, 270));
              })
        .then(S().key("1"),
              [&] {
                  EXPECT_EQ(r.at(21, 13, 42), "Fighter1 はどれを買いますか ?");
                  EXPECT_EQ(r.at(2, 0, 16), "1 SWORD");
              })
        .then(S().key("1").key("2").key("3"),
              [&] {
                  EXPECT_EQ(gear_of(g), Gear({"SWORD", "ARMOR", "SHIELD"}, 120));
              })
        // Out of the catalogue, the shop and the choice of shopper.
        .then(S().key("0").key("0").key("0"), [&] { EXPECT_EQ(r.row(2), town_question); })
        // The pub's character sheet, and each kind equipped in turn.
        .then(S().key("1").key("3").key("1"),
              [&] {
                  EXPECT_EQ(r.at(22, 1, 18), "4   アイテムの装備");
                  EXPECT_NE(r.row(2).find("ＡＣ   10"), std::string::npos) << r.row(2);
              })
        .then(S().key("4"),
              [&] {
                  EXPECT_EQ(r.at(11, 17, 44), "武器 はどれを使用しますか ?");
                  EXPECT_EQ(r.at(14, 16, 30), "1  SWORD");
              })
        .then(S().key("1").key("1").key("1"),
              [&] {
                  EXPECT_EQ(gear_of(g), worn);
                  EXPECT_EQ(r.at(7, 6, 11), "*SWORD");
                  EXPECT_NE(r.row(2).find("ＡＣ   8"), std::string::npos) << r.row(2);
              })
        .then(S().key("0").key("0").key("0"), [&] { EXPECT_EQ(r.row(2), town_question); })
        // The dungeon: its keys, the start of play in the camp, and on from the camp.
        .then(S().key("7"), [&] { EXPECT_EQ(r.at(17, 1, 18), "７･Ｇ･／　直進する"); })
        .then(S().key("0"),
              [&] {
                  EXPECT_EQ(r.row(1), at(23, "パーティは休息しています"));
                  EXPECT_EQ(r.row(12), at(29, "何をしますか ?"));
                  EXPECT_EQ(g.CURRENT_FLOOR, 1);
              })
        // Out of the camp onto the stairs up to the town: "No", and the walk begins on floor 1.
        .then(S().key("0"), [&] { EXPECT_EQ(r.row(10), at(34, "登りますか ?")); })
        .then(S().key("0"),
              [&] {
                  EXPECT_EQ(r.trail.back(), Section::DUNGEON_INPUT);
                  EXPECT_EQ(r.row(10), "");
                  EXPECT_EQ(g.CURRENT_FLOOR, 1);
              })
        // A step forward, the turns, a door key with no door ahead, and a rest in the camp.
        .then(S().key("8"), [&] { EXPECT_EQ(std::pair(party_x(g), party_y(g)), std::pair(0, 1)); })
        .then(S().key("4"), [&] { EXPECT_EQ(party_facing(g), field::compass::west); })
        .then(S().key("6"), [&] { EXPECT_EQ(party_facing(g), field::compass::north); })
        .then(S().key("2"), [&] { EXPECT_EQ(party_facing(g), field::compass::south); })
        .then(S().key("9"),
              [&] {
                  EXPECT_EQ(r.trail.back(), Section::DUNGEON_INPUT);
                  EXPECT_EQ(std::pair(party_x(g), party_y(g)), std::pair(0, 1));
              })
        .then(S().key("1"), [&] { EXPECT_EQ(r.row(1), at(23, "パーティは休息しています")); })
        // The camp's save: asked, then the program ends through the closing notice.
        .then(S().key("6"),
              [&] {
                  EXPECT_EQ(r.at(20, 25), "本当に中断してよろしいですか ?");
                  keep({"1-C.DAT"});
              })
        .then(S().key("Y").click(320, 410),
              [&] {
                  EXPECT_EQ(r.ended_by, "end") << r.script_note;
                  EXPECT_TRUE(written("1-C.DAT"));
                  EXPECT_EQ(place(g), saved_place);
              })
        // Next start: sample 3 in the kit. Its top menu's 7 is a test play until an entry is opened.
        .then(S().key("3").key("3"),
              [&] {
                  EXPECT_EQ(later.at(22, 30), kTestPlayLabel);
                  keep({"3-S.DAT", "3-C.DAT", "3-1F.DAT", "3-2F.DAT"});
              })
        // The monster list takes no key, only a click on a monster; 0 leaves the monster's sheet.
        .then(S().key("3"),
              [&] {
                  EXPECT_EQ(later.at(22, 19), "どのモンスターを選択しますか ?");
                  EXPECT_EQ(later.at(23, 16), "（キーボード入力はできません）");
              })
        .then(S().key("1"), [&] { EXPECT_EQ(later.at(22, 19), "どのモンスターを選択しますか ?"); })
        .then(S().click((first_monster.x1 + first_monster.x2) / 2, (first_monster.y1 + first_monster.y2) / 2),
              [&] { EXPECT_EQ(later.at(0, 0, 13), "Monster No   1"); })
        .then(S().key("0"), [&] { EXPECT_EQ(later.at(22, 30), kSaveLabel); })
        // The map editor: floor 1's walls, left unsaved through Q, 2 and 2.
        .then(S().key("2").key("1").key("1"),
              [&] { EXPECT_EQ(later.at(23, 1), "修正終了(SAVE) (Q Key)   他の項目の変更 (O Key)"); })
        .then(S().key("Q"),
              [&] {
                  EXPECT_EQ(later.at(13, 23), "以上の設定でよろしいですか ?");
                  EXPECT_EQ(later.at(19, 19), "2   ＳＡＶＥしないで終了する");
              })
        .then(S().key("2"), [&] { EXPECT_EQ(later.at(12, 28), "2   ＭＥＮＵに戻る"); })
        .then(S().key("2"), [&] { EXPECT_EQ(later.at(22, 30), kSaveLabel); })
        // 7 saves all but the maps and ends editing; 1 goes back to the main menu.
        .then(S().key("7"),
              [&] {
                  EXPECT_EQ(later.at(11, 24), "1   ＭＡＩＮ ＭＥＮＵ に戻る");
                  EXPECT_TRUE(written("3-S.DAT"));
                  EXPECT_TRUE(written("3-C.DAT"));
                  EXPECT_FALSE(written("3-1F.DAT"));
                  EXPECT_FALSE(written("3-2F.DAT"));
              })
        .then(S().key("1"), [&] { EXPECT_EQ(later.trail.back(), Section::MAIN_MENU); })
        // Sample 1 again: town 8 resumes in the camp where the party saved, armed as it was.
        .then(S().key("1").key("1"),
              [&] {
                  EXPECT_EQ(later.row(2), town_question);
                  EXPECT_EQ(later.at(8, 39), "8   迷宮内でＳＡＶＥしたところから再開");
              })
        .then(S().key("8"), [&] { EXPECT_EQ(later.at(17, 1, 18), "７･Ｇ･／　直進する"); })
        .then(S().key("0"),
              [&] {
                  EXPECT_EQ(later.row(1), at(23, "パーティは休息しています"));
                  EXPECT_EQ(place(h), saved_place);
                  EXPECT_EQ(gear_of(h), worn);
              })
        // Back to the stairs and up into the town, where 9 saves and ends the program.
        .then(S().key("0").key("8"), [&] { EXPECT_EQ(later.row(10), at(34, "登りますか ?")); })
        .then(S().key("Y"),
              [&] {
                  EXPECT_EQ(later.row(2), town_question);
                  keep({"1-C.DAT"});
              })
        .then(S().key("9").click(320, 410), [&] {
            EXPECT_EQ(later.ended_by, "end") << later.script_note;
            EXPECT_TRUE(written("1-C.DAT"));
            EXPECT_EQ(later.trail.back(), Section::QUIT_PROGRAM);
        });
    road.play(r);
    road.play(later);
    EXPECT_EQ(road.stages_seen(), 43);
}

}  // namespace
