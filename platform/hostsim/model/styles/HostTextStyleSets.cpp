/*
 * Carries out a command that checks its input and logs the run in one process-wide list, without
 * altering the workspace it is given. The command takes a kind and style from the data interface
 * on its own boss and the workspace from its item list, so both must be filled in before Do. A
 * rejected run sets the global error code and adds nothing to the list.
 */
#include "platform/hostsim/model/styles/HostTextStyleSets.h"

#include <string>

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace host_text_style_sets {

// The list is built on the first call, so it is ready however early a caller asks.
std::vector<HostTextStyleSets::Run> &AllRuns() {
    static std::vector<HostTextStyleSets::Run> runs;
    return runs;
}

class StyleKindData final : public CPMUnknown<ITextStyleSetCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(ClassID kind, UID style, const std::shared_ptr<AttributeBossList> &overrides) override {
        fKind = kind;
        fStyle = style;
        fOverrides = overrides;
    }
    ClassID GetKind() const override { return fKind; }
    UID GetStyle() const override { return fStyle; }

private:
    // Until Set is called the kind stays kInvalidClass, which Do rejects.
    ClassID fKind = kInvalidClass;
    UID fStyle = kInvalidUID;
    std::shared_ptr<AttributeBossList> fOverrides;
};

class StyleKindCommand final : public Command {
public:
    explicit StyleKindCommand(IPMUnknown *boss) : Command(boss) {}
    void SetUpTarget() override {
        SetUndoability(kNotUndoable);
        Command::SetUpTarget();
    }
    void Do() override {
        InterfacePtr<ITextStyleSetCmdData> data(GetBoss(), ITextStyleSetCmdData::kDefaultIID);
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        const bool kindKnown = data && (data->GetKind() == hostid::kClass_235 || data->GetKind() == hostid::kClass_236);
        // The holder serves only as a test that the item is a workspace; an item list of length 0
        // or 2 gives nullptr and fails below.
        InterfacePtr<IStyleTablesHolder> workspace(
            db && items.Length() == 1
                ? static_cast<IStyleTablesHolder *>(db->Instantiate(items.At(0), IStyleTablesHolder::kDefaultIID))
                : nullptr);
        if (!kindKnown || !workspace) {
            PMString message("the style kind command takes a strand kind and one workspace");
            ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
            return;
        }
        // The style is not checked, so kInvalidUID is logged as it stands, and repeated runs each
        // add an entry.
        AllRuns().push_back({db, items.At(0), data->GetKind(), data->GetStyle()});
    }
};

} // namespace host_text_style_sets

// Returns the live list, not a snapshot: a later run can invalidate iterators into it, and
// ClearRuns empties it.
const std::vector<HostTextStyleSets::Run> &HostTextStyleSets::Runs() {
    return host_text_style_sets::AllRuns();
}

void HostTextStyleSets::ClearRuns() {
    host_text_style_sets::AllRuns().clear();
}

void RegisterTextStyleSetImplementations(ImplementationTable &table) {
    using namespace host_text_style_sets;
    // Do finds its data through the boss, so it needs the second record as well as its own.
    table.Add(MakeFactoryRecord<StyleKindCommand, ICommand>(hostid::kImpl_7F2C01, "StyleKindCommand"), 0);
    table.Add(MakeFactoryRecord<StyleKindData, ITextStyleSetCmdData>(hostid::kImpl_7F2C02, "StyleKindData"), 0);
}

} // namespace hostsim
