#pragma once
// The mirror board's piece: promotion only sets the flag and selection does nothing.
#include "games/checkers/IPawnProperties.h"

namespace qb::checkers {

class AIPawnProperties : public IPawnProperties {
  public:
    using IPawnProperties::IPawnProperties;

    void PromoteToKing() override { SetIsKing(true); }
    void AddPawnSelection() override {}
    void RemovePawnSelection() override {}
};

}  // namespace qb::checkers
