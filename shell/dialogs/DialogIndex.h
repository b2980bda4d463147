#pragma once
// Which dialog: the enumerator's name is also the dialog's template name ("Dialog/" + name) and the name of
// its root node, so a game or a script can ask which dialog is in front.
#include <cstdint>
#include <string>
#include <vector>

namespace qb {

enum class DialogIndex : std::int32_t {
    DialogDifficulty = 0,
    DialogPause = 1,
    DialogSetting = 2,
    DialogEnd = 3,
    DialogRate = 4,
    DialogRevive = 5,
    DialogFloatingText = 6,
    DialogConfirm = 7,  // a yes/no question (leaving the app)
};

// "DialogEnd" for DialogIndex::DialogEnd; "" for a value outside the enumeration.
std::string DialogIndexName(DialogIndex index);

struct DialogConfig {
    // Kept for the data layout the dialogs were designed with; nothing reads it.
    static inline const std::vector<DialogIndex> indices{};
};

}  // namespace qb
