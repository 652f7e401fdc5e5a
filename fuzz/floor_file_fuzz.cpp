// Any bytes as floor file 1: read into the store and decoded as a floor change does, and read as the
// editor reads it.
#include "data/floor_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::maybe_write_seed("1-1F.DAT");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::serve_file("1-1F.DAT", data, size);
    fuzz::run_reader([](Game& g) {
        if (read_floor_file_into_store(g, 1)) decode_stored_floor(g, 0);
    });
    fuzz::run_reader([](Game& g) { read_floor_file(g, 1); });
    return 0;
}
