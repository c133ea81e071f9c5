/*
 * Starts the playable program and plays it in a window.
 */
#include "app/command_line.h"

int main(int argc, char** argv) {
    return app::Main(app::Program::Playable, argc, argv, app::PlayInWindow);
}
