/*
 * Keeps a component template's row, its blobs, its image usages and its group assignments in step
 * with the object stores. Plain setters compare, write the row and call Touch, while the blob and
 * thumbnail writers go through their manager at once and call Touch only on success. Image usages
 * and assignments live as objects of their own in shared stores, found by key, and their state
 * values tell what became of them: 3 is new and 4 is deleted. Methods returning int32_t give 0 on
 * success and otherwise pass on the error code of the step that failed.
 */
#include "managers/objects/CompTemplate.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTSortAlgo.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/kvtData.h"
#include "datamodel/tczData.h"
#include "datamodel/thnData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/objects/LImageUseSelector.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LImageUse.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/StoredBlob.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <cmath>

namespace comp_template {

constexpr int32_t kImageUseStore = 4701;
constexpr int32_t kEditingBlobStore = 4655;
constexpr int32_t kAssignmentStore = 4714;
constexpr int16_t kContentBlob = 1;
constexpr int16_t kSecondContentBlob = 6;
constexpr int16_t kThumbnail = 4;
constexpr int16_t kTemplateUsage = 1;
constexpr int16_t kGroupAssignment = 320;

// kyppfls, kypifls, kypbfls of each switch mode.
constexpr int16_t kSwitches[4][3] = {{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 0, 1}};

// Writes the column only on a different value and reports whether it did, so that a setter called
// with the present value does not mark the template modified.
template <class T> bool Put(T &column, const T &value) {
    if (column == value)
        return false;
    column = value;
    return true;
}

} // namespace comp_template

using namespace comp_template;

void CompTemplate::SetName(const ZTWString &name) {
    if (Put(m_row.kypbezc, name))
        Touch();
}

void CompTemplate::SetFlags(int32_t flags) {
    if (Put(m_row.kypflgi, flags))
        Touch();
}

void CompTemplate::SetRasterCategoryKey(int32_t key) {
    if (Put(m_row.kyprakkeyi, key))
        Touch();
}

void CompTemplate::SetLinkValue(int32_t index, int32_t value) {
    int32_t *column = index == 0 ? &m_row.kyplf1i : index == 1 ? &m_row.kyplf2i : index == 2 ? &m_row.kyplf3i : nullptr;
    if (column && Put(*column, value))
        Touch();
}

int32_t CompTemplate::GetLinkValue(int32_t index) const {
    return index == 0 ? m_row.kyplf1i : index == 1 ? m_row.kyplf2i : index == 2 ? m_row.kyplf3i : 0;
}

int32_t CompTemplate::GetSwitchMode() const {
    if (m_row.kypbfls != 0)
        return 3;
    if (m_row.kypifls == 0)
        return 0;
    return m_row.kyppfls == 0 ? 2 : 1;
}

// Each row of kSwitches reads back as its own index in GetSwitchMode: mode 2 writes 0, 1, 0, which
// has no kypbfls, has kypifls and lacks kyppfls, so it gives 2 again. A new mode needs both the
// table and GetSwitchMode changed. Modes outside 0 to 3 are ignored, which also keeps the table
// index in range.
void CompTemplate::SetSwitchMode(int32_t mode) {
    if (mode < 0 || mode > 3 || mode == GetSwitchMode())
        return;
    m_row.kyppfls = kSwitches[mode][0];
    m_row.kypifls = kSwitches[mode][1];
    m_row.kypbfls = kSwitches[mode][2];
    Touch();
}

int32_t CompTemplate::SetOverflowText(const ZTWString &text) {
    m_row.kypovrc = text;
    return 0;
}

// The row holds sizes as whole numbers with 65536 units to the point: a stored 4718592 gives 72.0.
// Dividing by a double keeps the fraction.
void CompTemplate::GetSize(double &width, double &height) const {
    width = m_row.kypwidi / 65536.0;
    height = m_row.kypheii / 65536.0;
}

// Builds the blob key from the template key, its variant type and the blob type, and hands the
// actual read to ReadStoredBlob as a callback. With binary set, blob must really be a ZTBinary,
// because the cast is unchecked; the two public Binary methods ensure this by their parameter
// type.
int32_t CompTemplate::ReadBlob(int16_t type, ZTBlob &blob, bool binary) {
    const bloKeyObj key(m_key.kypkeyi, type, m_key.kypkvtkeyi);
    return ReadStoredBlob(m_context, key, m_set, blob, [&](ClientBlobMgr &blobs) {
        return binary ? blobs.ReadBlobBytes(key, m_set, static_cast<ZTBinary &>(blob))
                      : blobs.ReadBlobObject(key, m_set, blob);
    });
}

int32_t CompTemplate::ReadContent(ZTBlob &blob) {
    return ReadBlob(kContentBlob, blob, false);
}

int32_t CompTemplate::ReadContentBinary(ZTBinary &buffer) {
    return ReadBlob(kContentBlob, buffer, true);
}

int32_t CompTemplate::ReadSecondContent(ZTBlob &blob) {
    const int32_t rc = ReadBlob(kSecondContentBlob, blob, false);
    // Only the not-found code becomes 0; other errors still reach the caller. A result of 0
    // therefore does not prove that there was any second content.
    return rc == VESKNGERR_BLO_NOTFOUND ? 0 : rc;
}

int32_t CompTemplate::ReadSecondContentBinary(ZTBinary &buffer) {
    const int32_t rc = ReadBlob(kSecondContentBlob, buffer, true);
    return rc == VESKNGERR_BLO_NOTFOUND ? 0 : rc;
}

int32_t CompTemplate::WriteSecondContent(const ZTBinary &buffer) {
    const bloKeyObj key(m_key.kypkeyi, kSecondContentBlob, m_key.kypkvtkeyi);
    ClientBlobMgr blobs(m_context);
    const int32_t rc = blobs.WriteBlob(key, buffer, StoreFlag());
    if (buffer.GetSize() == 0) {
        ObjectMgr cache(m_context, kEditingBlobStore);
        if (auto *cached = dynamic_cast<LBlob *>(cache.Find(key)))
            cached->State().Change(4);
    }
    // The blob is not part of the row, so no setter notices the change and the template has to be
    // touched here.
    if (rc == 0)
        Touch();
    return rc;
}

int32_t CompTemplate::ReadThumbnail(ZTBitMapRef &bitmap) {
    bitmap.Release();
    bitmap.Detach();
    ThumbnailMgr thumbnails(m_context);
    return thumbnails.GetThumbnailBitmap(thnKeyObj(m_key.kypkeyi, kThumbnail, m_key.kypkvtkeyi), m_set, bitmap, 1);
}

int32_t CompTemplate::ReadThumbnailBlob(ZTBinary &buffer) {
    ThumbnailMgr thumbnails(m_context);
    return thumbnails.GetThumbnailBlob(thnKeyObj(m_key.kypkeyi, kThumbnail, m_key.kypkvtkeyi), 1, buffer, 0);
}

int32_t CompTemplate::ReadThumbnailBoth(ZTBitMapRef &bitmap, ZTBinary &buffer) {
    bitmap.Release();
    bitmap.Detach();
    ThumbnailMgr thumbnails(m_context);
    return thumbnails.GetThumbnail(thnKeyObj(m_key.kypkeyi, kThumbnail, m_key.kypkvtkeyi), 1, bitmap, buffer, 1);
}

int32_t CompTemplate::WriteThumbnail(const ZTBitMapRef &picture) {
    ThumbnailMgr thumbnails(m_context);
    const int32_t rc =
        thumbnails.SetThumbnail(thnKeyObj(m_key.kypkeyi, kThumbnail, m_key.kypkvtkeyi), 1, picture, StoreFlag());
    if (rc == 0)
        Touch();
    return rc;
}

// The two writes run in order and the second only if the first gave 0, so the returned code
// belongs to the step that failed. Touch needs both to succeed.
int32_t CompTemplate::WriteContentAndThumbnail(const ZTBinary &content, const ZTBitMapRef &thumbnail) {
    ClientBlobMgr blobs(m_context);
    int32_t rc = blobs.WriteBlob(bloKeyObj(m_key.kypkeyi, kContentBlob, m_key.kypkvtkeyi), content, StoreFlag());
    if (rc == 0) {
        ThumbnailMgr thumbnails(m_context);
        rc = thumbnails.SetThumbnail(thnKeyObj(m_key.kypkeyi, kThumbnail, m_key.kypkvtkeyi), 1, thumbnail, StoreFlag());
    }
    if (rc == 0)
        Touch();
    return rc;
}

// Collects the keys in two passes: first from the usages already in the store, then from the
// stored rows, which are turned into store objects where none exists yet. AddUnique keeps an image
// met in both passes from being listed twice. On an error the array may hold only part of the
// keys.
int32_t CompTemplate::GetImageKeys(ZTKeyArr &images) {
    images.FreeBlock();
    ObjectMgr store(m_context, kImageUseStore);
    ZTObjArr keys;
    int32_t rc = store.Select(LImageUseSelector(m_key), keys, 0);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *use = dynamic_cast<LImageUse *>(store.Find(*keys.GetAt(i)));
        // The selector takes the uses of every variant type of the template key; those of
        // another variant type are not this template's (they would hide its own missing ones).
        if (use && use->GetState() != 4 && use->GetKey().bvwkavkeyi == m_key.kypkvtkeyi)
            rc = images.AddUnique(use->GetKey().bvwbldkeyi);
    }
    if (rc != 0)
        return rc;

    // Usages stored but not cached yet join the store.
    ClientBvwMgr usages(m_context);
    ZTObjArr rows;
    rc = usages.LoadByComponentTemplate(m_key, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const bvwData *>(rows.GetAt(i));
        const bvwKeyObj key(row->bvwobjkeyi, row->bvwtyps, row->bvwkavkeyi, row->bvwbldkeyi);
        // The store is asked before a new object is made, so a cached usage takes precedence over
        // its row. One that was marked deleted in the store while its row still exists keeps state
        // 4 and is left out below.
        auto *use = dynamic_cast<LImageUse *>(store.Find(key));
        if (!use) {
            use = new LImageUse(m_context, key);
            // The usage is added with the template's own reference count, as it is held on the
            // template's behalf.
            if ((rc = AddToStore(m_context, kImageUseStore, key, use, GetCount())) != 0)
                break;
        }
        if (use->GetState() != 4)
            rc = images.AddUnique(key.bvwbldkeyi);
    }
    return rc;
}

// Compares the wanted list with the present one. With images 10 and 20 present and 20 and 30
// wanted, 30 is inserted, 20 stays as it is and 10 is marked deleted.
int32_t CompTemplate::SetImageKeys(const ZTKeyArr &images) {
    ZTKeyArr present;
    // This has to come first: besides giving the present keys, it brings the stored usages into
    // the store, where the lookups below expect to find them.
    int32_t rc = GetImageKeys(present);
    if (rc != 0)
        return rc;
    ObjectMgr store(m_context, kImageUseStore);
    bool changed = false;
    for (int32_t i = 0; i < images.GetCount(); ++i) {
        const bvwKeyObj key(m_key.kypkeyi, kTemplateUsage, m_key.kypkvtkeyi, images.GetAt(i));
        auto *use = dynamic_cast<LImageUse *>(store.Find(key));
        if (present.Find(key.bvwbldkeyi) >= 0) {
            if (use && use->GetState() == 4)
                use->State().Change(1);
            continue;
        }
        if (use) {
            if (use->GetState() == 4)
                use->State().Change(1);
            continue;
        }
        use = new LImageUse(m_context, key);
        // Added with a count of 0, so that the usage can be removed again if the insert fails; the
        // references follow after it.
        if ((rc = AddToStore(m_context, kImageUseStore, key, use, 0)) != 0)
            return rc;
        ClientBvwMgr usages(m_context);
        if ((rc = usages.Insert(key)) != 0) {
            // A usage that was not stored must not stay in the store as if it were.
            store.Remove(key);
            return rc;
        }
        // One reference is added for each that the template holds: with a template count of 3,
        // AddRef runs three times.
        for (int32_t r = 0; r < GetCount(); ++r)
            use->AddRef();
        // The row is stored by now, so the usage goes to state 1 and not to 3, the state of new
        // objects.
        use->State().Change(1);
        changed = true;
    }
    // Usages no longer wanted are only marked here; no row is deleted by this method.
    for (int32_t i = 0; i < present.GetCount(); ++i) {
        if (images.Find(present.GetAt(i)) >= 0)
            continue;
        auto *use = dynamic_cast<LImageUse *>(
            store.Find(bvwKeyObj(m_key.kypkeyi, kTemplateUsage, m_key.kypkvtkeyi, present.GetAt(i))));
        if (use) {
            use->SetDeleted(1);
            changed = true;
        }
    }
    if (changed)
        Touch();
    return 0;
}

// Works by elimination. All existing group assignments are selected into left, each target then
// updates or creates its assignments and strikes their keys from left, and what remains at the end
// is marked deleted. Unlike new image usages, new assignments are not inserted here but only put
// in the store. An empty target list thus marks all the selected assignments deleted.
int32_t CompTemplate::SetAssignments(const ZTObjArr &targets, int32_t variantType, const ZTWString &text) {
    ZTObjArr variantTypes;
    int32_t rc = 0;
    {
        DocTemplateMgr docTemplates(m_context);
        // If the document template is not found, rc stays 0 and the list of variant types stays
        // empty, so a target that needs one assignment per variant type then gets none.
        if (DocTemplate *docTemplate = docTemplates.FindTemplate(vgbKeyObj(m_row.kypvgbkeyi), m_set))
            rc = docTemplate->GetVariantTypeKeys(variantTypes);
    }
    if (rc != 0)
        return rc;

    ObjectMgr store(m_context, kAssignmentStore);
    ComponentAssignmentSelector selector(m_context, m_key.kypkeyi, variantType, kGroupAssignment, 0);
    // Deleted assignments are selected as well, so left covers them too.
    selector.SetIncludeDeleted(1);
    ZTObjArr left;
    if ((rc = store.Select(selector, left, 0)) != 0)
        return rc;

    ZTKeyArr genericOnly;
    genericOnly.Add(0);
    for (int32_t i = 0; i < targets.GetCount(); ++i) {
        const auto *target = static_cast<const kypKeyObj *>(targets.GetAt(i));
        // One assignment with variant type 0 is enough only if both sides are generic. If the
        // template has variant type 0 but the target has 5, and the document template has three
        // variant types, three assignments are made, one for each.
        const bool perVariant = m_key.kypkvtkeyi != 0 || target->kypkvtkeyi != 0;
        const int32_t count = perVariant ? variantTypes.GetCount() : 1;
        for (int32_t v = 0; v < count; ++v) {
            const int32_t q = perVariant ? SqlFirstKey(variantTypes.GetAt(v)) : 0;
            const tczKeyObj key(m_key.kypkeyi, kGroupAssignment, q, target->kypkeyi);
            if (auto *assignment = dynamic_cast<ComponentAssignment *>(store.Find(key))) {
                assignment->SetText(0, text);
                // The number is the target's position in the list, so reordering the targets
                // renumbers assignments that already exist.
                assignment->SetNumber(0, i);
                // A deleted assignment is brought back through state 1 to state 2, whereas a fresh
                // one below gets 3, because this one is already in the store.
                if (assignment->GetState() == 4) {
                    assignment->State().Change(1);
                    assignment->State().Change(2);
                }
                // Running from the end keeps the indexes still to be visited valid after DeleteAt.
                for (int32_t k = left.GetCount() - 1; k >= 0; --k)
                    if (static_cast<const ZTDataSet2 *>(left.GetAt(k))->IsEqual(key))
                        left.DeleteAt(k);
                continue;
            }
            tczData row;
            row.tczcobkeyi = key.tczcobkeyi;
            row.tcztyps = key.tcztyps;
            row.tczvarkeyi = key.tczvarkeyi;
            row.tcztobkeyi = key.tcztobkeyi;
            row.tcztf1c = text;
            row.tczlf1i = i;
            auto *assignment = new ComponentAssignment(m_context, row, m_set);
            if ((rc = AddToStore(m_context, kAssignmentStore, key, assignment, GetCount())) != 0)
                return rc;
            assignment->State().Change(3);
        }
    }

    // What is left is no longer assigned, in every variant type it was made for.
    for (int32_t k = 0; k < left.GetCount(); ++k) {
        const auto *key = static_cast<const tczKeyObj *>(left.GetAt(k));
        // A leftover is widened to all variant types when the template is generic but the key is
        // not: a key with variant type 7, where the document template has 7 and 8, marks the
        // assignments of both. Otherwise only the key itself is marked.
        const bool one = m_key.kypkvtkeyi != 0 || key->tczvarkeyi == 0;
        const int32_t count = one ? 1 : variantTypes.GetCount();
        for (int32_t v = 0; v < count; ++v) {
            const int32_t q = one ? key->tczvarkeyi : SqlFirstKey(variantTypes.GetAt(v));
            const tczKeyObj each(key->tczcobkeyi, key->tcztyps, q, key->tcztobkeyi);
            // Not every widened key need have an assignment in the store; those without one are
            // passed over.
            if (auto *assignment = dynamic_cast<ComponentAssignment *>(store.Find(each)))
                assignment->State().SetState(4);
        }
    }
    return 0;
}
