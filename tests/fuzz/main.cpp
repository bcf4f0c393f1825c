// keepsake-fuzz --TARGET [libFuzzer's options and folders]. libFuzzer leaves options with two dashes alone.
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "tests/fuzz/FuzzTarget.h"

using keepsake::FuzzTarget;

namespace {

const FuzzTarget* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string_view option = *argc > 1 ? (*argv)[1] : "";
    for (const FuzzTarget& target : FuzzTarget::All())
        if (option.starts_with("--") && option.substr(2) == target.name) chosen = &target;
    if (chosen) return 0;

    std::cerr << "The first option must be one of:";
    for (const FuzzTarget& target : FuzzTarget::All()) std::cerr << " --" << target.name;
    std::cerr << '\n';
    std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    chosen->run({reinterpret_cast<const char*>(data), size});
    // Registered after the first input, so that it runs before the statics which that input made are destroyed.
    [[maybe_unused]] static const int registered = std::atexit(FuzzTarget::Finish);
    return 0;
}
