#pragma once
// The visible piece. The screen draws it from this state: where it is, whether its ring shows, whether it
// wears a crown. Promotion effects are announced by PawnMover as events.
#include "games/checkers/BoardPosition.h"
#include "games/checkers/IPawnProperties.h"

namespace qb::checkers {

class PawnProperties : public IPawnProperties {
  public:
    using IPawnProperties::IPawnProperties;

    void PromoteToKing() override { SetIsKing(true); }
    void AddPawnSelection() override { _isSelected = true; }
    void RemovePawnSelection() override { _isSelected = false; }

    bool IsSelected() const { return _isSelected; }
    BoardPosition Position() const { return _position; }
    void SetPosition(BoardPosition position) { _position = position; }

  private:
    bool _isSelected = false;
    BoardPosition _position;
};

}  // namespace qb::checkers
