#pragma once
// Binary save files in the persistent data folder for any value that converts to and from JSON (stored as
// CBOR). Names go through the data folder's safety check, so a name can never leave the folder.
// Nothing in the shell uses it yet; it is here for games that want a typed save file.
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

class DataSystemScript {
  public:
    template <class T>
    static bool SaveData(const T& value, std::string_view nameSave) {
        return WriteBytes(nameSave, nlohmann::json::to_cbor(nlohmann::json(value)));
    }

    // The saved value; the type's default, with a warning, when the file is missing or damaged.
    template <class T>
    static T LoadData(std::string_view nameLoad) {
        std::optional<nlohmann::json> doc = ReadDocument(nameLoad);
        if (!doc) return T{};
        try {
            return doc->template get<T>();
        } catch (const std::exception&) {
            Damaged(nameLoad);
            return T{};
        }
    }

  private:
    static bool WriteBytes(std::string_view name, const std::vector<std::uint8_t>& bytes);
    static std::optional<nlohmann::json> ReadDocument(std::string_view name);
    static void Damaged(std::string_view name);
};

}  // namespace qb
