#include "shell/config/ConfigMgr.h"

#include <optional>

#include "platform/storage/Content.h"

namespace qb {

namespace {

Routine CallNextFrame(std::function<void()> callBack) {
    co_await NextFrame{};
    if (callBack) callBack();
}

template <class Table>
std::unique_ptr<Table> LoadTable() {
    auto table = std::make_unique<Table>();
    if (std::optional<std::string> text = Content::ReadText(Table::kContentPath))
        table->ImportData(*text, Table::kContentPath);
    return table;
}

}  // namespace

ConfigMgr::ConfigMgr() : SingletonMonobehaviour<ConfigMgr>("ConfigMgr") {}

void ConfigMgr::OnInit(std::function<void()> callBack) {
    OnGetAllResources(std::move(callBack));
}

void ConfigMgr::OnGetAllResources(std::function<void()> actionCallback) {
    std::erase_if(_waits, [](const RoutineHandle& h) { return !h.Running(); });
    _waits.push_back(RoutineRunner::Main().Start(CallNextFrame(std::move(actionCallback))));
}

ConfigMiniGame& ConfigMgr::_ConfigMiniGame() {
    if (!_configMiniGame) _configMiniGame = LoadTable<ConfigMiniGame>();
    return *_configMiniGame;
}

ConfigColor& ConfigMgr::_ConfigColor() {
    if (!_configColor) _configColor = LoadTable<ConfigColor>();
    return *_configColor;
}

}  // namespace qb
