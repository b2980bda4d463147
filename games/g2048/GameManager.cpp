#include "games/g2048/GameManager.h"

#include <string>

#include "platform/storage/KeyValueStore.h"

namespace qb::g2048 {

GameManager::GameManager(BoardSetup setup) : _board(setup.width, setup.height, std::move(setup.tileStates)) {
    _board.onScore = [this](int points) { IncreaseScore(points); };
    _board.onGameOver = [this] { GameOver(); };
    _hiscore = LoadHiscore();
}

void GameManager::NewGame() {
    _gameOver = false;
    _endDialog.reset();
    _endDialogTaken = false;
    SetScore(0);
    _hiscore = LoadHiscore();
    _board.ClearBoard();
    _board.CreateTile();
    _board.CreateTile();
    _board.enabled = true;
}

void GameManager::GameOver() {
    _board.enabled = false;
    _gameOver = true;
    _endDialog =
        DialogEndRequest{EnumDialogEndTypeShow::Text, EnumDialogEndState::WinReplay, {std::to_string(_score)}, {}, {}};
    _endDialogTaken = false;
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

}  // namespace qb::g2048
