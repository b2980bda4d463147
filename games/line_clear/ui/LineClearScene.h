#pragma once
// The Block Puzzle screen, built in the shared GameFrame (back to the hub, the sound as an extra bar button,
// pause): the best and running score, the board and the three offer slots. A piece is dragged from its slot
// and held a little above the finger so it stays in sight; let go over a cell where it fits, it drops in,
// otherwise it flies home. The game is resumed from a waiting snapshot when the screen opens, written again
// when the app goes to the background, and "levelreplay" (Replay on the end or pause dialog) starts a new
// game at once.
#include <optional>

#include "games/line_clear/LineClearGame.h"
#include "games/line_clear/ui/PlayLayout.h"
#include "platform/audio/AudioClip.h"
#include "platform/device/DeviceSettings.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/bus/ObserverReceiver.h"
#include "shell/frame/GameFrame.h"

namespace qb::line_clear {

class BoardView;
class OfferView;

class LineClearScene : public Scene, public ObserverReceiver {
  public:
    static constexpr const char* kSceneName = "Mini-BlockPuzzle";
    static constexpr float kLiftCells = 2.4f;  // the held piece's centre above the finger, in cells

    LineClearScene();
    explicit LineClearScene(PieceTable table);
    ~LineClearScene() override;

    void Start() override;
    void Update() override;
    void Layout() override;

    void OnLevelReplay();
    void OnClickSound();

    // Where to let go of a held piece so that its first block lands on `anchor`, for a board drawn into
    // `board` (canvas coordinates).
    static Vec2 PointerForDrop(const Rect& board, int rows, int cols, const Offsets& blocks, Cell anchor);

    // Drag input from a slot, in canvas coordinates.
    void OnPressSlot(int slot, Vec2 position);
    void OnMoveSlot(int slot, Vec2 position);
    void OnReleaseSlot(int slot, Vec2 position);

    const LineClearGame& game() const { return _game; }
    const PlayLayout& layout() const { return _layout; }
    BoardView* board() const { return _board; }
    GameFrame* frame() const { return _frame; }

  private:
    struct DropTarget {
        Vec2 center;  // the held piece's centre, board-local
        std::optional<Cell> anchor;
    };
    void Build();
    DropTarget TargetFor(int slot, Vec2 position) const;
    void PlayEffect(const AudioClipPtr& clip);
    void RefreshSoundIcon();

    LineClearGame _game;
    PlayLayout _layout;
    BoardView* _board = nullptr;
    OfferView* _offers[3] = {};
    Label* _score = nullptr;
    Label* _best = nullptr;
    Node* _crown = nullptr;
    GameFrame* _frame = nullptr;
    Button* _btnSound = nullptr;
    int _dragSlot = -1;
    AudioClipPtr _collectClip, _stopClip;
    LifecycleToken _onPause, _onResume, _onQuit;
};

}  // namespace qb::line_clear
