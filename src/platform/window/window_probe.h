#pragma once
// Reaches into the window backend from tests and benchmarks: queues window-system events as if the
// user caused them (they are taken at the next key read), and shows a frame unconditionally.
#include <string>

namespace plat {

class WindowPlatform;

class WindowProbe {
public:
    // A key press, the key named as the window system names it ("Return", "Keypad 8", "Up", ...).
    // Throws std::invalid_argument for an unknown name.
    static void key_down(WindowPlatform& p, const std::string& key_name);
    // Text typed, UTF-8 (at most 31 bytes).
    static void text(WindowPlatform& p, const std::string& utf8);
    // A mouse button pressed or released at a window position; button 1 left, 2 middle, 3 right.
    static void button(WindowPlatform& p, int button, bool down, int window_x, int window_y);
    // The user closes the window.
    static void close(WindowPlatform& p);
    // Composes the screen and shows it, changed or not.
    static void show_frame(WindowPlatform& p);
};

}  // namespace plat
