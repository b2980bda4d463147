#include "shell/dialogs/TextPage.h"

#include "platform/device/Application.h"
#include "shell/style/Style.h"

namespace qb {

namespace {
constexpr float kTitleBand = 200;
constexpr float kCloseBand = 220;
constexpr float kPadding = 60;
constexpr float kParagraphGap = 28;

std::vector<std::string> Paragraphs(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find("\n\n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}
}  // namespace

TextPage::TextPage(std::string name, Vec2 cardSize) : Node(std::move(name)), _cardSize(cardSize) {
    SetStretch();
    interactive = true;  // nothing behind the page takes a tap while it is open
    auto* card = style::AddCard(*this, "Card", cardSize);
    card->interactive = true;
    const float top = -cardSize.y / 2;
    _title = style::AddLabel(*card, "Title", "", style::kFontHeading, style::kTextPrimary,
                             {cardSize.x - 2 * kPadding, 110}, {0, top + kTitleBand / 2 + 10}, true);
    _scroll = card->Add<ScrollView>("Text");
    _scroll->size = {cardSize.x - 2 * kPadding, cardSize.y - kTitleBand - kCloseBand};
    _scroll->position = {0, top + kTitleBand + _scroll->size.y / 2};
    _scroll->clipChildren = true;
    _btnClose = style::AddButton(*card, "BtnClose", "Close", style::ButtonKind::Primary,
                                 {cardSize.x - 2 * kPadding - 120, style::kControlHeight},
                                 {0, cardSize.y / 2 - kCloseBand / 2});
    _btnClose->shadowColor = Color::Clear();
    _btnClose->AddListener([this] { Close(); });
    SetActive(false);
}

void TextPage::Open(const std::string& title, const std::string& text) {
    _title->SetText(title);
    for (Label* label : _paragraphs) label->Destroy();
    _paragraphs.clear();
    int index = 0;
    for (const std::string& paragraph : Paragraphs(text)) {
        const bool heading = paragraph.rfind("# ", 0) == 0;
        auto* label = _scroll->content()->Add<Label>(
            "Paragraph" + std::to_string(++index), heading ? paragraph.substr(2) : paragraph,
            heading ? style::kFontBody : style::kFontSmall,
            heading ? style::kTextPrimary : style::kTextSecondary, heading);
        label->style.wrap = true;
        label->style.shrinkToFit = false;
        label->style.align = TextAlign::Left;
        label->style.valign = TextVAlign::Top;
        label->anchor = {0.5f, 0};
        label->pivot = {0.5f, 0};
        _paragraphs.push_back(label);
    }
    _laidOutWidth = -1;
    _scroll->SetScrollY(0);
    SetActive(true);
}

void TextPage::Close() {
    SetActive(false);
}

void TextPage::Layout() {
    const float width = _scroll->size.x;
    if (width == _laidOutWidth) return;
    _laidOutWidth = width;
    Application* app = Application::Current();
    float y = 0;
    for (Label* label : _paragraphs) {
        float height = label->style.size * 1.4f;
        if (app) height = app->renderer().MeasureText(label->text, label->style, width).y;
        label->size = {width, height};
        label->position = {0, y};
        y += height + kParagraphGap;
    }
    _scroll->contentHeight = y;
}

}  // namespace qb
