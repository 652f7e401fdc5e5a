// The random-input soak: plays the whole program with a seeded stream of keys, clicks, typed lines
// and window closes, starting it again in the same folder whenever it ends.
//   volka_soak EVENTS SEED [SEED...]   EVENTS per seed; exits 1 with the seed and the last events on
//   a fault so that the case can be replayed and kept as a regression test.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/characters.h"
#include "editor/editor.h"
#include "ruleedit/rules/system_rules.h"
#include "shell/shell.h"
#include "support/harness.h"
#include "support/scenario_builder.h"

extern "C" void __sanitizer_set_death_callback(void (*)(void)) __attribute__((weak));

namespace {

using plat::ScriptItem;

constexpr std::size_t kRecent = 50;
// The copy of the sample scenario with some bytes changed: a fatal error is its right, not a fault.
const std::string kDamagedStem = "2";
// The share of each seed's events given to the game before the input is steered into the editor:
// steering from the start would take so much of the input that the game's deeper sections go unmet.
constexpr long kGamePercent = 50;

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The item as the script builder call that replays it.
std::string describe(const ScriptItem& i) {
    switch (i.kind) {
        case ScriptItem::Key: {
            const unsigned char c = static_cast<unsigned char>(i.text[0]);
            if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') return ".key(" + std::to_string(c) + ")";
            return ".key(" + quoted(i.text) + ")";
        }
        case ScriptItem::Click:
        case ScriptItem::KeyClick:
            return ".click(" + std::to_string(i.x) + ", " + std::to_string(i.y) + ")";
        case ScriptItem::Line:
            return ".line(" + quoted(i.text) + ")";
        case ScriptItem::Idle:
            return ".idle(" + std::to_string(i.ms) + ")";
        case ScriptItem::Close:
            return ".close()";
    }
    return "?";
}

const std::vector<std::string> kLines = {
    "",
    "0",
    "1",
    "2",
    "5",
    "9",
    "10",
    "-1",
    "99",
    "100",
    "255",
    "32767",
    "32768",
    "-32769",
    "65536",
    "2147483648",
    "99999999999999999999",
    "1e38",
    "1e39",
    "-1e308",
    "1E+400",
    "&H7FFF",
    "3.5",
    "-0.25",
    ".5",
    "1/2",
    "0.0000001",
    "太郎",
    "ダンジョン",
    "ｱｲｳ",
    "ａｂｃ１２３",
    "漢字かなカナ混じりの長い名前です",
    "a,b",
    "1,2,3",
    "x:y",
    "12:34:56",
    "\"quoted\"",
    "'",
    "\"",
    ",,,",
    "::",
    "A",
    "zz",
    "   ",
    std::string(100, '9'),
    std::string(90, 'W'),
};

const std::string kPlainKeys =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
    "!#$%&'()*+,-./:;<=>?@[]^_`{|}~ \"\\";

class Soak {
public:
    Soak(unsigned seed, long limit) : seed_(seed), limit_(limit), rng_(seed) {}

    // Runs the program again and again until `limit` events are given or a fault shows.
    bool run() {
        harness::HeadlessGame home;
        write_scenarios(home);
        while (failure_.empty() && events_ < limit_) {
            harness::Run r(home, {});
            place_ = {};
            main_at_ = -1;
            r.p.set_start_time(start_ms_);
            r.g.on_section = [&](Section s) { arrive(r, "main", static_cast<int>(s)); };
            r.g.on_editor_section = [&](const char* loop, int s) { arrive(r, loop, s); };
            r.p.set_feed([&] { return next(r); });
            try {
                r.run();
            } catch (const std::exception& e) {
                fail(r, std::string("exception escaped: ") + e.what());
            }
            start_ms_ = r.p.virtual_ms() % (24LL * 3600 * 1000);
            ++runs_;
            if (!failure_.empty()) break;
            if (r.ended_by == "error")
                fail(r, "error " + std::to_string(r.error_number) + " escaped the main program");
            else if (r.ended_by == "script")
                fail(r, r.script_note);
            else
                remember("-- ended with code " + std::to_string(r.exit_code) + "; started again --");
        }
        if (!failure_.empty()) {
            report();
            return false;
        }
        std::printf(
            "soak: seed %u: %ld events, %d runs, %d fatal screens through the damaged slot, %zu sections seen\n",
            seed_, events_, runs_, damaged_fatals_, reached_.size());
        print_reach();
        return true;
    }

    // The case so far, for a crash or sanitizer report that ends the process.
    void report() const {
        std::fprintf(stderr, "soak: FAILED with seed %u at event %ld: %s\n", seed_, events_,
                     failure_.empty() ? "the process died" : failure_.c_str());
        std::fprintf(stderr, "soak: replay with scripts/soak.sh %ld %u\n", events_, seed_);
        std::fprintf(stderr, "soak: damaged %s\nsoak: the last %zu events:\n", damage_.c_str(),
                     recent_.size());
        for (const auto& e : recent_) std::fprintf(stderr, "  %s\n", e.c_str());
        if (!screen_.empty()) std::fprintf(stderr, "soak: the screen:\n%s", screen_.c_str());
    }

private:
    void write_scenarios(harness::HeadlessGame& home) {
        // The party stands saved on floor 1, so that the town's way into the dungeon leads there.
        builder::write_sample(home, 3, [](Game& g) { g.PARTY(field::party::floor_facing) = 100; });
        const auto& dir = home.dir.path();
        std::vector<std::string> copied;
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            if (!name.starts_with("1-")) continue;
            copied.push_back(kDamagedStem + name.substr(1));
            std::filesystem::copy_file(e.path(), dir / copied.back());
        }
        std::sort(copied.begin(), copied.end());
        const std::string victim = copied[pick(copied.size())];
        std::string bytes = home.dir.read(victim);
        const int changes = 1 + static_cast<int>(pick(4));
        damage_ = victim + " at";
        for (int i = 0; i < changes && !bytes.empty(); ++i) {
            const std::size_t at = pick(bytes.size());
            bytes[at] = static_cast<char>(pick(256));
            damage_ += " " + std::to_string(at);
        }
        home.dir.write(victim, bytes);
    }

    // The loops whose sections the soak counts, with their first section and the one after the last.
    struct Loop {
        std::string name;
        int first, end;
    };
    static std::vector<Loop> loops() {
        return {{"main", 0, static_cast<int>(Section::END)},
                {"RPGEDIT", 0, static_cast<int>(EditorSection::EDITOR_EXIT)},
                {"TOP MENU", 1, 8},
                {"SYSTM", 0, static_cast<int>(sysrules::Section::LEAVE)},
                {"ITEM", 1, 70},  // the item editor's fields
                {"TEST PLAY", 0, 1}};
    }

    void print_reach() const {
        for (const auto& [loop, first, end] : loops()) {
            std::string missing;
            int seen = 0;
            for (int n = first; n < end; ++n) {
                if (reached_.contains({loop, n}))
                    ++seen;
                else
                    missing += " " + std::to_string(n);
            }
            std::printf("soak:   %-9s %2d of %2d%s%s\n", loop.c_str(), seen, end - first,
                        missing.empty() ? "" : "; not reached:", missing.c_str());
        }
    }

    void arrive(const harness::Run& r, const std::string& loop, int n) {
        // Test play: the main program goes on from the editor with the tables in memory.
        if (loop == "main") {
            if (main_at_ == static_cast<int>(Section::ENTER_EDITOR) && r.g.WORK.run_mode == 99)
                reached_.insert({"TEST PLAY", 0});
            main_at_ = n;
        }
        place_ = {loop, n};
        reached_.insert(place_);
    }

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

    void remember(std::string what) {
        recent_.push_back(std::move(what));
        if (recent_.size() > kRecent) recent_.pop_front();
    }

    void fail(const harness::Run& r, std::string why) {
        if (!failure_.empty()) return;
        failure_ = std::move(why);
        screen_.clear();
        for (int row = 0; row < plat::kRows; ++row) screen_ += "  |" + r.row(row) + "\n";
    }

    // The fatal-error screen is a fault unless the damaged scenario is the one in play; error 9 is
    // a fault wherever it shows.
    bool judge_fatal_screen(const harness::Run& r) {
        if (r.row(10).find("回復不可能なエラー") == std::string::npos) return false;
        const std::string numbers = r.at(15, 30);
        const int number = std::atoi(numbers.c_str());
        if (number == 9 || r.g.FILE_STEMS(1) != kDamagedStem)
            fail(r, "fatal-error screen (error and line:" + numbers + ") with scenario stem \"" +
                        r.g.FILE_STEMS(1) + "\"");
        else
            ++damaged_fatals_;
        return true;
    }

    bool editor_phase() const { return events_ >= limit_ * kGamePercent / 100; }

    ScriptItem next(const harness::Run& r) {
        if (judge_fatal_screen(r) || events_ >= limit_ || !failure_.empty()) return {ScriptItem::Close};
        // The editor's part starts from the main menu, whatever screen the game stands on.
        if (editor_phase() && !editor_started_) {
            editor_started_ = true;
            remember("-- the editor's part starts --");
            return {ScriptItem::Close};
        }
        const std::optional<ScriptItem> steer = steered(r);
        ScriptItem item = steer ? *steer : random_item(r);
        ++events_;
        remember(describe(item));
        return item;
    }

    ScriptItem key_of(const std::string& keys) { return {ScriptItem::Key, std::string(1, keys[pick(keys.size())])}; }

    // The key of a scenario slot in use (or free), "0" when there is none.
    ScriptItem slot_key(const harness::Run& r, bool used) {
        std::string keys;
        for (int i = 0; i < 35; ++i)
            if ((r.g.SLOT_USED(i) == 1) == used) keys += slot_stem(i);
        return key_of(keys.empty() ? "0" : keys);
    }

    // Now and then the answer a menu of the shell or the editor takes, so that the random input
    // reaches the editor, each of its entries and test play as well as the game; a way out of an
    // editor's page now and then, so that it does not hold the input for long.
    std::optional<ScriptItem> steered(const harness::Run& r) {
        // The game's part is plain random input.
        if (!editor_phase()) return {};
        const auto& [loop, n] = place_;
        const bool menu_turn = pick(100) < 30;
        const bool leave_turn = pick(100) < 4;
        if (loop == "main") {
            if (!menu_turn) return {};
            if (n == static_cast<int>(Section::MAIN_MENU)) return key_of("1223");
            // Play mostly the sample whose party stands in the dungeon.
            if (n == static_cast<int>(Section::SCENARIO_LIST))
                return r.g.WORK.run_mode == 1 && pick(2) ? key_of("1") : slot_key(r, true);
            return {};
        }
        if (loop == "RPGEDIT") {
            using E = EditorSection;
            switch (static_cast<E>(n)) {
                case E::NEW_SLOT_PICKER:
                    return menu_turn ? std::optional(slot_key(r, false)) : std::nullopt;
                case E::SCENARIO_TYPE_MENU:
                    return menu_turn ? std::optional(key_of("11123")) : std::nullopt;
                case E::EDITOR_OPEN_SCENARIO:
                case E::NEW_SCENARIO_DEFAULTS:
                case E::PASSWORD_CHANGE:
                    // No password, so that the scenario opens again.
                    return menu_turn ? std::optional(ScriptItem{ScriptItem::Line, ""}) : std::nullopt;
                case E::PLAY_OR_MODIFY_MENU:
                case E::AFTER_FLOOR_MENU:
                    return menu_turn ? std::optional(key_of("12")) : std::nullopt;
                case E::EDITOR_TOP_MENU:
                    return menu_turn ? std::optional(key_of("1234567")) : std::nullopt;
                case E::EDIT_END_MENU:
                    return menu_turn ? std::optional(key_of("1234")) : std::nullopt;
                case E::ROSTER_EDIT_MENU:
                    return menu_turn ? std::optional(key_of("LLABC0")) : std::nullopt;
                default:
                    break;
            }
        } else if (loop == "SYSTM" && n == static_cast<int>(sysrules::Section::SYSTEM_MENU)) {
            return menu_turn ? std::optional(key_of("123456789ABCDEFGHI0")) : std::nullopt;
        } else if (loop == "SYSTM" && n == static_cast<int>(sysrules::Section::TERMS_EDITOR_1)) {
            if (menu_turn) return key_of("N0");
        }
        return leave_turn ? std::optional(ScriptItem{ScriptItem::Key, "0"}) : std::nullopt;
    }

    ScriptItem random_item(const harness::Run& r) {
        const std::size_t roll = pick(1000);
        if (roll < 1) return {ScriptItem::Close};
        if (roll < 6) return {ScriptItem::Idle, "", 0, 0, static_cast<int>(10 + pick(3000))};
        // Screens that wait on clicks arm the trap: give them clicks often then.
        if (r.p.click_trap_armed() && roll < 300)
            return {ScriptItem::Click, "", static_cast<int>(pick(640)), static_cast<int>(pick(432))};
        if (roll < 360) return {ScriptItem::Line, kLines[pick(kLines.size())]};
        static const char kSpecial[] = {13, 13, 13, 27, 27, 8, 28, 29, 30, 31};
        if (roll < 620) return {ScriptItem::Key, std::string(1, kSpecial[pick(sizeof kSpecial)])};
        return {ScriptItem::Key, std::string(1, kPlainKeys[pick(kPlainKeys.size())])};
    }

    unsigned seed_;
    long limit_;
    std::mt19937 rng_;
    long events_ = 0;
    int runs_ = 0;
    int damaged_fatals_ = 0;
    std::int64_t start_ms_ = 12LL * 3600 * 1000;
    std::deque<std::string> recent_;
    std::set<std::pair<std::string, int>> reached_;
    std::pair<std::string, int> place_;  // the section last entered, of any loop
    int main_at_ = -1;                    // the main loop's section last entered
    bool editor_started_ = false;
    std::string damage_;
    std::string failure_;
    std::string screen_;
};

const Soak* current = nullptr;

void on_death() {
    static bool reported = false;
    if (current && !reported) current->report();
    reported = true;
}

void on_signal(int sig) {
    on_death();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s EVENTS SEED [SEED...]\n", argv[0]);
        return 2;
    }
    const long events = std::atol(argv[1]);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(on_death);
    std::signal(SIGSEGV, on_signal);
    std::signal(SIGABRT, on_signal);
    std::set_terminate([] {
        on_death();
        std::abort();
    });
    for (int a = 2; a < argc; ++a) {
        Soak soak(static_cast<unsigned>(std::strtoul(argv[a], nullptr, 10)), events);
        current = &soak;
        const bool ok = soak.run();
        current = nullptr;
        if (!ok) return 1;
    }
    return 0;
}
