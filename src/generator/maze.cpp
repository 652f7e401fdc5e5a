#include "generator/maze.h"

#include <array>

namespace {

namespace planes = field::planes;

// Marks of the walker's work grid.
constexpr int kRock = 0, kCorridor = 1, kJoined = 2, kRoom = 4, kDoorway = 5;

enum class Shape { wide, right, left };

// A cell relative to the walker: `right` across its facing, `ahead` along it.
struct Rel {
    int right;
    int ahead;
};

// The fourteen cells around a doorway C (index 0 is C itself).
constexpr std::array<Rel, 15> kNear = {{{0, 0},
                                        {1, 0},
                                        {1, 1},
                                        {0, 1},
                                        {-1, 1},
                                        {-1, 0},
                                        {1, -1},
                                        {2, 0},
                                        {2, 1},
                                        {1, 2},
                                        {0, 2},
                                        {-1, 2},
                                        {-2, 1},
                                        {-2, 0},
                                        {-1, -1}}};

// The room cell each exit candidate lies beside, per shape; -1: not a candidate of that shape.
constexpr int kBesideWide[15] = {-1, -1, -1, -1, -1, -1, 1, 1, 2, 2, 3, 4, 4, 5, 5};
constexpr int kBesideRight[15] = {-1, -1, -1, -1, 3, 0, 1, 1, 2, 2, 3, -1, -1, -1, -1};
constexpr int kBesideLeft[15] = {-1, 0, 3, -1, -1, -1, -1, -1, -1, -1, 3, 4, 4, 5, 5};

class Walker {
public:
    Walker(Game& g, int floor, int floors, const MazeOptions& o)
        : g_(g), floor_(floor), floors_(floors), o_(o) {}

    // One floor from `start`; returns the attempts taken and leaves the first walk's end in `stairs`.
    int build(CellPos& stairs) {
        const CellPos start = floor_ == 1 ? CellPos{0, 0} : stairs;
        int attempts = 0;
        for (;;) {
            ++attempts;
            facing_ = floor_ == 1 ? 0 : R(4);
            x_ = start.x;
            y_ = start.y;
            clear_floor();
            place_up_stairs(start);
            steps_ = 0;
            carve_step(field::edges::none, kCorridor);
            walk();
            if (steps_ >= kMazeMinSteps || attempts >= kMazeMaxAttempts) break;
        }
        stairs = {x_, y_};
        end_first_walk();
        branches();
        scatter_edges();
        scatter_features();
        settle_rooms();
        set_room_flags();
        return attempts;
    }

private:
    int R(int n) { return static_cast<int>(g_.p.rnd() * n); }
    double r() { return g_.p.rnd(); }

    float& plane(int x, int y, int p) { return g_.FLOOR_MAP(x, y, p); }
    void set_code(int x, int y, int p, int code) { plane(x, y, p) = static_cast<float>(with_code(plane(x, y, p), code)); }
    void set_param(int x, int y, int p, long long param) {
        plane(x, y, p) = static_cast<float>(with_param(plane(x, y, p), param));
    }
    void set_edge(const EdgeRef& e, int code) { set_code(e.x, e.y, e.plane, code); }

    CellPos at(Rel rel, int facing) const {
        static constexpr int rx[] = {1, 0, -1, 0}, ry[] = {0, -1, 0, 1};
        static constexpr int ax[] = {0, 1, 0, -1}, ay[] = {1, 0, -1, 0};
        return {wrap20(x_ + rel.right * rx[facing] + rel.ahead * ax[facing]),
                wrap20(y_ + rel.right * ry[facing] + rel.ahead * ay[facing])};
    }
    int& mark(CellPos c) { return marks_[c.x][c.y]; }
    bool free(Rel rel) { return mark(at(rel, facing_)) == kRock; }

    void clear_floor() {
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y) {
                plane(x, y, planes::feature) = field::features::plain;
                plane(x, y, planes::west_edge) = field::edges::wall;
                plane(x, y, planes::south_edge) = field::edges::wall;
                plane(x, y, planes::room) = field::rooms::corridor;
                marks_[x][y] = kRock;
            }
        for (int i = 0; i < 4; ++i) g_.FLOOR_RULES(i) = 0;
    }

    void place_up_stairs(CellPos s) {
        plane(s.x, s.y, planes::feature) = field::features::up_stairs;
        marks_[s.x][s.y] = kCorridor;
        plane(s.x, s.y, planes::west_edge) = static_cast<float>(100 * s.x + field::edges::wall);
        plane(s.x, s.y, planes::south_edge) = static_cast<float>(100 * s.y + field::edges::wall);
    }

    // CARVE_STEP: one step ahead through an edge of code `edge`; the new cell takes `m`.
    void carve_step(int edge, int m) {
        set_edge(crossed_edge(x_, y_, facing_), edge);
        const CellPos n = neighbour(x_, y_, facing_);
        x_ = n.x;
        y_ = n.y;
        mark(n) = m;
        ++steps_;
    }

    // WALK: until the walker is boxed in, or a room without a free exit ends the walk.
    void walk() {
        for (;;) {
            // LOOK_AROUND
            const bool ahead = free({0, 1}), right = free({1, 0}), left = free({-1, 0});
            if (!ahead && !right && !left) return;
            bool turn = !ahead;
            if (ahead) turn = 10 * r() > 6 && (right || left);
            if (turn) {
                if (!right)
                    facing_ = (facing_ + 3) % 4;
                else if (10 * r() > 5 && left)
                    facing_ = (facing_ + 3) % 4;
                else
                    facing_ = (facing_ + 1) % 4;
            }
            if (100 * r() > o_.door_percent) {
                carve_step(field::edges::none, kCorridor);
            } else {
                carve_step(field::edges::door, kDoorway);
                if (try_room() == RoomEnd::walk_ended) return;
            }
        }
    }

    enum class RoomEnd { go_on, walk_ended };

    // TRY_ROOM on the doorway the walker stands on.
    RoomEnd try_room() {
        // FIND_NEAR_CELLS: the walker's cell and facing fix the fourteen cells.
        std::array<bool, 15> near_free{};
        for (int i = 1; i < 15; ++i) near_free[i] = free(kNear[i]);
        if (!near_free[3]) return RoomEnd::go_on;
        // Each shape's test draws once it is reached, whatever its cells.
        if (10 * r() > 6 && near_free[1] && near_free[2] && near_free[4] && near_free[5])
            return build_room(Shape::wide);
        if (10 * r() > 6 && near_free[1] && near_free[2]) return build_room(Shape::right);
        if (10 * r() > 6 && near_free[4] && near_free[5]) return build_room(Shape::left);
        return RoomEnd::go_on;
    }

    static const int* beside_of(Shape s) {
        return s == Shape::wide ? kBesideWide : s == Shape::right ? kBesideRight : kBesideLeft;
    }

    // WIDE_ROOM, RIGHT_ROOM, LEFT_ROOM, then ROOM_EXIT.
    RoomEnd build_room(Shape s) {
        static constexpr int wide[] = {0, 1, 2, 3, 4, 5}, right[] = {0, 1, 2, 3}, left[] = {0, 3, 4, 5};
        const int* cells = s == Shape::wide ? wide : s == Shape::right ? right : left;
        const int count = s == Shape::wide ? 6 : 4;
        for (int i = 1; i < count; ++i) mark(at(kNear[cells[i]], facing_)) = kRoom;
        for (int i = 0; i < count; ++i)
            for (int j = 0; j < count; ++j) {
                const Rel a = kNear[cells[i]], b = kNear[cells[j]];
                const int step = toward(a, b);
                if (step >= 0 && step < 2) {  // each inner edge once: from its south or west cell
                    const CellPos c = at(a, facing_);
                    set_edge(crossed_edge(c.x, c.y, (facing_ + step) % 4), field::edges::none);
                }
            }
        return room_exit(s);
    }

    // The facing offset (0 same, 1 right, 2 reverse, 3 left) of the step from a to b; -1 when not neighbours.
    static int toward(Rel a, Rel b) {
        const int dr = b.right - a.right, da = b.ahead - a.ahead;
        if (dr == 0 && da == 1) return 0;
        if (dr == 1 && da == 0) return 1;
        if (dr == 0 && da == -1) return 2;
        if (dr == -1 && da == 0) return 3;
        return -1;
    }

    RoomEnd room_exit(Shape s) {
        const int* beside = beside_of(s);
        for (int i = 0; i < 100; ++i) {
            int n = 0;
            if (s == Shape::wide) {
                n = R(9) + 6;
            } else if (s == Shape::right) {
                n = R(7) + 4;
            } else {
                n = R(7) + 8;
                if (n == 8) n = 1;
                if (n == 9) n = 2;
            }
            const CellPos cand = at(kNear[n], facing_);
            if (mark(cand) != kRock) continue;
            const Rel room_cell = kNear[beside[n]];
            const int away = (facing_ + toward(room_cell, kNear[n])) % 4;
            const CellPos from = at(room_cell, facing_);
            set_edge(crossed_edge(from.x, from.y, away), field::edges::door);
            x_ = cand.x;
            y_ = cand.y;
            facing_ = away;
            mark(cand) = kCorridor;
            return RoomEnd::go_on;
        }
        const int n = s == Shape::wide ? R(5) + 1 : s == Shape::right ? R(3) + 1 : R(3) + 3;
        const CellPos c = at(kNear[n], facing_);
        x_ = c.x;
        y_ = c.y;
        return RoomEnd::walk_ended;
    }

    // END_OF_WALK of the first walk that is kept: down stairs, or the guardian on the last floor.
    void end_first_walk() {
        const bool last = floor_ == floors_;
        if (!last) {
            plane(x_, y_, planes::feature) = field::features::down_stairs;
            set_param(x_, y_, planes::west_edge, x_);
            set_param(x_, y_, planes::south_edge, y_);
        } else if (o_.guardian) {
            plane(x_, y_, planes::feature) = static_cast<float>(100 * (8 * floors_ - 1) + field::features::monster_once);
            set_param(x_, y_, planes::west_edge, 43);
            set_param(x_, y_, planes::south_edge, 42);
        }
    }

    // The branch phase: 100 tries, each walk ended by a door into whatever lies ahead.
    void branches() {
        for (int t = 0; t < 100; ++t) {
            const int cx = R(20);
            const int cy = R(20);
            if (marks_[cx][cy] != kRock) continue;
            marks_[cx][cy] = kCorridor;
            x_ = cx;
            y_ = cy;
            facing_ = R(4);
            walk();
            carve_step(field::edges::door, kJoined);
        }
    }

    CellPos random_cell() {
        const int cx = R(20);
        const int cy = R(20);
        return {cx, cy};
    }

    // SCATTER_EDGES: odd rounds south edges, even rounds west edges; a wall becomes a door, another a
    // transparent wall.
    void scatter_edges() {
        for (int i = 1; i <= 20; ++i) {
            const int p = i % 2 == 1 ? planes::south_edge : planes::west_edge;
            for (int code : {field::edges::door, field::edges::transparent}) {
                const CellPos c = random_cell();
                if (cell_code(plane(c.x, c.y, p)) == field::edges::wall) set_code(c.x, c.y, p, code);
            }
        }
    }

    void place_feature(int code) {
        const CellPos c = random_cell();
        if (cell_code(plane(c.x, c.y, planes::feature)) == field::features::plain)
            set_code(c.x, c.y, planes::feature, code);
    }

    // SCATTER_FEATURES: ten rounds of spinner, pit and random-monster chances.
    void scatter_features() {
        for (int i = 0; i < 10; ++i) {
            if (10 * r() <= o_.spinner_limit) place_feature(field::features::spinner);
            if (10 * r() <= o_.pit_limit) place_feature(field::features::pit);
            if (10 * r() <= o_.monster_limit) place_feature(field::features::random_monster);
        }
    }

    // SETTLE_ROOMS: a room or doorway cell open to a cell outside the rooms becomes corridor.
    void settle_rooms() {
        for (bool changed = true; changed;) {
            changed = false;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x) {
                    if (marks_[x][y] < kRoom) continue;
                    for (int f = 0; f < 4; ++f) {
                        const EdgeRef e = crossed_edge(x, y, f);
                        const CellPos n = neighbour(x, y, f);
                        if (cell_code(plane(e.x, e.y, e.plane)) == field::edges::none && mark(n) < kRoom) {
                            marks_[x][y] = kCorridor;
                            changed = true;
                            break;
                        }
                    }
                }
        }
    }

    void set_room_flags() {
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                if (marks_[x][y] >= kRoom) set_code(x, y, planes::room, field::rooms::room);
    }

    Game& g_;
    const int floor_;
    const int floors_;
    const MazeOptions& o_;
    int marks_[20][20] = {};
    int x_ = 0, y_ = 0, facing_ = 0, steps_ = 0;
};

}  // namespace

int MAKE_MAZE(Game& g, int floor, int floors, const MazeOptions& options, CellPos& stairs) {
    return Walker(g, floor, floors, options).build(stairs);
}
