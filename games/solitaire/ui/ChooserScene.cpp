/*
 * Builds the menu that leads to a Solitaire table and hands the player's pick to the table's
 * scene. The constructor makes one button for each entry of Choices, and Layout places them again
 * for the current screen size. While the player chooses, Start asks the renderer to prepare the
 * card pictures of the saved looks. A press goes through OnChoose, which stores the options in
 * SolitaireSession and then loads the scene for their variant.
 */
#include "games/solitaire/ui/ChooserScene.h"

#include <algorithm>

#include "games/solitaire/ui/CardArt.h"
#include "games/solitaire/ui/SolitaireSession.h"
#include "platform/device/Application.h"
#include "platform/device/DeviceSettings.h"
#include "platform/render/Renderer.h"
#include "shell/boot/LoadingSceneMgr.h"
#include "shell/boot/ShellServices.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::solitaire {

namespace {
constexpr float kButtonHeight = 150;
constexpr float kButtonGap = 28;
}  // namespace

std::vector<TableOptions> ChooserScene::Choices() {
    std::vector<TableOptions> choices;
    // One object serves both Klondike entries: push_back copies it, so changing the rule
    // afterwards leaves the first entry at ONE_RULE.
    TableOptions k;
    k.variant = Variant::Klondike;
    k.rule = DeckRule::ONE_RULE;
    choices.push_back(k);
    k.rule = DeckRule::THREE_RULE;
    choices.push_back(k);
    for (SpiderSuitsType suits :
         {SpiderSuitsType::OneSuit, SpiderSuitsType::TwoSuits, SpiderSuitsType::FourSuits}) {
        TableOptions s;
        s.variant = Variant::Spider;
        s.suits = suits;
        choices.push_back(s);
    }
    TableOptions f;
    f.variant = Variant::Freecell;
    choices.push_back(f);
    return choices;
}

ChooserScene::ChooserScene() : Scene(SolitaireSession::kChooserScene) {
    style::AddBackground(*this);
    // The chooser is Solitaire's menu: the frame's bar (back to the hub, the title), nothing to pause.
    _frame = Add<GameFrame>(SolitaireSession::kHubTitle);
    _frame->SetHooks({.levelUp = [this] { OnClickBack(); }, .canPause = [] { return false; }});
    _subtitle = style::AddLabel(*this, "Subtitle", "Choose a game", style::kFontBody, style::kTextSecondary,
                                {800, 80});
    _subtitle->anchor = {0.5f, 0};
    for (const TableOptions& options : Choices()) {
        Button* button = style::AddButton(*this, "Btn" + TableTitle(options), TableTitle(options),
                                          style::ButtonKind::Primary, {760, kButtonHeight});
        button->anchor = {0.5f, 0};
        // The options are captured by value, because the list from Choices is gone once the loop
        // ends and the press comes later.
        button->AddListener([this, options] { OnChoose(options); });
        _buttons.push_back(button);
    }
}

void ChooserScene::Start() {
    ShellServices::Ads().SetBannerView(false);
    // A table shows all its faces at its first deal: they are drawn on a worker while the player chooses.
    if (auto* app = Application::Current()) {
        LooksManager looks = CardArt::MakeLooks();
        looks.Load();
        app->renderer().PreparePictures(CardArt::PicturePaths(looks.VisualData()));
    }
}

void ChooserScene::Layout() {
    const SafeAreaInsets& safe = DeviceSettings::Current().SafeArea();
    const float barBottom = std::max(_frame->ContentTop(), safe.top);
    _subtitle->position = {0, barBottom + 60};
    const float count = static_cast<float>(_buttons.size());
    // Six buttons take 6 * 150 + 5 * 28 = 1040 units; the last button has no gap after it.
    const float listH = count * kButtonHeight + (count - 1) * kButtonGap;
    // The list is centred on the screen, but on a short one it starts 160 below the bar so that it
    // does not run into the subtitle.
    const float top = std::max(barBottom + 160.0f, (size.y - listH) / 2);
    const float width = std::min(760.0f, size.x - 80);
    for (size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i]->size = {width, kButtonHeight};
        _buttons[i]->position = {
            0, top + kButtonHeight / 2 + static_cast<float>(i) * (kButtonHeight + kButtonGap)};
    }
}

void ChooserScene::OnChoose(const TableOptions& options) {
    if (auto* sound = SoundMgr::Instance()) sound->OnPlayClickSound();
    // SceneFor takes the variant alone, so the draw rule and the suits travel in the session's
    // options, which must be set before the load.
    SolitaireSession::options = options;
    if (auto* loader = LoadingSceneMgr::Instance())
        loader->LoadSceneByName(SolitaireSession::SceneFor(options.variant), {});
}

void ChooserScene::OnClickBack() {
    if (auto* sound = SoundMgr::Instance()) sound->OnPlayClickSound();
    Observer::Main().Notify(GameEventsConfig::OnBackHomeMenu);
}

}  // namespace qb::solitaire
