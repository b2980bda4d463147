#pragma once
// Fans analytics reports out to the sinks the scene lists. Built when the start scene opens.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/IAnalytics.h"
#include "shell/bus/Singleton.h"

namespace qb {

class AnalyticsMgr : public SingletonMonobehaviour<AnalyticsMgr> {
  public:
    enum class AnalyticType : std::int32_t {
        None = 0,
        EngineAnalytics = 1,
        CloudAnalytics = 2,
        AttributionAnalytics = 3
    };

    explicit AnalyticsMgr(std::vector<AnalyticType> typeAnalytics = {AnalyticType::CloudAnalytics});
    const char* TypeName() const override { return "AnalyticsMgr"; }

    void Start() override { SetUpSinks(); }
    // Creates the listed sinks, in order, then initialises each; later calls change nothing.
    void SetUpSinks();

    void OnTrackingEvent(AnalyticType typeTracking, const std::string& eventName,
                         const std::vector<std::string>& paramValue);
    void OnAdRevenue(const AdRevenueParam& adInfo);
    void OnSendAnalytics(const std::string& nameEvent, const ObserverParam* param);

    IAnalytics* Sink(AnalyticType type) const;  // null when not set up

  private:
    std::vector<AnalyticType> _typeAnalytics;
    std::map<AnalyticType, std::unique_ptr<IAnalytics>> _arrAnalytics;
    bool _setUp = false;
};

}  // namespace qb
