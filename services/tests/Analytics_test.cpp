#include <nlohmann/json.hpp>

#include "AdsTestFixture.h"
#include "platform/core/Log.h"
#include "services/AnalyticsPortAdapter.h"
#include "services/EngineAnalyticsMgr.h"

namespace qb::testing {
namespace {

using Json = nlohmann::ordered_json;
using Type = AnalyticsMgr::AnalyticType;

std::vector<Json> Lines() {
    std::vector<Json> lines;
    auto text = DataFolder::Current().Read(AnalyticsService::kFileName);
    if (!text) return lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text->find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(Json::parse(text->substr(start, end - start)));
    return lines;
}

class AnalyticsTest : public ::testing::Test {
  protected:
    AnalyticsTest() {
        Time::Reset();
        RoutineRunner::Main().StopAll();
        CloudAnalyticsMgr::IsInitComplete = false;
    }
    ~AnalyticsTest() override {
        AnalyticsService::Current().WaitForChecks();
        AnalyticsService::Current().SetDependencyStatus(AnalyticsDependencyStatus::Available);
        CloudAnalyticsMgr::IsInitComplete = false;
        RoutineRunner::Main().StopAll();
    }
    void Ready(AnalyticsMgr& mgr) {
        mgr.SetUpSinks();
        AnalyticsService::Current().WaitForChecks();
    }
    ScopedTempDataFolder folder;
};

TEST_F(AdsFixture, EveryPaidImpressionIsAnAdImpressionLine) {
    Start();
    ads->OnBannerView(true);
    ads->OnInterstitialView({});
    WatchToEnd();
    ads->OnRewardView({}, {});
    WatchToEnd();
    RunFor(31);
    ads->OnShowOpenAds({});
    WatchToEnd();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    std::vector<std::string> formats;
    for (const auto& line : lines) {
        EXPECT_EQ(line["event"], "ad_impression");
        std::vector<std::string> names;
        for (const auto& [name, value] : line["params"].items()) names.push_back(name);
        EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format",
                                                   "value", "currency"}));
        EXPECT_EQ(line["params"]["ad_platform"], "android");
        EXPECT_EQ(line["params"]["ad_unit_name"], "normal");
        EXPECT_TRUE(line["params"]["value"].is_number_float());
        EXPECT_DOUBLE_EQ(line["params"]["value"].get<double>(), 0.5);
        EXPECT_EQ(line["params"]["currency"], "USD");
        formats.push_back(line["params"]["ad_format"]);
    }
    EXPECT_EQ(formats, (std::vector<std::string>{"banner", "inter", "Reward", "AppOpenAds"}));
}

TEST_F(AnalyticsTest, CurrencyIsAlwaysUsdAndSinksWithoutTheTypeStaySilent) {
    AnalyticsMgr mgr({Type::CloudAnalytics});
    Ready(mgr);
    mgr.OnAdRevenue({"android", "src", "normal", "inter", 0.25, "EUR"});
    mgr.OnTrackingEvent(Type::EngineAnalytics, "Mini_TicTacToe", {"BoardType", "Line_3"});
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["params"]["currency"], "USD");
}

TEST_F(AnalyticsTest, TrackingEventsArePairsAndAnOddListLogsNothing) {
    AnalyticsMgr mgr({Type::CloudAnalytics});
    mgr.SetUpSinks();  // tracking events do not wait for readiness
    CapturingLogSink log;
    mgr.OnTrackingEvent(Type::CloudAnalytics, "Mini_TicTacToe", {"BoardType", "Line_3", "PlayType"});
    mgr.OnTrackingEvent(Type::CloudAnalytics, "Mini_TicTacToe", {"BoardType", "Line_3", "PlayType", "AI"});
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].dump(),
              R"({"event":"Mini_TicTacToe","params":{"BoardType":"Line_3","PlayType":"AI"}})");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AnalyticsTest, NoSinksOrADuplicateType) {
    CapturingLogSink log;
    AnalyticsMgr none(std::vector<Type>{});
    none.SetUpSinks();
    none.OnAdRevenue({});
    none.OnTrackingEvent(Type::CloudAnalytics, "e", {});
    EXPECT_TRUE(Lines().empty());

    AnalyticsMgr twice(
        {Type::EngineAnalytics, Type::CloudAnalytics, Type::EngineAnalytics, Type::AttributionAnalytics});
    twice.SetUpSinks();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_NE(dynamic_cast<EngineAnalyticsMgr*>(twice.Sink(Type::EngineAnalytics)), nullptr);
    EXPECT_NE(twice.Sink(Type::CloudAnalytics), nullptr);
    EXPECT_EQ(twice.Sink(Type::AttributionAnalytics), nullptr);
}

TEST_F(AnalyticsTest, ReadinessGatesTheLevelAndCustomEvents) {
    for (bool available : {false, true}) {
        CloudAnalyticsMgr::IsInitComplete = false;
        AnalyticsService::Current().SetDependencyStatus(
            available ? AnalyticsDependencyStatus::Available : AnalyticsDependencyStatus::UnavailableMissing);
        AnalyticsMgr mgr({Type::CloudAnalytics});
        AnalyticsPortAdapter port(mgr);
        port.OnMiniGameOpened("Connect Four");  // before the check: dropped
        Ready(mgr);
        EXPECT_EQ(CloudAnalyticsMgr::IsInitComplete, available);
        port.OnMiniGameOpened("Connect Four");
    }
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].dump(), R"({"event":"Connect Four","params":{}})");
}

TEST_F(AnalyticsTest, LevelStartIsLoggedHalfASecondOfGameTimeLater) {
    AnalyticsMgr mgr({Type::CloudAnalytics});
    Ready(mgr);
    ConfigParamPlayMiniGame play("Connect_Four");
    mgr.OnSendAnalytics("levelstart", &play);
    RunFor(0.45f);
    EXPECT_TRUE(Lines().empty());
    RunFor(0.1f);
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], AnalyticsService::kEventLevelStart);
    EXPECT_EQ(lines[0]["params"][AnalyticsService::kParameterLevelName], "Connect_Four");

    ConfigParamEndMiniGame end;
    end.nameGame = "Connect_Four";
    end._time = 5.5f;
    mgr.OnSendAnalytics("levelend", &end);
    mgr.OnSendAnalytics("click_ads", nullptr);
    mgr.OnSendAnalytics("levelstart", nullptr);  // wrong payload: nothing, no crash
    RunFor(1);
    lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], AnalyticsService::kEventLevelEnd);
    EXPECT_TRUE(lines[1]["params"][AnalyticsService::kParameterSuccess].is_string());
}

struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(SuccessTimeFormat, TwoIntegerDigitsTwoDecimalsWithTheGivenSeparator) {
    const std::locale comma(std::locale::classic(), new CommaDecimal);
    struct Case {
        double seconds;
        const char* classic;
        const char* withComma;
    } cases[] = {{5.5, "05.50", "05,50"},    {61, "61.00", "61,00"},    {0, "00.00", "00,00"},
                 {0.004, "00.00", "00,00"},  {9.999, "10.00", "10,00"}, {1234.567, "1234.57", "1234,57"},
                 {-3.25, "-03.25", "-03,25"}};
    for (const auto& c : cases) {
        EXPECT_EQ(CloudAnalyticsMgr::FormatSuccessTime(c.seconds, std::locale::classic()), c.classic);
        EXPECT_EQ(CloudAnalyticsMgr::FormatSuccessTime(c.seconds, comma), c.withComma) << "no digit grouping";
    }
    EXPECT_EQ(std::locale().name(), "C") << "the process-wide locale is left alone";
}

}  // namespace
}  // namespace qb::testing
