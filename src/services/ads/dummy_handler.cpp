/*
 * Plays an ad network with the game's own panels. A request counts as loaded at once, and a show
 * opens the format's panel. The player's button press closes it and sends the result through
 * `closed`, which the handler passes on to the manager as `finish` and then `hidden`.
 */
#include "services/ads/dummy_handler.h"

#include "engine/ui/controls.h"
#include "toolkit/audio/sound_manager.h"

void AdsDummyController::Init(const AdsData& settings) {
    const Vec2 edge = settings.dummyContainer.bannerPosition == BannerPosition::Top ? ui::TOP : ui::BOTTOM;
    _refs.bannerObject->SetPlace(ui::Band(edge, 0, _refs.bannerObject->SizeDelta().y).Pivot(edge));

    for (const auto& [format, panel] : _refs.panels) {
        const bool result = format != platform::AdFormat::Rewarded;  // closing a video earns nothing
        panel.close->clicked.Connect(this, [this, format = format, result] { Close(format, result); });
    }
    _refs.reward->clicked.Connect(this, [this] { Close(platform::AdFormat::Rewarded, true); });
    KeepAcrossScenes();
}

void AdsDummyController::SetBannerShown(bool shown) {
    _refs.bannerObject->SetActive(shown);
}

void AdsDummyController::Close(platform::AdFormat format, bool result) {
    SoundManager::Play(SoundManager::SOUND_BUTTON_CLICK);
    // The panel goes down before the signal, so a listener that shows the same format again does
    // not have its new panel hidden.
    _refs.panels.at(format).root->SetActive(false);
    closed(format, result);
}

// The controller's own `Init` is not called here, and until it has run the panels' buttons close
// nothing.
void DummyHandler::SetDummyController(engine::Ref<AdsDummyController> controller) {
    _dummyController = std::move(controller);
    _dummyController->closed.Connect(this, [](Format format, bool result) {
        ChannelOf(format).finish(result);
        ChannelOf(format).hidden();
    });
}

void DummyHandler::ShowBanner() {
    if (_dummyController) _dummyController->SetBannerShown(true);
}

void DummyHandler::HideBanner() {
    if (_dummyController) _dummyController->SetBannerShown(false);
}

void DummyHandler::Request(Format format) {
    // Nothing takes a format out again, so it stays ready after it has been shown.
    _loaded.insert(format);
    ChannelOf(format).loaded();
}

void DummyHandler::Show(Format format, const platform::AdShowing&) {
    // Without a canvas there is no button to end the ad, so the result is given at once.
    if (!_dummyController) return ChannelOf(format).finish(false);
    _dummyController->ShowPanel(format);
    ChannelOf(format).displayed();
}
