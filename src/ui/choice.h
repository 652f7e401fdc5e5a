#pragma once
// How a screen asks the player to choose: the wait for a key or a click, the options a key or a
// click names, and the yes/no question.
#include <array>
#include <functional>
#include <span>
#include <string>

#include "data/game.h"
#include "ui/box.h"

struct Choice {
    bool click = false;
    std::string key;   // the key read, when no click came
    int x = 0, y = 0;  // the click's canvas position
};

// The wait every key-or-click wait builds on. Clears WORK.mouse_button, arms the trap and reads the
// key queue, pausing 10 ms after each read that brought nothing, until a key or a click came;
// `before_read(n)` runs before read n (from 0), for a prompt that changes while the player thinks.
// A click wins over a key read in the same pass (the key is lost); on a key the trap is switched
// off here, on a click RECORD_CLICK did. Without `before_read` the wait sleeps until input.
Choice wait_key_or_click(Game& g, const std::function<void(int read)>& before_read);

// The same wait with a prompt that alternates: `form(n)` names the form the prompt takes at read n
// (any number; -1 at read 0 shows nothing yet) and `show(f)` draws form f whenever it differs from
// the one drawn. The wait sleeps until input or the next change of form.
Choice wait_key_or_click(Game& g, const std::function<int(int read)>& form,
                         const std::function<void(int form)>& show);

// The menus' wait: the same, with the pause after the last read too.
Choice wait_choice(Game& g);

// A digit key's value, 0 for any other key.
int key_value(const std::string& key);
// The same with -1 for a key that is no digit, for screens where "0" answers too.
int key_digit(const std::string& key);
// The place of a one-letter key in "A".."last", either case ("A" or "a" is 0), or -1.
int letter_index(const std::string& key, char last);
// The key that names entry i of a list keyed "1"-"9", then "A", "B", ...: entries from 9 on are
// letter_index + 9.
std::string slot_key(int i);

// One answer of a choice: the button drawn for it, the keys that choose it (each character one
// key; none when only a click gives it) and where a click chooses it: the button itself unless
// the screen tests another area.
struct Option {
    Box box;
    std::string keys;
    Box area = box;

    bool chosen_by(const Choice& c) const;
};

// The first option the key or the click names, or -1.
int chosen_option(std::span<const Option> options, const Choice& c);
// Waits until a key or a click names one of the options; returns its index.
int choose(Game& g, std::span<const Option> options);
// Each option's button, in order.
void draw_buttons(Game& g, std::span<const Option> options);

// A question answered by yes or no; each screen has its own keys and places for it.
struct YesNo {
    Option yes, no;
    int yes_x, no_x, caption_y;  // where "ＹＥＳ" and "ＮＯ" stand in their buttons
};
// Draws both buttons with their captions in colour 13 and waits for an answer; true for yes.
bool ask_yes_no(Game& g, const YesNo& q);

// The editors' small yes/no question: buttons (256,398)-(312,431) and (328,398)-(384,431) under the
// one caption "Yes      No". A click from y 398 down answers by its column, the gap going to no.
std::array<Option, 2> small_yes_no(const char* yes_keys, const char* no_keys);
void draw_small_yes_no(Game& g);
// Draws it and waits (the menus' wait) for an answer; true for yes.
bool ask_small_yes_no(Game& g, const char* yes_keys, const char* no_keys);

// A strip of numbered buttons lo..hi: box n spans x0 + step n to x0 + step n + width across and y1
// to y2 down, its number in colour 13 at (x0 + step n + label_dx, label_y), magnified mx x my.
struct NumberStrip {
    int lo, hi;
    int x0, step, width;
    int y1, y2;
    int label_dx, label_y;
    int mx = 2, my = 1;
    // Along the canvas's foot a click below the boxes counts as on them.
    bool open_below = true;
};
// The boxes 32 wide and 40 apart along the foot (y 414-431) the editors ask small numbers with.
NumberStrip foot_strip(int x0, int lo, int hi);
void draw_number_strip(Game& g, const NumberStrip& s);
// The number whose box holds (x, y), edges included, or -1.
int number_at(const NumberStrip& s, int x, int y);

// ---- rows of boxes 46 pixels high, 50 apart from y 195 ----
// Where a click chooses the box of row r of `rows` between x1 and x2: the gap between two rows
// goes half to each.
Box row_area(int x1, int x2, int r, int rows);
// A 4 x 9 grid of boxes for 36 (or fewer) labels: box i at column i MOD 9, row INT(i / 9).
Box grid_button(int i);
// Where a click chooses box i of a grid of `rows` rows: its own columns, its row's area.
Box grid_area(int i, int rows);
// A present box is a button with its label in colour 13, an absent one a bare outline in colour 4.
void grid_box(Game& g, int i, bool present, const std::string& label);
// The slot (0-35) of the 4 x 9 grid a click at (x, y) names, -1 for none: a click between two
// columns names none, one between two rows the row below from y 243, 293 and 343 on.
int slot_of_click(int x, int y);
