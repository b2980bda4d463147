/*
 * Turns a LudoSave into JSON text and back. ToJson writes enums as words, and FromJson maps the
 * words back by their position in a list, then checks ranges and how the fields agree before it
 * returns the save. A word changed on one side must change on the other.
 */
#include "games/ludo/LudoSave.h"

#include <algorithm>
#include <set>

#include "platform/storage/SaveJson.h"

namespace qb::ludo {

using namespace savejson;

namespace {
const char* PlayerName(TokenPlayer p) {
    return p == TokenPlayer::Human ? "person" : "computer";
}
// Standard leaves the switch and shares the final return, so an unlisted value is also written as
// "standard".
const char* StrengthName(SeatStrength s) {
    switch (s) {
        case SeatStrength::Expert:
            return "expert";
        case SeatStrength::Random:
            return "random";
        case SeatStrength::Standard:
            break;
    }
    return "standard";
}
}  // namespace

std::string LudoSave::ToJson() const {
    json list = json::array();
    for (std::size_t i = 0; i < seats.size(); ++i)
        list.push_back({{"colour", ColourName(seats[i].type)},
                        {"player", PlayerName(seats[i].player)},
                        {"strength", StrengthName(seats[i].strength)},
                        {"tokens", i < tokens.size() ? tokens[i] : std::vector<int>{}}});
    return json{{"version", 1},   {"seats", list},  {"current", current},
                {"turns", turns}, {"sixes", sixes}, {"die", die}}
        .dump();
}

std::optional<LudoSave> LudoSave::FromJson(std::string_view text, int pathLength, std::string& why) {
    return Parse(text, 1, why, [pathLength](const json& doc) {
        // Returns the word's position in the list, which the callers cast to the enum: "Green"
        // gives 2. The lists must therefore follow the order of the enum values.
        auto pick = [](const json& object, const char* key, std::initializer_list<const char*> names) {
            const std::string name = String(object, key);
            int i = 0;
            for (const char* n : names) {
                if (name == n) return i;
                ++i;
            }
            throw Damaged(std::string("\"") + key + "\" is \"" + name + "\"");
        };
        LudoSave save;
        std::set<int> colours;
        for (const json& seat : Array(doc, "seats", 2, 4)) {
            Seat s;
            s.type = static_cast<TokenType>(pick(seat, "colour", {"Blue", "Red", "Green", "Yellow"}));
            s.player = static_cast<TokenPlayer>(pick(seat, "player", {"person", "computer"}));
            s.strength = static_cast<SeatStrength>(pick(seat, "strength", {"standard", "expert", "random"}));
            // insert reports false for a colour already in the set.
            Require(colours.insert(static_cast<int>(s.type)).second,
                    std::string(ColourName(s.type)) + " sits twice");
            std::vector<int> places;
            // With a path of 57 squares a place may be -1 to 56.
            for (const json& place : Array(seat, "tokens", kTokensPerSeat, kTokensPerSeat))
                places.push_back(static_cast<int>(IntValue(place, -1, pathLength - 1, "a token's place")));
            // Four tokens on the last square would be a game already won; three there and one in
            // the base still pass.
            Require(std::any_of(places.begin(), places.end(), [&](int p) { return p != pathLength - 1; }),
                    std::string(ColourName(s.type)) + " is already home");
            save.seats.push_back(s);
            save.tokens.push_back(std::move(places));
        }
        // Bounded by the seats just read, so the lookup of the current seat below stays in range.
        save.current = Int(doc, "current", 0, static_cast<int>(save.seats.size()) - 1);
        save.turns = Int(doc, "turns", 1, 1 << 30);
        // A third six in a row is not played, so at most two can be pending.
        save.sixes = Int(doc, "sixes", 0, 2);
        save.die = Int(doc, "die", 0, 6);
        // Capture stores a die only while a person is choosing a token, so a computer seat must
        // come with 0.
        Require(
            save.die == 0 || save.seats[static_cast<std::size_t>(save.current)].player == TokenPlayer::Human,
            "a computer seat waits with a rolled die");
        return save;
    });
}

}  // namespace qb::ludo
