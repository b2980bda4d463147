#include "shell/dialogs/DialogConfirm.h"

#include "shell/style/Style.h"

namespace qb {

namespace {
constexpr Vec2 kCardSize{820, 600};
constexpr Vec2 kButtonSize{330, style::kControlHeight};
}  // namespace

DialogConfirm::DialogConfirm() : BaseDialog(DialogIndex::DialogConfirm) {
    Panel* panel = BuildCard(kCardSize);
    const float top = -kCardSize.y / 2;
    _txtTitle = AddTitle(*panel, "", top + 130);
    _txtLine = style::AddLabel(*panel, "Line", "", style::kFontBody, style::kTextSecondary,
                               {kCardSize.x - 140, 130}, {0, top + 275});
    _txtLine->style.wrap = true;
    const float buttonsY = kCardSize.y / 2 - 130;
    _btnNo = AddDialogButton(*panel, "BtnNo", "Cancel", style::ButtonKind::Secondary, kButtonSize,
                             {-185, buttonsY});
    _btnYes =
        AddDialogButton(*panel, "BtnYes", "OK", style::ButtonKind::Primary, kButtonSize, {185, buttonsY});
    _btnNo->AddListener([this] { Answer(false); });
    _btnYes->AddListener([this] { Answer(true); });
    backButton = _btnNo;
}

void DialogConfirm::OnSetup(const DialogParam* param) {
    const auto* confirm = dynamic_cast<const DialogConfirmParam*>(param);
    const DialogConfirmParam fallback;
    const DialogConfirmParam& p = confirm ? *confirm : fallback;
    _txtTitle->SetText(p.title);
    _txtLine->SetText(p.line);
    _txtLine->SetActive(!p.line.empty());
    _btnYes->label()->SetText(p.yesText);
    _btnNo->label()->SetText(p.noText);
    _onYes = p.onYes;
    _onNo = p.onNo;
}

void DialogConfirm::Answer(bool yes) {
    if (!TryAnswer()) return;
    HideSelf([done = yes ? _onYes : _onNo] {
        if (done) done();
    });
}

}  // namespace qb
