#include "games/solitaire/GameManager.h"

#include <algorithm>
#include <cstdio>

#include "games/solitaire/SolitaireTypes.h"
#include "platform/core/ClockText.h"

namespace qb::solitaire {

void GameManager::CardMove() {
    _stepCount += 1;
    if (onStep) onStep();
    if (!_timerRun && _stepCount > 0 && !_won) {
        _timerRun = true;
        _secondClock = 0;
    }
}

void GameManager::AddScoreValue(int value) {
    _scoreCount = std::max(0, _scoreCount + value);
}

void GameManager::InitMenuView(int time, int steps, int score) {
    _timeCount = time;
    _stepCount = steps;
    _scoreCount = score;
    _timerRun = false;
    _secondClock = 0;
    _won = false;
}

void GameManager::Update(float deltaTime) {
    if (!_timerRun) return;
    _secondClock += deltaTime;
    while (_secondClock >= 1.0f && _timerRun) {
        _secondClock -= 1.0f;
        _timeCount += 1;
        if (_timeCount % 30 == 0) AddScoreValue(SolitaireConstants::SCORE_OVER_THIRTY_SECONDS_DECREASE);
    }
}

int GameManager::FinalScore(int score, int seconds) {
    return score + (seconds > 0 ? SolitaireConstants::SCORE_NUMBER / seconds : 0);
}

WinResult GameManager::MakeWinResult(int score, int seconds, int steps) {
    WinResult win;
    win.seconds = seconds;
    win.steps = steps;
    win.score = score;
    win.finalScore = FinalScore(score, seconds);
    win.timeText = "YOUR TIME: " + ClockText(seconds);
    win.scoreText = "YOUR SCORE: " + std::to_string(win.finalScore);
    win.stepsText = "YOUR MOVES: " + std::to_string(steps);
    return win;
}

void GameManager::HasWinGame() {
    _timerRun = false;
    _won = true;
    _win = MakeWinResult(_scoreCount, _timeCount, _stepCount);
    if (onWin) onWin(_win);
}

}  // namespace qb::solitaire
