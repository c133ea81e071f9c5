// Kept apart from the tests: X11's headers define names such as None and Status.
#include "support/on_screen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <bit>

namespace {

/// The window whose OpenGL context is current, on an X11 display, and a function of X11 that SDL has loaded already:
/// the tests do not link X11.
struct OnScreen {
    // Null when the calling thread has no current context; IsThere checks it before the window is
    // used.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info{};
    // With RTLD_NOLOAD the handle is null unless the library is already in the process, so nothing
    // new gets loaded. A handle that is given still counts as a reference, which the destructor
    // gives back.
    void* library = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);

    // SDL fills the structure only when its version has been set beforehand, so this has to
    // precede the call in IsThere.
    OnScreen() { SDL_VERSION(&info.version); }
    ~OnScreen() {
        if (library) dlclose(library);
    }

    // Has to succeed before `info.info.x11` is read: the call fills `info`, and the subsystem
    // tells that the x11 member of its union is the one in use.
    bool IsThere() {
        return window && library && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
    }

    template <typename Function>
    Function* Find(const char* name) {
        return reinterpret_cast<Function*>(dlsym(library, name));
    }
};

}  // namespace

void ResizeWindowOnScreen(Vec2i size) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.x, size.y);
    // Lets SDL take in what the display has sent about the window. The events stay queued for
    // whoever polls next.
    SDL_PumpEvents();
}

bool SpoilWindowOnScreen() {
    OnScreen on;
    if (!on.IsThere()) return false;
    // decltype takes the signature from the X11 header without using the function, so the linker
    // needs no symbol for it.
    const auto createGc = on.Find<decltype(XCreateGC)>("XCreateGC");
    const auto fill = on.Find<decltype(XFillRectangle)>("XFillRectangle");
    const auto freeGc = on.Find<decltype(XFreeGC)>("XFreeGC");
    const auto sync = on.Find<decltype(XSync)>("XSync");
    if (!createGc || !fill || !freeGc || !sync) return false;
    Display* display = on.info.info.x11.display;
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(on.window, &width, &height);
    GC gc = createGc(display, on.info.info.x11.window, 0, nullptr);  // it paints black
    fill(display, on.info.info.x11.window, gc, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
    freeGc(display, gc);
    // Xlib buffers its requests. This sends them and waits until the server has handled them, so
    // the black is there on return. False keeps the events in the queue, where SDL still finds
    // them.
    sync(display, False);
    return true;
}

std::optional<render::Bitmap> ReadWindowOnScreen() {
    OnScreen on;
    if (!on.IsThere()) return {};
    const auto getImage = on.Find<decltype(XGetImage)>("XGetImage");
    const auto sync = on.Find<decltype(XSync)>("XSync");
    const auto attributes = on.Find<decltype(XGetWindowAttributes)>("XGetWindowAttributes");
    if (!getImage || !sync || !attributes) return {};

    // As large as the display has made the window.
    Display* display = on.info.info.x11.display;
    sync(display, False);
    XWindowAttributes window{};
    if (!attributes(display, on.info.info.x11.window, &window)) return {};
    const int width = window.width, height = window.height;
    // XGetImage fails for a rectangle that reaches outside the window, hence the size from the
    // server and not from SDL.
    XImage* image = getImage(display, on.info.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) return {};
    render::Bitmap bitmap{{width, height}, {}};
    bitmap.pixels.reserve(static_cast<size_t>(width) * height);
    // Shifts a channel down to bit 0 by its mask's trailing zeros: pixel 0x123456 with mask 0xff00
    // gives 0x3400, then 0x34.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        return static_cast<uint8_t>((pixel & mask) >> std::countr_zero(mask));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // XGetPixel and XDestroyImage are macros that call through pointers in the image
            // itself, so neither has to be looked up in the library.
            const unsigned long pixel = XGetPixel(image, x, y);
            bitmap.pixels.push_back({channel(pixel, image->red_mask), channel(pixel, image->green_mask),
                                     channel(pixel, image->blue_mask), 255});
        }
    }
    XDestroyImage(image);
    return bitmap;
}
