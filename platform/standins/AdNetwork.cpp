#include "platform/standins/AdNetwork.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace qb {
namespace {

constexpr float kEpsilon = 1e-4f;
AdNetwork* g_current = nullptr;

Routine Deferred(float unscaledDelay, std::function<void()> fn) {
    // Never answer inside the request itself, even with no delay.
    if (unscaledDelay > 0)
        co_await WaitUnscaledSeconds{unscaledDelay};
    else
        co_await NextFrame{};
    if (fn) fn();
}

// Copy before calling: a callback may replace the listener that holds it.
template <class Fn, class... Args>
void Fire(const Fn& fn, const Args&... args) {
    Fn copy = fn;
    if (copy) copy(args...);
}

}  // namespace

AdNetwork::AdNetwork() : AdNetwork(AdNetworkSettings::LoadFromContent()) {}

AdNetwork::AdNetwork(AdNetworkSettings settings)
    : _settings(std::move(settings)), _allUnavailable(_settings.allUnavailable), _rng(_settings.seed) {}

AdNetwork::~AdNetwork() {
    if (g_current == this) g_current = nullptr;
    _pending.clear();
    _showRoutine.Reset();
    _bannerRoutine.Reset();
}

AdNetwork& AdNetwork::Current() {
    if (g_current) return *g_current;
    static AdNetwork fallback;
    return fallback;
}

void AdNetwork::SetCurrent(AdNetwork* network) {
    g_current = network;
}

void AdNetwork::SetSdkKey(std::string key) {
    _sdkKey = std::move(key);
}

void AdNetwork::Initialize(std::function<void()> onInitialized) {
    if (_initialized || _initializing) {
        if (_initialized) Defer(0, std::move(onInitialized));
        return;
    }
    if (_sdkKey.empty()) Log::Warning("AdNetwork", "Initialize: no SDK key set");
    _initializing = true;
    Defer(_settings.initDelay, [this, done = std::move(onInitialized)] {
        _initialized = true;
        _initializing = false;
        if (done) done();
    });
}

void AdNetwork::SetListener(AdFormat format, Listener listener) {
    Slot(format).listener = std::move(listener);
}

AdInfo AdNetwork::Info(AdFormat format, const std::string& unit, const std::string& placement) const {
    return {unit, format, _settings.networkName, placement, _settings.For(format).revenue};
}

void AdNetwork::Record(AdFormat format, const char* call) {
    // A long run keeps only the recent past.
    if (_requests.size() >= 1000) _requests.erase(_requests.begin(), _requests.begin() + 500);
    _requests.push_back({Time::unscaledTime(), format, call, _personalized});
}

void AdNetwork::Defer(float unscaledDelay, std::function<void()> fn) {
    std::erase_if(_pending, [](const RoutineHandle& h) { return !h.Running(); });
    RoutineHandle handle = StartRoutine(Deferred(unscaledDelay, std::move(fn)));
    if (handle.Running()) _pending.push_back(std::move(handle));
}

void AdNetwork::LoadAd(AdFormat format, const std::string& adUnitId) {
    if (format == AdFormat::Banner) {
        Log::Warning("AdNetwork", "LoadAd: banners load through CreateBanner");
        return;
    }
    FormatSlot& slot = Slot(format);
    Record(format, "load");
    if (slot.state != LoadState::Idle) return;  // one request or one ad per format at a time
    slot.state = LoadState::Loading;
    Defer(_settings.For(format).loadDelay, [this, format, unit = adUnitId] { FinishLoad(format, unit); });
}

void AdNetwork::FinishLoad(AdFormat format, std::string unit) {
    FormatSlot& slot = Slot(format);
    std::string error;
    if (!_initialized)
        error = "SDK not initialised";
    else if (_allUnavailable)
        error = "No fill";
    else if (slot.failLoads > 0) {
        --slot.failLoads;
        error = "Load failed on request";
    } else {
        float fill = _settings.For(format).fillRate;
        if (fill < 1 && _rng.NextDouble() >= fill) error = "No fill";
    }
    if (!error.empty()) {
        slot.state = LoadState::Idle;
        Fire(slot.listener.onLoadFailed, unit, error);
        return;
    }
    slot.state = LoadState::Loaded;
    slot.loadedUnit = unit;
    Fire(slot.listener.onLoaded, unit);
}

bool AdNetwork::IsAdReady(AdFormat format, const std::string& adUnitId) const {
    const FormatSlot& slot = Slot(format);
    return !_allUnavailable && slot.state == LoadState::Loaded && slot.loadedUnit == adUnitId;
}

void AdNetwork::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    if (format == AdFormat::Banner) {
        Log::Warning("AdNetwork", "ShowAd: banners show through ShowBanner");
        return;
    }
    Record(format, "show");
    FormatSlot& slot = Slot(format);
    AdInfo info = Info(format, adUnitId, placement);
    if (_showing) return FailDisplay(format, info, "Another ad is showing");
    if (!IsAdReady(format, adUnitId)) return FailDisplay(format, info, "Ad not ready");
    slot.state = LoadState::Idle;  // the loaded ad is used up either way
    if (slot.failDisplay) {
        slot.failDisplay = false;
        return FailDisplay(format, info, "Display failed on request");
    }
    const AdFormatSettings& tuning = _settings.For(format);
    _showing = AdShowing{format,
                         adUnitId,
                         placement,
                         tuning.duration,
                         tuning.duration,
                         tuning.closableAfter <= 0 || tuning.duration <= 0,
                         format == AdFormat::Rewarded,
                         false};
    if (_presenter) _presenter->Show(format, tuning.duration, [this] { Close(); });
    _showRoutine = StartRoutine(RunShowing());
    Fire(slot.listener.onDisplayed, info);
    Fire(slot.listener.onRevenuePaid, info);
}

void AdNetwork::FailDisplay(AdFormat format, AdInfo info, std::string error) {
    Defer(0, [this, format, info = std::move(info), error = std::move(error)] {
        Fire(Slot(format).listener.onDisplayFailed, info, error);
    });
}

Routine AdNetwork::RunShowing() {
    while (_showing) {
        co_await NextFrame{};
        if (!_showing) co_return;
        AdShowing& s = *_showing;
        s.secondsLeft = std::max(0.0f, s.secondsLeft - Time::unscaledDeltaTime());
        float closableAfter = _settings.For(s.format).closableAfter;
        if (s.duration - s.secondsLeft + kEpsilon >= closableAfter) s.closable = true;
        if (s.secondsLeft > kEpsilon) continue;
        s.secondsLeft = 0;
        s.closable = true;
        if (s.grantsReward && !s.rewardEarned) {
            s.rewardEarned = true;
            Fire(Slot(s.format).listener.onRewardReceived, Info(s.format, s.adUnitIdentifier, s.placement));
        }
        co_return;
    }
}

bool AdNetwork::Close() {
    if (!_showing || !_showing->closable) return false;
    AdShowing closed = *_showing;
    _showing.reset();
    _showRoutine.Reset();
    if (_presenter) _presenter->Hide();
    Fire(Slot(closed.format).listener.onHidden,
         Info(closed.format, closed.adUnitIdentifier, closed.placement));
    return true;
}

void AdNetwork::Click() {
    if (_showing)
        Fire(Slot(_showing->format).listener.onClicked,
             Info(_showing->format, _showing->adUnitIdentifier, {}));
}

void AdNetwork::CreateBanner(const std::string& adUnitId, AdBannerPosition position) {
    if (!_initialized) {
        Log::Warning("AdNetwork", "CreateBanner: SDK not initialised");
        return;
    }
    Record(AdFormat::Banner, "create_banner");
    bool wasVisible = _banner && _banner->visible;
    _banner = Banner{{adUnitId, position, false, Color::Black()}, false};
    if (wasVisible) PresentBanner();
}

void AdNetwork::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                        const std::string& value) {
    if (!_banner || _banner->look.adUnitIdentifier != adUnitId) return;
    if (key == "adaptive_banner") _banner->look.adaptive = value == "true";
}

void AdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    if (_banner && _banner->look.adUnitIdentifier == adUnitId) _banner->look.background = color;
}

void AdNetwork::ShowBanner(const std::string& adUnitId) {
    Record(AdFormat::Banner, "show_banner");
    if (!_banner || _banner->look.adUnitIdentifier != adUnitId) {
        Log::Warning("AdNetwork", "ShowBanner: no banner created for unit " + adUnitId);
        return;
    }
    if (_banner->visible) return;
    _banner->visible = true;
    PresentBanner();
}

void AdNetwork::HideBanner(const std::string& adUnitId) {
    Record(AdFormat::Banner, "hide_banner");
    if (!_banner || _banner->look.adUnitIdentifier != adUnitId || !_banner->visible) return;
    _banner->visible = false;
    PresentBanner();
}

bool AdNetwork::IsBannerVisible() const {
    return _bannerPresented;
}

// Puts the banner on or off screen to match what was asked for and the "no ads" switch.
void AdNetwork::PresentBanner() {
    bool wanted = _banner && _banner->visible && !_allUnavailable;
    if (wanted == _bannerPresented) return;
    _bannerPresented = wanted;
    if (!wanted) {
        _bannerRoutine.Reset();
        if (_presenter) _presenter->HideBanner();
        return;
    }
    if (_presenter) _presenter->ShowBanner(_banner->look);
    BannerImpression();
    if (_settings.bannerRefresh > 0) _bannerRoutine = StartRoutine(RunBannerRefresh());
}

void AdNetwork::BannerImpression() {
    AdInfo info = Info(AdFormat::Banner, _banner->look.adUnitIdentifier, {});
    Fire(Slot(AdFormat::Banner).listener.onDisplayed, info);
    Fire(Slot(AdFormat::Banner).listener.onRevenuePaid, info);
}

Routine AdNetwork::RunBannerRefresh() {
    for (;;) {
        co_await WaitUnscaledSeconds{_settings.bannerRefresh};
        if (!_bannerPresented) co_return;
        BannerImpression();
    }
}

void AdNetwork::SetPresenter(AdNetworkPresenter* presenter) {
    _presenter = presenter;
    if (!_presenter) return;
    if (_showing) _presenter->Show(_showing->format, _showing->duration, [this] { Close(); });
    if (_bannerPresented) _presenter->ShowBanner(_banner->look);
}

void AdNetwork::SetAllUnavailable(bool unavailable) {
    _allUnavailable = unavailable;
    PresentBanner();
}

void AdNetwork::FailNextLoads(AdFormat format, int count) {
    Slot(format).failLoads = std::max(0, count);
}
void AdNetwork::FailNextDisplay(AdFormat format) {
    Slot(format).failDisplay = true;
}

}  // namespace qb
