#pragma once
// The card table on screen: an empty-slot mark per pile, one node per card that glides to where the model
// puts it (at once while it is dragged or slid by a hint), and the sparkle behind a dragged card. Pointer
// input on a card or a slot goes straight to the table's drag, click and stock handlers.
#include <string>
#include <vector>

#include "games/solitaire/SolitaireTable.h"
#include "platform/scene/Node.h"

namespace qb::solitaire {

class CardView : public Node {
  public:
    CardView(SolitaireTable& table, Card& card);
    const char* TypeName() const override { return "Card"; }
    std::string Text() const override;
    void Draw(Renderer& r) override;
    // Follows the model: order, visibility, and a short glide towards its place.
    void Follow(float deltaTime, bool snap);
    Card& card() { return _card; }

  private:
    SolitaireTable& _table;
    Card& _card;
    bool _placed = false;
    // The picture drawn for the card's path in the palette in use, made again only when either changes.
    std::string _pathFor, _seenPath;
    int _seenSerial = -1;
};

class PileView : public Node {
  public:
    PileView(SolitaireTable& table, Deck& deck);
    const char* TypeName() const override { return "Pile"; }
    void Draw(Renderer& r) override;
    void Follow();

  private:
    SolitaireTable& _table;
    Deck& _deck;
};

class TableView : public Node {
  public:
    explicit TableView(SolitaireTable& table);
    void Update() override;
    void DrawOver(Renderer& r) override;
    // Every card at its place at once (a new deal, a restore, a new layout).
    void Snap() { _snap = true; }
    CardView* ViewOf(const Card* card) const;

  private:
    SolitaireTable& _table;
    std::vector<CardView*> _cards;
    std::vector<PileView*> _piles;
    bool _snap = true;
    float _sparkleClock = 0;
};

}  // namespace qb::solitaire
