#include "host/core/InSpreadUtils.h"

#include "host/core/HostInterfacePtr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InCmdRunner.h"
#include "ix/objects/InErrors.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_spread_utils {

constexpr ClassID kFrameClass = hostid::kClass_6201;
constexpr ClassID kGroupClass = hostid::kClass_401;

void Take(const UIDRef &item, UIDList &items, bool expandGroups) {
    if (!expandGroups) {
        items.Append(item.GetUID());
        return;
    }
    UIDList leaves;
    InLayObjUtils::ExpandGroups(item, leaves, true);
    for (int32_t i = 0; i < leaves.Length(); ++i)
        items.Append(leaves.At(i));
}

UID FirstChild(IDataBase *db, UID uid) {
    HostInterfacePtr<IHost2C04> hierarchy(db, uid);
    UID child = kInvalidUID;
    if (hierarchy && hierarchy->GetChildCount() > 0)
        hierarchy->GetChildUID(child, 0);
    return child;
}

// The document's spread list, from the root of the object's database.
HostInterfacePtr<IHost501> SpreadList(IDataBase *db) {
    return HostInterfacePtr<IHost501>(db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IHost501::kDefaultIID)
                                         : nullptr);
}

} // namespace in_spread_utils

int32_t InSpreadUtils::GetLayerItems(const UIDRef &spread, UIDList &items, bool expandGroups) {
    using namespace in_spread_utils;
    IDataBase *db = spread.GetDataBase();
    items = UIDList(db);
    HostInterfacePtr<IHost502> data(InstantiateInterface(spread, IHost502::kDefaultIID));
    HostInterfacePtr<IHost2C04> hierarchy(InstantiateInterface(spread, IHost2C04::kDefaultIID));
    if (!data || !hierarchy)
        return 0;
    HostInterfacePtr<IHost301> layers(QueryInterfaceIntoPtr(db, db->GetRootUID(), IHost301::kDefaultIID));
    const int32_t count = layers ? layers->GetLayerCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
        HostInterfacePtr<IPMUnknown> layer(layers->QueryLayer(i));
        HostInterfacePtr<IHost302> layerData(QueryHostInterface(layer.Get(), IHost302::kDefaultIID));
        if (!layerData)
            break;
        if (!layerData->IsShown())
            continue;
        HostInterfacePtr<IHost2C04> spreadLayer(data->QueryLayer(layer.Get(), nullptr, 0));
        if (!spreadLayer)
            break;
        HostInterfacePtr<IHost305> spreadLayerData(QueryHostInterface(spreadLayer.Get(), IHost305::kDefaultIID));
        if (spreadLayerData && spreadLayerData->GetLayerFlag() != 0)
            continue;
        const int32_t children = spreadLayer->GetChildCount();
        for (int32_t c = 0; c < children; ++c) {
            UID child = kInvalidUID;
            spreadLayer->GetChildUID(child, c);
            const ClassID cls = child != kInvalidUID ? db->GetClass(child) : kInvalidClass;
            if (cls != kFrameClass && cls != kGroupClass)
                continue;
            if (cls == kFrameClass) {
                for (UID nested = FirstChild(db, child); nested != kInvalidUID && db->GetClass(nested) == kFrameClass;
                     nested = FirstChild(db, nested))
                    Take(UIDRef(db, nested), items, expandGroups);
            }
            Take(UIDRef(db, child), items, expandGroups);
        }
    }
    return items.IsEmpty() ? 0 : 1;
}

int32_t InSpreadUtils::GetOverlappingItems(const UIDRef &item, UIDList &items, bool expandGroups) {
    using namespace in_spread_utils;
    IDataBase *db = item.GetDataBase();
    items = UIDList(db);
    HostInterfacePtr<IHost2C04> hierarchy(InstantiateInterface(item, IHost2C04::kDefaultIID));
    HostInterfacePtr<IHost16C8> geometry(InstantiateInterface(item, IHost16C8::kDefaultIID));
    if (!hierarchy || !geometry)
        return 0;
    const PMRect bounds = geometry->GetBBoxUnder(geometry->GetInnerToPasteboardMatrix());
    HostInterfacePtr<IHost502> spread(db, hierarchy->GetSpreadUID());
    const int32_t pages = spread ? spread->GetNumPages() : 0;
    for (int32_t p = 0; p < pages; ++p) {
        UIDList onPage(db);
        spread->GetItemsOnPage(p, &onPage, 0, 1, 1);
        for (int32_t i = 0; i < onPage.Length(); ++i) {
            HostInterfacePtr<IHost16C8> other(db, onPage.At(i));
            if (!other)
                break;
            if (bounds.Intersects(other->GetBBoxUnder(other->GetInnerToPasteboardMatrix())))
                Take(onPage.GetRef(i), items, expandGroups);
        }
    }
    return items.IsEmpty() ? 0 : 1;
}

int32_t InSpreadUtils::GetSpreadList(const IxUIDRef &object, IxUIDRefList &spreads) {
    spreads.SetSize(0);
    const UIDRef ref = IxUIDRefToUIDRef(object);
    HostInterfacePtr<IHost501> list(InstantiateInterface(ref, IHost501::kDefaultIID));
    const int32_t count = list ? list->GetSpreadCount() : 0;
    for (int32_t i = 0; i < count; ++i)
        (void)spreads.Add(UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), list->GetNthSpreadUID(i))));
    return 0;
}

int32_t InSpreadUtils::GetSpreadCount(const IxUIDRef &document) {
    HostInterfacePtr<IHost501> list(InstantiateInterface(IxUIDRefToUIDRef(document), IHost501::kDefaultIID));
    return list ? list->GetSpreadCount() : 0;
}

int32_t InSpreadUtils::GetSpreadIndex(const IxUIDRef &spread) {
    const UIDRef ref = IxUIDRefToUIDRef(spread);
    HostInterfacePtr<IHost501> list = in_spread_utils::SpreadList(ref.GetDataBase());
    UIDList spreads(ref.GetDataBase());
    for (int32_t i = 0; list && i < list->GetSpreadCount(); ++i)
        spreads.Append(list->GetNthSpreadUID(i));
    return spreads.Location(ref.GetUID());
}

void InSpreadUtils::GetSpreadOfItem(IxUIDRef &spread, const IxUIDRef &item) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    HostInterfacePtr<IHost2C04> hierarchy(InstantiateInterface(ref, IHost2C04::kDefaultIID));
    spread = hierarchy ? UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), hierarchy->GetSpreadUID())) : IxUIDRef();
}

int32_t InSpreadUtils::GetSpreadIndexOfItem(const IxUIDRef &item) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    HostInterfacePtr<IHost501> list = in_spread_utils::SpreadList(ref.GetDataBase());
    HostInterfacePtr<IHost2C04> hierarchy(InstantiateInterface(ref, IHost2C04::kDefaultIID));
    if (!list || !hierarchy)
        return -1;
    const int32_t index = list->GetSpreadIndex(hierarchy->GetSpreadUID());
    return index >= 0 ? index : -1;
}

int32_t InSpreadUtils::GetSpreadPageCount(const IxUIDRef &spread) {
    HostInterfacePtr<IHost502> data(InstantiateInterface(IxUIDRefToUIDRef(spread), IHost502::kDefaultIID));
    return data ? data->GetNumPages() : 0;
}

void InSpreadUtils::GetSpreadPage(IxUIDRef &page, const IxUIDRef &spread, int32_t index) {
    const UIDRef ref = IxUIDRefToUIDRef(spread);
    HostInterfacePtr<IHost502> data(InstantiateInterface(ref, IHost502::kDefaultIID));
    page = data ? UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), data->GetNthPageUID(index))) : IxUIDRef();
}

int32_t InSpreadUtils::GetPageIndexInSpread(const IxUIDRef &page) {
    const UIDRef ref = IxUIDRefToUIDRef(page);
    HostInterfacePtr<IHost2C04> hierarchy(InstantiateInterface(ref, IHost2C04::kDefaultIID));
    const UID spread = hierarchy ? hierarchy->GetSpreadUID() : kInvalidUID;
    HostInterfacePtr<IHost502> data(
        spread != kInvalidUID ? QueryInterfaceIntoPtr(ref.GetDataBase(), spread, IHost502::kDefaultIID) : nullptr);
    return data ? data->GetPageIndex(ref.GetUID()) : -1;
}

int32_t InSpreadUtils::GetPagesBounds(const IxUIDRef &spread, double bounds[4]) {
    bounds[0] = bounds[1] = bounds[2] = bounds[3] = 0.0;
    HostInterfacePtr<IHost502> data(InstantiateInterface(IxUIDRefToUIDRef(spread), IHost502::kDefaultIID));
    if (!data)
        return 0;
    PMRect r;
    data->GetPagesBounds(r, 0);
    bounds[0] = r.Top();
    bounds[1] = r.Left();
    bounds[2] = r.Bottom();
    bounds[3] = r.Right();
    return 0;
}

int32_t InSpreadUtils::GetSpreadOrMasterIndex(const IxUIDRef &item) {
    const UIDRef ref = IxUIDRefToUIDRef(item);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<IHost501> list = in_spread_utils::SpreadList(db);
    HostInterfacePtr<IHost2C04> hierarchy(InstantiateInterface(ref, IHost2C04::kDefaultIID));
    HostInterfacePtr<IHost1401> masters(db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IHost1401::kDefaultIID)
                                           : nullptr);
    if (!list || !hierarchy || !masters)
        return -1;
    const UID spread = hierarchy->GetSpreadUID();
    const int32_t index = list->GetSpreadIndex(spread);
    if (index >= 0)
        return index;
    const int32_t master = masters->GetMasterSpreadIndex(spread);
    return master >= 0 ? master : -1;
}

int32_t InSpreadUtils::GetMasterSpreads(const IxUIDRef &object, IxUIDRefList &masters) {
    const UIDRef ref = IxUIDRefToUIDRef(object);
    HostInterfacePtr<IHost1401> list(InstantiateInterface(ref, IHost1401::kDefaultIID));
    const int32_t count = list ? list->GetMasterSpreadCount() : 0;
    for (int32_t i = 0; i < count; ++i)
        (void)masters.Add(UIDRefToIxUIDRef(UIDRef(ref.GetDataBase(), list->GetNthMasterSpreadUID(i))));
    return 0;
}

int32_t InSpreadUtils::GetMasterName(const IxUIDRef &master, ZTWString &name) {
    name = ZTWString();
    HostInterfacePtr<IHost1402> data(InstantiateInterface(IxUIDRefToUIDRef(master), IHost1402::kDefaultIID));
    if (data)
        name = InTextUtils::ToWString(data->GetName());
    return 0;
}

int32_t InSpreadUtils::DeleteMasterSpreads(const IxUIDRef &document) {
    const UIDRef ref = IxUIDRefToUIDRef(document);
    IDataBase *db = ref.GetDataBase();
    HostInterfacePtr<IHostE02> data(db ? QueryInterfaceIntoPtr(db, db->GetRootUID(), IHostE02::kDefaultIID) : nullptr);
    if (!data)
        return 0;
    UIDList unused(db);
    {
        HostInterfacePtr<IUtils1413> utility(UtilsBoss::QueryUtils(IUtils1413::kDefaultIID));
        if (utility)
            utility->GetUnusedMasters(data.Get(), unused);
    }
    if (unused.IsEmpty())
        return 0;
    HostInterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_1405));
    if (!cmd)
        return InErr::COMMAND_FAILED;
    cmd->SetItemList(unused);
    return InCmdRunner::Process(cmd.Get(), 0);
}
