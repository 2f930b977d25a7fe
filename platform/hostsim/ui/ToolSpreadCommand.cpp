/*
 * Implements the command that shows a chosen spread in a layout view, and the data it reads. A
 * caller fills CurrentSpreadData through Set and puts one spread in the command's item list;
 * MakeSpreadCurrentCmd checks both against the document before it calls ShowSpread. A failed check
 * sets the global error code and leaves the view as it was.
 */
#include "platform/hostsim/ui/ToolSpreadCommand.h"

#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDRef.h"
#include "platform/hostsim/ui/HostDragDrop.h"

namespace hostsim {

namespace {

class CurrentSpreadData final : public CPMUnknown<ICmdViewTarget> {
public:
    using CPMUnknown::CPMUnknown;
    ~CurrentSpreadData() {
        if (fViewData)
            fViewData->Release();
    }
    void Set(const UIDRef &document, IPMUnknown *viewData) override {
        // The new object is retained before the old one is released, so setting the same object
        // again cannot destroy it in between.
        if (viewData)
            viewData->AddRef();
        if (fViewData)
            fViewData->Release();
        fDocument = document;
        fViewData = viewData;
    }
    UIDRef fDocument;
    IPMUnknown *fViewData = nullptr;
};

class MakeSpreadCurrentCmd final : public Command {
public:
    explicit MakeSpreadCurrentCmd(IPMUnknown *boss) : Command(boss) {}

    // The view is no part of the document: nothing to undo.
    void Do() override {
        InterfacePtr<ICmdViewTarget> face(GetBoss(), ICmdViewTarget::kDefaultIID);
        // The cast is valid only while the boss's ICmdViewTarget is implemented by
        // CurrentSpreadData, whose fields are read directly.
        auto *data = static_cast<CurrentSpreadData *>(face.get());
        InterfacePtr<IControlView> view(data ? data->fViewData : nullptr, IControlView::kDefaultIID);
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = data ? data->fDocument.GetDataBase() : nullptr;
        // Exactly one spread is accepted, and it must come from the same database as the document;
        // a UID alone could match an object in another one.
        if (!view || !db || items.Length() != 1 || items.GetDataBase() != db) {
            Fail("a spread is made current in a document's layout view");
            return;
        }
        const std::vector<UID> spreads = HostLayout::GetSpreads(db);
        // A UID of the right database can still name something other than a spread, hence the
        // search.
        bool known = false;
        for (UID spread : spreads)
            known = known || spread == items.At(0);
        if (!known) {
            Fail("only a spread of the document is made current");
            return;
        }
        ui::ShowSpread(view.get(), UIDRef(db, items.At(0)));
    }

private:
    static void Fail(const char *text) {
        PMString message(text);
        ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
    }
};

} // namespace

void RegisterToolSpreadImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<MakeSpreadCurrentCmd, ICommand>(hostid::kImpl_7F1505, "MakeSpreadCurrentCmd"), 0);
    table.Add(MakeFactoryRecord<CurrentSpreadData, ICmdViewTarget>(hostid::kImpl_7F1506, "CurrentSpreadData"), 0);
}

} // namespace hostsim
