#include "games/checkers/TilesGenerator.h"

#include "games/checkers/CheckersPrefs.h"

namespace qb::checkers {

TilesGenerator::TilesGenerator() : _boardSize(CheckersPrefs::BoardSize()) {}

}  // namespace qb::checkers
