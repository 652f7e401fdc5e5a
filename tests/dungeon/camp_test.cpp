#include <gtest/gtest.h>

#include "data/characters.h"
#include "data/vocabulary.h"
#include "support/harness.h"

namespace {

using S = plat::Script;

TEST(Camp, ItsEntriesLeadIntoTheShellAndBack) {
    harness::Run r(
        S().click(241, 380).click(242, 364).click(458, 395).key("x").key("8").key("0").key("0").key("x"));
    FILL_DEFAULTS(r.g);
    r.g.PARTY(field::party::size) = 2;
    r.g.PARTY(1) = 1;
    r.g.PARTY(2) = 2;
    r.g.ROSTER_TOTALS(0, field::roster_totals::gold) = 10;
    r.g.ROSTER_TOTALS(1, field::roster_totals::gold) = 1;
    r.run(Section::DUNGEON_ENTRY);
    EXPECT_TRUE(r.p.script_done());
    EXPECT_EQ(r.g.ROSTER_TOTALS(0, field::roster_totals::gold), 5);
    EXPECT_EQ(r.g.ROSTER_TOTALS(1, field::roster_totals::gold), 6);
    EXPECT_EQ(r.trail,
              (std::vector<Section>{Section::DUNGEON_ENTRY, Section::TOWN_SCREEN, Section::TOWN_MENU}));
}

}  // namespace
