#include <gtest/gtest.h>

#include <climits>

#include "platform/device/AppSessions.h"
#include "platform/storage/KeyValueStore.h"

namespace qb {
namespace {

TEST(AppSessions, CountsUpAndStopsAtTheLargestCount) {
    struct Case {
        std::optional<int> stored;
        int after;
    } cases[] = {{std::nullopt, 1}, {5, 6}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}, {-3, 1}};
    for (const auto& c : cases) {
        ScopedMemoryPrefs prefs;
        if (c.stored) prefs.store().Set("__app_sessions", *c.stored);
        AppSessions::BeginSession();
        EXPECT_EQ(AppSessions::Count(), c.after) << (c.stored ? *c.stored : -1);
    }
}

}  // namespace
}  // namespace qb
