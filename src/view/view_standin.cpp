// STAND-IN for the dungeon view until it is built: CALC gives view cell 0 (the edge ahead of the
// party) from the floor's edges; the other calls draw nothing.
#include "data/characters.h"
#include "data/floors.h"
#include "view/view.h"

void CALC(Game& g) {
    if (g.WORK.view_cell != 0) return;
    const int x = party_x(g), y = party_y(g), facing = party_facing(g);
    if (x < 0 || y < 0 || facing < 0) return;
    const EdgeRef e = crossed_edge(x, y, facing);
    static constexpr float code[] = {2, 0, 1, 3};  // open, door, secret door, wall
    g.VIEW_CELLS(0) = code[static_cast<int>(edge_way(cell_code(g.FLOOR_MAP(e.x, e.y, e.plane)), facing))];
}
void CALC2(Game&) {}
void MAP3D(Game&) {}
void XMAP(Game&) {}
void XMAP2(Game&) {}
