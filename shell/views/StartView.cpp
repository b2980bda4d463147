#include "shell/views/StartView.h"

#include "platform/device/Application.h"
#include "platform/device/DeviceSettings.h"
#include "platform/ui/LayoutGroup.h"
#include "shell/boot/GameCatalog.h"
#include "shell/boot/ShellServices.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"
#include "shell/views/MiniGameButton.h"
#include "shell/views/ViewMgr.h"

namespace qb {

StartView::StartView() : BaseView("StartView", ViewIndex::StartView) {
    baseViewAnimation = std::make_unique<ViewStartAnimation>(*this);
    interactive = true;  // the hub blocks the scene below it
    style::AddBackground(*this);

    _header = Add<Panel>("Header", style::kHeader);
    _header->anchor = {0.5f, 0};
    _header->pivot = {0.5f, 0};
    auto* title = style::AddLabel(*_header, "Title", "Quirkbox", style::kFontTitle, Color::White(),
                                  {700, 120}, {0, 0}, true);
    title->anchor = {0, 1};
    title->pivot = {0, 1};
    title->style.align = TextAlign::Left;
    auto* subtitle = style::AddLabel(*_header, "Subtitle", "Pick a game", style::kFontSmall,
                                     Color::Hex(0xDBE4FF), {700, 60});
    subtitle->anchor = {0, 1};
    subtitle->pivot = {0, 1};
    subtitle->style.align = TextAlign::Left;

    _btnSetting = style::AddIconButton(*_header, "BtnSetting", style::Icon::Settings, {}, style::kIconButton,
                                       Color::Hex(0x2F4FB0), Color::White());
    _btnSetting->anchor = {1, 1};

    _scroll = Add<ScrollView>("GameList");
    _scroll->anchor = {0.5f, 0};
    _scroll->pivot = {0.5f, 0};
    _grid = _scroll->content()->Add<LayoutGroup>("Grid", LayoutKind::Grid);
    _grid->anchor = {0.5f, 0};
    _grid->pivot = {0.5f, 0};
    _grid->cellSize = {470, 440};
    _grid->spacing = 40;
    _grid->columns = 2;
    _grid->padding = {30, 50, 30, 60};

    auto* banner = Add<Panel>("BannerArea", style::Themed(Color::Hex(0xCBD5E1), Color::Hex(0x0B1120)));
    banner->anchor = {0.5f, 1};
    banner->pivot = {0.5f, 1};
    banner->size = {1080, kBannerHeight};
}

void StartView::Start() {
    for (auto& game : GameCatalog::Games())
        _grid->Add<MiniGameButton>(game.displayName, game.sceneName, game.color, game.drawIcon);
    _btnSetting->AddListener([] {
        if (auto* sound = SoundMgr::Instance()) sound->OnPlayClickSound();
        DialogSettingParam param;
        param.isMenu = true;
        param.callback = nullptr;
        if (auto* dialogs = DialogManager::Instance())
            dialogs->ShowDialog(DialogIndex::DialogSetting, &param);
    });
    if (auto* events = EventSystem::Current()) _keys = events->OnKey([this](Key key) { return OnKey(key); });
}

bool StartView::TryAcceptTile() {
    if (_tileAccepted) return false;
    _tileAccepted = true;
    return true;
}

bool StartView::OnKey(Key key) {
    if (key != Key::Back || !ActiveInHierarchy() || _tileAccepted) return false;
    auto* views = ViewMgr::Instance();
    if (views && !views->IsView(ViewIndex::StartView)) return false;
    auto* dialogs = DialogManager::Instance();
    if (!dialogs) return false;
    DialogConfirmParam quit;
    quit.title = kQuitQuestion;
    quit.line = "Your games and settings are kept for next time.";
    quit.yesText = "Quit";
    quit.noText = "Cancel";
    quit.onYes = [] {
        if (auto* app = Application::Current()) app->RequestQuit();
    };
    dialogs->ShowDialog(DialogIndex::DialogConfirm, quit);
    return true;
}

void StartView::Layout() {
    float top = DeviceSettings::Current().SafeArea().top;
    float headerHeight = 300 + top;
    _header->size = {size.x, headerHeight};
    for (auto& c : _header->children()) {
        if (c->name() == "Title") c->position = {60, -90};
        if (c->name() == "Subtitle") c->position = {64, -40};
    }
    _btnSetting->position = {-60 - style::kIconButton / 2, -60 - style::kIconButton / 2 - 20};
    for (auto& c : children())
        if (c->name() == "BannerArea") c->size = {size.x, kBannerHeight};
    _scroll->position = {0, headerHeight};
    _scroll->size = {size.x, size.y - headerHeight - kBannerHeight};
    // Two columns on phones, three on tablets; tiles share the width.
    int columns = size.x > 1300 ? 3 : 2;
    float inner = size.x - _grid->padding.left - _grid->padding.right;
    _grid->columns = columns;
    _grid->cellSize = {(inner - (columns - 1) * _grid->spacing) / columns, 440};
    _grid->size = {size.x, 100};
    _grid->Layout();
    _scroll->contentHeight = _grid->ContentHeight();
}

void StartView::On_Setup(const ParamView*) {
    _tileAccepted = false;
    ShellServices::Ads().SetBannerView(true);
}

}  // namespace qb
