#include "platform/hostsim/model/documents/DocumentSections.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace document_sections {

constexpr ClassID kSectionClass = hostid::kClass_7F1B07;

void SectionFail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

std::vector<UID> AllPages(IDataBase *document) {
    std::vector<UID> pages;
    for (UID spread : HostLayout::GetSpreads(document))
        for (UID page : HostLayout::GetPages(document, spread))
            pages.push_back(page);
    return pages;
}

// A section: the page it starts at and the number that page shows.
class SectionData final : public CPMUnknown<IDocSectionRoster> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetNthSection(int32_t) const override { return kInvalidUID; }
    int32_t GetSectionCount() const override { return 0; }
    void GetFirstPage(UID &page) const override { page = fFirstPage; }
    int32_t GetFirstPageNumber() const override { return fNumber; }
    void Set(UID firstPage, int32_t number) {
        PreDirty();
        fFirstPage = firstPage;
        fNumber = number;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferReference(fFirstPage);
        s.XferInt32(fNumber);
    }
    UID fFirstPage = kInvalidUID;
    int32_t fNumber = 1;
};

// The document's sections in page order.
class SectionList final : public CPMUnknown<IDocSectionRoster> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetNthSection(int32_t index) const override {
        return index >= 0 && index < GetSectionCount() ? fSections[static_cast<size_t>(index)] : kInvalidUID;
    }
    int32_t GetSectionCount() const override { return static_cast<int32_t>(fSections.size()); }
    void GetFirstPage(UID &page) const override { page = kInvalidUID; }
    int32_t GetFirstPageNumber() const override { return 0; }
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t n = GetSectionCount();
        s.XferCount(n, 4);
        if (s.IsReading())
            fSections.assign(static_cast<size_t>(n), kInvalidUID);
        for (UID &u : fSections)
            s.XferReference(u);
    }

    IDataBase *DataBase() const { return static_cast<HostObject *>(GetBoss())->GetDataBase(); }
    SectionData *Section(UID uid) const { return ImplAt<SectionData>(DataBase(), uid, IDocSectionRoster::kDefaultIID); }
    int32_t StartIndex(UID section) const {
        SectionData *data = Section(section);
        return data ? DocumentSections::PageIndex(DataBase(), data->fFirstPage) : -1;
    }
    // The section that starts at the page, kInvalidUID for none.
    UID StartingAt(UID page) const {
        for (UID uid : fSections)
            if (SectionData *data = Section(uid); data && data->fFirstPage == page)
                return uid;
        return kInvalidUID;
    }
    // A new section at the page; false when one starts there already.
    bool Add(UID page, int32_t number) {
        IDataBase *db = DataBase();
        if (StartingAt(page) != kInvalidUID)
            return false;
        const UID uid = db->NewUID(kSectionClass);
        SectionData *data = Section(uid);
        if (!data)
            return false;
        data->Set(page, number);
        PreDirty();
        fSections.push_back(uid);
        Sort();
        return true;
    }
    void Remove(UID section) {
        PreDirty();
        fSections.erase(std::remove(fSections.begin(), fSections.end(), section), fSections.end());
        DataBase()->DeleteUID(section);
    }
    void Sort() {
        std::stable_sort(fSections.begin(), fSections.end(),
                         [this](UID a, UID b) { return StartIndex(a) < StartIndex(b); });
    }
    // The sections in step with the pages after pages or spreads changed: a section whose first
    // page is gone goes, the first section starts at the first page, a document of pages has one.
    void FollowPages() {
        for (const UID uid : std::vector<UID>(fSections))
            if (StartIndex(uid) < 0)
                Remove(uid);
        Sort();
        const std::vector<UID> pages = AllPages(DataBase());
        if (pages.empty())
            return;
        if (fSections.empty()) {
            (void)Add(pages.front(), 1);
            return;
        }
        if (SectionData *first = Section(fSections.front()); first && first->fFirstPage != pages.front())
            first->Set(pages.front(), first->fNumber);
    }

private:
    std::vector<UID> fSections;
};

SectionList *ListOf(IDataBase *db) {
    return db ? ImplAt<SectionList>(db, db->GetRootUID(), IDocSectionRoster::kDefaultIID) : nullptr;
}

// What the document is told after its pages or sections changed.
class SectionNotifier final : public CPMUnknown<ISectionNotifier> {
public:
    using CPMUnknown::CPMUnknown;
    void PagesChanged() override {
        if (SectionList *list = ListOf(static_cast<HostObject *>(GetBoss())->GetDataBase()))
            list->FollowPages();
    }
};

class SectionSetData final : public CPMUnknown<ISectionCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(IDataBase *db, UID firstPage, int32_t number, int32_t, int32_t, ClassID, int32_t, int32_t) override {
        fDB = db;
        fFirstPage = firstPage;
        fNumber = number;
    }
    IDataBase *fDB = nullptr;
    UID fFirstPage = kInvalidUID;
    int32_t fNumber = 0;
};

// New section (0x4C02) at the data's page, or a change (0x4C04) of the section in the item list.
class SectionCommand final : public Command {
public:
    explicit SectionCommand(IPMUnknown *boss) : Command(boss) {}
    void SetUpTarget() override {
        InterfacePtr<ISectionCmdData> face(GetBoss(), ISectionCmdData::kDefaultIID);
        if (auto *data = static_cast<SectionSetData *>(face.get()); data && data->fDB)
            SetTarget(data->fDB);
        Command::SetUpTarget();
    }
    void Do() override {
        InterfacePtr<ISectionCmdData> face(GetBoss(), ISectionCmdData::kDefaultIID);
        auto *data = static_cast<SectionSetData *>(face.get());
        SectionList *list = data ? ListOf(data->fDB) : nullptr;
        if (!list || DocumentSections::PageIndex(data->fDB, data->fFirstPage) < 0 || data->fNumber < 1)
            return SectionFail("a section needs a page of the document and a number from 1");
        if (GetClass(GetBoss()) == hostid::kClass_4C02) {
            if (!list->Add(data->fFirstPage, data->fNumber))
                SectionFail("a section starts at that page already");
            return;
        }
        const UIDList &items = GetItemListReference(0);
        SectionData *section = items.Length() == 1 ? list->Section(items.At(0)) : nullptr;
        const UID other = list->StartingAt(data->fFirstPage);
        if (!section || (other != kInvalidUID && other != items.At(0)))
            return SectionFail("no such section, or another starts at that page");
        // The first section keeps the first page.
        if (list->GetNthSection(0) == items.At(0) && DocumentSections::PageIndex(data->fDB, data->fFirstPage) != 0)
            return SectionFail("the first section starts at the first page");
        section->Set(data->fFirstPage, data->fNumber);
        list->Sort();
    }
};

// Deletes the page of its item list; a section that starts there moves to the next page, or goes
// when the next page starts a section of its own or there is none.
class DeletePageCommand final : public Command {
public:
    explicit DeletePageCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        const int32_t index = items.Length() == 1 ? DocumentSections::PageIndex(db, items.At(0)) : -1;
        if (index < 0)
            return SectionFail("no such page");
        const std::vector<UID> pages = AllPages(db);
        if (pages.size() < 2)
            return SectionFail("a document keeps one page");
        UID spread = kInvalidUID;
        int32_t inSpread = -1;
        for (UID s : HostLayout::GetSpreads(db)) {
            const auto own = HostLayout::GetPages(db, s);
            if (auto at = std::find(own.begin(), own.end(), items.At(0)); at != own.end()) {
                spread = s;
                inSpread = static_cast<int32_t>(at - own.begin());
            }
        }
        const UID next =
            static_cast<size_t>(index + 1) < pages.size() ? pages[static_cast<size_t>(index + 1)] : kInvalidUID;
        if (SectionList *list = ListOf(db)) {
            if (const UID section = list->StartingAt(items.At(0)); section != kInvalidUID) {
                // The next page takes the section over, unless it starts one of its own; that one
                // is then the first when this was.
                if (next != kInvalidUID && list->StartingAt(next) == kInvalidUID)
                    list->Section(section)->Set(next, list->Section(section)->fNumber);
                else
                    list->Remove(section);
            }
        }
        // The only page of a spread goes with its spread, as the user's delete of a spread does.
        if (HostLayout::GetPages(db, spread).size() < 2) {
            if (!HostLayout::DeleteSpread(db, spread))
                return SectionFail("the spread could not be deleted");
        } else if (!HostLayout::ChangePages(db, spread, inSpread, -1)) {
            return SectionFail("the page could not be deleted");
        }
    }
};

class NewSpreadData final : public CPMUnknown<INewSpreadCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(IDataBase *db, int32_t, int32_t position, int32_t, int32_t count, const std::vector<PMRect> &bounds,
             int32_t, int32_t, int32_t size) override {
        fDB = db;
        fPosition = position;
        fCount = count;
        // Only bounds of the size kind that says so give the pages' size; others take the document's.
        fDefinesSize = size == kPMPageSizeDefine;
        fBounds = fDefinesSize ? bounds : std::vector<PMRect>();
    }
    IDataBase *fDB = nullptr;
    int32_t fPosition = -1;
    int32_t fCount = 0;
    // The bounds that give the new pages' size, one per page; empty when they give none.
    bool fDefinesSize = false;
    std::vector<PMRect> fBounds;
};

class NewSpreadPlaceData final : public CPMUnknown<INewSpreadPlaceCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(int32_t value) override { fValue = value; }
    int32_t Get() const override { return fValue; }

private:
    int32_t fValue = 0;
};

// A new spread of the data's page count at the data's position (after the last for -1), its pages
// based on the master of the apply-master data when one is given; the spread is its item list
// afterwards.
class NewSpreadCommand final : public Command {
public:
    explicit NewSpreadCommand(IPMUnknown *boss) : Command(boss) {}
    void SetUpTarget() override {
        InterfacePtr<INewSpreadCmdData> face(GetBoss(), INewSpreadCmdData::kDefaultIID);
        if (auto *data = static_cast<NewSpreadData *>(face.get()); data && data->fDB)
            SetTarget(data->fDB);
        Command::SetUpTarget();
    }
    void Do() override {
        InterfacePtr<INewSpreadCmdData> face(GetBoss(), INewSpreadCmdData::kDefaultIID);
        auto *data = static_cast<NewSpreadData *>(face.get());
        if (!data || !data->fDB || data->fCount < 1)
            return SectionFail("a new spread needs a document and pages");
        if (data->fPosition < -1 || data->fPosition > static_cast<int32_t>(HostLayout::GetSpreads(data->fDB).size()))
            return SectionFail("no such place for a spread");
        // The headless host keeps one page size: bounds that give the pages' size must have the document's.
        const PMPoint size = HostLayout::GetPageSize(data->fDB);
        if (data->fDefinesSize && (static_cast<int32_t>(data->fBounds.size()) != data->fCount ||
                                   !std::all_of(data->fBounds.begin(), data->fBounds.end(), [&](const PMRect &r) {
                                       return r.Left() == 0 && r.Top() == 0 && std::abs(r.Right() - size.X()) < 1e-6 &&
                                              std::abs(r.Bottom() - size.Y()) < 1e-6;
                                   })))
            return SectionFail("the page bounds do not fit the document's page size");
        const UID spread = HostLayout::InsertSpread(data->fDB, data->fPosition, data->fCount);
        if (spread == kInvalidUID)
            return SectionFail("the spread could not be made");
        // The master of the command's apply-master data goes behind every new page.
        if (const UID master = HostViews::MasterToApply(GetBoss(), data->fDB); master != kInvalidUID)
            for (const UID page : HostLayout::GetPages(data->fDB, spread))
                if (!HostViews::SetPageMaster(data->fDB, page, master))
                    return SectionFail("the master could not be applied");
        SetItemList(UIDList(UIDRef(data->fDB, spread)));
    }
};

} // namespace document_sections

void DocumentSections::SetUp(IDataBase *document) {
    document_sections::SectionList *list = document_sections::ListOf(document);
    const std::vector<UID> pages = document_sections::AllPages(document);
    if (list && !pages.empty() && list->GetSectionCount() == 0)
        (void)list->Add(pages.front(), 1);
}

int32_t DocumentSections::PageIndex(IDataBase *document, UID page) {
    if (!document || page == kInvalidUID)
        return -1;
    const std::vector<UID> pages = document_sections::AllPages(document);
    const auto at = std::find(pages.begin(), pages.end(), page);
    return at == pages.end() ? -1 : static_cast<int32_t>(at - pages.begin());
}

void RegisterSectionImplementations(ImplementationTable &table) {
    using namespace document_sections;
    table.Add(MakeFactoryRecord<SectionData, IDocSectionRoster>(hostid::kImpl_7F1B08, "SectionData"), 0);
    table.Add(MakeFactoryRecord<SectionList, IDocSectionRoster>(hostid::kImpl_7F1B09, "SectionList"), 0);
    table.Add(MakeFactoryRecord<SectionNotifier, ISectionNotifier>(hostid::kImpl_7F1B17, "SectionNotifier"), 0);
    table.Add(MakeFactoryRecord<SectionCommand, ICommand>(hostid::kImpl_7F1B0A, "SectionCommand"), 0);
    table.Add(MakeFactoryRecord<SectionSetData, ISectionCmdData>(hostid::kImpl_7F1B0B, "SectionSetData"), 0);
    table.Add(MakeFactoryRecord<DeletePageCommand, ICommand>(hostid::kImpl_7F1B0D, "DeletePageCommand"), 0);
    table.Add(MakeFactoryRecord<NewSpreadCommand, ICommand>(hostid::kImpl_7F1B0E, "NewSpreadCommand"), 0);
    table.Add(MakeFactoryRecord<NewSpreadData, INewSpreadCmdData>(hostid::kImpl_7F1B0F, "NewSpreadData"), 0);
    table.Add(MakeFactoryRecord<NewSpreadPlaceData, INewSpreadPlaceCmdData>(hostid::kImpl_7F1B18, "NewSpreadPlaceData"),
              0);
}

} // namespace hostsim
