// STUB: replaced by the SDL2 backend.
#include "platform/window/window_platform.h"
#include <stdexcept>
namespace plat {
struct WindowPlatform::Impl {};
WindowPlatform::WindowPlatform(std::filesystem::path folder, int, Font& font) : Platform(std::move(folder), font) { throw std::runtime_error("no window yet"); }
WindowPlatform::~WindowPlatform() = default;
Image WindowPlatform::window_pixels() { return {}; }
void WindowPlatform::pump(bool) {}
void WindowPlatform::sleep_ms(int) {}
void WindowPlatform::show_frame() {}
std::int64_t WindowPlatform::now_ms() { return 0; }
void WindowPlatform::backend_media_open(const std::string&, const std::filesystem::path&, const std::string&) {}
void WindowPlatform::backend_media_play(const std::string&) {}
void WindowPlatform::backend_media_close(const std::string&) {}
void WindowPlatform::begin_text_input() {}
void WindowPlatform::end_text_input() {}
}
