#pragma once

#include <memory>
#include <string>
#include <vector>

class Initialiser;

/// The recipe of one service that starts with the game.
class InitModule {
public:
    explicit InitModule(std::string moduleName = "Default Module") : moduleName(std::move(moduleName)) {}
    virtual ~InitModule() = default;

    /// As the start-up object wakes.
    virtual void CreateComponent(Initialiser& initialiser) = 0;
    /// Once every object of the first scene has woken.
    virtual void StartInit(Initialiser&) {}

    const std::string moduleName;
};

struct ProjectInitSettings {
    std::vector<std::shared_ptr<InitModule>> initModules;
};
