#include "games/line_clear/LineClearGame.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace qb::line_clear {
namespace {
constexpr const char* kLogClass = "LineClearGame";
}  // namespace

Praise PraiseFor(int lines) {
    if (lines >= 5) return Praise::Perfect;
    if (lines == 4) return Praise::Excellent;
    if (lines == 3) return Praise::Good;
    return Praise::None;
}

LineClearGame::LineClearGame(PieceTable table, DrawInt draw)
    : _table(std::move(table)), _draw(std::move(draw)), _grid(_table.numberRow, _table.numberCol) {
    _score.Reset(Prefs::GetInt(Settings::kBest, 0));
}

void LineClearGame::OnSceneOpen() {
    const bool waiting = Prefs::GetInt(Settings::kContinue, 0) == 1;
    // A snapshot is used once, whether or not it can be read.
    Prefs::SetInt(Settings::kContinue, 0);
    if (waiting && Resume(Prefs::GetString(Settings::kContinueData, ""))) return;
    NewGame();
}

void LineClearGame::NewGame() {
    _grid.Clear();
    _score.Reset(Prefs::GetInt(Settings::kBest, 0));
    _endDialog.reset();
    _endDialogTaken = false;
    _moves = 0;
    _resumed = false;
    _state = MainState::Ingame;
    Prefs::SetInt(Settings::kTimePlay, Prefs::GetInt(Settings::kTimePlay, 0) + 1);
    DrawSet();
}

bool LineClearGame::Resume(std::string_view snapshot) {
    std::string why;
    auto data = DecodeSnapshot(snapshot, _grid.numberRow(), _grid.numberCol(), &why);
    if (data) {
        for (const SnapshotSlot& slot : data->slots)
            if (slot.type && !_table.Has(*slot.type)) {
                why = "slot piece \"" + std::string(TypeName(*slot.type)) + "\" is not in the piece table";
                data.reset();
                break;
            }
    }
    if (!data) {
        Log::Warning(kLogClass, "the saved game cannot be resumed (" + why + "); a new game starts");
        NewGame();
        return false;
    }
    _grid.Clear();
    for (int r = 0; r < _grid.numberRow(); ++r)
        for (int c = 0; c < _grid.numberCol(); ++c)
            if (data->cells[static_cast<std::size_t>(r * _grid.numberCol() + c)])
                _grid.Set(r, c, Grid::kRestored);
    _score.Reset(Prefs::GetInt(Settings::kBest, 0));
    _score.SetScoreContinue(data->score);
    for (std::size_t i = 0; i < 3; ++i) {
        NextViewer& view = _offers.listView[i];
        view.Clear();
        const SnapshotSlot& slot = data->slots[i];
        if (slot.type) view.SetPiece(_table.OffsetsOf(*slot.type), *slot.type, slot.turns);
    }
    _endDialog.reset();
    _endDialogTaken = false;
    _moves = 0;
    _resumed = true;
    _state = MainState::Ingame;
    _offers.CheckImpossibleAll(_grid);
    Log::Info(kLogClass, "resumed a saved game at score " + std::to_string(data->score));
    // The board may already be lost (a snapshot from another table, or one written at the very end).
    if (_offers.IsGameOver(_grid)) GameOver();
    return true;
}

void LineClearGame::DrawSet() {
    if (!_offers.GetNewPieces(_table, _grid, _score.scoreInt, _draw)) {
        Log::Info(kLogClass, "no set of pieces fits the board any more");
        GameOver();
        return;
    }
    TrackLevel();
}

void LineClearGame::TrackLevel() {
    const int level = _table.BandIndexFor(_score.scoreInt) + 1;
    if (Prefs::GetInt(Settings::kLevel, 0) != level) Prefs::SetInt(Settings::kLevel, level);
    if (Prefs::GetInt(Settings::kMaxLevel, 0) < level) Prefs::SetInt(Settings::kMaxLevel, level);
}

bool LineClearGame::CanPlace(int slot, int row, int col) const {
    if (_state != MainState::Ingame || slot < 0 || slot > 2) return false;
    const NextViewer& view = _offers.listView[static_cast<std::size_t>(slot)];
    return view.state == ViewerState::Show && !_grid.InvalidPoint(view.listBlock, row, col);
}

std::optional<MoveResult> LineClearGame::Place(int slot, int row, int col) {
    if (!CanPlace(slot, row, col)) return std::nullopt;
    NextViewer& view = _offers.listView[static_cast<std::size_t>(slot)];
    MoveResult move;
    move.slot = slot;
    move.type = view.myType;
    move.cells = _grid.Targets(view.listBlock, row, col);
    for (const Cell& cell : move.cells) _grid.Set(cell.row, cell.col, static_cast<int>(view.myType));
    for (const Cell& cell : _grid.WouldComplete({}))
        move.clearedBlocks.emplace_back(cell, _grid.At(cell.row, cell.col));
    move.clear = _grid.CheckGrid(move.cells);
    move.praise = PraiseFor(move.clear.lines);
    _score.UpScoreTxt(move.clear.points);
    view.Clear();
    ++_moves;

    if (_offers.AllNull()) {
        DrawSet();
        move.newSet = _state == MainState::Ingame;
    } else if (_offers.IsGameOver(_grid)) {
        GameOver();
    }
    if (_state == MainState::Ingame) _offers.CheckImpossibleAll(_grid);
    move.gameOver = _state == MainState::GameOver;
    return move;
}

void LineClearGame::Update(float dt) {
    if (_state == MainState::Ingame) _unsavedSeconds += dt;
    if (_score.Update(dt)) StoreBest();
}

void LineClearGame::SetPauseDialog(bool shown) {
    if (shown && _state == MainState::Ingame)
        _state = MainState::Pause;
    else if (!shown && _state == MainState::Pause)
        _state = MainState::Ingame;
}

void LineClearGame::StoreBest() {
    const int best = std::max(_score.bestInt, _score.scoreInt);
    _score.bestInt = best;
    if (best > Prefs::GetInt(Settings::kBest, 0)) {
        Prefs::SetInt(Settings::kBest, best);
        _score.isOverBest = true;
        _score.lastBest = best;
    }
}

void LineClearGame::StoreTime() {
    const int whole = static_cast<int>(std::floor(_unsavedSeconds));
    if (whole <= 0) return;
    _unsavedSeconds -= static_cast<float>(whole);
    Prefs::SetInt(Settings::kTime, Prefs::GetInt(Settings::kTime, 0) + whole);
}

void LineClearGame::GameOver() {
    _state = MainState::GameOver;
    const int previousBest = Prefs::GetInt(Settings::kBest, 0);
    StoreBest();
    StoreTime();
    // A finished game is never resumed.
    Prefs::SetInt(Settings::kContinue, 0);
    const int score = _score.scoreInt;
    DialogEndRequest request;
    request.typeShow = EnumDialogEndTypeShow::Text;
    request.endState = EnumDialogEndState::Lose;
    request.txtShow = {"Congratulations!"};
    request.title = "GAME OVER";
    request.line =
        score > previousBest && score > 0
            ? "Score " + std::to_string(score) + " \xC2\xB7 New best!"
            : "Score " + std::to_string(score) + " \xC2\xB7 Best " + std::to_string(_score.bestInt);
    _endDialog = request;
    _endDialogTaken = false;
    Log::Info(kLogClass,
              "game over, score " + std::to_string(score) + ", best " + std::to_string(_score.bestInt));
}

SnapshotData LineClearGame::Snapshot() const {
    SnapshotData data;
    for (int r = 0; r < _grid.numberRow(); ++r)
        for (int c = 0; c < _grid.numberCol(); ++c) data.cells.push_back(_grid.Occupied(r, c));
    data.score = _score.scoreInt;
    for (std::size_t i = 0; i < 3; ++i) {
        const NextViewer& view = _offers.listView[i];
        if (view.state != ViewerState::Null) data.slots[i] = {view.myType, view.rotateTime};
    }
    return data;
}

void LineClearGame::OnApplicationPause() {
    if (_state == MainState::Ingame || _state == MainState::Pause) {
        StoreBest();
        StoreTime();
        if (_offers.AllNull()) {
            Log::Info(kLogClass, "dont save");
            return;
        }
        Prefs::SetString(Settings::kContinueData, EncodeSnapshot(Snapshot()));
        Prefs::SetInt(Settings::kContinue, 1);
    }
}

void LineClearGame::OnApplicationResume() {
    // Back in the foreground the game goes on, so the snapshot would soon be older than the board.
    if (_state == MainState::Ingame || _state == MainState::Pause) Prefs::SetInt(Settings::kContinue, 0);
}

void LineClearGame::SaveProgress() {
    if (_state == MainState::Ingame || _state == MainState::Pause || _state == MainState::GameOver)
        StoreTime();
}

void LineClearGame::OnExit() {
    if (_state == MainState::Ingame || _state == MainState::Pause || _state == MainState::GameOver) {
        StoreBest();
        StoreTime();
    }
    _state = MainState::Exit;
}

std::optional<DialogEndRequest> LineClearGame::TakeEndDialogRequest() {
    if (!_endDialog || _endDialogTaken) return std::nullopt;
    _endDialogTaken = true;
    return _endDialog;
}

}  // namespace qb::line_clear
