/*
 * Owns the tokens and sits between them and the turn logic: their callbacks lead here, where
 * captures are settled and the end of all motion is detected. Queries filter one list kept in seat
 * and spot order, so their results keep that order, and the raw pointers they return last until
 * the next Clear or Init. Callbacks fired during Update must not rebuild the list, because it is
 * being walked at that moment.
 */
#include "games/ludo/TokenManager.h"

#include <algorithm>
#include <cmath>

namespace qb::ludo {

bool TokenManager::Init(const std::vector<TokenType>& types, const std::vector<TokenPlayer>& players,
                        TokenMotion motion) {
    // Cleared before the checks, so a refused call also ends the previous game.
    Clear();
    if (types.size() > kColourCount || types.size() != players.size()) return false;
    // A colour without a path is refused as well, since a token reads its squares by index.
    for (std::size_t i = 0; i < types.size(); ++i)
        if (std::count(types.begin(), types.end(), types[i]) > 1 || _board.Path(types[i]).empty())
            return false;
    for (std::size_t seat = 0; seat < types.size(); ++seat) {
        const TokenType type = types[seat];
        const std::vector<Vec2>& spots = _board.HomeBase(type);
        for (std::size_t spot = 0; spot < spots.size() && spot < kTokensPerColour; ++spot) {
            auto token = std::make_unique<Token>(type, players[seat], static_cast<int>(spot),
                                                 _board.Path(type), spots[spot], motion);
            // The lambdas hold this manager's address, so it has to stay in place as long as its
            // tokens live.
            token->onStateChanged = [this](Token& t, TokenState last, TokenState now) {
                OnStateChanged(t, last, now);
            };
            token->onEnterSquare = [this](Token& t, Square& s) { OnEnterSquare(t, s); };
            token->onHop = [this](Token& t) {
                if (onHop) onHop(t);
            };
            _all.push_back(std::move(token));
        }
        _colours.push_back(type);
    }
    return true;
}

void TokenManager::Clear() {
    // Squares hold raw token pointers, so they are emptied before the tokens are freed.
    _board.ClearTokens();
    _all.clear();
    _colours.clear();
}

std::vector<Token*> TokenManager::Tokens(TokenType type) const {
    std::vector<Token*> out;
    for (const auto& t : _all)
        if (t->type() == type) out.push_back(t.get());
    return out;
}

std::vector<Token*> TokenManager::GetLockedTokens(TokenType type) const {
    std::vector<Token*> out;
    for (Token* t : Tokens(type))
        if (t->state() == TokenState::Locked) out.push_back(t);
    return out;
}

std::vector<Token*> TokenManager::GetUnlockedTokens(TokenType type) const {
    std::vector<Token*> out;
    for (Token* t : Tokens(type))
        if (t->state() != TokenState::Locked && t->state() != TokenState::Finish) out.push_back(t);
    return out;
}

std::vector<Token*> TokenManager::GetMovableTokens(TokenType type, int dice) const {
    std::vector<Token*> out;
    for (Token* t : Tokens(type)) {
        if (t->state() == TokenState::Finish) continue;
        const bool locked = t->state() == TokenState::Locked;
        // A base token needs a six; others need room on the path: with 10 squares, index 7 may
        // move 2 but not 3.
        if ((locked && dice == 6) || (!locked && t->IsValidMove(dice))) out.push_back(t);
    }
    return out;
}

bool TokenManager::AllFinished(TokenType type) const {
    const auto tokens = Tokens(type);
    // A colour without tokens does not count as finished; all_of alone would be true for an empty
    // list.
    return !tokens.empty() && std::all_of(tokens.begin(), tokens.end(),
                                          [](Token* t) { return t->state() == TokenState::Finish; });
}

bool TokenManager::AnyAnimating() const {
    return std::any_of(_all.begin(), _all.end(), [](const auto& t) { return IsAnimating(t->state()); });
}

void TokenManager::SetSelectionMode(TokenType type, bool on) {
    for (Token* t : Tokens(type)) t->SetSelectionMode(on);
}

Token* TokenManager::SelectableTokenAt(Vec2 point, float half) const {
    for (const auto& t : _all)
        if (t->selectionMode() && std::abs(t->position.x - point.x) <= half &&
            std::abs(t->position.y - point.y) <= half)
            return t.get();
    return nullptr;
}

void TokenManager::Update(float dt) {
    for (const auto& t : _all) t->Update(dt);
}

void TokenManager::OnEnterSquare(Token& token, Square& square) {
    if (square.Safe) return;
    // Every token of another colour goes home, however many share the square.
    const std::vector<Token*> here = square.Tokens;
    // Walks a copy, because ReturnToHome erases the token from the square's own list.
    for (Token* other : here) {
        if (other->type() == token.type()) continue;
        other->ReturnToHome();
        if (onCapture) onCapture(token, *other);
    }
}

void TokenManager::OnStateChanged(Token& token, TokenState last, TokenState now) {
    if (onStateChanged) onStateChanged(token, last, now);
    const bool rest = now == TokenState::Locked || now == TokenState::Idle || now == TokenState::Finish;
    // After a capture the mover rests while the captured token still walks, so the signal waits
    // until that one locks.
    if (rest && !AnyAnimating() && onTokenAnimationsDone) onTokenAnimationsDone();
}

}  // namespace qb::ludo
