#include "platform/headless.h"

#include "platform/font.h"
#include "platform/sjis.h"

namespace plat {

namespace {
// A program that waits this long (virtual time) with nothing left to give has nothing more to do.
constexpr std::int64_t kGiveUpMs = 10LL * 60 * 1000;
constexpr std::uint64_t kGiveUpPolls = 50'000'000;
}  // namespace

HeadlessPlatform::HeadlessPlatform(std::filesystem::path folder, Script script, Font& font)
    : Platform(std::move(folder), font), script_(std::move(script)) {}

void HeadlessPlatform::type_ahead(const std::string& keys) {
    for (char c : keys) post({InputEvent::Key, std::string(1, c)});
}

void HeadlessPlatform::append(const Script& more) {
    for (const auto& i : more.items) script_.items.push_back(i);
    idle_ms_ = 0;
    empty_polls_ = 0;
}

void HeadlessPlatform::pump(bool idle) {
    if (idle && script_.items.empty() && feed_) script_.items.push_back(feed_());
    if (!idle || script_.items.empty()) {
        note_nothing_given();
        return;
    }
    ScriptItem& item = script_.items.front();
    switch (item.kind) {
        case ScriptItem::Idle:
            if (idle_started_ < 0) idle_started_ = clock_ms_;
            if (clock_ms_ - idle_started_ < item.ms) return;
            idle_started_ = -1;
            script_.items.pop_front();
            idle_ms_ = 0;
            pump(idle);
            return;
        case ScriptItem::Click:
        case ScriptItem::KeyClick:
            // A click waits for an armed trap.
            if (!click_trap_armed()) {
                note_nothing_given();
                return;
            }
            if (item.kind == ScriptItem::KeyClick) post({InputEvent::Key, item.text});
            post({InputEvent::Click, "", item.x, item.y});
            break;
        case ScriptItem::Key:
            post({InputEvent::Key, item.text});
            break;
        case ScriptItem::Line:
            post({InputEvent::Text, from_utf8(item.text)});
            post({InputEvent::Key, "\r"});
            break;
        case ScriptItem::Close:
            post({InputEvent::Close});
            break;
    }
    script_.items.pop_front();
    idle_ms_ = 0;
    empty_polls_ = 0;
    // The program has something to act on: the next item waits for its next wait.
    last_poll_empty_ = false;
}

void HeadlessPlatform::note_nothing_given() {
    if (++empty_polls_ > kGiveUpPolls) give_up(nothing_left_why());
}

std::string HeadlessPlatform::nothing_left_why() const {
    return script_.items.empty() ? "script used up" : "script stuck: the program never took the next item";
}

// The ending closes the wait: a test that enters the program again on this platform starts a new one.
void HeadlessPlatform::give_up(std::string why) {
    idle_started_ = -1;
    idle_ms_ = 0;
    empty_polls_ = 0;
    taken_seen_ = inputs_taken();
    untaken_ms_ = 0;
    throw ScriptEnded{std::move(why)};
}

void HeadlessPlatform::sleep_ms(int ms) {
    clock_ms_ += ms;
    if (feed_) {
        if (inputs_taken() != taken_seen_) {
            taken_seen_ = inputs_taken();
            untaken_ms_ = 0;
        } else if (last_poll_empty_ && (untaken_ms_ += ms) > kGiveUpMs) {
            give_up("hang: no input taken for ten minutes of waiting");
        }
    }
    if (!last_poll_empty_) {
        idle_ms_ = 0;
        return;
    }
    idle_ms_ += ms;
    bool waiting = script_.items.empty() || script_.items.front().kind != ScriptItem::Idle;
    if (waiting && idle_ms_ > kGiveUpMs) give_up(nothing_left_why());
}

bool HeadlessPlatform::nothing_can_come() const {
    if (feed_) return false;
    if (script_.items.empty()) return true;
    // A click waits for an armed trap, and what follows it waits for the click.
    const auto kind = script_.items.front().kind;
    return (kind == ScriptItem::Click || kind == ScriptItem::KeyClick) && !click_trap_armed();
}

int HeadlessPlatform::wait_for_input(int steps) {
    // A wait without limit, after a read that found nothing, when nothing can come: it lasts until
    // the run gives up, so the clock goes there in one step, not in 10 ms ones, ending at the same
    // time as they would.
    if (steps < 0 && last_poll_empty_ && nothing_can_come() && idle_ms_ <= kGiveUpMs) {
        const std::int64_t n = (kGiveUpMs - idle_ms_) / 10 + 1;
        // Each step would poll once more; should the polls give up first, let them.
        if (empty_polls_ + static_cast<std::uint64_t>(n) - 1 <= kGiveUpPolls) {
            sleep_ms(static_cast<int>(n * 10));
            return static_cast<int>(n);
        }
    }
    sleep_ms(10);
    return 1;
}

bool HeadlessPlatform::save_png(const std::string& path) const {
    return write_png(path, const_cast<HeadlessPlatform*>(this)->screen().frame());
}

}  // namespace plat
