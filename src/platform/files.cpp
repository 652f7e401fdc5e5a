// STUB: replaced by the real file service.
#include "platform/files.h"
namespace plat {
Files::Files(std::filesystem::path folder) : folder_(std::move(folder)) {}
Files::~Files() {}
std::string Files::read_all(const std::string&, Where w) const { raise(63, w); }
std::filesystem::path Files::resolve(const std::string& name) const { return folder_ / name; }
}
