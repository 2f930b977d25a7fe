/*
 * Supplies the command that moves one page within its spread or into another, together with the
 * data it takes and a page setup source that answers zero. The command reads its data and item
 * list, checks them, changes the hierarchy, then lays the affected spreads out again. Refusals go
 * through the global error code and come before the first hierarchy change. One static state keeps
 * the last values and a run count for the accessors at the end, and registration arranges its
 * reset.
 */
#include "platform/hostsim/model/documents/HostMovePages.h"

#include <algorithm>
#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/runtime/HostRuntime.h"

namespace hostsim {

namespace host_move_pages {

struct MoveState {
    std::array<int32_t, 5> values{};
    int32_t runs = 0;
};

// Built on first call and shared by the command, the accessors and the reset.
MoveState &Now() {
    static MoveState state;
    return state;
}

void MoveFail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

class PageSetupValue final : public CPMUnknown<IPageSetupValueSource> {
public:
    using CPMUnknown::CPMUnknown;
    int16_t GetPageSetupValue() const override { return 0; }
};

class MovePagesData final : public CPMUnknown<IMovePagesCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(UID spread, int32_t position, int32_t a, int32_t b, int16_t value, int32_t side) override {
        fSpread = spread;
        // Slot order matters: the command reads the position from slot 0.
        fValues = {position, a, b, value, side};
    }
    UID fSpread = kInvalidUID;
    std::array<int32_t, 5> fValues{};
};

// Pages lie side by side; the spread spans them.
void LayOut(IDataBase *db, UID spread) {
    // Coordinates follow the order of this list. With three pages 100 wide, the offsets are 0, 100
    // and 200, and the spread becomes 300 wide.
    const std::vector<UID> pages = HostLayout::GetPages(db, spread);
    const PMPoint size = HostLayout::GetPageSize(db);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (Geometry *g = ImplAt<Geometry>(db, pages[i], IItemBoundsSpace::kDefaultIID))
            g->Set(PMRect(0, 0, size.X(), size.Y()), PMMatrix::Translation(static_cast<double>(i) * size.X(), 0));
    }
    if (Geometry *g = ImplAt<Geometry>(db, spread, IItemBoundsSpace::kDefaultIID))
        g->Set(PMRect(0, 0, static_cast<double>(pages.size()) * size.X(), size.Y()), g->ToParent());
}

class MovePagesCommand final : public Command {
public:
    explicit MovePagesCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        // Counted before the checks, so refused runs count too; the values below are likewise
        // recorded even when the move is then refused.
        ++Now().runs;
        InterfacePtr<IMovePagesCmdData> face(GetBoss(), IMovePagesCmdData::kDefaultIID);
        auto *data = static_cast<MovePagesData *>(face.get());
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (data)
            Now().values = data->fValues;
        // The order counts: data and db are tested before the class lookups that use them.
        if (!data || !db || items.Length() != 1 || db->GetClass(items.At(0)) != kPageClass ||
            db->GetClass(data->fSpread) != kSpreadClass)
            return MoveFail("the move takes one page and a spread of its document");
        const UID page = items.At(0);
        const UID from = HostLayout::GetParent(db, page);
        const UID to = data->fSpread;
        // A move inside the same spread is exempt, since it cannot empty the spread.
        if (from != to && HostLayout::GetPages(db, from).size() < 2)
            return MoveFail("the only page of a spread goes with its spread");
        Hierarchy *source = ImplAt<Hierarchy>(db, from, IPageItemTree::kDefaultIID);
        Hierarchy *target = ImplAt<Hierarchy>(db, to, IPageItemTree::kDefaultIID);
        Hierarchy *moved = ImplAt<Hierarchy>(db, page, IPageItemTree::kDefaultIID);
        if (!source || !target || !moved)
            return MoveFail("the page and the spreads need their hierarchy");
        source->RemoveChild(page);
        // Counted after the removal, so in a move within one spread the position refers to the
        // remaining pages.
        const int32_t pages = static_cast<int32_t>(HostLayout::GetPages(db, to).size());
        // Children that are not pages are taken to come first: 5 children with 3 pages give index
        // 2.
        const int32_t firstPage = static_cast<int32_t>(HostLayout::GetChildren(db, to).size()) - pages;
        // Out-of-range positions are pulled in: with 3 pages, 9 becomes 3 (after the last) and -1
        // becomes 0.
        const int32_t position = std::clamp(data->fValues[0], 0, pages);
        target->InsertChild(page, firstPage + position);
        moved->SetParent(to);
        LayOut(db, from);
        if (to != from)
            LayOut(db, to);
    }
};

} // namespace host_move_pages

// Returns a live reference, so a caller can also overwrite the stored values.
std::array<int32_t, 5> &HostMovePages::LastValues() {
    return host_move_pages::Now().values;
}

int32_t &HostMovePages::Runs() {
    return host_move_pages::Now().runs;
}

void HostMovePages::Register(ImplementationTable &table) {
    using namespace host_move_pages;
    HostRuntime::ResetAtEveryStart([] { Now() = MoveState(); });
    table.Add(MakeFactoryRecord<PageSetupValue, IPageSetupValueSource>(hostid::kImpl_7F3006, "PageSetupValue"), 0);
    table.Add(MakeFactoryRecord<MovePagesData, IMovePagesCmdData>(hostid::kImpl_7F3007, "MovePagesData"), 0);
    table.Add(MakeFactoryRecord<MovePagesCommand, ICommand>(hostid::kImpl_7F3008, "MovePagesCommand"), 0);
}

} // namespace hostsim
