// The document setup (0x515 on the document, which is its own workspace here): the page count, the
// page size and the setup values kept with the document, and the setup command 0x512 (data 0x50E)
// that changes the page count, the page size and the setup values. Pages of the headless host all
// have the one size of HostLayout; pages come and go at the end of the last spread, which keeps at
// least one page.
#include <cmath>
#include <string>
#include <vector>

#include "platform/hostsim/model/documents/DocumentSetupValues.h"

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace document_setup {

// Sets the global error code and returns nothing, so callers can write it as their return
// statement and stop there.
void SetupFail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

// Counted afresh from the layout on each call: spreads of 1, 2 and 2 pages give 5, and a document
// without spreads gives 0.
int32_t PageCountOf(IDataBase *db) {
    int32_t count = 0;
    for (UID spread : HostLayout::GetSpreads(db))
        count += static_cast<int32_t>(HostLayout::GetPages(db, spread).size());
    return count;
}

void XferRect(IPMStream &s, PMRect &rect) {
    // The edges pass through local copies, and the rectangle is rebuilt from them only when
    // reading; writing leaves it untouched.
    double left = rect.Left(), top = rect.Top(), right = rect.Right(), bottom = rect.Bottom();
    s.XferReal(left);
    s.XferReal(top);
    s.XferReal(right);
    s.XferReal(bottom);
    if (s.IsReading())
        rect = PMRect(left, top, right, bottom);
}

void XferShort(IPMStream &s, int16_t &value) {
    // A 16-bit value takes a 32-bit slot in the stream, so replacing this with a narrower transfer
    // would shift everything saved after it.
    int32_t wide = value;
    s.XferInt32(wide);
    if (s.IsReading())
        value = static_cast<int16_t>(wide);
}

// Holds only the setup values itself. Page count and page size are asked from the layout at each
// call, so they follow page changes made by other commands without any update here.
class DocumentSetup final : public CPMUnknown<IDocPageSetup> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetPageCount() const override { return PageCountOf(static_cast<HostObject *>(GetBoss())->GetDataBase()); }
    void GetPageSize(double &width, double &height) const override {
        const PMPoint size = HostLayout::GetPageSize(static_cast<HostObject *>(GetBoss())->GetDataBase());
        width = size.X();
        height = size.Y();
    }
    int32_t GetSetupValueA() const override { return fValues.a; }
    int16_t GetSetupValueB() const override { return fValues.b; }
    int32_t GetSetupValueC() const override { return fValues.c; }
    int16_t GetSetupValueD() const override { return fValues.d; }
    PMRect GetFirstSetupRect() const override { return fValues.first; }
    int16_t GetFirstSetupRectFlag() const override { return fValues.firstFlag; }
    PMRect GetSecondSetupRect() const override { return fValues.second; }
    int16_t GetSecondSetupRectFlag() const override { return fValues.secondFlag; }
    const DocumentSetupValues &Values() const { return fValues; }
    void SetValues(const DocumentSetupValues &values) {
        // Has to come before the assignment, so that the object is marked dirty while it still
        // holds the old values.
        PreDirty();
        fValues = values;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        // This order is the saved format for both directions; a new value belongs at one fixed
        // place for reading and writing alike.
        s.XferInt32(fValues.a);
        XferShort(s, fValues.b);
        s.XferInt32(fValues.c);
        XferShort(s, fValues.d);
        XferRect(s, fValues.first);
        XferShort(s, fValues.firstFlag);
        XferRect(s, fValues.second);
        XferShort(s, fValues.secondFlag);
    }

private:
    DocumentSetupValues fValues;
};

// Finds the setup object at the database's root, or null when there is no database or no such
// interface. The counted pointer lets go on return, so the result is uncounted: it relies on the
// database keeping the object and is meant for immediate use.
DocumentSetup *SetupOf(IDataBase *db) {
    InterfacePtr<IDocPageSetup> face(
        db ? static_cast<IDocPageSetup *>(db->Instantiate(db->GetRootUID(), IDocPageSetup::kDefaultIID)) : nullptr);
    return static_cast<DocumentSetup *>(face.get());
}

class SetupData final : public CPMUnknown<IPageSetupCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    // The unnamed argument after a is dropped, so fValues.b keeps its initial value here and must
    // not be taken as a request.
    void Set(IDataBase *db, double width, double height, int16_t pageCount, int16_t a, int16_t, int32_t c,
             int16_t d) override {
        fDB = db;
        fWidth = width;
        fHeight = height;
        fPageCount = pageCount;
        fValues.a = a;
        fValues.c = c;
        fValues.d = d;
    }
    void SetFirstRect(const PMRect &rect) override { fValues.first = rect; }
    void SetFirstRectFlag(int16_t flag) override { fValues.firstFlag = flag; }
    void SetSecondRect(const PMRect &rect) override { fValues.second = rect; }
    void SetSecondRectFlag(int16_t flag) override { fValues.secondFlag = flag; }
    IDataBase *fDB = nullptr;
    // A width or height of 0 or less asks for no size change; the command looks at the size only
    // when both are positive.
    double fWidth = 0, fHeight = 0;
    int32_t fPageCount = 0;
    // The second value has no setter; it is kept from the document.
    DocumentSetupValues fValues;
};

// Works in a fixed order: pages are added or removed first, then the master is applied to the
// added ones, then the size is compared and set, and the setup values are stored last.
class SetupCommand final : public Command {
public:
    explicit SetupCommand(IPMUnknown *boss) : Command(boss) {}
    void SetUpTarget() override {
        InterfacePtr<IPageSetupCmdData> face(GetBoss(), IPageSetupCmdData::kDefaultIID);
        if (auto *data = static_cast<SetupData *>(face.get()); data && data->fDB)
            SetTarget(data->fDB);
        Command::SetUpTarget();
    }
    void Do() override {
        InterfacePtr<IPageSetupCmdData> face(GetBoss(), IPageSetupCmdData::kDefaultIID);
        auto *data = static_cast<SetupData *>(face.get());
        // The test for spreads also protects the back() call below, which needs a list that is not
        // empty.
        if (!data || !data->fDB || data->fPageCount < 1 || HostLayout::GetSpreads(data->fDB).empty())
            return SetupFail("a document setup needs a document and at least one page");
        const UID last = HostLayout::GetSpreads(data->fDB).back();
        const int32_t inLast = static_cast<int32_t>(HostLayout::GetPages(data->fDB, last).size());
        // Positive to add pages, negative to remove them, 0 to leave them: a request for 7 in a
        // document of 5 gives 2.
        const int32_t change = data->fPageCount - PageCountOf(data->fDB);
        // With 5 pages, 2 of them in the last spread, a request for 4 leaves that spread 1 page
        // and passes; a request for 3 would leave it 0 and is refused before anything changes.
        if (change < 0 && inLast + change < 1)
            return SetupFail("the headless host takes pages from the last spread only, which keeps one");
        // Added pages go after the existing ones, and removal starts at the first page to go: a
        // last spread of 3 pages gives position 3 when growing, and position 1 when 2 pages are
        // taken away.
        const int32_t position = change > 0 ? inLast : inLast + change;
        if (change != 0 && !HostLayout::ChangePages(data->fDB, last, position, change))
            return SetupFail("the pages could not be changed");
        // The master of the command's apply-master data goes behind every page added.
        if (const UID master = HostViews::MasterToApply(GetBoss(), data->fDB); master != kInvalidUID && change > 0) {
            // Read again after the change, because the list must include the new pages; they run
            // from position to the end, so pages already there keep their masters.
            const std::vector<UID> pages = HostLayout::GetPages(data->fDB, last);
            for (size_t i = static_cast<size_t>(position); i < pages.size(); ++i)
                if (!HostViews::SetPageMaster(data->fDB, pages[i], master))
                    return SetupFail("the master could not be applied");
        }
        // A size given that differs from the pages' is theirs from now on.
        const PMPoint size = HostLayout::GetPageSize(data->fDB);
        // The tolerance keeps rounding differences from counting as a new size; a difference above
        // it in either direction sets both width and height.
        if (data->fWidth > 0 && data->fHeight > 0 &&
            (std::abs(size.X() - data->fWidth) > 1e-6 || std::abs(size.Y() - data->fHeight) > 1e-6) &&
            !HostLayout::SetPageSize(data->fDB, data->fWidth, data->fHeight))
            return SetupFail("the pages could not take the size");
        if (DocumentSetup *setup = SetupOf(data->fDB)) {
            DocumentSetupValues values = data->fValues;
            // SetValues replaces the whole struct, so without this copy the document's own b would
            // be overwritten by the unused one in the command data.
            values.b = setup->Values().b;
            setup->SetValues(values);
        }
    }
};

} // namespace document_setup

// Stores the values directly, without a command, and replaces all of them including b; false when
// the database is null or its root has no setup object.
bool SetDocumentSetupValues(IDataBase *db, const DocumentSetupValues &values) {
    document_setup::DocumentSetup *setup = document_setup::SetupOf(db);
    if (!setup)
        return false;
    setup->SetValues(values);
    return true;
}

void RegisterSetupImplementations(ImplementationTable &table) {
    using namespace document_setup;
    // The casts in SetupOf and SetupCommand depend on these pairs of interface and class, so
    // another class registered for one of them would make those casts invalid.
    table.Add(MakeFactoryRecord<DocumentSetup, IDocPageSetup>(hostid::kImpl_7F1B13, "DocumentSetup"), 0);
    table.Add(MakeFactoryRecord<SetupData, IPageSetupCmdData>(hostid::kImpl_7F1B14, "SetupData"), 0);
    table.Add(MakeFactoryRecord<SetupCommand, ICommand>(hostid::kImpl_7F1B15, "SetupCommand"), 0);
}

} // namespace hostsim
