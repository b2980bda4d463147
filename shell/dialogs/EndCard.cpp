#include "shell/dialogs/EndCard.h"

#include "shell/dialogs/DialogManager.h"

namespace qb {

DialogEndParam EndCardParam(const DialogEndRequest& request, std::function<void()> onBack) {
    DialogEndParam param;
    param.typeShow = request.typeShow;
    param.endState = request.endState;
    param.txtShow = request.txtShow;
    param.title = request.title;
    param.line = request.line;
    param.onBack = std::move(onBack);
    return param;
}

void ShowEndCard(const DialogEndRequest& request, std::function<void()> onBack) {
    if (auto* dialogs = DialogManager::Instance())
        dialogs->ShowDialog(DialogIndex::DialogEnd, EndCardParam(request, std::move(onBack)));
}

void PendingEndCard::Arm(DialogEndRequest request, float delaySeconds) {
    _request = std::move(request);
    _left = delaySeconds;
}

bool PendingEndCard::Update(float deltaTime) {
    if (!_request) return false;
    _left -= deltaTime;
    if (_left > 0) return false;
    const DialogEndRequest request = std::move(*_request);
    _request.reset();
    ShowEndCard(request, onBack);
    return true;
}

}  // namespace qb
