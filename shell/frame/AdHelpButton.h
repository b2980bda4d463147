#pragma once
// Help that a rewarded ad pays for (Undo, Hint, Revive...), with one look in every game: a round tool with
// its caption under it and an "AD" tag on its corner. Its state is decided in one place, AdHelpButton::Now:
//   Available  the caption names the tool, the tag shows, a press starts the ad;
//   Loading    an ad started for it has not called back yet: "Loading ad...", no tag, no press;
//   NoAd       no ad to show: "No ad available" as the caption, no tag, no press.
// The game calls Refresh once a frame (the ad may become ready at any time).
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace qb {

enum class AdHelpState { Available, Loading, NoAd };

class AdHelpButton {
  public:
    static constexpr const char* kNoAdText = "No ad available";
    static constexpr const char* kLoadingText = "Loading ad...";

    // The shared rule: Loading while this tool's ad is out, else Available when a rewarded ad is ready.
    static AdHelpState Now(bool adStarted);

    // Builds the tool under `parent`: a round icon button `name` with a caption label "Txt<caption>".
    static AdHelpButton Add(Node& parent, const std::string& name, const std::string& caption, int icon,
                            float diameter);

    // Sets the look for `state`; `enabled` is the game's own say (its turn, something to undo).
    void Show(AdHelpState state, bool enabled = true);
    // Show(Now(adStarted)), once a frame.
    void Refresh(bool adStarted = false, bool enabled = true) { Show(Now(adStarted), enabled); }
    // The same tool while no ad is needed for it (a free hint, or a tool that never needs one): no tag;
    // when it takes no press, `reason` ("No hint left") stands as the caption, else its name.
    void ShowWithoutAd(bool enabled, const std::string& reason = "");
    // The tool's name as its caption shows it when it takes a press ("Undo 3").
    void SetName(std::string name) { _name = std::move(name); }

    Button* button() const { return _button; }
    Label* caption() const { return _caption; }
    AdHelpState state() const { return _state; }

  private:
    Button* _button = nullptr;
    Label* _caption = nullptr;
    Node* _tag = nullptr;
    std::string _name;
    AdHelpState _state = AdHelpState::Available;
};

}  // namespace qb
