#include "platform/storage/SaveSlot.h"

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

namespace qb {

SaveSlot::SaveSlot(std::string owner, std::string fileName)
    : _owner(std::move(owner)), _fileName(std::move(fileName)) {}

bool SaveSlot::Exists() const {
    return DataFolder::Current().Exists(_fileName);
}

std::optional<std::string> SaveSlot::ReadText() const {
    return DataFolder::Current().Read(_fileName);
}

void SaveSlot::Refuse(const std::string& why) {
    Log::Warning(_owner, "the saved game " + _fileName + " is damaged (" + why +
                             "); starting a new game, the file is kept until the next move");
}

bool SaveSlot::Write(std::string_view text) {
    if (!DataFolder::Current().WriteAtomic(_fileName, text)) {
        Log::Warning(_owner, "could not write " + _fileName);
        return false;
    }
    return true;
}

void SaveSlot::Remove() {
    if (DataFolder::Current().Exists(_fileName)) DataFolder::Current().Remove(_fileName);
}

}  // namespace qb
