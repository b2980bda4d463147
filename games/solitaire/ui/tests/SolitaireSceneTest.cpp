// The table screen in a headless app: a real drag of a card, tap to place, the hint behind an ad, the back
// key, and the win leading to the end card. With QB_SOLITAIRE_SHOTS=DIR set it also writes screenshots of
// each table mid-drag at several screen sizes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "games/solitaire/tests/TableFixture.h"
#include "games/solitaire/ui/CardArt.h"
#include "games/solitaire/ui/SolitaireScene.h"
#include "games/solitaire/ui/TableView.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceSettings.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Tween.h"
#include "platform/storage/KeyValueStore.h"
#include "shell/boot/ShellServices.h"
#include "shell/dialogs/DialogEnd.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogPause.h"
#include "shell/testing/RecordingAds.h"

namespace qb::solitaire {
namespace {

class RewardingAds : public qb::testing::RecordingAds {
  public:
    bool IsRewardedReady() override { return ready; }
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFail) override {
        ready ? onSuccess() : onFail();
    }
    bool ready = false;
};

class SolitaireSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
        Random::Seed(52);
        ShellServices::Install(&ads, nullptr, nullptr);
        CardArt::RegisterPictures();
    }
    void TearDown() override {
        app.reset();
        RoutineRunner::Main().StopAll();
        Tweens::KillAll();
        ShellServices::Install(nullptr, nullptr, nullptr);
    }
    SolitaireScene& Open(Variant variant, int width = 540, int height = 960) {
        app = std::make_unique<Application>(AppOptions{.headless = true, .width = width, .height = height});
        dialogs = app->persistentLayer().Add<DialogManager>();
        TableOptions options;
        options.variant = variant;
        options.suits = SpiderSuitsType::TwoSuits;
        scene = app->sceneLayer().Add<SolitaireScene>(options);
        scene->SetStretch();
        Frames(2);
        return *scene;
    }
    void Frames(int n, bool draw = false) {
        for (int i = 0; i < n; ++i) app->Frame(1.0f / 60, draw);
    }
    void Press(Vec2 p) {
        app->events().PointerDown(1, p);
        Frames(1);
    }
    void Move(Vec2 p) {
        app->events().PointerMove(1, p);
        Frames(1);
    }
    void Release(Vec2 p) {
        app->events().PointerUp(1, p);
        Frames(1);
    }
    Node* Find(const std::string& path) { return scene->Find(path); }
    void Tap(Node& node) {
        const Vec2 p = node.WorldCenter();
        Press(p);
        Release(p);
    }

    ScopedMemoryPrefs prefs;
    RewardingAds ads;
    std::unique_ptr<Application> app;
    DialogManager* dialogs = nullptr;
    SolitaireScene* scene = nullptr;
};

TEST_F(SolitaireSceneTest, ADragOnScreenMovesTheRunAndTheBannerStaysOff) {
    SolitaireScene& s = Open(Variant::Klondike);
    EXPECT_EQ(ads.banner, false);
    Frames(10);
    s.tutorialWindow()->Hide();
    SolitaireTable& table = s.table();
    testing::SetPiles(table, {{4, "KS"}, {5, "[2C] QH"}});
    Frames(30);
    Card* queen = testing::TopOf(table, 5);
    const Vec2 from = queen->position;
    const Vec2 to = testing::TopOf(table, 4)->position + Vec2(0, 40);
    Press(from);
    for (int i = 1; i <= 6; ++i) Move(Vec2::Lerp(from, to, i / 6.0f));
    EXPECT_TRUE(table.logic().IsDragging());
    EXPECT_EQ(table.logic().sparkleCard, queen);
    Release(to);
    EXPECT_FALSE(table.logic().IsDragging());
    EXPECT_EQ(testing::Pile(table, 4), "KS QH");
    EXPECT_EQ(testing::Pile(table, 5), "2C");
    EXPECT_EQ(table.game().StepCount(), 1);
    // Refused: the card glides back to where it was.
    Card* two = testing::TopOf(table, 5);
    const Vec2 home = two->position;
    Press(home);
    Move(home + Vec2(200, 300));
    Release(home + Vec2(200, 300));
    EXPECT_EQ(two->position, home);
}

TEST_F(SolitaireSceneTest, HintNeedsAnAdAndTheBackKeyPauses) {
    SolitaireScene& s = Open(Variant::Freecell);
    Frames(10);
    ASSERT_TRUE(s.tutorialWindow()->shown());
    app->events().KeyDown(Key::Back);  // the window in front takes the back key first
    EXPECT_FALSE(s.tutorialWindow()->shown());
    EXPECT_EQ(Prefs::GetInt("FirstPlay"), 1);
    ASSERT_TRUE(s.table().hints().IsHasHint());
    // No ad: the tool says so in the shared look and takes no press.
    Frames(1);
    EXPECT_EQ(Find("BottomBar/BtnHint/TxtHint")->Text(), "No ad available");
    EXPECT_FALSE(dynamic_cast<Button*>(Find("BottomBar/BtnHint"))->interactable);
    s.OnClickHint();
    Frames(1);
    EXPECT_FALSE(s.table().hints().IsHintProcess);
    ads.ready = true;
    s.OnClickHint();
    // An unproven deal: a short search on the worker first, then the hint slides.
    for (int i = 0; i < 200 && !s.table().hints().IsHintProcess; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frames(1);
    }
    EXPECT_TRUE(s.table().hints().IsHintProcess);
    app->events().KeyDown(Key::Back);
    Frames(30);
    ASSERT_NE(dialogs->CurrentDialog(), nullptr);
    EXPECT_NE(dynamic_cast<DialogPause*>(dialogs->CurrentDialog()), nullptr);
}

TEST_F(SolitaireSceneTest, AWinOpensTheWinWindowAfterAMomentAndCountsIt) {
    SolitaireScene& s = Open(Variant::Freecell);
    Frames(10);
    s.tutorialWindow()->Hide();
    s.table().DealSpecific(testing::SortedFreecellDeal());
    Frames(2);
    s.OnClickAuto();
    for (int i = 0; i < 60 * 30 && s.table().logic().IsGameStarted; ++i) Frames(1);
    EXPECT_FALSE(s.table().logic().IsGameStarted);
    EXPECT_FALSE(s.winWindow()->shown());  // the last card stays in view first
    Frames(90);
    ASSERT_TRUE(s.winWindow()->shown());
    const WinResult& win = *s.table().game().lastWin();
    EXPECT_EQ(s.winWindow()->Find("Card/TxtScoreWin")->Text(), win.scoreText);
    EXPECT_EQ(s.winWindow()->Find("Card/TxtTimeWin")->Text(), win.timeText);
    EXPECT_EQ(Prefs::GetInt("WinBestScore"), win.finalScore);
    EXPECT_FALSE(Prefs::HasKey("FreecellLastGame"));
    const Statistics& stats = s.statistics().values();
    EXPECT_EQ(stats.WonGamesAmount, 1);
    EXPECT_EQ(stats.PlayedGamesAmount, 1);  // the opening; the fixed deal came past the screen
    EXPECT_EQ(stats.AllScoreAmount, win.finalScore);
    EXPECT_EQ(stats.BestGameMoves, win.steps);
    EXPECT_EQ(stats.MovesAmount, win.steps);
}

TEST_F(SolitaireSceneTest, ThemesApplyToEveryCardAndAreStored) {
    Prefs::SetString("SolitaireCardBack", "Plaid");  // a name that is no theme
    SolitaireScene& s = Open(Variant::Klondike);
    EXPECT_EQ(Prefs::GetString("SolitaireCardBack"), "Blue");
    s.looks().SetCardBack("Green", s.table().logic());
    s.looks().SetFront("Four Color", s.table().logic());
    for (const Card* card : s.table().logic().CardsArray)
        EXPECT_EQ(card->_cachedPicturePath, card->faceUp() ? "Sprites/Cards/Four Color/" +
                                                                 std::string(card->GetTypeName()) +
                                                                 std::to_string(card->Number)
                                                           : std::string("Sprites/Cards/Backs/Green"));
    EXPECT_EQ(Prefs::GetString("SolitaireCardBack"), "Green");
    EXPECT_EQ(Prefs::GetString("SolitaireCardFront"), "Four Color");
}

TEST_F(SolitaireSceneTest, TheContinueOfferComesBackForAReturningPlayer) {
    Prefs::SetInt("FirstPlay", 1);
    {
        TableOptions o;
        o.variant = Variant::Spider;
        o.suits = SpiderSuitsType::FourSuits;
        SolitaireTable saved(o);
        saved.NewDeal();
        saved.logic().OnClickPack();
        saved.OnExit();
    }
    SolitaireScene& s = Open(Variant::Spider);  // chosen with two suits
    ASSERT_TRUE(s.continueWindow()->shown());
    // Going to the background meanwhile keeps the game on offer.
    DeviceSettings::Current().RaisePause();
    DeviceSettings::Current().RaiseResume();
    Tap(*s.continueWindow()->Find("Card/BtnContinue"));
    EXPECT_FALSE(s.continueWindow()->shown());
    EXPECT_EQ(s.table().logic().CurrentOptions().suits, SpiderSuitsType::FourSuits);
    EXPECT_EQ(s.table().game().StepCount(), 1);
    EXPECT_EQ(s.Find("GameFrame/TopBar/Title")->Text(), "Spider 4 Suits");
}

TEST_F(SolitaireSceneTest, ScreenshotsMidDrag) {
    const char* dir = std::getenv("QB_SOLITAIRE_SHOTS");
    if (!dir) GTEST_SKIP() << "set QB_SOLITAIRE_SHOTS=DIR to write them";
    const struct { int w, h; } sizes[] = {{540, 960}, {1080, 2400}, {1536, 2048}, {1280, 720}};
    for (Variant v : {Variant::Klondike, Variant::Spider, Variant::Freecell})
        for (const auto& size : sizes) {
            SolitaireScene& s = Open(v, size.w, size.h);
            Frames(10);
            s.tutorialWindow()->Hide();
            Frames(40, true);
            SolitaireTable& table = s.table();
            Card* card = nullptr;
            for (Card* c : table.logic().CardsArray)
                if (c->IsDraggable && c->deck && c->deck->Type == DeckType::DECK_TYPE_BOTTOM) card = c;
            ASSERT_NE(card, nullptr);
            const Vec2 from = card->position;
            Press(from);
            for (int i = 1; i <= 8; ++i) Move(from + Vec2(-60.0f * i / 8, 260.0f * i / 8));
            Frames(20, true);
            const std::string name = std::string(dir) + "/" + VariantName(v) + "-" + std::to_string(size.w) +
                                     "x" + std::to_string(size.h) + ".png";
            EXPECT_TRUE(app->SaveScreenshot(name));
            Release(from + Vec2(-60, 260));
        }
}

TEST_F(SolitaireSceneTest, ScreenshotsOfTheWindowsAndLooks) {
    const char* dir = std::getenv("QB_SOLITAIRE_SHOTS");
    if (!dir) GTEST_SKIP() << "set QB_SOLITAIRE_SHOTS=DIR to write them";
    auto shot = [&](const std::string& name) {
        Frames(30, true);
        EXPECT_TRUE(app->SaveScreenshot(std::string(dir) + "/" + name + ".png"));
    };
    const struct { int w, h; } sizes[] = {{540, 960}, {1080, 2400}, {1536, 2048}, {1280, 720}};
    for (const auto& size : sizes) {
        const std::string tag = std::to_string(size.w) + "x" + std::to_string(size.h);
        SolitaireScene& s = Open(Variant::Freecell, size.w, size.h);
        shot("tutorial-" + tag);
        s.tutorialWindow()->Hide();
        s.OnClickSettings();
        shot("settings-" + tag);
        s.settingsWindow()->Hide();
        s.table().DealSpecific(testing::SortedFreecellDeal());
        s.OnClickAuto();
        for (int i = 0; i < 60 * 30 && s.table().logic().IsGameStarted; ++i) Frames(1);
        Frames(90);
        shot("win-" + tag);
        s.SwitchWindow(s.winWindow(), s.statisticsWindow());
        Frames(40);
        shot("statistics-" + tag);
    }
    // Every look on a dealt table.
    SolitaireScene& s = Open(Variant::Klondike);
    Frames(10);
    s.tutorialWindow()->Hide();
    for (int i = 0; i < 6; ++i) s.table().logic().OnClickPack();
    const auto& backgrounds = CardArt::Backgrounds();
    const auto& backs = CardArt::Backs();
    const auto& fronts = CardArt::FrontSets();
    for (size_t i = 0; i < backgrounds.size(); ++i) {
        s.looks().SetBackground(backgrounds[i].name);
        s.looks().SetCardBack(backs[i].name, s.table().logic());
        s.looks().SetFront(fronts[i % fronts.size()].name, s.table().logic());
        s.OnClickSettings();
        s.settingsWindow()->Hide();
        shot("look-" + backgrounds[i].name);
    }
}

TEST_F(SolitaireSceneTest, ScreenshotsOfTheLastMoveAndTheWin) {
    const char* dir = std::getenv("QB_SOLITAIRE_SHOTS");
    if (!dir) GTEST_SKIP() << "set QB_SOLITAIRE_SHOTS=DIR to write them";
    const std::string run = "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S";
    for (Variant v : {Variant::Klondike, Variant::Spider}) {
        SolitaireScene& s = Open(v);
        Frames(10);
        s.tutorialWindow()->Hide();
        std::map<int, std::string> piles;
        const std::string suits[4] = {"S", "H", "C", "D"};
        if (v == Variant::Klondike) {
            for (int f = 0; f < 4; ++f) {
                std::string text;
                for (int r = 1; r <= 13 - (f == 3); ++r)
                    text += (r == 1    ? "A"
                             : r == 11 ? "J"
                             : r == 12 ? "Q"
                             : r == 13 ? "K"
                                       : std::to_string(r)) +
                            suits[f] + " ";
                piles[f] = text;
            }
            piles[4] = "KD";
        } else {
            // Two suits: three runs of spades and four of hearts are home, the last spade run is one ace
            // short.
            const std::string hearts = "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AH";
            for (int f = 0; f < 7; ++f) piles[f] = (f % 2 == 0 && f < 6) ? run + " AS" : hearts;
            piles[8] = run;
            piles[9] = "AS";
        }
        testing::SetPiles(s.table(), piles);
        Frames(30, true);
        EXPECT_TRUE(app->SaveScreenshot(std::string(dir) + "/last-" + VariantName(v) + ".png"));
        testing::DropOn(s.table(), testing::TopOf(s.table(), v == Variant::Klondike ? 4 : 9),
                        v == Variant::Klondike ? 3 : 8);
        Frames(20, true);
        EXPECT_TRUE(app->SaveScreenshot(std::string(dir) + "/won-" + VariantName(v) + ".png"));
        Frames(80, true);
        EXPECT_TRUE(s.winWindow()->shown());
        EXPECT_TRUE(app->SaveScreenshot(std::string(dir) + "/winwindow-" + VariantName(v) + ".png"));
    }
}

}  // namespace
}  // namespace qb::solitaire
