#pragma once
// A page of reading in front of its dialog: a title, the text in a scrollable panel and a Close button.
// The text is paragraphs separated by blank lines; a paragraph that starts with "# " is a heading.
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"

namespace qb {

class TextPage : public Node {
  public:
    explicit TextPage(std::string name, Vec2 cardSize);
    const char* TypeName() const override { return "TextPage"; }

    void Open(const std::string& title, const std::string& text);
    void Close();
    bool IsOpen() const { return activeSelf(); }
    void Layout() override;

    ScrollView* Scroll() const { return _scroll; }
    Button* CloseButton() const { return _btnClose; }

  private:
    Vec2 _cardSize;
    Label* _title = nullptr;
    ScrollView* _scroll = nullptr;
    Button* _btnClose = nullptr;
    std::vector<Label*> _paragraphs;
    float _laidOutWidth = -1;
};

}  // namespace qb
