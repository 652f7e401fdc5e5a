#pragma once
// The game state: every shared table, and the platform it runs on.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/battle_state.h"
#include "data/edit_work.h"
#include "data/section.h"
#include "data/table.h"
#include "data/town_cells.h"
#include "data/work.h"
#include "platform/platform.h"

namespace plat {
class Platform;
class Screen;
}  // namespace plat

using table::Table1;
using table::Table2;
using table::Table3;
using table::Table4;

struct Game {
    explicit Game(plat::Platform& platform);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    plat::Platform& p;
    plat::Screen& scr;

    Work WORK;
    EditWork EDIT_WORK;

    // ---- scenario rules and name lists (system file) ----
    Table1<std::string, 33> TERMS;
    Table1<float, 74> RULES;
    Table1<std::string, 8> ABILITY_NAMES;
    Table2<float, 15, 18> CLASSES;
    Table1<std::string, 15> CLASS_NAMES;
    Table1<float, 15> LEVEL_FACTORS;
    Table2<float, 15, 2> LEVEL_FACTOR_PARTS;
    Table2<float, 8, 11> RACES;
    Table1<std::string, 8> RACE_NAMES;
    Table2<float, 120, 26> MONSTERS;
    Table2<std::string, 120, 2> MONSTER_NAMES;
    Table2<float, 121, 27> ITEMS;
    Table2<std::string, 121, 2> ITEM_NAMES;
    Table1<float, 121> INITIAL_STOCK;
    Table2<float, 81, 6> SPELLS;
    Table1<std::string, 81> SPELL_NAMES;
    Table2<float, 30, 12> TREASURE_RANKS;
    Table2<float, 15, 2> TRAPS;
    Table1<std::string, 15> TRAP_NAMES;
    Table2<float, 15, 7> ENCOUNTERS;
    Table2<float, 15, 2> FLOOR_ENTRY_RULES;
    Table2<float, 15, 2> FLOOR_ENTRY_RULES_COPY;  // the editor's copy, to notice changes; no file
    Table1<float, 3> SCENARIO_ID;
    // The edit password in effect while a scenario is edited, 0 for none; no file holds it.
    Table1<std::int32_t, 1> PASSWORD_INPUT;

    // ---- characters, party and progress (character file) ----
    Table2<float, 20, 40> ROSTER;
    Table1<std::string, 20> ROSTER_NAMES;
    Table2<std::int32_t, 20, 6> ROSTER_TOTALS;
    Table1<float, 21> PARTY;
    Table3<float, 20, 20, 3> VISITED;
    Table1<float, 121> SHOP_STOCK;

    // ---- the current floor and the store of all floors ----
    Table3<float, 20, 20, 4> FLOOR_MAP;
    Table1<float, 4> FLOOR_RULES;
    Table2<float, 5, 29> MSG_CODES;
    Table1<std::string, 5> MSG_TEXT;
    Table2<float, 20, 20> ROOM_STATE;
    Table4<float, 15, 20, 20, 4> ALL_FLOORS;
    Table2<float, 15, 3> FLOOR_IDS;
    Table3<float, 15, 5, 29> ALL_FLOOR_MESSAGES;
    Table2<float, 15, 5> FLOOR_RULES_ALL;

    // ---- the shell's tables ----
    // (1) the data stem of the chosen scenario, (2) the stem of its music files.
    Table1<std::string, 3> FILE_STEMS;
    // Music file extensions (kind), media aliases (3 + kind) and device prefixes (6 + kind).
    Table1<std::string, 9> SOUND_FORMATS;
    // Which of the 36 scenario slots have a system file (1) at the last probe.
    Table1<float, 36> SLOT_USED;
    // Condition names 1-8, and 9 for a character staying in the dungeon.
    Table1<std::string, 10> STATUS_NAMES;
    // Compass names of the facing codes 0-3.
    Table1<std::string, 4> DIR_NAMES;
    // Alignment letters 1-3.
    Table1<std::string, 4> ALIGNMENT_NAMES;
    // Monster types 0-14.
    Table1<std::string, 15> MONSTER_TYPE_NAMES;
    // Descriptions of the miracle effects 1-10.
    Table1<std::string, 11> MIRACLE_TEXTS;
    // The 28 splits of 6 points among direct attack, spell and special attack.
    Table2<float, 28, 3> RATIO_PATTERNS;

    // ---- battle state (kept for the whole run; nothing saves it) ----
    // Per battle group 0-3: the MONSTERS row of its monsters, -1 for no group.
    Table1<float, 4> GROUPS;
    Table1<float, 4> GROUP_SIZES;
    Table1<float, 4> GROUP_UNIDENTIFIED;
    // Monster row x 100 + kills in the slot so far.
    Table1<float, 4> GROUP_KILLS;
    Table2<float, 4, 2> GROUP_ROUND_SIZES;
    Table1<float, 4> GROUP_NEXT_TARGET;
    Table2<float, 4, 9> MONSTER_AGILITY;
    // Row 0 the party slots, rows 1-4 the groups' monsters.
    Table2<float, 5, 9> INITIATIVE;
    Table3<float, 4, 9, 13> MONSTER_STATE;
    // Per party member (0-7) the battle's 35 cells.
    Table2<float, 8, 35> MEMBER_STATE;
    // The party's order when the battle began: entry i is PARTY slot i + 1 (0 for none).
    Table1<float, 8> MARCHING_ORDER;
    // (0) the experience needed for the next level, (1) the experience gathered in this battle.
    Table1<std::int32_t, 2> EXP_RESULTS;

    // ---- the dungeon view ----
    Table1<float, 40> VIEW_CELLS;

    // FIGHT's variables.
    Battle BATTLE;

    // ---- numbers of the main program that several procedures read ----
    int LOAD_MARK = 0;        // what is being loaded or shown (99, 98, 5, 3, 0)
    int CURRENT_FLOOR = 0;    // the floor the party is on
    int RESUME_FLAG = 0;      // 0 a new expedition, 1 a resumed one
    // The dungeon walk's numbers: the cell and its feature as the last arrival found them, whether
    // the coming arrival is a step (1), the go-straight state (0 off, 1 walking, 2 walking while an
    // arrival runs), the last key read and the camp's last choice.
    int PARTY_X = 0;
    int PARTY_Y = 0;
    int CELL_FEATURE = 0;
    int STEP_FLAG = 0;
    int AUTO_WALK = 0;
    std::string KEY_TEXT;
    int CAMP_CHOICE = 0;
    // The coming arrival was made by a party warp, with no command since.
    bool chained_warp = false;
    int MAP_ACCESS = 0;     // the scenario's map rule in play form
    int PREPARE_FLOOR = 0;  // floor index 0-14 of the floor file PREPARE_PLAY is reading

    // ---- the town's cells ----
    int PICKED_SLOT = 0;    // the party slot a facility serves
    int RETIRED_FLAG = 0;   // 1 when AGE_CHECK retired the member
    int WAITING_COUNT = 0;  // rows of the pub's list of waiting characters
    int PUB_LISTED = 0;     // rows of that list as the pub last drew it (bound of name clicks)
    ShopState SHOP_STATE;
    ShopPaging SHOP_PAGING;
    // Per page 1-9: the item before its first row and that item's catalogue group.
    std::array<std::array<int, 2>, 10> SHOP_PAGES{};
    // The item on each row 1-15 of the page on screen, 0 for an empty row.
    std::array<int, 16> SHOP_ROWS{};
    CastleCells CASTLE;

    // The main program's error handler is armed (after start-up seeds the random numbers).
    bool main_handler_armed = false;
    // Told each section the main loop enters, when set (a test harness watches the order); the
    // program itself keeps no record.
    std::function<void(Section)> on_section;
    // Told the number of each error the editor's error handler takes, when set (a test watches for
    // errors the editor does not expect).
    std::function<void(int)> on_editor_error;
    // Told each section the editor's loops enter, by loop ("RPGEDIT", "SYSTM") and section number,
    // and each entry 1-7 taken on the editor's top menu ("TOP MENU"), when set (the soak counts
    // what it reached); the editor itself keeps no record.
    std::function<void(const char*, int)> on_editor_section;
};
