#pragma once
// Owner of the player data document under the persistent root; names its values as properties
// (`Volume()` reads, `Volume(v)` writes and saves). Before OnInit every read gives the new-document value
// and writes are refused with a warning.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/DeviceSettings.h"
#include "shell/bus/Singleton.h"
#include "shell/data/AppData.h"
#include "shell/data/DataBaseModel.h"
#include "shell/data/DataPath.h"

namespace qb {

class DataAPIController : public SingletonMonobehaviour<DataAPIController> {
  public:
    DataAPIController();

    // Loads or creates the document, parses "timeplay", calls back before returning. Also saves at quit.
    void OnInit(const std::function<void()>& callBack);
    bool IsInitialised() const { return model != nullptr; }
    DataBaseModel* Model() { return model.get(); }

    bool Sound() const { return Read<bool>(DataPath::Sound); }
    void Sound(bool value) { Write(DataPath::Sound, value); }
    bool Music() const { return Read<bool>(DataPath::Music); }
    void Music(bool value) { Write(DataPath::Music, value); }
    float Volume() const { return Read<float>(DataPath::Volume); }
    void Volume(float value) { Write(DataPath::Volume, value); }
    float Resolution() const { return Read<float>(DataPath::Resolution); }
    void Resolution(float value) { Write(DataPath::Resolution, value); }
    float FPS() const { return Read<float>(DataPath::Fps); }
    void FPS(float value) { Write(DataPath::Fps, value); }
    bool Vibrate() const { return Read<bool>(DataPath::Vibrate); }
    void Vibrate(bool value) { Write(DataPath::Vibrate, value); }
    bool TargetedAbs() const { return Read<bool>(DataPath::TargetedAbs); }
    void TargetedAbs(bool value) { Write(DataPath::TargetedAbs, value); }
    bool Rate() const { return Read<bool>(DataPath::Rate); }
    void Rate(bool value) { Write(DataPath::Rate, value); }
    int RateNumber() const { return Read<int>(DataPath::RateNumber); }
    void RateNumber(int value) { Write(DataPath::RateNumber, value); }
    std::string Theme() const { return Read<std::string>(DataPath::Theme); }
    void Theme(const std::string& value) { Write(DataPath::Theme, value); }
    std::string TextSize() const { return Read<std::string>(DataPath::TextSize); }
    void TextSize(const std::string& value) { Write(DataPath::TextSize, value); }
    bool ReduceMotion() const { return Read<bool>(DataPath::ReduceMotion); }
    void ReduceMotion(bool value) { Write(DataPath::ReduceMotion, value); }
    bool LeftHanded() const { return Read<bool>(DataPath::LeftHanded); }
    void LeftHanded(bool value) { Write(DataPath::LeftHanded, value); }
    std::string ColorBlind() const { return Read<std::string>(DataPath::ColorBlind); }
    void ColorBlind(const std::string& value) { Write(DataPath::ColorBlind, value); }
    AppSetting _AppSetting() const { return Read<AppSetting>(DataPath::AppSetting); }
    void _AppSetting(const AppSetting& value) { Write(DataPath::AppSetting, value); }
    bool NotiDefault() const { return Read<bool>(DataPath::NotiDefault); }
    void NotiDefault(bool value) { Write(DataPath::NotiDefault, value); }
    std::vector<std::string> GetFavourLst() const {
        return Read<std::vector<std::string>>(DataPath::SoundFavour);
    }
    bool IsActiveGunWithName(std::string_view name) const;

    const std::map<int, int>& TimePlay() const { return _timePlay; }
    // Replaces the counts and stores them as "timeplay" (bookkeeping: it does not replace an unreadable
    // text).
    void TimePlay(std::map<int, int> timePlay);
    void OnUpdateTimePlay();

    void OnApplicationQuit();

  private:
    template <class T>
    T Read(std::string_view path) const {
        if (!model) {
            static const DataBaseModel defaults;
            return defaults.ReadData<T>(path);
        }
        return model->ReadData<T>(path);
    }
    template <class T>
    void Write(std::string_view path, const T& value) {
        if (!model) return RefuseWrite(path);
        model->UpdateData(path, value);
    }
    void RefuseWrite(std::string_view path) const;

    std::unique_ptr<DataBaseModel> model;
    std::map<int, int> _timePlay;
    LifecycleToken _quit;
};

}  // namespace qb
