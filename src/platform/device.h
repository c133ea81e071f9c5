#pragma once

#include <string>
#include <string_view>

#include "platform/service.h"

namespace platform {

/// Facts about the machine and the installed game.
class Device : public Service<Device> {
public:
    /// By its English name: "English", "Japanese", "French".
    virtual std::string Language() const = 0;
    /// For people to read: "Linux 6.1.0". Android adds its level, as in "API-33".
    virtual std::string OperatingSystem() const = 0;
    /// "6.1.0".
    virtual std::string SystemVersion() const = 0;
    virtual std::string Model() const = 0;
    /// Stable for this game on this machine; empty when the machine has no identity.
    virtual std::string UniqueId() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::string AppId() const = 0;
};

/// A random identifier such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301". It does not follow the game's seed.
std::string NewGuid();

enum class Haptic { LightImpact, MediumImpact, HeavyImpact, Success };

class Haptics : public Service<Haptics> {
public:
    virtual void Play(Haptic kind) = 0;
};

class Clipboard : public Service<Clipboard> {
public:
    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

}  // namespace platform
