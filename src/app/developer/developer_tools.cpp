#include "app/developer/developer_tools.h"

#include "engine/input/input.h"
#include "toolkit/debug/command_console.h"
#include "toolkit/log/log_layer.h"

namespace app {

void DeveloperTools::ToggleConsole() {
    _refs.console->IsOpen() ? _refs.console->Close() : _refs.console->Open();
}

void DeveloperTools::ToggleLog() {
    _refs.log->IsOpen() ? _refs.log->OnCloseLogClick() : _refs.log->OnLogClick();
}

// Late, so that the backquote that opens the console is not typed into it.
void DeveloperTools::LateUpdate() {
    using input::Key;

    if (input::WasPressed(Key::F1) || input::WasPressed(Key::Backquote)) ToggleConsole();
    if (input::WasPressed(Key::F2)) ToggleLog();
    if (input::WasPressed(Key::Escape)) _refs.log->IsOpen() ? _refs.log->OnCloseLogClick() : _refs.console->Close();
}

}  // namespace app
