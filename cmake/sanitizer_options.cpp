// Built into each program under the sanitizers: the options that AddressSanitizer takes unless its variable says
// otherwise.
//
// Its leak check follows the blocks in which the C library keeps each thread's variables for a library loaded at run
// time, such as the graphics driver's compiler, which comes with a window. It tells how such a block was made from its
// address alone: one that begins 16 bytes past a page boundary it takes for an older C library's, which wrote the
// block's start and size in the 16 bytes before it. Today's C library takes the block from malloc, whose own header
// lies there instead, so the check reads from an address that the header holds, and dies. Unfollowed, the blocks are
// still looked through: the check counts all that the dynamic loader takes from malloc as in use.

extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
