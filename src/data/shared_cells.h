#pragma once
// A run of shared single-precision cells with named uses; a subscript outside the run is error 9.
#include <array>

#include "platform/errors.h"

template <int N>
struct SharedCells {
    static constexpr int kSize = N;

    SharedCells() = default;
    // The named cells are references into `cell`: a copy would point into the original.
    SharedCells(const SharedCells&) = delete;
    SharedCells& operator=(const SharedCells&) = delete;

    float& operator()(int i, plat::Where w = plat::Where::here()) {
        if (i < 0 || i >= N) plat::raise(9, w);
        return cell[static_cast<std::size_t>(i)];
    }
    float operator()(int i, plat::Where w = plat::Where::here()) const {
        if (i < 0 || i >= N) plat::raise(9, w);
        return cell[static_cast<std::size_t>(i)];
    }

    std::array<float, N> cell{};
};
