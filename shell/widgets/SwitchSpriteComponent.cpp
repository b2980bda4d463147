#include "shell/widgets/SwitchSpriteComponent.h"

#include "platform/core/Log.h"

namespace qb {

void SwitchSpriteComponent::UpdateSwitchImg(bool isTrue) {
    if (!_switchImage) {
        Log::Error("SwitchSpriteComponent", "No switch image set");
        return;
    }
    _switchImage->picture = isTrue ? _spriteTrue : _spriteFalse;
}

}  // namespace qb
