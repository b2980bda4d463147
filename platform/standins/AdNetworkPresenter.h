#pragma once
// How the advertising stand-in appears on screen. The network keeps the state and the clock; the app
// implements this as the full-screen overlay (a labelled test card, countdown, close button) and the
// banner strip at the bottom of the canvas.
#include <functional>

#include "platform/standins/AdNetworkTypes.h"

namespace qb {

class AdNetworkPresenter {
  public:
    virtual ~AdNetworkPresenter() = default;
    // A full-screen ad starts. Read AdNetwork::Showing() each frame for the seconds left and whether the
    // close button is offered; call onClose when the player taps it (taps before it is offered are ignored).
    virtual void Show(AdFormat format, float duration, std::function<void()> onClose) = 0;
    virtual void Hide() = 0;
    virtual void ShowBanner(const AdBannerLook& look) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace qb
