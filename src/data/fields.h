#pragma once
// Field and cell indexes of the shared tables, by name. Where one stored value packs several
// settings, each setting's name gives the same index; the accessors of the table's header read
// the digits. A name that covers a run of fields gives the first field of the run.

// ---- characters, party and progress ----

namespace roster {
constexpr int status = 0;
constexpr int profile = 1;        // sex x 10000 + race x 1000 + alignment x 100 + class
constexpr int level = 2;          // left floor x 1000 + level
constexpr int left_position = 3;  // facing x 10000 + x x 100 + y
constexpr int hp = 4;
constexpr int max_hp = 5;
constexpr int age = 6;  // days since the 15th birthday, minus 32000
constexpr int kills = 7;
constexpr int ac_bonus = 8;
constexpr int schools = 9;      // magic digit x 10000 + holy digit x 1000 + check digits
constexpr int abilities = 10;   // fields 10-13, two abilities each
constexpr int floor_done = 10;  // digit 4 of field 10, rows 0-14
constexpr int items = 14;       // slot s (1-10) is field 13 + s
constexpr int spells = 24;      // fields 24-39, one digit per spell
constexpr int fields = 40;
constexpr int rows = 20;
// Where the music settings ride while the character file is written: digit 4 of field 13.
constexpr int settings_field = 13;
constexpr int bgm_off_row = 18;
constexpr int bgm_kind_row = 19;
}  // namespace roster

// Condition codes of ROSTER.status.
namespace condition {
constexpr int free_row = 0;
constexpr int normal = 1;
constexpr int asleep_digit = 1;     // +10
constexpr int paralysed_digit = 2;  // +100
constexpr int poisoned_digit = 3;   // +1000
constexpr int stoned = 10000;       // 10000 to 19999
constexpr int dead = 20000;
constexpr int soul = 25000;
constexpr int lost = 30000;
}  // namespace condition

namespace roster_totals {
constexpr int experience = 0;
constexpr int gold = 1;
constexpr int holy_now = 2;
constexpr int holy_max = 3;
constexpr int magic_now = 4;
constexpr int magic_max = 5;
}  // namespace roster_totals

namespace party {
constexpr int size = 0;
constexpr int members = 1;  // cells 1-8
constexpr int floor_facing = 9;
constexpr int position = 10;
constexpr int light = 11;
constexpr int guard = 12;
constexpr int identify = 13;
constexpr int last_floor_facing = 14;
constexpr int last_position = 15;
constexpr int levitate = 16;  // also the display settings while the character file is written
constexpr int invisible = 17;
constexpr int light_timed = 18;
constexpr int levitate_timer = 19;
constexpr int invisible_timer = 20;
constexpr int max_members = 8;
}  // namespace party

// Facing codes, also the compass of DIR_NAMES.
namespace compass {
constexpr int north = 0;
constexpr int east = 1;
constexpr int south = 2;
constexpr int west = 3;
}  // namespace compass

// ---- scenario rules and terms ----

namespace rules {
constexpr int file_key = 0;
constexpr int encounter_rate = 1;
constexpr int use_races = 2;  // 0 = races are used
constexpr int use_alignments = 3;
constexpr int ability_in_use = 4;  // 4 + ability, 0-7
constexpr int class_change_resets_abilities = 12;
constexpr int ability_max = 13;
constexpr int ability_max_2 = 14;
constexpr int inn_price = 15;       // 15-19: lobby, large, two-person, private, special room
constexpr int temple_service = 20;  // 20-24: poison, paralysis, stone, dead, soul
constexpr int ambush_no_spells = 25;
constexpr int ambush_no_breath = 26;
constexpr int ambush_no_items = 27;
constexpr int floor_count = 28;
constexpr int spells_after_class_change = 29;
constexpr int party_max = 30;
constexpr int front_attackers = 31;
constexpr int mixed_alignments = 32;
constexpr int goal_item = 33;
constexpr int use_sexes = 34;
constexpr int thieves_steal = 35;
constexpr int no_class_change = 36;
constexpr int item_slots = 37;
constexpr int ac_mode = 38;
constexpr int spell_use_mode = 39;
constexpr int weapon_range = 40;
constexpr int inn_hp = 41;  // 41-43: two-person, private, special room
constexpr int holy_max_level = 44;
constexpr int magic_max_level = 45;
constexpr int buy_back_rate = 46;
constexpr int sex_ability_mods = 47;  // 47-50: male 0-3, male 4-7, female 0-3, female 4-7
constexpr int identify_fee = 51;
constexpr int uncurse_fee = 52;
constexpr int unknown_monster_names = 53;
constexpr int unknown_item_names = 54;
constexpr int item_weight = 55;
constexpr int overweight_rule = 56;
constexpr int ambush_ratio = 56;
constexpr int flee_rate = 56;
constexpr int levelup_ability_mode = 57;
constexpr int exp_growth_stop = 58;
constexpr int negotiation_rate = 59;
constexpr int initiative_weight = 59;
constexpr int monster_graphics = 60;
constexpr int short_range_groups = 61;
constexpr int back_row_thieves = 61;
constexpr int trap_identify_difficulty = 61;
constexpr int starting_gold = 62;
constexpr int class_change_ageing = 63;
constexpr int undead_dispel = 63;
constexpr int trap_disarm_difficulty = 63;
constexpr int clear_experience = 64;
constexpr int clear_gold = 65;
constexpr int dispel_experience = 66;
constexpr int sleep_recovery = 66;
constexpr int ambush_rate = 66;
constexpr int breath_power = 67;
constexpr int identify_rule = 67;
constexpr int class_change_experience = 68;
constexpr int ability_gain = 69;
constexpr int attack_step = 69;
constexpr int weight_limit = 70;
constexpr int max_attacks = 70;
constexpr int hp_gain_mode = 71;
constexpr int no_ages = 71;
constexpr int temple_revival_ageing = 71;
constexpr int spell_revival_ageing = 71;
constexpr int inn_time = 71;
constexpr int spell_schools = 72;
constexpr int pit_damage = 73;
constexpr int fighter_thief_ac_step = 73;
constexpr int fighter_thief_critical = 73;
constexpr int count = 74;
}  // namespace rules

namespace terms {
constexpr int scenario_name = 0;
constexpr int pub = 1;
constexpr int shop = 2;
constexpr int inn = 3;
constexpr int temple = 4;
constexpr int castle = 5;
constexpr int weapon = 6;  // item kinds 0-7 are named by terms 6-13
constexpr int armor = 7;
constexpr int helm = 8;
constexpr int shield = 9;
constexpr int gauntlet = 10;
constexpr int accessory = 11;
constexpr int belongings = 12;
constexpr int boots = 13;
constexpr int guild = 14;
constexpr int spell = 15;
constexpr int holy_spell = 16;
constexpr int magic_spell = 17;
constexpr int party = 18;
constexpr int monster = 19;
constexpr int town = 20;
constexpr int dungeon_title = 21;
constexpr int dungeon = 22;
constexpr int thief_skill = 23;
constexpr int class_ = 24;  // TERMS.class
constexpr int hp = 25;
constexpr int mp = 26;
constexpr int race = 27;
constexpr int breath = 28;
constexpr int chest = 29;
constexpr int ability = 30;
constexpr int dispel = 31;
constexpr int prayer = 32;
}  // namespace terms

// ---- classes and races ----

namespace classes {
constexpr int flags = 0;
constexpr int min_ability = 1;  // 1 + ability, 0-7
constexpr int good_barred = 9;
constexpr int holy_schools = 9;
constexpr int neutral_barred = 10;
constexpr int magic_schools = 10;
constexpr int evil_barred = 11;
constexpr int sex_rule = 11;
constexpr int exp_base = 12;
constexpr int holy_start = 13;
constexpr int holy_step = 14;
constexpr int magic_start = 15;
constexpr int magic_step = 16;
constexpr int hp_code = 17;
constexpr int rows = 15;
}  // namespace classes

namespace level_factor_parts {
constexpr int thousandths = 0;  // the factor in whole thousandths
constexpr int millionths = 1;   // the three further decimals
}  // namespace level_factor_parts

namespace races {
constexpr int in_use = 0;
constexpr int base = 1;  // 1 + ability, 0-7
constexpr int night_vision = 9;
constexpr int holding = 10;
constexpr int lifespan = 10;
constexpr int rows = 8;
}  // namespace races

// ---- monsters, items, spells ----

namespace monsters {
constexpr int experience = 0;
constexpr int attack_dice = 1;  // attack k (1-6): faces 3k - 2, count 3k - 1, constant 3k
constexpr int attack_count = 1;
constexpr int type = 1;
constexpr int level = 2;
constexpr int armour_class = 3;
constexpr int large = 3;
constexpr int hp_dice = 4;  // constant 4, faces 5, count 6
constexpr int gaze = 4;
constexpr int poison_attack = 5;
constexpr int group_dice = 7;  // faces 7, count 8, constant 9
constexpr int holy_spell_level = 7;
constexpr int petrify_attack = 7;
constexpr int magic_spell_level = 8;
constexpr int critical_attack = 8;
constexpr int breath = 9;
constexpr int fire_resistant = 9;
constexpr int drain_level = 10;
constexpr int paralysis_attack = 10;
constexpr int cold_resistant = 10;
constexpr int regeneration = 11;
constexpr int sleep_resistant = 11;
constexpr int agility_dice = 12;  // count and faces 12, constant 13
constexpr int flees = 12;
constexpr int calls_help = 13;
constexpr int wandering_treasure_rank = 14;
constexpr int not_negotiable = 14;
constexpr int guard_treasure_rank = 15;
constexpr int no_escape = 15;
constexpr int spell_evasion = 16;
constexpr int companion = 17;
constexpr int companion_chance = 18;
constexpr int unidentified_picture = 19;
constexpr int picture = 19;
constexpr int attack_pattern = 20;
constexpr int intelligence = 20;
constexpr int wake_up = 20;
constexpr int blast_resistant = 20;
constexpr int damage_reduction = 21;  // explosion 21, fire 22, cold 23
constexpr int paralysis_resist = 21;
constexpr int vulnerability = 22;  // to cold 22, to fire 23
constexpr int petrify_resist = 22;
constexpr int critical_resist = 23;
constexpr int corrosion_rates = 24;
constexpr int corrosion_mode = 24;
constexpr int weapon_corrosion = 25;
// Groups of item m + 1 kept in monster row m.
constexpr int item_nullified_spell = 21;   // pair at 10^2
constexpr int item_corrosion_resist = 25;  // pair at 10^0
constexpr int rows = 120;
constexpr int fields = 26;
}  // namespace monsters

namespace monster_names {
constexpr int name = 0;
constexpr int unidentified_name = 1;
}  // namespace monster_names

namespace items {
constexpr int kind = 0;
constexpr int alignment = 0;
constexpr int armour_class = 0;
constexpr int cursed = 0;
constexpr int class_flags = 1;  // 1-3, five classes each
constexpr int damage_dice = 4;  // count and faces 4, constant 5
constexpr int hp_per_step = 5;
constexpr int ranged = 5;
constexpr int ability_change = 6;  // amount 6, ability 7
constexpr int attacks = 6;
constexpr int critical_hit = 6;
constexpr int resist_switches = 7;
constexpr int difficulty = 8;
constexpr int protect_flags = 8;  // also columns 4, 9, 10 and 14
constexpr int use_spell = 11;
constexpr int use_break_chance = 11;
constexpr int miracle = 12;
constexpr int power_break_chance = 12;
constexpr int weight = 13;
constexpr int broken_into = 13;
constexpr int price = 14;  // low four digits of 14 and 15
constexpr int sex = 16;
constexpr int violation = 16;
constexpr int race_mask = 16;
constexpr int breath_chance = 17;  // 17-19
constexpr int spell_nullify = 17;
constexpr int critical_frequency = 17;  // 17 and 18
constexpr int direct_nullify = 20;      // 20-22
constexpr int breath_degree = 20;
constexpr int gaze_mode = 20;  // and 25
constexpr int critical_resist = 22;
constexpr int spell_damage_chance = 23;  // fire 23, cold 24
constexpr int spell_damage_degree = 23;
constexpr int gaze_nullify = 25;
constexpr int carry_mask = 26;
constexpr int frequency = 26;         // high part: the monster row's appearance frequency
constexpr int trap_chance_code = 26;  // high part of row 120
constexpr int trap_chance_row = 120;
constexpr int rows = 121;
constexpr int fields = 27;
constexpr int first_tail_field = 16;
}  // namespace items

namespace item_names {
constexpr int name = 0;
constexpr int unidentified_name = 1;
}  // namespace item_names

namespace initial_stock {
constexpr int automap_rule = 0;
constexpr int unlimited = 9999;
}  // namespace initial_stock

namespace shop_stock {
constexpr int message_time = 0;
constexpr int unlimited_from = 9000;  // such a stock is not lowered by a purchase
constexpr int no_growth_from = 8000;  // nor raised by a sale from here
}  // namespace shop_stock

namespace spells {
constexpr int in_use = 0;
constexpr int learning_rate = 0;
constexpr int memory = 0;
constexpr int level = 1;
constexpr int restriction = 1;
constexpr int realm = 1;
constexpr int mp = 1;
constexpr int effect = 2;
constexpr int parameters = 3;  // 3-5
constexpr int rows = 81;
constexpr int first_magic = 41;
}  // namespace spells

// ---- treasure, traps, encounters, floor entry ----

namespace treasure_ranks {
constexpr int gold = 0;  // gold g (0-2): dice 2g, chance and constant 2g + 1
constexpr int gold_multiplier = 6;
constexpr int items = 7;  // chance and range 7, lowest item 8
constexpr int descent_ageing = 8;
constexpr int no_trap = 8;
constexpr int trap_flags = 9;  // 9-11
constexpr int rows = 30;
constexpr int first_chest_row = 15;
}  // namespace treasure_ranks

namespace traps {
constexpr int adopted = 0;
constexpr int level = 1;
constexpr int rows = 15;
constexpr int none = 15;  // the chest's trap draw for "no trap"
}  // namespace traps

namespace encounters {
constexpr int max_groups = 0;
constexpr int pattern_mode = 0;
constexpr int ranges = 1;  // kind k (1-3): first 2k - 1, last 2k
}  // namespace encounters

namespace floor_entry_rules {
constexpr int no_teleport = 0;
constexpr int alignments = 1;
}  // namespace floor_entry_rules

// ---- floors ----

namespace floor_rules {
constexpr int no_magic = 0;
constexpr int location_magic = 1;
constexpr int no_teleport = 2;
constexpr int alignments = 3;
}  // namespace floor_rules

namespace floor_rules_all {
constexpr int file_missing = 4;
}  // namespace floor_rules_all

namespace floor_ids {
constexpr int file_key = 0;
constexpr int identity_check = 1;
constexpr int floor_number_check = 2;
}  // namespace floor_ids

namespace planes {
constexpr int feature = 0;
constexpr int west_edge = 1;
constexpr int south_edge = 2;
constexpr int room = 3;
}  // namespace planes

// Edge codes of planes 1 and 2.
namespace edges {
constexpr int none = 0;
constexpr int wall = 1;
constexpr int door = 2;
constexpr int secret_door = 3;
constexpr int one_way_door = 4;         // 4-7: eastward, westward, northward, southward
constexpr int one_way_transparent = 8;  // 8-11
constexpr int one_way_secret = 12;      // 12-15
constexpr int transparent = 16;
}  // namespace edges

// Room codes of plane 3.
namespace rooms {
constexpr int corridor = 0;
constexpr int room = 1;
constexpr int cleared = 2;
}  // namespace rooms

// Floor feature codes of plane 0.
namespace features {
constexpr int plain = 0;
constexpr int rock = 1;
constexpr int elevator = 2;
constexpr int pit = 3;
constexpr int spinner = 4;
constexpr int anti_magic = 5;
constexpr int darkness = 6;
constexpr int up_stairs = 7;
constexpr int down_stairs = 8;
constexpr int warp = 9;
constexpr int monster_on_entry = 10;
constexpr int item_free = 11;
constexpr int warp_lacking_item = 12;
constexpr int altar = 13;
constexpr int fountain = 14;
constexpr int monster_on_search = 15;
constexpr int warp_carrying_item = 16;
constexpr int swamp = 17;
constexpr int chute = 18;
constexpr int message = 19;
constexpr int monster_returning = 20;
constexpr int random_monster = 21;
constexpr int picture = 22;
constexpr int monster_once = 23;
constexpr int item_priced = 24;
constexpr int question = 25;
constexpr int cave_in = 26;
constexpr int poison_pool = 27;
constexpr int poison_fog = 28;
constexpr int monster_lacking_item = 29;
constexpr int monster_carrying_item = 30;
constexpr int file_message = 31;
constexpr int warp_for_fee = 32;
constexpr int item_priced_named = 33;
constexpr int item_priced_unnamed = 34;
constexpr int warp_for_party = 35;
constexpr int alarm = 36;
constexpr int warp_highest_level = 37;
constexpr int warp_lowest_level = 38;
}  // namespace features

// Three values of a dice roll: k plus c draws of INT(RND x f) + 1.
struct Dice {
    int faces = 0;
    int count = 0;
    int constant = 0;
    bool operator==(const Dice&) const = default;
};
