#pragma once
// The "bundles" screen, named "PackList": back to the hub and the title on top, then each bundle's
// heading with a row per pack (name, description, levels done and a progress bar; a lock when shut).
// Portrait canvases list the bundles one under another, landscape ones side by side.
#include <functional>
#include <vector>

#include "games/block_fit/GameManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace qb::block_fit {

class PackListScreen : public Node {
  public:
    static constexpr float kRowHeight = 150;
    static constexpr float kHeadingHeight = 84;
    static constexpr float kGap = 14;

    explicit PackListScreen(GameManager& game);

    float topInset = 0, bottomInset = 0;
    std::function<void(const PackInfo&)> onPack;

    void Refresh();
    void Layout() override;

  private:
    struct Row {
        const PackInfo* pack = nullptr;
        Button* button = nullptr;
        Label* progress = nullptr;
        Panel* bar = nullptr;
        Panel* fill = nullptr;
        Node* lock = nullptr;
    };
    GameManager& _game;
    ScrollView* _scroll = nullptr;
    std::vector<Label*> _headings;
    std::vector<std::vector<Row>> _rows;  // per bundle
};

}  // namespace qb::block_fit
