/*
 * Runs the consent flow as a chain of callbacks: update the status, load the form if there is one,
 * show it if consent is required, then load it again. The chain ends when a step fails, no form is
 * available or the status is no longer Required. Three flags record how far it has come, and
 * WaitForConsent reads two of them for callers that must hold back.
 */
#include "services/consent/ump_manager.h"

#include "engine/base/log.h"
#include "platform/permissions.h"
#include "platform/settings.h"
#include "toolkit/util/text.h"

namespace {

using platform::Consent;

bool IsObtained() {
    return Consent::Get().CurrentStatus() == Consent::Status::Obtained;
}

/// Logs a step's answer, and tells whether the flow goes on.
bool Succeeded(std::string_view step, const std::string& error) {
    // An empty text stands for success here and in the callbacks that pass their error on.
    error.empty() ? engine::log::Info("UMP - {}", step) : engine::log::Error("UMP - {}: {}", step, error);
    return error.empty();
}

}  // namespace

void UmpManager::Awake() {
    I = this;
    KeepAcrossScenes();
}

void UmpManager::Start() {
    engine::log::Info("UMP - Start");
    const Consent::Request request{.debugGeography = "EEA",
                                   .testDeviceIds = platform::settings::List("consentTestDevices")};
    Consent::Get().Update(this, request, [this](std::string error) { OnConsentInfoUpdated(error); });
}

bool UmpManager::WaitForConsent() const {
    // _needShowPopup is not lowered again, so after a form was called for, only the status
    // Obtained ends the wait.
    return !_popupLoaded || (_needShowPopup && !IsObtained());
}

bool UmpManager::IsShowedConsent() const {
    // Does not look at the flags, so it cannot tell whether the status has arrived; WaitForConsent
    // can.
    return !Consent::Get().IsFormAvailable() || IsObtained();
}

void UmpManager::CheckAndLoadConsentFormForiOS() {
    StartRoutine(CheckAndLoadConsentFormRoutine());
}

void UmpManager::ResetConsent() {
    // Touches the platform's record only. The flags here keep their values, and the flow does not
    // start over.
    Consent::Get().Reset();
}

engine::Routine UmpManager::CheckAndLoadConsentFormRoutine() {
    // Waits with no time limit, but a failed update raises the flag too, so any answer lets it go
    // on.
    co_await engine::Until([this] { return _consentInfoUpdated; });
    CheckAndLoadConsentForm();
}

void UmpManager::OnConsentInfoUpdated(const std::string& error) {
    // Raised before the error is looked at: a failed update must also release those who wait on
    // WaitForConsent.
    _consentInfoUpdated = _popupLoaded = true;
    if (Succeeded("OnConsentInfoUpdated", error)) CheckAndLoadConsentForm();
}

void UmpManager::CheckAndLoadConsentForm() {
    const bool available = Consent::Get().IsFormAvailable();
    engine::log::Info("UMP - CheckAndLoadConsentForm, available {}", toolkit::BoolText(available));
    if (available) LoadConsentForm();
}

void UmpManager::LoadConsentForm() {
    engine::log::Info("UMP - LoadConsentForm");
    Consent::Get().LoadForm(this, [this](std::string error) { OnLoadConsentForm(error); });
}

void UmpManager::OnLoadConsentForm(const std::string& error) {
    // Indexed by the number of the status, so the names must keep the order of Consent::Status. A
    // number past the last name makes at() throw.
    constexpr std::array STATUS_NAMES = {"NotDetermined", "NotRequired", "Required", "Obtained"};

    if (!Succeeded("OnLoadConsentForm", error)) return;
    const Consent::Status status = Consent::Get().CurrentStatus();
    engine::log::Info("UMP - ConsentStatus {}", STATUS_NAMES.at(static_cast<size_t>(status)));
    if (status != Consent::Status::Required) return;

    _needShowPopup = true;
    Consent::Get().ShowForm(this, [this](std::string showError) { OnShowForm(showError); });
}

void UmpManager::OnShowForm(const std::string& error) {
    // A closed form does not prove consent. Loading again leads back to OnLoadConsentForm, which
    // reads the status afresh and shows the form once more if it is still Required.
    if (Succeeded("OnShowForm", error)) LoadConsentForm();
}
