// Preloaded into a program, this counts the frames it shows, and writes the count to $FRAME_COUNT_FILE as it ends.
// A frame is shown by a swap, or by copying parts of the back buffer to the window after a flush of what was drawn.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

struct Count {
    long frames = 0;
    bool copying = false;
    ~Count() {
        if (const char* file = std::getenv("FRAME_COUNT_FILE"); file) {
            if (FILE* out = std::fopen(file, "w")) {
                std::fprintf(out, "%ld\n", frames);
                std::fclose(out);
            }
        }
    }
} count;

using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
CopySubBuffer copySubBuffer = nullptr;

void CountedCopy(void* display, unsigned long drawable, int x, int y, int width, int height) {
    copySubBuffer(display, drawable, x, y, width, height);
    count.frames += std::exchange(count.copying, true) ? 0 : 1;
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    ++count.frames;
}

// The copies of one frame follow its flush.
extern "C" int SDL_RenderFlush(void* renderer) {
    count.copying = false;
    return reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderFlush"))(renderer);
}

extern "C" void* SDL_GL_GetProcAddress(const char* name) {
    void* found = reinterpret_cast<void* (*)(const char*)>(dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress"))(name);
    if (!found || std::strcmp(name, "glXCopySubBufferMESA") != 0) return found;
    copySubBuffer = reinterpret_cast<CopySubBuffer>(found);
    return reinterpret_cast<void*>(&CountedCopy);
}
