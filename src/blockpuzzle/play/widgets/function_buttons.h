#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"

namespace blockpuzzle {

/// Shows another sprite while its object is pressed.
class SpriteSwap : public ui::PointerHandler {
public:
    struct Look {
        render::Sprite resting, pressed;
    };

    explicit SpriteSwap(engine::Ref<ui::Image> image) : _image(std::move(image)) {}

    void SetLook(Look look);

    void OnPointerDown(const ui::Pointer&) override { _image->SetSprite(_look.pressed); }
    void OnPointerUp(const ui::Pointer&) override { _image->SetSprite(_look.resting); }

private:
    engine::Ref<ui::Image> _image;
    Look _look;
};

/// The face of a button that switches something on and off.
struct SwitchFace {
    engine::Ref<SpriteSwap> swap;
    SpriteSwap::Look on, off;

    /// Does nothing for a switch that the scene left out.
    void Show(bool isOff) const;
};

}  // namespace blockpuzzle

/// The base of what gives the button on its object one job.
class ButtonFunction : public engine::Component {
public:
    virtual void OnClick() = 0;

    void Awake() override;

protected:
    ui::Button& Button() const { return *_button; }

private:
    engine::Ref<ui::Button> _button;
};

/// A button that flips a setting and shows it.
class ButtonToggle : public ButtonFunction {
public:
    explicit ButtonToggle(blockpuzzle::SwitchFace face) : _face(std::move(face)) {}

    void OnClick() override;

    void Start() override { UpdateUI(); }

private:
    virtual void ToggleSettingsValue() = 0;
    /// True when the setting is off.
    virtual bool GetSettingValue() const = 0;
    void UpdateUI();

    blockpuzzle::SwitchFace _face;
};

class ButtonVibration : public ButtonToggle {
public:
    using ButtonToggle::ButtonToggle;

    void OnClick() override;

private:
    void ToggleSettingsValue() override;
    bool GetSettingValue() const override;
};

class ButtonLeaderboard : public ButtonFunction {
public:
    void OnClick() override;
};

/// Opens the game's store page.
class ButtonRate : public ButtonFunction {
public:
    void OnClick() override;
};

class ButtonShareFacebook : public ButtonFunction {
public:
    void OnClick() override;
};

/// Can be pressed once, and only while a rewarded ad is loaded.
class ButtonWatchRewardAds : public ButtonFunction {
public:
    void OnClick() override { Button().SetInteractable(false); }

    void Start() override;
};

/// Knows where the game can be rated.
class RateManager : public engine::Component {
public:
    static inline engine::Ref<RateManager> instance;

    static std::string GetCurrentPlatformStoreURL();

    void Awake() override { instance = this; }
};

/// Gives a click sound to every active button at or below its object.
class SoundButton : public engine::Component {
public:
    void Start() override;
};

/// Gives a click sound to the button on its object.
class SoundOneClickButton : public engine::Component {
public:
    void Start() override;
};
