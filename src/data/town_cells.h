#pragma once
// The main program's cells that the town's places share while the program runs.
#include <array>
#include <cstdint>

// What the shop's menu counted on the shopper's item panel, and the choice it accepted.
struct ShopState {
    int item_count = 0;
    int sellable_count = 0;
    int unidentified_count = 0;
    int per_row = 3;
    int first_column = 8;
    int name_width = 16;
    int choice = 0;
};

// Where the buy screen's page begins and where its last build stopped.
struct ShopPaging {
    int page = 1;
    int start_group = 0;
    int start_after = 0;
    int stop_item = 121;
    int stop_group = 8;
    int end_flag = 1;
};

// The castle's cells, taken afresh at every judgment.
struct CastleCells {
    int RACE_INDEX = 0;
    std::int64_t AGE_DAYS = 0;
    std::int64_t LIFE_DAYS = 0;
    int SHORTFALL_FLAG = 0;
    int ABILITY_ROW = 0;
    int new_level = 0;
    std::int64_t experience_held = 0;
    std::int64_t experience_needed = 0;
};
