#include <iostream>

#include "app/application.h"
#include "app/command_line.h"
#include "app/drive/driver.h"
#include "engine/base/clock.h"

namespace {

void Drive(const app::Options& options) {
    engine::wall::Shift({});  // off the machine's clock, so that this too runs only when told
    app::Application application(options);
    application.SetPatient(true);
    application.Launch(options.open);

    app::Driver driver(application.Runtime(), options.seed.value_or(0));
    driver.RunScript(std::cin, std::cout);
    application.Runtime().Quit();
    app::ThrowIfFailed();
}

}  // namespace

int main(int argc, char** argv) {
    return app::Main(app::Program::Driver, argc, argv, Drive);
}
