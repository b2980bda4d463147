#include "tools/ConnectFourEngine.h"
#include "tools/TurnEngine.h"
#ifdef HAVE_QB_TICTACTOE
#include "tools/TicTacToeEngine.h"
#endif
#ifdef HAVE_QB_CHECKERS
#include "tools/CheckersEngine.h"
#endif

namespace qb {

bool TurnEngine::KnowsLevel(const std::string& level) const {
    for (const std::string& l : Levels())
        if (l == level) return true;
    return false;
}

int TurnEngine::ReferenceDepth(const std::string& level) {
    if (level.rfind("depth", 0) != 0 || level.size() < 6 || level.size() > 7) return 0;
    int depth = 0;
    for (char c : level.substr(5)) {
        if (c < '0' || c > '9') return 0;
        depth = depth * 10 + (c - '0');
    }
    return depth;
}

std::unique_ptr<TurnEngine> MakeTurnEngine(const std::string& game) {
    if (game == "connectfour") return MakeConnectFourEngine();
#ifdef HAVE_QB_TICTACTOE
    if (game == "tictactoe") return MakeTicTacToeEngine();
#endif
#ifdef HAVE_QB_CHECKERS
    if (game == "checkers") return MakeCheckersEngine();
#endif
    return nullptr;
}

std::vector<std::string> TurnEngineNames() {
    std::vector<std::string> names = {"connectfour"};
#ifdef HAVE_QB_TICTACTOE
    names.push_back("tictactoe");
#endif
#ifdef HAVE_QB_CHECKERS
    names.push_back("checkers");
#endif
    return names;
}

}  // namespace qb
