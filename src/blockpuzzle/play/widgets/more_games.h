#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"

/// Shows a picture from the web in the image on its object, which stays invisible until the picture has arrived.
class WWWImage : public engine::Component {
public:
    std::string url;
    engine::Action delegateImageLoaded;

    void LoadUrl();

    void Awake() override;

private:
    void Show(const render::Sprite& picture);
};

/// Advertises another game with a downloaded picture, and opens its store page.
class ButtonMoreGames : public engine::Component {
public:
    struct Refs {
        engine::Ref<WWWImage> wwwImage;
        engine::Ref<ui::Button> button;
    };

    explicit ButtonMoreGames(Refs refs) : _refs(std::move(refs)) {}

    /// Takes "picture address&app id". Anything less hides the object, and gives false.
    bool LoadData(std::string_view data);
    void ShowGame();

protected:
    const Refs& Parts() const { return _refs; }

private:
    Refs _refs;
    std::string appID;
};

/// The same, with a button that appears only with its picture.
class ButtonShowNewGame : public ButtonMoreGames {
public:
    using ButtonMoreGames::ButtonMoreGames;

    void Awake() override;
};

struct MoreGamesContainer : engine::Component {
    std::vector<engine::Ref<ButtonMoreGames>> buttons;
};
