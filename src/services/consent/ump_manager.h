#pragma once

#include <string>

#include "engine/scene/component.h"

/// Asks for privacy consent at the start, and shows the form again for as long as consent is required.
class UmpManager : public engine::Component {
public:
    static inline engine::Ref<UmpManager> I;

    /// The status has not arrived yet, or the form was shown and consent is not given.
    bool WaitForConsent() const;
    /// There is no form, or consent is given.
    bool IsShowedConsent() const;
    /// Looks for the form again once the status has arrived.
    void CheckAndLoadConsentFormForiOS();
    static void ResetConsent();

    void Awake() override;
    void Start() override;

private:
    engine::Routine CheckAndLoadConsentFormRoutine();
    void OnConsentInfoUpdated(const std::string& error);
    void CheckAndLoadConsentForm();
    void LoadConsentForm();
    void OnLoadConsentForm(const std::string& error);
    void OnShowForm(const std::string& error);

    bool _consentInfoUpdated = false, _popupLoaded = false, _needShowPopup = false;
};
