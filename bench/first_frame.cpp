// Preloaded into a program, this ends it as soon as its first frame is shown, so that its whole run is its launch.
// A frame is shown by a swap, or by copying a part of the back buffer to the window.

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>

namespace {

using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
CopySubBuffer copySubBuffer = nullptr;

void CopyAndEnd(void* display, unsigned long drawable, int x, int y, int width, int height) {
    copySubBuffer(display, drawable, x, y, width, height);
    _exit(0);
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    _exit(0);
}

extern "C" void* SDL_GL_GetProcAddress(const char* name) {
    void* found = reinterpret_cast<void* (*)(const char*)>(dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress"))(name);
    if (!found || std::strcmp(name, "glXCopySubBufferMESA") != 0) return found;
    copySubBuffer = reinterpret_cast<CopySubBuffer>(found);
    return reinterpret_cast<void*>(&CopyAndEnd);
}
