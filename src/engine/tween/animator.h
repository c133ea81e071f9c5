#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tween {

/// Named animations and skins over an object tree. The template supplies both; components play them by name.
class Animator : public engine::Component {
public:
    /// Puts the parts in their first pose and gives the tween that moves them.
    using Clip = std::function<Handle()>;

    void AddClip(std::string name, Clip clip);
    /// `dress` gives the parts their sprites or colours.
    void AddSkin(std::string name, engine::Action dress);

    bool HasClip(const std::string& name) const { return _clips.contains(name); }
    bool HasSkin(const std::string& name) const { return _skins.contains(name); }

    /// Both throw for an unknown name.
    void SetSkin(const std::string& name);
    void Play(const std::string& name, bool loop = false);
    void Stop();
    bool IsPlaying() const { return _playing.IsActive(); }

    /// With the clip's name, each time it reaches its end.
    engine::Signal<const std::string&> completed;

    void OnDestroy() override { Stop(); }

private:
    std::map<std::string, Clip> _clips;
    std::map<std::string, engine::Action> _skins;
    Handle _playing;
};

}  // namespace tween
