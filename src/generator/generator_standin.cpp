// STAND-IN for the generator until it is built: a hand-made scenario's defaults under a new
// identity, its two files and blank floors, then the closing message.
#include <algorithm>

#include "data/arith.h"
#include "data/rules.h"
#include "data/scramble.h"
#include "data/tables.h"
#include "generator/generator.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "ui/text.h"

void RPGMAKE(Game& g, EditorFiles& ef) {
    g.PASSWORD_INPUT(0) = 0;
    g.SCENARIO_ID(0) = static_cast<float>(scramble::draw_scenario_identity(g));
    set_default_scenario(g);
    SAVE_SCENARIO_FILES(g, ef);
    const long long floors = arith::round_away(g.RULES(field::rules::floor_count));
    write_blank_floors(g, ef, static_cast<int>(std::clamp<long long>(floors, 1, 15)));
    print_at(g, 13, 29, plat::sj("すべて終了しました"));
    g.p.pause(50);
}
