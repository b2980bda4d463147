#pragma once
// Defines a table's key: the order of its records and the probe record a look-up searches for.
#include <nlohmann/json.hpp>

namespace qb {

template <class T>
class RecordCompare {
  public:
    virtual ~RecordCompare() = default;
    // < 0, 0, > 0 as x sorts before, with or after y.
    virtual int Compare(const T& x, const T& y) const { return OnRecordCompare(x, y); }
    // A default record carrying `key` in its key field(s).
    virtual T MakeKeySearch(const nlohmann::json& key) const = 0;

  protected:
    virtual int OnRecordCompare(const T& x, const T& y) const = 0;
};

}  // namespace qb
