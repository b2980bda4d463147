#pragma once
// Finishes a game mechanically: once useful moves exist (or, in the stricter mode, once everything is open)
// a button appears that plays them one after another. Drags and taps are ignored while it runs. A run stops
// when a move made no step and after a bounded number of moves, so input is never locked for good.
namespace qb::solitaire {

class CardLogic;
class HintManager;

enum class AutoCompleteMode { FullGameSession = 0, OnlyWhenAllDecksClear = 1 };

class AutoCompleteManager {
  public:
    static constexpr int kMaxMoves = 600;

    AutoCompleteMode Mode = AutoCompleteMode::FullGameSession;
    bool IsAutoCompleteActive = false;
    float HintSetTransitionTime = 0.2f;
    HintManager* HintComponent = nullptr;
    CardLogic* CardLogicComponent = nullptr;

    void SetEnableAutoCompleteFeature(bool state);
    void ActivateAutoCompleteAvailability();
    void DeactivateAutoCompleteAvailability();
    bool CheckAvailabilityByMode() const;
    void CompleteGame();
    void StopAutoComplete();
    // Drives a running auto-complete, one move after another.
    void Update();
    bool ButtonShown() const { return _buttonShown; }
    bool FeatureEnabled() const { return _autoCompleteFeatureEnable; }
    // Plays auto-complete to its end at once (the tool, the tests): how many moves were made.
    int RunToEnd();

  private:
    void Finish();
    bool _isCanComplete = true;
    bool _autoCompleteFeatureEnable = true;
    bool _buttonShown = false;
    bool _running = false;
    int _movesMade = 0;
    int _stepsBefore = 0;
};

}  // namespace qb::solitaire
