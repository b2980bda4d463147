#include "games/ludo/GameMaster.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace qb::ludo {

GameMaster::GameMaster(std::uint64_t seed, const BoardLayout& layout)
    : _board(layout),
      _rng(seed),
      _dice(_rng),
      _tokens(_board),
      _opponent(_tokens),
      _turns(_tokens, _dice, _opponent) {
    _opponent.Start();
}

void GameMaster::SetSeats(const std::vector<Seat>& seats) {
    SelectedTokens.clear();
    SelectedTokenPlayers.clear();
    for (const Seat& s : seats) {
        SelectedTokens.push_back(s.type);
        SelectedTokenPlayers.push_back(s.player);
        _opponent.SetStrength(s.type, s.strength);
    }
}

std::vector<Seat> GameMaster::seats() const {
    std::vector<Seat> out;
    for (std::size_t i = 0; i < SelectedTokens.size() && i < SelectedTokenPlayers.size(); ++i)
        out.push_back({SelectedTokens[i], SelectedTokenPlayers[i], _opponent.Strength(SelectedTokens[i])});
    return out;
}

bool GameMaster::OnPlay(TokenMotion motion) {
    _endTaken = false;
    ++_generation;
    if (!_tokens.Init(SelectedTokens, SelectedTokenPlayers, motion) || SelectedTokens.empty()) {
        _tokens.Clear();
        _turns.Init({});
        _playing = false;
        return false;
    }
    _turns.Init(SelectedTokens);
    _playing = true;
    return true;
}

void GameMaster::Stop() {
    ++_generation;
    _turns.Stop();
    _tokens.Clear();
    _dice.Reset();
    _playing = false;
}

void GameMaster::Update(float dt) {
    if (_playing) _turns.Update(dt);
}

std::optional<DialogEndRequest> GameMaster::TakeEndDialogRequest() {
    if (!_turns.gameOver() || _endTaken) return std::nullopt;
    _endTaken = true;
    return EndRequestFor(_turns.winner(), seats(), _turns.turns());
}

DialogEndRequest GameMaster::EndRequestFor(TokenType winner, const std::vector<Seat>& seats, int turns) {
    DialogEndRequest request;
    request.typeShow = EnumDialogEndTypeShow::Text;
    request.endState = EnumDialogEndState::WinReplay;
    const std::string colour = ColourName(winner);
    request.txtShow = {colour + "WIN"};
    const auto humans = std::count_if(seats.begin(), seats.end(),
                                      [](const Seat& s) { return s.player == TokenPlayer::Human; });
    const bool winnerHuman = std::any_of(seats.begin(), seats.end(), [winner](const Seat& s) {
        return s.type == winner && s.player == TokenPlayer::Human;
    });
    if (humans == 1) {
        request.title = winnerHuman ? "YOU WIN!" : "GAME OVER";
        if (!winnerHuman) request.endState = EnumDialogEndState::Lose;
    } else {
        std::string upper = colour;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        request.title = upper + " WINS";
    }
    // Who got home, from the player's side: "You", the one "Computer", or the winning colour.
    const auto computers = std::count_if(seats.begin(), seats.end(),
                                         [](const Seat& s) { return s.player == TokenPlayer::Computer; });
    const std::string who = winnerHuman && humans == 1                      ? "You"
                            : !winnerHuman && humans == 1 && computers == 1 ? "The Computer"
                                                                            : colour;
    request.line = who + " got home first in " + std::to_string(turns) + " turns";
    return request;
}

}  // namespace qb::ludo
