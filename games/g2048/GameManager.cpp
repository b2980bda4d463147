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
    _startHiscore = _hiscore;
    _board.ClearBoard();
    _board.CreateTile();
    _board.CreateTile();
    _board.enabled = true;
}

void GameManager::GameOver() {
    _board.enabled = false;
    _gameOver = true;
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

}  // namespace qb::g2048
