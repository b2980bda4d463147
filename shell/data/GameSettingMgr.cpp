#include "shell/data/GameSettingMgr.h"

#include "platform/audio/Audio.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/Haptics.h"
#include "shell/bus/GameEventsConfig.h"
#include "shell/bus/Observer.h"
#include "shell/data/DataAPIController.h"
#include "shell/data/SettingsEffects.h"

namespace qb {

namespace {

DataAPIController* Api() {
    return DataAPIController::Instance();
}

// Without a controller reads answer with the values of a new document.
const AppSetting& Defaults() {
    static const AppSetting defaults;
    return defaults;
}

}  // namespace

void GameSettingMgr::ResetSession() {
    NameMiniGame.clear();
    LevelNumber = 1;
    TimePlayMiniGame = 0.0f;
    NumberPlayGame = 0;
    GameType.clear();
    _Difficulty = Difficulty::Medium;
    _IsWithAI = false;
    _IsOnMenu = false;
    _IsShowInterAll = false;
    _currentMiniGame = nullptr;
    NumberWin = 0;
    TopicPlayName.clear();
}

bool GameSettingMgr::_Sound() {
    DataAPIController* api = Api();
    return api ? api->Sound() : Defaults().sound;
}
void GameSettingMgr::_Sound(bool value) {
    Audio::Mixer().SetEffectsOn(value);
    if (DataAPIController* api = Api()) api->Sound(value);
    Observer::Main().Notify(GameEventsConfig::OnChangeSound);
}

bool GameSettingMgr::_Music() {
    DataAPIController* api = Api();
    return api ? api->Music() : Defaults().music;
}
void GameSettingMgr::_Music(bool value) {
    Audio::Mixer().SetMusicOn(value);
    if (DataAPIController* api = Api()) api->Music(value);
    Observer::Main().Notify(GameEventsConfig::OnChangeSound);
}

float GameSettingMgr::_Volume() {
    DataAPIController* api = Api();
    return api ? api->Volume() : Defaults().volume;
}
void GameSettingMgr::_Volume(float value) {
    Audio::Mixer().SetMasterVolume(value);
    if (DataAPIController* api = Api()) api->Volume(value);
    Observer::Main().Notify(GameEventsConfig::OnChangeSound);
}

float GameSettingMgr::_Resolution() {
    DataAPIController* api = Api();
    return api ? api->Resolution() : Defaults().resolution;
}
void GameSettingMgr::_Resolution(float value) {
    if (DataAPIController* api = Api()) api->Resolution(value);
    Observer::Main().Notify(GameEventsConfig::OnChangeResolution);
}

float GameSettingMgr::_FPS() {
    DataAPIController* api = Api();
    return api ? api->FPS() : Defaults().fps;
}
void GameSettingMgr::_FPS(float value) {
    if (DataAPIController* api = Api()) api->FPS(value);
    Observer::Main().Notify(GameEventsConfig::OnChangeFPS);
}

bool GameSettingMgr::_Vibrate() {
    DataAPIController* api = Api();
    return api ? api->Vibrate() : Defaults().vibrate;
}
void GameSettingMgr::_Vibrate(bool value) {
    if (DataAPIController* api = Api()) api->Vibrate(value);
}

bool GameSettingMgr::_TargetedAbs() {
    DataAPIController* api = Api();
    return api ? api->TargetedAbs() : Defaults().targetedAbs;
}
void GameSettingMgr::_TargetedAbs(bool value) {
    if (DataAPIController* api = Api()) api->TargetedAbs(value);
}

bool GameSettingMgr::IsRate() {
    DataAPIController* api = Api();
    return api ? api->Rate() : Defaults().rated;
}
void GameSettingMgr::IsRate(bool value) {
    if (DataAPIController* api = Api()) api->Rate(value);
}

int GameSettingMgr::RateNumber() {
    DataAPIController* api = Api();
    return api ? api->RateNumber() : Defaults().ratenumber;
}
void GameSettingMgr::RateNumber(int value) {
    if (DataAPIController* api = Api()) api->RateNumber(value);
}

ThemeChoice GameSettingMgr::_Theme() {
    DataAPIController* api = Api();
    return comfort::ParseTheme(api ? api->Theme() : Defaults().theme).value_or(ThemeChoice::System);
}
void GameSettingMgr::_Theme(ThemeChoice value) {
    if (DataAPIController* api = Api()) api->Theme(std::string(comfort::Name(value)));
    SettingsEffects::ApplyTheme();
    Observer::Main().Notify(GameEventsConfig::OnChangeTheme);
}
bool GameSettingMgr::IsDarkTheme() {
    return comfort::IsDark(_Theme(), DeviceSettings::Current().SystemPrefersDark());
}

TextSize GameSettingMgr::_TextSize() {
    DataAPIController* api = Api();
    return comfort::ParseTextSize(api ? api->TextSize() : Defaults().textSize).value_or(TextSize::Normal);
}
void GameSettingMgr::_TextSize(TextSize value) {
    if (DataAPIController* api = Api()) api->TextSize(std::string(comfort::Name(value)));
    SettingsEffects::ApplyTextSize();
    Observer::Main().Notify(GameEventsConfig::OnChangeTextSize);
}

bool GameSettingMgr::_ReduceMotion() {
    DataAPIController* api = Api();
    return api ? api->ReduceMotion() : Defaults().reduceMotion;
}
void GameSettingMgr::_ReduceMotion(bool value) {
    if (DataAPIController* api = Api()) api->ReduceMotion(value);
    SettingsEffects::ApplyReduceMotion();
    Observer::Main().Notify(GameEventsConfig::OnChangeReduceMotion);
}

bool GameSettingMgr::_LeftHanded() {
    DataAPIController* api = Api();
    return api ? api->LeftHanded() : Defaults().leftHanded;
}
void GameSettingMgr::_LeftHanded(bool value) {
    if (DataAPIController* api = Api()) api->LeftHanded(value);
    Observer::Main().Notify(GameEventsConfig::OnChangeLeftHanded);
}

ColorBlindPalette GameSettingMgr::_ColorBlind() {
    DataAPIController* api = Api();
    return comfort::ParseColorBlind(api ? api->ColorBlind() : Defaults().colorBlind)
        .value_or(ColorBlindPalette::Off);
}
void GameSettingMgr::_ColorBlind(ColorBlindPalette value) {
    if (DataAPIController* api = Api()) api->ColorBlind(std::string(comfort::Name(value)));
    Observer::Main().Notify(GameEventsConfig::OnChangeColorBlind);
}

void GameSettingMgr::IsVibrate(bool value) {
    if (value && _Vibrate()) Haptics::Current().LightImpact();
}

}  // namespace qb
