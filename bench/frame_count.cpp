// Preloaded into a program, this counts the frames it shows, and writes the count to $FRAME_COUNT_FILE as it ends.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Count {
    long frames = 0;
    ~Count() {
        if (const char* file = std::getenv("FRAME_COUNT_FILE"); file) {
            if (FILE* out = std::fopen(file, "w")) {
                std::fprintf(out, "%ld\n", frames);
                std::fclose(out);
            }
        }
    }
} count;

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    ++count.frames;
}
