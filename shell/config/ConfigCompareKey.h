#pragma once
// A one-field key, named like the record's field ("id"). A field that does not exist, or has no natural
// order, is a programming error: it is logged once and every record then compares equal.
#include <string>

#include "platform/core/Log.h"
#include "shell/config/RecordCompare.h"
#include "shell/config/RecordField.h"

namespace qb {

template <class T>
class ConfigCompareKey : public RecordCompare<T> {
  public:
    explicit ConfigCompareKey(std::string fieldname) : _fieldname(std::move(fieldname)) {
        _field = FindField<T>(_fieldname);
        if (!_field || !_field->compare) {
            Log::Error("ConfigCompareKey", "no comparable field " + _fieldname);
            _field = nullptr;
        }
    }

    T MakeKeySearch(const nlohmann::json& key) const override {
        T probe{};
        if (_field && !_field->set(probe, key))
            Log::Error("ConfigCompareKey", "key " + key.dump() + " does not fit field " + _fieldname);
        return probe;
    }

  protected:
    int OnRecordCompare(const T& x, const T& y) const override { return _field ? _field->compare(x, y) : 0; }

  private:
    std::string _fieldname;
    const RecordField<T>* _field = nullptr;
};

}  // namespace qb
