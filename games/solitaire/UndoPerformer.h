#pragma once
// Undo and the saved game. Before every change the player makes, a snapshot of every pile is taken; undo
// puts the last one back (and counts as a step; the score stays). The same history, the counters and the
// deal are the saved game, written as JSON under the variant's key when the app goes to the background or
// the table is left, and read back as a whole: a save that does not fit the table is ignored with one
// warning and a fresh deal follows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/solitaire/SolitaireTypes.h"
#include "platform/core/Geometry.h"

namespace qb::solitaire {

class CardLogic;
class Deck;
class GameManager;
class HintManager;

struct CardRecord {
    std::int32_t CardType = 0, CardNumber = 0, Number = 1, CardStatus = 0, CardColor = 0;
    bool IsDraggable = false;
    std::int32_t IndexZ = 0, SiblingIndex = 0, DeckNum = 0;
    Vec2 Position;
};

struct DeckRecord {
    std::vector<CardRecord> CardsRecord;
    std::int32_t DeckNum = 0;
};

struct UndoStates {
    bool IsTemp = false;
    std::vector<DeckRecord> DecksRecord;
    UndoStates() = default;
    UndoStates(const std::vector<Deck*>& decks, bool isTemp);
};

struct UndoData {
    bool IsCountable = false;
    std::int32_t AvailableUndoCounts = -1;
    std::int32_t Score = 0, Steps = 0, Time = 0;
    std::vector<UndoStates> States;
    std::vector<std::int32_t> CardsNums;
    TableOptions options;  // Rule, SuitsType, or AmountType and Difficulty, by variant
};

class UndoPerformer {
  public:
    CardLogic* _cardLogicComponent = nullptr;
    GameManager* _gameMgrComponent = nullptr;
    HintManager* _hintComponent = nullptr;
    bool IsCountable = true;
    std::int32_t DefaultUndoCounts = 5;
    std::int32_t AvailableUndoCounts = 5;
    bool undoButtonAnimate = false;  // "IsAnimate": the button pulses
    bool undoButtonUsable = false;

    UndoData& StatesData() { return _statesData; }
    const UndoData& StatesData() const { return _statesData; }
    static const char* LastGameKey(Variant variant);  // "KlondikeLastGame", "SpiderLastGame", ...
    const char* LastGameKey() const;

    void AddUndoState(const std::vector<Deck*>& allDeckArray, bool isTemp);
    void ActivateUndoButton();
    bool IsHasUndoState() const;
    void ResetUndoStates();
    void UpdateUndoCounts();
    void Undo(bool removeOnlyState);
    // Back from the background: only temporary snapshots at the end of the history go.
    void RemoveTrailingTempStates();
    void SaveGame(int time, int steps, int score);
    // Restores the saved game onto a freshly set-up table; false (and one warning) when there is none or
    // it does not fit, which leaves the table as it was.
    bool LoadGame();
    bool IsHasGame() const;
    void DeleteLastGame() const;

    // The JSON form, members in their declared order; and reading it back, checked against a table.
    static std::string ToJson(const UndoData& data, Variant variant);
    static std::optional<UndoData> FromJson(const std::string& text, Variant variant, std::string* error);
    // Whether the data fits a table of this variant: pile numbers, card counts and fields, permutations.
    static bool Validate(const UndoData& data, Variant variant, std::string* error);

  private:
    void ApplyState(const UndoStates& state);
    UndoData _statesData;
};

}  // namespace qb::solitaire
