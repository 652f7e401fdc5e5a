// Any bytes as a character file, read and checked.
#include "data/character_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::maybe_write_seed("1-C.DAT");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::serve_file("1-C.DAT", data, size);
    fuzz::run_reader([](Game& g) {
        CharacterChecks checks;
        read_character_file(g, checks);
    });
    return 0;
}
