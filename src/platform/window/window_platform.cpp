#include "platform/window/window_platform.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/sjis.h"
#include "platform/window/window_layout.h"
#include "platform/window/window_probe.h"

namespace plat {

namespace {

constexpr const char* kTitle = "ＶＯＬＫＡ";
constexpr const char* kMidiPatches = "/etc/timidity/freepats.cfg";
// Longest block of an idle pump; short enough that a pause-driven blink keeps its pace.
constexpr int kIdleWaitMs = 10;

// UTF-8 text to Shift-JIS one character at a time, dropping the ones that have no Shift-JIS form.
std::string typed_to_sjis(std::string_view utf8) {
    std::string out, one;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
        if (from_utf8_strict(utf8.substr(i, n), one)) out += one;
        i += n;
    }
    return out;
}

// The character of a keypad key, 0 for others. The keypad gives its characters whatever the Num Lock
// state: it is the command layout.
char keypad_char(SDL_Scancode s) {
    switch (s) {
        case SDL_SCANCODE_KP_0:
            return '0';
        case SDL_SCANCODE_KP_1:
            return '1';
        case SDL_SCANCODE_KP_2:
            return '2';
        case SDL_SCANCODE_KP_3:
            return '3';
        case SDL_SCANCODE_KP_4:
            return '4';
        case SDL_SCANCODE_KP_5:
            return '5';
        case SDL_SCANCODE_KP_6:
            return '6';
        case SDL_SCANCODE_KP_7:
            return '7';
        case SDL_SCANCODE_KP_8:
            return '8';
        case SDL_SCANCODE_KP_9:
            return '9';
        case SDL_SCANCODE_KP_PERIOD:
            return '.';
        case SDL_SCANCODE_KP_DIVIDE:
            return '/';
        case SDL_SCANCODE_KP_MULTIPLY:
            return '*';
        case SDL_SCANCODE_KP_MINUS:
            return '-';
        case SDL_SCANCODE_KP_PLUS:
            return '+';
        case SDL_SCANCODE_KP_EQUALS:
            return '=';
        default:
            return 0;
    }
}

InputEvent key_event(char c) { return InputEvent{InputEvent::Key, std::string(1, c)}; }

// Whether a folder holds an entry whose name starts with `prefix` and ends with `suffix`.
bool has_entry(const std::filesystem::path& folder, const std::string& prefix,
               const std::string& suffix = "") {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(suffix)) return true;
    }
    return false;
}

// A GPU shows itself as a render node. Without one an accelerated renderer is a software GL stack,
// far heavier and slower to start than SDL's own software renderer.
bool gpu_present() { return has_entry("/dev/dri", "renderD"); }

// A sound server's socket or a playback device. Without either, opening audio only makes the sound
// libraries print their failed probes; a driver the user named is always tried.
bool sound_device_present() {
    if (SDL_getenv("SDL_AUDIODRIVER") || SDL_getenv("PULSE_SERVER")) return true;
    if (const char* run = SDL_getenv("XDG_RUNTIME_DIR")) {
        std::error_code ec;
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (std::filesystem::exists(std::filesystem::path(run) / socket, ec)) return true;
    }
    return has_entry("/dev/snd", "pcmC", "p");
}

}  // namespace

struct WindowPlatform::Impl {
    bool sdl_up = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::vector<std::uint32_t> frame;
    // Characters just given by keypad presses; the text event the same press may also bring is dropped.
    std::deque<std::string> keypad_echo;
    // A wait for input just ended.
    bool woke = false;

    enum class Audio { Untried, Open, Off } audio = Audio::Untried;
    struct Piece {
        Mix_Music* music = nullptr;
        bool started = false;  // once played it stays silent until reopened
    };
    std::map<std::string, Piece> pieces;

    ~Impl() {
        for (auto& [alias, piece] : pieces) Mix_FreeMusic(piece.music);
        pieces.clear();
        if (audio == Audio::Open) {
            Mix_CloseAudio();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (sdl_up) SDL_Quit();
    }

    [[noreturn]] static void fail(const char* what) {
        throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
    }

    WindowLayout layout() const {
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) SDL_GetWindowSize(window, &w, &h);
        return WindowLayout::fit(w, h);
    }

    // Draws the current texture into the back buffer, letterboxed, without showing it.
    void render() {
        const WindowLayout l = layout();
        const SDL_Rect dst{l.x0, l.y0, kWidth * l.scale, kHeight * l.scale};
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
    }

    void redraw() {
        render();
        SDL_RenderPresent(renderer);
    }

    void upload() {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
        auto* dst = static_cast<unsigned char*>(pixels);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(dst + static_cast<std::ptrdiff_t>(y) * pitch,
                        &frame[static_cast<std::size_t>(y * kWidth)], kWidth * sizeof(std::uint32_t));
        SDL_UnlockTexture(texture);
    }

    // Canvas position under a window position (window coordinates, which may differ from drawable
    // pixels on a high-density display).
    std::optional<std::pair<int, int>> canvas_at(int x, int y) const {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        if (SDL_GetRendererOutputSize(renderer, &ow, &oh) == 0 && ww > 0 && wh > 0 &&
            (ow != ww || oh != wh)) {
            x = static_cast<int>(static_cast<long long>(x) * ow / ww);
            y = static_cast<int>(static_cast<long long>(y) * oh / wh);
        }
        return layout().to_canvas(x, y);
    }

    // What one window-system event means to the program, if anything.
    std::optional<InputEvent> translate(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                return InputEvent{InputEvent::Close};
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        return InputEvent{InputEvent::Close};
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESTORED:
                        redraw();
                        break;
                    default:
                        break;
                }
                return std::nullopt;
            case SDL_TEXTINPUT: {
                std::string utf8 = e.text.text;
                // Presses before the one this text belongs to brought none (Num Lock off).
                auto echo = std::find(keypad_echo.begin(), keypad_echo.end(), utf8);
                if (echo != keypad_echo.end()) {
                    keypad_echo.erase(keypad_echo.begin(), echo + 1);
                    return std::nullopt;
                }
                keypad_echo.clear();
                std::string sjis = typed_to_sjis(utf8);
                if (sjis.empty()) return std::nullopt;
                return InputEvent{InputEvent::Text, std::move(sjis)};
            }
            case SDL_KEYDOWN:
                return key_down(e.key.keysym);
            case SDL_MOUSEBUTTONDOWN: {
                if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                auto at = canvas_at(e.button.x, e.button.y);
                if (!at) return std::nullopt;
                return InputEvent{InputEvent::Click, "", at->first, at->second};
            }
            default:
                return std::nullopt;
        }
    }

    // Enter, the arrows, Backspace, Escape and the keypad come from key presses; every other
    // printable character arrives as text, in whatever layout the user has.
    std::optional<InputEvent> key_down(const SDL_Keysym& k) {
        if (char c = keypad_char(k.scancode)) {
            keypad_echo.emplace_back(1, c);
            return key_event(c);
        }
        keypad_echo.clear();
        switch (k.scancode) {
            case SDL_SCANCODE_RETURN:
            case SDL_SCANCODE_RETURN2:
            case SDL_SCANCODE_KP_ENTER:
                return key_event('\r');
            case SDL_SCANCODE_RIGHT:
                return key_event(28);
            case SDL_SCANCODE_LEFT:
                return key_event(29);
            case SDL_SCANCODE_UP:
                return key_event(30);
            case SDL_SCANCODE_DOWN:
                return key_event(31);
            case SDL_SCANCODE_ESCAPE:
                return key_event(27);
            case SDL_SCANCODE_BACKSPACE:
                return InputEvent{InputEvent::Backspace};
            default:
                return std::nullopt;
        }
    }

    // Opens the sound device on first use; without one every media call stays silent.
    bool audio_ready() {
        if (audio == Audio::Untried) {
            audio = Audio::Off;
            if (!sound_device_present()) {
                std::fprintf(stderr, "volka: no sound device; music is off\n");
                return false;
            }
            if (std::filesystem::exists(kMidiPatches)) Mix_SetTimidityCfg(kMidiPatches);
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
                if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) == 0)
                    audio = Audio::Open;
                else
                    SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
            if (audio != Audio::Open)
                std::fprintf(stderr, "volka: cannot open the sound device (%s); music is off\n",
                             SDL_GetError());
        }
        return audio == Audio::Open;
    }
};

WindowPlatform::WindowPlatform(std::filesystem::path folder, int scale, Font& font)
    : Platform(std::move(folder), font), impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Impl::fail("cannot start the window system");
    m.sdl_up = true;
    // Without a display SDL falls back to drawing off screen: a window nobody sees is no window.
    // A display that is named but busy (a loaded X server) may refuse the first connection: try again.
    auto off_screen = [] {
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
    };
    for (int attempt = 0;
         off_screen() && attempt < 10 && (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY"));
         ++attempt) {
        SDL_VideoQuit();
        SDL_Delay(50);
        if (SDL_VideoInit(nullptr) != 0) Impl::fail("cannot start the window system");
    }
    if (off_screen()) throw std::runtime_error("cannot open the window: no display");
    if (scale < 1) {
        SDL_Rect usable{};
        scale = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? fitting_scale(usable.w, usable.h) : 1;
    }
    m.window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * scale,
                                kHeight * scale, SDL_WINDOW_RESIZABLE);
    if (!m.window) Impl::fail("cannot open the window");
    SDL_SetWindowMinimumSize(m.window, kWidth, kHeight);
    if (gpu_present()) {
        m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED);
    } else {
        // Otherwise SDL would open a hidden GL window just to judge the driver.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    if (!m.renderer) Impl::fail("cannot draw into the window");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    m.texture =
        SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
    if (!m.texture) Impl::fail("cannot make the frame texture");
    SDL_SetTextureScaleMode(m.texture, SDL_ScaleModeNearest);
    // Text input stays on for the whole run: ordinary keys arrive as text in the user's layout.
    SDL_StartTextInput();
    screen().compose(m.frame);
    m.upload();
    m.redraw();
}

WindowPlatform::~WindowPlatform() = default;

Image WindowPlatform::window_pixels() {
    present();
    Impl& m = *impl_;
    const WindowLayout l = m.layout();
    const SDL_Rect area{l.x0, l.y0, kWidth * l.scale, kHeight * l.scale};
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h));
    // Read the back buffer just drawn, before it is shown: after showing, its content is undefined.
    m.render();
    const int ok = SDL_RenderReadPixels(m.renderer, &area, SDL_PIXELFORMAT_RGB888, shown.data(),
                                        area.w * static_cast<int>(sizeof(std::uint32_t)));
    SDL_RenderPresent(m.renderer);
    if (ok != 0) Impl::fail("cannot read the window back");
    Image img{kWidth, kHeight, std::vector<std::uint32_t>(static_cast<std::size_t>(kWidth * kHeight))};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            img.px[static_cast<std::size_t>(y * kWidth + x)] =
                shown[static_cast<std::size_t>(y * l.scale) * static_cast<std::size_t>(area.w) +
                      static_cast<std::size_t>(x * l.scale)] &
                0x00FFFFFFu;
    return img;
}

void WindowPlatform::pump(bool idle) {
    SDL_Event e;
    bool got = SDL_PollEvent(&e) != 0;
    // Just back from a wait for input: waiting again before the read would only delay it.
    const bool woke = std::exchange(impl_->woke, false);
    if (!got && idle && !woke) got = SDL_WaitEventTimeout(&e, kIdleWaitMs) != 0;
    while (got) {
        if (auto ev = impl_->translate(e)) post(std::move(*ev));
        got = SDL_PollEvent(&e) != 0;
    }
}

bool WindowPlatform::take_events(std::int64_t end, bool until_input) {
    bool input = false;
    for (;;) {
        int timeout = -1;
        if (end >= 0) {
            const auto now = static_cast<std::int64_t>(SDL_GetTicks64());
            if (now >= end) return input;
            timeout = static_cast<int>(std::min<std::int64_t>(end - now, 1 << 30));
        }
        SDL_Event e;
        const bool got = (timeout < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout)) != 0;
        // Without a deadline a failed wait would spin: give up and let the caller read.
        if (!got && end < 0) return input;
        for (bool more = got; more; more = SDL_PollEvent(&e) != 0) {
            if (auto ev = impl_->translate(e)) {
                post(std::move(*ev));
                input = true;
            }
        }
        if (input && until_input) return true;
    }
}

void WindowPlatform::sleep_ms(int ms) {
    // Nothing is delivered during a pause: the window system's events are taken, so the window
    // stays responsive, and wait in the queue for the next key read. The thread sleeps between them.
    take_events(static_cast<std::int64_t>(SDL_GetTicks64()) + std::max(ms, 0), false);
}

int WindowPlatform::wait_for_input(int steps) {
    const auto start = static_cast<std::int64_t>(SDL_GetTicks64());
    take_events(steps < 0 ? -1 : start + 10LL * steps, true);
    impl_->woke = true;
    return static_cast<int>((static_cast<std::int64_t>(SDL_GetTicks64()) - start) / 10);
}

void WindowPlatform::show_frame() {
    Impl& m = *impl_;
    screen().compose(m.frame);
    m.upload();
    m.redraw();
}

std::int64_t WindowPlatform::now_ms() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    return ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1000 + ms;
}

void WindowPlatform::backend_media_open(const std::string&, const std::filesystem::path& path,
                                        const std::string& alias) {
    // The file decides the kind (MIDI, WAVE or MP3), not the device prefix.
    Impl& m = *impl_;
    if (m.pieces.count(alias) || !m.audio_ready()) return;
    if (Mix_Music* music = Mix_LoadMUS(path.string().c_str())) m.pieces[alias] = Impl::Piece{music, false};
}

void WindowPlatform::backend_media_play(const std::string& alias) {
    auto it = impl_->pieces.find(alias);
    if (it == impl_->pieces.end() || it->second.started) return;
    it->second.started = true;
    Mix_PlayMusic(it->second.music, 1);
}

void WindowPlatform::backend_media_close(const std::string& alias) {
    auto it = impl_->pieces.find(alias);
    if (it == impl_->pieces.end()) return;
    Mix_FreeMusic(it->second.music);  // stops it first when it is playing
    impl_->pieces.erase(it);
}

// Text input is on for the whole run; the line editor only tells the input method where the
// cursor is, so its candidate window opens next to the typed line.
void WindowPlatform::begin_text_input() {
    const WindowLayout l = impl_->layout();
    SDL_Rect at{l.x0 + screen().col() * kCellW * l.scale, l.y0 + screen().row() * kCellH * l.scale,
                kCellW * l.scale, kCellH * l.scale};
    SDL_SetTextInputRect(&at);
}

void WindowPlatform::end_text_input() {}

// ---- probe ----

namespace {
void push(SDL_Event& e) {
    e.common.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&e) < 0)
        throw std::runtime_error(std::string("cannot queue an event: ") + SDL_GetError());
}
}  // namespace

void WindowProbe::key_down(WindowPlatform& p, const std::string& key_name) {
    const SDL_Scancode s = SDL_GetScancodeFromName(key_name.c_str());
    if (s == SDL_SCANCODE_UNKNOWN) throw std::invalid_argument("no key named " + key_name);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(p.impl_->window);
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = s;
    e.key.keysym.sym = SDL_GetKeyFromScancode(s);
    push(e);
}

void WindowProbe::text(WindowPlatform& p, const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(p.impl_->window);
    if (utf8.size() >= sizeof e.text.text) throw std::invalid_argument("text too long for one event");
    std::memcpy(e.text.text, utf8.c_str(), utf8.size() + 1);
    push(e);
}

void WindowProbe::button(WindowPlatform& p, int button, bool down, int window_x, int window_y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(p.impl_->window);
    e.button.button = static_cast<Uint8>(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = window_x;
    e.button.y = window_y;
    push(e);
}

void WindowProbe::close(WindowPlatform& p) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(p.impl_->window);
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    push(e);
}

void WindowProbe::show_frame(WindowPlatform& p) { p.show_frame(); }

}  // namespace plat
