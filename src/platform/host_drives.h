#pragma once
// The drive letters that typed folder names may begin with ("D:\RPGBGM\"), on this machine:
// C is the user's home folder (the game folder when there is none); D, E, ... are the volumes mounted
// for the user, in name order.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"

namespace plat {

// Maps C to `home`, or to the game folder when `home` is no folder, and D onwards to the folders inside <root>/<user> of each media root, when they
// exist. Returns the letters mapped, in order.
std::string map_host_drives(Files& files, const std::filesystem::path& home, const std::string& user,
                            const std::vector<std::filesystem::path>& media_roots);
// The same from $HOME and $USER with the media roots /media and /run/media.
std::string map_host_drives(Files& files);

}  // namespace plat
