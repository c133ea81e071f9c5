// Loaded at run time by a test: a library with variables of each thread's own, as the graphics driver's compiler has.
// The C library keeps them in a block for each thread, which it takes from malloc when the thread first uses them.

#include <cstdlib>

namespace {

thread_local void* held[4];

}  // namespace

extern "C" size_t ThreadLocalBytes() {
    return sizeof held;
}

/// Holds a block there that nothing else points to, and gives where this thread's variables lie.
extern "C" void** HoldInThreadLocals() {
    held[0] = std::malloc(64);
    return held;
}
