#pragma once
// The lines of a data file, collected before the file is opened, so that nothing but writes runs
// while it is open: an error then can only be a failed write, which the platform answers by keeping
// the old file whole. Readers go through the same block walks with a reading visitor.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/numfmt.h"

namespace datafile {

class Lines {
public:
    void text(const std::string& s) { lines_.push_back(s); }
    void real(double v) { lines_.push_back(plat::print_form(v)); }
    void whole(std::int64_t v) { lines_.push_back(plat::print_form_whole(v)); }
    std::size_t size() const { return lines_.size(); }

    // Replaces the file `name` on file number 1 with these lines.
    void write_to(plat::Files& f, const std::string& name) const {
        f.open_output(name);
        for (const std::string& l : lines_) f.write_text(l);
        f.close_all();
    }

private:
    std::vector<std::string> lines_;
};

// Block walks call text(), real() and whole() on one of these two visitors.
struct Writer {
    Lines& out;
    void text(std::string& s) { out.text(s); }
    void real(float& v) { out.real(v); }
    void whole(std::int32_t& v) { out.whole(v); }
};

struct Reader {
    plat::Files& in;
    void text(std::string& s) { s = in.read_text(); }
    void real(float& v) { v = static_cast<float>(in.read_real()); }
    void whole(std::int32_t& v) { v = static_cast<std::int32_t>(in.read_whole()); }
};

}  // namespace datafile
