#include "games/block_fit/ui/PackListScreen.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "shell/frame/TopBarLayout.h"
#include "shell/sound/SoundMgr.h"
#include "shell/style/Style.h"

namespace qb::block_fit {

namespace {
// A padlock, for packs that are shut.
class LockIcon : public Node {
  public:
    LockIcon() : Node("Lock") {}
    const char* TypeName() const override { return "Icon"; }
    void Draw(Renderer& r) override {
        const float s = std::min(size.x, size.y);
        r.StrokeCircle({0, -s * 0.12f}, s * 0.22f, s * 0.08f, style::kTextSecondary);
        r.FillRoundedRect({-s * 0.34f, -s * 0.08f, s * 0.68f, s * 0.5f}, s * 0.08f, style::kTextSecondary);
    }
};

}  // namespace

PackListScreen::PackListScreen(GameManager& game) : Node("PackList"), _game(game) {
    SetStretch();
    _scroll = Add<ScrollView>("Packs");
    _scroll->anchor = {0, 0};
    _scroll->pivot = {0, 0};

    for (const BundleInfo& bundle : game.bundles()) {
        Label* heading =
            style::AddLabel(*_scroll->content(), "Bundle_" + bundle.bundleName, bundle.bundleName,
                            style::kFontHeading, style::kHeading, {}, {}, true);
        heading->anchor = {0, 0};
        heading->style.align = TextAlign::Left;
        _headings.push_back(heading);
        std::vector<Row> rows;
        for (const PackInfo& pack : bundle.packInfos) {
            Row row;
            row.pack = &pack;
            row.button =
                _scroll->content()->Add<Button>("Pack_" + pack.packId, style::kSurface, style::kRadius);
            row.button->anchor = {0, 0};
            row.button->shadowColor = style::kShadow;
            row.button->shadowBlur = style::kShadowBlur;
            auto* name = style::AddLabel(*row.button, "TxtName", pack.packName, style::kFontBody,
                                         style::kTextPrimary, {}, {}, true);
            name->anchor = {0, 0.5f};
            name->pivot = {0, 0.5f};
            name->style.align = TextAlign::Left;
            auto* description = style::AddLabel(*row.button, "TxtDescription", pack.packDescription,
                                                style::kFontSmall, style::kTextSecondary, {});
            description->anchor = {0, 0.5f};
            description->pivot = {0, 0.5f};
            description->style.align = TextAlign::Left;
            row.progress =
                style::AddLabel(*row.button, "TxtProgress", "", style::kFontSmall, style::kTextSecondary, {});
            row.progress->anchor = {1, 0.5f};
            row.progress->pivot = {1, 0.5f};
            row.progress->style.align = TextAlign::Right;
            row.bar = row.button->Add<Panel>("Bar", style::kNeutralButton, 8);
            row.bar->anchor = {1, 0.5f};
            row.bar->pivot = {1, 0.5f};
            row.fill = row.bar->Add<Panel>("Fill", style::kPositive, 8);
            row.fill->SetStretch();
            row.lock = row.button->Add<LockIcon>();
            row.lock->anchor = {1, 0.5f};
            const PackInfo* p = &pack;
            row.button->AddListener([this, p] {
                SoundMgr::PlayClick();
                if (onPack) onPack(*p);
            });
            rows.push_back(row);
        }
        _rows.push_back(std::move(rows));
    }
    Refresh();
}

void PackListScreen::Refresh() {
    for (auto& rows : _rows)
        for (Row& row : rows) {
            const bool locked = _game.IsPackLocked(*row.pack);
            const int done = _game.GetNumCompletedLevels(*row.pack);
            const int total = static_cast<int>(row.pack->levels().size());
            row.progress->SetText(locked ? "Locked" : std::to_string(done) + " / " + std::to_string(total));
            row.fill->fillAmount = _game.GetPackProgress(*row.pack);
            row.bar->SetActive(!locked);
            row.lock->SetActive(locked);
            row.button->interactable = !locked;
        }
}

void PackListScreen::Layout() {
    const float w = size.x, h = size.y;
    const float top = topInset, margin = style::kSpacing;
    // Under the scene's frame.
    const float listTop = top + TopBarLayout::kHeight;
    _scroll->position = {0, listTop};
    _scroll->size = {w, std::max(300.0f, h - listTop - bottomInset)};

    const int bundles = static_cast<int>(_rows.size());
    // Side by side when the canvas is wide enough for columns of a readable width.
    const int columns = std::clamp(static_cast<int>((w - margin) / 980.0f), 1, std::max(1, bundles));
    const float columnW =
        std::min(960.0f, (w - margin * static_cast<float>(columns + 1)) / static_cast<float>(columns));
    const float used = columnW * static_cast<float>(columns) + margin * static_cast<float>(columns - 1);
    const float left0 = (w - used) / 2;
    // Lists shorter than the screen sit a little above its middle instead of at the top.
    const int perColumn = (bundles + columns - 1) / columns;
    const std::size_t packs = _rows.empty() ? 0 : _rows[0].size();
    const float estimate = static_cast<float>(perColumn) *
                           (kHeadingHeight + kGap + static_cast<float>(packs) * (kRowHeight + kGap));
    const float start = std::max(margin / 2, (_scroll->size.y - estimate) * 0.4f);
    float contentH = 0;
    std::vector<float> y(columns, start);
    for (int b = 0; b < bundles; ++b) {
        const int col = b % columns;
        const float left = left0 + static_cast<float>(col) * (columnW + margin);
        _headings[b]->size = {columnW - 16, kHeadingHeight};
        _headings[b]->pivot = {0, 0};
        _headings[b]->position = {left + 16, y[col]};
        y[col] += kHeadingHeight;
        for (Row& row : _rows[b]) {
            row.button->pivot = {0, 0};
            row.button->size = {columnW, kRowHeight};
            row.button->position = {left, y[col]};
            const float textW = columnW - 400;
            if (auto* name = row.button->Child("TxtName")) {
                name->size = {textW, 64};
                name->position = {36, -28};
            }
            if (auto* description = row.button->Child("TxtDescription")) {
                description->size = {textW, 50};
                description->position = {36, 32};
            }
            row.progress->size = {260, 56};
            row.progress->position = {-36, -26};
            row.bar->size = {240, 16};
            row.bar->position = {-46, 30};
            row.lock->size = {72, 72};
            row.lock->position = {-340, 0};
            y[col] += kRowHeight + kGap;
        }
        y[col] += kGap;
        contentH = std::max(contentH, y[col]);
    }
    _scroll->contentHeight = contentH + margin;
}

}  // namespace qb::block_fit
