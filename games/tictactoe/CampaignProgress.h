#pragma once
// Campaign progress: the highest unlocked level, one integer in the key-value store. It reaches 51 once
// level 50 is won; from then on every win continues with a random level from 20 to 49.
namespace qb::tictactoe {

struct CampaignWin {
    int next = 1;         // the progress stored after the win
    int levelToPlay = 1;  // the level "next level" plays
};

class CampaignProgress {
  public:
    static constexpr const char* kKey = "GameAddTicTacToe_Level";
    static constexpr int kMaxProgress = 51;
    static constexpr int kReplayFrom = 20;  // random levels after the end: 20..49
    static constexpr int kReplayTo = 49;

    // The stored progress, `defaultValue` when absent.
    static int Read(int defaultValue = 1);
    // The rule alone, drawing from qb::Random.
    static CampaignWin Next(int saved);
    // A campaign level was won: reads the progress (default `defaultValue`), stores the next one.
    static CampaignWin OnWin(int defaultValue);
};

}  // namespace qb::tictactoe
