/*
 * Gives the game its desktop services through SDL and the system: facts about the machine, rumble,
 * the clipboard and opening web pages. InstallDevice registers one class for each of the four
 * interfaces. Rumble, clipboard and links ask IsOnScreen at each call, so a run on a dummy or
 * offscreen driver leaves the desktop untouched. NewGuid stands apart and needs none of this.
 */
#include <SDL.h>
#include <sys/utsname.h>

#include <array>
#include <random>

#include "engine/base/log.h"
#include "platform/desktop/desktop.h"
#include "platform/device.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "platform/store.h"

namespace platform {
namespace {

constexpr std::pair<std::string_view, std::string_view> LANGUAGES[] = {
    {"ar", "Arabic"},  {"bg", "Bulgarian"},  {"ca", "Catalan"},  {"cs", "Czech"},     {"da", "Danish"},
    {"de", "German"},  {"el", "Greek"},      {"en", "English"},  {"es", "Spanish"},   {"fi", "Finnish"},
    {"fr", "French"},  {"he", "Hebrew"},     {"hi", "Hindi"},    {"hu", "Hungarian"}, {"id", "Indonesian"},
    {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},   {"nb", "Norwegian"}, {"nl", "Dutch"},
    {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},   {"sk", "Slovak"},
    {"sv", "Swedish"}, {"th", "Thai"},       {"tr", "Turkish"},  {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    {"zh", "Chinese"},
};

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

/// A game that nobody can see must not reach for the browser or a game pad.
bool IsOnScreen() {
    // SDL names no driver until its video is started, and that counts as having no screen.
    const char* name = SDL_GetCurrentVideoDriver();
    const std::string_view driver = name ? name : "dummy";
    return driver != "dummy" && driver != "offscreen";
}

std::string SystemLanguage() {
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), &SDL_free);
    // Looks at the first, most preferred locale alone. A missing list falls back to "C", and so to
    // English, while a language outside the table gives "Unknown".
    const std::string_view language = locales && locales->language ? locales->language : "C";
    if (language == "C" || language == "POSIX") return "English";
    for (const auto& [code, name] : LANGUAGES) {
        if (code == language) return std::string(name);
    }
    return "Unknown";
}

class DesktopDevice : public Device {
public:
    explicit DesktopDevice(std::string language) : _language(std::move(language)) { uname(&_system); }

    std::string Language() const override { return _language.empty() ? SystemLanguage() : _language; }
    std::string OperatingSystem() const override { return fmt::format("{} {}", _system.sysname, SystemVersion()); }
    std::string Model() const override { return fmt::format("Desktop ({})", _system.machine); }
    std::string AppVersion() const override { return LUMBO_VERSION; }
    std::string AppId() const override { return settings::Text("appId"); }

    std::string SystemVersion() const override {
        const std::string release = _system.release;
        // Cuts the release at its first character that is neither digit nor dot:
        // "6.8.0-45-generic" gives "6.8.0". With no such character the whole release is kept.
        return release.substr(0, release.find_first_not_of("0123456789."));
    }

    /// The machine's own id is not for sending anywhere, so this is a shorter digest of it.
    std::string UniqueId() const override {
        const std::string machine = ReadFile("/etc/machine-id").value_or("");
        // A missing or short id gives an empty answer, since a digest of the app id alone would be
        // the same on every such machine.
        return machine.size() < MACHINE_ID_LENGTH ? "" : Digest(AppId() + machine);
    }

private:
    static constexpr size_t MACHINE_ID_LENGTH = 32;

    std::string _language;
    utsname _system{};
};

/// Shakes the first device that can rumble, if there is one.
class RumbleHaptics : public Haptics {
public:
    void Play(Haptic kind) override {
        struct Pulse {
            float strength;
            Uint32 milliseconds;
        };
        constexpr std::array<Pulse, 4> PULSES = {{{0.25f, 20}, {0.5f, 35}, {0.9f, 60}, {0.6f, 120}}};

        if (!IsOnScreen()) return;
        // The flag is set before the search, so a search that finds nothing is not repeated at
        // each pulse.
        if (!std::exchange(_searched, true)) FindDevice();
        const Pulse pulse = PULSES.at(static_cast<size_t>(kind));
        if (_device) SDL_HapticRumblePlay(_device, pulse.strength, pulse.milliseconds);
    }

private:
    void FindDevice() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
        SDL_Haptic* device = SDL_HapticOpen(0);
        // Kept only once rumble is set up, so a null check is all that Play needs.
        if (device && SDL_HapticRumbleInit(device) == 0) _device = device;
    }

    bool _searched = false;
    SDL_Haptic* _device = nullptr;  // closed when SDL quits
};

/// Without a screen there is no system clipboard, and the text stays in the game.
class DesktopClipboard : public Clipboard {
public:
    std::string Text() const override {
        if (!IsOnScreen()) return _text;
        const SdlMemory<char> text(SDL_GetClipboardText(), &SDL_free);
        return text ? text.get() : "";
    }

    void SetText(std::string_view text) override {
        // The copy also gives SDL the closing zero that a view need not have.
        _text = text;
        if (IsOnScreen()) SDL_SetClipboardText(_text.c_str());
    }

private:
    std::string _text;
};

class BrowserLinks : public Links {
public:
    void Open(std::string_view url) override {
        if (url.empty()) return engine::log::Info("No page to open: its address is not set");
        if (!IsWebAddress(url)) return engine::log::Warning("Not opening {}: it is no web address", url);
        if (!IsOnScreen()) return engine::log::Info("No screen to open {} on", url);
        if (SDL_OpenURL(std::string(url).c_str()) != 0) engine::log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
};

}  // namespace

std::string NewGuid() {
    std::random_device source;
    // The format sets the version digit to 4 and the variant bits to binary 10, as a random GUID
    // has them. Shifting the third number by 18 leaves 14 bits, at most 0x3fff, so the fourth
    // group runs from 8000 to bfff. Its low 16 bits go into the last group, and no bit is used
    // twice.
    const uint32_t first = source(), second = source(), third = source(), fourth = source();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", first, second >> 16, second & 0xfff,
                       0x8000 | third >> 18, third & 0xffff, fourth);
}

void desktop::InstallDevice(const std::string& language) {
    Device::Install<DesktopDevice>(language);
    Haptics::Install<RumbleHaptics>();
    Clipboard::Install<DesktopClipboard>();
    Links::Install<BrowserLinks>();
}

}  // namespace platform
