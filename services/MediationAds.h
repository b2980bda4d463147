#pragma once
// The ad implementation over the mediation SDK (AdNetwork::Current()): loads each format, retries failed
// loads with a capped back-off of 2, 4, 8, 16, 32 and then 64 seconds, and turns the SDK's callbacks into
// the callers' completion callbacks.
#include <functional>
#include <memory>
#include <string>

#include "platform/standins/AdNetwork.h"
#include "services/AdConfig.h"
#include "services/IAd.h"

namespace qb {

class MediationAds : public IAd {
  public:
    // Identifies the mediation service in revenue reports.
    static constexpr const char* kAdSource = "ad_mediation";
    // Runs a callback after some seconds of game time (AdMgr's delay).
    using DelayFn = std::function<void(float seconds, std::function<void()> callback)>;

    MediationAds(AdConfig config, DelayFn delay);
    ~MediationAds() override;
    MediationAds(const MediationAds&) = delete;
    MediationAds& operator=(const MediationAds&) = delete;

    void OnInit(std::function<void(const AdRevenueParam&)> onPaid) override;
    bool IsRewardReady() override;
    bool IsInterReady() override;
    void OnShowInter(std::function<void()> callback) override;
    void OnShowBanner() override;
    void OnShowReward(std::function<void()> OnEarnReward, std::function<void()> OnFailEarnReward) override;
    void OnShowAppOpenAds(std::function<void()> callback) override;
    void OnHideBanner() override;
    bool IsAppOpenAdsReady() override;

    bool IsShowingAds() const { return isShowingAds; }
    int InterstitialRetryAttempt() const { return interstitialRetryAttempt; }
    int RewardedRetryAttempt() const { return rewardedRetryAttempt; }
    int AppOpenRetryAttempt() const { return appopenRetryAttempt; }
    // 2^min(6, attempt) seconds.
    static float RetryDelay(int attempt);

  private:
    void OnSdkInitialized();
    void InitializeAppOpenAds();
    void InitializeInterstitialAds();
    void InitializeBannerAds();
    void InitializeRewardedAds();
    void ApplyConsent();
    void LoadAppOpen();
    void LoadInterstitial();
    void LoadRewarded();
    void RetryLoad(int& attempt, void (MediationAds::*load)());
    void Paid(const AdInfo& info, const char* format);
    void Later(float seconds, std::function<void()> fn);
    // Closes the full-screen ad that was showing and hands control back.
    void FinishShowing(std::function<void()>& callback);

    AdConfig _config;
    DelayFn _delay;
    AdNetwork& _network;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);  // delayed calls check it is still there

    std::string SdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string AppOpenAdUnitId;
    bool isShowingAds = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int appopenRetryAttempt = 0;
    std::function<void(const AdRevenueParam&)> onPaid;
    std::function<void()> OnAdClose;
    std::function<void()> OnEarnReward;
    std::function<void()> OnFailEarnReward;
    bool _bannerCreated = false;
    bool _bannerWanted = false;
};

}  // namespace qb
