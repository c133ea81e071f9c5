/*
 * Starts the developer program and plays it in a window.
 */
#include "app/command_line.h"

int main(int argc, char** argv) {
    return app::Main(app::Program::Developer, argc, argv, app::PlayInWindow);
}
