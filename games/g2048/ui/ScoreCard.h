#pragma once
// A white card with a caption ("SCORE", "BEST") over a large number.
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace qb::g2048 {

class ScoreCard : public Panel {
  public:
    ScoreCard(std::string name, const std::string& caption, const std::string& valueName);
    const char* TypeName() const override { return "ScoreCard"; }

    void SetValue(int value);
    Label* value() const { return _value; }
    void Layout() override;

  private:
    Label* _caption;
    Label* _value;
    int _shown = -1;
};

}  // namespace qb::g2048
