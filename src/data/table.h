/*
 * Fixed-size tables of one to four dimensions, each stored as a single zero-initialised std::array
 * laid out row-major. Every access checks each subscript against its extent and raises error 9
 * with the location w. Code that indexes a table therefore needs no bounds checks of its own.
 * Equality compares every element.
 */
#pragma once
// Fixed-size shared tables, zero-based, indexed first by record, then by field. A subscript outside
// a table's bounds is error 9, like any other run-time error.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "platform/errors.h"

namespace table {

inline void check(int i, int n, plat::Where w) {
    // Both ends are checked: a negative subscript is as much an error as one equal to the extent.
    if (i < 0 || i >= n) plat::raise(9, w);
}

template <class T, int N>
struct Table1 {
    std::array<T, N> v{};
    T& operator()(int i, plat::Where w = plat::Where::here()) {
        check(i, N, w);
        return v[static_cast<std::size_t>(i)];
    }
    const T& operator()(int i, plat::Where w = plat::Where::here()) const {
        check(i, N, w);
        return v[static_cast<std::size_t>(i)];
    }
    void fill(const T& x) { v.fill(x); }
    static constexpr int size() { return N; }
    bool operator==(const Table1&) const = default;
};

template <class T, int A, int B>
struct Table2 {
    std::array<T, static_cast<std::size_t>(A) * B> v{};
    T& operator()(int i, int j, plat::Where w = plat::Where::here()) {
        check(i, A, w), check(j, B, w);
        // Row-major order: in Table2<T, 3, 4>, (1, 2) is element 1 * 4 + 2 = 6 of 12.
        return v[static_cast<std::size_t>(i * B + j)];
    }
    const T& operator()(int i, int j, plat::Where w = plat::Where::here()) const {
        check(i, A, w), check(j, B, w);
        return v[static_cast<std::size_t>(i * B + j)];
    }
    void fill(const T& x) { v.fill(x); }
    static constexpr int rows() { return A; }
    static constexpr int cols() { return B; }
    bool operator==(const Table2&) const = default;
};

template <class T, int A, int B, int C>
struct Table3 {
    std::array<T, static_cast<std::size_t>(A) * B * C> v{};
    T& operator()(int i, int j, int k, plat::Where w = plat::Where::here()) {
        check(i, A, w), check(j, B, w), check(k, C, w);
        // In Table3<T, 2, 3, 4>, (1, 2, 3) is element (1 * 3 + 2) * 4 + 3 = 23, the last of 24.
        return v[static_cast<std::size_t>((i * B + j) * C + k)];
    }
    const T& operator()(int i, int j, int k, plat::Where w = plat::Where::here()) const {
        check(i, A, w), check(j, B, w), check(k, C, w);
        return v[static_cast<std::size_t>((i * B + j) * C + k)];
    }
    void fill(const T& x) { v.fill(x); }
    bool operator==(const Table3&) const = default;
};

template <class T, int A, int B, int C, int D>
struct Table4 {
    std::array<T, static_cast<std::size_t>(A) * B * C * D> v{};
    T& operator()(int i, int j, int k, int l, plat::Where w = plat::Where::here()) {
        check(i, A, w), check(j, B, w), check(k, C, w), check(l, D, w);
        // Each further subscript multiplies the running index by its own extent, as in Table3.
        return v[static_cast<std::size_t>(((i * B + j) * C + k) * D + l)];
    }
    const T& operator()(int i, int j, int k, int l, plat::Where w = plat::Where::here()) const {
        check(i, A, w), check(j, B, w), check(k, C, w), check(l, D, w);
        return v[static_cast<std::size_t>(((i * B + j) * C + k) * D + l)];
    }
    void fill(const T& x) { v.fill(x); }
    bool operator==(const Table4&) const = default;
};

}  // namespace table
