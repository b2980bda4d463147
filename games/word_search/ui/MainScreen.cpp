/*
 * Builds the scrolling menu of modes, difficulties, a button to resume a running game and the
 * category tiles. The buttons are created once from the controller's content; a tap on a mode or
 * difficulty writes the choice to the controller, and Update reads it back to colour the buttons
 * and fill the hints, so the selection lives in one place. Resuming and starting a category are
 * left to the owner through two callbacks. Layout depends on the visibility and texts that Update
 * has set, since hidden parts give up their space.
 */
#include "games/word_search/ui/MainScreen.h"

#include <algorithm>

#include "platform/core/ClockText.h"
#include "platform/render/Renderer.h"
#include "shell/frame/TopBarLayout.h"
#include "shell/style/Style.h"

namespace qb::word_search {

namespace {
constexpr float kMargin = 40;
constexpr float kTopBar = TopBarLayout::kHeight;  // the shared frame's bar
constexpr float kMaxWidth = 1240;
constexpr float kTileHeight = 210;

// The category's colour square with its initial, on the left of a tile.
class CategoryBadge : public Node {
  public:
    CategoryBadge(Color color, std::string initial)
        : Node("Badge"), _color(color), _initial(std::move(initial)) {}
    // Lets the one badge on the resume button follow the active category, while the tiles' badges
    // keep what they were built with.
    void Set(Color color, std::string initial) {
        _color = color;
        _initial = std::move(initial);
    }
    void Draw(Renderer& r) override {
        // A white rim keeps the badge apart from a button of the same colour.
        const Rect box = LocalRect();
        // The rim lies outside the node's own box: a badge 120 wide is painted about 134 wide, so
        // its neighbours need to leave that room.
        const float rim = box.w * 0.06f;
        r.FillRoundedRect({box.x - rim, box.y - rim, box.w + 2 * rim, box.h + 2 * rim}, box.w * 0.28f,
                          style::kSurface);
        r.FillRoundedRect(box, box.w * 0.24f, _color);
        TextStyle text;
        text.size = box.h * 0.58f;
        text.bold = true;
        r.DrawText(_initial, text, box, style::kTextOnAccent);
    }

  private:
    Color _color;
    std::string _initial;
};

// Timed is tested first, so a mode that is both timed and sequential gets the hint about the
// clock.
std::string ModeHint(const ModeInfo& mode) {
    if (mode.isTimed) return "Beat the clock: every word found adds time";
    if (mode.isSequential) return "Find the words one at a time, in order";
    return "Find every word in any order, at your pace";
}

std::string SizeHint(const DifficultyInfo& d) {
    return std::to_string(d.boardRowSize) + " x " + std::to_string(d.boardColumnSize) + " grid, up to " +
           std::to_string(d.maxWords) + " words of at most " + std::to_string(d.maxWordLength) + " letters";
}

// Fill and text colour are switched as a pair, because a text colour chosen for one kind of button
// may not read well on the other. A button without a label just changes its fill.
void SetChosen(Button& button, bool chosen) {
    button.color = style::ButtonColor(chosen ? style::ButtonKind::Primary : style::ButtonKind::Secondary);
    if (button.label())
        button.label()->color =
            style::ButtonTextColor(chosen ? style::ButtonKind::Primary : style::ButtonKind::Secondary);
}
}  // namespace

// The order of the lines is a contract with Update, which reads them by index: title, words found
// and, in timed mode only, the time left. An empty list means there is nothing to resume.
std::vector<std::string> MainScreen::ContinueLines(const WordSearchController& c) {
    if (c.ActiveBoardState() != BoardState::BoardActive || !c.ActiveCategory() || !c.ActiveDifficulty())
        return {};
    std::vector<std::string> lines{
        "Continue " + c.ActiveCategory()->categoryName + " · " + c.ActiveDifficulty()->difficultyName,
        "Words Found: " + std::to_string(c.FoundCount()) + "/" + std::to_string(c.WordCount())};
    if (c.IsTimedMode()) lines.push_back("Time Left: " + ClockText(c.TimeLeftInSeconds(), false));
    return lines;
}

// The position of each button in its vector equals the index of its entry in the controller's
// content, and both Update and the listeners rely on that. The controller is held by reference and
// must outlive the screen.
MainScreen::MainScreen(WordSearchController& controller) : Node("MainScreen"), _controller(controller) {
    SetStretch();
    _scroll = Add<ScrollView>("Choices");
    Node& content = *_scroll->content();

    const WordSearchContent& c = controller.content();
    _modeHeading =
        style::AddLabel(content, "TxtMode", "Mode", style::kFontHeading, style::kTextPrimary, {}, {}, true);
    for (std::size_t i = 0; i < c.modeInfos.size(); ++i) {
        Button* b = style::AddButton(content, "Mode_" + std::to_string(i), c.modeInfos[i].modeName,
                                     style::ButtonKind::Secondary, {300, style::kControlHeight});
        // The index is captured by value because the loop variable is gone by the time of a tap.
        // Only the selection is stored here; the button's new look follows at the next Update.
        b->AddListener([this, i] { _controller.SetSelectedMode(static_cast<int>(i)); });
        _modes.push_back(b);
    }
    _modeHint = style::AddLabel(content, "TxtModeHint", "", style::kFontSmall, style::kTextSecondary, {});
    _difficultyHeading = style::AddLabel(content, "TxtDifficulty", "Difficulty", style::kFontHeading,
                                         style::kTextPrimary, {}, {}, true);
    for (std::size_t i = 0; i < c.difficultyInfos.size(); ++i) {
        Button* b =
            style::AddButton(content, "Difficulty_" + std::to_string(i), c.difficultyInfos[i].difficultyName,
                             style::ButtonKind::Secondary, {300, style::kControlHeight});
        b->AddListener([this, i] { _controller.SetSelectedDifficulty(static_cast<int>(i)); });
        _difficulties.push_back(b);
    }
    _difficultyHint =
        style::AddLabel(content, "TxtDifficultyHint", "", style::kFontSmall, style::kTextSecondary, {});

    _continue = style::AddButton(content, "BtnContinue", "", style::ButtonKind::Positive, {800, 200});
    // The callback is looked up at the time of the tap, so the owner can set it after
    // construction, and a tap without one does nothing.
    _continue->AddListener([this] {
        if (onContinue) onContinue();
    });
    // The button's own caption stays empty; its texts are separate child labels, so that Layout
    // can place two or three lines beside the badge.
    _continueTitle = style::AddLabel(*_continue, "TxtContinue", "", style::kFontButton, style::kTextOnAccent,
                                     {}, {}, true);
    _continueFound =
        style::AddLabel(*_continue, "TxtWordsFound", "", style::kFontSmall, style::kTextOnAccent, {});
    _continueTime =
        style::AddLabel(*_continue, "TxtTimeLeft", "", style::kFontSmall, style::kTextOnAccent, {});
    // White and an empty initial are placeholders until Update fills in the active category.
    _continueBadge = _continue->Add<CategoryBadge>(Color::White(), "");

    _categoryHeading = style::AddLabel(content, "TxtCategories", "Categories", style::kFontHeading,
                                       style::kTextPrimary, {}, {}, true);
    for (std::size_t i = 0; i < c.categoryInfos.size(); ++i) {
        const CategoryInfo& info = c.categoryInfos[i];
        Button* tile = content.Add<Button>("Category_" + info.categoryName, style::kSurface, style::kRadius);
        tile->shadowColor = style::kShadow;
        tile->shadowBlur = 18;
        tile->shadowOffset = {0, 8};
        // An empty category name gives an empty initial here, not an error.
        std::string initial = info.categoryName.substr(0, 1);
        tile->Add<CategoryBadge>(info.categoryIcon, initial)->SetName("Badge");
        // Layout finds this label and the badge by their names, TxtName and Badge, and uses the
        // results unchecked, so a renamed child must be renamed there as well.
        style::AddLabel(*tile, "TxtName", info.categoryName, style::kFontSmall + 4, style::kTextPrimary, {},
                        {}, true);
        // The tile hands over its index in the content's category list, not the name.
        tile->AddListener([this, i] {
            if (onCategory) onCategory(static_cast<int>(i));
        });
        _categories.push_back(tile);
    }
    _unavailable =
        style::AddLabel(content, "TxtUnavailable", "", style::kFontBody, style::kTextSecondary, {});
}

void MainScreen::Update() {
    for (std::size_t i = 0; i < _modes.size(); ++i)
        SetChosen(*_modes[i], static_cast<int>(i) == _controller.SelectedModeIndex());
    for (std::size_t i = 0; i < _difficulties.size(); ++i)
        SetChosen(*_difficulties[i], static_cast<int>(i) == _controller.SelectedDifficultyIndex());
    // Without a selection the hint is emptied, so no text from an earlier choice stays behind.
    _modeHint->SetText(_controller.SelectedMode() ? ModeHint(*_controller.SelectedMode()) : std::string());
    _difficultyHint->SetText(_controller.SelectedDifficulty() ? SizeHint(*_controller.SelectedDifficulty())
                                                              : std::string());
    // Without a mode or a difficulty no category can start: say so instead of offering tiles that do nothing.
    std::string reason;
    if (!_controller.SelectedMode())
        reason = "Unavailable: no mode in the game's set-up could be read.";
    else if (!_controller.SelectedDifficulty())
        reason = "Unavailable: no difficulty in the game's set-up could be read.";
    // An empty reason doubles as the flag that a game can start, so the tiles and the message are
    // never active together. If both mode and difficulty are missing, only the mode is reported.
    for (Button* tile : _categories) tile->SetActive(reason.empty());
    _unavailable->SetText(reason);
    _unavailable->SetActive(!reason.empty());
    const auto lines = ContinueLines(_controller);
    _continue->SetActive(!lines.empty());
    if (!lines.empty()) {
        _continueTitle->SetText(lines[0]);
        _continueFound->SetText(lines[1]);
        // Clearing the text for an untimed game is more than cosmetic: Layout takes an empty time
        // as the sign to arrange two lines instead of three.
        _continueTime->SetText(lines.size() > 2 ? lines[2] : std::string());
        // Dereferencing is fine at this point because ContinueLines returns lines only when there
        // is an active category.
        const CategoryInfo& category = *_controller.ActiveCategory();
        // The cast holds because the constructor stores a CategoryBadge in this pointer.
        static_cast<CategoryBadge*>(_continueBadge)
            ->Set(category.categoryIcon, category.categoryName.substr(0, 1));
    }
}

// A running height, at, moves down the content as blocks are placed, so the order of the calls is
// the order on screen. Positions are relative to the scroll content, whose view starts below the
// top inset and the bar.
void MainScreen::Layout() {
    _scroll->anchor = {0, 0};
    _scroll->pivot = {0, 0};
    _scroll->position = {0, topInset + kTopBar};
    // The view keeps a height of at least 200 when the insets and the bar leave less than that.
    _scroll->size = {size.x, std::max(200.0f, size.y - topInset - kTopBar - bottomInset)};

    // Landscape: the choices on the left, the categories on the right; portrait: one column.
    const bool landscape = size.x > size.y * 1.1f;
    // Landscape gives each column half the scene less two margins, portrait the whole width less
    // two margins, both capped at kMaxWidth. A landscape scene 2400 wide gets columns of 1120.
    const float width = std::min(kMaxWidth, (landscape ? size.x / 2 : size.x) - 2 * kMargin);
    // In landscape the left column is pushed against the middle, so spare width ends up at the
    // outer edge: at 3000 wide the column is 1240 and starts at 220. In portrait it is centred.
    const float left = landscape ? size.x / 2 - kMargin - width : (size.x - width) / 2;
    float at = style::kSpacingSmall;
    // Placing a node does not advance the running height, so several nodes can share a line; the
    // caller adds the height afterwards.
    auto place = [&](Node& node, float height, float x, float w) {
        node.anchor = {0, 0};
        node.pivot = {0, 0};
        node.position = {x, at};
        node.size = {w, height};
    };
    auto row = [&](std::vector<Button*>& buttons) {
        const float gap = style::kSpacingSmall;
        // The buttons share what the gaps leave: three in 1000 with gaps of 20 get 320 each and
        // start at offsets 0, 340 and 680. For an empty list the divisor is held at 1 and the loop
        // places nothing, though the row's height is still added.
        const float w = (width - gap * (buttons.size() - 1)) / std::max<std::size_t>(1, buttons.size());
        for (std::size_t i = 0; i < buttons.size(); ++i)
            place(*buttons[i], style::kControlHeight, left + i * (w + gap), w);
        at += style::kControlHeight + style::kSpacingSmall;
    };

    place(*_modeHeading, 80, left, width);
    at += 80;
    row(_modes);
    place(*_modeHint, 56, left, width);
    at += 56 + style::kSpacing;
    place(*_difficultyHeading, 80, left, width);
    at += 80;
    row(_difficulties);
    place(*_difficultyHint, 56, left, width);
    at += 56 + style::kSpacing;

    // A hidden resume button takes no space, so in portrait the categories move up.
    if (_continue->activeSelf()) {
        place(*_continue, 210, left, width);
        const bool timed = !_continueTime->text.empty();
        // The category's badge on the left, the texts centred in the rest.
        const float badge = 120, textWidth = width - badge - 90, textX = (badge + 30) / 2;
        _continueBadge->size = {badge, badge};
        // Positions inside the button count from its centre. At a width of 1000 the badge spans
        // -470 to -350 and the texts -320 to 470, which leaves 30 on either side of each.
        _continueBadge->position = {-width / 2 + 30 + badge / 2, 0};
        _continueTitle->size = {textWidth, 80};
        // Three lines sit at -55, 15 and 65 in a timed game; without the time the remaining two
        // move to -35 and 40, so the block still looks centred.
        _continueTitle->position = {textX, timed ? -55.0f : -35.0f};
        _continueFound->size = {textWidth, 50};
        _continueFound->position = {textX, timed ? 15.0f : 40.0f};
        _continueTime->size = {textWidth, 50};
        _continueTime->position = {textX, 65};
        at += 210 + style::kSpacing;
    }
    // Kept because landscape restarts the running height for the second column, and the content
    // must still be tall enough for the choices.
    const float choicesEnd = at;

    const float tilesLeft = landscape ? size.x / 2 + kMargin : left;
    if (landscape) at = style::kSpacingSmall;
    place(*_categoryHeading, 80, tilesLeft, width);
    at += 80;
    if (_unavailable->activeSelf()) {
        place(*_unavailable, 120, tilesLeft, width);
        at += 120 + style::kSpacing;
    }
    // The tile count per row follows the column's width, not the scene's: 1240 gives four, 1120
    // gives three and 800 gives two.
    const int columns = width >= 1150 ? 4 : width >= 900 ? 3 : 2;
    const float gap = style::kSpacing * 0.75f;
    const float tileWidth = (width - gap * (columns - 1)) / columns;
    for (std::size_t i = 0; i < _categories.size(); ++i) {
        Button* tile = _categories[i];
        // The remainder picks the column and the quotient the row: with three columns, tile 5
        // lands in column 2 of row 1, both counted from 0.
        const float x = tilesLeft + static_cast<float>(i % columns) * (tileWidth + gap);
        const float y0 = at + static_cast<float>(i / columns) * (kTileHeight + gap);
        tile->anchor = {0, 0};
        tile->pivot = {0.5f, 0.5f};
        tile->size = {tileWidth, kTileHeight};
        // The tile is pivoted at its centre, unlike the nodes set by place, so half its size is
        // added to the corner.
        tile->position = {x + tileWidth / 2, y0 + kTileHeight / 2};
        // The badge above the name, so long names keep a readable size on narrow tiles.
        Node* badge = tile->Child("Badge");
        const float badgeSize = kTileHeight * 0.46f;
        badge->size = {badgeSize, badgeSize};
        // Offsets are taken from the tile's centre. With a height of 210 the badge reaches from
        // about -84 to 13 and the name from 31 to 95, so they stay apart and inside the tile's 105
        // either way.
        badge->position = {0, -kTileHeight * 0.17f};
        Node* name = tile->Child("TxtName");
        name->size = {tileWidth - 30, 64};
        name->position = {0, kTileHeight * 0.3f};
    }
    // Adding columns - 1 rounds the division up, so a partly filled last row gets its height: 7
    // tiles in 3 columns make 3 rows.
    const int tileRows = (static_cast<int>(_categories.size()) + columns - 1) / columns;
    at += tileRows * (kTileHeight + gap) + style::kSpacing;
    // In landscape the taller of the two columns decides how far the content scrolls; in portrait
    // the tiles follow the choices, so this changes nothing.
    at = std::max(at, choicesEnd);
    _scroll->contentHeight = at;
}

}  // namespace qb::word_search
