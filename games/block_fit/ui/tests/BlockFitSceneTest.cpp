// The Block Fit scene without a window: the pause dialog's Replay, the back key one screen at a time,
// the completion popup's answers and the save when the application is paused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "games/block_fit/ui/BlockFitScene.h"
#include "games/block_fit/ui/CompletionPopup.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceSettings.h"
#include "platform/storage/DataFolder.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"

namespace qb::block_fit {
namespace {

std::vector<BundleInfo> Bundles() {
    PackInfo pack;
    pack.packId = "p";
    pack.packName = "Pack";
    pack.levelFiles = {"v1,0,False,2,2,2,2,3,3", "v1,0,False,1,2,2,2"};
    BundleInfo bundle;
    bundle.bundleName = "B";
    bundle.packInfos = {pack};
    return {bundle};
}

class BlockFitSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Frame();  // Start: the save is read and the pack list shows
    }
    void TearDown() override { Time::Reset(); }
    void Frame(float seconds = 1.0f / 60) {
        do {
            const float step = std::min(seconds, 0.25f);
            Time::Advance(step);
            scene->UpdateTree();
            seconds -= step;
        } while (seconds > 1e-6f);
    }
    GameManager& game() { return scene->game(); }
    const PackInfo& pack() { return game().bundles()[0].packInfos[0]; }

    Observer bus;
    ScopedTempDataFolder folder;
    std::unique_ptr<BlockFitScene> scene = std::make_unique<BlockFitScene>(Bundles());
};

TEST_F(BlockFitSceneTest, ReplayFromThePauseDialogEmptiesTheBoardAndKeepsTheLevel) {
    game().SelectPack(pack());
    ASSERT_TRUE(game().StartLevel(pack(), 0));
    game().SetShapePlaced(0, CellPos{0, 0});
    Observer::Main().Notify(GameEventsConfig::OnReplayMiniGame);
    EXPECT_EQ(scene->screen(), GameManager::kScreenGame);
    EXPECT_EQ(game().activeLevel()->LevelIndex(), 0);
    EXPECT_FALSE(game().gameArea().PlacedCell(0));
}

TEST_F(BlockFitSceneTest, TheBackKeyGoesUpOneScreenAndTheCompletionPopupAnswersLevels) {
    game().SelectPack(pack());
    EXPECT_EQ(scene->screen(), GameManager::kScreenLevels);
    game().StartLevel(pack(), 0);
    EXPECT_EQ(scene->screen(), GameManager::kScreenGame);
    game().SetShapePlaced(0, CellPos{0, 0});
    game().SetShapePlaced(1, CellPos{0, 1});
    // The full board alone for the frame's end delay, then the popup.
    auto* popup = scene->FindComponent<CompletionPopup>();
    Frame(kEndCardDelaySeconds - 0.2f);
    EXPECT_FALSE(popup->IsShown());
    Frame(0.3f);
    ASSERT_TRUE(popup->IsShown());
    EXPECT_TRUE(scene->frame()->OnBackKey());
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(scene->screen(), GameManager::kScreenLevels);
    EXPECT_EQ(game().activeLevel(), nullptr);
    Frame();
    EXPECT_TRUE(scene->frame()->OnBackKey());
    EXPECT_EQ(scene->screen(), GameManager::kScreenBundles);
}

TEST_F(BlockFitSceneTest, PausingTheAppWritesTheBoardInProgress) {
    game().StartLevel(pack(), 0);
    game().SetShapePlaced(1, CellPos{0, 1});
    EXPECT_FALSE(DataFolder::Current().Exists(GameSave::SavePath()));
    DeviceSettings::Current().RaisePause();
    const auto save = nlohmann::json::parse(DataFolder::Current().Read(GameSave::SavePath()).value_or("{}"));
    ASSERT_EQ(save["level_save_datas"].size(), 1u);
    EXPECT_EQ(save["level_save_datas"][0]["data"]["placed_cell_positions"], "-1,-1,0,1");
}

}  // namespace
}  // namespace qb::block_fit
