#include "shell/frame/AdHelpButton.h"

#include "shell/boot/ShellServices.h"
#include "shell/style/Style.h"

namespace qb {

AdHelpState AdHelpButton::Now(bool adStarted) {
    if (adStarted) return AdHelpState::Loading;
    return ShellServices::Ads().IsRewardedReady() ? AdHelpState::Available : AdHelpState::NoAd;
}

AdHelpButton AdHelpButton::Add(Node& parent, const std::string& name, const std::string& caption, int icon,
                               float diameter) {
    AdHelpButton tool;
    tool._name = caption;
    tool._button = style::AddIconButton(parent, name, static_cast<style::Icon>(icon), {}, diameter);
    // Two lines at most ("No ad" / "available"), so a tool beside a board keeps clear of it.
    tool._caption = style::AddLabel(*tool._button, "Txt" + caption, caption, style::kFontSmall,
                                    style::kTextPrimary, {220, 100}, {0, diameter / 2 + 56}, true);
    tool._caption->style.wrap = true;
    auto* tag = tool._button->Add<Panel>("AdTag", style::kWarning, 18);
    tag->size = {74, 40};
    tag->position = {diameter / 2 - 20, -diameter / 2 + 16};
    style::AddLabel(*tag, "TxtAd", "AD", 26, style::kTextOnAccent, {74, 40}, {}, true);
    tool._tag = tag;
    return tool;
}

void AdHelpButton::Show(AdHelpState state, bool enabled) {
    _state = state;
    if (!_button) return;
    _caption->SetText(state == AdHelpState::Available ? _name
                      : state == AdHelpState::Loading ? std::string(kLoadingText)
                                                      : std::string(kNoAdText));
    _tag->SetActive(state == AdHelpState::Available);
    _button->interactable = enabled && state == AdHelpState::Available;
}

void AdHelpButton::ShowWithoutAd(bool enabled, const std::string& reason) {
    _state = AdHelpState::Available;
    if (!_button) return;
    _caption->SetText(!enabled && !reason.empty() ? reason : _name);
    _tag->SetActive(false);
    _button->interactable = enabled;
}

}  // namespace qb
