#include "games/connect_four/ConnectFourSettings.h"

#include <string>

#include "platform/core/Log.h"

namespace qb::connect_four {

ConnectFourSettings ConnectFourSettings::Sanitized() const {
    const ConnectFourSettings defaults;
    ConnectFourSettings result = *this;
    if (result.numRows < 1 || result.numColumns < 1) {
        Log::Warning("ConnectFour", "field " + std::to_string(numColumns) + "x" + std::to_string(numRows) +
                                        " is not usable; using " + std::to_string(defaults.numColumns) + "x" +
                                        std::to_string(defaults.numRows));
        result.numRows = defaults.numRows;
        result.numColumns = defaults.numColumns;
    }
    if (result.numPiecesToWin < 1) {
        Log::Warning("ConnectFour", "numPiecesToWin " + std::to_string(numPiecesToWin) +
                                        " is not usable; using " + std::to_string(defaults.numPiecesToWin));
        result.numPiecesToWin = defaults.numPiecesToWin;
    }
    if (!(result.dropTime > 0.0f)) {
        Log::Warning("ConnectFour", "dropTime must be positive; using the default");
        result.dropTime = defaults.dropTime;
    }
    return result;
}

}  // namespace qb::connect_four
