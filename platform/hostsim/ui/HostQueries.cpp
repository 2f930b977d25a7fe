#include "platform/hostsim/ui/HostQueries.h"

#include <set>

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/VirtualKeyState.h"

namespace hostsim::ui {

namespace {

struct QueryInputState {
    std::set<int32_t> down;
    PMPoint cursor;
    std::vector<Command133Run> runs;
};

QueryInputState &QueryInput() {
    static QueryInputState input;
    return input;
}

class QueryCommand133 final : public Command {
public:
    explicit QueryCommand133(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<IHost1003> flag(GetBoss(), IHost1003::kDefaultIID);
        InterfacePtr<IHost1002> value(GetBoss(), IHost1002::kDefaultIID);
        QueryInput().runs.push_back({flag && flag->Get() != 0, value ? value->Get() : 0});
    }
};

} // namespace

void SetKeyDown(int32_t key, bool down) {
    if (down)
        QueryInput().down.insert(key);
    else
        QueryInput().down.erase(key);
}

void ReleaseAllKeys() {
    QueryInput().down.clear();
}

void SetCursorPosition(const PMPoint &screen) {
    QueryInput().cursor = screen;
}

std::vector<Command133Run> &Command133Runs() {
    return QueryInput().runs;
}

} // namespace hostsim::ui

bool16 IsVirtualKeyPressed(int32_t key) {
    return hostsim::ui::QueryInput().down.count(key) ? 1 : 0;
}

PMPoint GetCursorPosition() {
    return hostsim::ui::QueryInput().cursor;
}

namespace hostsim {

void RegisterQueryImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<ui::QueryCommand133, ICommand>(hostid::kImpl_7F12A9, "QueryCommand133"), 0);
}

} // namespace hostsim
