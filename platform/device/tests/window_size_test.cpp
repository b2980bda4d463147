#include <gtest/gtest.h>

#include "platform/device/WindowSize.h"
#include "platform/storage/KeyValueStore.h"

namespace qb {

TEST(WindowSize, TheLastSizeIsRememberedAndNonsenseFallsBackToTheDefault) {
    ScopedMemoryPrefs prefs;
    EXPECT_EQ(WindowSize::Stored(540, 960), (std::pair{540, 960}));
    WindowSize::Store(720, 1280);
    EXPECT_EQ(WindowSize::Stored(540, 960), (std::pair{720, 1280}));
    WindowSize::Store(0, 1280);  // a minimised window reports nothing useful
    EXPECT_EQ(WindowSize::Stored(540, 960), (std::pair{720, 1280}));
    Prefs::SetInt(WindowSize::kWidthKey, 99999);  // a damaged value
    EXPECT_EQ(WindowSize::Stored(540, 960), (std::pair{540, 960}));
}

}  // namespace qb
