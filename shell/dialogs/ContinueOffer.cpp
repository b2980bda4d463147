#include "shell/dialogs/ContinueOffer.h"

#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogParams.h"

namespace qb {

bool ShowContinueOffer(ContinueOffer offer) {
    auto* dialogs = DialogManager::Instance();
    if (!dialogs) return false;
    DialogConfirmParam param;
    param.title = kContinueOfferTitle;
    param.line = "Continue your game of " + offer.game + "?";
    if (!offer.detail.empty()) param.line += " " + offer.detail;
    param.yesText = "Continue";
    param.noText = "New Game";
    // An offer without a screen to watch (life never set) always answers.
    const bool unowned = !offer.life.owner_before(std::weak_ptr<const void>{}) &&
                         !std::weak_ptr<const void>{}.owner_before(offer.life);
    auto guard = [life = offer.life, unowned](std::function<void()> answer) -> std::function<void()> {
        if (!answer) return nullptr;
        return [life, unowned, answer = std::move(answer)] {
            if (unowned || !life.expired()) answer();
        };
    };
    param.onYes = guard(std::move(offer.onContinue));
    param.onNo = guard(std::move(offer.onNewGame));
    dialogs->ShowDialog(DialogIndex::DialogConfirm, param);
    return true;
}

}  // namespace qb
