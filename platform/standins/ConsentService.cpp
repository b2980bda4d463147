#include "platform/standins/ConsentService.h"

#include <memory>

#include "platform/storage/KeyValueStore.h"

namespace qb {
namespace {

ConsentService* g_current = nullptr;

Routine NextFrameCall(std::function<void()> fn) {
    co_await NextFrame{};
    if (fn) fn();
}

}  // namespace

ConsentService::~ConsentService() {
    if (g_current == this) g_current = nullptr;
}

ConsentService& ConsentService::Current() {
    if (g_current) return *g_current;
    static ConsentService fallback;
    return fallback;
}

void ConsentService::SetCurrent(ConsentService* service) {
    g_current = service;
}

void ConsentService::Later(std::function<void()> fn) {
    std::erase_if(_pending, [](const RoutineHandle& h) { return !h.Running(); });
    RoutineHandle handle = StartRoutine(NextFrameCall(std::move(fn)));
    if (handle.Running()) _pending.push_back(std::move(handle));
}

void ConsentService::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters, Done done) {
    Later([this, parameters, done = std::move(done)] {
        if (_failUpdate) {
            auto error = std::move(_failUpdate);
            _failUpdate.reset();
            if (done) done(error);
            return;
        }
        // Under the age of consent the form is not offered at all.
        bool asks = _consentRegion && !parameters.tagForUnderAgeOfConsent;
        if (!asks)
            _status = ConsentStatus::NotRequired;
        else if (Prefs::GetInt(kObtainedKey, 0) == 1)
            _status = ConsentStatus::Obtained;
        else
            _status = ConsentStatus::Required;
        _formAvailable = asks;
        if (done) done(std::nullopt);
    });
}

void ConsentService::LoadConsentForm(Done loaded) {
    Later([this, loaded = std::move(loaded)] {
        std::optional<std::string> error;
        if (_failFormLoad) {
            error = std::move(_failFormLoad);
            _failFormLoad.reset();
        } else if (!_formAvailable) {
            error = "No consent form available";
        }
        _formLoaded = !error;
        if (loaded) loaded(error);
    });
}

void ConsentService::ShowConsentForm(Done dismissed) {
    if (!_formLoaded || _formShowing || !_presenter) {
        std::string error = !_formLoaded   ? "Consent form not loaded"
                            : _formShowing ? "Consent form already showing"
                                           : "No consent form presenter";
        Later([dismissed = std::move(dismissed), error] {
            if (dismissed) dismissed(error);
        });
        return;
    }
    _formLoaded = false;
    _formShowing = true;
    // The presenter may answer at once; the dismissal still arrives on a later frame.
    auto answered = std::make_shared<bool>(false);
    _presenter->ShowConsentForm([this, answered, dismissed = std::move(dismissed)](bool personalised) {
        if (*answered) return;
        *answered = true;
        Prefs::SetInt(kObtainedKey, 1);
        Prefs::SetInt(kPersonalizedKey, personalised ? 1 : 0);
        _status = ConsentStatus::Obtained;
        _formShowing = false;
        Later([dismissed] {
            if (dismissed) dismissed(std::nullopt);
        });
    });
}

bool ConsentService::PersonalizedAds() const {
    return Prefs::GetInt(kPersonalizedKey, 0) == 1;
}

void ConsentService::SetPersonalizedAds(bool personalised) {
    Prefs::SetInt(kObtainedKey, 1);
    Prefs::SetInt(kPersonalizedKey, personalised ? 1 : 0);
    if (_status == ConsentStatus::Required) _status = ConsentStatus::Obtained;
}

void ConsentService::ForgetChoice() {
    Prefs::DeleteKey(kObtainedKey);
    Prefs::DeleteKey(kPersonalizedKey);
    _status = ConsentStatus::Unknown;
}

}  // namespace qb
