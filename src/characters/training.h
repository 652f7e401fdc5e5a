#pragma once
// The training grounds' sections and the values they share while TRAIN runs.
#include "data/game.h"

namespace chars {

enum class Train {
    TRAINING_MENU,
    TRAINING_PROMPT,
    NEW_CHARACTER,
    BONUS_ROLL,
    BONUS_SCREEN,
    RANDOM_ABILITIES,
    REGISTER_QUESTION,
    CLASS_CHOICE,
    CHARACTER_LIST,
    SHOW_CHOSEN_CHARACTER,
    CHARACTER_COMMANDS,
    RENAME_CHARACTER,
    CHANGE_CLASS,
    DELETE_CHARACTER,
    REORDER_CHARACTERS,
    DELETE_ALL,
    START_OVER,
    EXPERIENCE_TABLE,
    RULES_DESCRIPTION,
    LEAVE,
};

// The new character while it is being created.
struct Creation {
    int row = 0;
    int alignment = 0;
    int race = 0;
    int bonus = 0;
    bool class_open = false;
};

struct Training {
    Game& g;
    bool roster_empty = false;
    int choice = 0;  // the menu entry that started the creation: 1 typed name, 7 provisional
    int chosen = 0;  // the existing character's row
    Creation c;
};

// Creation (training.cpp).
Train training_menu(Training& t);
Train training_prompt(Training& t);
Train new_character(Training& t);
Train bonus_roll(Training& t);
Train bonus_screen(Training& t);
Train random_abilities(Training& t);
Train register_question(Training& t);
Train class_choice(Training& t);

// Existing characters (roster.cpp) and the experience table (experience.cpp).
Train character_list(Training& t);
Train show_chosen_character(Training& t);
Train character_commands(Training& t);
Train rename_character(Training& t);
Train change_class(Training& t);
Train delete_character(Training& t);
Train reorder_characters(Training& t);
Train delete_all(Training& t);
Train start_over(Training& t);
Train experience_table(Training& t);

}  // namespace chars
