/*
 * Replaces the program's global operator new and delete with malloc and free, counting the calls
 * to new separately for each thread.
 */
#include "tests/bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;

}  // namespace

int64_t keepsake::AllocationCount() {
    return allocations;
}

void* operator new(size_t size) {
    ++allocations;
    // malloc may answer a size of zero with null, which would look like a lack of memory.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
