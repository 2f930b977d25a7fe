// New variant rows of component templates made from existing ones: a copy under a new name, the
// variant types a variant-specific template lacks, and generic templates split into one row per
// variant type. The sources are read from the editing stores, the rows written at once.
#include "managers/domain/templates/CompTemplateMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/plfData.h"
#include "datamodel/thnData.h"
#include "datamodel/vgbData.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientKypMgr.h"
#include "managers/proxies/ClientPlfMgr.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/PlhFormat.h"
#include "managers/proxies/PlhFormatMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <memory>

namespace comp_template_copy {

// kLayoutBlob and kSecondBlob are values of blotyps and tell the two blobs of one variant row
// apart; kThumbnail is a value of thntyps in the thumbnail rows.
constexpr int16_t kLayoutBlob = 1;
constexpr int16_t kSecondBlob = 6;
constexpr int16_t kThumbnail = 4;
constexpr int16_t kTemplateUsage = 1;

// The cast is unchecked: the array must hold kypKeyObj entries and i must be below its count.
const kypKeyObj &KeyAt(const ZTObjArr &keys, int32_t i) {
    return *static_cast<const kypKeyObj *>(keys.GetAt(i));
}

// A bitmap reference that gives its count back when the operation ends.
struct HeldBitmap {
    HeldBitmap() = default;
    // A copy would release the same reference again in its destructor, so copying is ruled out.
    // SourceParts holds one of these and cannot be copied either.
    HeldBitmap(const HeldBitmap &) = delete;
    HeldBitmap &operator=(const HeldBitmap &) = delete;
    ~HeldBitmap() {
        ref.Release();
        ref.Detach();
    }
    ZTBitMapRef ref;
};

// A template without a stored thumbnail has an empty one: the thumbnail is optional.
int32_t NoThumbnailIsEmpty(int32_t rc) {
    // Just this one code becomes 0; any other error passes through and stops the operation that
    // reads the thumbnail.
    return rc == VESKNGERR_THN_NOT_IN_DB ? 0 : rc;
}

// What a new variant row takes from its source variant.
struct SourceParts {
    kypData row;
    ZTBinary layout;
    HeldBitmap picture;
    ZTBinary thumbnail;
    ZTBinary second;
    ZTKeyArr images;

    // Row, layout, thumbnail and images, and the type-6 blob when asked for; the first failure
    // is returned.
    int32_t Read(CompTemplate &source, bool withSecond) {
        row = source.GetData();
        int32_t rc = source.ReadContentBinary(layout);
        // From here on each step runs only while rc is 0, so after a failure the remaining members
        // are not filled and the caller must not use the parts.
        if (rc == 0)
            rc = NoThumbnailIsEmpty(source.ReadThumbnailBoth(picture.ref, thumbnail));
        if (rc == 0 && withSecond)
            rc = source.ReadSecondContentBinary(second);
        if (rc == 0)
            rc = source.GetImageKeys(images);
        return rc;
    }
};

// One image usage per new key and image.
int32_t InsertImageUsages(ZTUnknown *context, const ZTObjArr &keys, const ZTKeyArr &images) {
    // Opens no transaction of its own. Both loop conditions test rc, so the first failed insert
    // ends both loops; 2 keys and 3 images make 6 rows, and an empty list on either side makes
    // none and returns 0.
    ClientBvwMgr usages(context);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        for (int32_t m = 0; rc == 0 && m < images.GetCount(); ++m)
            rc = usages.Insert(
                bvwKeyObj(KeyAt(keys, i).kypkeyi, kTemplateUsage, KeyAt(keys, i).kypkvtkeyi, images.GetAt(m)));
    return rc;
}

} // namespace comp_template_copy

using namespace comp_template_copy;

// Writes database rows only, all inside one transaction; bringing them into the editing stores is
// left to CopyCompTemplate. The template rows come first, because the blobs, thumbnails, image
// usages and formats that follow are filed under the new keys.
int32_t CompTemplateMgrImpl::CopyTemplateRows(const kypKeyObj &source, const ZTWString &name,
                                              const ZTObjArr &variantTypes, ZTObjArr &keys) {
    std::unique_ptr<DBTransaction> guard(DataBaseMgr(Registry()).NewTransaction());
    if (!guard)
        return ZTErr::ALLOCERR;
    int32_t rc = guard->Begin();
    CompTemplate *original = rc == 0 ? GetCompTemplate(source, 1, 0) : nullptr;
    if (rc == 0 && !original)
        rc = VESKNGERR_KYP_NOTFOUND;

    // The caller's list may already hold entries, so the loops below start at the first key added
    // here: with 2 entries before and 3 new rows they visit indexes 2 to 4.
    const int32_t first = keys.GetCount();
    if (rc == 0) {
        kypData row = original->GetData();
        // The copied row must not carry the source's own key into the insert. Apart from key and
        // name, the columns are handed over as the source has them.
        row.kypkeyi = 0;
        row.kypbezc = name;
        rc = ClientKypMgr(Registry()).InsertForVariantTypes(row, variantTypes, keys);
    }
    // Each new row takes what the source has in the same variant type; nothing when it has none.
    auto variantOf = [&](int32_t i) {
        // Joins the source's template key with the variant type of the new row: for source 50 and
        // a new row (81, 7) it looks up (50, 7).
        return GetCompTemplate(kypKeyObj(source.kypkeyi, comp_template_copy::KeyAt(keys, i).kypkvtkeyi), 1, 0);
    };

    ClientBloMgr blobs(Registry());
    for (int32_t i = first; rc == 0 && i < keys.GetCount(); ++i) {
        CompTemplate *variant = variantOf(i);
        // A variant type the source lacks is no error: its new row simply gets no layout, and the
        // loop goes on with the next key.
        if (!variant)
            continue;
        bloData blob;
        rc = variant->ReadContentBinary(blob.bloblob);
        if (rc == 0) {
            blob.bloobjkeyi = comp_template_copy::KeyAt(keys, i).kypkeyi;
            blob.blotyps = comp_template_copy::kLayoutBlob;
            blob.blokavkeyi = comp_template_copy::KeyAt(keys, i).kypkvtkeyi;
            rc = blobs.InsertOrUpdate(blob);
        }
    }
    ClientThnMgr thumbnails(Registry());
    for (int32_t i = first; rc == 0 && i < keys.GetCount(); ++i) {
        CompTemplate *variant = variantOf(i);
        if (!variant)
            continue;
        thnData picture;
        // A missing thumbnail ends here as rc 0, so the emptiness test below is what keeps an
        // empty picture from being stored.
        rc = NoThumbnailIsEmpty(variant->ReadThumbnailBlob(picture.thnthnb));
        if (rc == 0 && !picture.thnthnb.IsEmpty()) {
            picture.thnobjkeyi = comp_template_copy::KeyAt(keys, i).kypkeyi;
            picture.thntyps = comp_template_copy::kThumbnail;
            picture.thnkavkeyi = comp_template_copy::KeyAt(keys, i).kypkvtkeyi;
            rc = thumbnails.InsertOrUpdate(picture);
        }
    }
    for (int32_t i = first; rc == 0 && i < keys.GetCount(); ++i) {
        CompTemplate *variant = variantOf(i);
        if (!variant)
            continue;
        ZTKeyArr images;
        rc = variant->GetImageKeys(images);
        // The images can differ from variant to variant, so each new key goes to InsertImageUsages
        // alone, in a list of one.
        ZTObjArr one;
        if (rc == 0)
            rc = one.Add(comp_template_copy::KeyAt(keys, i));
        if (rc == 0)
            rc = InsertImageUsages(Registry(), one, images);
    }
    // The placeholder formats belong to the template, not to a variant: copied once.
    for (int32_t i = first; rc == 0 && i < keys.GetCount(); ++i) {
        // The loop only searches for the first new row whose variant type the source has; the
        // break at its end stops it after that row, with or without an error.
        CompTemplate *variant = variantOf(i);
        if (!variant)
            continue;
        ZTObjArr formats;
        rc = PlhFormatMgr(Registry()).GetPlhFormatRowsOfComponentTemplate(variant->GetKey(), 1, formats);
        ClientPlfMgr rows(Registry());
        for (int32_t f = 0; rc == 0 && f < formats.GetCount(); ++f) {
            plfData format = *static_cast<const plfData *>(formats.GetAt(f));
            // Only the owning template changes in the copied format; its other columns stay as in
            // the source.
            format.plfmaskeyi = comp_template_copy::KeyAt(keys, i).kypkeyi;
            rc = rows.InsertNoKey(format);
        }
        break;
    }

    // End is called after success and failure alike and is told which it was. An earlier error
    // wins over the result of End, which counts only when all steps before it went well.
    const int32_t ended = guard->End(rc != 0 ? 1 : 0);
    return rc != 0 ? rc : ended;
}

int32_t CompTemplateMgrImpl::CopyCompTemplate(const kypKeyObj &source, const ZTWString &name,
                                              const ZTObjArr &variantTypes) {
    ZTObjArr made;
    // The transaction has ended when this returns. An error from the caching below therefore does
    // not mean that nothing was written: the copied rows stay stored.
    int32_t rc = CopyTemplateRows(source, name, variantTypes, made);
    for (int32_t i = 0; rc == 0 && i < made.GetCount(); ++i) {
        // With false, a template object that cannot be made is reported as an error, whereas
        // CreateCompTemplate passes true and carries on.
        rc = CacheStoredTemplate(comp_template_copy::KeyAt(made, i), false);
        // The formats are loaded and cached on the pass for the first key only; later passes just
        // cache their template.
        if (rc != 0 || i != 0)
            continue;
        // The copied formats are stored already: cached, they start unchanged.
        ZTObjArr formats;
        rc = ClientPlfMgr(Registry()).LoadByKypTemplate(comp_template_copy::KeyAt(made, i), formats);
        PlhFormatMgr cache(Registry());
        for (int32_t f = 0; rc == 0 && f < formats.GetCount(); ++f) {
            const auto *format = static_cast<const plfData *>(formats.GetAt(f));
            const plfKeyObj key(format->plfmtys, format->plfmaskeyi, format->plftyps, format->plfftykeyi);
            rc = cache.SetPlhFormat(key, *format);
            if (rc == 0) {
                // The state is set on the object the cache holds, so the lookup has to come after
                // SetPlhFormat. A lookup that finds nothing is not treated as an error.
                if (PlhFormat *cached = cache.GetPlhFormat(key, 1))
                    cached->State().Change(1);
            }
        }
    }
    return rc;
}

int32_t CompTemplateMgrImpl::CompleteVariantTypes(const vgbKeyObj &docTemplate, const ZTObjArr &variantTypes,
                                                  int32_t preferredVariantType) {
    // A preferred type of 0 stands for no preference; AddMissingVariantRows then picks the source
    // itself.
    const kvtKeyObj preferred(preferredVariantType);
    SQLAccess *access = GetSessionSQLAccess();
    if (!access)
        return ZTErr::SQL_DISCON;
    ZTObjArr found;
    int32_t rc = SqlFetchAll(access, kypKeyObj(), ZTString(CompTemplateMgrImpl::kSqlIncompleteComponentTemplates),
                             {SqlBind::Int(1, docTemplate.vgbkeyi)}, found);
    // The statement gives one row per variant row of a template: each template is completed once.
    ZTKeyArr handled;
    for (int32_t i = 0; rc == 0 && i < found.GetCount(); ++i) {
        const kypKeyObj &key = comp_template_copy::KeyAt(found, i);
        // Rows (50, 1), (50, 2) and (60, 1) lead to two calls, one for 50 and one for 60. A key is
        // noted only after its call succeeded, and a failure ends the loop.
        if (handled.Find(key.kypkeyi) >= 0)
            continue;
        rc = AddMissingVariantRows(key, variantTypes, preferred);
        if (rc == 0)
            rc = handled.Add(key.kypkeyi);
    }
    return rc;
}

int32_t CompTemplateMgrImpl::AddMissingVariantRows(const kypKeyObj &key, const ZTObjArr &variantTypes,
                                                   const kvtKeyObj &preferred) {
    // Variant type 0 marks a generic template, which has no variant types to complete;
    // SplitGenericTemplates deals with those.
    if (key.kypkvtkeyi == 0)
        return 0;
    ObjectMgr store(Registry(), CompTemplate::kEditingCache);
    ZTObjArr present;
    // The variants a template has are taken from the editing store, so the template's rows must be
    // loaded there before this is called.
    int32_t rc = store.Select(CompTemplateSelector(0, 0, key.kypkeyi, 0), present, 0);
    if (rc != 0)
        return rc;

    auto hasRow = [&](int32_t variantType) {
        for (int32_t i = 0; i < present.GetCount(); ++i)
            if (comp_template_copy::KeyAt(present, i).kypkvtkeyi == variantType)
                return true;
        return false;
    };
    ZTObjArr missing;
    for (int32_t i = 0; rc == 0 && i < variantTypes.GetCount(); ++i)
        if (!hasRow(SqlFirstKey(variantTypes.GetAt(i))))
            rc = missing.Add(*variantTypes.GetAt(i));
    // With nothing missing there is nothing to make, and with no row present there is nothing to
    // copy from. Past this point present has at least one entry, which the reading of its index 0
    // below relies on.
    if (rc != 0 || missing.GetCount() == 0 || present.GetCount() == 0)
        return rc;

    // The preferred variant type when the template has it, else the smallest it has.
    int32_t from = 0;
    // With variant types 4, 2 and 9 present, a preference for 9 gives 9, while a preference for 5
    // or for 0 gives 2.
    if (preferred.kvtkeyi != 0 && hasRow(preferred.kvtkeyi)) {
        from = preferred.kvtkeyi;
    } else {
        from = comp_template_copy::KeyAt(present, 0).kypkvtkeyi;
        for (int32_t i = 1; i < present.GetCount(); ++i)
            if (comp_template_copy::KeyAt(present, i).kypkvtkeyi < from)
                from = comp_template_copy::KeyAt(present, i).kypkvtkeyi;
    }
    CompTemplate *source = GetCompTemplate(kypKeyObj(key.kypkeyi, from), 1, 0);
    if (!source)
        return VESKNGERR_KYP_NOTFOUND;
    // The parts have to live until the end of the method: the picture, the thumbnail and the
    // images are handed on by reference or pointer.
    SourceParts parts;
    if ((rc = parts.Read(*source, false)) != 0)
        return rc;

    ZTObjArr made;
    // Gets the missing types and not the full list, so variant types already present are not
    // inserted again. The null targets mean that no assignments are written.
    rc = CreateCompTemplate(parts.row, missing, parts.layout, made, parts.picture.ref,
                            parts.thumbnail.IsEmpty() ? nullptr : &parts.thumbnail, nullptr, nullptr);
    if (rc == 0)
        rc = InsertImageUsages(Registry(), made, parts.images);
    return rc;
}

int32_t CompTemplateMgrImpl::SplitGenericTemplates(const vgbKeyObj &docTemplate, const ZTObjArr &variantTypes) {
    // An empty list must not get further: CreateCompTemplate would then store a single row instead
    // of one per variant type, and the generic row would be deleted after it.
    if (docTemplate.vgbkeyi == 0 || variantTypes.GetCount() == 0)
        return 0;
    if (!DocTemplateMgr(Registry()).FindTemplate(docTemplate, 1))
        return VESKNGERR_VGB_NOTFOUND;
    ZTObjArr keys;
    int32_t rc = SelectCompTemplates(CompTemplateSelector(docTemplate.vgbkeyi, 0, 0, 0), keys, 1, 0);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const kypKeyObj &key = comp_template_copy::KeyAt(keys, i);
        // Variant-specific templates of the document template are left as they are.
        if (key.kypkvtkeyi != 0)
            continue;
        CompTemplate *generic = GetCompTemplate(key, 1, 0);
        if (!generic)
            continue;
        SourceParts parts;
        if ((rc = parts.Read(*generic, true)) != 0)
            break;
        ZTObjArr made;
        rc = CreateCompTemplate(parts.row, variantTypes, parts.layout, made, parts.picture.ref,
                                parts.thumbnail.IsEmpty() ? nullptr : &parts.thumbnail, nullptr, nullptr);
        // CreateCompTemplate writes only the layout blob, so the type-6 blob is added here for
        // each new row. An empty one is not stored.
        if (rc == 0 && !parts.second.IsEmpty()) {
            ClientBloMgr blobs(Registry());
            bloData blob;
            blob.blotyps = kSecondBlob;
            blob.bloblob = parts.second;
            for (int32_t n = 0; rc == 0 && n < made.GetCount(); ++n) {
                // Type and content are the same for all new rows; only the key columns change from
                // pass to pass.
                blob.bloobjkeyi = comp_template_copy::KeyAt(made, n).kypkeyi;
                blob.blokavkeyi = comp_template_copy::KeyAt(made, n).kypkvtkeyi;
                rc = blobs.InsertOrUpdate(blob);
            }
        }
        if (rc == 0)
            rc = InsertImageUsages(Registry(), made, parts.images);
        // The generic row goes last, once its replacements, their blobs and their image usages are
        // stored; a failure before this leaves it in place.
        if (rc == 0)
            rc = DeleteCompTemplate(key);
    }
    return rc;
}
