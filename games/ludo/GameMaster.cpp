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
    if (!_playing) return;
    const TurnManager::Phase before = _turns.phase();
    _turns.Update(dt);
    const TurnManager::Phase now = _turns.phase();
    if (now != before && (now == TurnManager::Phase::HumanRoll || now == TurnManager::Phase::GameOver))
        SaveProgress();
}

int GameMaster::PathLength() const {
    return static_cast<int>(_board.Path(TokenType::Blue).size());
}

std::optional<LudoSave> GameMaster::Capture() const {
    using Phase = TurnManager::Phase;
    const Phase phase = _turns.phase();
    if (!_playing || _turns.turns() < 2 || _tokens.AnyAnimating() ||
        (phase != Phase::TurnStart && phase != Phase::ComputerWait && phase != Phase::HumanRoll &&
         phase != Phase::HumanChoose))
        return std::nullopt;
    LudoSave save;
    save.seats = seats();
    for (const Seat& seat : save.seats) {
        std::vector<int> places(LudoSave::kTokensPerSeat, -1);
        for (const Token* token : _tokens.Tokens(seat.type))
            if (token->spot() >= 0 && token->spot() < LudoSave::kTokensPerSeat)
                places[static_cast<std::size_t>(token->spot())] =
                    token->state() == TokenState::Locked ? -1 : token->CurrentWaypointIndex();
        save.tokens.push_back(std::move(places));
    }
    save.current = _turns.currentSeat();
    save.turns = _turns.turns();
    save.sixes = _turns.diceSixCount();
    save.die = phase == Phase::HumanChoose ? _turns.lastDiceNum() : 0;
    return save;
}

bool GameMaster::Restore(const LudoSave& save, TokenMotion motion) {
    SetSeats(save.seats);
    if (!OnPlay(motion)) return false;
    for (std::size_t seat = 0; seat < save.seats.size() && seat < save.tokens.size(); ++seat)
        for (Token* token : _tokens.Tokens(save.seats[seat].type)) {
            const int spot = token->spot();
            if (spot < 0 || spot >= static_cast<int>(save.tokens[seat].size())) continue;
            const int place = save.tokens[seat][static_cast<std::size_t>(spot)];
            if (place >= 0) token->PlaceAt(place);
        }
    _turns.Resume(save.current, save.turns, save.sixes, save.die);
    return true;
}

std::optional<LudoSave> GameMaster::ReadSavedGame() const {
    const int length = PathLength();
    return LudoSave::Slot().Load<LudoSave>(
        [length](std::string_view text, std::string& why) { return LudoSave::FromJson(text, length, why); });
}

void GameMaster::SaveProgress() const {
    if (auto save = Capture())
        LudoSave::Slot().Write(save->ToJson());
    else if (_turns.gameOver())
        LudoSave::Slot().Remove();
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
