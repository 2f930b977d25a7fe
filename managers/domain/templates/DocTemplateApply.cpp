// Settling the caches after a template's changes were saved: what was saved is unchanged again in
// the editing caches, and when documents hold the template read-only, their caches get the new
// rows, the changed rows and the removals too. Each list entry is told by its class id.
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/domain/templates/DocTemplateMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/hirData.h"
#include "datamodel/kypData.h"
#include "datamodel/ohzData.h"
#include "datamodel/plfData.h"
#include "datamodel/pvgData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "datamodel/stlData.h"
#include "datamodel/tczData.h"
#include "datamodel/thiData.h"
#include "datamodel/thnData.h"
#include "datamodel/tvdData.h"
#include "datamodel/vgbData.h"
#include "managers/domain/templates/TemplateObjectStates.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateTree.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/DocTemplateDefinition.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LImageUse.h"
#include "managers/objects/LRasterPage.h"
#include "managers/objects/LStyle.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/PlhFormat.h"
#include "managers/objects/PlhTemplate.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/search/LThumbnail.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/values/PlacementRuleAssignment.h"
#include "managers/values/RasterComponentRelation.h"
#include "managers/values/ValueObject.h"

#include <memory>

namespace doc_template_apply {

using namespace templatestates;

constexpr int16_t kTemplateAssignmentType = 320;
constexpr int32_t kNoCache = 0;

enum class OnInsert { Nothing, Mark, TakeRow };
enum class OnUpdate { Nothing, Mark, TakeRow };
enum class OnDelete { Nothing, Remove, RemoveIfDeleted };

// How one kind of saved entry settles its objects.
struct Kind {
    int32_t rowClass;
    int32_t keyClass;
    int32_t editing;
    int32_t readOnly; // kNoCache: one cache for both
    OnInsert onInsert;
    // Mark: the editing object is marked unchanged, the read-only one takes the row too.
    // TakeRow: both take the row and are marked unchanged.
    OnUpdate onUpdate;
    OnDelete onDelete;
    // Whether the entry is one of this kind's that the caches hold at all.
    bool (*applies)(const ZTDataSet2 &entry);
    void (*takeRow)(ZTObject &object, const ZTDataSet2 &row); // null: the kind takes no row
    void (*markUnchanged)(ZTObject &object);
};

template <class T, class Row> void TakeRowOf(ZTObject &object, const ZTDataSet2 &row) {
    if (auto *typed = dynamic_cast<T *>(&object))
        GiveRow(*typed, static_cast<const Row &>(row));
}

template <class T> void MarkUnchangedOf(ZTObject &object) {
    if (auto *typed = dynamic_cast<T *>(&object))
        MarkUnchanged(*typed);
}

bool Always(const ZTDataSet2 &) {
    return true;
}

// Only the component-template assignments live in the template's caches.
bool TemplateAssignment(const ZTDataSet2 &entry) {
    if (const auto *row = dynamic_cast<const tczData *>(&entry))
        return row->tcztyps == kTemplateAssignmentType;
    const auto *key = dynamic_cast<const tczKeyObj *>(&entry);
    return key && key->tcztyps == kTemplateAssignmentType;
}

template <class T, class Row, class Key>
constexpr Kind Of(int32_t editing, int32_t readOnly, OnInsert onInsert, OnUpdate onUpdate, OnDelete onDelete,
                  bool (*applies)(const ZTDataSet2 &) = Always) {
    void (*takeRow)(ZTObject &, const ZTDataSet2 &) = nullptr;
    if constexpr (kTakesRows<T, Row>)
        takeRow = TakeRowOf<T, Row>;
    return Kind{Row::kClassId, Key::kClassId, editing, readOnly, onInsert,
                onUpdate,      onDelete,      applies, takeRow,  MarkUnchangedOf<T>};
}

using I = OnInsert;
using U = OnUpdate;
using D = OnDelete;

// Updated folders are settled like the other kinds, so that a folder saved once is not written
// again by every later save; deleted blobs and image usages leave the caches like the other
// kinds rather than being listed for deletion again and again.
const Kind kKinds[] = {
    Of<LBlob, bloData, bloKeyObj>(4655, 4654, I::Mark, U::Mark, D::Remove),
    Of<LImageUse, bvwData, bvwKeyObj>(4701, kNoCache, I::Mark, U::Nothing, D::Remove),
    Of<HierarchyTree, hirData, hirKeyObj>(4659, 4658, I::Mark, U::Mark, D::Remove),
    Of<CompTemplate, kypData, kypKeyObj>(4648, 4647, I::Mark, U::TakeRow, D::Remove),
    Of<HierarchyAssignment, ohzData, ohzKeyObj>(4671, 4670, I::Mark, U::Mark, D::Remove),
    Of<PlhFormat, plfData, plfKeyObj>(4675, 4674, I::Mark, U::Mark, D::Remove),
    Of<PlhTemplate, pvgData, pvgKeyObj>(4677, 4676, I::Mark, U::Mark, D::Remove),
    Of<RasterElement, rafData, rafKeyObj>(4663, 4662, I::TakeRow, U::TakeRow, D::Remove),
    Of<LRasterPage, rasData, rasKeyObj>(4667, 4666, I::TakeRow, U::TakeRow, D::Remove),
    Of<LRasterPageField, rfpData, rfpKeyObj>(4669, 4668, I::Mark, U::TakeRow, D::Remove),
    Of<RasterComponent, rkpData, rkpKeyObj>(4665, 4664, I::Mark, U::TakeRow, D::RemoveIfDeleted),
    Of<RasterComponentRelation, rkrData, rkrKeyObj>(4719, 4718, I::Mark, U::Nothing, D::Remove),
    Of<PlacementRuleAssignment, rozData, rozKeyObj>(4717, 4716, I::Mark, U::TakeRow, D::Remove),
    Of<LStyle, stlData, stlKeyObj>(4673, 4672, I::Mark, U::Mark, D::Remove),
    Of<ComponentAssignment, tczData, tczKeyObj>(4714, 4713, I::Mark, U::TakeRow, D::Remove, TemplateAssignment),
    Of<CompTemplateTree, thiData, thiKeyObj>(4650, 4649, I::Nothing, U::Mark, D::Remove),
    Of<LThumbnail, thnData, thnKeyObj>(4657, 4656, I::Mark, U::Mark, D::Remove),
    Of<DocTemplateDefinition, tvdData, tvdKeyObj>(4679, 4678, I::Mark, U::Mark, D::Remove),
    Of<DocTemplate, vgbData, vgbKeyObj>(4646, 4645, I::Nothing, U::TakeRow, D::Nothing),
};

const Kind *KindOfRow(const ZTDataSet2 &row) {
    for (const Kind &kind : kKinds)
        if (kind.rowClass == row.GetClassId())
            return kind.applies(row) ? &kind : nullptr;
    return nullptr;
}

const Kind *KindOfKey(const ZTDataSet2 &key) {
    for (const Kind &kind : kKinds)
        if (kind.keyClass == key.GetClassId())
            return kind.applies(key) ? &kind : nullptr;
    return nullptr;
}

struct KeyDeleter {
    void operator()(ZTDataSet2 *key) const { delete key; }
};
using KeyPtr = std::unique_ptr<ZTDataSet2, KeyDeleter>;

// The object under the row's key in the cache; the template row is looked up under the saved
// template's key.
ZTObject *ObjectOfRow(ZTUnknown *context, int32_t cacheId, const ZTDataSet2 &row, const vgbKeyObj &templateKey) {
    if (row.GetClassId() == vgbData::kClassId)
        return ObjectMgr(context, cacheId).Find(templateKey);
    KeyPtr key(row.NewKeyObj());
    return key ? ObjectMgr(context, cacheId).Find(*key) : nullptr;
}

void Settle(const Kind &kind, ZTObject *object, const ZTDataSet2 *row) {
    if (!object)
        return;
    if (row && kind.takeRow)
        kind.takeRow(*object, *row);
    kind.markUnchanged(*object);
}

} // namespace doc_template_apply

using namespace doc_template_apply;

int32_t DocTemplateMgrImpl::ApplySavedChanges(const vgbKeyObj &key, const ZTObjArr &inserts, const ZTObjArr &updates,
                                              const ZTObjArr &deletes) {
    ZTUnknown *context = Registry();
    const bool readOnly = FindTemplate(key, 0) != nullptr;

    for (int32_t i = 0; i < inserts.GetCount(); ++i) {
        const auto *row = dynamic_cast<const ZTDataSet2 *>(inserts.GetAt(i));
        const Kind *kind = row ? KindOfRow(*row) : nullptr;
        if (!kind || kind->onInsert == OnInsert::Nothing)
            continue;
        Settle(*kind, ObjectOfRow(context, kind->editing, *row, key),
               kind->onInsert == OnInsert::TakeRow ? row : nullptr);
    }

    // Documents that hold the template read-only see the new objects at once.
    if (readOnly && inserts.GetCount() > 0) {
        if (const int32_t rc = CreateObjectMgr(context, objectlifecycle::kCreateDocTemplate).CreateObjects(inserts, 0))
            return rc;
    }

    for (int32_t i = 0; i < updates.GetCount(); ++i) {
        const auto *row = dynamic_cast<const ZTDataSet2 *>(updates.GetAt(i));
        const Kind *kind = row ? KindOfRow(*row) : nullptr;
        if (!kind || kind->onUpdate == OnUpdate::Nothing)
            continue;
        Settle(*kind, ObjectOfRow(context, kind->editing, *row, key),
               kind->onUpdate == OnUpdate::TakeRow ? row : nullptr);
        if (readOnly && kind->readOnly != kNoCache)
            Settle(*kind, ObjectOfRow(context, kind->readOnly, *row, key), row);
    }

    for (int32_t i = 0; i < deletes.GetCount(); ++i) {
        const auto *deleted = dynamic_cast<const ZTDataSet2 *>(deletes.GetAt(i));
        const Kind *kind = deleted ? KindOfKey(*deleted) : nullptr;
        if (!kind || kind->onDelete == OnDelete::Nothing)
            continue;
        ObjectMgr editing(context, kind->editing);
        // A category assignment brought back after the collection stays.
        if (kind->onDelete == OnDelete::RemoveIfDeleted &&
            templatestates::StateOf(editing.Find(*deleted)) != templatestates::kDeleted)
            continue;
        editing.Remove(*deleted);
        if (readOnly && kind->readOnly != kNoCache)
            ObjectMgr(context, kind->readOnly).Remove(*deleted);
    }
    return 0;
}
