#pragma once
// Where the canvas sits in the window: the largest whole magnification that fits, centred, with a
// black border around it when the window is larger than that.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/screen.h"

namespace plat {

struct WindowLayout {
    int scale = 1;  // whole magnification, at least 1
    int x0 = 0;     // top-left corner of the canvas in window pixels
    int y0 = 0;

    // Layout for a drawable area of w x h pixels.
    static WindowLayout fit(int w, int h) {
        WindowLayout l;
        l.scale = std::max(1, std::min(w / kWidth, h / kHeight));
        l.x0 = (w - kWidth * l.scale) / 2;
        l.y0 = (h - kHeight * l.scale) / 2;
        return l;
    }

    // Canvas pixel under window pixel (x, y); empty on the border.
    std::optional<std::pair<int, int>> to_canvas(int x, int y) const {
        const int dx = x - x0, dy = y - y0;
        if (dx < 0 || dy < 0) return std::nullopt;  // division would round towards the canvas
        const int cx = dx / scale, cy = dy / scale;
        if (cx >= kWidth || cy >= kHeight) return std::nullopt;
        return std::pair{cx, cy};
    }
};

// The largest whole scale whose window fits an area of w x h pixels, at least 1.
inline int fitting_scale(int w, int h) { return WindowLayout::fit(w, h).scale; }

// A scale the user asked for: a whole number from 1 to 16, nothing else; empty when it is not one.
inline std::optional<int> parse_scale(std::string_view text) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 1 || v > 16) return std::nullopt;
    return v;
}

}  // namespace plat
