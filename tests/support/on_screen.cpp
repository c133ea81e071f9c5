// Kept apart from the tests: X11's headers define names such as None and Status.
#include "support/on_screen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <bit>

std::optional<render::Bitmap> ReadWindowOnScreen() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    // SDL has X11 loaded already; the tests do not link it.
    void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return {};
    const auto getImage = reinterpret_cast<decltype(&XGetImage)>(dlsym(library, "XGetImage"));
    const auto sync = reinterpret_cast<decltype(&XSync)>(dlsym(library, "XSync"));
    if (!getImage || !sync) return {};

    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    Display* display = info.info.x11.display;
    sync(display, False);
    XImage* image = getImage(display, info.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
    dlclose(library);
    if (!image) return {};
    render::Bitmap bitmap{{width, height}, {}};
    bitmap.pixels.reserve(static_cast<size_t>(width) * height);
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        return static_cast<uint8_t>((pixel & mask) >> std::countr_zero(mask));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            bitmap.pixels.push_back({channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                     channel(pixel, image->blue_mask), 255});
        }
    }
    XDestroyImage(image);
    return bitmap;
}
