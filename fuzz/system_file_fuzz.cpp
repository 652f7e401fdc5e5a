// Any bytes as a scenario system file, read as the play loader reads it.
#include "data/system_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::maybe_write_seed("1-S.DAT");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::serve_file("1-S.DAT", data, size);
    fuzz::run_reader([](Game& g) { read_system_file_for_play(g); });
    return 0;
}
