#pragma once
// What the program asks of the machine: one interface, two backends (a window and a headless one).
// Every call may first notice that the window was closed and then throws ProgramEnd.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/screen.h"

namespace plat {

// One thing the window system (or a script) delivered.
struct InputEvent {
    enum Kind { Key, Click, Text, Backspace, Close } kind = Key;
    std::string text;  // Key: one byte; Text: Shift-JIS characters
    int x = 0, y = 0;  // Click: canvas position
};

class Platform {
public:
    Platform(std::filesystem::path folder, Font& font);
    virtual ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    Files& files() { return files_; }

    // ---- keyboard ----
    // One character from the key queue without waiting, "" when empty. Services the window:
    // a click while the trap is armed runs the click routine first.
    std::string inkey();
    // Reads a typed line at the cursor after writing the prompt; Enter ends it and is not returned.
    // Masked input echoes "*". Input stops at column 79.
    std::string input_line(const std::string& prompt, bool masked = false);

    // ---- mouse ----
    void set_click_routine(std::function<void(int x, int y)> routine) { click_routine_ = std::move(routine); }
    void arm_click_trap(bool on) { trap_armed_ = on; }
    bool click_trap_armed() const { return trap_armed_; }

    // ---- time and random numbers ----
    // An uninterrupted pause of steps x 10 ms: no key is read and no click is delivered meanwhile.
    void pause(int steps);
    // Waits about steps x 10 ms servicing only the window: no key is read (keys stay queued), a click
    // reaches an armed trap. For screens that wait on clicks or on the window alone. With steps < 0 it
    // goes on, as wait_idle(1) over and over would, until a click reached the trap, sleeping meanwhile.
    void wait_idle(int steps);
    // The pause of a key-read loop that found nothing: like pause(1) nothing is delivered, what
    // arrives waits for the next read; but it sleeps until input arrives or `steps` x 10 ms pass
    // (no limit when steps < 0), so an idle wait costs nothing. Returns the 10 ms steps that passed,
    // from 1 to `steps`. Without a window it is exactly pause(1), except that a headless wait with no
    // limit that no input can end goes straight to the give-up.
    int wait_input(int steps);
    std::string time_of_day();  // "HH:MM:SS"
    void randomize(unsigned seed) { rng_.seed(seed); }
    // Uniform in (0, 1): one fresh draw per call. Scripted values, when queued, are taken first.
    double rnd();
    // Queues exact values for the next draws (tests decide a branch without searching for a seed).
    void script_draws(std::initializer_list<double> values) { scripted_.insert(scripted_.end(), values); }
    void script_draw(double value) { scripted_.push_back(value); }
    std::size_t scripted_draws_left() const { return scripted_.size(); }
    // Draws taken since start, scripted or not.
    long long draws_taken() const { return draws_; }

    // ---- pictures: the one picture object ----
    void picture_create() { picture_exists_ = true; }
    void picture_load(const std::string& name, Where w = Where::here());  // 63 missing, 75 not a bitmap, 1003
    void picture_draw(int x, int y, int width, int height, Where w = Where::here());
    void picture_release() { picture_.reset(); }
    bool picture_loaded() const { return picture_.has_value(); }

    // ---- media channel ----
    // Kinds: "SEQUENCER!" is the MIDI device prefix, other prefixes may be empty. The three values stay
    // apart; the command string exists only for log_media.
    void media_open(const std::string& device_prefix, const std::string& path, const std::string& alias);
    void media_play(const std::string& alias);
    void media_close(const std::string& alias);

    // ---- the window ----
    // Shows the frame now when it changed.
    void present();
    // Throws ProgramEnd when the window has been closed.
    void check_closed();
    // How many inputs the program has taken so far: keys read, clicks given to the trap, events
    // taken by the line editor. Lets a driver tell a waiting program from a stuck one.
    std::uint64_t inputs_taken() const { return inputs_taken_; }

protected:
    // Moves whatever the window system (or the script) has into `events_`. `idle` is true when the
    // program is waiting for input and nothing is queued.
    virtual void pump(bool idle) = 0;
    // Waits about `ms` milliseconds of real or virtual time.
    virtual void sleep_ms(int ms) = 0;
    // Waits until the window system has something or `steps` x 10 ms pass (steps < 0: no limit);
    // returns the steps that passed. Time that is virtual passes one step per call (the headless
    // platform's give-up jump, which never returns, aside).
    virtual int wait_for_input(int /*steps*/) {
        sleep_ms(10);
        return 1;
    }
    virtual void show_frame() = 0;
    virtual std::int64_t now_ms() = 0;  // time of day in ms since midnight
    virtual void backend_media_open(const std::string& kind_prefix, const std::filesystem::path& path,
                                    const std::string& alias) = 0;
    virtual void backend_media_play(const std::string& alias) = 0;
    virtual void backend_media_close(const std::string& alias) = 0;
    // Each media command as one string ("OPEN <prefix><path> ALIAS <alias>", "PLAY <alias>",
    // "CLOSE <alias>"); a backend that keeps nothing ignores it.
    virtual void log_media(const std::string& /*command*/) {}
    virtual void begin_text_input() {}
    virtual void end_text_input() {}

    void post(InputEvent e) { events_.push_back(std::move(e)); }
    bool closed_ = false;
    // True once the program paused after its last key read: it is idling in a wait loop.
    bool paused_since_poll_ = false;
    // True when the last key read found nothing: pauses from now on are a wait for input.
    bool last_poll_empty_ = false;

private:
    // Takes delivered events: keys into the queue, clicks to the trap, a close into closed_.
    void service(bool idle);
    void drop_double_byte_keys();

    Screen screen_;
    Files files_;
    std::deque<InputEvent> events_;
    std::deque<std::string> keys_;
    std::function<void(int, int)> click_routine_;
    bool trap_armed_ = false;
    std::mt19937 rng_{0};
    std::deque<double> scripted_;
    long long draws_ = 0;
    bool picture_exists_ = false;
    std::optional<Image> picture_;
    std::uint64_t shown_version_ = ~0ull;
    std::uint64_t inputs_taken_ = 0;
};

}  // namespace plat
