#pragma once

#include "shell/screens/c_screen.h"

class PortalScreenObject;

/// The home page. It steps aside while a page of the number-pair game shows.
class PortalScreen : public CScreen {
public:
    PortalScreen() : CScreen("screens/portal_screen") {}

    /// Opens the number-pair page of this mode.
    void OnEnterGame(GameMode mode);

protected:
    void OnInit() override;
    void OnRelease() override {}
    void OnShow() override;
    void OnHide(CScreen*) override {}
    void OnUpdate(float) override {}
    void OnCovered() override { Hide(false); }

private:
    engine::Ref<PortalScreenObject> _obj;
};
