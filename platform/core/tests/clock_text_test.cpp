#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/ClockText.h"

namespace qb {
namespace {

TEST(ClockText, MinutesAndTwoDigitSecondsInBothForms) {
    const struct {
        double seconds;
        const char* padded;
        const char* shortForm;
    } cases[] = {{0, "00:00", "0:00"},       {9.99, "00:09", "0:09"},  {65, "01:05", "1:05"},
                 {3599.5, "59:59", "59:59"}, {3661, "61:01", "61:01"}, {6000, "100:00", "100:00"},
                 {-3, "00:00", "0:00"},      {NAN, "00:00", "0:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ClockText(c.seconds), c.padded) << c.seconds;
        EXPECT_EQ(ClockText(c.seconds, false), c.shortForm) << c.seconds;
    }
}

}  // namespace
}  // namespace qb
