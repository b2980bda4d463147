#pragma once
// Elapsed play time and its label text.
#include <string>

#include "games/checkers/CheckersTuning.h"

namespace qb::checkers {

class Timer {
  public:
    explicit Timer(float digitsSpacing = tuning::kDigitsSpacing) : _digitsSpacing(digitsSpacing) {}

    void Update(float deltaTime) { _elapsed += deltaTime; }
    float Elapsed() const { return _elapsed; }
    // "mm:ss", or "hh:mm:ss" from the first hour, each number two digits wrapped in
    // "<mspace=0.60em>..</mspace>" so every digit takes the same width.
    std::string Text() const;
    // The same without the spacing markup, for labels that cannot render it.
    std::string PlainText() const;

  private:
    std::string Format(bool monospaced) const;
    float _elapsed = 0.0f;
    float _digitsSpacing;
};

}  // namespace qb::checkers
