#pragma once
// How the consent stand-in asks the player: the app shows its own in-app dialog and reports the choice.
#include <functional>

namespace qb {

class ConsentServicePresenter {
  public:
    virtual ~ConsentServicePresenter() = default;
    // Show the consent dialog; call onChoice once, with whether personalised ads were accepted.
    virtual void ShowConsentForm(std::function<void(bool personalisedAds)> onChoice) = 0;
};

}  // namespace qb
