#include "platform/device/PointerKind.h"

namespace qb {
namespace {

constexpr PointerKind DefaultKind() {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    return PointerKind::Touch;
#else
    return PointerKind::Mouse;
#endif
}

PointerKind& Kind() {
    static PointerKind kind = DefaultKind();
    return kind;
}

}  // namespace

PointerKind CurrentPointerKind() {
    return Kind();
}

void NotePointerKind(PointerKind kind) {
    Kind() = kind;
}

void ResetPointerKind() {
    Kind() = DefaultKind();
}

}  // namespace qb
