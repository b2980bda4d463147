#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "shell/dialogs/DialogFloatingText.h"
#include "shell/dialogs/tests/dialog_test_support.h"

namespace qb::dialog_test {
namespace {

struct Screen {
    int width, height;
    const char* name;
};

class DialogLayoutTest : public DialogTest, public ::testing::WithParamInterface<Screen> {
  protected:
    DialogLayoutTest() : DialogTest(GetParam().width, GetParam().height) {}

    void Shoot(const std::string& name) {
        // QB_DIALOG_SHOTS=/tmp/dialogs keeps a picture of every dialog on every screen for a look.
        const char* dir = std::getenv("QB_DIALOG_SHOTS");
        if (!dir) return;
        EXPECT_EQ(
            driver.Execute("screenshot " + std::string(dir) + "/" + name + "_" + GetParam().name + ".png"),
            "");
    }

    void ExpectReadable(BaseDialog& dialog) {
        app.root().LayoutTree();
        const Vec2 canvas = app.canvasSize();
        Node* card = dialog.Find("Panel");
        ASSERT_NE(card, nullptr);
        const Rect r = card->WorldBounds();
        EXPECT_NEAR(r.Center().x, canvas.x / 2, 1.0f);
        EXPECT_NEAR(r.Center().y, canvas.y / 2, 1.0f);
        EXPECT_GE(r.x, 40);
        EXPECT_GE(r.y, 40);
        EXPECT_LE(r.x + r.w, canvas.x - 40);
        EXPECT_LE(r.y + r.h, canvas.y - 40);
        // Everything on the card stays on it; what a clipping list scrolls stays across it.
        std::function<void(Node&, const Rect&, bool)> visit = [&](Node& n, const Rect& within,
                                                                  bool scrolled) {
            if (!n.activeSelf()) return;
            const Rect b = n.WorldBounds();
            if (dynamic_cast<Button*>(&n)) {
                EXPECT_GE(b.w, 96) << n.Path();
                EXPECT_GE(b.h, 96) << n.Path();
            }
            if (&n != card) {
                EXPECT_GE(b.x, within.x - 1) << n.Path();
                EXPECT_LE(b.x + b.w, within.x + within.w + 1) << n.Path();
                if (!scrolled) {
                    EXPECT_GE(b.y, within.y - 1) << n.Path();
                    EXPECT_LE(b.y + b.h, within.y + within.h + 1) << n.Path();
                }
            }
            const bool clips = dynamic_cast<ScrollView*>(&n) != nullptr;
            for (auto& c : n.children()) visit(*c, clips ? b : within, scrolled || clips);
        };
        visit(*card, r, false);
    }
};

TEST_P(DialogLayoutTest, EveryDialogIsCentredOnTheCanvasWithFingerSizedButtons) {
    DialogEndParam win;
    win.endState = EnumDialogEndState::WinNext;
    win.txtShow = {"Player 1 wins"};
    DialogEndParam lose;
    lose.endState = EnumDialogEndState::Lose;
    lose.txtShow = {"Better luck next time"};
    struct Shot {
        const char* name;
        DialogIndex index;
        const DialogParam* param;
        float wait;
    };
    const DialogDifficultyParam difficulty;
    const DialogSettingParam setting;
    const DialogReviveParam revive;
    const Shot shots[] = {
        {"DialogEnd_win", DialogIndex::DialogEnd, &win, 0},
        {"DialogEnd_lose", DialogIndex::DialogEnd, &lose, 0},
        {"DialogPause", DialogIndex::DialogPause, nullptr, 0},
        {"DialogRevive", DialogIndex::DialogRevive, &revive, 2.5f},
        {"DialogDifficulty", DialogIndex::DialogDifficulty, &difficulty, 0},
        {"DialogSetting", DialogIndex::DialogSetting, &setting, 0},
        {"DialogRate", DialogIndex::DialogRate, nullptr, 0},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        dialogs->ShowDialog(shot.index, shot.param);
        Settle();
        Seconds(shot.wait);
        ExpectReadable(*dialogs->OnGetDialog(shot.index));
        Shoot(shot.name);
        dialogs->HideDialog(shot.index);
        Settle();
    }

    dialogs->ShowDialog(DialogIndex::DialogPause);
    Settle();
    dialogs->_txtFloating->OnSetup("Terms of use: " + std::string("https://quirkbox.example/terms"), 1,
                                   false);
    Frames(2);
    app.root().LayoutTree();
    const Rect pill = dialogs->_txtFloating->_rectTxt->WorldBounds();
    EXPECT_GE(pill.x, 0);
    EXPECT_LE(pill.x + pill.w, app.canvasSize().x);
    Shoot("DialogFloatingText");
}

INSTANTIATE_TEST_SUITE_P(Screens, DialogLayoutTest,
                         ::testing::Values(Screen{540, 960, "phone"}, Screen{540, 1170, "tall"},
                                           Screen{768, 1024, "tablet"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qb::dialog_test
