#pragma once
// One card of a table: its identity in the deal, suit, rank, face, colour and whether the player may pick
// it up, plus where it lies. The table owns every card and reuses them for each deal; a card names the pile
// that holds it, or none while it is between piles.
#include <cstdint>
#include <string>

#include "platform/core/Geometry.h"

namespace qb::solitaire {

class CardLogic;
class Deck;

class Card {
  public:
    std::int32_t CardType = 0;    // 0 spade, 1 heart, 2 club, 3 diamond
    std::int32_t CardNumber = 0;  // identity in the deal, 0 .. CardNums - 1
    std::int32_t Number = 1;      // rank 1 (ace) .. 13 (king)
    std::int32_t CardStatus = 0;  // 0 face down, 1 face up
    std::int32_t CardColor = 0;   // 0 black, 1 red
    bool IsDraggable = false;
    std::int32_t IndexZ = 0;
    Deck* deck = nullptr;
    CardLogic* CardLogicComponent = nullptr;

    // World position of the card's centre (canvas units, y downwards), its drawing order across the whole
    // table, whether it is drawn at all, and its tint.
    Vec2 position;
    std::int32_t drawOrder = 0;
    bool active = true;
    Color tint = Color::White();
    std::string _cachedPicturePath;

    bool faceUp() const { return CardStatus == 1; }
    const char* GetTypeName() const;
    // The picture path for the card's face state and the table's chosen back and front sets.
    std::string GetTexture() const;
    void UpdateCardImg() { _cachedPicturePath = GetTexture(); }
    void RestoreBackView() {
        CardStatus = 0;
        UpdateCardImg();
    }
    void SetPosition(Vec2 p) { position = p; }
    void SetBackgroundColor(Color c) { tint = c; }
    // "Q♥"-style short name for logs and the tool: rank letter and suit letter, "QH".
    std::string ShortName() const;
};

}  // namespace qb::solitaire
