// Writes the sample scenarios into the folder given (scripts/make_samples.sh: samples/).
#include <cstdio>
#include <exception>

#include "samples.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: volka_samples FOLDER\n");
        return 2;
    }
    try {
        for (const std::string& name : samples::write_all(argv[1])) std::printf("%s\n", name.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "volka_samples: %s\n", e.what());
        return 1;
    }
    return 0;
}
