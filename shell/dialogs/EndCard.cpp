#include "shell/dialogs/EndCard.h"

#include "shell/dialogs/DialogManager.h"

namespace qb {

DialogEndParam EndCardParam(const DialogEndRequest& request, std::function<void()> onBack,
                            std::vector<EndCardButton> extras) {
    DialogEndParam param;
    param.typeShow = request.typeShow;
    param.endState = request.endState;
    param.txtShow = request.txtShow;
    param.title = request.title;
    param.line = request.line;
    param.onBack = std::move(onBack);
    param.extraButtons = std::move(extras);
    return param;
}

void ShowEndCard(const DialogEndRequest& request, std::function<void()> onBack,
                 std::vector<EndCardButton> extras) {
    if (auto* dialogs = DialogManager::Instance())
        dialogs->ShowDialog(DialogIndex::DialogEnd,
                            EndCardParam(request, std::move(onBack), std::move(extras)));
}

void PendingEndCard::Arm(DialogEndRequest request, float delaySeconds, std::vector<EndCardButton> extras) {
    _request = std::move(request);
    _extras = std::move(extras);
    _left = delaySeconds;
}

bool PendingEndCard::Update(float deltaTime) {
    if (!_request) return false;
    _left -= deltaTime;
    if (_left > 0) return false;
    const DialogEndRequest request = std::move(*_request);
    _request.reset();
    ShowEndCard(request, onBack, std::move(_extras));
    return true;
}

}  // namespace qb
