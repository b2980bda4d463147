#include "platform/ui/Label.h"

namespace qb {

void Label::Draw(Renderer& r) {
    if (text.empty()) return;
    Rect box = LocalRect();
    if (shadow.a > 0) r.DrawText(text, style, {box.x + 3, box.y + 4, box.w, box.h}, shadow * tint);
    r.DrawText(text, style, box, color * tint);
}

}  // namespace qb
