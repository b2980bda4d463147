#include "games/g2048/GameManager.h"

#include <algorithm>
#include <string>

#include "platform/storage/KeyValueStore.h"

namespace qb::g2048 {

GameManager::GameManager(BoardSetup setup) : _board(setup.width, setup.height, std::move(setup.tileStates)) {
    _board.onScore = [this](int points) { IncreaseScore(points); };
    _board.onGameOver = [this] { GameOver(); };
    _board.onSwiped = [this] { ++_moves; };
    _hiscore = LoadHiscore();
}

void GameManager::NewGame() {
    _gameOver = false;
    _endDialog.reset();
    _endDialogTaken = false;
    _moves = 0;
    SetScore(0);
    _hiscore = LoadHiscore();
    _startHiscore = _hiscore;
    _board.ClearBoard();
    _board.CreateTile();
    _board.CreateTile();
    _board.enabled = true;
}

void GameManager::OnLevelReplay() {
    _slot.Remove();
    NewGame();
}

void GameManager::GameOver() {
    _board.enabled = false;
    _gameOver = true;
    _slot.Remove();
    // No move is left: a game over, with the final score and the best one.
    DialogEndRequest request;
    request.typeShow = EnumDialogEndTypeShow::Text;
    request.endState = EnumDialogEndState::Lose;
    request.txtShow = {std::to_string(_score)};
    request.title = "GAME OVER";
    request.line = EndLine(_score, _hiscore, _startHiscore);
    _endDialog = request;
    _endDialogTaken = false;
}

std::string GameManager::EndLine(int score, int best, int bestBefore) {
    // One line on the card: a new best says so with its score, which is then the best as well.
    if (score > bestBefore && score > 0) return "New best! Score " + std::to_string(score);
    return "Score " + std::to_string(score) + " \u00B7 Best " + std::to_string(best);
}

void GameManager::SetScore(int score) {
    _score = score;
    SaveHiscore();
}

void GameManager::SaveHiscore() {
    if (LoadHiscore() < _score) {
        _hiscore = _score;
        Prefs::SetInt(kHiscoreKey, _score);
    }
}

int GameManager::LoadHiscore() const {
    return Prefs::GetInt(kHiscoreKey, 0);
}

std::optional<DialogEndRequest> GameManager::TakeEndDialogRequest() {
    if (!_endDialog || _endDialogTaken) return std::nullopt;
    _endDialogTaken = true;
    return _endDialog;
}

GameSave GameManager::Capture() const {
    GameSave save;
    const TileGrid& grid = _board.grid();
    save.width = grid.width();
    save.height = grid.height();
    for (const TileCell& cell : grid.cells()) save.cells.push_back(cell.occupied() ? cell.tile->number() : 0);
    save.score = _score;
    save.moves = _moves;
    save.bestAtStart = _startHiscore;
    return save;
}

bool GameManager::Restore(const GameSave& save) {
    const TileGrid& grid = _board.grid();
    if (save.width != grid.width() || save.height != grid.height() ||
        static_cast<int>(save.cells.size()) != grid.size())
        return false;
    NewGame();
    _board.ClearBoard();
    const auto& states = _board.tileStates();
    for (int i = 0; i < grid.size(); ++i) {
        const int n = save.cells[static_cast<size_t>(i)];
        if (n == 0) continue;
        for (size_t s = 0; s < states.size(); ++s)
            if (states[s].number == n)
                _board.PlaceTile({i % save.width, i / save.width}, static_cast<int>(s));
    }
    SetScore(save.score);
    _moves = save.moves;
    _startHiscore = std::min(save.bestAtStart, _hiscore);
    // A board saved with no move left (a crash between the last tile and the end) ends at once.
    if (_board.CheckForGameOver()) GameOver();
    return true;
}

std::optional<GameSave> GameManager::ReadSavedGame() {
    const TileGrid& grid = _board.grid();
    return _slot.Load<GameSave>([&](std::string_view text, std::string& why) {
        return GameSave::FromJson(text, grid.width(), grid.height(), _board.tileStates(), why);
    });
}

void GameManager::SaveProgress() {
    _board.FinishSettle();
    if (inProgress())
        _slot.Write(Capture().ToJson());
    else if (_gameOver)
        _slot.Remove();
}

}  // namespace qb::g2048
