#include "shell/data/DataBaseModel.h"

#include <variant>
#include <vector>

#include "platform/storage/KeyValueStore.h"
#include "shell/data/ComfortSettings.h"
#include "shell/data/DataPath.h"

namespace qb {

namespace {

std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        parts.emplace_back(path.substr(start, slash == std::string_view::npos ? path.npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// The member at `parts`, or null when a level is missing.
template <class J>
J* Walk(J& root, const std::vector<std::string>& parts) {
    J* node = &root;
    for (const std::string& part : parts) {
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
    }
    return node;
}

bool SameKind(const DataValue& a, const DataValue& b) {
    if (a.is_number() && b.is_number()) return true;
    return a.type() == b.type();
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

}  // namespace

bool DataBaseModel::LoadData() {
    _storedTextUnreadable = false;
    std::optional<PrefValue> stored = Prefs::Store().Get(DataPath::DataKey);
    if (!stored) return false;
    const std::string* text = std::get_if<std::string>(&*stored);
    DataValue doc = text ? DataValue::parse(*text, nullptr, false) : DataValue(DataValue::value_t::discarded);
    AppData loaded;
    std::vector<std::string> wrong;
    if (doc.is_discarded() || !ReadAppData(doc, loaded, &wrong)) {
        _storedTextUnreadable = true;
        Log::Warning("DataBaseModel",
                     "\"DataPlayer\" cannot be read; using the default settings until one is changed");
        return false;
    }
    if (!wrong.empty())
        Log::Warning("DataBaseModel",
                     "\"DataPlayer\" members of the wrong type read as empty: " + Join(wrong));
    for (const std::string& line : comfort::Repair(loaded.appSetting)) Log::Warning("DataBaseModel", line);
    appData = std::move(loaded);
    return true;
}

void DataBaseModel::CreateData(const std::function<void()>& callBack) {
    if (!LoadData()) {
        appData = AppData{};
        SaveData(SaveMode::KeepUnreadable);
    }
    if (callBack) callBack();
}

void DataBaseModel::SaveData() {
    DataValue doc = appData;
    Prefs::SetString(DataPath::DataKey, doc.dump());
    _storedTextUnreadable = false;
}

void DataBaseModel::SaveData(SaveMode mode) {
    if (mode == SaveMode::KeepUnreadable && _storedTextUnreadable) return;
    SaveData();
}

std::optional<DataValue> DataBaseModel::ReadValue(std::string_view path) const {
    DataValue doc = appData;
    const DataValue* node = Walk(std::as_const(doc), SplitPath(path));
    if (!node) {
        Log::Error("DataBaseModel", "ReadData: no member " + std::string(path));
        return std::nullopt;
    }
    return *node;
}

bool DataBaseModel::UpdateValue(std::string_view path, DataValue value, const std::function<void()>& callBack,
                                SaveMode mode) {
    const std::vector<std::string> parts = SplitPath(path);
    DataValue doc = appData;
    DataValue* node = Walk(doc, parts);
    if (!node) {
        Log::Error("DataBaseModel", "UpdateData: no member " + std::string(path));
        return false;
    }
    AppData updated;
    std::vector<std::string> wrong;
    bool fits = SameKind(*node, value);
    if (fits) {
        *node = std::move(value);
        fits = ReadAppData(doc, updated, &wrong) && wrong.empty();
    }
    if (!fits) {
        Log::Error("DataBaseModel", "UpdateData of " + std::string(path) + " with the wrong type");
        return false;
    }
    appData = std::move(updated);
    if (callBack) callBack();

    const DataValue fresh = appData;
    std::vector<std::string> leading;
    std::string prefix;
    for (const std::string& part : parts) {
        leading.push_back(part);
        prefix += (prefix.empty() ? "" : "/") + part;
        if (const DataValue* changed = Walk(fresh, leading)) DataTrigger::Fire(prefix, *changed);
    }
    SaveData(mode);
    return true;
}

}  // namespace qb
