#include "shell/frame/PlayWords.h"

namespace qb {

const char* DifficultyName(int difficulty) {
    switch (difficulty) {
        case 0:
            return "Easy";
        case 2:
            return "Hard";
        case 3:
            return "Expert";
        default:
            return "Medium";
    }
}

}  // namespace qb
