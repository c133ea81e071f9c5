#pragma once

#include "toolkit/singleton/component_singleton.h"

class LogLayer;
namespace toolkit {
class CommandConsole;
}

namespace app {

/// Brings up the console (F1 or the backquote key) and the log viewer (F2); Escape closes them. A production build has
/// none.
class DeveloperTools : public SingletonMonoPersistent<DeveloperTools> {
public:
    struct Refs {
        engine::Ref<toolkit::CommandConsole> console;
        engine::Ref<LogLayer> log;
    };

    explicit DeveloperTools(Refs refs) : _refs(std::move(refs)) {}

    void ToggleConsole();
    void ToggleLog();

    void LateUpdate() override;

private:
    Refs _refs;
};

/// Adds nothing to a production build.
void AddDeveloperTools(const engine::Ref<engine::Object>& scene);

}  // namespace app
