// The real window under a virtual X server: what it shows and what it delivers.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/game.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "platform/window/window_layout.h"
#include "platform/window/window_platform.h"
#include "platform/window/window_probe.h"
#include "shell/shell.h"
#include "support/harness.h"
#include "ui/ui.h"

using plat::WindowProbe;

#if defined(__SANITIZE_ADDRESS__)
// The window system loads its GL driver at run time and unloads it when SDL shuts down; what the driver
// keeps for the whole process then shows up as a leak with no module, beyond suppression. Keeping every
// library loaded lets such memory stay reachable, and leaves the leak report to our own code.
extern "C" int dlclose(void*) { return 0; }
// D-Bus keeps a buffer for the process's lifetime.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace {

// Opens a window or fails the test with the reason (no display, most likely).
std::unique_ptr<plat::WindowPlatform> open_window(const harness::TempDir& dir, int scale) {
    try {
        return std::make_unique<plat::WindowPlatform>(dir.path(), scale);
    } catch (const std::runtime_error& e) {
        ADD_FAILURE() << "no window at scale " << scale << " (is there a display?): " << e.what();
        return nullptr;
    }
}

// Where the first difference between two frames lies, or "" when they are the same.
std::string first_difference(const plat::Image& shown, const plat::Image& expected) {
    if (shown.w != expected.w || shown.h != expected.h)
        return "size " + std::to_string(shown.w) + "x" + std::to_string(shown.h);
    for (int y = 0; y < expected.h; ++y)
        for (int x = 0; x < expected.w; ++x) {
            const auto i = static_cast<std::size_t>(y * expected.w + x);
            if (shown.px[i] != expected.px[i]) {
                char buf[96];
                std::snprintf(buf, sizeof buf, "(%d,%d): window %06X, frame %06X", x, y, shown.px[i],
                              expected.px[i]);
                return buf;
            }
        }
    return "";
}

class WindowAtScale : public ::testing::TestWithParam<int> {};

TEST_P(WindowAtScale, ShowsTheFrameBufferPixelForPixel) {
    harness::TempDir dir;
    auto p = open_window(dir, GetParam());
    if (!p) return;
    Game g(*p);
    g.scr.fill_box(0, 0, plat::kWidth - 1, plat::kHeight - 1, 8);
    TITLE(g);
    p->present();
    EXPECT_EQ(first_difference(p->window_pixels(), p->screen().frame()), "");

    // A later change replaces the picture: text layer over the canvas, down to the last row.
    g.scr.locate(23, 0);
    g.scr.color(6);
    g.scr.print(plat::sj("漢字 Hit Any Key"));
    g.scr.pset(639, 431, 15);
    p->present();
    EXPECT_EQ(first_difference(p->window_pixels(), p->screen().frame()), "");
}

// A left press anywhere on the scaled canvas reaches the click routine in canvas pixels.
TEST_P(WindowAtScale, LeftPressReachesTheClickRoutineInCanvasPixels) {
    const int k = GetParam();
    harness::TempDir dir;
    auto p = open_window(dir, k);
    if (!p) return;
    std::vector<std::pair<int, int>> clicks;
    p->set_click_routine([&](int x, int y) { clicks.emplace_back(x, y); });

    struct Case {
        int wx, wy;
        std::pair<int, int> canvas;
    };
    const Case cases[] = {
        {0, 0, {0, 0}},
        {201 * k + k - 1, 101 * k, {201, 101}},  // the last window pixel of a canvas pixel
        {640 * k - 1, 432 * k - 1, {639, 431}},
    };
    for (const Case& c : cases) {
        p->arm_click_trap(true);
        WindowProbe::button(*p, 1, true, c.wx, c.wy);
        EXPECT_EQ(p->inkey(), "");
        EXPECT_FALSE(p->click_trap_armed()) << "press at " << c.wx << "," << c.wy << " not delivered";
    }
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{cases[0].canvas, cases[1].canvas, cases[2].canvas}));

    // Releases and other buttons are not clicks; the trap stays armed for the real one.
    clicks.clear();
    p->arm_click_trap(true);
    WindowProbe::button(*p, 1, false, 10, 10);
    WindowProbe::button(*p, 3, true, 20, 20);
    WindowProbe::button(*p, 2, true, 30, 30);
    p->inkey();
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(p->click_trap_armed());
    WindowProbe::button(*p, 1, true, 40 * k, 50 * k);
    p->inkey();
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{40, 50}}));
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowAtScale, ::testing::Values(1, 2));

// Drains the key queue.
std::vector<std::string> keys_read(plat::WindowPlatform& p) {
    std::vector<std::string> keys;
    for (std::string k = p.inkey(); !k.empty(); k = p.inkey()) keys.push_back(k);
    return keys;
}

TEST(Window, KeysArriveAsTheProgramsCharacters) {
    harness::TempDir dir;
    auto p = open_window(dir, 1);
    if (!p) return;
    struct Case {
        const char* key;   // a key press, or nullptr
        const char* text;  // text typed, or nullptr
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Return", nullptr, {"\r"}},
        {"Keypad Enter", nullptr, {"\r"}},
        {"Right", nullptr, {"\x1c"}},
        {"Left", nullptr, {"\x1d"}},
        {"Up", nullptr, {"\x1e"}},
        {"Down", nullptr, {"\x1f"}},
        {"Escape", nullptr, {"\x1b"}},
        {"Backspace", nullptr, {"\b"}},
        {"A", nullptr, {}},              // printables come as text, not from the key press
        {nullptr, "Zz", {"Z", "z"}},     // case kept
        {nullptr, "¥", {"\\"}},          // the JIS yen key
        {nullptr, "a漢€b", {"a", "b"}},  // no double-byte characters in the key queue; € has no form
        {"Keypad 8", nullptr, {"8"}},    // Num Lock off: the press alone
        {"Keypad 8", "8", {"8"}},        // Num Lock on: the text it brings is not a second key
        {"Keypad +", "+", {"+"}},
        {"Keypad 2", nullptr, {"2"}},
    };
    for (const Case& c : cases) {
        if (c.key) WindowProbe::key_down(*p, c.key);
        if (c.text) WindowProbe::text(*p, c.text);
        EXPECT_EQ(keys_read(*p), c.expected) << (c.key ? c.key : "") << " / " << (c.text ? c.text : "");
    }
    // After a keypad press, an ordinary key's text is its own.
    WindowProbe::key_down(*p, "2");
    WindowProbe::text(*p, "2");
    EXPECT_EQ(keys_read(*p), std::vector<std::string>{"2"});
}

// Keys that come while the program pauses, draws or waits on clicks alone are neither lost nor
// doubled: each reaches the key queue once, in the order typed, for the reads that follow.
TEST(Window, KeysTypedWhileTheProgramIsNotReadingArriveOnceInOrder) {
    harness::TempDir dir;
    auto p = open_window(dir, 1);
    if (!p) return;
    Game g(*p);
    WindowProbe::key_down(*p, "Return");
    WindowProbe::text(*p, "a");
    p->pause(3);
    WindowProbe::key_down(*p, "Keypad 8");  // Num Lock on: a press and its text
    WindowProbe::text(*p, "8");
    WindowProbe::key_down(*p, "Keypad 6");  // Num Lock off: the press alone
    g.scr.locate(3, 0);
    g.scr.print(plat::sj("漢字"));
    p->present();
    WindowProbe::key_down(*p, "Up");
    WindowProbe::text(*p, "b");
    WindowProbe::show_frame(*p);
    p->pause(1);
    WindowProbe::key_down(*p, "4");  // an ordinary key: its text is the key
    WindowProbe::text(*p, "4");
    p->wait_idle(2);
    WindowProbe::key_down(*p, "Keypad 2");
    p->pause(1);
    WindowProbe::text(*p, "2");  // the keypad's text arriving after the pause is still its own
    EXPECT_EQ(keys_read(*p), (std::vector<std::string>{"\r", "a", "8", "6", "\x1e", "b", "4", "2"}));
    // A burst of keys during one long pause, read one per wait afterwards.
    std::vector<std::string> typed;
    for (int i = 0; i < 30; ++i) {
        const std::string k(1, static_cast<char>('A' + i % 26));
        WindowProbe::text(*p, k);
        typed.push_back(k);
    }
    p->pause(2);
    std::vector<std::string> read;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        read.push_back(p->inkey());
        p->pause(1);
    }
    EXPECT_EQ(read, typed);
    EXPECT_EQ(p->inkey(), "");
}

TEST(Window, TypedLineKeepsJapaneseAndDropsWhatShiftJisLacks) {
    harness::TempDir dir;
    auto p = open_window(dir, 1);
    if (!p) return;
    WindowProbe::text(*p, "太郎€x");
    WindowProbe::key_down(*p, "Backspace");
    WindowProbe::text(*p, "ｱ");
    WindowProbe::key_down(*p, "Return");
    EXPECT_EQ(p->input_line(""), plat::sj("太郎ｱ"));
}

TEST(Window, ClosingTheWindowEndsTheProgram) {
    harness::TempDir dir;
    auto p = open_window(dir, 1);
    if (!p) return;
    WindowProbe::close(*p);
    EXPECT_THROW(p->inkey(), plat::ProgramEnd);
}

TEST(Window, AnIdleWaitEndsWithTheFirstInputAndDeliversNothingItself) {
    harness::TempDir dir;
    auto p = open_window(dir, 1);
    if (!p) return;
    // Without a limit only input ends the wait; what came stays for the next read.
    WindowProbe::key_down(*p, "Return");
    EXPECT_GE(p->wait_input(-1), 1);
    EXPECT_EQ(keys_read(*p), std::vector<std::string>{"\r"});
    // A press the program takes no notice of does not end a limited wait early with a key.
    WindowProbe::button(*p, 3, true, 5, 5);
    EXPECT_EQ(p->wait_input(3), 3);
    EXPECT_EQ(keys_read(*p), std::vector<std::string>{});
    // A click waits for the trap; wait_idle without a limit goes on until one reached it.
    int clicks = 0;
    p->set_click_routine([&](int, int) { ++clicks; });
    p->arm_click_trap(true);
    WindowProbe::button(*p, 1, true, 7, 9);
    p->wait_idle(-1);
    EXPECT_EQ(clicks, 1);
    // Closing the window ends the wait too; the next read ends the program.
    WindowProbe::close(*p);
    p->wait_input(-1);
    EXPECT_THROW(p->inkey(), plat::ProgramEnd);
}

TEST(Window, MediaWithoutAFileOrDeviceStaysSilent) {
    harness::TempDir dir;
    auto p = open_window(dir, 1);
    if (!p) return;
    dir.write("BAD.MID", "not music");
    EXPECT_NO_THROW({
        p->media_close("MIDI1");
        p->media_open("SEQUENCER!", "BAD.MID", "MIDI1");
        p->media_open("", "MISSING.WAV", "WAVE1");
        p->media_play("MIDI1");
        p->media_play("WAVE1");
        p->media_close("MIDI1");
        p->media_close("MIDI1");
    });
}

// A window larger than the whole magnification: the canvas sits centred in a border.
TEST(WindowLayout, MapsWindowPixelsThroughTheBorder) {
    struct Case {
        int w, h;  // window size
        int x, y;  // press
        std::optional<std::pair<int, int>> canvas;
    };
    const Case cases[] = {
        {640, 432, 0, 0, std::pair{0, 0}},
        {640, 432, 639, 431, std::pair{639, 431}},
        {640, 432, 640, 0, std::nullopt},
        {1400, 900, 59, 18, std::nullopt},  // scale 2, border 60 across and 18 down
        {1400, 900, 60, 17, std::nullopt},
        {1400, 900, 60, 18, std::pair{0, 0}},
        {1400, 900, 61, 19, std::pair{0, 0}},
        {1400, 900, 62, 20, std::pair{1, 1}},
        {1400, 900, 1339, 881, std::pair{639, 431}},
        {1400, 900, 1340, 881, std::nullopt},
        {1400, 900, 1339, 882, std::nullopt},
        {1919, 1400, 318, 268, std::nullopt},  // height would allow 3: width decides on 2
        {1919, 1400, 319, 268, std::pair{0, 0}},
        {700, 500, 29, 33, std::nullopt},
        {700, 500, 30, 34, std::pair{0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::WindowLayout::fit(c.w, c.h).to_canvas(c.x, c.y), c.canvas)
            << c.w << "x" << c.h << " at " << c.x << "," << c.y;
}

// Without a scale asked for, the window takes the largest whole scale that fits the usable area.
TEST(WindowLayout, ScaleFitsTheDisplay) {
    struct Case {
        int w, h;  // the display's usable area
        int scale;
    };
    const Case cases[] = {
        {1366, 740, 1},  // a small laptop: 1280 x 864 would overflow it
        {1280, 864, 2},  {1279, 864, 1},  {1280, 863, 1}, {1920, 1050, 2},
        {2560, 1400, 3}, {3840, 2130, 4}, {600, 400, 1},  // smaller than the canvas: still 1
    };
    for (const Case& c : cases) EXPECT_EQ(plat::fitting_scale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(WindowLayout, AskedScaleIsAWholeNumberFrom1To16) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"1", 1},
        {"2", 2},
        {"16", 16},
        {"0", std::nullopt},
        {"-1", std::nullopt},
        {"17", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"2x", std::nullopt},
        {" 2", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& [text, scale] : cases) EXPECT_EQ(plat::parse_scale(text), scale) << '"' << text << '"';
}

}  // namespace
