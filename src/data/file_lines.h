#pragma once
// The lines of a data file, collected before the file is opened, so that nothing but writes runs
// while it is open: an error then can only be a failed write, which the platform answers by keeping
// the old file whole. Readers go through the same block walks with a reading visitor.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/numfmt.h"

namespace datafile {

// The number a failed write raises. A file that would not read back is refused with it too, the
// error then naming the table of the first such value (GameError::unstorable), so that a handler
// can tell a value it cannot store from a full disk.
constexpr int kErrNotWritten = 67;

class Lines {
public:
    void text(const std::string& s) { lines_.push_back(s); }
    // The table whose values follow; names the refusal.
    void table(const char* name) { table_ = name; }
    void real(double v) {
        lines_.push_back(plat::print_form(v));
        if (!reads_back(lines_.back(), v)) unreadable();
    }
    void whole(std::int64_t v) {
        lines_.push_back(plat::print_form_whole(v));
        // Written with all its digits; only a value beyond 32 bits is refused by the reader.
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            unreadable();
    }
    std::size_t size() const { return lines_.size(); }

    // Every value gives back, read as a single (or a 32-bit whole number), what was written.
    bool reads_back() const { return unreadable_ == 0; }
    // Refuses, as a failed write, a file that would not read back; nothing is opened or changed.
    void check(plat::Where w = plat::Where::here()) const {
        if (!reads_back()) throw plat::GameError{kErrNotWritten, w, first_unreadable_};
    }
    // The table of the first value that would not read back ("" unnamed, nullptr for none).
    const char* unreadable_table() const { return first_unreadable_; }

    // Replaces the file `name` on file number 1 with these lines, once check() passes.
    void write_to(plat::Files& f, const std::string& name, plat::Where w = plat::Where::here()) const {
        check(w);
        f.open_output(name, w);
        for (const std::string& l : lines_) f.write_text(l, w);
        f.close_all(w);
    }

private:
    // The text read as a number is the value itself, compared as singles (for any text of six
    // digits, val and a single give what the reader's own parse gives). A whole value below
    // 1,000,000 always is; a larger one only when its six-digit print happens to be exact.
    static bool reads_back(const std::string& text, double v) {
        if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return false;
        bool overflow = false;
        const double r = plat::val(text, &overflow);
        return !overflow && static_cast<float>(r) == static_cast<float>(v);
    }

    void unreadable() {
        if (unreadable_++ == 0) first_unreadable_ = table_;
    }

    std::vector<std::string> lines_;
    int unreadable_ = 0;
    const char* table_ = "";
    const char* first_unreadable_ = nullptr;
};

// Block walks call text(), real() and whole() on one of these two visitors.
struct Writer {
    Lines& out;
    void table(const char* name) { out.table(name); }
    void text(std::string& s) { out.text(s); }
    void real(float& v) { out.real(v); }
    void whole(std::int32_t& v) { out.whole(v); }
};

struct Reader {
    plat::Files& in;
    void table(const char*) {}
    void text(std::string& s) { s = in.read_text(); }
    void real(float& v) { v = static_cast<float>(in.read_real()); }
    void whole(std::int32_t& v) { v = static_cast<std::int32_t>(in.read_whole()); }
};

}  // namespace datafile
