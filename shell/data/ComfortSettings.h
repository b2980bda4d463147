#pragma once
// The comfort choices of the settings document: theme, text size and colour-blind palette, stored by
// name so that a document stays readable. An empty name (a document from before the choice) is the
// default without a word; any other unknown name is damage: one warning and the default.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/data/AppData.h"

namespace qb {

enum class ThemeChoice { System, Light, Dark };
enum class TextSize { Normal, Large, Largest };
enum class ColorBlindPalette { Off, RedGreen, BlueYellow };

namespace comfort {

std::string_view Name(ThemeChoice value);        // "system", "light", "dark"
std::string_view Name(TextSize value);           // "normal", "large", "largest"
std::string_view Name(ColorBlindPalette value);  // "off", "red-green", "blue-yellow"

// The choice a stored name means; nullopt for a name that is not one.
std::optional<ThemeChoice> ParseTheme(std::string_view stored);
std::optional<TextSize> ParseTextSize(std::string_view stored);
std::optional<ColorBlindPalette> ParseColorBlind(std::string_view stored);

// Replaces every damaged comfort name in `setting` with its default and returns one line per repair
// ("appSetting/theme \"purple\" is not a theme; using \"system\""). Empty names become the defaults too.
std::vector<std::string> Repair(AppSetting& setting);

// The factor every text is drawn at.
float TextScale(TextSize size);

// Dark or light for a choice: "system" follows the desktop's preference when it is known, else light.
bool IsDark(ThemeChoice choice, std::optional<bool> systemPrefersDark);

}  // namespace comfort
}  // namespace qb
