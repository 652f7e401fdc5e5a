/*
 * Tests plat::Files against a temporary folder. It covers how reals, wholes and texts are written
 * as CR LF lines and parsed back field by field, and which error number each failure raises. It
 * also checks name lookup in any case, wildcard search, and that output replaces its target only
 * when closed, leaving the old file whole otherwise. error_number, prepare_game_folder and
 * remove_leftover_temporaries are tested on their own. The table-driven tests list content and
 * reads in order, because each read continues where the previous one stopped.
 */
#include "platform/files.h"

#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <random>
#include <regex>
#include <variant>

#include "platform/sjis.h"
#include "support/headless_game.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class FilesTest : public ::testing::Test {
protected:
    void put(const std::string& name, const std::string& bytes) const { tmp_.write(name, bytes); }
    std::string get(const std::string& name) const { return tmp_.read(name); }
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        // Returns the sorted names actually present, used to show that no temporary file or second
        // spelling is left behind.
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    harness::TempDir tmp_;
    // Initialised from tmp_, so it relies on tmp_ being declared before it.
    const fs::path dir_ = tmp_.path();
};

using harness::error_of;

TEST_F(FilesTest, WrittenLinesHaveTheExactBytes) {
    Files files(dir_);
    files.open_output("-S.DAT");
    // Non-negative reals get a leading blank, every real a trailing blank, and the zero before the
    // point is dropped. Past six significant digits E notation is used, so 1234567 becomes
    // 1.23457E+06.
    for (double v : {5.0, -3.0, 0.0, 0.5, -0.25, 999999.0, 1000000.0, 1234567.0, 0.000001, 0.0000012})
        files.write_real(v);
    files.write_whole(9999999);
    // An empty text still writes an empty CR LF line.
    files.write_text("");
    files.write_text(sj("戦士 A"));
    files.close_all();
    EXPECT_FALSE(files.is_open());

    EXPECT_EQ(get("-S.DAT"),
              " 5 \r\n-3 \r\n 0 \r\n .5 \r\n-.25 \r\n 999999 \r\n 1E+06 \r\n 1.23457E+06 \r\n"
              " .000001 \r\n 1.2E-06 \r\n 9999999 \r\n\r\n" +
                  sj("戦士 A") + "\r\n");
}

TEST_F(FilesTest, ValuesReadBackAsWritten) {
    Files files(dir_);
    files.open_output("1-C.DAT");
    files.write_real(5);
    files.write_real(-0.25);
    files.write_real(1234567);
    files.write_real(static_cast<float>(0.1));
    files.write_whole(9999999);
    files.write_whole(-2000000000);
    files.write_text("");
    files.write_text(sj("ＤＡＴＡ名"));
    files.close_all();

    files.open_input("1-C.DAT");
    EXPECT_EQ(files.read_real(), 5);
    EXPECT_EQ(files.read_real(), -0.25);
    EXPECT_EQ(files.read_real(), 1234570);  // six digits survive
    // A value that came from a float reads back as exactly that float.
    EXPECT_EQ(files.read_real(), static_cast<double>(static_cast<float>(0.1)));
    EXPECT_EQ(files.read_whole(), 9999999);
    EXPECT_EQ(files.read_whole(), -2000000000);
    EXPECT_EQ(files.read_text(), "");
    // eof turns true only after the last field has been read; any further read gives 54.
    EXPECT_FALSE(files.eof());
    EXPECT_EQ(files.read_text(), sj("ＤＡＴＡ名"));
    EXPECT_TRUE(files.eof());
    EXPECT_EQ(error_of([&] { files.read_text(); }), 54);
    EXPECT_EQ(error_of([&] { files.read_real(); }), 54);
    files.close_all();
}

// One read of a field and what it must give: a text, a number or an error number.
struct Read {
    char kind;  // 't' text, 'r' real, 'w' whole, 'l' line
    // Holds a text, a number, or an int error number. Whole reads are stored as doubles so they
    // compare with the double alternative.
    std::variant<std::string, double, int> expect;
};

TEST_F(FilesTest, FieldRules) {
    struct Case {
        const char* what;
        std::string content;
        std::vector<Read> reads;
    };
    using S = std::string;
    // Among the rules this table fixes: a real read from text with no number gives 0, and 16777217
    // reads as 16777216, the nearest single. Whole reads round halves to even, so 16.5 gives 16
    // and 11.5 gives 12. An empty or blank number field raises 58, while running out of data
    // raises 54. Byte 0x1A ends the data. A line read returns the rest of the current line, commas
    // and blanks included.
    const Case cases[] = {
        {"blanks around a text", " ABC \r\nX\r\n", {{'t', S("ABC")}, {'t', S("X")}}},
        {"inner blanks kept", "A  B\r\n", {{'t', S("A  B")}}},
        {"comma ends a field", "AB,CD\r\nEF\r\n", {{'t', S("AB")}, {'t', S("CD")}, {'t', S("EF")}}},
        {"colon ends a field", "AB : CD\r\n", {{'t', S("AB")}, {'t', S("CD")}, {'t', 54}}},
        {"empty field after a comma", "AB,\r\nCD\r\n", {{'t', S("AB")}, {'t', S("")}, {'t', S("CD")}}},
        {"quoted text keeps separators", "\"A,B: C \" junk,D\r\n", {{'t', S("A,B: C ")}, {'t', S("D")}}},
        {"quote open to the line end", "\"A,B\r\nC\r\n", {{'t', S("A,B")}, {'t', S("C")}}},
        {"lone CR ends a line", "A\rB\r\n", {{'t', S("A")}, {'t', S("B")}}},
        {"LF alone ends a line", "A\nB\n 7\n", {{'t', S("A")}, {'t', S("B")}, {'r', 7.0}, {'t', 54}}},
        {"full-width blank is a character", sj("　Ａ　") + "\r\n", {{'t', sj("　Ａ　")}}},
        {"number blanks", " 5 \r\n-3 \r\n", {{'r', 5.0}, {'r', -3.0}, {'r', 54}}},
        {"blank ends a number", "12 34\r\n", {{'r', 12.0}, {'r', 34.0}}},
        {"number then comma", "1.5E+02 ,7:-2\r\n", {{'r', 150.0}, {'r', 7.0}, {'r', -2.0}}},
        {"text without a number", "ABC\r\n5\r\n", {{'r', 0.0}, {'r', 5.0}}},
        {"nearest single", "16777217\r\n", {{'r', 16777216.0}}},
        {"whole rounds half to even", "16.5\r\n11.5\r\n", {{'w', 16.0}, {'w', 12.0}}},
        {"empty number field", "\r\n5\r\n", {{'r', 58}, {'r', 5.0}}},
        {"blank number field", "   ,5\r\n", {{'r', 58}, {'r', 5.0}}},
        {"empty whole field", ":", {{'w', 58}}},
        {"blanks then the end", "5\r\n   ", {{'r', 5.0}, {'r', 54}}},
        {"last line without CR LF", "5\r\nAB", {{'r', 5.0}, {'t', S("AB")}, {'t', 54}}},
        {"end mark",
         "A\r\n\x1a"
         "B\r\n",
         {{'t', S("A")}, {'t', 54}}},
        {"line keeps commas and blanks",
         " A,B: C \r\nX\nY",
         {{'l', S(" A,B: C ")}, {'l', S("X")}, {'l', S("Y")}, {'l', 54}}},
        {"line after a field", "A,B,C\r\nD\r\n", {{'t', S("A")}, {'l', S("B,C")}, {'l', S("D")}}},
        {"empty file", "", {{'t', 54}}},
    };
    // Each case rewrites F.DAT and uses a new Files. A GameError's number becomes the result, so
    // values and errors compare in one variant.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("F.DAT", c.content);
        Files files(dir_);
        files.open_input("F.DAT");
        for (std::size_t i = 0; i < c.reads.size(); ++i) {
            const Read& r = c.reads[i];
            SCOPED_TRACE("read " + std::to_string(i));
            std::variant<std::string, double, int> got;
            try {
                switch (r.kind) {
                    case 't':
                        got = files.read_text();
                        break;
                    case 'r':
                        got = files.read_real();
                        break;
                    case 'w':
                        got = static_cast<double>(files.read_whole());
                        break;
                    default:
                        got = files.read_line();
                        break;
                }
            } catch (const GameError& e) {
                got = e.number;
            }
            EXPECT_EQ(got, r.expect);
        }
        files.close_all();
    }
}

TEST_F(FilesTest, OpeningErrors) {
    Files files(dir_);
    EXPECT_EQ(error_of([&] { files.open_input("NONE.DAT"); }), 63);
    // Backslash paths into a missing folder also give 63, for both reading and writing.
    EXPECT_EQ(error_of([&] { files.open_input("NODIR\\NONE.DAT"); }), 63);
    EXPECT_EQ(error_of([&] { files.open_output("NODIR\\NEW.DAT"); }), 63);
    EXPECT_EQ(error_of([&] { files.read_all("NONE.BMP"); }), 63);
    EXPECT_EQ(error_of([&] { files.open_input("Q:\\A.DAT"); }), 72);  // no such drive
    EXPECT_FALSE(files.is_open());

    put("A.DAT", "1\r\n");
    files.open_input("A.DAT");
    // While one file is open, a second open in either mode fails with kErrFileAlreadyOpen.
    EXPECT_EQ(error_of([&] { files.open_input("A.DAT"); }), kErrFileAlreadyOpen);
    EXPECT_EQ(error_of([&] { files.open_output("B.DAT"); }), kErrFileAlreadyOpen);
    EXPECT_EQ(error_of([&] { files.write_real(1); }), 67);  // not open for writing
    files.close_all();
    files.close_all();                                    // closing twice is harmless
    EXPECT_EQ(error_of([&] { files.read_text(); }), 54);  // nothing open
    // The refused open_output created nothing.
    EXPECT_FALSE(fs::exists(dir_ / "B.DAT"));
}

TEST_F(FilesTest, NamesMatchInAnyCase) {
    put("scen-s.dat", "OK\r\n");
    put("Music/1-City.mid", "MIDI");
    Files files(dir_);
    files.open_input("SCEN-S.DAT");
    EXPECT_EQ(files.read_text(), "OK");
    files.close_all();
    EXPECT_EQ(files.read_all("MUSIC\\1-CITY.MID"), "MIDI");
    // resolve maps each existing component onto its on-disk spelling and keeps the given spelling
    // for a name that does not exist yet.
    EXPECT_EQ(files.resolve("music\\1-CITY.MID"), dir_ / "Music" / "1-City.mid");
    EXPECT_EQ(files.resolve("NEW.DAT"), dir_ / "NEW.DAT");

    // Only single-byte letters fold: ヂ (83 61) is not ア (83 41).
    put(sj("ヂ.DAT"), "x");
    EXPECT_EQ(error_of([&] { files.open_input(sj("ア.DAT")); }), 63);
    EXPECT_EQ(files.read_all(sj("ヂ.dat")), "x");

    // Removing goes through the same lookup.
    files.remove("SCEN-S.DAT");
    EXPECT_FALSE(fs::exists(dir_ / "scen-s.dat"));
    EXPECT_EQ(error_of([&] { files.remove("SCEN-S.DAT"); }), 63);
}

TEST_F(FilesTest, OutputReplacesTheOldFileAtClose) {
    put("abc.dat", "old line 1\r\nold line 2\r\nold line 3\r\n");
    Files files(dir_);
    files.open_output("ABC.DAT");
    files.write_real(1);
    // Until the close the old file is untouched.
    EXPECT_EQ(get("abc.dat"), "old line 1\r\nold line 2\r\nold line 3\r\n");
    files.close_all();
    // One file under its old spelling, holding only the new lines.
    EXPECT_EQ(listing(), std::vector<std::string>{"abc.dat"});
    EXPECT_EQ(get("abc.dat"), " 1 \r\n");

    // The new file does not appear until close, even when nothing is written to it.
    files.open_output("NEW.DAT");
    EXPECT_FALSE(fs::exists(dir_ / "NEW.DAT"));
    files.close_all();
    EXPECT_EQ(get("NEW.DAT"), "");  // created even with nothing written
}

TEST_F(FilesTest, UnfinishedOutputKeepsTheOldFile) {
    put("1-C.DAT", "OLD\r\n");
    {
        Files files(dir_);
        files.open_output("1-C.DAT");
        files.write_text("NEW");
    }  // never closed
    // Destroying Files with output still open leaves the original untouched and removes the
    // unfinished output.
    EXPECT_EQ(get("1-C.DAT"), "OLD\r\n");
    EXPECT_EQ(listing(), std::vector<std::string>{"1-C.DAT"});  // no temporary left behind
}

// Saves into a file-size limit: the writes fail with EFBIG, as on a full disk.
TEST_F(FilesTest, FailedSaveKeepsTheOldFile) {
    put("1-S.DAT", "OLD\r\n");
    Files files(dir_);

    // Caps this process's file size at 100 bytes and ignores SIGXFSZ, so over-limit writes fail
    // with EFBIG instead of ending the process. The destructor restores both.
    struct Limit {
        rlimit old{};
        void (*old_handler)(int) = nullptr;
        Limit() {
            getrlimit(RLIMIT_FSIZE, &old);
            old_handler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = old;
            small.rlim_cur = 100;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        ~Limit() {
            setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, old_handler);
        }
    };
    int error = 0;
    {
        Limit limit;
        try {
            files.open_output("1-S.DAT");
            // 20000 values go far past 100 bytes, so a write or the final close raises the error.
            for (int i = 0; i < 20000; ++i) files.write_real(i);
            files.close_all();
        } catch (const GameError& e) {
            error = e.number;
        }
        files.close_all();  // a handler closes all: no second error
    }
    // EFBIG maps to 67, as NumbersForSystemErrors also lists.
    EXPECT_EQ(error, 67);
    EXPECT_FALSE(files.is_open());
    EXPECT_EQ(get("1-S.DAT"), "OLD\r\n");
    EXPECT_EQ(listing(), std::vector<std::string>{"1-S.DAT"});

    // The next save works.
    files.open_output("1-S.DAT");
    files.write_text("NEW");
    files.close_all();
    EXPECT_EQ(get("1-S.DAT"), "NEW\r\n");
}

TEST_F(FilesTest, FindWithPatterns) {
    put("1-CITY.MID", "");
    put("2-city.mid", "");
    put("A-S.DAT", "");
    put(sj("戦士.DAT"), "");
    put("RPGBGM/X-CITY.WAV", "");
    fs::create_directory(dir_ / "DIR.MID");
    Files files(dir_);
    using V = std::vector<std::string>;
    EXPECT_EQ(files.find("1-CITY.MID"), V{"1-CITY.MID"});
    EXPECT_EQ(files.find("2-CITY.MID"), V{"2-city.mid"});
    EXPECT_EQ(files.find("3-CITY.MID"), V{});
    // "?" matches exactly one character. Results come in name order, each with its on-disk
    // spelling.
    EXPECT_EQ(files.find("?-CITY.MID"), (V{"1-CITY.MID", "2-city.mid"}));
    EXPECT_EQ(files.find("*.MID"), (V{"1-CITY.MID", "2-city.mid"}));  // folders are not files
    EXPECT_EQ(files.find("*.dat"), (V{"A-S.DAT", sj("戦士.DAT")}));
    EXPECT_EQ(files.find("??.DAT"), V{sj("戦士.DAT")});  // a double-byte character is one "?"
    EXPECT_EQ(files.find("*S*"), (V{"A-S.DAT"}));
    // The folder part matches in any case, and only the file names are returned.
    EXPECT_EQ(files.find("rpgbgm\\X-CITY.WAV"), V{"X-CITY.WAV"});
    EXPECT_EQ(files.find("NOSUCH\\X-CITY.WAV"), V{});
    EXPECT_EQ(files.find("D:\\RPGBGM\\X-CITY.WAV"), V{});  // drive not mapped
    // An empty pattern, or one that names only a folder, finds nothing.
    EXPECT_EQ(files.find(""), V{});
    EXPECT_EQ(files.find("RPGBGM\\"), V{});

    // After mapping, D: and d: both refer to dir_.
    files.map_drive('d', dir_);
    EXPECT_EQ(files.find("D:\\RPGBGM\\X-CITY.WAV"), V{"X-CITY.WAV"});
    EXPECT_EQ(files.find("d:\\*.DAT").size(), 2u);
    EXPECT_EQ(files.read_all("D:\\RPGBGM\\X-CITY.WAV"), "");
}

TEST(FileErrors, NumbersForSystemErrors) {
    struct Case {
        int err;
        int on_open;
        int on_write;
    };
    // Most errno values give the same number whether opening or writing. EIO, EISDIR and EINVAL
    // give 67 when error_number's second argument is true.
    const Case cases[] = {
        {ENOENT, 63, 63}, {ENOTDIR, 63, 63},   {ENOSPC, 67, 67}, {EDQUOT, 67, 67}, {EFBIG, 67, 67},
        {EIO, 60, 67},    {EROFS, 73, 73},     {EACCES, 75, 75}, {EPERM, 75, 75},  {ENXIO, 72, 72},
        {ENODEV, 72, 72}, {ENOMEDIUM, 72, 72}, {EISDIR, 63, 67}, {EINVAL, 63, 67},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(error_number(c.err, false), c.on_open) << c.err;
        EXPECT_EQ(error_number(c.err, true), c.on_write) << c.err;
    }
}

}  // namespace
}  // namespace plat

TEST(FilesHostNames, ShiftJisNamesAreUtf8OnTheHostAndTrailBackslashesStay) {
    harness::TempDir dir;
    plat::Files f(dir.path());
    // 表 is 95 5C in Shift-JIS: its second byte is not a separator.
    std::filesystem::create_directories(dir.path() / "音楽" / "表");
    dir.write("音楽/表/1-CITY.MID", "x");
    EXPECT_EQ(f.resolve(plat::sj("音楽\\表\\1-CITY.MID")), dir.path() / "音楽" / "表" / "1-CITY.MID");
    EXPECT_EQ(f.find(plat::sj("音楽\\表\\1-CITY.MID")), std::vector<std::string>{"1-CITY.MID"});
    dir.write("曲.MID", "y");
    EXPECT_EQ(f.find("*.MID"), std::vector<std::string>{plat::sj("曲.MID")});
}

// Unlike close_all, discard_all drops the pending output. The old file keeps its bytes and it
// stays the only entry in the folder.
TEST(FilesDiscard, AnOutputCutShortByAnErrorNeverReplacesTheOldFile) {
    harness::TempDir dir;
    dir.write("1-C.DAT", "old\r\n");
    plat::Files f(dir.path());
    f.open_output("1-C.DAT");
    f.write_text("new");
    f.discard_all();
    EXPECT_EQ(dir.read("1-C.DAT"), "old\r\n");
    EXPECT_FALSE(f.is_open());
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
        1);
}

namespace plat {
namespace {

// The number reader against the C library over the same grammar (sign, digits, one point, E or D
// exponent): every value, tiny, huge or long, reads to the same single and the same whole number.
TEST(FilesNumbers, ReadLikeTheCLibrary) {
    std::vector<std::string> fields = {
        "0",
        "-0",
        "+5",
        "5.",
        ".5",
        "-.5",
        ".",
        "-",
        "1e",
        "1e+",
        "1E+02x",
        "2.5D3",
        "1.2.3",
        "0x10",
        "inf",
        "1E39",
        "-1E39",
        "3.4028235E38",
        "3.4028236E38",
        "1.17549435E-38",
        "1E-40",
        "1E-46",
        "1E-50",
        "16777217",
        "16.5",
        "2147483647.4",
        "0000000000000000000000000000000000000000000000000000000000000000000001.5",
        "1" + std::string(80, '0'),
        "0." + std::string(70, '0') + "1"};
    // The fixed seed 7 makes the 3000 random fields the same on every run.
    std::mt19937 rng(7);
    // Zero appears four times to weight it, and signs, points, exponent letters and x are mixed in
    // to form edge cases.
    const std::string alphabet = "0123456789000..+-eEdDx";
    for (int i = 0; i < 3000; ++i) {
        std::string f(1 + rng() % 14, ' ');
        for (char& c : f) c = alphabet[rng() % alphabet.size()];
        fields.push_back(f);
    }
    // Takes the longest leading number the grammar allows. Anything after it is ignored, and no
    // match is read as 0.
    const std::regex number(R"(^([+-]?)(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?)");
    harness::TempDir dir;
    std::string content;
    for (const std::string& f : fields) content += f + "\r\n";
    // The content is written twice: the first pass reads every field as a real, and the second as
    // a whole.
    dir.write("N.DAT", content + content);
    Files files(dir.path());
    files.open_input("N.DAT");
    for (int pass = 0; pass < 2; ++pass)
        for (const std::string& f : fields) {
            std::smatch m;
            std::string text = std::regex_search(f, m, number) ? m.str(0) : "0";
            // D and d exponents become e because strtof and strtod accept only e.
            std::replace(text.begin(), text.end(), 'D', 'e');
            std::replace(text.begin(), text.end(), 'd', 'e');
            if (pass == 0) {
                const float want = std::strtof(text.c_str(), nullptr);
                // Beyond a single: held at the largest real a file writes back.
                if (std::fabs(want) > 3.40282e38f) {
                    EXPECT_EQ(files.read_real(), std::copysign(3.40282e38f, want)) << f;
                } else {
                    const double got = files.read_real();
                    // The signbit check tells -0 from 0, which compare equal.
                    EXPECT_EQ(std::signbit(got), std::signbit(want)) << f;
                    EXPECT_EQ(got, static_cast<double>(want)) << f;
                }
            } else {
                // Whole reads are compared with strtod's double rounded by nearbyint, which rounds
                // halves to even under the default mode. Values outside the int32 range are
                // expected at its nearest limit.
                const double want = std::nearbyint(std::strtod(text.c_str(), nullptr));
                if (!(want >= -2147483648.0 && want <= 2147483647.0)) {
                    EXPECT_EQ(files.read_whole(), want > 0 ? 2147483647 : -2147483648LL) << f;
                } else {
                    EXPECT_EQ(files.read_whole(), static_cast<std::int64_t>(want)) << f;
                }
            }
        }
}

// Saves cut short leave temporary files beside the real ones; start-up removes those of no running process.
TEST(FilesLeftovers, TemporariesOfEndedProcessesAreRemoved) {
    harness::TempDir dir;
    const long gone = harness::ended_process();
    const std::string own = std::to_string(::getpid()), running = std::to_string(::getppid());
    // Names follow NAME.tmpPID-N. Only those whose PID is this process or an ended one are
    // removed. Names missing the PID or the counter, or with trailing text, are kept.
    const std::vector<std::pair<std::string, bool>> files = {
        {"7-C.DAT.tmp" + std::to_string(gone) + "-0", true},
        {"7-S.DAT.tmp" + std::to_string(gone) + "-12", true},
        {"1-C.DAT.tmp" + own + "-3", true},
        {"1-C.DAT.tmp" + running + "-0", false},  // another copy of the program may be saving
        {"7-C.DAT", false},
        {"notes.tmp", false},
        {"a.tmp12-", false},
        {"a.tmp-3", false},
        {"a.tmp12-3x", false},
    };
    for (const auto& [name, removed] : files) dir.write(name, "x");
    Files f(dir.path());
    // The count matches the three entries marked true.
    EXPECT_EQ(f.remove_leftover_temporaries(), 3);
    for (const auto& [name, removed] : files) EXPECT_EQ(dir.exists(name), !removed) << name;
}

TEST(FilesLeftovers, GameFolderIsCreatedOrRefusedWithAReason) {
    harness::TempDir dir;
    // An empty string means success. Missing parents are created, and a second call on the
    // existing folder also succeeds.
    EXPECT_EQ(prepare_game_folder(dir.path() / "new/game"), "");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "new/game"));
    EXPECT_EQ(prepare_game_folder(dir.path() / "new/game"), "");
    dir.write("plain", "x");
    // A path under a plain file cannot become a folder, so a reason is returned; only its key
    // phrase is checked.
    const std::string why = prepare_game_folder(dir.path() / "plain/game");
    EXPECT_NE(why.find("cannot use the game folder"), std::string::npos) << why;
    // A plain file itself is also refused as the game folder.
    EXPECT_NE(prepare_game_folder(dir.path() / "plain"), "");
}

}  // namespace
}  // namespace plat
