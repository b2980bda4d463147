#include "games/solitaire/AutoCompleteManager.h"

#include "games/solitaire/CardLogic.h"
#include "games/solitaire/GameManager.h"
#include "games/solitaire/HintManager.h"
#include "platform/core/Log.h"

namespace qb::solitaire {

namespace {
int Steps(const CardLogic* table) {
    return table && table->GameManagerComponent ? table->GameManagerComponent->StepCount() : 0;
}
}  // namespace

void AutoCompleteManager::SetEnableAutoCompleteFeature(bool state) {
    _autoCompleteFeatureEnable = state;
    _buttonShown = state && _isCanComplete && CheckAvailabilityByMode();
}

void AutoCompleteManager::ActivateAutoCompleteAvailability() {
    _isCanComplete = true;
    if (_autoCompleteFeatureEnable) _buttonShown = CheckAvailabilityByMode();
}

void AutoCompleteManager::DeactivateAutoCompleteAvailability() {
    _isCanComplete = false;
    if (_autoCompleteFeatureEnable) _buttonShown = false;
}

bool AutoCompleteManager::CheckAvailabilityByMode() const {
    if (Mode == AutoCompleteMode::FullGameSession) return true;
    const CardLogic& table = *CardLogicComponent;
    for (const Deck* pile : table.BottomDeckArray)
        for (const Card* card : pile->CardsArray)
            if (!card->IsDraggable) return false;
    if (table.PackDeck && table.PackDeck->shown && table.PackDeck->HasCards()) return false;
    if (table.WasteDeck && table.WasteDeck->CardsCount() > 1) return false;
    return true;
}

void AutoCompleteManager::CompleteGame() {
    if (!_isCanComplete || _running) return;
    _isCanComplete = false;
    _buttonShown = false;
    StopAutoComplete();
    IsAutoCompleteActive = true;
    _running = true;
    _movesMade = 0;
    _stepsBefore = -1;
    HintComponent->UpdateAvailableForAutoCompleteCards();
}

void AutoCompleteManager::StopAutoComplete() {
    if (!_running) return;
    _running = false;
    HintComponent->ResetHint();
    IsAutoCompleteActive = false;
}

void AutoCompleteManager::Update() {
    if (!_running || HintComponent->IsHintProcess) return;
    // A slide that made no step would be offered again and again: stop instead of locking input.
    if (_stepsBefore >= 0 && Steps(CardLogicComponent) == _stepsBefore) {
        Log::Warning("[AutoCompleteManager] a move made no step; auto-complete stops");
        Finish();
        return;
    }
    if (HintComponent->Hints.empty() || _movesMade >= kMaxMoves || !CardLogicComponent->IsGameStarted) {
        Finish();
        return;
    }
    _stepsBefore = Steps(CardLogicComponent);
    ++_movesMade;
    HintComponent->HintAndSet(HintSetTransitionTime);
}

void AutoCompleteManager::Finish() {
    _running = false;
    IsAutoCompleteActive = false;
    HintComponent->UpdateAvailableForDragCards(false);
}

int AutoCompleteManager::RunToEnd() {
    _isCanComplete = true;
    CompleteGame();
    while (_running) {
        Update();
        if (HintComponent->IsHintProcess) HintComponent->Update(1000.0f);
    }
    return _movesMade;
}

}  // namespace qb::solitaire
