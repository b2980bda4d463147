#pragma once
// Field descriptors of a table record, in declaration order: what the TSV import maps columns onto and what
// the key comparers read. A record type lists them in `static const std::vector<RecordField<T>>& Fields()`:
//
//   static const std::vector<RecordField<ConfigColorRecord>>& Fields() {
//       static const std::vector<RecordField<ConfigColorRecord>> f{Field("id", &ConfigColorRecord::id), ...};
//       return f;
//   }
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Geometry.h"
#include "shell/style/PictureRef.h"

namespace qb {

// How a cell becomes the field's JSON value: Text cells are JSON strings, Value cells must be exactly one
// JSON value of the field's type, Unmapped fields (pictures) cannot come from text and are left empty.
enum class FieldKind { Text, Value, Unmapped };

// Strict conversions: an int field does not take 1.5, a bool field does not take 1.
template <class M>
struct FieldCodec;

template <>
struct FieldCodec<std::string> {
    static constexpr FieldKind kind = FieldKind::Text;
    static bool FromJson(const nlohmann::json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
    static nlohmann::json ToJson(const std::string& v) { return v; }
};

template <>
struct FieldCodec<bool> {
    static constexpr FieldKind kind = FieldKind::Value;
    static bool FromJson(const nlohmann::json& j, bool& out) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
    static nlohmann::json ToJson(bool v) { return v; }
};

template <class M>
requires(std::is_integral_v<M> && !std::is_same_v<M, bool>) struct FieldCodec<M> {
    static constexpr FieldKind kind = FieldKind::Value;
    static bool FromJson(const nlohmann::json& j, M& out) {
        if (j.is_number_unsigned()) {
            auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<M>::max())) return false;
            out = static_cast<M>(v);
            return true;
        }
        if (!j.is_number_integer()) return false;
        auto v = j.get<std::int64_t>();
        if (v < static_cast<std::int64_t>(std::numeric_limits<M>::min()) ||
            (v > 0 &&
             static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<M>::max())))
            return false;
        out = static_cast<M>(v);
        return true;
    }
    static nlohmann::json ToJson(M v) { return v; }
};

template <class M>
requires std::is_floating_point_v<M>
struct FieldCodec<M> {
    static constexpr FieldKind kind = FieldKind::Value;
    static bool FromJson(const nlohmann::json& j, M& out) {
        if (!j.is_number()) return false;
        out = j.get<M>();
        return true;
    }
    static nlohmann::json ToJson(M v) { return v; }
};

// A colour is a nested object {"r":..,"g":..,"b":..,"a":..}; a missing component reads as 0.
template <>
struct FieldCodec<Color> {
    static constexpr FieldKind kind = FieldKind::Value;
    static bool FromJson(const nlohmann::json& j, Color& out) {
        if (!j.is_object()) return false;
        Color c{0, 0, 0, 0};
        const std::pair<const char*, float*> slots[] = {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}};
        for (const auto& [name, slot] : slots) {
            auto it = j.find(name);
            if (it == j.end()) continue;
            if (!it->is_number()) return false;
            *slot = it->get<float>();
        }
        out = c;
        return true;
    }
    static nlohmann::json ToJson(const Color& c) { return {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}; }
};

template <>
struct FieldCodec<PictureRef> {
    static constexpr FieldKind kind = FieldKind::Unmapped;
    static bool FromJson(const nlohmann::json& j, PictureRef& out) {
        if (!j.is_string()) return false;
        out.path = j.get<std::string>();
        return true;
    }
    static nlohmann::json ToJson(const PictureRef& p) { return p.path; }
};

template <class T>
struct RecordField {
    std::string name;
    FieldKind kind = FieldKind::Value;
    std::function<bool(T&, const nlohmann::json&)> set;  // false when the value does not fit the field
    std::function<nlohmann::json(const T&)> get;
    std::function<int(const T&, const T&)> compare;  // null for fields without a natural order
};

template <class T, class M>
RecordField<T> Field(std::string name, M T::*member) {
    RecordField<T> field;
    field.name = std::move(name);
    field.kind = FieldCodec<M>::kind;
    field.set = [member](T& record, const nlohmann::json& j) {
        return FieldCodec<M>::FromJson(j, record.*member);
    };
    field.get = [member](const T& record) { return FieldCodec<M>::ToJson(record.*member); };
    if constexpr (std::is_arithmetic_v<M> || std::is_same_v<M, std::string>) {
        field.compare = [member](const T& x, const T& y) {
            const M& a = x.*member;
            const M& b = y.*member;
            return a < b ? -1 : (b < a ? 1 : 0);
        };
    }
    return field;
}

template <class T>
const RecordField<T>* FindField(std::string_view name) {
    for (const RecordField<T>& field : T::Fields())
        if (field.name == name) return &field;
    return nullptr;
}

}  // namespace qb
