#include "MediationAds.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/core/Log.h"
#include "platform/standins/ConsentService.h"

namespace qb {
namespace {

// Take a stored callback out before running it, so it may store a new one.
void RunAndClear(std::function<void()>& callback) {
    auto fn = std::move(callback);
    callback = nullptr;
    if (fn) fn();
}

}  // namespace

MediationAds::MediationAds(AdConfig config, DelayFn delay)
    : _config(std::move(config)), _delay(std::move(delay)), _network(AdNetwork::Current()) {}

MediationAds::~MediationAds() {
    for (int i = 0; i < kAdFormatCount; ++i) _network.SetListener(static_cast<AdFormat>(i), {});
}

float MediationAds::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(6, attempt)));
}

void MediationAds::Later(float seconds, std::function<void()> fn) {
    std::weak_ptr<int> alive = _alive;
    auto guarded = [alive, fn = std::move(fn)] {
        if (!alive.expired()) fn();
    };
    if (_delay) _delay(seconds, std::move(guarded));
}

void MediationAds::OnInit(std::function<void(const AdRevenueParam&)> paid) {
    onPaid = std::move(paid);
    _config.OnChangeAdsConfig(BannerAdUnitId, InterstitialAdUnitId, RewardedAdUnitId, AppOpenAdUnitId,
                              SdkKey);
    _network.SetSdkKey(SdkKey);
    std::weak_ptr<int> alive = _alive;
    _network.Initialize([this, alive] {
        if (!alive.expired()) OnSdkInitialized();
    });
}

void MediationAds::OnSdkInitialized() {
    InitializeAppOpenAds();
    Later(3.5f, [this] {
        InitializeInterstitialAds();
        InitializeBannerAds();
        InitializeRewardedAds();
    });
}

void MediationAds::RetryLoad(int& attempt, void (MediationAds::*load)()) {
    ++attempt;
    Later(RetryDelay(attempt), [this, load] { (this->*load)(); });
}

void MediationAds::Paid(const AdInfo& info, const char* format) {
    if (onPaid) onPaid({"android", kAdSource, "normal", format, info.revenue, "USD"});
}

void MediationAds::FinishShowing(std::function<void()>& callback) {
    isShowingAds = false;
    RunAndClear(callback);
}

// ---- set-up ----

void MediationAds::InitializeAppOpenAds() {
    AdNetwork::Listener l;
    l.onLoaded = [this](const std::string&) { appopenRetryAttempt = 0; };
    l.onLoadFailed = [this](const std::string&, const std::string&) {
        RetryLoad(appopenRetryAttempt, &MediationAds::LoadAppOpen);
    };
    l.onDisplayFailed = [this](const AdInfo&, const std::string&) {
        FinishShowing(OnAdClose);
        LoadAppOpen();
    };
    l.onHidden = [this](const AdInfo&) {
        FinishShowing(OnAdClose);
        LoadAppOpen();
    };
    l.onRevenuePaid = [this](const AdInfo& info) { Paid(info, "AppOpenAds"); };
    _network.SetListener(AdFormat::AppOpen, std::move(l));
    LoadAppOpen();
}

void MediationAds::InitializeInterstitialAds() {
    AdNetwork::Listener l;
    l.onLoaded = [this](const std::string&) { interstitialRetryAttempt = 0; };
    l.onLoadFailed = [this](const std::string&, const std::string&) {
        RetryLoad(interstitialRetryAttempt, &MediationAds::LoadInterstitial);
    };
    l.onDisplayFailed = [this](const AdInfo&, const std::string&) {
        FinishShowing(OnAdClose);
        LoadInterstitial();
    };
    l.onHidden = [this](const AdInfo&) {
        FinishShowing(OnAdClose);
        LoadInterstitial();
    };
    l.onRevenuePaid = [this](const AdInfo& info) { Paid(info, "inter"); };
    _network.SetListener(AdFormat::Interstitial, std::move(l));
    LoadInterstitial();
}

void MediationAds::InitializeBannerAds() {
    AdNetwork::Listener l;
    l.onRevenuePaid = [this](const AdInfo& info) { Paid(info, "banner"); };
    _network.SetListener(AdFormat::Banner, std::move(l));
    ApplyConsent();
    _network.CreateBanner(BannerAdUnitId, AdBannerPosition::BottomCenter);
    _network.SetBannerExtraParameter(BannerAdUnitId, "adaptive_banner", "true");
    _network.SetBannerBackgroundColor(BannerAdUnitId, Color::Black());
    _bannerCreated = true;
    // A banner asked for before it existed shows now rather than being lost.
    if (_bannerWanted) _network.ShowBanner(BannerAdUnitId);
}

void MediationAds::InitializeRewardedAds() {
    AdNetwork::Listener l;
    l.onLoaded = [this](const std::string&) { rewardedRetryAttempt = 0; };
    l.onLoadFailed = [this](const std::string&, const std::string&) {
        RetryLoad(rewardedRetryAttempt, &MediationAds::LoadRewarded);
    };
    l.onDisplayFailed = [this](const AdInfo&, const std::string&) {
        OnEarnReward = nullptr;
        FinishShowing(OnFailEarnReward);
        LoadRewarded();
    };
    l.onHidden = [this](const AdInfo&) {
        // Closed: the reward, if earned, was already handed over; closing early gives nothing.
        isShowingAds = false;
        OnEarnReward = nullptr;
        OnFailEarnReward = nullptr;
        LoadRewarded();
    };
    l.onRewardReceived = [this](const AdInfo&) { RunAndClear(OnEarnReward); };
    l.onRevenuePaid = [this](const AdInfo& info) { Paid(info, "Reward"); };
    _network.SetListener(AdFormat::Rewarded, std::move(l));
    LoadRewarded();
}

// The stored consent may have changed since the last request (the settings' toggle): every request
// carries the current one.
void MediationAds::ApplyConsent() {
    _network.SetPersonalizedAds(ConsentService::Current().PersonalizedAds());
}

void MediationAds::LoadAppOpen() {
    ApplyConsent();
    _network.LoadAd(AdFormat::AppOpen, AppOpenAdUnitId);
}
void MediationAds::LoadInterstitial() {
    ApplyConsent();
    _network.LoadAd(AdFormat::Interstitial, InterstitialAdUnitId);
}

void MediationAds::LoadRewarded() {
    ApplyConsent();
    try {
        if (!_network.IsAdReady(AdFormat::Rewarded, RewardedAdUnitId))
            _network.LoadAd(AdFormat::Rewarded, RewardedAdUnitId);
    } catch (...) {
    }
}

// ---- readiness and showing ----

bool MediationAds::IsRewardReady() {
    return _network.IsAdReady(AdFormat::Rewarded, RewardedAdUnitId);
}
bool MediationAds::IsInterReady() {
    return _network.IsAdReady(AdFormat::Interstitial, InterstitialAdUnitId);
}
bool MediationAds::IsAppOpenAdsReady() {
    return _network.IsAdReady(AdFormat::AppOpen, AppOpenAdUnitId);
}

void MediationAds::OnShowInter(std::function<void()> callback) {
    // One full-screen ad at a time; a second request must not take over the first one's callback.
    if (isShowingAds || !IsInterReady()) {
        if (callback) callback();
        return;
    }
    OnAdClose = std::move(callback);
    isShowingAds = true;
    _network.ShowAd(AdFormat::Interstitial, InterstitialAdUnitId);
}

void MediationAds::OnShowAppOpenAds(std::function<void()> callback) {
    if (isShowingAds || !IsAppOpenAdsReady()) {
        if (callback) callback();
        return;
    }
    Log::Info("Show Open Ads: " + AppOpenAdUnitId);
    OnAdClose = std::move(callback);
    isShowingAds = true;
    _network.ShowAd(AdFormat::AppOpen, AppOpenAdUnitId);
}

void MediationAds::OnShowReward(std::function<void()> earn, std::function<void()> fail) {
    if (isShowingAds || !IsRewardReady()) {
        if (fail) fail();
        return;
    }
    OnEarnReward = std::move(earn);
    OnFailEarnReward = std::move(fail);
    isShowingAds = true;
    _network.ShowAd(AdFormat::Rewarded, RewardedAdUnitId);
}

void MediationAds::OnShowBanner() {
    _bannerWanted = true;
    if (_bannerCreated) _network.ShowBanner(BannerAdUnitId);
}

void MediationAds::OnHideBanner() {
    _bannerWanted = false;
    if (_bannerCreated) _network.HideBanner(BannerAdUnitId);
}

}  // namespace qb
