#pragma once
// The one line under the top bar that says whose turn it is. The game hands it the standing words every
// frame (or a source it reads), so it is never stale; the game's own words after a special event ("Three
// sixes! Red loses the turn", "Computer pocketed a black") stand for a moment of game time, then the turn
// shows again.
#include <functional>
#include <string>

namespace qb {

// The shared words for whose turn it is.
struct TurnWords {
    static constexpr const char* kYou = "Your turn";
    static constexpr const char* kComputer = "Computer's turn";
    // "Player 2's turn"; a seat named by colour or name: "Red's turn".
    static std::string Player(int number);
    static std::string Seat(const std::string& name);
};

class StatusLine {
  public:
    static constexpr float kEventSeconds = 2.0f;

    // The standing line: whose turn it is now (empty shows nothing, as after the end).
    void SetTurn(std::string text) { _turn = std::move(text); }
    // Read once a frame by Update, so the line follows the game without the game remembering to set it.
    void SetTurnSource(std::function<std::string()> source) { _source = std::move(source); }
    // The game's words after a special event, standing for `seconds` of game time.
    void ShowEvent(std::string text, float seconds = kEventSeconds);
    void ClearEvent() { _eventLeft = 0; }
    // Game time: stopped while the game is paused or behind a dialog.
    void Update(float gameDeltaTime);

    const std::string& Text() const { return _eventLeft > 0 ? _event : _turn; }
    bool ShowingEvent() const { return _eventLeft > 0; }

  private:
    std::function<std::string()> _source;
    std::string _turn;
    std::string _event;
    float _eventLeft = 0;
};

}  // namespace qb
