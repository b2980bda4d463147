#pragma once
// Words every game shows the same way: the computer's strengths by name.
#include <string>

namespace qb {

// 0 "Easy", 1 "Medium", 2 "Hard", 3 "Expert" (GameSettingMgr::_Difficulty); anything else reads "Medium".
const char* DifficultyName(int difficulty);

}  // namespace qb
