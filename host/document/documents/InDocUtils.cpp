#include "host/document/documents/InDocUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InErrors.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

int32_t InDocUtils::GetFrontDocument(IxUIDRef &doc) {
    doc = IxUIDRef();
    InterfacePtr<IUtils1D03E> layout(static_cast<IUtils1D03E *>(UtilsBoss::QueryUtils(IUtils1D03E::kDefaultIID)));
    IDataBase *front = layout ? layout->GetFrontDocument() : nullptr;
    if (!front)
        return 0;
    doc = UIDRefToIxUIDRef(UIDRef(front, front->GetRootUID()));
    return 1;
}

int32_t InDocUtils::IsDocRecovered(const IxUIDRef &doc) {
    const UIDRef ref = IxUIDRefToUIDRef(doc);
    if (!ref.GetDataBase())
        return 0;
    InterfacePtr<IHostE02> document(static_cast<IHostE02 *>(
        ref.GetDataBase()->Instantiate(ref.GetDataBase()->GetRootUID(), IHostE02::kDefaultIID)));
    return document && document->IsRecovered() ? 1 : 0;
}

int32_t InDocUtils::IsSessionDatabase(const IDataBase *db) {
    InterfacePtr<IHost7514> session(
        static_cast<IHost7514 *>(QueryHostInterface(GetExecutionContextSession(), IHost7514::kDefaultIID)));
    IDataBase *own = session ? session->GetDataBase() : nullptr;
    return own && own == db ? 1 : 0;
}

namespace in_doc_utils {

// The document of the handle, or the front document for a null handle; null without either.
IDataBase *DocumentOf(const IxUIDRef &doc) {
    if (!doc.IsNull())
        return IxUIDRefToUIDRef(doc).GetDataBase();
    IxUIDRef front;
    return InDocUtils::GetFrontDocument(front) ? IxUIDRefToUIDRef(front).GetDataBase() : nullptr;
}

HostInterfacePtr<IHostE02> DocumentData(IDataBase *db) {
    return HostInterfacePtr<IHostE02>(db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IHostE02::kDefaultIID)
                                         : nullptr);
}

HostInterfacePtr<IHost7F073A> FrontView() {
    InterfacePtr<IUtils1D03E> layout(static_cast<IUtils1D03E *>(UtilsBoss::QueryUtils(IUtils1D03E::kDefaultIID)));
    return HostInterfacePtr<IHost7F073A>(layout ? layout->QueryFrontViewData() : nullptr);
}

} // namespace in_doc_utils

void InDocUtils::GetActiveLayerName(ZTWString &name, const IxUIDRef &doc) {
    name = ZTWString();
    HostInterfacePtr<IHostE02> document = in_doc_utils::DocumentData(in_doc_utils::DocumentOf(doc));
    InterfacePtr<IUtils30C> layers(static_cast<IUtils30C *>(UtilsBoss::QueryUtils(IUtils30C::kDefaultIID)));
    if (!document || !layers)
        return;
    HostInterfacePtr<IHost302> layer(layers->QueryActiveLayer(document.Get()));
    if (layer)
        name = InTextUtils::ToWString(layer->GetName());
}

int32_t InDocUtils::CloseDocument(const IxUIDRef &doc) {
    IDataBase *db = in_doc_utils::DocumentOf(doc);
    if (!db)
        return 0;
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_E0A));
    if (!cmd)
        return InErr::COMMAND_FAILED;
    cmd->SetItemList(UIDList(UIDRef(db, db->GetRootUID())));
    return InCmdRunner::Process(cmd.Get(), 0);
}

int32_t InDocUtils::GetCurrentSpread(IxUIDRef &spread) {
    spread.Clear();
    HostInterfacePtr<IHost7F073A> view = in_doc_utils::FrontView();
    if (!view)
        return 0;
    HostInterfacePtr<IPMUnknown> shown(view->QueryShownSpreadObject(0));
    InterfacePtr<IUtils2C3B> spreads(static_cast<IUtils2C3B *>(UtilsBoss::QueryUtils(IUtils2C3B::kDefaultIID)));
    HostInterfacePtr<IHost2C04> object(spreads && shown ? spreads->QueryViewSpread(shown.Get()) : nullptr);
    if (!object)
        return 0;
    spread = UIDRefToIxUIDRef(GetUIDRef(object.Get()));
    return 1;
}

int32_t InDocUtils::GetCurrentPage(IxUIDRef &page) {
    page.Clear();
    HostInterfacePtr<IHost7F073A> view = in_doc_utils::FrontView();
    if (!view)
        return 0;
    HostInterfacePtr<IPMUnknown> shown(view->QueryShownSpreadObject(0));
    const UID uid = view->GetShownPageUID();
    if (!shown || uid == kInvalidUID)
        return 0;
    page = UIDRefToIxUIDRef(UIDRef(GetDataBase(shown.Get()), uid));
    return 1;
}

int32_t InDocUtils::ShowPage(const IxUIDRef &page) {
    const UIDRef ref = IxUIDRefToUIDRef(page);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<IHost7F073A> view = in_doc_utils::FrontView();
    if (!db || !view)
        return 0;
    const UIDRef document(db, db->GetRootUID());
    HostInterfacePtr<IHost2C04> hierarchy(InstantiateInterface(ref, IHost2C04::kDefaultIID));
    HostInterfacePtr<IHost16C8> geometry(InstantiateInterface(ref, IHost16C8::kDefaultIID));
    if (!hierarchy || !geometry)
        return 0;
    const UID spread = hierarchy->GetSpreadUID();
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_53A));
    HostInterfacePtr<IHost1005> target(QueryHostInterface(cmd.Get(), IHost1005::kDefaultIID));
    HostInterfacePtr<IHost1003> flag(QueryHostInterface(cmd.Get(), IHost1003::kDefaultIID));
    HostInterfacePtr<IHost1004> item(QueryHostInterface(cmd.Get(), IHost1004::kDefaultIID));
    if (!cmd || !target || !flag || !item)
        return 0;
    cmd->SetItemList(UIDList(UIDRef(db, spread)));
    target->Set(document, view.Get());
    flag->Set(1);
    item->SetGeometry(geometry.Get());
    return InCmdRunner::Process(cmd.Get(), 0) == 0 ? 1 : 0;
}

int32_t InDocUtils::IsFrontDocDirty(const IxUIDRef &doc) {
    HostInterfacePtr<IHostE02> document = in_doc_utils::DocumentData(in_doc_utils::DocumentOf(doc));
    return document && document->IsModified() ? 1 : 0;
}

void InDocUtils::SetFrontDocDirty(const IxUIDRef &doc, int16_t flag) {
    HostInterfacePtr<IHostE02> document = in_doc_utils::DocumentData(in_doc_utils::DocumentOf(doc));
    if (!document)
        return;
    ICommandSequence *sequence = CmdUtils::BeginAbortableCmdSeq();
    document->SetModified(flag != 0 ? 1 : 0);
    if (sequence)
        (void)CmdUtils::EndCommandSequence(sequence);
}

void InDocUtils::ApplyDocUtility(const IxUIDRef &doc) {
    HostInterfacePtr<IHostE02> document = in_doc_utils::DocumentData(in_doc_utils::DocumentOf(doc));
    InterfacePtr<IUtils832> utility(static_cast<IUtils832 *>(UtilsBoss::QueryUtils(IUtils832::kDefaultIID)));
    if (document && utility)
        utility->ApplyToDocument(document.Get());
}

int32_t InDocUtils::GetSpreadCount(const IxUIDRef &doc) {
    IDataBase *db = in_doc_utils::DocumentOf(doc);
    HostInterfacePtr<IHost501> spreads(db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IHost501::kDefaultIID)
                                          : nullptr);
    return spreads ? spreads->GetSpreadCount() : 0;
}

int32_t InDocUtils::TestFrontItems(const IxUIDRef &) {
    InterfacePtr<IUtils1D03E> layout(static_cast<IUtils1D03E *>(UtilsBoss::QueryUtils(IUtils1D03E::kDefaultIID)));
    HostInterfacePtr<IPMUnknown> source(layout ? layout->QueryFrontItemSource() : nullptr);
    if (!source)
        return 0;
    UIDList items;
    layout->GetItemList(items, source.Get());
    InterfacePtr<IUtils832> utility(static_cast<IUtils832 *>(UtilsBoss::QueryUtils(IUtils832::kDefaultIID)));
    for (int32_t i = 0; utility && i < items.Length(); ++i) {
        const int16_t answer = utility->TestItem(items.GetDataBase(), items.At(i));
        if (answer != 0)
            return answer;
    }
    return 0;
}

IxEventHostRoutines InDocEventHostRoutines() {
    IxEventHostRoutines routines{};
    routines.getFrontDocument = &InDocUtils::GetFrontDocument;
    routines.isDocRecovered = &InDocUtils::IsDocRecovered;
    return routines;
}
