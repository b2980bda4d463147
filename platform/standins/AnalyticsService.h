#pragma once
// Stand-in for a hosted analytics service. Events with typed parameters are appended as JSON lines to
// "analytics.jsonl" in the data folder, so a person or a test reads exactly what was sent:
//   {"event":"ad_impression","params":{"ad_platform":"android",...,"value":0.0012,"currency":"USD"}}
// Text parameters stay JSON strings and numeric ones JSON numbers. The readiness check answers from a
// worker thread, like the hosted service's own.
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace qb {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
};

enum class AnalyticsDependencyStatus { Available, UnavailableDisabled, UnavailableMissing };

class AnalyticsService {
  public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    // The service's predefined event and parameter names.
    static constexpr const char* kEventLevelStart = "level_start";
    static constexpr const char* kEventLevelEnd = "level_end";
    static constexpr const char* kEventSelectContent = "select_content";
    static constexpr const char* kParameterLevelName = "level_name";
    static constexpr const char* kParameterSuccess = "success";
    static constexpr const char* kParameterContentType = "content_type";

    AnalyticsService() = default;
    ~AnalyticsService();  // waits for a readiness check still running
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    static AnalyticsService& Current();
    static void SetCurrent(AnalyticsService* service);  // not owned; null restores the default

    // Checks (and repairs) what the service needs; `onDone` runs on a worker thread, soon.
    void CheckAndFixDependenciesAsync(std::function<void(AnalyticsDependencyStatus)> onDone);
    void SetDependencyStatus(AnalyticsDependencyStatus status) { _status = status; }  // what the check finds
    void WaitForChecks();  // tests: join the worker

    // Main thread only. A file that cannot be written gives a warning; the event is lost, play goes on.
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});

  private:
    AnalyticsDependencyStatus _status = AnalyticsDependencyStatus::Available;
    std::jthread _check;
};

}  // namespace qb
