/*
 * Plays named clips one at a time: each `Play` calls the clip's function for a fresh tween, which
 * replaces the one before.
 */
#include "engine/tween/animator.h"

namespace tween {

void Animator::AddClip(std::string name, Clip clip) {
    _clips[std::move(name)] = std::move(clip);
}

void Animator::AddSkin(std::string name, engine::Action dress) {
    _skins[std::move(name)] = std::move(dress);
}

void Animator::SetSkin(const std::string& name) {
    if (!HasSkin(name)) throw engine::Error("\"" + Path() + "\" has no skin \"" + name + "\"");
    _skins.at(name)();
}

void Animator::Play(const std::string& name, bool loop) {
    if (!HasClip(name)) throw engine::Error("\"" + Path() + "\" has no animation \"" + name + "\"");
    // Comes after the name check, so an unknown name leaves the current clip running.
    Stop();
    _playing = Sequence(this).Append(_clips.at(name)()).Loops(loop ? FOREVER : 1).OnStepComplete(this, [this, name] {
        completed(name);
    });
}

void Animator::Stop() {
    _playing.Kill();
}

}  // namespace tween
