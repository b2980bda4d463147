#pragma once
// Decides when an ad may be shown and always hands control back through the caller's callback. It is also
// the shell's AdsPort, so the app installs it with ShellServices::Install.
#include <functional>
#include <memory>
#include <optional>

#include "services/AdConfig.h"
#include "services/IAd.h"
#include "shell/boot/ShellServices.h"
#include "shell/bus/Singleton.h"

namespace qb {

class AnalyticsMgr;

class AdMgr : public SingletonMonobehaviour<AdMgr>, public AdsPort {
  public:
    // Without a config, OnInit reads the shipped one ("AdConfig"). Revenue goes to `analytics` when given,
    // else to AnalyticsMgr::Instance() at the time of each impression.
    explicit AdMgr(std::optional<AdConfig> config = std::nullopt, AnalyticsMgr* analytics = nullptr);
    ~AdMgr() override;
    const char* TypeName() const override { return "AdMgr"; }

    void OnInit() override;
    void OnInterstitialView(std::function<void()> onShowAdCompleted) override;
    // Success once the reward is earned; failure when no ad can be shown. Closed early: neither runs.
    void OnRewardView(std::function<void()> onRewardSuccess, std::function<void()> onRewardFail);
    bool IsRewardReady();
    void OnShowOpenAds(std::function<void()> onHiddentAppOpenAds) override;
    bool IsAppOpenAdsReady() override;
    void OnBannerView(bool value);
    void CallDeLayAction(float time, std::function<void()> callback);
    // The app calls this when it goes to the background (true) and comes back (false).
    void OnApplicationPause(bool paused);

    // AdsPort names for the same operations.
    void SetBannerView(bool visible) override { OnBannerView(visible); }
    bool IsRewardedReady() override { return IsRewardReady(); }
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFail) override {
        OnRewardView(std::move(onSuccess), std::move(onFail));
    }

    float TimeShowAd() const { return _timeShowAd; }
    int TimeDelayAds() const { return _timeDelayAds; }
    IAd* Ad() const { return _ad.get(); }

  private:
    void Finished();  // an ad closed or a reward was earned: the interstitial gap starts now

    std::optional<AdConfig> _config;
    AnalyticsMgr* _analytics;
    std::unique_ptr<IAd> _ad;
    float _timeShowAd = -1;
    int _timeDelayAds = 0;
};

}  // namespace qb
