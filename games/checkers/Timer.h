#pragma once
// Elapsed play time and its label text.
#include <string>

namespace qb::checkers {

class Timer {
  public:
    void Update(float deltaTime) { _elapsed += deltaTime; }
    void Set(float seconds) { _elapsed = seconds; }  // a resumed game's clock
    float Elapsed() const { return _elapsed; }
    // "mm:ss", or "hh:mm:ss" from the first hour, each number two digits.
    std::string Text() const;

  private:
    float _elapsed = 0.0f;
};

}  // namespace qb::checkers
