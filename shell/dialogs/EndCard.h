#pragma once
// The end card of a finished game, opened once the final position has been on screen for a moment, so the
// player sees the winning line or the last merge before the card covers it.
#include <functional>
#include <optional>
#include <vector>

#include "shell/dialogs/DialogEndTypes.h"
#include "shell/dialogs/DialogParams.h"

namespace qb {

inline constexpr float kEndCardDelaySeconds = 1.0f;

// onBack: what the card's back key does (one level up); unset, it is Home.
// extras: the game's own buttons above Home and Replay.
DialogEndParam EndCardParam(const DialogEndRequest& request, std::function<void()> onBack = nullptr,
                            std::vector<EndCardButton> extras = {});
// Opens the end dialog at once (nothing happens without a dialog manager).
void ShowEndCard(const DialogEndRequest& request, std::function<void()> onBack = nullptr,
                 std::vector<EndCardButton> extras = {});

// Holds a finished game's card until its delay has passed; the game calls Update once a frame.
class PendingEndCard {
  public:
    void Arm(DialogEndRequest request, float delaySeconds = kEndCardDelaySeconds,
             std::vector<EndCardButton> extras = {});
    void Cancel() { _request.reset(); }
    bool IsArmed() const { return _request.has_value(); }
    const std::optional<DialogEndRequest>& request() const { return _request; }
    // True on the frame the card opens.
    bool Update(float deltaTime);
    // The opened card's back key (see EndCardParam).
    std::function<void()> onBack;

  private:
    std::optional<DialogEndRequest> _request;
    std::vector<EndCardButton> _extras;
    float _left = 0;
};

}  // namespace qb
