#pragma once

namespace qb::checkers {

// Where the rules learn the size of the board they work on.
class ITilesGenerator {
  public:
    virtual ~ITilesGenerator() = default;
    virtual int BoardSize() const = 0;
};

}  // namespace qb::checkers
