#include "platform/device/AppSessions.h"

#include "platform/storage/KeyValueStore.h"

namespace qb {
namespace {
constexpr const char* kKey = "__app_sessions";
}
void AppSessions::BeginSession() { Prefs::SetInt(kKey, Prefs::GetInt(kKey, 0) + 1); }
int AppSessions::Count() { return Prefs::GetInt(kKey, 0); }
}  // namespace qb
