#pragma once

#include <array>
#include <optional>

#include "engine/base/signal.h"
#include "platform/ad_network.h"
#include "services/ads/ads_data.h"

/// The ad manager's adapter to one network. The three full-screen formats are loaded and shown alike, and each ad's
/// end is reported through the manager.
class AdvertisingHandler : public engine::Tracked {
public:
    using Format = platform::AdFormat;

    explicit AdvertisingHandler(AdvertisingModules moduleType) : _moduleType(moduleType) {}

    AdvertisingModules ModuleType() const { return _moduleType; }
    /// Also writes the answer to the console.
    bool IsInitialized() const;

    /// Starts the network. The handler is initialised once that can load.
    virtual void Init(const AdsData& settings) = 0;
    virtual bool IsGDPRRequired() const = 0;
    virtual void SetGDPR(bool /*state*/) {}

    virtual void RequestBanner() {}
    virtual void UpdatePositionBanner() {}
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() {}

    virtual void Request(Format format) = 0;
    virtual bool IsLoaded(Format format) const = 0;
    virtual void Show(Format format, const platform::AdShowing& showing) = 0;

    /// Gives a format its automatic retries back.
    void ResetFailCount(Format format) { RetriesOf(format) = {}; }

protected:
    static constexpr int RETRY_ATTEMPT_DEFAULT_VALUE = 1;

    struct Retries {
        /// A load that succeeds starts the waits over, but only a reset forgets the failures.
        int attempt = RETRY_ATTEMPT_DEFAULT_VALUE;
        int failures = 0;
    };

    /// The manager's events and operations for one full-screen format.
    struct Channel {
        engine::Signal<>& loaded;
        engine::Signal<>& loadFailed;
        engine::Signal<>& displayed;
        engine::Signal<>& clicked;
        engine::Signal<>& hidden;
        void (*finish)(bool result);
        void (*request)(bool resetFailCount, std::optional<AdvertisingModules> module);
    };

    static Channel ChannelOf(Format format);
    Retries& RetriesOf(Format format) { return _retries.at(static_cast<size_t>(format)); }
    void MarkInitialized();
    /// `IsInitialized`, without the line.
    bool IsStarted() const { return _isInitialized; }

private:
    AdvertisingModules _moduleType;
    std::array<Retries, 4> _retries;
    bool _isInitialized = false;
};
