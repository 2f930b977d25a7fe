// The document setup (0x515 on the document, which is its own workspace here): the page count and
// the page size, and the setup command 0x512 (data 0x50E) that changes the page count. Pages of
// the headless host all have the one size of HostLayout; pages come and go at the end of the last
// spread, which keeps at least one page.
#include <string>

#include "platform/hostsim/model/HostLayout.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace document_setup {

// Failure travels through the global error code, as Do has no return value to carry it.
void SetupFail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

// Counted afresh over the spreads on each call, so there is no stored total to keep in step.
// Spreads of 1, 2 and 2 pages give 5, and a document without spreads gives 0.
int32_t PageCountOf(IDataBase *db) {
    int32_t count = 0;
    for (UID spread : HostLayout::GetSpreads(db))
        count += static_cast<int32_t>(HostLayout::GetPages(db, spread).size());
    return count;
}

class DocumentSetup final : public CPMUnknown<IHost515> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetPageCount() const override { return PageCountOf(static_cast<HostObject *>(GetBoss())->GetDataBase()); }
    void GetPageSize(double &width, double &height) const override {
        width = kPageWidth;
        height = kPageHeight;
    }
};

class SetupData final : public CPMUnknown<IHost50E> {
public:
    using CPMUnknown::CPMUnknown;
    // Of the arguments just the database and the page count are kept; the page size is fixed by
    // HostLayout, so the widths given here have no effect.
    void Set(IDataBase *db, double, double, int16_t pageCount, int16_t, int16_t, int32_t, int16_t) override {
        fDB = db;
        fPageCount = pageCount;
    }
    IDataBase *fDB = nullptr;
    int32_t fPageCount = 0;
};

class SetupCommand final : public Command {
public:
    explicit SetupCommand(IPMUnknown *boss) : Command(boss) {}
    // The target is set before the base class does its own set-up. Without a document no target is
    // set, and Do reports the failure.
    void SetUpTarget() override {
        InterfacePtr<IHost50E> face(GetBoss(), IHost50E::kDefaultIID);
        if (auto *data = static_cast<SetupData *>(face.get()); data && data->fDB)
            SetTarget(data->fDB);
        Command::SetUpTarget();
    }
    void Do() override {
        InterfacePtr<IHost50E> face(GetBoss(), IHost50E::kDefaultIID);
        auto *data = static_cast<SetupData *>(face.get());
        // The order matters: the database is tested before it is asked for spreads, and the test
        // for no spreads is what makes back() below valid.
        if (!data || !data->fDB || data->fPageCount < 1 || HostLayout::GetSpreads(data->fDB).empty())
            return SetupFail("a document setup needs a document and at least one page");
        const UID last = HostLayout::GetSpreads(data->fDB).back();
        const int32_t inLast = static_cast<int32_t>(HostLayout::GetPages(data->fDB, last).size());
        const int32_t change = data->fPageCount - PageCountOf(data->fDB);
        // Asking for the count the document already has succeeds without any change.
        if (change == 0)
            return;
        // With spreads of 1, 2 and 2 pages, asking for 4 gives change -1 and leaves 2 - 1 = 1
        // page, which passes. Asking for 3 gives 2 - 2 = 0 and fails before any page is touched.
        if (change < 0 && inLast + change < 1)
            return SetupFail("the headless host takes pages from the last spread only, which keeps one");
        // New pages go in after the last one, at inLast. For removal the position is the first
        // page to go: 2 pages and change -1 give position 1, so page 0 stays.
        const int32_t position = change > 0 ? inLast : inLast + change;
        if (!HostLayout::ChangePages(data->fDB, last, position, change))
            SetupFail("the pages could not be changed");
    }
};

} // namespace document_setup

void RegisterSetupImplementations(ImplementationTable &table) {
    using namespace document_setup;
    table.Add(MakeFactoryRecord<DocumentSetup, IHost515>(hostid::kImpl_7F1B13, "DocumentSetup"), 0);
    table.Add(MakeFactoryRecord<SetupData, IHost50E>(hostid::kImpl_7F1B14, "SetupData"), 0);
    table.Add(MakeFactoryRecord<SetupCommand, ICommand>(hostid::kImpl_7F1B15, "SetupCommand"), 0);
}

} // namespace hostsim
