#include "games/word_search/ui/WordListView.h"

#include <algorithm>
#include <cmath>

#include "games/word_search/ui/GameLayout.h"
#include "games/word_search/ui/HighlightColors.h"
#include "games/word_search/ui/LetterGridView.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "shell/style/Style.h"

namespace qb::word_search {

namespace {
std::string Shown(const Word& word) {
    std::string text;
    for (Letter c : word) text += DisplayLetter(c);
    return text;
}
}  // namespace

WordListView::WordListView(WordSearchController& controller) : Node("WordList"), _controller(controller) {
    anchor = {0, 0};
    pivot = {0, 0};
    _caption = Add<Label>("Caption", "Find this word next", style::kFontSmall, style::kTextSecondary);
    _caption->anchor = {0, 0};
}

int WordListView::ColumnsFor(float width) {
    return std::clamp(static_cast<int>(width / 330), 1, 4);
}

int WordListView::LinesFor(int words, float width, bool sequential) {
    if (sequential) return 2;
    const int columns = ColumnsFor(width);
    return std::max(1, (words + columns - 1) / columns);
}

void WordListView::Rebuild() {
    for (Label* label : _labels) label->Destroy();
    _labels.clear();
    for (const Word& word : _shown) {
        auto* label = Add<Label>("Word", Shown(word), style::kFontBody, style::kTextPrimary, true);
        label->anchor = {0, 0};
        _labels.push_back(label);
    }
}

void WordListView::Update() {
    const auto& board = _controller.ActiveBoard();
    const bool live = board && _controller.ActiveBoardState() != BoardState::Generating;
    std::vector<Word> wanted;
    if (live && _controller.IsSequentialMode()) {
        const Word next = _controller.CurrentSequentialWord();
        if (next != _sequentialWord) {
            _sequentialWord = next;
            _slide = 0;
        }
        if (!next.empty()) wanted.push_back(next);
    } else if (live) {
        wanted = board->usedWords;
    }
    if (wanted != _shown) {
        _shown = std::move(wanted);
        Rebuild();
    }
    _slide = std::min(1.0f, _slide + Time::unscaledDeltaTime() / kSlideSeconds);
    _caption->SetActive(live && _controller.IsSequentialMode() && !_shown.empty());
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        const bool found = _controller.FoundWords().contains(_shown[i]);
        _labels[i]->color = found ? style::kTextSecondary : style::kTextPrimary;
    }
}

void WordListView::Layout() {
    const bool sequential = _controller.IsSequentialMode();
    const float row = GameLayout::kWordRowHeight;
    if (sequential) {
        _caption->size = {size.x, row * 0.7f};
        _caption->position = {size.x / 2 - size.x / 2, 0};
        _caption->pivot = {0, 0};
        const float eased = 1 - std::pow(1 - _slide, 3.0f);
        for (Label* label : _labels) {
            label->style.size = style::kFontHeading;
            label->pivot = {0, 0};
            label->size = {size.x, row * 1.2f};
            label->position = {(1 - eased) * size.x * 0.6f, row * 0.7f};
            label->opacity = eased;
        }
        return;
    }
    const int columns = ColumnsFor(size.x);
    const float width = size.x / columns;
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        Label* label = _labels[i];
        label->pivot = {0, 0};
        label->size = {width - style::kSpacingSmall, row};
        label->position = {static_cast<float>(i % columns) * width, static_cast<float>(i / columns) * row};
        label->opacity = 1;
    }
}

void WordListView::DrawOver(Renderer& r) {
    // Found words: a stroke through the text in the word's highlight colour, over a darker core line.
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        if (!_controller.FoundWords().contains(_shown[i])) continue;
        const auto& highlights = _controller.Highlights();
        const auto h = std::find_if(highlights.begin(), highlights.end(),
                                    [&](const FoundHighlight& f) { return f.word == _shown[i]; });
        const Color color = h == highlights.end() ? style::kTextSecondary : HighlightColor(h->colorIndex);
        Label* label = _labels[i];
        TextStyle measure = label->style;
        const float textWidth = std::min(label->size.x, r.MeasureText(label->text, measure).x);
        const float left = label->position.x + (label->size.x - textWidth) / 2;
        const float y = label->position.y + label->size.y / 2;
        r.DrawLine({left - 8, y}, {left + textWidth + 8, y}, 12, color.WithAlpha(0.8f));
        r.DrawLine({left - 8, y}, {left + textWidth + 8, y}, 4, style::kTextPrimary);
    }
}

}  // namespace qb::word_search
