#pragma once
// The platform without a window: the same frame in memory, input from a script, a virtual clock.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/platform.h"

namespace plat {

// What a scripted player does, in order. Each item is given when the program waits for input.
struct ScriptItem {
    enum Kind { Key, Click, KeyClick, Line, Idle, Close } kind = Key;
    std::string text;  // Key: one character (Shift-JIS byte); Line: UTF-8 text typed, then Enter
    int x = 0, y = 0;  // Click: canvas position
    int ms = 0;        // Idle: virtual time to let pass first
};

// Builder: Script().key("1").enter().click(100, 200).line("太郎").
class Script {
public:
    Script& key(std::string k) { return add({ScriptItem::Key, std::move(k)}); }
    Script& key(int code) { return key(std::string(1, static_cast<char>(code))); }
    Script& keys(const std::string& ks) {
        for (char c : ks) key(std::string(1, c));
        return *this;
    }
    Script& enter() { return key(13); }
    Script& click(int x, int y) { return add({ScriptItem::Click, "", x, y}); }
    Script& key_and_click(std::string k, int x, int y) {
        return add({ScriptItem::KeyClick, std::move(k), x, y});
    }
    Script& line(std::string utf8) { return add({ScriptItem::Line, std::move(utf8)}); }
    Script& idle(int ms) { return add({ScriptItem::Idle, "", 0, 0, ms}); }
    Script& close() { return add({ScriptItem::Close}); }
    std::deque<ScriptItem> items;

private:
    Script& add(ScriptItem i) {
        items.push_back(std::move(i));
        return *this;
    }
};

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform(std::filesystem::path folder, Script script = {}, Font& font = Font::shared());

    // Time of day the run starts at, in ms since midnight (default 12:00:00).
    void set_start_time(std::int64_t ms) { clock_ms_ = ms; }
    std::int64_t virtual_ms() const { return clock_ms_; }
    // Types keys into the queue now, as if typed ahead.
    void type_ahead(const std::string& keys);
    // A click that reaches the program now, if the trap is armed at the next key read.
    void click_now(int x, int y) { post({InputEvent::Click, "", x, y}); }
    void append(const Script& more);
    bool script_done() const { return script_.items.empty(); }
    // Asked for the next item whenever the program waits and the script is used up, so an endless
    // player needs no endless script. A run fed this way ends with ScriptEnded when the program
    // takes no input for ten minutes of waiting.
    void set_feed(std::function<ScriptItem()> feed) { feed_ = std::move(feed); }
    // The frame as a PNG file.
    bool save_png(const std::string& path) const;
    // Every media command sent so far, in order.
    const std::vector<std::string>& media_log() const { return media_log_; }

protected:
    void pump(bool idle) override;
    void sleep_ms(int ms) override;
    int wait_for_input(int steps) override;
    void show_frame() override {}
    std::int64_t now_ms() override { return clock_ms_; }
    void backend_media_open(const std::string&, const std::filesystem::path&, const std::string&) override {}
    void backend_media_play(const std::string&) override {}
    void backend_media_close(const std::string&) override {}
    void log_media(const std::string& command) override { media_log_.push_back(command); }

private:
    void note_nothing_given();
    std::string nothing_left_why() const;
    bool nothing_can_come() const;
    [[noreturn]] void give_up(std::string why);

    Script script_;
    std::int64_t clock_ms_ = 12LL * 3600 * 1000;
    std::int64_t idle_started_ = -1;  // virtual time the current Idle item began
    std::int64_t idle_ms_ = 0;        // virtual time spent waiting for input since the last item
    std::uint64_t empty_polls_ = 0;
    std::function<ScriptItem()> feed_;
    std::uint64_t taken_seen_ = 0;  // inputs_taken() when the feed last saw it change
    std::int64_t untaken_ms_ = 0;   // virtual time spent waiting since then
    std::vector<std::string> media_log_;
};

}  // namespace plat
