#include "host/core/InPageUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "ix/objects/InErrors.h"
#include "host/core/InHostInterface.h"
#include "host/core/InSpreadUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

namespace {

template <class Face> Face *Query(IDataBase *db, UID uid) {
    if (!db || !db->IsValidUID(uid))
        return nullptr;
    return static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID));
}

} // namespace

int32_t InPageUtils::GetPagePosition(const IxUIDRef &pageHandle, IxLayObjInfo &info) {
    const UIDRef page = IxUIDRefToUIDRef(pageHandle);
    IDataBase *db = page.GetDataBase();
    InterfacePtr<IPageItemTree> hierarchy(Query<IPageItemTree>(db, page.GetUID()));
    if (!hierarchy)
        return InErr::UNKNOWN_ERROR;
    const UID spread = hierarchy->GetParentUID();
    InterfacePtr<ISpreadPageRoster> spreadPages(Query<ISpreadPageRoster>(db, spread));
    InterfacePtr<IDocPageRoster> documentPages(Query<IDocPageRoster>(db, db->GetRootUID()));
    if (!spreadPages || !documentPages)
        return InErr::UNKNOWN_ERROR;
    const int32_t inSpread = spreadPages->GetPageIndex(page.GetUID());
    const int32_t inDocument = documentPages->GetPageIndex(page.GetUID());
    // A master's page is on its spread but in no place of the document's list: number 0.
    if (inSpread < 0)
        return InErr::UNKNOWN_ERROR;
    // The first page number is the first section's; a document without sections gives no position.
    InterfacePtr<IDocSectionRoster> sections(Query<IDocSectionRoster>(db, db->GetRootUID()));
    InterfacePtr<IDocSectionRoster> firstSection(sections && sections->GetSectionCount() > 0
                                                     ? Query<IDocSectionRoster>(db, sections->GetNthSection(0))
                                                     : nullptr);
    if (!firstSection)
        return InErr::UNKNOWN_ERROR;
    info.SetSpread(UIDRefToIxUIDRef(UIDRef(db, spread)));
    info.SetPage(pageHandle);
    info.SetPageIndex(inSpread);
    info.SetPageNum(inDocument + 1);
    info.SetSecPgNum(static_cast<int16_t>(firstSection->GetFirstPageNumber()));
    // The side: 0 for a page the page list calls left; counted from 1 in a spread that starts on
    // the right, from 0 in one that starts on the left.
    const UID spreadFirst = spreadPages->GetNthPageUID(0);
    const int16_t side = documentPages->GetPageValue(page.GetUID()) == 0 ? int16_t{0}
                         : documentPages->GetPageValue(spreadFirst) != 0 ? static_cast<int16_t>(inSpread + 1)
                                                                          : static_cast<int16_t>(inSpread);
    info.SetPagePos(side);
    return 0;
}

int32_t InPageUtils::GetSpreadPageInfo(const IxUIDRef &spread, int32_t index, IxLayObjInfo &info) {
    IxUIDRef page;
    InSpreadUtils::GetSpreadPage(page, spread, index);
    return GetPagePosition(page, info);
}

void InPageUtils::GetMasterOfPage(IxUIDRef &master, const IxUIDRef &page) {
    master.Clear();
    const UIDRef ref = IxUIDRefToUIDRef(page);
    HostInterfacePtr<IAppliedMasterLink> applied(InstantiateInterface(ref, IAppliedMasterLink::kDefaultIID));
    const UID uid = applied ? applied->GetMasterUID() : kInvalidUID;
    if (uid != kInvalidUID)
        UIDRefToIxUIDRef(master, UIDRef(ref.GetDataBase(), uid));
}

int32_t InPageUtils::ApplyMasterToPages(const IxUIDRef &document, const IxUIDRef &master) {
    IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
    const UIDRef masterRef = IxUIDRefToUIDRef(master);
    UIDList pages(db);
    HostInterfacePtr<IDocPageRoster> list(db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IDocPageRoster::kDefaultIID)
                                             : nullptr);
    for (int32_t i = 0; list && i < list->GetPageCount(); ++i) {
        UID page = kInvalidUID;
        list->GetPageUID(page, i);
        pages.Append(page);
    }
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_140D));
    if (!cmd)
        return InErr::COMMAND_FAILED;
    HostInterfacePtr<IMasterApplyCmdData> data(QueryHostInterface(cmd.Get(), IMasterApplyCmdData::kDefaultIID));
    if (!data)
        return 0;
    cmd->SetItemList(pages);
    data->Set(masterRef.GetDataBase(), masterRef.GetUID(), 0);
    return InCmdRunner::Process(cmd.Get(), 0);
}
