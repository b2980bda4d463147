#pragma once
// One Solitaire table on screen: the top bar (back to the chooser, home, the table's name, pause), the
// time, score and moves, the table itself, and Undo, Hint and Auto along the bottom. It saves the game when
// the app goes to the background and when the table is left, continues a saved game of the same kind when
// it opens, deals the same kind again on "levelreplay", and shows the end card a moment after the win.
#include <optional>
#include <string>

#include "games/solitaire/SolitaireTable.h"
#include "platform/audio/AudioClip.h"
#include "platform/device/DeviceSettings.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/bus/ObserverReceiver.h"

namespace qb {
class ObserverParam;
}

namespace qb::solitaire {

class TableView;

class SolitaireScene : public Scene, public ObserverReceiver {
  public:
    static constexpr float kTopBarHeight = 150;
    static constexpr float kInfoHeight = 90;
    static constexpr float kBottomBarHeight = 190;
    static constexpr float kMargin = 20;
    static constexpr float kShowWinSeconds = 1.0f;

    explicit SolitaireScene(TableOptions options);
    ~SolitaireScene() override;

    void Start() override;
    void Update() override;
    void Layout() override;

    // Where the cards lie on a canvas of `size` with the given safe-area insets.
    static Rect TableArea(Vec2 size, float safeTop, float safeBottom);

    SolitaireTable& table() { return _table; }
    void OnClickUndo();
    void OnClickHint();
    void OnClickAuto();
    void OnClickPause();
    void OnClickBack();
    void OnClickHome();
    void OnLevelReplay(const ObserverParam* param);
    bool OnKey(Key key);

  private:
    void Build();
    void StartTable();
    void RefreshLabels();
    void PlayCues();
    void ShowToast(const std::string& text);
    void ShowWin();
    void Leave();

    SolitaireTable _table;
    TableView* _view = nullptr;
    Node* _topBar = nullptr;
    Button* _btnBack = nullptr;
    Button* _btnHome = nullptr;
    Button* _btnPause = nullptr;
    Label* _title = nullptr;
    Label* _timeLabel = nullptr;
    Label* _scoreLabel = nullptr;
    Label* _stepsLabel = nullptr;
    Node* _bottomBar = nullptr;
    Button* _btnUndo = nullptr;
    Button* _btnHint = nullptr;
    Button* _btnAuto = nullptr;
    Label* _toast = nullptr;
    float _toastTime = 0;
    float _pulse = 0;
    std::optional<WinResult> _pendingWin;
    float _winDelay = 0;
    KeySubscription _keys;
    LifecycleToken _pause, _resume, _quit;
    bool _listening = false;
    bool _left = false;
};

}  // namespace qb::solitaire
