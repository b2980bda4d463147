#include "AnalyticsPortAdapter.h"

#include "services/CloudAnalyticsMgr.h"

namespace qb {

void AnalyticsPortAdapter::OnMiniGameOpened(const std::string& displayName) {
    auto* cloud =
        dynamic_cast<CloudAnalyticsMgr*>(_analytics.Sink(AnalyticsMgr::AnalyticType::CloudAnalytics));
    if (cloud) cloud->Analytics_SendEvent_Custom(displayName);
}

void AnalyticsPortAdapter::OnTrackingEvent(const std::string& eventName,
                                           const std::vector<std::string>& paramValue) {
    _analytics.OnTrackingEvent(AnalyticsMgr::AnalyticType::CloudAnalytics, eventName, paramValue);
}

}  // namespace qb
