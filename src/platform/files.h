#pragma once
// Sequential text files on file number 1, relative to the game folder.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"

namespace plat {

class Files {
public:
    explicit Files(std::filesystem::path folder);
    ~Files();
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    const std::filesystem::path& folder() const { return folder_; }

    // Opening: input must exist (63); output creates or replaces the file, atomically at close.
    void open_input(const std::string& name, Where w = Where::here());
    void open_output(const std::string& name, Where w = Where::here());
    bool is_open() const { return in_open_ || out_ != nullptr; }
    // Test seam: after `skip` more outputs, the next open_output raises `error` instead (once), as a
    // refusing disk would.
    void fail_output(int error, int skip = 0) {
        fail_output_ = error;
        fail_output_skip_ = skip;
    }
    // Test seam: until served again, opening `name` for input reads `bytes` (kept alive by the
    // caller) instead of the file; an empty name ends it. Lets a fuzz target skip the disk.
    void serve_input(std::string name, std::string_view bytes) {
        served_name_ = std::move(name);
        served_bytes_ = bytes;
    }
    // Closes file 1; an output file replaces the old one only now. A failed write raises 67 and
    // leaves the old file whole.
    void close_all(Where w = Where::here());
    // Closes file 1 after an error: an output not finished by close_all is dropped and the old file
    // stays as it was. What error handlers use.
    void discard_all();

    // Each written value ends with CR LF.
    void write_text(const std::string& bytes, Where w = Where::here());
    void write_real(double v, Where w = Where::here());
    void write_whole(std::int64_t v, Where w = Where::here());

    // The next field by the read rules: text, or a number (58 when empty, 54 past the end).
    std::string read_text(Where w = Where::here());
    double read_real(Where w = Where::here()) {
        // Nearly every value of a data file takes the short form, read here without a call.
        std::uint32_t whole;
        bool negative;
        if (in_open_ && read_short_whole(whole, negative, w)) {
            const float f = static_cast<float>(whole);  // "-0" reads -0, as the number rules say
            return negative ? -f : f;
        }
        return read_real_field(w);
    }
    // The same field into a whole 32-bit variable: exact up to ten digits, fractions half to even.
    std::int64_t read_whole(Where w = Where::here());
    // A whole line, commas kept (54 past the end).
    std::string read_line(Where w = Where::here());
    bool eof() const;

    void remove(const std::string& name, Where w = Where::here());
    // A file of that name exists and could be opened for input; nothing is read.
    bool readable(const std::string& name) const;
    // Names in the folder matching a pattern with "*" and "?" (case-insensitive); a name without
    // wildcards tests existence. A missing folder matches nothing.
    std::vector<std::string> find(const std::string& pattern) const;

    // The host path a game name stands for: "\" becomes "/", and a name that does not exist is
    // matched case-insensitively in its folder.
    std::filesystem::path resolve(const std::string& name) const;
    // The whole content of a file, for pictures (63 missing).
    std::string read_all(const std::string& name, Where w = Where::here()) const;

    // Removes the temporary files that saves cut short (a killed process, a power loss) left in the
    // folder; those of a process still running are kept. Returns how many were removed.
    int remove_leftover_temporaries();

    // Names that begin with a drive letter ("D:\BGM\...") look in this host folder; an unmapped
    // drive is no match in a search and 72 on open.
    void map_drive(char letter, std::filesystem::path host_folder);

private:
    int next_byte();
    int peek_byte();
    // Where a name lies on the host; false for an unmapped drive.
    bool locate(const std::string& name, std::filesystem::path& out) const;
    // The next field's bytes (a view into the input), separator consumed; false past the end.
    bool read_field(bool number, std::string_view& out, Where w);
    // The next field when it is a sign and up to nine digits alone, consumed as read_field would;
    // false, with nothing consumed, for any other field.
    bool read_short_whole(std::uint32_t& magnitude, bool& negative, Where w) {
        // Blanks, a sign, up to nine digits, then a byte that ends a number: read in place, exactly
        // as read_field and the number rules would read it.
        const std::size_t n = in_buf_.size();
        const char* buf = in_buf_.data();
        std::size_t i = in_pos_;
        while (i < n && buf[i] == ' ') ++i;
        negative = false;
        if (i < n && (buf[i] == '-' || buf[i] == '+')) negative = buf[i++] == '-';
        const std::size_t first = i;
        std::uint32_t whole = 0;
        while (i < n && i - first < 9 && static_cast<unsigned char>(buf[i] - '0') <= 9)
            whole = whole * 10 + static_cast<std::uint32_t>(buf[i++] - '0');
        if (i == first || (i < n && !ends_number(buf[i]))) return false;
        while (i < n && buf[i] == ' ') ++i;
        if (i < n && separates(buf[i])) {
            const char c = buf[i++];
            if (c == '\r' && i < n && buf[i] == '\n') ++i;
        }
        in_pos_ = i;
        if (in_error_ && i == n) raise(54, w);
        magnitude = whole;
        return true;
    }
    // What a byte ends: a field (a separator), a number (a separator or a blank).
    static bool separates(char c) { return c == ',' || c == ':' || c == '\r' || c == '\n'; }
    static bool ends_number(char c) { return c == ' ' || separates(c); }
    // A number field in any other form.
    double read_real_field(Where w);
    void discard_output();

    std::filesystem::path drives_[26];

    std::filesystem::path folder_;
    void close_input();
    // Reads a whole existing file (at most `limit` bytes); raises the open's error, returns the errno
    // of a failed read or 0.
    int read_file(const std::string& name, std::string& out, std::size_t limit, Where w) const;

    // The input file, read whole when it is opened.
    bool in_open_ = false;
    bool in_error_ = false;
    std::string in_buf_;
    std::size_t in_pos_ = 0;
    std::FILE* out_ = nullptr;
    std::filesystem::path out_final_;
    std::filesystem::path out_temp_;
    bool out_failed_ = false;
    std::string served_name_;
    std::string_view served_bytes_;
    int fail_output_ = 0;
    int fail_output_skip_ = 0;
    int out_errno_ = 0;
};

// Makes sure the game folder exists, creating it and its parents when missing. Returns "" when it
// is ready, else why it cannot be used.
std::string prepare_game_folder(const std::filesystem::path& folder);

// Maps a C library error of an open, read or write to the program's error number.
int error_number(int err, bool writing);

}  // namespace plat
