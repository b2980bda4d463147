#include "shell/views/BaseView.h"

namespace qb {

BaseView::BaseView(std::string name, ViewIndex index) : Node(std::move(name)), viewIndex(index) {
    SetStretch();
    baseViewAnimation = std::make_unique<BaseViewAnimation>(*this);
}

void BaseView::OnShow(std::function<void(const void*)> callBack) {
    baseViewAnimation->On_ShowView([this, callBack](const void* data) {
        if (callBack) callBack(data);
        On_Show(data);
    });
}

void BaseView::OnHide(std::function<void()> callBack) {
    baseViewAnimation->On_HideView([this, callBack] {
        On_Hide();
        if (callBack) callBack();
    });
}

}  // namespace qb
