#pragma once
// The hub: a titled, scrollable grid of game tiles, the settings button and the banner area.
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "shell/views/BaseView.h"

namespace qb {

class StartView : public BaseView {
public:
    StartView();
    void Start() override;
    void Layout() override;
    void On_Setup(const ParamView* param) override;

    Button* _btnSetting = nullptr;
    static constexpr float kBannerHeight = 170;

private:
    ScrollView* _scroll = nullptr;
    Node* _header = nullptr;
    class LayoutGroup* _grid = nullptr;
};

}  // namespace qb
