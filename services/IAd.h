#pragma once
// What the pacing in AdMgr asks of an ad implementation. Every show call hands control back through its
// callback, also when nothing can be shown.
#include <functional>

#include "services/AdRevenueParam.h"

namespace qb {

class IAd {
  public:
    virtual ~IAd() = default;
    virtual void OnInit(std::function<void(const AdRevenueParam&)> onPaid) = 0;
    virtual bool IsRewardReady() = 0;
    virtual bool IsInterReady() = 0;
    virtual void OnShowInter(std::function<void()> callback) = 0;
    virtual void OnShowBanner() = 0;
    virtual void OnShowReward(std::function<void()> OnEarnReward, std::function<void()> OnFailEarnReward) = 0;
    virtual void OnShowAppOpenAds(std::function<void()> callback) = 0;
    virtual void OnHideBanner() = 0;
    virtual bool IsAppOpenAdsReady() = 0;
};

}  // namespace qb
