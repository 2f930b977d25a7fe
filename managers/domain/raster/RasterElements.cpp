// Editing element layouts: made, rebuilt, renumbered, deleted and restored as change states in
// the editing stores, with the contents (blobs of type 8) and pictures (thumbnails of type 7) of
// their raster components. Only new keys come from the database.
#include "managers/domain/raster/RasterMgrImpl.h"

#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/bloData.h"
#include "datamodel/hirData.h"
#include "datamodel/ohzData.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "datamodel/thnData.h"
#include "managers/domain/raster/RasterStores.h"
#include "managers/objects/RasterComponentSelector.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientRafMgr.h"
#include "managers/proxies/ClientRkpMgr.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/search/LThumbnail.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/RasterComponentRelation.h"
#include "managers/values/RasterComponentRelationSelector.h"
#include "managers/values/ValueObject.h"

using namespace rasterstores;

namespace raster_elements {

// Contents and pictures belong to components by index, so neither list may be longer. For 3
// components, 2 contents pass and leave the third without one, while 4 are refused because the
// last would have no owner.
bool FitsComponents(const ZTObjArr &components, const ZTObjArr &contents, const ZTPtrArr &previews) {
    return contents.GetCount() <= components.GetCount() && previews.GetCount() <= components.GetCount();
}

// Marks an object deleted, keeping its state for the undo; nothing when absent.
template <class T> void MarkDeleted(T *object) {
    if (object)
        object->SetDeleted(1);
}

} // namespace raster_elements

using namespace raster_elements;

// Writes one content object into a blob row and puts it into the editing store under the
// component's key. An entry that is missing or is no ZTBlob is an error here, unlike a missing
// picture.
int32_t RasterMgrImpl::CreateComponentContent(int32_t component, const ZTObjArr &contents, int32_t index) {
    auto *content = dynamic_cast<ZTBlob *>(contents.GetAt(index));
    if (!content)
        return VESKNGERR_RKP_CONTENTS_INVALID;
    bloData row;
    row.Clear();
    row.bloobjkeyi = component;
    row.blotyps = RasterComponent::kBlobType;
    row.blokavkeyi = 0;
    // The content is written before the LBlob is built from the row; a failure therefore leaves
    // the store untouched.
    if (const int32_t rc = ClientBlobMgr(Registry()).WriteObject(*content, row.bloblob))
        return rc;
    auto *blob = new LBlob(Registry(), row, 1);
    if (!blob)
        return ZTErr::ALLOCERR;
    // The store key repeats the component, type and 0 set in the row above; both must be changed
    // together or later lookups miss the blob.
    return AddNew(Registry(), rasterstores::kEditingBlobs, bloKeyObj(component, RasterComponent::kBlobType, 0), blob,
                  blob->State());
}

// Tells two empty cases apart: a null entry creates no thumbnail at all, while an entry without a
// bitmap creates one whose picture is empty.
int32_t RasterMgrImpl::CreateComponentPreview(int32_t component, const ZTPtrArr &previews, int32_t index) {
    // The pointer array carries no type, so callers must fill it with ZTBitMapRef entries only;
    // nothing checks this at run time.
    const auto *entry = static_cast<const ZTBitMapRef *>(previews.GetAt(index));
    if (!entry)
        return 0;
    thnData row;
    row.Clear();
    row.thnobjkeyi = component;
    row.thntyps = kThumbnailType;
    row.thnkavkeyi = 0;
    // No bitmap: the picture stays empty.
    if (const ZTBitMap *bitmap = entry->GetBitMap())
        if (const int32_t rc = WriteObjectToBlob(*bitmap, row.thnthnb))
            return rc;
    auto *thumbnail = new LThumbnail(Registry(), row, 1);
    if (!thumbnail)
        return ZTErr::ALLOCERR;
    return AddNew(Registry(), kEditingThumbnails, thnKeyObj(component, kThumbnailType, 0), thumbnail,
                  thumbnail->GetState());
}

// Makes one component of a layout and, when index lies within the lists, its content and picture.
// An index of -1 makes the component alone, which CreateRasterElement uses for its first pass.
int32_t RasterMgrImpl::CreateComponent(int32_t layout, rkpData &row, const ZTObjArr &contents, const ZTPtrArr &previews,
                                       int32_t index) {
    // The new key is drawn on a copy, so that a failure leaves the caller's row as it was.
    rkpData made;
    // The assignment itself returns an error code, which is why it is tested before a key is
    // requested.
    int32_t rc = (made = row);
    if (rc == 0)
        rc = ClientRkpMgr(Registry()).NewKey(made);
    if (rc)
        return rc;
    // The caller's row learns its keys.
    row.rkprafkeyi = layout;
    // Both keys must be in the row before the component is built from it and filed under the new
    // key.
    row.rkpkeyi = made.rkpkeyi;
    auto *component = new RasterComponent(Registry(), row, 1);
    if (!component)
        return ZTErr::ALLOCERR;
    rc = AddNew(Registry(), RasterComponent::kEditingStore, rkpKeyObj(row.rkpkeyi), component, component->State());
    // Lists shorter than the components are allowed: for an index past the end, this step and the
    // next are skipped without an error.
    if (rc == 0 && index >= 0 && index < contents.GetCount())
        rc = CreateComponentContent(row.rkpkeyi, contents, index);
    if (rc == 0 && index >= 0 && index < previews.GetCount())
        rc = CreateComponentPreview(row.rkpkeyi, previews, index);
    return rc;
}

// Draws a key for the layout, files it in the editing store, then adds the components, contents,
// pictures and the optional hierarchy assignment. The key parameter is written only after every
// step has succeeded, so it means nothing when an error is returned.
int32_t RasterMgrImpl::CreateRasterElement(const rafData &row, ZTObjArr &components, const ZTObjArr &contents,
                                           const hirKeyObj &hierarchy, rafKeyObj &key, const ZTPtrArr &previews) {
    // Checked before anything is created or a database key is used up.
    if (!FitsComponents(components, contents, previews))
        return VESKNGERR_RKP_CONTENTS_INVALID;
    rafData made;
    int32_t rc = (made = row);
    if (rc == 0)
        rc = ClientRafMgr(Registry()).NewKey(made);
    if (rc)
        return rc;
    auto *layout = new RasterElement(Registry(), made, 1);
    if (!layout)
        return ZTErr::ALLOCERR;
    rc = AddNew(Registry(), RasterElement::kEditingStore, rafKeyObj(made.rafkeyi), layout, layout->State());
    // All components first, then their contents, then their pictures.
    const ZTObjArr none;
    // Empty lists and index -1 keep CreateComponent from making contents or pictures in this pass.
    const ZTPtrArr noPreviews;
    // This pass also writes the new keys into the caller's rows, and the two loops below read them
    // from there.
    for (int32_t i = 0; rc == 0 && i < components.GetCount(); ++i) {
        auto *component = dynamic_cast<rkpData *>(components.GetAt(i));
        rc = component ? CreateComponent(made.rafkeyi, *component, none, noPreviews, -1)
                       : VESKNGERR_RKP_CONTENTS_INVALID;
    }
    // The plain cast holds because the first pass has checked each entry's type, and
    // FitsComponents has made sure that i stays within the components.
    for (int32_t i = 0; rc == 0 && i < contents.GetCount(); ++i)
        rc = CreateComponentContent(static_cast<const rkpData *>(components.GetAt(i))->rkpkeyi, contents, i);
    for (int32_t i = 0; rc == 0 && i < previews.GetCount(); ++i)
        rc = CreateComponentPreview(static_cast<const rkpData *>(components.GetAt(i))->rkpkeyi, previews, i);
    // A hirkeyi of 0 means that the layout is not filed in any hierarchy.
    if (rc == 0 && hierarchy.hirkeyi != 0)
        rc = HierarchyMgr(Registry()).CreateAssignmentOfType4(hierarchy, made.rafkeyi);
    if (rc == 0)
        key = rafKeyObj(made.rafkeyi);
    return rc;
}

int32_t RasterMgrImpl::CreateUnassignedRasterElement(const rafData &row, ZTObjArr &components, const ZTObjArr &contents,
                                                     rafKeyObj &key, const ZTPtrArr &previews) {
    return CreateRasterElement(row, components, contents, hirKeyObj(), key, previews);
}

// Replaces row data of objects that exist already and neither adds nor removes components. An
// unknown layout returns 0 without touching the components; unknown components are passed over in
// the same way.
int32_t RasterMgrImpl::UpdateRasterElement(const rafKeyObj &key, const rafData &row, const ZTObjArr &components) {
    RasterElement *layout = GetRasterElement(key, 1);
    if (!layout)
        return 0;
    layout->SetData(row);
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *component = dynamic_cast<const rkpData *>(components.GetAt(i));
        if (!component)
            continue;
        if (RasterComponent *held = GetRasterComponent(rkpKeyObj(component->rkpkeyi), 1))
            held->SetData(*component);
    }
    return 0;
}

// Marks every relation of a component deleted in the editing store. When a selected relation
// cannot be fetched, strict turns this into an error that ends the loop; otherwise the remaining
// relations are still handled.
int32_t RasterMgrImpl::DeleteRelationsOf(int32_t component, bool strict) {
    ZTObjArr keys;
    const int32_t store = RasterComponentRelation::kEditingStore;
    int32_t rc = SelectKeys(Registry(), store, RasterComponentRelationSelector(rkpKeyObj(component)), keys, 0);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        if (auto *relation = rasterstores::Held<RasterComponentRelation>(Registry(), store, *keys.GetAt(i)))
            relation->SetState(rasterstores::kDeleted);
        else if (strict)
            rc = VESKNGERR_RKR_NOTFOUND;
    }
    return rc;
}

// Keeps the layout's key but replaces all its components: the old ones are marked deleted with
// their blobs, thumbnails and relations, then the given rows are created under new keys. The rows
// in components receive those keys.
int32_t RasterMgrImpl::RebuildRasterElement(const rafKeyObj &key, const rafData &row, ZTObjArr &components,
                                            const ZTObjArr &contents, const ZTPtrArr &previews) {
    if (!FitsComponents(components, contents, previews))
        return VESKNGERR_RKP_CONTENTS_INVALID;
    if (auto *layout = rasterstores::Held<RasterElement>(Registry(), RasterElement::kEditingStore, key))
        layout->SetData(row);
    ZTObjArr old;
    // The old components must be collected before new ones are created under the same layout, or
    // the loop below would delete the new ones too.
    int32_t rc = SelectComponentsOfElement(key, old, 1);
    for (int32_t i = 0; rc == 0 && i < old.GetCount(); ++i) {
        const int32_t component = static_cast<const rkpKeyObj *>(old.GetAt(i))->rkpkeyi;
        MarkDeleted(rasterstores::Held<LBlob>(Registry(), rasterstores::kEditingBlobs,
                                              bloKeyObj(component, RasterComponent::kBlobType, 0)));
        if (auto *thumbnail = rasterstores::Held<LThumbnail>(Registry(), kEditingThumbnails,
                                                             thnKeyObj(component, kThumbnailType, 0))) {
            thumbnail->GetState().Change(rasterstores::kUnchanged);
            thumbnail->GetState().Change(rasterstores::kDeleted);
        }
        MarkDeleted(rasterstores::Held<RasterComponent>(Registry(), RasterComponent::kEditingStore, *old.GetAt(i)));
        // Strict here: a relation that cannot be fetched stops the rebuild before any new
        // component is made.
        rc = DeleteRelationsOf(component, true);
    }
    // Index j ties together a component, its content and its picture, which are made in one step
    // here.
    for (int32_t j = 0; rc == 0 && j < components.GetCount(); ++j) {
        auto *component = dynamic_cast<rkpData *>(components.GetAt(j));
        rc = component ? CreateComponent(key.rafkeyi, *component, contents, previews, j)
                       : VESKNGERR_RKP_CONTENTS_INVALID;
    }
    return rc;
}

// Numbers the components by their place in the list, starting at 1. An entry that cannot be
// resolved still uses up its place: with the second of three unknown, the others get 1 and 3.
int32_t RasterMgrImpl::SetRasterComponentOrder(const rafKeyObj &key, const ZTObjArr &components) {
    if (!GetRasterElement(key, 1))
        return 0;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto *listed = dynamic_cast<const rkpKeyObj *>(components.GetAt(i));
        if (RasterComponent *component = listed ? GetRasterComponent(*listed, 1) : nullptr)
            component->SetNumber(int16_t(i + 1));
    }
    return 0;
}

// Marks the layout, its components and their relations deleted and removes the hierarchy
// assignments. Blobs and thumbnails are not touched, and RestoreRasterElement accordingly does not
// revive any.
int32_t RasterMgrImpl::DeleteRasterElement(const rafKeyObj &key) {
    RasterElement *layout = GetRasterElement(key, 1);
    if (!layout)
        return VESKNGERR_RAF_NOTFOUND;
    ZTObjArr components, filings;
    // Both selections run before the first change, so an error in either leaves the layout as it
    // was.
    int32_t rc = SelectComponentsOfElement(key, components, 1);
    HierarchyMgr hierarchies(Registry());
    if (rc == 0)
        rc = hierarchies.SelectAssignments(HierarchyAssignSelector(key), 1, filings);
    if (rc)
        return rc;
    layout->SetDeleted(1);
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        MarkDeleted(
            rasterstores::Held<RasterComponent>(Registry(), RasterComponent::kEditingStore, *components.GetAt(i)));
        ZTDiscard(DeleteRelationsOf(static_cast<const rkpKeyObj *>(components.GetAt(i))->rkpkeyi, false),
                  "a relation that cannot be read does not stop the deletion");
    }
    // Comes last and stops at the first error, with the layout already marked deleted by then.
    for (int32_t i = 0; i < filings.GetCount() && rc == 0; ++i)
        rc = hierarchies.DeleteAssignment(*static_cast<const ohzKeyObj *>(filings.GetAt(i)));
    return rc;
}

// Works only on a layout whose state is deleted; one that is live or not held gives
// VESKNGERR_RAF_NOTFOUND. Held is used for the lookup because the object wanted here is a deleted
// one.
int32_t RasterMgrImpl::RestoreRasterElement(const rafKeyObj &key) {
    auto *layout = rasterstores::Held<RasterElement>(Registry(), RasterElement::kEditingStore, key);
    if (!layout || layout->GetState() != rasterstores::kDeleted)
        return VESKNGERR_RAF_NOTFOUND;
    HierarchyAssignSelector filed(key);
    // The deletion has marked the assignments and the components too, so both selectors must ask
    // for deleted objects or they would find nothing to restore.
    filed.SetIncludeDeleted(1);
    RasterComponentSelector parts(key);
    parts.SetIncludeDeleted(1);
    HierarchyMgr hierarchies(Registry());
    ZTObjArr filings, components;
    int32_t rc = hierarchies.SelectAssignments(filed, 1, filings);
    if (rc == 0)
        rc = SelectKeys(Registry(), RasterComponent::kEditingStore, parts, components, 0);
    if (rc)
        return rc;
    layout->SetDeleted(0);
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        auto *component =
            rasterstores::Held<RasterComponent>(Registry(), RasterComponent::kEditingStore, *components.GetAt(i));
        // A component in another state keeps it, so pending changes of live components are not
        // disturbed.
        if (component && component->GetState() == rasterstores::kDeleted)
            component->SetDeleted(0);
    }
    // Of all assignments found, only the one LastFiling picks is revived. A layout that was never
    // filed has none, and the restore then succeeds without this step.
    const ohzKeyObj *last = LastFiling(filings);
    return last ? hierarchies.UndeleteAssignment(*last) : 0;
}
