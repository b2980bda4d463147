#pragma once
// Checked reading of a saved game's JSON: every member is looked up with its type and range, and the first
// problem becomes one message for the warning line. The exception never leaves Parse.
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qb::savejson {

using nlohmann::json;

struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline const json& Member(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) throw Damaged(std::string("missing \"") + key + "\"");
    return object[key];
}

inline long long IntValue(const json& value, long long min, long long max, const std::string& what) {
    if (!value.is_number_integer()) throw Damaged(what + " is not an integer");
    const auto n = value.get<long long>();
    if (n < min || n > max) throw Damaged(what + " out of range: " + std::to_string(n));
    return n;
}

inline int Int(const json& object, const char* key, int min, int max) {
    return static_cast<int>(IntValue(Member(object, key), min, max, std::string("\"") + key + "\""));
}

inline double Number(const json& object, const char* key, double min, double max) {
    const json& value = Member(object, key);
    if (!value.is_number()) throw Damaged(std::string("\"") + key + "\" is not a number");
    const double d = value.get<double>();
    if (!std::isfinite(d) || d < min || d > max) throw Damaged(std::string("\"") + key + "\" out of range");
    return d;
}

inline bool Bool(const json& object, const char* key) {
    const json& value = Member(object, key);
    if (!value.is_boolean()) throw Damaged(std::string("\"") + key + "\" is not true or false");
    return value.get<bool>();
}

inline std::string String(const json& object, const char* key) {
    const json& value = Member(object, key);
    if (!value.is_string()) throw Damaged(std::string("\"") + key + "\" is not a string");
    return value.get<std::string>();
}

inline const json& Array(const json& object, const char* key, std::size_t min, std::size_t max) {
    const json& value = Member(object, key);
    if (!value.is_array()) throw Damaged(std::string("\"") + key + "\" is not a list");
    if (value.size() < min || value.size() > max)
        throw Damaged(std::string("\"") + key + "\" has " + std::to_string(value.size()) + " entries");
    return value;
}

inline void Require(bool ok, const std::string& what) {
    if (!ok) throw Damaged(what);
}

// Parses `text` as a JSON object of the given version and hands it to read(object); any problem gives
// nothing and its message in `why`.
template <class Read>
auto Parse(std::string_view text, int version, std::string& why, Read read)
    -> std::optional<decltype(read(std::declval<const json&>()))> {
    try {
        const json doc = json::parse(text.begin(), text.end());
        if (!doc.is_object()) throw Damaged("not a JSON object");
        Int(doc, "version", version, version);
        return read(doc);
    } catch (const Damaged& e) {
        why = e.what();
    } catch (const json::exception&) {
        why = "not valid JSON";
    }
    return std::nullopt;
}

}  // namespace qb::savejson
