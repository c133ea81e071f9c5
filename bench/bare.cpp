// The least that a program with the game's window and renderer can do: what launch time and memory are compared with.
// With a size and a number of seconds it goes on drawing one full-screen blended quad at 60 frames a second, the least
// that an animating screen costs.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    int width = 540, height = 960;
    const bool animate = argc == 3 && std::sscanf(argv[1], "%dx%d", &width, &height) == 2;
    const double seconds = animate ? std::atof(argv[2]) : 0;

    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;

    // One textured triangle, so that the renderer is as ready as the game needs it.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const Uint32 pixel = 0x80ffffff;
    SDL_UpdateTexture(texture, nullptr, &pixel, 4);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex triangle[] = {{{0, 0}, white}, {{w, 0}, white}, {{0, h}, white}};
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, texture, triangle, 3, nullptr, 0);
    SDL_RenderPresent(renderer);

    const Uint64 start = SDL_GetTicks64();
    for (int frame = 1; SDL_GetTicks64() - start < seconds * 1000; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return SDL_Quit(), 0;
        }
        const SDL_Color shade{static_cast<Uint8>(frame), 255, 255, 255};
        const SDL_Vertex quad[] = {{{0, 0}, shade, {0, 0}}, {{w, 0}, shade, {1, 0}}, {{w, h}, shade, {1, 1}},
                                   {{0, 0}, shade, {0, 0}}, {{w, h}, shade, {1, 1}}, {{0, h}, shade, {0, 1}}};
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture, quad, 6, nullptr, 0);
        SDL_RenderPresent(renderer);
        const Uint64 due = start + frame * 1000 / 60;
        if (const Uint64 now = SDL_GetTicks64(); due > now) SDL_Delay(static_cast<Uint32>(due - now));
    }
    SDL_Quit();
}
