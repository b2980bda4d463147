#pragma once
// The game's settings, named "SettingsPopup": show mistakes in red, remove notes automatically, hide the
// numbers already used up. Each switch changes the setting at once; "Done" closes the popup.
#include <functional>

#include "games/sudoku/ui/Popup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace qb::sudoku {

class GameManager;

class SettingsPopup : public Popup {
  public:
    explicit SettingsPopup(GameManager& game);

    std::function<void()> onClosed;

    // Shows the current values without writing them back.
    void Open();
    void Close();

  private:
    Toggle* AddRow(const char* name, const char* setting, const char* title, const char* detail, float y);

    GameManager& _game;
    Toggle* _mistakes = nullptr;
    Toggle* _notes = nullptr;
    Toggle* _numbers = nullptr;
    Button* _btnDone = nullptr;
};

}  // namespace qb::sudoku
