#include "platform/standins/AnalyticsService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/storage/DataFolder.h"

namespace qb {
namespace {

TEST(AnalyticsServiceTest, EventsAreJsonLinesWithTypedParametersInOrder) {
    ScopedTempDataFolder folder;
    AnalyticsService service;
    service.LogEvent("first", {{"zeta", "text"}, {"alpha", 0.25}});
    service.LogEvent("second");
    auto text = folder.folder().Read(AnalyticsService::kFileName);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "{\"event\":\"first\",\"params\":{\"zeta\":\"text\",\"alpha\":0.25}}\n"
              "{\"event\":\"second\",\"params\":{}}\n");
}

TEST(AnalyticsServiceTest, ReadinessIsReportedFromAnotherThread) {
    for (auto status :
         {AnalyticsDependencyStatus::Available, AnalyticsDependencyStatus::UnavailableMissing}) {
        AnalyticsService service;
        service.SetDependencyStatus(status);
        std::atomic<bool> called = false;
        std::atomic<bool> available = false;
        std::thread::id worker;
        service.CheckAndFixDependenciesAsync([&](AnalyticsDependencyStatus s) {
            worker = std::this_thread::get_id();
            available = s == AnalyticsDependencyStatus::Available;
            called = true;
        });
        service.WaitForChecks();
        EXPECT_TRUE(called);
        EXPECT_NE(worker, std::this_thread::get_id());
        EXPECT_EQ(available, status == AnalyticsDependencyStatus::Available);
    }
}

}  // namespace
}  // namespace qb
