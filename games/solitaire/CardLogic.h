#pragma once
// The table: every card and every pile of one variant, the deal, dragging cards between piles, and the
// bookkeeping after each step (draggable cards, hints, step counter, win check). A variant derives from it
// and fills in its rules; the hint, auto-complete, undo and game managers are wired in by SolitaireTable.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/solitaire/Card.h"
#include "games/solitaire/Deck.h"
#include "games/solitaire/SolitaireTypes.h"

namespace qb::solitaire {

class AudioController;
class AutoCompleteManager;
class GameManager;
class HintManager;
class UndoPerformer;

struct CardVisualData {
    std::string Back = "Blue";
    std::string Front = "Classic";
};

class CardLogic {
  public:
    virtual ~CardLogic();

    // ---- cards and piles ----
    std::vector<Card*> CardsArray;
    std::vector<std::int32_t> CardNumberArray;
    std::vector<Deck*> BottomDeckArray;
    std::vector<Deck*> AceDeckArray;
    Deck* WasteDeck = nullptr;
    Deck* PackDeck = nullptr;
    std::vector<Deck*> AllDeckArray;

    // ---- collaborators ----
    GameManager* GameManagerComponent = nullptr;
    HintManager* HintManagerComponent = nullptr;
    AutoCompleteManager* AutoCompleteComponent = nullptr;
    UndoPerformer* UndoPerformerComponent = nullptr;
    AudioController* AudioCtrl = nullptr;

    // ---- state ----
    std::string _packNone = "pack_deck_none";
    std::string _packRotate = "pack_deck_rotate";
    bool _isUserMadeFirstMove = false;
    bool IsGameStarted = false;
    bool HighlightDraggable = true;
    bool IsNeedResetPack = false;
    HandOrientation Orientation = HandOrientation::RIGHT;
    Color DraggableColor = Color::White();
    Color NondraggableColor = Color(0.78f, 0.80f, 0.84f, 1);
    std::map<DeckSpacesTypes, float> SpacesDict;
    CardVisualData VisualData;
    // Lowest y a tableau card may reach: long piles close their gaps to stay above it.
    float TableBottom = 1e9f;
    // The card the sparkle follows while it is dragged, or none.
    Card* sparkleCard = nullptr;

    float DeckWidth() const { return _deckWidth; }
    float DeckHeight() const { return _deckHeight; }

    // ---- set-up ----
    virtual int CardNums() const = 0;
    virtual Variant variant() const = 0;
    // Card size in world units; then the variant adds its gaps.
    void SetCardSize(float width, float height);
    virtual void InitializeSpacesDictionary();
    virtual void InitCardLogic();
    virtual void OnNewGameStart() = 0;
    virtual void GenerateRandomCardNums();
    virtual void InitDeckCards() = 0;
    virtual void InitAllDeckArray();
    virtual void InitCard(Card& card, std::int32_t n) const;  // InitWithNumber for the variant
    void InitCardNodes();
    // The variant's own choice (rule, suits, cells) as table options, and applying them at once.
    virtual TableOptions CurrentOptions() const = 0;
    virtual void SetOptionsImmediately(const TableOptions& options) = 0;

    // ---- deals ----
    bool InitSpecificCardNums(const std::vector<std::int32_t>& nums);  // false unless a permutation
    void Shuffle(bool bReplay);
    void RestoreInitialState();
    // Every pile the table owns, shown or not, lets go of its cards.
    void ClearAllPiles();
    static bool IsPermutation(const std::vector<std::int32_t>& nums, int n);

    // ---- play ----
    void OnBeginDrag(Card* card);
    void OnDrag(Card* card, Vec2 worldDelta);
    void OnEndDrag(Card* card);
    void OnPointerClick(Card* card);
    void OnPointerClickDeck(Deck* deck);
    virtual void OnDragEnd(Card* card) = 0;
    virtual void OnClickPack() = 0;
    virtual void SetPackDeckBg();
    void MoveFromWasteToPack();
    void ActionAfterEachStep();
    void CheckWinGame();
    void WriteUndoState(bool isTemp);
    void SaveGameState(bool isTempState);
    bool IsMoveWasMadeByUser() const { return _isUserMadeFirstMove; }
    void SetHandOrientation();
    float GetSpaceFromDictionary(DeckSpacesTypes type) const;
    bool IsAutoCompleteActive() const;
    void AddScore(int value);
    void PlaySound(AudioType type);
    // The next drawing-order index: a card brought to the front takes it.
    std::int32_t NextDrawOrder() { return ++_drawCounter; }
    bool IsDragging() const { return _draggedCard != nullptr; }
    Card* DraggedCard() const { return _draggedCard; }

  protected:
    CardLogic() = default;
    // Builds the card objects and the piles; the variant creates its own Deck type.
    template <class DeckT>
    Deck* MakeDeck() {
        _decks.push_back(std::make_unique<DeckT>());
        Deck* deck = _decks.back().get();
        deck->CardLogicComponent = this;
        return deck;
    }
    void MakeCards(int count);
    void LayOutAll();

    float _deckWidth = 140;
    float _deckHeight = 196;

  private:
    std::vector<std::unique_ptr<Card>> _cards;
    std::vector<std::unique_ptr<Deck>> _decks;
    std::int32_t _drawCounter = 0;
    Card* _draggedCard = nullptr;
};

}  // namespace qb::solitaire
