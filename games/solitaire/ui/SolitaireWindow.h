#pragma once
// The table's own windows (continue, how to play, win, settings, new game, statistics, rules): a scrim
// over the table and a white card with a title, built from the shell's style. Choice rows of chips and
// theme swatches with their check mark live here too.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "shell/style/Style.h"

namespace qb::solitaire {

class SolitaireWindow : public FullScreenPanel {
  public:
    SolitaireWindow(const std::string& name, const std::string& title, Vec2 cardSize);
    const char* TypeName() const override { return "Window"; }

    Panel* card() const { return _card; }
    Label* title() const { return _title; }
    // Positions are from the card's centre.
    Button* AddButton(const std::string& name, const std::string& text, style::ButtonKind kind, Vec2 position,
                      Vec2 size = {380, 130});
    Label* AddText(const std::string& name, const std::string& text, float fontSize, Vec2 position, Vec2 size,
                   bool bold = false, Color color = style::kTextPrimary);
    void Show();
    void Hide() { SetActive(false); }
    bool shown() const { return activeSelf(); }
    // Scales the card down to fit small or wide canvases.
    void Layout() override;

  private:
    Panel* _card = nullptr;
    Label* _title = nullptr;
    Vec2 _cardSize;
};

// A row of mutually exclusive choices; the chosen one is drawn as the primary button.
class ChipRow {
  public:
    ChipRow() = default;
    ChipRow(Node& parent, const std::string& name, const std::vector<std::string>& labels, Vec2 centre,
            float width, std::function<void(int)> onChoose);
    void Select(int index);
    void SetUsable(bool usable);
    int selected() const { return _state ? _state->selected : 0; }

  private:
    // Shared with the buttons' listeners, so a row can be copied and moved freely.
    struct State {
        std::vector<Button*> buttons;
        int selected = 0;
        void Select(int index);
    };
    std::shared_ptr<State> _state;
};

// One look to choose: a small preview of a background, a card back or a face set, with a check mark.
class ThemeSwatch : public Button {
  public:
    enum class Kind { Background, Back, Front };
    ThemeSwatch(Kind kind, std::string themeName);
    const char* TypeName() const override { return "Swatch"; }
    std::string Text() const override { return _theme; }
    void Draw(Renderer& r) override;
    void DrawOver(Renderer& r) override;
    const std::string& theme() const { return _theme; }
    bool checked = false;

  private:
    Kind _kind;
    std::string _theme;
};

}  // namespace qb::solitaire
