// STUB: replaced by the real decoder.
#include "platform/image.h"
namespace plat {
bool decode_bmp(const std::string&, Image&) { return false; }
bool write_png(const std::string&, const Image&) { return false; }
}
