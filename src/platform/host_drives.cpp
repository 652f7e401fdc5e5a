/*
 * Maps drive letters on a Files object to host folders and returns the letters mapped, in order. C
 * is always mapped, to the home folder or, when that is no folder, to the game folder. D onward go
 * to each folder inside <root>/<user> of the media roots, sorted by file name. The second overload
 * takes these from the HOME and USER environment variables.
 */
#include "platform/host_drives.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace plat {

namespace {

bool is_folder(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

}  // namespace

std::string map_host_drives(Files& files, const std::filesystem::path& home, const std::string& user,
                            const std::vector<std::filesystem::path>& media_roots) {
    // C is always there, so that a folder chooser has at least one way out.
    files.map_drive('C', is_folder(home) ? home : files.folder());
    std::string letters = "C";
    // With no user name there is no per-user media folder to look in, so only C is mapped.
    if (user.empty()) return letters;
    std::vector<std::filesystem::path> volumes;
    for (const auto& root : media_roots) {
        std::error_code ec;
        // The error_code form makes a missing root or user folder give no volumes instead of
        // throwing; iteration stops at the first error.
        for (auto it = std::filesystem::directory_iterator(root / user, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
            if (is_folder(it->path())) volumes.push_back(it->path());
    }
    std::sort(volumes.begin(), volumes.end(),
              [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
    char letter = 'D';
    for (const auto& v : volumes) {
        // At most 23 volumes (D to Z) get letters; any further ones stay unmapped.
        if (letter > 'Z') break;
        files.map_drive(letter, v);
        letters += letter++;
    }
    return letters;
}

std::string map_host_drives(Files& files) {
    const char* home = std::getenv("HOME");
    const char* user = std::getenv("USER");
    return map_host_drives(files, home ? home : "", user ? user : "", {"/media", "/run/media"});
}

}  // namespace plat
