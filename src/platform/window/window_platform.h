#pragma once
// The platform in a real SDL2 window, scaled by a whole factor, with music through SDL2_mixer.
#include <memory>

#include "platform/font.h"
#include "platform/platform.h"

namespace plat {

class WindowPlatform : public Platform {
public:
    // Opens the window at a whole scale; 0 chooses the largest that fits the display's usable area.
    // Throws std::runtime_error when no window can be made.
    WindowPlatform(std::filesystem::path folder, int scale = 0, Font& font = Font::shared());
    ~WindowPlatform() override;

    // What the window shows now, read back and scaled down to canvas size.
    Image window_pixels();

protected:
    void pump(bool idle) override;
    void sleep_ms(int ms) override;
    int wait_for_input(int steps) override;
    void show_frame() override;
    std::int64_t now_ms() override;
    void backend_media_open(const std::string& kind_prefix, const std::filesystem::path& path,
                            const std::string& alias) override;
    void backend_media_play(const std::string& alias) override;
    void backend_media_close(const std::string& alias) override;
    void begin_text_input() override;
    void end_text_input() override;

private:
    // Takes the window system's events, sleeping between them, until the tick `end` (no limit when
    // negative) or, with `until_input`, until one the program takes has been posted. True when one was.
    bool take_events(std::int64_t end, bool until_input);

    friend class WindowProbe;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
