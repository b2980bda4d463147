#pragma once
// What the shell and the games share: the session values of the running game (static, not stored) and the
// stored settings with their side effects, over DataAPIController::Instance(). Getters read the stored value
// (new-document values when there is no controller); setters apply their effect, store, then notify.
#include <string>

#include "platform/scene/Node.h"
#include "shell/data/ComfortSettings.h"

namespace qb {

// Expert is offered only by the games that have it (DialogDifficultyParam::offerExpert).
enum class Difficulty : int { Easy = 0, Medium = 1, Hard = 2, Expert = 3 };

class GameSettingMgr {
  public:
    using Difficulty = qb::Difficulty;

    // ---- session values ----
    static inline std::string NameMiniGame;       // display name of the game being played (its hub label)
    static inline int LevelNumber = 1;            // set to 1 each time a game is picked
    static inline float TimePlayMiniGame = 0.0f;  // Time::time() when the current game was entered
    static inline int NumberPlayGame = 0;
    static inline std::string GameType;  // variant of the current game, set by the game
    static inline Difficulty _Difficulty = Difficulty::Medium;
    static inline bool _IsWithAI = false;
    static inline bool _IsOnMenu = false;
    static inline bool _IsShowInterAll = false;      // going back to the hub shows an interstitial first
    static inline Node* _currentMiniGame = nullptr;  // a game running inside the hub; nothing sets it
    static inline int NumberWin = 0;
    static inline std::string TopicPlayName;

    static void ResetSession();  // the values of a fresh start (tests, tools)

    // ---- stored settings ----
    static bool _Sound();
    static void _Sound(bool value);  // sound effects on or off under the volume; store; "OnChangeSound"
    static bool _Music();
    static void _Music(bool value);  // music on or off under the volume; store; "OnChangeSound"
    static float _Volume();
    static void _Volume(float value);  // master volume; store; "OnChangeSound"
    static float _Resolution();
    static void _Resolution(float value);  // store; "OnChangeResolution"
    static float _FPS();
    static void _FPS(float value);  // store; "OnChangeFPS"
    static bool _Vibrate();
    static void _Vibrate(bool value);
    static bool _TargetedAbs();
    static void _TargetedAbs(bool value);
    static bool IsRate();
    static void IsRate(bool value);
    static int RateNumber();
    static void RateNumber(int value);
    // The comfort choices. Each setter stores the choice, applies it to what is on screen at once
    // (SettingsEffects), then notifies its topic ("OnChangeTheme", "OnChangeTextSize", ...).
    static ThemeChoice _Theme();
    static void _Theme(ThemeChoice value);
    static bool IsDarkTheme();  // the theme in effect: "system" resolved
    static TextSize _TextSize();
    static void _TextSize(TextSize value);
    static bool _ReduceMotion();
    static void _ReduceMotion(bool value);
    static bool _LeftHanded();
    static void _LeftHanded(bool value);
    static ColorBlindPalette _ColorBlind();
    static void _ColorBlind(ColorBlindPalette value);

    // One light haptic pulse when `value` is true and vibration is on; nothing otherwise.
    static void IsVibrate(bool value);
};

}  // namespace qb
