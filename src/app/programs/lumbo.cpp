/*
 * Starts the game program and plays it in a window.
 */
#include "app/command_line.h"

int main(int argc, char** argv) {
    return app::Main(app::Program::Game, argc, argv, app::PlayInWindow);
}
