#pragma once
// One game in progress kept in its own file of the data folder, written atomically. The game parses and
// checks the text itself; a text it refuses gives one warning line and stays on disk: a game writes only once
// the player has made a move, so a damaged save is never thrown away before the player has changed something.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

class SaveSlot {
  public:
    // owner prefixes the warning ("[Checkers] ..."); fileName is a safe name inside the data folder.
    SaveSlot(std::string owner, std::string fileName);

    const std::string& fileName() const { return _fileName; }
    bool Exists() const;

    // Reads and parses the file: nothing when there is none; on a refusal (parse returns nothing and
    // fills `why`) one warning and nothing; the file is left alone.
    template <class T>
    std::optional<T> Load(const std::function<std::optional<T>(std::string_view, std::string&)>& parse) {
        auto text = ReadText();
        if (!text) return std::nullopt;
        std::string why;
        auto value = parse(*text, why);
        if (!value) Refuse(why.empty() ? "unreadable" : why);
        return value;
    }

    bool Write(std::string_view text);
    // A finished game or a replay: the file goes.
    void Remove();

  private:
    std::optional<std::string> ReadText() const;
    void Refuse(const std::string& why);

    std::string _owner;
    std::string _fileName;
};

}  // namespace qb
