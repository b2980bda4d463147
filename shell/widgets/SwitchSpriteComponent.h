#pragma once
// Shows one of two pictures on an image to mirror a boolean option (on/off switches of option screens).
#include <string>

#include "platform/ui/Panel.h"

namespace qb {

class SwitchSpriteComponent {
  public:
    std::string _spriteTrue;
    std::string _spriteFalse;
    Panel* _switchImage = nullptr;  // not owned

    void UpdateSwitchImg(bool isTrue);
};

}  // namespace qb
