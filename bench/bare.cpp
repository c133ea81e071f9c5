// The least that a program with the game's window and renderer can do: what launch time and memory are compared with.

#include <SDL.h>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;

    // One textured triangle, so that the renderer is as ready as the game needs it.
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex triangle[] = {{{0, 0}, white}, {{540, 0}, white}, {{0, 960}, white}};
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, texture, triangle, 3, nullptr, 0);
    SDL_RenderPresent(renderer);
    SDL_Quit();
}
