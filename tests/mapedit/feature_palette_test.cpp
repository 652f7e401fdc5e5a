// The floor-feature palette: its keys and clicks, the placements at once, and the shared inputs.
#include <gtest/gtest.h>

#include <string>

#include "mapedit/feature_dialogs.h"
#include "mapedit/feature_fixture.h"
#include "mapedit/feature_inputs.h"
#include "mapedit/features.h"
#include "platform/sjis.h"

namespace {

using feattest::Cell;
using feattest::Editing;
using S = plat::Script;

// A warp cell with codes in every plane. Keys that open a dialog and wait leave plane 0 at 1509,
// so any other value there shows that the key wrote something.
constexpr Cell kWarp{1509, 1701, 502, 301};

// Where one input to the palette's wait leads: a section, or "script" when a dialog (or the floor
// save) is left waiting, and what stands at (row, col) then.
struct Outcome {
    S input;
    const char* ends;  // "section" or "script"
    EditorSection section;
    float feature;     // plane 0 afterwards
    // A negative row skips the screen-text check.
    int row = -1, col = 0;
    const char* text = "";
};

// Runs one palette input on the given floor of 15 with kWarp under the cursor at (3, 4). It then
// checks how the wait ended, plane 0 of that cell and, when a row is given, the screen text at
// (row, col), compared only over the length of the expected text.
void expect_outcome(const Outcome& o, int floor, const char* what) {
    Editing t(floor, 15);
    t.set(kWarp);
    const std::string how = t.run([&] { return FEATURE_PALETTE_WAIT(t.g, t.ef); }, o.input);
    if (std::string(o.ends) == "section") {
        EXPECT_EQ(how, "returned") << what;
        EXPECT_EQ(t.next, o.section) << what;
    } else {
        EXPECT_EQ(how, "script") << what;
    }
    EXPECT_EQ(t.g.FLOOR_MAP(3, 4, 0), o.feature) << what;
    if (o.row >= 0) {
        EXPECT_EQ(t.at(o.row, o.col).substr(0, std::string(o.text).size()), o.text) << what;
    }
}

// Plane 0 sorts the keys into groups. Z, R, T, Y, N and X place codes 0, 1, 4, 6, 17 and 21 at
// once. C, L, U, D, W and S write 19, 25, 7, 8, 9 and 18 before their dialog waits, and G writes
// 1513, code 13 with 15 kept in the hundreds. The other dialog keys leave 1509, O goes back to the
// map screen, and +, *, ? and 8 return to the wait.
TEST(FeaturePalette, KeysInEitherCase) {
    using E = EditorSection;
    struct Key {
        const char* key;
        Outcome o;
    };
    const Key keys[] = {
        {"Z", {{}, "section", E::FEATURE_PLACED, 0}},
        {"R", {{}, "section", E::FEATURE_PLACED, 1}},
        {"T", {{}, "section", E::FEATURE_PLACED, 4}},
        {"Y", {{}, "section", E::FEATURE_PLACED, 6}},
        {"N", {{}, "section", E::FEATURE_PLACED, 17}},
        {"X", {{}, "section", E::FEATURE_PLACED, 21}},
        {"C", {{}, "script", E::EDITOR_EXIT, 19, 3, 47, "どのメッセージを表示しますか ?"}},
        {"L", {{}, "script", E::EDITOR_EXIT, 25, 3, 47, "どのメッセージを表示しますか ?"}},
        {"U", {{}, "script", E::EDITOR_EXIT, 7, 1, 47, "次の階ではどこへ現れますか ?"}},
        {"D", {{}, "script", E::EDITOR_EXIT, 8, 1, 47, "次の階ではどこへ現れますか ?"}},
        {"E", {{}, "script", E::EDITOR_EXIT, 1509, 3, 47, "地下何階から  ?"}},
        {"W", {{}, "script", E::EDITOR_EXIT, 9, 1, 47, "ワープ先を指定してください"}},
        {"S", {{}, "script", E::EDITOR_EXIT, 18, 1, 47, "シュートの出口を指定してください"}},
        {"J", {{}, "script", E::EDITOR_EXIT, 1509, 2, 47, "ワープする条件はどれにしますか ?"}},
        {"M", {{}, "script", E::EDITOR_EXIT, 1509, 22, 19, "どのモンスターが出現しますか ?"}},
        {"H", {{}, "script", E::EDITOR_EXIT, 1509, 22, 19, "どのモンスターが出現しますか ?"}},
        {"B", {{}, "script", E::EDITOR_EXIT, 1509, 6, 21, "モンスターの出現状態はどれにしますか ?"}},
        {"P", {{}, "script", E::EDITOR_EXIT, 1509, 11, 45, "トラップはどれにしますか ?"}},
        {"A", {{}, "script", E::EDITOR_EXIT, 1509, 3, 47, "効果はどちらにしますか ?"}},
        {"I", {{}, "script", E::EDITOR_EXIT, 1509, 21, 21, "どのアイテムが得られますか ?"}},
        {"G", {{}, "script", E::EDITOR_EXIT, 13 + 1500, 21, 23, "捧げるアイテムは何ですか ?"}},
        {"F", {{}, "script", E::EDITOR_EXIT, 1509, 3, 47, "泉に入ると何が起きますか ?"}},
        {"V", {{}, "script", E::EDITOR_EXIT, 1509, 13, 45, "何番のグラフィックを表示しますか ?"}},
        {"K", {{}, "script", E::EDITOR_EXIT, 1509, 2, 47, "効果はどれにしますか ?"}},
        {"O", {{}, "section", E::MAP_EDIT_SCREEN, 1509}},
        {"+", {{}, "section", E::FEATURE_PALETTE_WAIT, 1509}},
        {"*", {{}, "section", E::FEATURE_PALETTE_WAIT, 1509}},
        {"?", {{}, "section", E::FEATURE_PALETTE_WAIT, 1509}},
        {"8", {{}, "section", E::FEATURE_PALETTE_WAIT, 1509}},
    };
    for (const Key& k : keys) {
        // Each key is played as given and then lowercased; for +, *, ? and 8 the two are the same
        // character, so those cases simply run twice.
        for (const std::string& key : {std::string(k.key), std::string(1, static_cast<char>(std::tolower(k.key[0])))}) {
            Outcome o = k.o;
            o.input = S().key(key);
            expect_outcome(o, 2, key.c_str());
        }
    }
    // A double-byte character is no key at all: "ア" does not pass for "A".
    expect_outcome({S().key(plat::sj("ア")).key("?"), "section", EditorSection::FEATURE_PALETTE_WAIT, 1509}, 2, "ア");
    // On the last floor D matches nothing, by key or by click.
    expect_outcome({S().key("d"), "section", EditorSection::FEATURE_PALETTE_WAIT, 1509}, 15, "d on 15");
    // Floor 15 is the last of 15 here, and (400, 40) is the palette's second row, the one D's key
    // would take.
    expect_outcome({S().click(400, 40), "section", EditorSection::FEATURE_PALETTE_WAIT, 1509}, 15, "row 2 on 15");
}

// Rows take clicks only for x from 392 to 582, so 391 and 583 miss. y 413 still falls in the row
// that places 17 and y 414 in the row that places 1. Along the bottom, x 124 leaves something
// waiting, 125 to 187 and 309 do nothing, 188 to 308 return to the map screen, and y 413 misses
// the boxes.
TEST(FeaturePalette, ClicksByRowAndBox) {
    using E = EditorSection;
    const Outcome clicks[] = {
        {S().click(400, 413), "section", E::FEATURE_PLACED, 17},
        {S().click(400, 414), "section", E::FEATURE_PLACED, 1},
        {S().click(392, 17), "section", E::FEATURE_PLACED, 0},
        {S().click(582, 180), "section", E::FEATURE_PLACED, 21},
        {S().click(391, 180), "section", E::FEATURE_PALETTE_WAIT, 1509},
        {S().click(583, 180), "section", E::FEATURE_PALETTE_WAIT, 1509},
        {S().click(392, 200), "script", E::EDITOR_EXIT, 1509, 11, 45, "トラップはどれにしますか ?"},
        {S().click(124, 420), "script", E::EDITOR_EXIT, 1509},
        {S().click(125, 420), "section", E::FEATURE_PALETTE_WAIT, 1509},
        {S().click(187, 420), "section", E::FEATURE_PALETTE_WAIT, 1509},
        {S().click(188, 420), "section", E::MAP_EDIT_SCREEN, 1509},
        {S().click(308, 414), "section", E::MAP_EDIT_SCREEN, 1509},
        {S().click(309, 420), "section", E::FEATURE_PALETTE_WAIT, 1509},
        {S().click(200, 413), "section", E::FEATURE_PALETTE_WAIT, 1509},
    };
    for (const Outcome& o : clicks) expect_outcome(o, 2, "click");
}

// by_keyboard records how the palette was last driven: a click on the bottom menu box leaves it as
// it was, a click at (583, 420) clears it, and a key sets it.
TEST(FeaturePalette, HowTheLastInputCameIsKept) {
    Editing t;
    t.ef.MAP_EDIT.by_keyboard = 1;
    t.run([&] { return FEATURE_PALETTE_WAIT(t.g, t.ef); }, S().click(188, 420));
    EXPECT_EQ(t.ef.MAP_EDIT.by_keyboard, 1);  // the menu box leaves it
    t.run([&] { return FEATURE_PALETTE_WAIT(t.g, t.ef); }, S().click(583, 420));
    EXPECT_EQ(t.ef.MAP_EDIT.by_keyboard, 0);
    t.run([&] { return FEATURE_PALETTE_WAIT(t.g, t.ef); }, S().key("?"));
    EXPECT_EQ(t.ef.MAP_EDIT.by_keyboard, 1);
}

// With plane 0 already at 0, FEATURE_PLACED returns to the wait and brings planes 1 to 3 into
// 0..99, whatever they held before, negative, huge or fractional. For kWarp that is exactly the
// two low digits, {0, 1, 2, 1}.
TEST(FeaturePalette, APlacementClearsTheParametersAndKeepsTheCodes) {
    for (const Cell& before : {kWarp, Cell{0, 0, 0, 0}, Cell{-77, -1, 1E30f, 2.5f}}) {
        Editing t;
        t.set(before);
        t.g.FLOOR_MAP(3, 4, 0) = 0;
        EXPECT_EQ(t.run([&] { return FEATURE_PLACED(t.g, t.ef); }, {}), "returned");
        EXPECT_EQ(t.next, EditorSection::FEATURE_PALETTE_WAIT);
        const Cell after = t.cell();
        EXPECT_EQ(after[0], 0);
        for (int k = 1; k < 4; ++k) {
            EXPECT_GE(after[k], 0);
            EXPECT_LT(after[k], 100);
        }
        if (before == kWarp) {
            EXPECT_EQ(after, (Cell{0, 1, 2, 1}));
        }
    }
}

// Kind 1 with the preview shown stands for a save refused from the wall screen. The loop must
// still draw the feature rows and bottom boxes, set kind back to 2 and mark the cursor.
TEST(FeaturePalette, RowsAndBottomBoxes) {
    Editing t;
    // As after a save refused from the wall screen with its preview showing.
    t.ef.MAP_EDIT.kind = 1;
    t.ef.MAP_EDIT.preview_shown = 1;
    EXPECT_EQ(t.run([&] { return FEATURE_PALETTE_LOOP(t.g, t.ef); }, {}), "returned");
    EXPECT_EQ(t.next, EditorSection::FEATURE_PALETTE_WAIT);
    EXPECT_EQ(t.at(1, 47), "U  登り階段               (U Key)");
    EXPECT_EQ(t.at(6, 47), "J  条件付きワープ　　　   (J Key)");
    EXPECT_EQ(t.at(13, 47), "?  暗黒地帯               (Y Key)");
    EXPECT_EQ(t.at(17, 47), "F  泉                     (F key)");
    EXPECT_EQ(t.at(22, 47), "N  泥沼                   (N Key)");
    EXPECT_EQ(t.at(23, 1), "修正終了(SAVE) (Q Key) 他の項目の変更 (O Key)");
    // Every row from 1 to 22 is 33 bytes once converted with plat::sj, which keeps the columns in
    // line.
    for (int r = 1; r <= 22; ++r) EXPECT_EQ(plat::sj(t.at(r, 47)).size(), 33u) << r;
    // Edge and fill colours at the bottom box's corner and far end, and background just outside
    // it.
    EXPECT_EQ(t.pixel(4, 414), plat::palette(15));
    EXPECT_EQ(t.pixel(5, 415), plat::palette(1));
    EXPECT_EQ(t.pixel(308, 431), plat::palette(15));
    EXPECT_EQ(t.pixel(3, 420), plat::palette(0));
    EXPECT_EQ(t.ef.MAP_EDIT.kind, 2);
    // The cursor mark is sampled 6 pixels into the cell, at the fixture's pixel formula for (3,
    // 4).
    EXPECT_EQ(t.pixel(24 + 16 * 3 + 6, 384 - 18 * 4 + 6), plat::palette(11));
}

// Clicked list positions: (20, 0) is 1, (20, 350) is 20, (450, 0) is 81 and (600, 359) is 120, so
// entries run down columns of 20. Keys and the gaps at x 17 and 103 are refused. Only with
// offer_none does (520, 400) answer 0, and clicks beside it or at y 360 stay waiting.
TEST(FeatureInputs, PickFromList) {
    struct Case {
        int offer_none;
        S input;
        int picked;  // -1: still waiting
    };
    const Case cases[] = {
        {0, S().click(20, 0), 1},
        {0, S().click(20, 350), 20},
        {0, S().click(450, 0), 81},
        {0, S().click(600, 359), 120},
        {0, S().key("1").click(17, 0).click(103, 0).click(520, 400), -1},
        {1, S().click(520, 400), 0},
        {1, S().click(509, 400).click(563, 400).click(20, 360), -1},
    };
    for (const Case& c : cases) {
        Editing t;
        int got = -1;
        const std::string how = t.run(
            [&] {
                // The section is returned only to fit run's signature; the pick is read from got.
                got = PICK_FROM_LIST(t.g, c.offer_none);
                return EditorSection::EDITOR_EXIT;
            },
            c.input);
        EXPECT_EQ(how, c.picked < 0 ? "script" : "returned");
        EXPECT_EQ(got, c.picked);
    }
}

// Typed numbers across the questions that take them: an answer, or the same question again.
TEST(FeatureInputs, TypedLines) {
    struct Case {
        const char* line;
        long long lo, hi;
        long long answer;  // -1: asked again
    };
    const Case cases[] = {
        {"2.5", 1, 120, 2},   {"3.5", 1, 120, 4},   {"0.5", 1, 120, -1}, {"0.6", 1, 120, 1},
        {"1E+39", 1, 120, -1}, {"-1", 1, 120, -1},  {"", 1, 120, -1},    {"abc", 1, 120, -1},
        {"0", 1, 120, -1},    {"00", 1, 120, -1},   {" 0", 1, 120, -1},  {"121", 1, 120, -1},
        {"120", 1, 120, 120}, {"1E+6", 1, 1000000, 1000000},              {"9E+18", 1, 1000000, -1},
        {"120.4", 1, 120, 120}, {"300", 1, 300, 300},
    };
    for (const Case& c : cases) {
        long long n = -1;
        // n is read only when the call accepts the line; a refusal is recorded as -1.
        const bool ok = whole_in_range(c.line, c.lo, c.hi, n);
        EXPECT_EQ(ok ? n : -1, c.answer) << '"' << c.line << '"';
    }
}

}  // namespace
