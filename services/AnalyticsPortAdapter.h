#pragma once
// The shell's AnalyticsPort over AnalyticsMgr.
#include <string>
#include <vector>

#include "services/AnalyticsMgr.h"
#include "shell/boot/ShellServices.h"

namespace qb {

class AnalyticsPortAdapter : public AnalyticsPort {
  public:
    explicit AnalyticsPortAdapter(AnalyticsMgr& analytics) : _analytics(analytics) {}

    // The event named by the hub button's label, without parameters, once the service is ready.
    void OnMiniGameOpened(const std::string& displayName) override;
    // A game's own event through the cloud sink, with (name, value) pairs.
    void OnTrackingEvent(const std::string& eventName, const std::vector<std::string>& paramValue) override;

  private:
    AnalyticsMgr& _analytics;
};

}  // namespace qb
