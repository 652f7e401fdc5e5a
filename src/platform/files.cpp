#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "platform/numfmt.h"
#include "platform/sjis.h"

namespace plat {
namespace {

// Byte 26 ends a file written by old editors; nothing after it is data.
constexpr int kEndMark = 26;

unsigned char fold(char c) {
    auto b = static_cast<unsigned char>(c);
    return (b >= 'a' && b <= 'z') ? static_cast<unsigned char>(b - 32) : b;
}

// Length of the character at i: a lead byte takes its trail byte with it.
std::size_t char_len(std::string_view s, std::size_t i) {
    return (is_lead_byte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) ? 2 : 1;
}

// One character of a against one of b: single-byte letters ignore case, double-byte characters
// compare exactly (their trail bytes may look like letters).
bool same_char(std::string_view a, std::size_t i, std::string_view b, std::size_t j) {
    const std::size_t la = char_len(a, i), lb = char_len(b, j);
    if (la != lb) return false;
    if (la == 2) return a[i] == b[j] && a[i + 1] == b[j + 1];
    return fold(a[i]) == fold(b[j]);
}

// "*" any run of characters, "?" one character; a pattern without them is a plain comparison.
bool glob_match(std::string_view pat, std::string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pat.size() && pat[p] == '?') {
            ++p;
            n += char_len(name, n);
        } else if (p < pat.size() && pat[p] == '*') {
            star = p++;
            mark = n;
        } else if (p < pat.size() && same_char(pat, p, name, n)) {
            p += char_len(pat, p);
            n += char_len(name, n);
        } else if (star != std::string_view::npos) {
            p = star + 1;
            mark += char_len(name, mark);
            n = mark;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    return p == pat.size();
}

// The same name in another case.
bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && a.find_first_of("*?") == std::string_view::npos && glob_match(a, b);
}

bool has_drive(std::string_view s) {
    return s.size() >= 2 && s[1] == ':' && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'));
}

bool is_dir(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

// The number at the start of a field: sign, digits, one point, exponent (E or D); the rest is
// ignored and no digits read 0. Straight to the target precision: going through a wider type could
// round twice. Ordinary values take the fast path; zero, tiny and out-of-range values take the C
// library's, so that overflow and gradual underflow read exactly as they always did.
template <class T>
T parse_number(std::string_view t) {
    char small[64];
    std::string large;
    char* out = small;
    if (t.size() + 2 > sizeof small) {
        large.resize(t.size() + 2);
        out = large.data();
    }
    std::size_t i = 0, k = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        if (t[i] == '-') out[k++] = '-';
        ++i;
    }
    const bool negative = k == 1;
    bool any = false, point = false, nonzero = false;
    std::uint32_t whole = 0;
    std::size_t digits = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            any = true;
            nonzero |= c != '0';
            if (!point && digits < 9) whole = whole * 10 + static_cast<std::uint32_t>(c - '0');
            digits += !point;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        out[k++] = c;
    }
    if (!any) return T(0);
    const bool exponent = i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd');
    // The usual field, a short whole number: exact in any type, so rounding it once is all.
    if (!point && !exponent && digits <= 9) return negative ? -static_cast<T>(whole) : static_cast<T>(whole);
    if (exponent) {
        std::size_t j = i + 1;
        const std::size_t mark = k;
        out[k++] = 'e';
        if (j < t.size() && (t[j] == '-' || t[j] == '+')) out[k++] = t[j++];
        const std::size_t digits_from = j;
        for (; j < t.size() && t[j] >= '0' && t[j] <= '9'; ++j) out[k++] = t[j];
        if (j == digits_from) k = mark;
    }
    T v{};
    const auto [end, ec] = std::from_chars(out, out + k, v);
    if (ec == std::errc() && end == out + k && (std::fpclassify(v) == FP_NORMAL || (v == T(0) && !nonzero)))
        return v;
    out[k] = '\0';
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(out, nullptr);
    } else {
        return std::strtod(out, nullptr);
    }
}

// A number beyond what its variable holds (a damaged or hand-edited "1E39") reads as the nearest
// value that the variable holds and that the file forms write back exactly: +-3.40282E+38 for a
// real, the ends of 32 bits for a whole number. So no value read from a file is infinite, none
// raises an overflow, and a scenario holding one can still be saved.
constexpr float kLargestFileReal = 3.40282e38f;
float held_in_range(float v) {
    return v > kLargestFileReal ? kLargestFileReal : v < -kLargestFileReal ? -kLargestFileReal : v;
}
std::int64_t held_in_range(double whole) {
    if (whole >= 2147483647.0) return 2147483647;
    if (whole <= -2147483648.0) return -2147483648LL;
    return static_cast<std::int64_t>(whole);
}

std::atomic<unsigned> temp_counter{0};

// The process number in a temporary file's name ("7-C.DAT.tmp<pid>-<n>"), or 0 for any other name.
long temporary_owner(const std::string& name) {
    const std::size_t at = name.rfind(".tmp");
    if (at == std::string::npos || at == 0) return 0;
    const std::size_t dash = name.find('-', at + 4);
    if (dash == std::string::npos || dash == at + 4 || dash + 1 == name.size()) return 0;
    auto digits = [&name](std::size_t from, std::size_t to) {
        return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(from),
                           name.begin() + static_cast<std::ptrdiff_t>(to),
                           [](char ch) { return ch >= '0' && ch <= '9'; });
    };
    if (!digits(at + 4, dash) || !digits(dash + 1, name.size()) || dash - at - 4 > 9) return 0;
    return std::stol(name.substr(at + 4, dash - at - 4));
}

}  // namespace

bool Files::readable(const std::string& name) const {
    std::filesystem::path path;
    if (!locate(name, path)) return false;
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

int Files::remove_leftover_temporaries() {
    int removed = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder_, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const long pid = temporary_owner(it->path().filename().string());
        if (pid <= 0 || !it->is_regular_file(ec)) continue;
        // Another copy of the program may be saving right now.
        if (pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::string prepare_game_folder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (std::filesystem::is_directory(folder)) return "";
    if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    return "cannot use the game folder " + folder.string() + ": " + ec.message();
}

int error_number(int err, bool writing) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return 63;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return 67;
        case EROFS:
            return 73;
        case EACCES:
        case EPERM:
            return 75;
        case ENXIO:
        case ENODEV:
#ifdef ENOMEDIUM
        case ENOMEDIUM:
#endif
            return 72;
        case EIO:
            return writing ? 67 : 60;
        default:
            return writing ? 67 : 63;
    }
}

Files::Files(std::filesystem::path folder) : folder_(std::move(folder)) {}

Files::~Files() {
    // An output never closed properly is dropped: the old file stays as it was.
    if (out_) discard_output();
}

void Files::map_drive(char letter, std::filesystem::path host_folder) {
    const unsigned char u = fold(letter);
    if (u >= 'A' && u <= 'Z') drives_[u - 'A'] = std::move(host_folder);
}

namespace {

bool has_high_bytes(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Game names are Shift-JIS: a "\\" byte is a separator only when it is not the second byte of a
// double-byte character (as in 表).
std::string with_slashes(const std::string& name) {
    std::string s = name;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (is_lead_byte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) {
            ++i;
        } else if (s[i] == '\\') {
            s[i] = '/';
        }
    }
    return s;
}

// One part of a game name as the host spells it (UTF-8), and a host name as the game spells it.
std::string host_part(const std::string& part) { return has_high_bytes(part) ? to_utf8(part) : part; }
// Host names that are not UTF-8 (Shift-JIS bytes copied as they were) are taken as they stand.
std::string game_part(const std::string& host) {
    std::string out;
    return has_high_bytes(host) && from_utf8_strict(host, out) ? out : host;
}

}  // namespace

bool Files::locate(const std::string& name, std::filesystem::path& out) const {
    std::string s = with_slashes(name);
    std::filesystem::path p = folder_;
    if (has_drive(s)) {
        const auto& d = drives_[fold(s[0]) - 'A'];
        if (d.empty()) return false;
        p = d;
        s.erase(0, 2);
    }
    // Each part as written when it exists, else a part of the same name in another case
    // (files copied from systems that ignore case).
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = s.find('/', i);
        if (j == std::string::npos) j = s.size();
        const std::string part = s.substr(i, j - i);
        i = j + 1;
        if (part.empty()) continue;
        std::filesystem::path exact = p / host_part(part);
        std::error_code ec;
        if (part == "." || part == ".." ||
            std::filesystem::exists(std::filesystem::symlink_status(exact, ec))) {
            p = std::move(exact);
            continue;
        }
        if (std::filesystem::exists(std::filesystem::symlink_status(p / part, ec))) {
            p = p / part;
            continue;
        }
        std::filesystem::path found;
        if (is_dir(p)) {
            // Several spellings of one name: take the first in byte order, so the choice is stable.
            // Read with the C library: a missing file is looked for at every load of a picture.
            std::string best;
            if (DIR* dir = ::opendir(p.c_str())) {
                while (const dirent* e = ::readdir(dir)) {
                    const std::string_view n = e->d_name;
                    if (n == "." || n == ".." || (n.size() != part.size() && !has_high_bytes(std::string(n))))
                        continue;
                    if ((best.empty() || n < best) && same_name(part, game_part(std::string(n)))) best = n;
                }
                ::closedir(dir);
            }
            if (!best.empty()) found = p / best;
        }
        p = found.empty() ? std::move(exact) : std::move(found);
    }
    out = std::move(p);
    return true;
}

std::filesystem::path Files::resolve(const std::string& name) const {
    std::filesystem::path p;
    if (!locate(name, p)) return {};
    return p;
}

int Files::read_file(const std::string& name, std::string& out, std::size_t limit, Where w) const {
    // A plain name in the game folder opens as it stands when it exists, as locate would find it;
    // only a miss needs locate's search for another spelling.
    const bool plain =
        !name.empty() && name != "." && name != ".." && std::all_of(name.begin(), name.end(), [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return b > ' ' && b < 0x80 && c != '/' && c != '\\' && c != ':';
        });
    int fd = plain ? ::open((folder_ / name).c_str(), O_RDONLY | O_CLOEXEC) : -1;
    if (fd < 0 && (!plain || errno == ENOENT)) {
        std::filesystem::path p;
        if (!locate(name, p)) raise(72, w);
        fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) raise(error_number(errno, false), w);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        raise(63, w);
    }
    // Straight into the buffer: a file is read as large as it was at the open, one that tells no
    // size until its end.
    const bool sized = S_ISREG(st.st_mode) && st.st_size > 0;
    std::size_t have = 0;
    out.resize(std::min(limit, sized ? static_cast<std::size_t>(st.st_size) : 4096));
    int err = 0;
    while (have < limit) {
        if (have == out.size()) {
            if (sized) break;
            out.resize(std::min(limit, have * 2));
        }
        const ssize_t got = ::read(fd, out.data() + have, out.size() - have);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) err = errno ? errno : EIO;
        if (got <= 0) break;
        have += static_cast<std::size_t>(got);
    }
    out.resize(have);
    ::close(fd);
    return err;
}

void Files::open_input(const std::string& name, Where w) {
    if (is_open()) raise(kErrFileAlreadyOpen, w);
    // The whole file at once: reading it value by value from memory is many times faster. No data
    // file comes near the limit; a larger file reads as if it ended there. A failed read shows at
    // the first value that needs the missing bytes.
    if (!served_name_.empty() && name == served_name_) {
        in_buf_.assign(served_bytes_.substr(0, 64u << 20));
        in_error_ = false;
    } else {
        in_error_ = read_file(name, in_buf_, 64u << 20, w) != 0;
    }
    // Nothing after the end mark is data.
    if (const std::size_t end = in_buf_.find(static_cast<char>(kEndMark)); end != std::string::npos)
        in_buf_.resize(end);
    in_pos_ = 0;
    in_open_ = true;
}

void Files::open_output(const std::string& name, Where w) {
    if (is_open()) raise(kErrFileAlreadyOpen, w);
    if (fail_output_ != 0 && fail_output_skip_-- == 0) {
        const int error = fail_output_;
        fail_output_ = 0;
        raise(error, w);
    }
    std::filesystem::path final_path;
    if (!locate(name, final_path)) raise(72, w);
    struct stat old {};
    const bool had_old = ::stat(final_path.c_str(), &old) == 0;
    if (had_old && S_ISDIR(old.st_mode)) raise(63, w);

    // The new content goes to a file of its own beside the old one; close_all renames it over.
    const std::string base = final_path.filename().string() + ".tmp" + std::to_string(::getpid()) + "-";
    std::filesystem::path temp;
    int fd = -1;
    for (int tries = 0; fd < 0; ++tries) {
        temp = final_path.parent_path() / (base + std::to_string(temp_counter++));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || tries > 100)) raise(error_number(errno, false), w);
    }
    if (had_old) (void)::fchmod(fd, old.st_mode & 07777);
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        raise(error_number(err, false), w);
    }
    out_ = f;
    out_final_ = std::move(final_path);
    out_temp_ = std::move(temp);
    out_failed_ = false;
    out_errno_ = 0;
}

void Files::discard_output() {
    std::fclose(out_);
    ::unlink(out_temp_.c_str());
    out_ = nullptr;
    out_final_.clear();
    out_temp_.clear();
    out_failed_ = false;
}

void Files::discard_all() {
    close_input();
    if (out_) discard_output();
}

void Files::close_input() {
    in_open_ = false;
    in_error_ = false;
    in_pos_ = 0;
    // The buffer is kept for the next file, unless it grew large.
    in_buf_.clear();
    if (in_buf_.capacity() > (1u << 20)) std::string().swap(in_buf_);
}

void Files::close_all(Where w) {
    close_input();
    if (!out_) return;
    // A write already failed and raised its error: drop the new content without a second error.
    if (out_failed_) {
        discard_output();
        return;
    }
    int err = 0;
    if (std::fflush(out_) != 0) err = errno;
    // EINVAL: a file system without fsync; nothing more to wait for.
    if (!err && ::fsync(::fileno(out_)) != 0 && errno != EINVAL) err = errno;
    if (std::fclose(out_) != 0 && !err) err = errno;
    out_ = nullptr;
    if (!err && std::rename(out_temp_.c_str(), out_final_.c_str()) != 0) err = errno;
    if (err) {
        ::unlink(out_temp_.c_str());
        out_final_.clear();
        out_temp_.clear();
        raise(error_number(err, true), w);
    }
    // Make the rename itself durable; a failure here no longer endangers either file.
    const int dfd = ::open(out_final_.parent_path().empty() ? "." : out_final_.parent_path().c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        (void)::fsync(dfd);
        ::close(dfd);
    }
    out_final_.clear();
    out_temp_.clear();
}

// ---- writing ----

namespace {
// Writes bytes and the line end; 0 or the errno of the failure.
int put_line(std::FILE* f, const std::string& bytes) {
    errno = 0;
    std::string line = bytes;
    line += "\r\n";
    if (std::fwrite(line.data(), 1, line.size(), f) != line.size()) return errno ? errno : EIO;
    return 0;
}
}  // namespace

void Files::write_text(const std::string& bytes, Where w) {
    if (!out_) raise(67, w);
    if (out_failed_) raise(error_number(out_errno_, true), w);
    if (int err = put_line(out_, bytes)) {
        out_failed_ = true;
        out_errno_ = err;
        raise(error_number(err, true), w);
    }
}

void Files::write_real(double v, Where w) { write_text(print_form(v), w); }

void Files::write_whole(std::int64_t v, Where w) { write_text(print_form_whole(v), w); }

// ---- reading ----

int Files::next_byte() {
    const int c = peek_byte();
    if (c != EOF) ++in_pos_;
    return c;
}

int Files::peek_byte() {
    if (!in_open_ || in_pos_ >= in_buf_.size()) return EOF;
    return static_cast<unsigned char>(in_buf_[in_pos_]);
}

bool Files::eof() const { return const_cast<Files*>(this)->peek_byte() == EOF; }

bool Files::read_field(bool number, std::string_view& out, Where w) {
    if (!in_open_) raise(54, w);
    const std::string_view buf = in_buf_;
    const std::size_t n = buf.size();
    std::size_t i = in_pos_;
    while (i < n && buf[i] == ' ') ++i;
    in_pos_ = i;
    if (i == n) {
        if (in_error_) raise(54, w);
        out = {};
        return false;
    }
    auto sep = [&buf, n](std::size_t k) { return k < n && separates(buf[k]); };
    std::size_t from = i, to = i;
    if (number) {
        // A blank after the first character ends a number; the blanks after it belong to no
        // field, so " 5 " CR LF is one value and the next read starts on the next line.
        while (i < n && !ends_number(buf[i])) ++i;
        to = i;
        while (i < n && buf[i] == ' ') ++i;
    } else if (buf[i] == '"') {
        from = ++i;
        // A quote left open ends with its line.
        while (i < n && buf[i] != '"' && buf[i] != '\r' && buf[i] != '\n') ++i;
        to = i;
        if (i < n && buf[i] == '"') ++i;
        while (i < n && !sep(i)) ++i;
    } else {
        while (i < n && !separates(buf[i])) ++i;
        to = i;
        while (to > from && buf[to - 1] == ' ') --to;
    }
    // The separator ends the field; CR LF counts as one.
    if (sep(i)) {
        const char c = buf[i++];
        if (c == '\r' && i < n && buf[i] == '\n') ++i;
    }
    in_pos_ = i;
    out = buf.substr(from, to - from);
    if (in_error_ && i == n) raise(54, w);
    return true;
}
std::string Files::read_text(Where w) {
    std::string_view s;
    if (!read_field(false, s, w)) raise(54, w);
    return std::string(s);
}
double Files::read_real_field(Where w) {
    std::string_view s;
    if (!read_field(true, s, w)) raise(54, w);
    if (s.empty()) raise(58, w);
    return held_in_range(parse_number<float>(s));
}
std::int64_t Files::read_whole(Where w) {
    std::uint32_t whole;
    bool negative;
    if (in_open_ && read_short_whole(whole, negative, w))
        return negative ? -static_cast<std::int64_t>(whole) : static_cast<std::int64_t>(whole);
    std::string_view s;
    if (!read_field(true, s, w)) raise(54, w);
    if (s.empty()) raise(58, w);
    return held_in_range(std::nearbyint(parse_number<double>(s)));
}
std::string Files::read_line(Where w) {
    if (!in_open_) raise(54, w);
    int c = peek_byte();
    if (c == EOF) raise(54, w);
    std::string out;
    while ((c = peek_byte()) != EOF && c != '\r' && c != '\n') out += static_cast<char>(next_byte());
    if (c == '\r') {
        next_byte();
        if (peek_byte() == '\n') next_byte();
    } else if (c == '\n') {
        next_byte();
    }
    if (in_error_ && peek_byte() == EOF) raise(54, w);
    return out;
}

// ---- the folder ----

void Files::remove(const std::string& name, Where w) {
    std::filesystem::path p;
    if (!locate(name, p)) raise(72, w);
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) raise(error_number(errno, false), w);
    if (S_ISDIR(st.st_mode)) raise(63, w);
    if (::unlink(p.c_str()) != 0) raise(error_number(errno, false), w);
}

std::vector<std::string> Files::find(const std::string& pattern) const {
    std::string s = with_slashes(pattern);
    std::string drive;
    if (has_drive(s)) {
        drive = s.substr(0, 2);
        s.erase(0, 2);
    }
    const std::size_t slash = s.rfind('/');
    const std::string dir_part = slash == std::string::npos ? "" : s.substr(0, slash + 1);
    const std::string name_pat = slash == std::string::npos ? s : s.substr(slash + 1);
    std::vector<std::string> out;
    std::filesystem::path dir;
    if (name_pat.empty() || !locate(drive + dir_part, dir) || !is_dir(dir)) return out;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code fe;
        if (!it->is_regular_file(fe)) continue;
        std::string n = game_part(it->path().filename().string());
        if (glob_match(name_pat, n)) out.push_back(std::move(n));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string Files::read_all(const std::string& name, Where w) const {
    std::string bytes;
    if (const int err = read_file(name, bytes, SIZE_MAX, w)) raise(error_number(err, false), w);
    return bytes;
}

}  // namespace plat
