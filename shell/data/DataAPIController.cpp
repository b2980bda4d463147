#include "shell/data/DataAPIController.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "shell/data/DataPath.h"
#include "shell/data/TimePlayText.h"

namespace qb {

DataAPIController::DataAPIController() : SingletonMonobehaviour<DataAPIController>("DataAPIController") {}

void DataAPIController::OnInit(const std::function<void()>& callBack) {
    model = std::make_unique<DataBaseModel>();
    model->CreateData();
    _timePlay = TimePlayText::Parse(model->ReadData<std::string>(DataPath::TimePlay));
    _quit = DeviceSettings::Current().OnQuit([this] { OnApplicationQuit(); });
    if (callBack) callBack();
}

bool DataAPIController::IsActiveGunWithName(std::string_view name) const {
    const auto favourites = GetFavourLst();
    return std::find(favourites.begin(), favourites.end(), name) != favourites.end();
}

void DataAPIController::TimePlay(std::map<int, int> timePlay) {
    _timePlay = std::move(timePlay);
    OnUpdateTimePlay();
}

void DataAPIController::OnUpdateTimePlay() {
    if (!model) return RefuseWrite(DataPath::TimePlay);
    model->UpdateData(DataPath::TimePlay, TimePlayText::Format(_timePlay), {},
                      DataBaseModel::SaveMode::KeepUnreadable);
}

void DataAPIController::OnApplicationQuit() {
    if (model) model->SaveData(DataBaseModel::SaveMode::KeepUnreadable);
}

void DataAPIController::RefuseWrite(std::string_view path) const {
    Log::Warning("DataAPIController", "write of " + std::string(path) + " before OnInit ignored");
}

}  // namespace qb
