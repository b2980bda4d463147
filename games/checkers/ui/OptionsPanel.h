#pragma once
// The options screen over the menu: volume, board size, rows of pieces and the computer's depth, each a
// slider with its value label and a step button on either side. The values are read from the stored
// keys when it opens and stored, rounded half to even, when it closes.
#include <functional>
#include <string>

#include "games/checkers/Options.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"

namespace qb::checkers {

class OptionsPanel : public Node {
  public:
    OptionsPanel();

    void Open();
    void Close();
    bool IsOpen() const { return activeSelf(); }

    std::function<void(int volume)> onVolumeChanged;  // the menu's sound follows at once
    std::function<void()> onSliderSound;
    std::function<void()> onClosed;

    const Options& Model() const { return _options; }
    Slider* VolumeSlider() const { return _volume.slider; }
    Slider* BoardSizeSlider() const { return _boardSize.slider; }
    Slider* PawnRowsSlider() const { return _pawnRows.slider; }
    Slider* DifficultySlider() const { return _difficulty.slider; }

    void Layout() override;

  private:
    struct Row {
        Slider* slider = nullptr;
        Label* value = nullptr;
    };
    Row AddRow(const std::string& key, const std::string& title, float y, std::function<void(float)> set);
    // Puts the model's values (and the rows limit) back on the sliders and labels.
    void Refresh();

    Options _options;
    Panel* _card;
    Row _volume, _boardSize, _pawnRows, _difficulty;
    bool _refreshing = false;
};

}  // namespace qb::checkers
