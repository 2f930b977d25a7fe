#include "modules/compui/ModCompDocDragReceiver.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModContextPtr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compui/CompDropPoints.h"
#include "modules/compui/ModCompUI.h"

namespace mod_comp_doc_drag_receiver {

// The one component of a type 3 payload as the one key of a list.
int32_t ReadOneKey(IxStorageReader &reader, ZTObjArr &keys) {
    KeyMessage message(ModCompDocDragReceiver::kComponent);
    if (const int32_t rc = reader.Read(message); rc != 0)
        return rc;
    return keys.Add(komKeyObj(message.m_key, message.m_secondKey));
}

int32_t ReadKeys(IxStorageReader &reader, ZTObjArr &keys) {
    if (reader.GetType() == ModCompDocDragReceiver::kComponent)
        return ReadOneKey(reader, keys);
    DataSetArrMessage message(ModCompDocDragReceiver::kComponents);
    if (const int32_t rc = reader.Read(message); rc != 0)
        return rc;
    for (int32_t i = 0; i < message.m_keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const komKeyObj *>(message.m_keys.GetAt(i)))
            if (const int32_t rc = keys.Add(*key); rc != 0)
                return rc;
    return 0;
}

bool IsTakenKind(int32_t kind) {
    return kind == ModCompDocDragReceiver::kComponents || kind == ModCompDocDragReceiver::kComponent;
}

} // namespace mod_comp_doc_drag_receiver

using namespace mod_comp_doc_drag_receiver;

Document *ModCompDocDragReceiver::FrontDocument(IxUIDRef &target) const {
    DataModelFactory *factory = m_module.Factory();
    if (!factory || !IxDocUtils::GetFrontDocument(target))
        return nullptr;
    return GetFrontDocDbContext(factory);
}

int32_t ModCompDocDragReceiver::CanAccept(const ZTRealPoint &, IxStorageReader &reader) {
    IxUIDRef target;
    Document *document = FrontDocument(target);
    if (!document || !IsTakenKind(reader.GetType()))
        return 0;
    ModContextPtr context;
    if (!context)
        return 0;
    proKeyObj element;
    context->GetSingleProduct(element);
    if (element.prokeyi == 0)
        return 0;
    ComponentRightsMgr rights(m_module.Factory());
    const dokKeyObj key = document->GetDokKey();
    if (reader.GetType() == kComponent)
        return rights.MayModifyCompLayout(key, nullptr) ? 1 : 0;
    return rights.MayModifyCompLayout(key, nullptr) || rights.MayModifyTextContent(key, nullptr) ? 1 : 0;
}

int32_t ModCompDocDragReceiver::ReadBoxComponents(IxStorageReader &reader, const Document &document,
                                                  ZTObjArr &boxes) const {
    ZTObjArr keys;
    if (const int32_t rc = ReadKeys(reader, keys); rc != 0)
        return rc;
    ClientComponentMgr components(m_module.Factory());
    const int32_t here = document.GetDokKey().dokkeyi;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        if (document.FindInVariantFiles(key, nullptr))
            continue;
        const LComponent *component = components.FindComponent(key, 0);
        if (!component || component->GetData().kompfls != 0)
            continue;
        const int32_t placedIn = component->GetData().komdokkeyi;
        // Text components go into text, which a box drop does not take.
        if ((placedIn != 0 && placedIn != here) || component->IsKindOneUnlinked())
            continue;
        if (const int32_t rc = boxes.Add(key); rc != 0)
            return rc;
    }
    return 0;
}

int32_t ModCompDocDragReceiver::CanDropAt(const ZTRealPoint &, IxStorageReader &reader, int32_t &cursor) {
    IxUIDRef target;
    Document *document = FrontDocument(target);
    if (!document || !IsTakenKind(reader.GetType()))
        return 0;
    ZTObjArr boxes;
    if (ReadBoxComponents(reader, *document, boxes) != 0 || boxes.GetCount() == 0)
        return 0;
    cursor = IxLayObjUtils::GetBoxClassId(kBoxFeedback);
    return 1;
}

int32_t ModCompDocDragReceiver::StoredBounds(const IxUIDRef &target, const ZTObjArr &boxes, ZTRealRect &bounds) {
    bounds.SetZero();
    ModCompPtr comp;
    return comp ? comp->GetComponentsBounds(target, boxes, bounds) : 0;
}

int32_t ModCompDocDragReceiver::Drop(const ZTRealPoint &point, IxStorageReader &reader) {
    IxUIDRef target;
    Document *document = FrontDocument(target);
    if (!document || !IsTakenKind(reader.GetType()))
        return 0;
    ZTObjArr boxes;
    if (const int32_t rc = ReadBoxComponents(reader, *document, boxes); rc != 0 || boxes.GetCount() == 0)
        return rc;
    ZTRealRect bounds;
    if (const int32_t rc = StoredBounds(target, boxes, bounds); rc != 0)
        return rc;
    const ZTRealPoint topLeft = CompDropPoints::Centred(point, bounds);
    return m_module.PlaceComponents(target, *document, boxes, &topLeft);
}

int32_t ModCompDocDragReceiver::OnDrop(const ZTRealPoint &point, IxStorageReader &reader) {
    if (const int32_t rc = Drop(point, reader); rc != 0)
        IxErrorAlert(rc);
    return 0;
}

int32_t ModCompDocDragReceiver::GetDropSize(IxStorageReader &reader, ZTRealPoint &size) {
    size = ZTRealPoint();
    IxUIDRef target;
    Document *document = FrontDocument(target);
    if (!document || !IsTakenKind(reader.GetType()))
        return 0;
    ZTObjArr boxes;
    ZTRealRect bounds;
    if (ReadBoxComponents(reader, *document, boxes) != 0 || boxes.GetCount() == 0 ||
        StoredBounds(target, boxes, bounds) != 0)
        return 0;
    const bool empty = bounds.Width() <= 0.0 || bounds.Height() <= 0.0;
    size.x = empty ? CompDropPoints::kDefaultSize : bounds.Width();
    size.y = empty ? CompDropPoints::kDefaultSize : bounds.Height();
    return 1;
}
