#pragma once
// The player data document and its path-addressed reads and writes ("appSetting/volume"). Every write is
// stored at once under "DataPlayer".
//
// A stored text that cannot be read gives the defaults with one warning and is kept as it is until the
// player changes something: writes made with SaveMode::KeepUnreadable (start-up bookkeeping, the save at
// quit) stay in memory while that text is still in the store.
//
// Wrong paths and wrong types are programming errors: they log an error and change nothing.
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "shell/data/AppData.h"
#include "shell/data/DataTrigger.h"

namespace qb {

class DataBaseModel {
  public:
    enum class SaveMode { Always, KeepUnreadable };

    AppData appData;

    bool LoadData();
    void CreateData(const std::function<void()>& callBack = {});
    void SaveData();
    void SaveData(SaveMode mode);
    // Whether the store still holds a text that could not be read (and that no save has replaced yet).
    bool HoldsUnreadableStoredText() const { return _storedTextUnreadable; }

    template <class T>
    T ReadData(std::string_view path) const {
        std::optional<DataValue> value = ReadValue(path);
        if (!value || value->is_null()) return T{};
        try {
            return value->template get<T>();
        } catch (const std::exception&) {
            Log::Error("DataBaseModel", "ReadData of " + std::string(path) + " with the wrong type");
            return T{};
        }
    }

    // Sets the member, calls `callBack`, fires the DataTrigger events of each leading part of the path,
    // then saves. False (and nothing changed) for a path or type that does not fit the document.
    template <class T>
    bool UpdateData(std::string_view path, const T& dataNew, const std::function<void()>& callBack = {},
                    SaveMode mode = SaveMode::Always) {
        DataValue value = dataNew;
        return UpdateValue(path, std::move(value), callBack, mode);
    }
    bool UpdateData(std::string_view path, float dataNew, const std::function<void()>& callBack = {},
                    SaveMode mode = SaveMode::Always) {
        return UpdateValue(path, DataValue(ShortFloat(dataNew)), callBack, mode);
    }

    std::optional<DataValue> ReadValue(std::string_view path) const;
    bool UpdateValue(std::string_view path, DataValue value, const std::function<void()>& callBack,
                     SaveMode mode = SaveMode::Always);

  private:
    bool _storedTextUnreadable = false;
};

}  // namespace qb
