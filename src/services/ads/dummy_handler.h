#pragma once

#include <map>
#include <set>

#include "engine/scene/component.h"
#include "services/ads/advertising_handler.h"

namespace ui {
class Button;
class Rect;
}  // namespace ui

/// The dummy network's canvas: a placeholder for each format.
class AdsDummyController : public engine::Component {
public:
    struct Panel {
        engine::Ref<engine::Node> root;
        engine::Ref<ui::Button> close;
    };
    struct Refs {
        engine::Ref<ui::Rect> bannerObject;
        // Needs an entry for every format that is shown or closed, since `at` throws on a missing
        // one. The banner has its own object instead.
        std::map<platform::AdFormat, Panel> panels;
        // Ends the rewarded panel with true, where that panel's close button gives false.
        engine::Ref<ui::Button> reward;
    };

    explicit AdsDummyController(Refs refs) : _refs(std::move(refs)) {}

    void Init(const AdsData& settings);
    void SetBannerShown(bool shown);
    void ShowPanel(platform::AdFormat format) { _refs.panels.at(format).root->SetActive(true); }

    /// With what the placement's callback is to hear.
    engine::Signal<platform::AdFormat, bool> closed;

private:
    void Close(platform::AdFormat format, bool result);

    Refs _refs;
};

/// A network for development, whose ads are placeholders that load at once.
class DummyHandler : public AdvertisingHandler {
public:
    DummyHandler() : AdvertisingHandler(AdvertisingModules::Dummy) {}

    // Has to be given before ads can appear: without it the banner calls do nothing and a
    // full-screen show ends with false.
    void SetDummyController(engine::Ref<AdsDummyController> controller);

    // There is no network to wait for, so the handler is initialised before this returns.
    void Init(const AdsData&) override { MarkInitialized(); }
    bool IsGDPRRequired() const override { return false; }

    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override { HideBanner(); }

    void Request(Format format) override;
    bool IsLoaded(Format format) const override { return _loaded.contains(format); }
    void Show(Format format, const platform::AdShowing& showing) override;

private:
    engine::Ref<AdsDummyController> _dummyController;
    // A rewarded video is ready from the outset, while the other formats need a request first.
    std::set<Format> _loaded = {Format::Rewarded};
};
