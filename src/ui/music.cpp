#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/ui.h"

using plat::sj;

namespace {

// The kind as a subscript. A damaged character file may leave any number here: far out of range it
// still names no entry (error 9 at its use) instead of an undefined conversion.
int kind(const Game& g) {
    const float k = g.WORK.bgm_kind;
    return k > -1000 && k < 1000 ? static_cast<int>(k) : 1000;
}
const std::string& alias(const Game& g) { return g.SOUND_FORMATS(3 + kind(g)); }

}  // namespace

// The folder search as an existence test: the name holds no wildcard.
bool music_file_exists(Game& g, const std::string& name) { return !g.p.files().find(name).empty(); }

bool town_piece(Game& g, const std::string& prefix, int k) {
    return music_file_exists(g, prefix + "-CITY." + g.SOUND_FORMATS(k));
}

bool place_piece(Game& g, const std::string& tag) {
    return music_file_exists(g, g.FILE_STEMS(2) + tag + g.SOUND_FORMATS(kind(g)));
}

const std::string& music_extension(const Game& g) { return g.SOUND_FORMATS(kind(g)); }

// ---- the channel ----

void start_place_music(Game& g, const std::string& tag) {
    if (g.WORK.bgm_off == 1) return;
    const int k = kind(g);
    g.p.media_open(g.SOUND_FORMATS(6 + k), g.FILE_STEMS(2) + tag + g.SOUND_FORMATS(k),
                   g.SOUND_FORMATS(3 + k));
    g.p.media_play(g.SOUND_FORMATS(3 + k));
}

void start_town_music(Game& g) {
    Work& w = g.WORK;
    if (w.bgm_off == 1) return;
    if (!town_piece(g, g.FILE_STEMS(2), kind(g))) {
        // MIDI and WAVE stand in for each other; MP3 has no partner.
        if (kind(g) == 2) {
            w.bgm_off = 1;
            return;
        }
        w.bgm_kind = static_cast<float>(1 - kind(g));
        if (!town_piece(g, g.FILE_STEMS(2), kind(g))) {
            w.bgm_off = 1;
            return;
        }
    }
    start_place_music(g, "-CITY.");
}

void stop_music(Game& g) { g.p.media_close(alias(g)); }
