#pragma once
// One whole table wired together: the variant's cards and rules, its hint manager, auto-complete, undo
// and saved game, the counters and the sound cues. Screens, the tool and the tests all go through it.
#include <memory>
#include <string>
#include <vector>

#include "games/solitaire/AudioController.h"
#include "games/solitaire/AutoCompleteManager.h"
#include "games/solitaire/CardLogic.h"
#include "games/solitaire/GameManager.h"
#include "games/solitaire/HintManager.h"
#include "games/solitaire/UndoPerformer.h"
#include "platform/core/Geometry.h"

namespace qb::solitaire {

class SolitaireTable {
  public:
    explicit SolitaireTable(const TableOptions& options);
    ~SolitaireTable();

    CardLogic& logic() { return *_logic; }
    const CardLogic& logic() const { return *_logic; }
    HintManager& hints() { return *_hints; }
    AutoCompleteManager& autoComplete() { return _autoComplete; }
    UndoPerformer& undo() { return _undo; }
    GameManager& game() { return _game; }
    AudioController& audio() { return _audio; }
    Variant variant() const { return _logic->variant(); }

    // Places every pile inside `area` (canvas units) for the current hand orientation and re-lays the
    // cards. Card width follows the columns and, on short screens, the height.
    void ApplyLayout(const Rect& area);
    const Rect& area() const { return _area; }

    // A deal of the table's options: random, the same cards again, or a given permutation (false and
    // nothing dealt unless it is one).
    void NewDeal();
    void Replay();
    bool DealSpecific(const std::vector<std::int32_t>& nums);
    // The saved game, when there is one that fits; false leaves the table as it was.
    bool LoadSavedGame();
    // Going to the background: a temporary snapshot and the save. Coming back: the temporary snapshot
    // goes again. Leaving the table saves a game in progress.
    void OnPause();
    void OnResume();
    void OnExit();
    // Won: nothing is offered to continue any more.
    void OnWon();

    void Update(float deltaTime);
    // Every card that can move: "QH -> pile 6"; useful ones marked.
    std::vector<std::string> DescribeHints(bool useful) const;
    std::string DescribePiles() const;
    static std::string DescribeDeck(const Deck& deck);

  private:
    std::unique_ptr<CardLogic> _logic;
    std::unique_ptr<HintManager> _hints;
    AutoCompleteManager _autoComplete;
    UndoPerformer _undo;
    GameManager _game;
    AudioController _audio;
    Rect _area{0, 0, 1080, 1600};
};

// "Sprites/Decks/..." aside, how a pile is named for a player or a log: "Foundation 2", "Pile 5",
// "Waste", "Stock", "Free cell 1".
std::string DeckLabel(const Deck& deck, const CardLogic& logic);

}  // namespace qb::solitaire
