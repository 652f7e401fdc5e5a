#include "platform/platform.h"

#include "platform/font.h"
#include "platform/sjis.h"

namespace plat {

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
                // Only single-byte characters enter the key queue; Japanese goes to the line editor.
                for (char c : e.text)
                    if (!is_lead_byte(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
                        keys_.emplace_back(1, c);
                break;
            case InputEvent::Backspace:
                keys_.emplace_back(1, '\b');
                break;
            case InputEvent::Click:
                if (trap_armed_) {
                    trap_armed_ = false;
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
    service(keys_.empty() && events_.empty() && paused_since_poll_ && last_poll_empty_);
    paused_since_poll_ = false;
    check_closed();
    last_poll_empty_ = keys_.empty();
    if (keys_.empty()) return "";
    std::string k = std::move(keys_.front());
    keys_.pop_front();
    return k;
}

std::string Platform::input_line(const std::string& prompt, bool masked) {
    check_closed();
    screen_.print(prompt);
    std::string line;
    std::vector<int> widths;  // bytes of each typed character, for Backspace
    const int start_row = screen_.row(), start_col = screen_.col();
    auto redraw = [&](size_t old_bytes) {
        screen_.locate(start_row, start_col);
        std::string shown = masked ? std::string(widths.size(), '*') : line;
        screen_.print(shown);
        size_t blank = old_bytes > shown.size() ? old_bytes - shown.size() : 0;
        int r = screen_.row(), c = screen_.col();
        screen_.print(std::string(blank, ' '));
        screen_.locate(r, c);
    };
    auto room = [&](size_t add) {
        size_t shown = masked ? widths.size() + 1 : line.size() + add;
        return start_col + static_cast<int>(shown) <= kCols - 1;
    };
    // Keys typed before the line editor opened belong to it.
    std::deque<std::string> pending;
    pending.swap(keys_);
    begin_text_input();
    struct Done {};
    try {
        for (;;) {
            auto take_text = [&](const std::string& sj_text) {
                for (size_t i = 0; i < sj_text.size();) {
                    size_t n = (is_lead_byte(static_cast<unsigned char>(sj_text[i])) && i + 1 < sj_text.size()) ? 2 : 1;
                    if (n == 1 && static_cast<unsigned char>(sj_text[i]) < 32) {
                        ++i;
                        continue;
                    }
                    if (!room(n)) break;
                    size_t old = masked ? widths.size() : line.size();
                    line.append(sj_text, i, n);
                    widths.push_back(static_cast<int>(n));
                    redraw(old);
                    i += n;
                }
            };
            auto take_key = [&](const std::string& k) {
                if (k == "\r") throw Done{};
                if (k == "\b") {
                    if (widths.empty()) return;
                    size_t old = masked ? widths.size() : line.size();
                    line.resize(line.size() - static_cast<size_t>(widths.back()));
                    widths.pop_back();
                    redraw(old);
                    return;
                }
                take_text(k);
            };
            while (!pending.empty()) {
                std::string k = std::move(pending.front());
                pending.pop_front();
                take_key(k);
            }
            check_closed();
            present();
            pump(true);
            last_poll_empty_ = events_.empty();
            if (events_.empty()) sleep_ms(10);
            while (!events_.empty()) {
                InputEvent e = std::move(events_.front());
                events_.pop_front();
                switch (e.kind) {
                    case InputEvent::Key:
                    case InputEvent::Backspace:
                        take_key(e.kind == InputEvent::Backspace ? "\b" : e.text);
                        break;
                    case InputEvent::Text:
                        take_text(e.text);
                        break;
                    case InputEvent::Click:
                        break;  // clicks are ignored while a line is typed
                    case InputEvent::Close:
                        closed_ = true;
                        break;
                }
            }
        }
    } catch (Done&) {
        // Keys that arrived after Enter stay queued for later reads.
        for (auto& e : events_)
            if (e.kind == InputEvent::Key) keys_.push_back(e.text);
        events_.erase(std::remove_if(events_.begin(), events_.end(),
                                     [](const InputEvent& e) { return e.kind == InputEvent::Key; }),
                      events_.end());
        end_text_input();
        return line;
    } catch (...) {
        end_text_input();
        throw;
    }
}

void Platform::pause(int steps) {
    check_closed();
    present();
    if (steps > 0) sleep_ms(steps * 10);
    paused_since_poll_ = true;
}

void Platform::wait_idle(int steps) {
    check_closed();
    present();
    // Clicks reach an armed trap; keys stay queued for whoever reads next.
    service(true);
    check_closed();
    last_poll_empty_ = true;
    if (steps > 0) sleep_ms(steps * 10);
}

std::string Platform::time_of_day() {
    std::int64_t ms = now_ms();
    int s = static_cast<int>((ms / 1000) % 86400);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, (s / 60) % 60, s % 60);
    return buf;
}

double Platform::rnd() {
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

void Platform::media_open(const std::string& device_prefix, const std::string& path, const std::string& alias) {
    media_log_.push_back("OPEN " + device_prefix + path + " ALIAS " + alias);
    backend_media_open(device_prefix, files_.resolve(path), alias);
}

void Platform::media_play(const std::string& alias) {
    media_log_.push_back("PLAY " + alias);
    backend_media_play(alias);
}

void Platform::media_close(const std::string& alias) {
    media_log_.push_back("CLOSE " + alias);
    backend_media_close(alias);
}

}  // namespace plat
