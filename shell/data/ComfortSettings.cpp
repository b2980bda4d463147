#include "shell/data/ComfortSettings.h"

#include <array>
#include <utility>

namespace qb::comfort {

namespace {

template <class E, std::size_t N>
using Names = std::array<std::pair<E, std::string_view>, N>;

constexpr Names<ThemeChoice, 3> kThemes{
    {{ThemeChoice::System, "system"}, {ThemeChoice::Light, "light"}, {ThemeChoice::Dark, "dark"}}};
constexpr Names<TextSize, 3> kTextSizes{
    {{TextSize::Normal, "normal"}, {TextSize::Large, "large"}, {TextSize::Largest, "largest"}}};
constexpr Names<ColorBlindPalette, 3> kPalettes{{{ColorBlindPalette::Off, "off"},
                                                 {ColorBlindPalette::RedGreen, "red-green"},
                                                 {ColorBlindPalette::BlueYellow, "blue-yellow"}}};

template <class E, std::size_t N>
std::string_view NameIn(const Names<E, N>& names, E value) {
    for (const auto& [e, name] : names)
        if (e == value) return name;
    return names[0].second;
}

template <class E, std::size_t N>
std::optional<E> ParseIn(const Names<E, N>& names, std::string_view stored) {
    for (const auto& [e, name] : names)
        if (name == stored) return e;
    return std::nullopt;
}

// An empty name is a document from before the member: the default, silently.
template <class E, std::size_t N>
void RepairOne(const Names<E, N>& names, std::string& stored, const char* path, const char* what,
               std::vector<std::string>& lines) {
    if (ParseIn(names, stored)) return;
    if (!stored.empty())
        lines.push_back(std::string(path) + " \"" + stored + "\" is not " + what + "; using \"" +
                        std::string(names[0].second) + "\"");
    stored = std::string(names[0].second);
}

}  // namespace

std::string_view Name(ThemeChoice value) {
    return NameIn(kThemes, value);
}
std::string_view Name(TextSize value) {
    return NameIn(kTextSizes, value);
}
std::string_view Name(ColorBlindPalette value) {
    return NameIn(kPalettes, value);
}

std::optional<ThemeChoice> ParseTheme(std::string_view stored) {
    return ParseIn(kThemes, stored);
}
std::optional<TextSize> ParseTextSize(std::string_view stored) {
    return ParseIn(kTextSizes, stored);
}
std::optional<ColorBlindPalette> ParseColorBlind(std::string_view stored) {
    return ParseIn(kPalettes, stored);
}

std::vector<std::string> Repair(AppSetting& setting) {
    std::vector<std::string> lines;
    RepairOne(kThemes, setting.theme, "appSetting/theme", "a theme", lines);
    RepairOne(kTextSizes, setting.textSize, "appSetting/textSize", "a text size", lines);
    RepairOne(kPalettes, setting.colorBlind, "appSetting/colorBlind", "a colour-blind palette", lines);
    return lines;
}

float TextScale(TextSize size) {
    switch (size) {
        case TextSize::Normal:
            return 1.0f;
        case TextSize::Large:
            return 1.15f;
        case TextSize::Largest:
            return 1.3f;
    }
    return 1.0f;
}

bool IsDark(ThemeChoice choice, std::optional<bool> systemPrefersDark) {
    if (choice == ThemeChoice::System) return systemPrefersDark.value_or(false);
    return choice == ThemeChoice::Dark;
}

}  // namespace qb::comfort
