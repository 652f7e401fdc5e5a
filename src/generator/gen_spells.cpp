// The spells of a generated scenario: four base spells, and a party of six's 36.
#include "data/spells.h"
#include "generator/run.h"

namespace {

// One spell row: its number, name and the six stored columns.
struct SpellRow {
    // Row index into SPELLS and SPELL_NAMES.
    int s;
    const char* name;
    // Written to SPELLS columns 0 to 5 in this order.
    float col[6];
};

// Numbers 1, 2, 3 and 41 reappear in kPartySpells, so a party scenario overwrites these rows; for
// example, 41 MAPPING becomes FIREBALL.
constexpr SpellRow kBaseSpells[] = {
    {1, "RETURN", {1, 1, 14, 0, 0, 0}},
    {2, "CURE", {1, 1, 1, 2, 8, 1}},
    {3, "EXPLOSION", {1, 1, 6, 2, 10, 20}},
    {41, "MAPPING", {1, 1, 17, 3, 0, 0}},
};

// Covers spells 1-18 and 41-58; rows 19-40 keep the defaults gen_spells wrote.
constexpr SpellRow kPartySpells[] = {
    {1, "CURE-S", {1001, 1, 1, 2, 8, 2}},
    {2, "LIGHT-S", {1001, 1, 16, 1, 50, 3}},
    {3, "BARRIER", {801, 2, 3, 3, 2, 1}},
    {4, "SPEED", {801, 2, 4, 2, 4, 5}},
    {5, "CURE-M", {801, 3, 1, 2, 8, 4}},
    {6, "SILENCE", {801, 3, 10, 3, 0, 0}},
    {7, "LIGHT-M", {801, 4, 16, 1, 200, 3}},
    {8, "ANTIPOISON", {801, 4, 2, 2, 1, 0}},
    {9, "CURE-L", {801, 5, 1, 2, 8, 8}},
    {10, "PROTECT", {801, 5, 3, 3, 3, 2}},
    {11, "LIGHT-L", {801, 6, 16, 1, 999, 3}},
    {12, "ANTIRESIST", {801, 6, 12, 2, 50, 0}},
    {13, "REFRESH", {801, 7, 2, 2, 6, 0}},
    {14, "BLESS", {801, 7, 4, 3, 5, 1}},
    {15, "RESURRECTION", {801, 8, 2, 2, 9, 0}},
    {16, "RETURN", {801, 8, 14, 0, 0, 0}},
    {17, "FULLPOWER", {801, 9, 2, 2, 7, 0}},
    {18, "LEVELREST0RATION", {801, 9, 18, 0, 0, 0}},
    {41, "FIREBALL", {1001, 1, 1, 2, 8, 1}},
    {42, "SLEEP", {1001, 1, 7, 2, 1, 90}},
    {43, "SNOWSTOME", {801, 2, 2, 2, 4, 6}},
    {44, "ENCHNTEDWEAPON", {801, 2, 12, 3, 4, 0}},
    {45, "WEB", {801, 3, 9, 2, 4, 0}},
    {46, "LIGHTNING", {801, 3, 3, 2, 6, 6}},
    {47, "INVISIBLE", {801, 4, 16, 2, 0, 0}},
    {48, "STONE", {801, 4, 7, 2, 3, 70}},
    {49, "RESIST", {801, 5, 13, 3, 0, 0}},
    {50, "CYCLONE", {801, 5, 3, 2, 8, 10}},
    {51, "FREEZE", {801, 6, 7, 3, 5, 50}},
    {52, "BLIZZARD", {801, 6, 2, 3, 8, 8}},
    {53, "VORTEX", {801, 7, 5, 2, 2, 7}},
    {54, "TYPHOON", {801, 7, 3, 3, 10, 10}},
    {55, "DEATH", {801, 8, 6, 2, 15, 0}},
    {56, "FLY", {801, 8, 16, 1, 0, 0}},
    {57, "METEOSTRIK", {801, 9, 3, 3, 12, 12}},
    {58, "MAP", {1, 9, 17, 3, 0, 0}},
};

template <std::size_t N>
void write_rows(Game& g, const SpellRow (&rows)[N], bool names, bool values) {
    for (const SpellRow& row : rows) {
        if (names) g.SPELL_NAMES(row.s) = row.name;
        if (values)
            for (int c = 0; c < 6; ++c) g.SPELLS(row.s, c) = row.col[c];
    }
}

}  // namespace

void gen_spell_names(GenRun& run) {
    // Names are cleared first, so every row outside kBaseSpells has an empty name.
    for (int s = 0; s < field::spells::rows; ++s) run.g.SPELL_NAMES(s).clear();
    write_rows(run.g, kBaseSpells, true, false);
}

void gen_spells(GenRun& run) {
    Game& g = run.g;
    for (int s = 0; s < field::spells::rows; ++s) {
        g.SPELLS(s, field::spells::in_use) = 0;
        g.SPELLS(s, field::spells::level) = 1;
        for (int c = field::spells::effect; c < field::spells::parameters + 3; ++c) g.SPELLS(s, c) = 0;
    }
    write_rows(g, kBaseSpells, false, true);
}

// Must follow gen_spell_names and gen_spells, since both of those clear rows this writes.
void gen_party_spells(GenRun& run) { write_rows(run.g, kPartySpells, true, true); }
