#include "platform/platform.h"

#include <algorithm>

#include "platform/font.h"
#include "platform/sjis.h"

namespace plat {

namespace {

// The line being typed at the place it started: its bytes, and each character's byte count for
// Backspace. Masked, each character shows as one "*". The line stops before column 79.
class TypedLine {
public:
    TypedLine(Screen& s, bool masked) : screen_(s), masked_(masked), row_(s.row()), col_(s.col()) {}
    const std::string& text() const { return line_; }

    // Enter (false), Backspace or the printable characters of a key.
    bool key(const std::string& k) {
        if (k == "\r") return false;
        if (k == "\b") {
            erase();
        } else {
            type(k);
        }
        return true;
    }

    // Appends the printable characters of Shift-JIS text while they fit.
    void type(const std::string& sj_text) {
        for (std::size_t i = 0; i < sj_text.size();) {
            const auto b = static_cast<unsigned char>(sj_text[i]);
            const std::size_t n = is_lead_byte(b) && i + 1 < sj_text.size() ? 2 : 1;
            if (n == 1 && b < 32) {
                ++i;
                continue;
            }
            if (!fits(n)) break;
            const std::size_t old = shown_size();
            line_.append(sj_text, i, n);
            widths_.push_back(n);
            redraw(old);
            i += n;
        }
    }

private:
    void erase() {
        if (widths_.empty()) return;
        const std::size_t old = shown_size();
        line_.resize(line_.size() - widths_.back());
        widths_.pop_back();
        redraw(old);
    }
    std::size_t shown_size() const { return masked_ ? widths_.size() : line_.size(); }
    bool fits(std::size_t add) const {
        const std::size_t shown = masked_ ? widths_.size() + 1 : line_.size() + add;
        return col_ + static_cast<int>(shown) <= kCols - 1;
    }
    // Shows the line again, blanking what a longer one showed; the cursor stays after the line.
    void redraw(std::size_t old_size) {
        screen_.locate(row_, col_);
        const std::string shown = masked_ ? std::string(widths_.size(), '*') : line_;
        screen_.print(shown);
        const int r = screen_.row(), c = screen_.col();
        screen_.print(std::string(old_size > shown.size() ? old_size - shown.size() : 0, ' '));
        screen_.locate(r, c);
    }

    Screen& screen_;
    const bool masked_;
    const int row_, col_;
    std::string line_;
    std::vector<std::size_t> widths_;
};

}  // namespace

Platform::Platform(std::filesystem::path folder, Font& font) : screen_(font), files_(std::move(folder)) {}

Platform::~Platform() = default;

void Platform::check_closed() {
    if (closed_) throw ProgramEnd{0};
}

void Platform::present() {
    if (screen_.version() != shown_version_) {
        shown_version_ = screen_.version();
        show_frame();
    }
}

void Platform::service(bool idle) {
    pump(idle);
    while (!events_.empty()) {
        InputEvent e = std::move(events_.front());
        events_.pop_front();
        switch (e.kind) {
            case InputEvent::Key:
                keys_.push_back(e.text);
                break;
            case InputEvent::Text:
                // Character by character: a double-byte one queues whole, for a line editor opened
                // next; key reads pass over it. Other bytes above ASCII are no keys.
                for (std::size_t i = 0; i < e.text.size();) {
                    const auto b = static_cast<unsigned char>(e.text[i]);
                    const std::size_t n = is_lead_byte(b) && i + 1 < e.text.size() ? 2 : 1;
                    if (n == 2 || b < 0x80) keys_.push_back(e.text.substr(i, n));
                    i += n;
                }
                break;
            case InputEvent::Backspace:
                keys_.emplace_back(1, '\b');
                break;
            case InputEvent::Click:
                if (trap_armed_) {
                    trap_armed_ = false;
                    ++inputs_taken_;
                    if (click_routine_) click_routine_(e.x, e.y);
                }
                break;
            case InputEvent::Close:
                closed_ = true;
                break;
        }
    }
}

std::string Platform::inkey() {
    check_closed();
    present();
    // Idle: the queue was found empty and the program paused since, as a wait loop does; a drain
    // (reading until empty without pausing) never counts as waiting.
    drop_double_byte_keys();
    service(keys_.empty() && events_.empty() && paused_since_poll_ && last_poll_empty_);
    paused_since_poll_ = false;
    check_closed();
    drop_double_byte_keys();
    last_poll_empty_ = keys_.empty();
    if (keys_.empty()) return "";
    ++inputs_taken_;
    std::string k = std::move(keys_.front());
    keys_.pop_front();
    return k;
}

// A double-byte character is no key: a key wait ignores it whole, or its second byte would pass
// for an ASCII key ("ア" is 83 41, "A").
void Platform::drop_double_byte_keys() {
    while (!keys_.empty() && keys_.front().size() == 2 &&
           is_lead_byte(static_cast<unsigned char>(keys_.front()[0])))
        keys_.pop_front();
}

std::string Platform::input_line(const std::string& prompt, bool masked) {
    check_closed();
    screen_.print(prompt);
    TypedLine line(screen_, masked);
    // Keys typed before the line editor opened belong to it; those after an Enter among them are lost.
    std::deque<std::string> pending;
    pending.swap(keys_);
    begin_text_input();
    screen_.show_cursor(true);
    try {
        bool typing =
            std::all_of(pending.begin(), pending.end(), [&](const std::string& k) { return line.key(k); });
        while (typing) {
            check_closed();
            present();
            pump(true);
            last_poll_empty_ = events_.empty();
            if (events_.empty()) wait_for_input(-1);
            while (typing && !events_.empty()) {
                InputEvent e = std::move(events_.front());
                events_.pop_front();
                ++inputs_taken_;
                // Clicks are ignored while a line is typed.
                if (e.kind == InputEvent::Key) typing = line.key(e.text);
                if (e.kind == InputEvent::Backspace) line.key("\b");
                if (e.kind == InputEvent::Text) line.type(e.text);
                if (e.kind == InputEvent::Close) closed_ = true;
            }
        }
    } catch (...) {
        screen_.show_cursor(false);
        end_text_input();
        throw;
    }
    screen_.show_cursor(false);
    // Keys that arrived after Enter stay queued for later reads.
    for (auto& e : events_)
        if (e.kind == InputEvent::Key) keys_.push_back(e.text);
    std::erase_if(events_, [](const InputEvent& e) { return e.kind == InputEvent::Key; });
    end_text_input();
    return line.text();
}

void Platform::pause(int steps) {
    check_closed();
    present();
    if (steps > 0) sleep_ms(steps * 10);
    paused_since_poll_ = true;
}

int Platform::wait_input(int steps) {
    check_closed();
    present();
    const int passed = wait_for_input(steps);
    paused_since_poll_ = true;
    return steps > 0 ? std::clamp(passed, 1, steps) : std::max(passed, 1);
}

void Platform::wait_idle(int steps) {
    const std::uint64_t taken = inputs_taken_;
    for (;;) {
        check_closed();
        present();
        // Clicks reach an armed trap; keys stay queued for whoever reads next.
        service(true);
        check_closed();
        last_poll_empty_ = true;
        if (steps >= 0 || inputs_taken_ != taken) break;
        wait_for_input(-1);
    }
    if (steps != 0) sleep_ms(std::max(steps, 1) * 10);
}

std::string Platform::time_of_day() {
    std::int64_t ms = now_ms();
    int s = static_cast<int>((ms / 1000) % 86400);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, (s / 60) % 60, s % 60);
    return buf;
}

double Platform::rnd() {
    ++draws_;
    if (!scripted_.empty()) {
        const double v = scripted_.front();
        scripted_.pop_front();
        return v;
    }
    for (;;) {
        double v = std::generate_canonical<double, 53>(rng_);
        if (v > 0.0 && v < 1.0) return v;
    }
}

void Platform::picture_load(const std::string& name, Where w) {
    if (!picture_exists_) raise(1003, w);
    if (picture_) raise(1003, w);
    std::string bytes = files_.read_all(name, w);
    Image img;
    if (!decode_bmp(bytes, img)) raise(75, w);
    picture_ = std::move(img);
}

void Platform::picture_draw(int x, int y, int width, int height, Where w) {
    if (!picture_exists_) raise(1003, w);
    if (picture_) screen_.draw_image(*picture_, x, y, width, height);
}

void Platform::media_open(const std::string& device_prefix, const std::string& path,
                          const std::string& alias) {
    log_media("OPEN " + device_prefix + path + " ALIAS " + alias);
    backend_media_open(device_prefix, files_.resolve(path), alias);
}

void Platform::media_play(const std::string& alias) {
    log_media("PLAY " + alias);
    backend_media_play(alias);
}

void Platform::media_close(const std::string& alias) {
    log_media("CLOSE " + alias);
    backend_media_close(alias);
}

}  // namespace plat
