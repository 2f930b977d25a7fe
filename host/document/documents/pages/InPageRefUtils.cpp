#include "host/document/documents/pages/InPageRefUtils.h"

#include <vector>

#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/document/documents/common/InDocData.h"
#include "ix/objects/InErrors.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_page_ref_utils {

template <class I> HostInterfacePtr<I> RootFace(const UIDRef &doc) {
    IDataBase *db = doc.GetDataBase();
    return HostInterfacePtr<I>(db ? static_cast<I *>(QueryInterfaceIntoPtr(db, db->GetRootUID(), I::kDefaultIID))
                                  : nullptr);
}

template <class I> HostInterfacePtr<I> Face(IDataBase *db, UID uid) {
    return HostInterfacePtr<I>(
        db && uid != kInvalidUID ? static_cast<I *>(QueryInterfaceIntoPtr(db, uid, I::kDefaultIID)) : nullptr);
}

// Sets the document's editing flag for the time of a change and puts back what it was, so that the
// plug-in's observers leave the change alone.
class EditingScope {
public:
    explicit EditingScope(const UIDRef &doc) : fDoc(doc) {
        fHas = InDocData::GetFlag(doc, InDocData::kObserverSuppressed, fWas);
        if (fHas)
            (void)InDocData::SetFlag(doc, InDocData::kObserverSuppressed, true);
    }
    ~EditingScope() {
        if (fHas)
            (void)InDocData::SetFlag(fDoc, InDocData::kObserverSuppressed, fWas);
    }
    EditingScope(const EditingScope &) = delete;
    EditingScope &operator=(const EditingScope &) = delete;

private:
    UIDRef fDoc;
    bool fHas = false;
    bool fWas = false;
};

// The section list's first section, kInvalidUID without one.
UID FirstSection(const UIDRef &doc) {
    HostInterfacePtr<IDocSectionRoster> sections = RootFace<IDocSectionRoster>(doc);
    return sections && sections->GetSectionCount() > 0 ? sections->GetNthSection(0) : kInvalidUID;
}

HostInterfacePtr<ICommand> SectionCommand(ClassID cls, const UIDRef &doc, UID firstPage, int32_t number, int32_t flag) {
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
    InterfacePtr<ISectionCmdData> data(cmd.Get(), ISectionCmdData::kDefaultIID);
    if (!data)
        return HostInterfacePtr<ICommand>();
    data->Set(doc.GetDataBase(), firstPage, number, 0, 0, kInvalidClass, flag, 0);
    return cmd;
}

// The master spread the new pages or spread get; false when the command takes none.
bool SetMaster(ICommand *cmd, const UIDRef &master) {
    InterfacePtr<IMasterApplyCmdData> data{cmd, IMasterApplyCmdData::kDefaultIID};
    if (!data)
        return false;
    data->Set(master.GetDataBase(), master.GetUID(), 1);
    return true;
}

// The document setup of the document's workspace, null without.
HostInterfacePtr<IDocPageSetup> Setup(const UIDRef &doc) {
    HostInterfacePtr<IDocumentState> document = RootFace<IDocumentState>(doc);
    if (!document)
        return HostInterfacePtr<IDocPageSetup>();
    const UIDRef workspace = document->GetDocumentRef();
    return Face<IDocPageSetup>(workspace.GetDataBase(), workspace.GetUID());
}

// One rectangle of the document's page size per page to be made; none when the document has no setup.
std::vector<PMRect> PageBounds(const UIDRef &doc, int32_t count) {
    HostInterfacePtr<IDocPageSetup> setup = Setup(doc);
    if (!setup || count < 1)
        return {};
    double width = 0, height = 0;
    setup->GetPageSize(width, height);
    return std::vector<PMRect>(static_cast<size_t>(count), PMRect(0, 0, width, height));
}

// Tells the document that its pages or sections changed, so that its sections and page list
// follow; 0.
int32_t TellDocument(const UIDRef &doc) {
    if (HostInterfacePtr<ISectionNotifier> sections = RootFace<ISectionNotifier>(doc))
        sections->PagesChanged();
    if (HostInterfacePtr<IDocPageRoster> pages = RootFace<IDocPageRoster>(doc))
        pages->Refresh(0);
    return 0;
}

// A new spread of last - first + 1 pages at the position (-1: after the last) that starts a
// section numbered from first.
int32_t NewSection(const UIDRef &doc, int32_t position, int32_t first, int32_t last, const UIDRef &master);

} // namespace in_page_ref_utils

int32_t InPageRefUtils::GetPageCount(const UIDRef &doc) {
    HostInterfacePtr<IDocPageRoster> pages = in_page_ref_utils::RootFace<IDocPageRoster>(doc);
    return pages ? pages->GetPageCount() : 0;
}

UIDRef InPageRefUtils::GetPageAt(const UIDRef &doc, int32_t index) {
    HostInterfacePtr<IDocPageRoster> pages = in_page_ref_utils::RootFace<IDocPageRoster>(doc);
    if (!pages)
        return UIDRef();
    const int32_t count = pages->GetPageCount();
    if (index >= count)
        index = count - 1;
    if (index < 0)
        index = 0;
    UID uid = kInvalidUID;
    pages->GetPageUID(uid, index);
    return UIDRef(doc.GetDataBase(), uid);
}

int32_t InPageRefUtils::GetPageIndex(const UIDRef &doc, const UIDRef &page) {
    HostInterfacePtr<IDocPageRoster> pages = in_page_ref_utils::RootFace<IDocPageRoster>(doc);
    if (!pages || page.GetDataBase() != doc.GetDataBase() || page.GetUID() == kInvalidUID)
        return -1;
    for (int32_t i = 0; i < pages->GetPageCount(); ++i) {
        UID uid = kInvalidUID;
        pages->GetPageUID(uid, i);
        if (uid == page.GetUID())
            return i;
    }
    return -1;
}

UIDRef InPageRefUtils::GetSpreadOfPage(const UIDRef &doc, int32_t index) {
    HostInterfacePtr<IDocSpreadRoster> spreads = in_page_ref_utils::RootFace<IDocSpreadRoster>(doc);
    if (!spreads)
        return UIDRef();
    int32_t before = 0;
    for (int32_t i = 0; i < spreads->GetSpreadCount(); ++i) {
        const UID uid = spreads->GetNthSpreadUID(i);
        HostInterfacePtr<ISpreadPageRoster> spread = in_page_ref_utils::Face<ISpreadPageRoster>(doc.GetDataBase(), uid);
        if (!spread)
            continue;
        if (index < before + spread->GetNumPages())
            return UIDRef(doc.GetDataBase(), uid);
        before += spread->GetNumPages();
    }
    return UIDRef();
}

int32_t InPageRefUtils::DeletePage(const UIDRef &doc, int32_t index) {
    // Clamping an index outside the pages would delete a page the caller did not name.
    if (index < 0 || index >= GetPageCount(doc))
        return InErr::UNKNOWN_ERROR;
    in_page_ref_utils::EditingScope editing(doc);
    const UIDRef page = GetPageAt(doc, index);
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_509));
    if (!cmd)
        return InErr::UNKNOWN_ERROR;
    cmd->SetItemList(UIDList(page));
    return InCmdRunner::Process(cmd.Get(), 0);
}

int32_t InPageRefUtils::GetFirstPageNumber(const UIDRef &doc, int32_t &number) {
    number = 0;
    const UID section = in_page_ref_utils::FirstSection(doc);
    HostInterfacePtr<IDocSectionRoster> data = in_page_ref_utils::Face<IDocSectionRoster>(doc.GetDataBase(), section);
    if (!data)
        return InErr::UNKNOWN_ERROR;
    number = data->GetFirstPageNumber();
    return 0;
}

int32_t InPageRefUtils::SetFirstPageNumber(const UIDRef &doc, int32_t number) {
    if (number <= 0)
        return InErr::UNKNOWN_ERROR;
    const UID section = in_page_ref_utils::FirstSection(doc);
    HostInterfacePtr<IDocSectionRoster> data = in_page_ref_utils::Face<IDocSectionRoster>(doc.GetDataBase(), section);
    if (!data)
        return InErr::UNKNOWN_ERROR;
    UID firstPage = kInvalidUID;
    data->GetFirstPage(firstPage);
    HostInterfacePtr<ICommand> cmd = in_page_ref_utils::SectionCommand(hostid::kClass_4C04, doc, firstPage, number, 1);
    if (!cmd)
        return InErr::UNKNOWN_ERROR;
    cmd->SetItemList(UIDList(UIDRef(doc.GetDataBase(), section)));
    return InCmdRunner::Process(cmd.Get(), 0);
}

int32_t InPageRefUtils::GetPageNumberRange(const UIDRef &doc, int32_t &first, int32_t &last) {
    first = 0;
    last = 0;
    const int32_t code = GetFirstPageNumber(doc, first);
    if (code == 0)
        last = first + GetPageCount(doc) - 1;
    return code;
}

int32_t InPageRefUtils::InsertPage(const UIDRef &doc, const UIDRef &spread, int32_t position, const UIDRef &master) {
    in_page_ref_utils::EditingScope editing(doc);
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_508));
    InterfacePtr<IPageCmdData> data(cmd.Get(), IPageCmdData::kDefaultIID);
    const std::vector<PMRect> bounds = in_page_ref_utils::PageBounds(doc, 1);
    if (!data || bounds.empty() || spread.GetDataBase() != doc.GetDataBase())
        return InErr::UNKNOWN_ERROR;
    data->Set(spread, position, -1, bounds, 0, kPMPageSizeDefine);
    if (!in_page_ref_utils::SetMaster(cmd.Get(), master) || InCmdRunner::Process(cmd.Get(), 0) != 0)
        return InErr::UNKNOWN_ERROR;
    return in_page_ref_utils::TellDocument(doc);
}

int32_t InPageRefUtils::AppendSection(const UIDRef &doc, int32_t first, int32_t last, const UIDRef &master) {
    return in_page_ref_utils::NewSection(doc, -1, first, last, master);
}

int32_t InPageRefUtils::InsertSection(const UIDRef &doc, int32_t spreadIndex, int32_t first, int32_t last,
                                      const UIDRef &master) {
    return in_page_ref_utils::NewSection(doc, spreadIndex < 0 ? 0 : spreadIndex + 1, first, last, master);
}

int32_t in_page_ref_utils::NewSection(const UIDRef &doc, int32_t position, int32_t first, int32_t last,
                                      const UIDRef &master) {
    const int32_t count = last - first + 1;
    if (!doc.GetDataBase() || first < 1 || count < 1)
        return InErr::UNKNOWN_ERROR;
    in_page_ref_utils::EditingScope editing(doc);
    HostInterfacePtr<ICommand> spreadCmd(CmdUtils::CreateCommand(hostid::kClass_505));
    InterfacePtr<INewSpreadCmdData> data(spreadCmd.Get(), INewSpreadCmdData::kDefaultIID);
    InterfacePtr<INewSpreadPlaceCmdData> place(spreadCmd.Get(), INewSpreadPlaceCmdData::kDefaultIID);
    const std::vector<PMRect> bounds = in_page_ref_utils::PageBounds(doc, count);
    if (!data || !place || bounds.empty())
        return InErr::UNKNOWN_ERROR;
    data->Set(doc.GetDataBase(), 1, position, 0, count, bounds, 0, 0, kPMPageSizeDefine);
    place->Set(-1);
    if (!in_page_ref_utils::SetMaster(spreadCmd.Get(), master) || InCmdRunner::Process(spreadCmd.Get(), 0) != 0 ||
        spreadCmd->GetItemListReference(0).IsEmpty())
        return InErr::UNKNOWN_ERROR;
    const UID spreadUID = spreadCmd->GetItemListReference(0).At(0);
    HostInterfacePtr<ISpreadPageRoster> spread =
        in_page_ref_utils::Face<ISpreadPageRoster>(doc.GetDataBase(), spreadUID);
    const UID firstPage = spread ? spread->GetNthPageUID(0) : kInvalidUID;
    if (firstPage == kInvalidUID)
        return InErr::UNKNOWN_ERROR;
    HostInterfacePtr<ICommand> sectionCmd =
        in_page_ref_utils::SectionCommand(hostid::kClass_4C02, doc, firstPage, first, 0);
    if (!sectionCmd || InCmdRunner::Process(sectionCmd.Get(), 0) != 0)
        return InErr::UNKNOWN_ERROR;
    return in_page_ref_utils::TellDocument(doc);
}

int32_t InPageRefUtils::SetPageRange(const UIDRef &doc, int32_t first, int32_t last, const UIDRef &master) {
    int32_t currentFirst = 0, currentLast = 0;
    if (const int32_t code = GetPageNumberRange(doc, currentFirst, currentLast))
        return code;
    if (first <= 0 || last < first)
        return 0;
    in_page_ref_utils::EditingScope editing(doc);
    if (const int32_t code = SetFirstPageNumber(doc, first))
        return code;
    if (currentLast - currentFirst == last - first)
        return in_page_ref_utils::TellDocument(doc);
    HostInterfacePtr<IDocPageSetup> setup = in_page_ref_utils::Setup(doc);
    HostInterfacePtr<ICommand> cmd(setup ? CmdUtils::CreateCommand(hostid::kClass_512) : nullptr);
    InterfacePtr<IPageSetupCmdData> data(cmd.Get(), IPageSetupCmdData::kDefaultIID);
    if (!data || !in_page_ref_utils::SetMaster(cmd.Get(), master))
        return 0;
    double width = 0, height = 0;
    setup->GetPageSize(width, height);
    const int16_t orientation = height - 1e-8 <= width ? 1 : 0;
    // Everything but the page count as the document has it.
    data->Set(doc.GetDataBase(), width, height, static_cast<int16_t>(last - first + 1),
              static_cast<int16_t>(setup->GetSetupValueA()), orientation, setup->GetSetupValueC(),
              setup->GetSetupValueD());
    data->SetFirstRect(setup->GetFirstSetupRect());
    data->SetFirstRectFlag(setup->GetFirstSetupRectFlag());
    data->SetSecondRect(setup->GetSecondSetupRect());
    data->SetSecondRectFlag(setup->GetSecondSetupRectFlag());
    // A page count the host refused is the caller's to hear of.
    if (const int32_t code = InCmdRunner::Process(cmd.Get(), 0))
        return code;
    return in_page_ref_utils::TellDocument(doc);
}

double InPageRefUtils::GetPageWidth(const UIDRef &doc) {
    HostInterfacePtr<IDocPageSetup> setup = in_page_ref_utils::Setup(doc);
    double width = 0, height = 0;
    if (setup)
        setup->GetPageSize(width, height);
    return width;
}

double InPageRefUtils::GetPageHeight(const UIDRef &doc) {
    HostInterfacePtr<IDocPageSetup> setup = in_page_ref_utils::Setup(doc);
    double width = 0, height = 0;
    if (setup)
        setup->GetPageSize(width, height);
    return height;
}

uint16_t InPageRefUtils::GetPageListFlag(const UIDRef &doc, int32_t index) {
    constexpr uint16_t kNoPage = 0xFFFF;
    HostInterfacePtr<IDocPageRoster> pages = in_page_ref_utils::RootFace<IDocPageRoster>(doc);
    if (!pages || index < 0 || index >= pages->GetPageCount())
        return kNoPage;
    UID uid = kInvalidUID;
    pages->GetPageUID(uid, index);
    return static_cast<uint16_t>(pages->GetPageValue(uid));
}
