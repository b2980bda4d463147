#pragma once
// The counters around one table: steps, the score (never below 0) and the game clock, which starts with
// the first step of a deal, takes 30 points every 30 seconds and stops at a win. A win works out the final
// score with its time bonus; the screen shows it.
#include <cstdint>
#include <functional>
#include <string>

namespace qb::solitaire {

struct WinResult {
    int seconds = 0;
    int steps = 0;
    int score = 0;                               // without the bonus, as the score label shows it
    int finalScore = 0;                          // with the time bonus
    std::string timeText, scoreText, stepsText;  // "YOUR TIME: 02:00", "YOUR SCORE: 5050", "YOUR MOVES: 12"
};

class GameManager {
  public:
    static constexpr const char* _bestScoreKey = "WinBestScore";

    int TimeCount() const { return _timeCount; }
    int StepCount() const { return _stepCount; }
    int ScoreCount() const { return _scoreCount; }
    bool TimerRunning() const { return _timerRun; }

    void CardMove();
    void AddScoreValue(int value);
    void HasWinGame();
    void InitMenuView(int time, int steps, int score);
    void StopGameTimer() { _timerRun = false; }
    // Advances the game clock by scaled seconds.
    void Update(float deltaTime);

    static int FinalScore(int score, int seconds);
    static WinResult MakeWinResult(int score, int seconds, int steps);

    // Set by the screen: a step was counted (statistics), the game was won.
    std::function<void()> onStep;
    std::function<void(const WinResult&)> onWin;
    const WinResult* lastWin() const { return _won ? &_win : nullptr; }

  private:
    int _timeCount = 0;
    int _stepCount = 0;
    int _scoreCount = 0;
    bool _timerRun = false;
    float _secondClock = 0;
    bool _won = false;
    WinResult _win;
};

}  // namespace qb::solitaire
