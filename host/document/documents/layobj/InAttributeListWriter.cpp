/*
 * Replaces the open attribute list of a page item with the entries of a value list. The item's
 * style list is emptied, each entry becomes a host object through MakeObject and goes into that
 * list, and the list is then applied to the item in one host call. Two passes run over the
 * entries, because the switch to local light may stand anywhere in the list and must be known
 * before the first entry is judged. An entry that yields no object is skipped and does not count
 * as a failure; once the objects are found, the final apply alone can give an error code.
 */
#include "host/document/documents/layobj/InAttributeWriters.h"

#include "ix/objects/InErrors.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/values/graphics/InAttributeGradientStops.h"
#include "host/values/graphics/InGradientStop.h"
#include "host/values/graphics/InGradientStopTable.h"
#include "host/values/graphics/InXPGraphicAttribute.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_attribute_list_writer {

// The host's entry codes: never applied, an angle, a value that counts only with local light,
// the switch to local light.
constexpr int32_t kNeverA = 13;
constexpr int32_t kNeverB = 14;
constexpr int32_t kAngle = 0x2A98;
constexpr int32_t kLocalOnly = 0x2A99;
constexpr int32_t kLocalSwitch = 0x2A9A;

// The interface asked for and the cast both come from Face, so the two cannot disagree. The
// pointer carries the reference of its creation, so the caller has to put it into an InterfacePtr
// at once.
template <class Face> Face *Make(int32_t cls) {
    return static_cast<Face *>(::CreateObject(static_cast<ClassID>(cls), Face::kDefaultIID));
}

// The host object for one entry, counted; null for kinds the host has no object for, a colour the
// document cannot have, or a class the host cannot make.
IPMUnknown *MakeObject(const IxAttribute &entry, int32_t code, bool localLight, IDataBase *db,
                       IStyleTablesHolder *swatches, IxLayObjReplaceHandler *names, IxLayObjErrHandler *errors) {
    // The entry's id is itself the host class to create, while its type chooses the interface that
    // takes the value. The two have to fit: a class without that interface gives no object, and
    // the entry is dropped.
    const int32_t cls = entry.GetId();
    switch (entry.GetType()) {
    case IxAttributeType::Short: {
        InterfacePtr<IAttrFirstShortValue> object(Make<IAttrFirstShortValue>(cls));
        if (!object)
            return nullptr;
        object->SetShort(static_cast<const IxAttributeShort &>(entry).GetValue());
        // The typed pointer gives its reference back when this scope ends. The interface queried
        // here has a reference of its own, and that one goes to the caller, as in the cases below.
        return object->QueryInterface(IAttributeObjectBase::kDefaultIID);
    }
    case IxAttributeType::Long: {
        InterfacePtr<IAttrLongValue> object(Make<IAttrLongValue>(cls));
        if (!object)
            return nullptr;
        object->SetLong(static_cast<const IxAttributeLong &>(entry).GetValue());
        return object->QueryInterface(IAttributeObjectBase::kDefaultIID);
    }
    case IxAttributeType::Double: {
        InterfacePtr<IAttrDoubleValue> object(Make<IAttrDoubleValue>(cls));
        if (!object)
            return nullptr;
        // Without local light an angle entry of -30 is written as 330; with local light it stays
        // -30. One turn is added at most, so -400 would become -40. Doubles with another entry
        // code pass unchanged.
        double value = static_cast<const IxAttributeDouble &>(entry).GetValue();
        // The host keeps such angles from 0 to 360 while the item's light is its own.
        if (code == kAngle && !localLight && value < 0)
            value += 360.0;
        object->SetReal(value);
        return object->QueryInterface(IAttributeObjectBase::kDefaultIID);
    }
    case IxAttributeType::IdName:
    case IxAttributeType::Color:
    case IxAttributeType::Gradient: {
        // The three kinds share one path, since each ends as a swatch in the document: the entry
        // is resolved to a UID and the object stores just that. The UID starts invalid because
        // that value is the test for a failed resolution.
        UID swatch = kInvalidUID;
        InDocUtils::GetSwatchAttribute(swatch, entry, db, swatches, 0, 0, names, errors);
        if (swatch == kInvalidUID)
            return nullptr;
        InterfacePtr<IPartnerUIDData> object(Make<IPartnerUIDData>(cls));
        if (!object)
            return nullptr;
        object->Set(swatch);
        return object->QueryInterface(IAttributeObjectBase::kDefaultIID);
    }
    case IxAttributeType::Point: {
        InterfacePtr<IAttrPointPairValue> object(Make<IAttrPointPairValue>(cls));
        if (!object)
            return nullptr;
        const auto &point = static_cast<const IxAttributePoint &>(entry);
        object->SetPoint(PMPoint(point.GetX(), point.GetY()));
        return object->QueryInterface(IAttributeObjectBase::kDefaultIID);
    }
    case IxAttributeType::GradientStops: {
        InterfacePtr<IGradientStopEditor> object(Make<IGradientStopEditor>(cls));
        if (!object)
            return nullptr;
        const InGradientStopTable &stops = static_cast<const InAttributeGradientStops &>(entry).GetStops();
        // Clearing first makes the object count its stops from 0, so the index used below is the
        // same in the table and in the object.
        object->ClearStops();
        for (int32_t i = 0; i < stops.GetStopCount(); ++i) {
            const InGradientStop &stop = stops.GetStop(i);
            // The stop has to exist before the setters can address it by index, so this call comes
            // first in each turn.
            object->AddStop(i);
            object->SetStopLocation(i, stop.GetStopValue1(), 1);
            object->SetStopMidpoint(i, stop.GetStopValue2());
            object->SetStopThird(i, stop.GetStopValue3());
        }
        return object->QueryInterface(IAttributeObjectBase::kDefaultIID);
    }
    default:
        return nullptr;
    }
}

} // namespace in_attribute_list_writer

int32_t InWriteAttributeList(const IxUIDRef &item, const InXPGraphicAttribute &attributes,
                             IxLayObjReplaceHandler *names, IxLayObjErrHandler *errors) {
    using namespace in_attribute_list_writer;
    const UIDRef ref = IxUIDRefToUIDRef(item);
    IDataBase *db = ref.GetDataBase();
    if (!db || ref.GetUID() == kInvalidUID)
        return 0;
    // The document state hangs on the root UID of the item's database. It names the workspace, and
    // the swatch tables are read from the workspace's database, which need not be the item's.
    InterfacePtr<IDocumentState> document(
        static_cast<IDocumentState *>(db->Instantiate(db->GetRootUID(), IDocumentState::kDefaultIID)));
    if (!document)
        return 0;
    const UIDRef workspace = document->GetDocumentRef();
    InterfacePtr<IStyleTablesHolder> swatches(
        workspace.GetDataBase() ? static_cast<IStyleTablesHolder *>(workspace.GetDataBase()->Instantiate(
                                      workspace.GetUID(), IStyleTablesHolder::kDefaultIID))
                                : nullptr);
    InterfacePtr<IGraphicStyleState> state(
        static_cast<IGraphicStyleState *>(db->Instantiate(ref.GetUID(), IGraphicStyleState::kDefaultIID)));
    InterfacePtr<IGraphicAttrListRoutines> utils(
        static_cast<IGraphicAttrListRoutines *>(UtilsBoss::QueryUtils(IGraphicAttrListRoutines::kDefaultIID)));
    if (!swatches || !state || !utils)
        return 0;
    UIDList items(db);
    items.Append(ref.GetUID());
    InterfacePtr<IItemOpenAttrList> list(state->QueryStyleAttributeList());
    if (!list)
        return 0;
    // The lookups that can fail all stand above this line, so their early returns leave the list
    // untouched. From here on its old entries are gone: an attribute missing from the value list
    // is not carried over.
    list->ClearAttributes();

    const IxAttributeArr &entries = attributes.GetList();
    // The presence of a switch entry is enough; its value is not read. The search ends at the
    // first one.
    bool localLight = false;
    for (int32_t i = 0; i < entries.GetCount() && !localLight; ++i)
        localLight = utils->GetEntryCode(static_cast<ClassID>(entries.GetAttribute(i)->GetId())) == kLocalSwitch;

    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        const IxAttribute &entry = *entries.GetAttribute(i);
        const ClassID cls = static_cast<ClassID>(entry.GetId());
        const int32_t code = utils->GetEntryCode(cls);
        // The switch entry is not excluded here, so it is written to the list like an ordinary
        // value.
        if (code == kNeverA || code == kNeverB || (code == kLocalOnly && !localLight))
            continue;
        // The pointer takes over the counted reference from MakeObject and gives it back at the
        // end of each turn, also when the list refuses nothing and the loop goes on.
        InterfacePtr<IPMUnknown> object(MakeObject(entry, code, localLight, db, swatches.get(), names, errors));
        if (!object)
            continue;
        // When a class is already in the list, for instance because two entries share an id, the
        // later object replaces the earlier one instead of standing beside it.
        if (list->HoldsClass(cls))
            list->ReplaceAttribute(object.get());
        else
            list->AddAttribute(object.get());
    }
    // An empty value list, or one whose entries were all skipped, ends here with 0 and without a
    // host call.
    if (!list->HasAttributes())
        return 0;
    // The host's failure is the caller's to know: the list did not reach the item.
    const int32_t rc = utils->ApplyAttributeList(list.get(), items, 0, 1);
    return rc == 0 ? 0 : InErr::COMMAND_FAILED;
}
