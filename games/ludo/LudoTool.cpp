#include "games/ludo/LudoTool.h"

#include <cstdio>
#include <sstream>
#include <string>

#include "games/ludo/GameMaster.h"
#include "games/ludo/SeatMatch.h"

namespace qb {

namespace {

using namespace ludo;

constexpr const char* kUsage =
    "usage: quirkbox-tool ludo play [--seats blue,red,green,yellow] [--seed S]\n"
    "       quirkbox-tool ludo choose --dice N [--turn COLOUR] COLOUR=I,I,I,I ...\n"
    "       (I: index on the colour's own path, 0 start .. 56 finish, or base)\n"
    "       quirkbox-tool ludo ladder [--games N] [--seed S]\n"
    "       (one seat of each strength against three of another, its wins of the games)\n";
constexpr float kStep = 1.0f / 60;
constexpr float kMaxSeconds = 4 * 3600;

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, sep);)
        if (!part.empty()) out.push_back(part);
    return out;
}

bool ParseInt(const std::string& text, int& out) {
    try {
        std::size_t used = 0;
        out = std::stoi(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

std::string Describe(const Token& t) {
    return std::string(ColourName(t.type())) + " " + std::to_string(t.spot() + 1);
}

void Print(const LudoEvent& e, int turn) {
    switch (e.kind) {
        case LudoEvent::Kind::DiceRolled:
            std::printf("turn %d: %s rolls %d\n", turn, ColourName(e.colour), e.number);
            break;
        case LudoEvent::Kind::SixThreeTimes:
            std::printf("  third six in a row: %s loses the turn\n", ColourName(e.colour));
            break;
        case LudoEvent::Kind::TokenUnlocked:
            std::printf("  %s leaves the base\n", Describe(*e.token).c_str());
            break;
        case LudoEvent::Kind::TokenMoved:
            std::printf("  %s moves %d -> %d\n", Describe(*e.token).c_str(), e.from, e.to);
            break;
        case LudoEvent::Kind::Captured:
            std::printf("  %s captures %s\n", Describe(*e.other).c_str(), Describe(*e.token).c_str());
            break;
        case LudoEvent::Kind::TokenFinished:
            std::printf("  %s is home\n", Describe(*e.token).c_str());
            break;
        case LudoEvent::Kind::GameEnded:
            std::printf("%sWIN after %d turns\n", ColourName(e.colour), turn);
            break;
        default:
            break;
    }
}

int Play(const std::vector<std::string>& args) {
    std::vector<Seat> seats;
    std::uint64_t seed = 1;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--seats" && i + 1 < args.size()) {
            for (const std::string& name : Split(args[++i], ',')) {
                TokenType type;
                if (!ParseColour(name, type)) {
                    std::fprintf(stderr, "ludo play: unknown colour \"%s\"\n", name.c_str());
                    return 2;
                }
                seats.push_back({type, TokenPlayer::Computer});
            }
        } else if (args[i] == "--seed" && i + 1 < args.size()) {
            int value = 0;
            if (!ParseInt(args[++i], value) || value < 0) {
                std::fprintf(stderr, "ludo play: --seed needs a whole number\n");
                return 2;
            }
            seed = static_cast<std::uint64_t>(value);
        } else {
            std::fprintf(stderr, "ludo play: unknown option %s\n%s", args[i].c_str(), kUsage);
            return 2;
        }
    }
    if (seats.empty())
        for (TokenType type : kAllColours) seats.push_back({type, TokenPlayer::Computer});
    if (seats.size() < 2) {
        std::fprintf(stderr, "ludo play: at least two seats\n");
        return 2;
    }
    GameMaster game(seed);
    game.SetSeats(seats);
    if (!game.OnPlay()) {
        std::fprintf(stderr, "ludo play: these seats cannot play (a colour twice?)\n");
        return 2;
    }
    for (float t = 0; t < kMaxSeconds && !game.turns().gameOver(); t += kStep) {
        game.Update(kStep);
        for (const LudoEvent& e : game.turns().events()) Print(e, game.turns().turns());
        game.turns().events().clear();
    }
    if (!game.turns().gameOver()) {
        std::fprintf(stderr, "ludo play: no winner after %.0f game seconds\n", kMaxSeconds);
        return 1;
    }
    return 0;
}

int Choose(const std::vector<std::string>& args) {
    int dice = 0;
    bool turnGiven = false;
    TokenType turn = TokenType::Blue;
    std::vector<std::pair<TokenType, std::vector<int>>> placed;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--dice" && i + 1 < args.size()) {
            if (!ParseInt(args[++i], dice) || dice < 1 || dice > 6) {
                std::fprintf(stderr, "ludo choose: --dice needs 1 to 6\n");
                return 2;
            }
        } else if (args[i] == "--turn" && i + 1 < args.size()) {
            if (!ParseColour(args[++i], turn)) {
                std::fprintf(stderr, "ludo choose: unknown colour \"%s\"\n", args[i].c_str());
                return 2;
            }
            turnGiven = true;
        } else if (const auto eq = args[i].find('='); eq != std::string::npos) {
            TokenType type;
            if (!ParseColour(args[i].substr(0, eq), type)) {
                std::fprintf(stderr, "ludo choose: unknown colour in \"%s\"\n", args[i].c_str());
                return 2;
            }
            std::vector<int> indices;
            for (const std::string& part : Split(args[i].substr(eq + 1), ',')) {
                int index = -1;
                if (part != "base" && (!ParseInt(part, index) || index < 0 || index > 56)) {
                    std::fprintf(stderr, "ludo choose: \"%s\" is not a path index 0..56 or base\n",
                                 part.c_str());
                    return 2;
                }
                indices.push_back(index);
            }
            if (indices.size() > kTokensPerColour) {
                std::fprintf(stderr, "ludo choose: at most four tokens per colour\n");
                return 2;
            }
            placed.push_back({type, indices});
        } else {
            std::fprintf(stderr, "ludo choose: unknown option %s\n%s", args[i].c_str(), kUsage);
            return 2;
        }
    }
    if (dice == 0 || placed.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!turnGiven) turn = placed.front().first;
    std::vector<Seat> seats;
    for (const auto& [type, _] : placed) seats.push_back({type, TokenPlayer::Computer});
    GameMaster game(1);
    game.SetSeats(seats);
    if (!game.tokens().Init(game.SelectedTokens, game.SelectedTokenPlayers)) {
        std::fprintf(stderr, "ludo choose: a colour is given twice\n");
        return 2;
    }
    bool turnPlays = false;
    for (const auto& [type, indices] : placed) {
        turnPlays = turnPlays || type == turn;
        const auto tokens = game.tokens().Tokens(type);
        for (std::size_t k = 0; k < indices.size(); ++k)
            if (indices[k] >= 0) tokens[k]->PlaceAt(indices[k]);
    }
    if (!turnPlays) {
        std::fprintf(stderr, "ludo choose: %s has no tokens in the position\n", ColourName(turn));
        return 2;
    }
    const OpponentChoice choice = game.opponent().Choose(turn, dice);
    std::printf("%s rolls %d\n", ColourName(turn), dice);
    const OpponentController& ai = game.opponent();
    for (const TokenScore& s : choice.scores)
        std::printf("  %s at %d: finish %d safe %d clear %d capture %d = move %d, stay risk %d, final %d\n",
                    Describe(*s.token).c_str(), s.token->CurrentWaypointIndex(),
                    ai.IsToFinishPoint(*s.token, dice), ai.IsToSafeSquare(*s.token, dice),
                    ai.IsNoTokenBehind(*s.token, dice), ai.IsBeatsOther(*s.token, dice), s.move, s.stayRisk,
                    s.final);
    if (choice.token)
        std::printf("choice: %s (%s)\n", Describe(*choice.token).c_str(), choice.reason.c_str());
    else
        std::printf("choice: none\n");
    return 0;
}

const char* StrengthName(SeatStrength s) {
    return s == SeatStrength::Expert ? "expert" : s == SeatStrength::Random ? "random" : "standard";
}

int Ladder(const std::vector<std::string>& args) {
    int games = 400, seed = 1;
    for (std::size_t i = 1; i < args.size(); ++i) {
        int* target = args[i] == "--games" ? &games : args[i] == "--seed" ? &seed : nullptr;
        if (!target || i + 1 >= args.size() || !ParseInt(args[++i], *target) ||
            *target < (target == &games ? 1 : 0)) {
            std::fprintf(stderr, "ludo ladder: --games N (1 or more) and --seed S (0 or more)\n%s", kUsage);
            return 2;
        }
    }
    std::printf(
        "ludo ladder: %d games per line, seed %d; the one seat takes each colour in turn (fair share "
        "25%%)\n",
        games, seed);
    const std::pair<SeatStrength, SeatStrength> lines[] = {
        {SeatStrength::Random, SeatStrength::Random},     {SeatStrength::Standard, SeatStrength::Random},
        {SeatStrength::Standard, SeatStrength::Standard}, {SeatStrength::Expert, SeatStrength::Random},
        {SeatStrength::Expert, SeatStrength::Standard},   {SeatStrength::Expert, SeatStrength::Expert}};
    for (const auto& [one, three] : lines) {
        const SeatMatchResult r = PlayOneAgainstThree(one, three, games, static_cast<std::uint64_t>(seed));
        std::printf("one %-8s vs three %-8s  wins %5d of %5d  %5.1f%%%s\n", StrengthName(one),
                    StrengthName(three), r.wins, r.games, r.games ? 100.0 * r.wins / r.games : 0.0,
                    r.unfinished ? (" (" + std::to_string(r.unfinished) + " unfinished)").c_str() : "");
    }
    return 0;
}

}  // namespace

int RunLudoTool(const std::vector<std::string>& args) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "play") return Play(args);
    if (args[0] == "choose") return Choose(args);
    if (args[0] == "ladder") return Ladder(args);
    std::fprintf(stderr, "ludo: unknown command %s\n%s", args[0].c_str(), kUsage);
    return 2;
}

}  // namespace qb
