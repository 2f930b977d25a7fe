/*
 * Takes component templates dragged as keys and places them on the template document in front.
 * While the drag hovers, the payload type and the front document decide whether it is taken,
 * without the keys being read; the drop size and the drop itself read them through ReadKeys. Both
 * use Measure with the same staggered offset, so the announced area matches the places used later.
 * Nothing is remembered between calls, so OnDrop checks the payload and the front document again.
 */
#include "modules/templates/ModVgbDocDragReceiver.h"

#include "app/core/DataSetArrMessage.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/value/ZTStruct.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kypData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/templates/ModVgb.h"

#include <algorithm>

namespace mod_vgb_doc_drag_receiver {

// The box kind whose host class draws the drop feedback.
constexpr int32_t kFeedbackBoxKind = 2;

// The dragged template keys; any other payload is a format this receiver does not take.
int32_t ReadKeys(IxStorageReader &reader, ZTObjArr &keys) {
    // The type is checked before the read, so a foreign payload is refused without being touched
    // and keys stays as it was.
    if (reader.GetType() != ModVgbDocDragReceiver::kTemplateKeys)
        return ZTErr::DATA_FORMUNSUPP;
    DataSetArrMessage message(ModVgbDocDragReceiver::kTemplateKeys);
    if (const int32_t rc = reader.Read(message))
        return rc;
    return keys.CopyFrom(message.m_keys);
}

// The stored layout of an existing template: 1 with its size, 0 for a key without template,
// -1 with the code when the layout cannot be read.
int32_t LayoutSize(DataModelFactory *factory, const kypKeyObj &key, double &width, double &height, int32_t &rc) {
    // Without a factory the key counts as one without template. In that case rc is left untouched,
    // so callers set it to 0 beforehand.
    CompTemplate *found = factory ? ClientCompTemplateMgr(factory).GetCompTemplate(key, 1, 0) : nullptr;
    if (!found)
        return 0;
    IxLayObj layout;
    rc = layout.GetData() ? found->ReadContent(*layout.GetData()) : ZTErr::ALLOCERR;
    if (rc != 0)
        return -1;
    ZTRealRect bounds;
    layout.GetBounds(bounds);
    width = bounds.right - bounds.left;
    height = bounds.bottom - bounds.top;
    return 1;
}

} // namespace mod_vgb_doc_drag_receiver

using namespace mod_vgb_doc_drag_receiver;

DataModelFactory *ModVgbDocDragReceiver::Factory() const {
    return m_app ? m_app->GetDataModelFactory() : nullptr;
}

// Without a factory the offset is 0, which puts the templates of one drop around the same point.
double ModVgbDocDragReceiver::StaggeredOffset() const {
    DataModelFactory *factory = Factory();
    return factory ? CentralConfig(factory).GetPlaceStaggeredOffset() : 0.0;
}

// A document that also carries a document slug is refused even if its template slug is readable.
// The slug alone is not enough either: the template must be found through DocTemplateMgr. front
// may already be filled when the result is 0, so only the result tells whether it can be used.
int32_t ModVgbDocDragReceiver::FrontTemplateDocument(IxUIDRef &front) const {
    VgbSlug slug;
    DokSlug document;
    if (!IxDocUtils::GetFrontDocument(front) || IxSlugUtils::GetSlugUnchecked(front, slug) != 1 ||
        IxSlugUtils::GetSlugUnchecked(front, document) == 1)
        return 0;
    DataModelFactory *factory = Factory();
    return factory && DocTemplateMgr(factory).FindTemplate(vgbKeyObj(slug.vgbkey), 1) ? slug.vgbkey : 0;
}

int32_t ModVgbDocDragReceiver::Measure(const ZTObjArr &keys, double offset, double &width, double &height,
                                       int32_t &rc) const {
    width = height = 0;
    rc = 0;
    int32_t measured = 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // The class id is compared first because the static_cast below checks nothing; null
        // entries and keys of another class are passed over.
        if (!keys.GetAt(i) || keys.GetAt(i)->GetClassId() != kypKeyObj().GetClassId())
            continue;
        double w = 0, h = 0;
        const int32_t found = LayoutSize(Factory(), *static_cast<const kypKeyObj *>(keys.GetAt(i)), w, h, rc);
        if (found < 0)
            break;
        if (found == 0)
            continue;
        // The offset is multiplied by the position in keys, not by the number measured, so a
        // skipped key still uses up its step, just as in OnDrop. Two layouts of 100 by 50 with
        // offset 10 give max(100, 110) by max(50, 60), that is 110 by 60.
        width = std::max(width, w + offset * i);
        height = std::max(height, h + offset * i);
        measured = 1;
    }
    return measured;
}

int32_t ModVgbDocDragReceiver::CanAccept(const ZTRealPoint &, IxStorageReader &reader) {
    IxUIDRef front;
    if (reader.GetType() != kTemplateKeys || FrontTemplateDocument(front) == 0)
        return 0;
    // With page items selected the drag is declined here, although CanDropAt does not look at the
    // selection.
    return IxDocUtils::GetSelectedItems() == 0 ? 1 : 0;
}

int32_t ModVgbDocDragReceiver::CanDropAt(const ZTRealPoint &, IxStorageReader &reader, int32_t &cursor) {
    IxUIDRef front;
    if (reader.GetType() != kTemplateKeys || FrontTemplateDocument(front) == 0)
        return 0;
    cursor = IxLayObjUtils::GetBoxClassId(kFeedbackBoxKind);
    return 1;
}

int32_t ModVgbDocDragReceiver::GetDropSize(IxStorageReader &reader, ZTRealPoint &size) {
    size = ZTRealPoint(0, 0);
    ZTObjArr keys;
    if (ReadKeys(reader, keys) != 0)
        return 0;
    double width = 0, height = 0;
    int32_t rc = 0;
    // rc is not passed on: if the third layout cannot be read, the size covers the first two and
    // the result is still 1.
    const int32_t measured = Measure(keys, StaggeredOffset(), width, height, rc);
    size = ZTRealPoint(width, height);
    return measured;
}

int32_t ModVgbDocDragReceiver::OnDrop(const ZTRealPoint &point, IxStorageReader &reader) {
    ModVgb *module = m_module;
    IxUIDRef front;
    if (!module || reader.GetType() != kTemplateKeys || !IxDocUtils::GetFrontDocument(front))
        return 0;
    ZTObjArr keys;
    int32_t rc = ReadKeys(reader, keys);
    const int32_t docTemplate = rc == 0 ? FrontTemplateDocument(front) : 0;
    if (rc != 0 || docTemplate == 0)
        return 0;
    const double offset = StaggeredOffset();
    double width = 0, height = 0;
    // A layout that cannot be read leaves its code in rc, which keeps the loop below from
    // starting, so nothing is placed and the alert at the end shows the code.
    ZTDiscard(Measure(keys, offset, width, height, rc), "an empty area still places the templates; rc says why");
    for (int32_t j = 0; j < keys.GetCount() && rc == 0; ++j) {
        if (!keys.GetAt(j) || keys.GetAt(j)->GetClassId() != kypKeyObj().GetClassId())
            continue;
        const auto &key = *static_cast<const kypKeyObj *>(keys.GetAt(j));
        double w = 0, h = 0;
        const int32_t found = LayoutSize(Factory(), key, w, h, rc);
        // A key without template is skipped; a failed read also lands here, but its rc then ends
        // the loop.
        if (found <= 0)
            continue;
        // Half the whole area is taken off so that the group, not its first template, is centred
        // on the drop point. For a drop at (200, 100) with an area of 110 by 60 and offset 10, the
        // first goes to (145, 70) and the second to (155, 80).
        const ZTRealPoint target(point.x - width / 2 + offset * j, point.y - height / 2 + offset * j);
        IxLayObjInfo place;
        rc = IxLayObjUtils::GetPlacementTarget(front, target, place);
        // The first failure stops the remaining keys; templates placed before it are not taken
        // back here.
        if (rc == 0)
            rc = module->PlaceCompTemplateAt(front, vgbKeyObj(docTemplate), key, place.GetPageNum(), target);
    }
    if (rc != 0)
        IxErrorAlert(rc);
    return rc;
}
