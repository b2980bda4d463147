#include "games/sudoku/ui/NewGamePopup.h"

#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::sudoku {

namespace {
constexpr Vec2 kCardSize{860, 620};
constexpr Vec2 kButtonSize{620, style::kControlHeight};
}  // namespace

NewGamePopup::NewGamePopup() : Popup("NewGamePopup", kCardSize) {
    const float top = -kCardSize.y / 2;
    style::AddLabel(*card(), "Title", "Start a new game?", style::kFontTitle, style::kTextPrimary,
                    {kCardSize.x - 100, 110}, {0, top + 100}, true);
    style::AddLabel(*card(), "TxtDetail", "The game in progress will be lost.", style::kFontBody,
                    style::kTextSecondary, {kCardSize.x - 100, 70}, {0, top + 190});
    auto* start = style::AddButton(*card(), "BtnNewGame", "New game", style::ButtonKind::Danger, kButtonSize,
                                   {0, kCardSize.y / 2 - 280});
    auto* keep = style::AddButton(*card(), "BtnKeepPlaying", "Keep playing", style::ButtonKind::Secondary,
                                  kButtonSize, {0, kCardSize.y / 2 - 110});
    start->AddListener([this] {
        if (!IsShown()) return;
        if (auto* sound = SoundMgr::Instance()) sound->OnPlayClickSound();
        Hide();
        if (auto start = std::move(_start)) start();
    });
    keep->AddListener([this] {
        if (auto* sound = SoundMgr::Instance()) sound->OnPlayClickSound();
        Hide();
    });
}

void NewGamePopup::Ask(std::function<void()> start) {
    _start = std::move(start);
    Show();
}

}  // namespace qb::sudoku
