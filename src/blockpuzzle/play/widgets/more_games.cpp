#include "blockpuzzle/play/widgets/more_games.h"

#include "platform/http.h"
#include "platform/store.h"
#include "toolkit/log/engine_log.h"
#include "toolkit/util/text.h"

void WWWImage::Awake() {
    RequireComponent<ui::Image>()->SetColor(Color::White().WithAlpha(0));
}

void WWWImage::LoadUrl() {
    platform::Http::Get().Send(this, {.url = url}, [this](const platform::HttpResponse& response) {
        const render::Sprite picture = response.Succeeded() ? render::Sprite::Decode(response.body) : render::Sprite();
        if (picture) {
            Show(picture);
        } else {
            EngineLog::LogW("WWWImage: no picture: {}", response.Succeeded() ? "not an image" : response.error);
        }
    });
}

void WWWImage::Show(const render::Sprite& picture) {
    const auto image = RequireComponent<ui::Image>();
    image->SetColor(Color::White());
    image->SetSprite(picture);
    engine::Invoke(delegateImageLoaded);
}

bool ButtonMoreGames::LoadData(std::string_view data) {
    const std::vector<std::string_view> parts = toolkit::Split(data, '&');
    if (parts.size() < 2) {
        SetActive(false);
        return false;
    }
    appID = parts[1];
    _refs.wwwImage->url = parts[0];
    _refs.wwwImage->LoadUrl();
    return true;
}

void ButtonMoreGames::ShowGame() {
    platform::Links::Get().OpenStorePage(appID);
}

void ButtonShowNewGame::Awake() {
    Parts().button->SetActive(false);
    Parts().wwwImage->delegateImageLoaded = [button = Parts().button] {
        if (button) button->SetActive(true);
    };
}
