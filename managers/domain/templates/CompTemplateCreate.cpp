// Creating component templates: every row of a new template written in one transaction, then
// the new rows made visible in the editing stores.
#include "managers/domain/templates/CompTemplateMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/bloData.h"
#include "datamodel/kypData.h"
#include "datamodel/tczData.h"
#include "datamodel/thnData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/BusinessObject.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ClientTczMgr.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/VeskNGErrors.h"

#include <memory>

namespace comp_template_create {

constexpr int16_t kLayoutBlob = 1;
constexpr int16_t kThumbnail = 4;
constexpr int16_t kTemplateAssignment = 320;
// The store that receives the ComponentAssignment objects; the templates themselves go to
// CompTemplate::kEditingCache.
constexpr int32_t kEditingAssignments = 4714;

const kypKeyObj &KeyAt(const ZTObjArr &keys, int32_t i) {
    return *static_cast<const kypKeyObj *>(keys.GetAt(i));
}

// The assignment rows of the new keys from index first on: one per new key and target, and for
// a generic new template one per cached variant row of a variant-specific target. Each row
// carries the target's position in the list.
int32_t BuildAssignments(ZTUnknown *context, const ZTObjArr &keys, int32_t first, const ZTObjArr &targets,
                         const ZTWString *text, ZTObjArr &rows) {
    // Only builds rows and stores nothing. It serves twice: InsertCompTemplateRows writes the
    // result to the database, and CreateCompTemplate builds the rows again to make the cached
    // objects.
    ObjectMgr templates(context, CompTemplate::kEditingCache);
    tczData row;
    row.tcztyps = kTemplateAssignment;
    if (text)
        row.tcztf1c = *text;
    int32_t rc = 0;
    for (int32_t i = first; rc == 0 && i < keys.GetCount(); ++i) {
        const kypKeyObj &key = KeyAt(keys, i);
        for (int32_t j = 0; rc == 0 && j < targets.GetCount(); ++j) {
            const auto *target = static_cast<const kypKeyObj *>(targets.GetAt(j));
            row.tczcobkeyi = key.kypkeyi;
            row.tcztobkeyi = target->kypkeyi;
            // The position is the target's index, so the several variant rows of one target share
            // the same number.
            row.tczlf1i = j;
            row.tczvarkeyi = key.kypkvtkeyi;
            // New key (90, 3) with target (50, 7) gives one row for variant type 3, and (90, 0)
            // with (50, 0) one row for 0. New key (90, 0) with target (50, 7) goes on below: if 7
            // and 8 are cached for template 50, it gives two rows, for 7 and 8.
            if (key.kypkvtkeyi != 0 || target->kypkvtkeyi == 0) {
                rc = rows.Add(row);
                continue;
            }
            ZTObjArr variants;
            // Selects by template key alone, whatever variant type the target names. A target
            // without cached rows adds no assignment and is no error.
            rc = templates.Select(CompTemplateSelector(0, 0, target->kypkeyi, 0), variants, 0);
            for (int32_t v = 0; rc == 0 && v < variants.GetCount(); ++v) {
                row.tczvarkeyi = KeyAt(variants, v).kypkvtkeyi;
                rc = rows.Add(row);
            }
        }
    }
    return rc;
}

} // namespace comp_template_create

using namespace comp_template_create;

int32_t CompTemplateMgrImpl::CacheStoredTemplate(const kypKeyObj &key, bool skipWithoutMemory) {
    // The row is read back from the database and not taken from the caller, so the cached object
    // shows what was stored, including the key given at the insert.
    kypData stored;
    if (const int32_t rc = ClientKypMgr(Registry()).LoadByKey(key, stored))
        return rc;
    // It mirrors a stored row, so it starts unchanged.
    auto *object = new CompTemplate(Registry(), stored, 1);
    if (!object)
        return skipWithoutMemory ? 0 : ZTErr::ALLOCERR;
    return AddToStore(Registry(), CompTemplate::kEditingCache, object->GetKey(), object, 0);
}

// Writes the template rows first, because the layout, thumbnail and assignment rows carry the new
// keys. Everything runs in one transaction and the editing stores are not changed;
// CreateCompTemplate does that afterwards.
int32_t CompTemplateMgrImpl::InsertCompTemplateRows(const kypData &row, const ZTObjArr &variantTypes,
                                                    const ZTBinary &layout, ZTObjArr &keys, const ZTBitMapRef &,
                                                    const ZTBinary *thumbnail, const ZTObjArr *targets,
                                                    const ZTWString *text) {
    std::unique_ptr<DBTransaction> guard(DataBaseMgr(Registry()).NewTransaction());
    if (!guard)
        return ZTErr::ALLOCERR;
    int32_t rc = guard->Begin();
    // Entries the caller already had in keys lie before this index and are left out of all later
    // steps.
    const int32_t first = keys.GetCount();

    if (rc == 0) {
        ClientKypMgr templates(Registry());
        // Without variant types the row is stored once, as it was given. In both cases the new
        // keys must end up at the end of keys, since the steps below find them there.
        rc = variantTypes.GetCount() > 0 ? templates.InsertForVariantTypes(row, variantTypes, keys)
                                         : templates.InsertReturningKey(row, keys);
    }
    if (rc == 0) {
        ClientBloMgr blobs(Registry());
        bloData blob;
        blob.blotyps = comp_template_create::kLayoutBlob;
        blob.bloblob = layout;
        for (int32_t i = first; rc == 0 && i < keys.GetCount(); ++i) {
            blob.bloobjkeyi = comp_template_create::KeyAt(keys, i).kypkeyi;
            blob.blokavkeyi = comp_template_create::KeyAt(keys, i).kypkvtkeyi;
            rc = blobs.InsertOrUpdate(blob);
        }
    }
    // Null means no thumbnail. An empty one would still be written for each new row, which is why
    // callers with an empty thumbnail pass null.
    if (rc == 0 && thumbnail) {
        ClientThnMgr thumbnails(Registry());
        thnData picture;
        picture.thntyps = comp_template_create::kThumbnail;
        picture.thnthnb = *thumbnail;
        for (int32_t i = first; rc == 0 && i < keys.GetCount(); ++i) {
            picture.thnobjkeyi = comp_template_create::KeyAt(keys, i).kypkeyi;
            picture.thnkavkeyi = comp_template_create::KeyAt(keys, i).kypkvtkeyi;
            rc = thumbnails.InsertOrUpdate(picture);
        }
    }
    if (rc == 0 && targets) {
        ZTObjArr assignments;
        rc = BuildAssignments(Registry(), keys, first, *targets, text, assignments);
        ClientTczMgr rows(Registry());
        for (int32_t i = 0; rc == 0 && i < assignments.GetCount(); ++i)
            rc = rows.InsertCopy(*static_cast<const tczData *>(assignments.GetAt(i)));
    }

    // The transaction is ended on both paths, and the first error is returned in preference to the
    // result of End.
    const int32_t ended = guard->End(rc != 0 ? 1 : 0);
    return rc != 0 ? rc : ended;
}

int32_t CompTemplateMgrImpl::CreateCompTemplate(const kypData &row, const ZTObjArr &variantTypes,
                                                const ZTBinary &layout, ZTObjArr &keys, const ZTBitMapRef &preview,
                                                const ZTBinary *thumbnail, const ZTObjArr *targets,
                                                const ZTWString *text) {
    // Checked before the transaction starts, so an unknown document template leaves the database
    // untouched.
    if (!DocTemplateMgr(Registry()).FindTemplate(vgbKeyObj(row.kypvgbkeyi), 1))
        return VESKNGERR_VGB_NOTFOUND;

    // The new keys are collected in a list of their own and reach the caller only when the caching
    // has succeeded too. On an error keys gets none of them from the steps before, although the
    // rows may be stored by then.
    ZTObjArr made;
    int32_t rc = InsertCompTemplateRows(row, variantTypes, layout, made, preview, thumbnail, targets, text);
    if (rc != 0)
        return rc;

    // A template object that cannot be made leaves its key out; the rows are stored anyway.
    for (int32_t i = 0; rc == 0 && i < made.GetCount(); ++i)
        rc = CacheStoredTemplate(comp_template_create::KeyAt(made, i), true);
    if (rc == 0 && targets) {
        ZTObjArr assignments;
        // Starts at index 0 because made holds only the new keys, unlike the list in
        // InsertCompTemplateRows.
        rc = BuildAssignments(Registry(), made, 0, *targets, text, assignments);
        for (int32_t i = 0; rc == 0 && i < assignments.GetCount(); ++i) {
            // The assignment rows are stored by now, so these objects are made with the same last
            // argument, 1, as the cached templates.
            auto *object = new ComponentAssignment(Registry(), *static_cast<const tczData *>(assignments.GetAt(i)), 1);
            rc = object ? AddToStore(Registry(), comp_template_create::kEditingAssignments, object->GetKey(), object, 0)
                        : ZTErr::ALLOCERR;
        }
    }
    for (int32_t i = 0; rc == 0 && i < made.GetCount(); ++i)
        rc = keys.Add(*made.GetAt(i));
    return rc;
}
