#pragma once
// The words to find. Found words stay in place, dimmed and struck through with a mark in their
// highlight's colour; in sequential mode only the next word shows, and each new one slides in.
#include <vector>

#include "games/word_search/WordSearchController.h"
#include "platform/scene/Node.h"
#include "platform/ui/Label.h"

namespace qb::word_search {

class WordListView : public Node {
  public:
    static constexpr float kSlideSeconds = 0.25f;

    explicit WordListView(WordSearchController& controller);
    const char* TypeName() const override { return "WordList"; }

    // Lines the list needs for `words` words in a box `width` wide.
    static int LinesFor(int words, float width, bool sequential);
    static int ColumnsFor(float width);

    void Update() override;
    void Layout() override;
    void DrawOver(Renderer& r) override;

  private:
    void Rebuild();

    WordSearchController& _controller;
    std::vector<Label*> _labels;
    std::vector<Word> _shown;  // the words the labels show, in order
    Label* _caption = nullptr;
    Word _sequentialWord;
    float _slide = 1;  // 0 at the start of a slide-in, 1 when done
};

}  // namespace qb::word_search
