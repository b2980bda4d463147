#pragma once
// The way into Solitaire from its hub tile: one button per kind of table (Klondike drawing one or three,
// Spider with one, two or four suits, Freecell), the back arrow to the hub.
#include "games/solitaire/SolitaireTypes.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/frame/GameFrame.h"

namespace qb::solitaire {

class ChooserScene : public Scene {
  public:
    ChooserScene();
    void Start() override;
    void Layout() override;
    void OnChoose(const TableOptions& options);
    void OnClickBack();

    // The tables offered, in order.
    static std::vector<TableOptions> Choices();

  private:
    GameFrame* _frame = nullptr;
    Label* _subtitle = nullptr;
    std::vector<Button*> _buttons;
};

}  // namespace qb::solitaire
