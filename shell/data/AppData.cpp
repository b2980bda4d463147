#include "shell/data/AppData.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace qb {

namespace {

class MemberReader {
  public:
    MemberReader(const DataValue& object, std::string prefix, std::vector<std::string>* wrong)
        : _object(object), _prefix(std::move(prefix)), _wrong(wrong) {}

    const DataValue* Find(const char* name) const {
        auto it = _object.find(name);
        if (it == _object.end() || it->is_null()) return nullptr;
        return &*it;
    }
    void Wrong(const char* name) const {
        if (_wrong) _wrong->push_back(_prefix + name);
    }
    void Read(const char* name, bool& out) const {
        out = false;
        if (const DataValue* v = Find(name)) {
            if (v->is_boolean())
                out = v->get<bool>();
            else
                Wrong(name);
        }
    }
    void Read(const char* name, int& out) const {
        out = 0;
        if (const DataValue* v = Find(name)) {
            if (v->is_number_integer() && v->get<long long>() >= std::numeric_limits<int>::min() &&
                v->get<long long>() <= std::numeric_limits<int>::max())
                out = v->get<int>();
            else
                Wrong(name);
        }
    }
    void Read(const char* name, float& out) const {
        out = 0.0f;
        if (const DataValue* v = Find(name)) {
            if (v->is_number())
                out = v->get<float>();
            else
                Wrong(name);
        }
    }
    void Read(const char* name, std::string& out) const {
        out.clear();
        if (const DataValue* v = Find(name)) {
            if (v->is_string())
                out = v->get<std::string>();
            else
                Wrong(name);
        }
    }
    void Read(const char* name, std::vector<std::string>& out) const {
        out.clear();
        if (const DataValue* v = Find(name)) {
            if (!v->is_array()) return Wrong(name);
            for (const auto& item : *v) {
                if (!item.is_string()) {
                    out.clear();
                    return Wrong(name);
                }
                out.push_back(item.get<std::string>());
            }
        }
    }

  private:
    const DataValue& _object;
    std::string _prefix;
    std::vector<std::string>* _wrong;
};

void ReadSetting(const DataValue& j, AppSetting& s, const std::string& prefix,
                 std::vector<std::string>* wrong) {
    static const DataValue empty = DataValue::object();
    MemberReader r(j.is_object() ? j : empty, prefix, wrong);
    r.Read("vibrate", s.vibrate);
    r.Read("targetedAbs", s.targetedAbs);
    r.Read("sound", s.sound);
    r.Read("rated", s.rated);
    r.Read("music", s.music);
    r.Read("ratenumber", s.ratenumber);
    r.Read("volume", s.volume);
    r.Read("resolution", s.resolution);
    r.Read("fps", s.fps);
    r.Read("theme", s.theme);
    r.Read("textSize", s.textSize);
    r.Read("reduceMotion", s.reduceMotion);
    r.Read("leftHanded", s.leftHanded);
    r.Read("colorBlind", s.colorBlind);
}

}  // namespace

double ShortFloat(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

bool ReadAppData(const DataValue& doc, AppData& out, std::vector<std::string>* wrongMembers) {
    if (!doc.is_object()) return false;
    out = AppData{};
    MemberReader r(doc, "", wrongMembers);
    if (const DataValue* setting = r.Find("appSetting"); setting && !setting->is_object()) {
        r.Wrong("appSetting");
        ReadSetting(DataValue::object(), out.appSetting, "appSetting/", nullptr);
    } else {
        ReadSetting(setting ? *setting : DataValue::object(), out.appSetting, "appSetting/", wrongMembers);
    }
    r.Read("notifi_default", out.notifi_default);
    r.Read("timeplay", out.timeplay);
    r.Read("soundfavour", out.soundfavour);
    return true;
}

void to_json(DataValue& j, const AppSetting& s) {
    j = DataValue::object();
    j["vibrate"] = s.vibrate;
    j["targetedAbs"] = s.targetedAbs;
    j["sound"] = s.sound;
    j["rated"] = s.rated;
    j["music"] = s.music;
    j["ratenumber"] = s.ratenumber;
    j["volume"] = ShortFloat(s.volume);
    j["resolution"] = ShortFloat(s.resolution);
    j["fps"] = ShortFloat(s.fps);
    j["theme"] = s.theme;
    j["textSize"] = s.textSize;
    j["reduceMotion"] = s.reduceMotion;
    j["leftHanded"] = s.leftHanded;
    j["colorBlind"] = s.colorBlind;
}

void from_json(const DataValue& j, AppSetting& s) {
    ReadSetting(j, s, "", nullptr);
}

void to_json(DataValue& j, const AppData& d) {
    j = DataValue::object();
    j["appSetting"] = d.appSetting;
    j["notifi_default"] = d.notifi_default;
    j["timeplay"] = d.timeplay;
    j["soundfavour"] = d.soundfavour;
}

void from_json(const DataValue& j, AppData& d) {
    if (!ReadAppData(j, d)) d = AppData{};
}

}  // namespace qb
