// The logo variants: reading a folder's variants into the store with the repair of their
// variant-type rows, the lists over them, and the writes of variants with their blobs,
// thumbnails and image usages.
#include "managers/domain/logo/LogoMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "datamodel/thnData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTFetchAllRows.h"
#include "db/ZTStmtTemplate.h"
#include "managers/domain/CachedRows.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/objects/BusinessObject.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientLvaMgr.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/objects/LLogo.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/GenericDBMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/LogoVariantSelector.h"

#include <functional>
#include <memory>
#include <string>

namespace logo_variants {

// The WHERE names only the variant key, so one statement changes these three columns in every
// variant-type row of the variant. The values are bound by number, which is why :1 may stand last
// in the text.
constexpr char kUpdateShared[] = "UPDATE %T SET lvabezc = :2, lvarakkeyi = :3, lvaspes = :4 WHERE lvakeyi = :1";
// As above there is no variant type in the WHERE: a variant changes folder with all its rows,
// never with one of them.
constexpr char kMoveVariant[] = "UPDATE %T SET lvalgokeyi = :2 WHERE lvakeyi = :1";
// The rows of variant types that no longer exist.
constexpr char kLostTypes[] = "SELECT lvakeyi, lvakvtkeyi FROM %T WHERE lvalgokeyi IN <LVALGOKEYI_CLAUSE> AND "
                              "lvakvtkeyi != 0 AND NOT EXISTS (SELECT 1 FROM kvt WHERE kvtkeyi = lvakvtkeyi )";

// The cast is unchecked, so the list must hold lvaKeyObj entries and i must lie inside it. The
// reference points at the list's own entry, not at a copy.
const lvaKeyObj &VariantAt(const ZTObjArr &keys, int32_t i) {
    return *static_cast<const lvaKeyObj *>(keys.GetAt(i));
}

// Compares only the first key column of each entry, so it suits lists of single-column keys such
// as variant types.
bool HoldsKey(const ZTObjArr &keys, int32_t key) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (SqlFirstKey(keys.GetAt(i)) == key)
            return true;
    return false;
}

// The smallest variant type of the list; 0 for an empty one.
int32_t SmallestType(const ZTObjArr &types) {
    int32_t smallest = 0;
    for (int32_t i = 0; i < types.GetCount(); ++i) {
        const int32_t type = SqlFirstKey(types.GetAt(i));
        // The test for i == 0 lets the first type replace the starting 0, which would otherwise
        // stay the smallest. For 8, 5, 9 the value goes 8, 5, 5.
        if (i == 0 || type < smallest)
            smallest = type;
    }
    return smallest;
}

// A variant without a stored thumbnail simply has none.
int32_t NoThumbnailIsNone(int32_t rc) {
    return rc == VESKNGERR_THN_NOT_IN_DB ? 0 : rc;
}

// The thumbnail's picture as the bytes of its row; none for a null or empty reference.
int32_t SerialiseThumbnail(const ZTBitMapRef *thumbnail, ZTBinary &bytes, bool &given) {
    // given tells the caller whether bytes was filled. Without a picture the result is still 0 and
    // bytes stays untouched, so callers must test given and not the return code alone.
    given = thumbnail && !thumbnail->IsEmpty();
    return given ? WriteObjectToBlob(*thumbnail->GetBitMap(), bytes) : 0;
}

// One statement per list of at most 1000 keys, its marker replaced by the list.
int32_t ForEachInList(const ZTKeyArr &keys, const char *sql, const char *marker,
                      const std::function<int32_t(const ZTString &)> &run) {
    // Long key lists are split so that no IN list grows beyond its limit: 2500 keys give three
    // statements with 1000, 1000 and 500 keys. The first statement that fails ends the run, and
    // those before it have already been carried out.
    ZTStrArr lists;
    int32_t rc = BuildIntInLists(keys, lists);
    for (int32_t l = 0; rc == 0 && l < lists.GetCount(); ++l) {
        std::string text = sql;
        SqlReplaceAll(text, marker, std::string(lists.GetAt(l).GetText(), lists.GetAt(l).GetLength()));
        rc = run(ZTString(text.c_str()));
    }
    return rc;
}

} // namespace logo_variants

using namespace logo_variants;

// --- lookups and lists

LLogoVariant *LogoMgrImpl::FindVariant(const lvaKeyObj &key) {
    auto *variant = dynamic_cast<LLogoVariant *>(ObjectMgr(Registry(), LLogoVariant::kStoreId).Find(key));
    // An object in state 4 is treated as absent although the store still has it, so the lists skip
    // it and the writes answer VESKNGERR_LVA_NOTFOUND. Code here should reach variants through
    // this method and not through the store directly.
    return variant && variant->GetState() != 4 ? variant : nullptr;
}

LLogoVariant *LogoMgrImpl::GetLogoVariant(const lvaKeyObj &key) {
    return FindVariant(key);
}

int32_t LogoMgrImpl::GetLogoVariantLock(const lvaKeyObj &key) {
    const LLogoVariant *variant = FindVariant(key);
    // A 0 comes back both for a stored 0 and for a variant the store does not hold. The folder is
    // not read for this, so the answer is only meaningful once its variants are loaded.
    return variant ? static_cast<int32_t>(variant->GetData().lvaspes) : 0;
}

int32_t LogoMgrImpl::EnsureVariants(int32_t logo) {
    // A folder is read once; after that the store answers until the folder leaves
    // m_variantsLoaded. The database is therefore not asked again when a list is merely repeated.
    return m_variantsLoaded.Find(logo) >= 0 ? 0 : LoadLogoVariants(lgoKeyObj(logo));
}

int32_t LogoMgrImpl::SelectVariants(const lgoKeyObj &logo, const kvtKeyObj &variantType, ZTObjArr &keys) {
    // Emptied first, so a caller sees no keys of an earlier call when reading the folder fails.
    keys.Reset(0);
    const int32_t rc = EnsureVariants(logo.lgokeyi);
    if (rc != 0)
        return rc;
    // A part of the selector that is 0 or default-built does not restrict the result. With a
    // default kvtKeyObj the rows of all variant types of the folder come back, which
    // GetLogoVariants relies on.
    return ObjectMgr(Registry(), LLogoVariant::kStoreId)
        .Select(LogoVariantSelector(ktyKeyObj(0), logo, lvaKeyObj(), variantType), keys, 0);
}

int32_t LogoMgrImpl::SelectVariantRows(int32_t variantKey, ZTObjArr &keys) {
    keys.Reset(0);
    if (variantKey == 0)
        return 0; // 0 would let every variant pass
    // Unlike SelectVariants this reads nothing in: it finds only rows already in the store,
    // whatever folder they belong to. The 0 beside the variant key leaves the variant type open.
    return ObjectMgr(Registry(), LLogoVariant::kStoreId)
        .Select(LogoVariantSelector(ktyKeyObj(0), lgoKeyObj(0), lvaKeyObj(variantKey, 0), kvtKeyObj()), keys, 0);
}

int32_t LogoMgrImpl::GetLogoVariants(const lgoKeyObj &logo, ZTObjArr &keys) {
    return SelectVariants(logo, kvtKeyObj(), keys);
}

int32_t LogoMgrImpl::GetLogoVariantsOfType(const lgoKeyObj &logo, const kvtKeyObj &variantType, ZTObjArr &keys) {
    return SelectVariants(logo, variantType, keys);
}

// Each entry carries the full key of variant and variant type, so with an open type a variant
// serving types 7 and 9 appears twice under the same name.
int32_t LogoMgrImpl::FillLogoVariantObjListOfType(const lgoKeyObj &logo, const kvtKeyObj &variantType, LBObjArr &list) {
    list.DeleteAll();
    ZTObjArr keys;
    int32_t rc = SelectVariants(logo, variantType, keys);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const LLogoVariant *variant = FindVariant(VariantAt(keys, i)))
            rc = list.Add(variant->GetData().lvabezc, variant->GetKey());
    return rc;
}

int32_t LogoMgrImpl::FillLogoVariantObjList(const lgoKeyObj &logo, LBObjArr &list) {
    return FillLogoVariantObjListOfType(logo, kvtKeyObj(), list);
}

// Entries carry the variant key alone. That is unambiguous for one given variant type, since a
// variant has one row per type; for an open type FillLogoVariantNames removes the repeats.
int32_t LogoMgrImpl::FillLogoVariantNamesOfType(const lgoKeyObj &logo, const kvtKeyObj &variantType, LBArray2 &names) {
    names.Reset(0);
    ZTObjArr keys;
    int32_t rc = SelectVariants(logo, variantType, keys);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const LLogoVariant *variant = FindVariant(VariantAt(keys, i)))
            rc = names.Add(variant->GetData().lvabezc, variant->GetData().lvakeyi);
    return rc;
}

int32_t LogoMgrImpl::FillLogoVariantNames(const lgoKeyObj &logo, LBArray2 &names) {
    names.Reset(0);
    ZTObjArr keys;
    int32_t rc = SelectVariants(logo, kvtKeyObj(), keys);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const LLogoVariant *variant = FindVariant(VariantAt(keys, i));
        // The selection returns a row per variant type, so the key is looked up before it is
        // added. Rows (20,7) and (20,9) give one entry for 20, with the name of whichever row
        // comes first.
        if (variant && names.FindKey(variant->GetData().lvakeyi) < 0)
            rc = names.Add(variant->GetData().lvabezc, variant->GetData().lvakeyi);
    }
    return rc;
}

int32_t LogoMgrImpl::HasVariants(const lgoKeyObj &logo) {
    // Once the folder is read the store is asked, since it also reflects the objects of a running
    // operation. Otherwise a COUNT is enough and spares loading and repairing the folder.
    if (m_variantsLoaded.Find(logo.lgokeyi) >= 0) {
        ZTObjArr keys;
        return GetLogoVariants(logo, keys) == 0 && keys.GetCount() > 0 ? 1 : 0;
    }
    GenericDBMgr statements(GetSessionSQLAccess(), nullptr);
    int32_t count = 0;
    const int32_t rc =
        SqlCount(statements, lvaKeyObj(), LogoMgrImpl::kSqlCountLogoVariants, {SqlBind::Int(1, logo.lgokeyi)}, count);
    // A failed count is answered like an empty folder, because the result has no room for an
    // error.
    return rc == 0 && count > 0 ? 1 : 0;
}

// --- reading and repairing

int32_t LogoMgrImpl::LoadLogoVariants(const lgoKeyObj &logo) {
    ZTObjArr rows;
    int32_t rc = ClientLvaMgr(Registry()).LoadByLgo(logo, rows);
    ObjectMgr store(Registry(), LLogoVariant::kStoreId);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto &row = *static_cast<const lvaData *>(rows.GetAt(i));
        // Variant key and variant type together identify a stored object; the variant key alone is
        // shared by all rows of the variant.
        const lvaKeyObj key(row.lvakeyi, row.lvakvtkeyi);
        // A variant made or moved here before the folder's variants were read is held already,
        // and what the store holds is newer than the row.
        if (store.Find(key))
            continue;
        rc = AddToStore(Registry(), LLogoVariant::kStoreId, key, new LLogoVariant(Registry(), row), 0);
    }
    // Noted only when every row was stored, so a failed read is tried again by the next
    // EnsureVariants. The note precedes the repair, so an error from the repair does not cause a
    // second read.
    if (rc == 0)
        rc = m_variantsLoaded.Add(logo.lgokeyi);
    if (rc != 0)
        return rc;
    ZTKeyArr one;
    rc = one.Add(logo.lgokeyi);
    return rc ? rc : SyncVariantsWithVariantTypes(one);
}

// Works in two halves. First the rows whose variant type no longer exists are deleted from table
// and store, then each variant that lacks a row for an existing type gets it through
// CompleteVariantTypes. The second half looks only at what the first one left.
int32_t LogoMgrImpl::SyncVariantsWithVariantTypes(const ZTKeyArr &logos) {
    if (logos.GetCount() == 0)
        return 0;
    SQLAccess *access = GetSessionSQLAccess();
    if (!access)
        return ZTErr::SQL_DISCON;
    const lvaKeyObj model;
    // The rows about to go leave the store too: a list must not offer a variant row that is gone.
    ZTObjArr lost;
    // The keys are collected before the DELETE, because afterwards the same condition would match
    // nothing and the store could not be told which objects to drop. The condition must stay the
    // same as that of kSqlDeleteOrphanLogoVariants.
    int32_t rc = ForEachInList(logos, kLostTypes, "<LVALGOKEYI_CLAUSE>", [&](const ZTString &sql) {
        ZTObjArr rows;
        int32_t rc = SqlFetchAll(access, model, sql, {}, rows);
        for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
            rc = lost.Add(*rows.GetAt(i));
        return rc;
    });
    if (rc == 0)
        rc = ForEachInList(logos, LogoMgrImpl::kSqlDeleteOrphanLogoVariants, "<LVALGOKEYI_CLAUSE>",
                           [&](const ZTString &sql) {
                               int32_t rc = CompileForDataSet(model, access, sql);
                               return rc ? rc : access->Execute(0);
                           });
    // The deleted rows must not be found again by a read by key.
    DropCachedTables(Registry(), {"lva"});
    // Only after a successful delete; if it failed, the stored objects are left as they were.
    if (rc == 0)
        ObjectMgr(Registry(), LLogoVariant::kStoreId).RemoveMany(lost);

    // The result is read to its end into these two lists before anything is completed, because the
    // loop below compiles and runs further statements on the same access.
    ZTObjArr found;  // lvaKeyObj of the rows that lack a variant type
    ZTKeyArr owners; // the catalogue type of each, at the same position
    if (rc == 0)
        rc =
            ForEachInList(logos, LogoMgrImpl::kSqlIncompleteLogoVariants, "<LGOKEYI_CLAUSE>", [&](const ZTString &sql) {
                return SqlEachRowFor(access, model, sql, {}, [&](SQLAccess *c) {
                    int32_t variant = 0, variantType = 0, catalogType = 0;
                    int32_t rc = SqlReadColumns(c, variant, variantType, catalogType);
                    if (rc == 0)
                        rc = found.Add(lvaKeyObj(variant, variantType));
                    if (rc == 0)
                        rc = owners.Add(catalogType);
                    return rc;
                });
            });
    // The loop reads both lists with one index, so it may only run when they are equally long.
    if (rc != 0 || found.GetCount() == 0 || found.GetCount() != owners.GetCount())
        return rc;

    ClientCatalogTypeMgr catalogTypes(Registry());
    // The query returns a line for each existing row of an incomplete variant. If variant 20 has
    // types 7 and 9 and lacks 11, both (20,7) and (20,9) are found; the first completes the
    // variant and this list makes the second a no-op.
    ZTKeyArr handled;
    bool haveCurrent = false;
    int32_t current = 0, clusters = 0;
    ZTObjArr candidates;
    kvtKeyObj preferred;
    for (int32_t i = 0; rc == 0 && i < found.GetCount(); ++i) {
        const lvaKeyObj &entry = VariantAt(found, i);
        if (handled.Find(entry.lvakeyi) >= 0)
            continue;
        // The data of a catalogue type is fetched again only when the owner changes from one entry
        // to the next. haveCurrent is needed because current starts at 0 and must not pass for an
        // owner already read.
        if (!haveCurrent || owners.GetAt(i) != current) {
            haveCurrent = true;
            current = owners.GetAt(i);
            const ktyKeyObj catalogType(current);
            if ((rc = catalogTypes.GetVariantTypeKeys(catalogType, candidates)) != 0)
                break;
            // Decides where the candidates come from. Without clusters all variant types of the
            // catalogue type apply, and the list just read serves every variant of it; with
            // clusters the list has to be built for each variant.
            clusters = ClientCluMgr(Registry()).CountByKty(catalogType);
            if (clusters == 0) {
                catalogTypes.GetDefaultVariantType(catalogType, preferred);
                // CompleteVariantTypes takes the preferred type as the row to copy from, so a
                // catalogue type without a default falls back to its smallest type.
                if (preferred.kvtkeyi == 0)
                    preferred.kvtkeyi = SmallestType(candidates);
            }
        }
        if (clusters > 0) {
            // The variant types of the clusters the variant's rows belong to.
            candidates.Reset(0);
            // The answer depends on the variant, so it is asked anew for each one. BindInt counts
            // from 0 here, so position 0 is the statement's :1, whereas the SqlBind calls
            // elsewhere use the number in the text.
            rc = CompileForDataSet(model, access, ZTString(LogoMgrImpl::kSqlClusterVariantTypesOfLogoVariant));
            if (rc == 0)
                rc = access->BindInt(0, entry.lvakeyi);
            if (rc == 0)
                rc = access->Execute(0);
            if (rc == 0)
                rc = ZTFetchAllRows(access, kvtKeyObj(), candidates);
            if (rc != 0)
                break;
            catalogTypes.GetDefaultVariantType(ktyKeyObj(current), preferred);
            if (preferred.kvtkeyi == 0)
                preferred.kvtkeyi = SmallestType(candidates);
        }
        // A row whose own type is not among the candidates does not start a completion. The
        // variant is not noted as handled, so another of its rows can still do so.
        if (!HoldsKey(candidates, entry.lvakvtkeyi))
            continue;
        // Noted as handled only on success. An error ends the loop, and the variants completed
        // before it are not touched again here.
        rc = CompleteVariantTypes(entry, candidates, preferred);
        if (rc == 0)
            rc = handled.Add(entry.lvakeyi);
    }
    return rc;
}

int32_t LogoMgrImpl::CompleteVariantTypes(const lvaKeyObj &variant, const ZTObjArr &variantTypes,
                                          const kvtKeyObj &preferred) {
    // A row of variant type 0 is not bound to a type, so there is nothing to complete.
    if (variant.lvakvtkeyi == 0)
        return 0;
    return RunInSessionTransaction(Registry(), {"lva", "bvw"}, [&]() -> int32_t {
        ZTObjArr present;
        // What is present is judged by the store, not by the table, so the variant's folder should
        // have been read before. If no row is held and types are asked for, the call ends with
        // VESKNGERR_LVA_NOTFOUND.
        int32_t rc = SelectVariantRows(variant.lvakeyi, present);
        if (rc != 0)
            return rc;
        auto typeAt = [&](int32_t i) { return VariantAt(present, i).lvakvtkeyi; };
        auto hasRow = [&](int32_t type) {
            for (int32_t i = 0; i < present.GetCount(); ++i)
                if (typeAt(i) == type)
                    return true;
            return false;
        };
        // Only types without a row are collected, so repeating the call with the same types writes
        // nothing. For rows 7 and 9 and wanted types 7, 9, 11 only 11 is left.
        ZTObjArr missing;
        for (int32_t i = 0; rc == 0 && i < variantTypes.GetCount(); ++i)
            if (!hasRow(SqlFirstKey(variantTypes.GetAt(i))))
                rc = missing.Add(*variantTypes.GetAt(i));
        if (rc != 0 || missing.GetCount() == 0)
            return rc;

        // The row to copy from is the one of the preferred type if the variant has it. A preferred
        // type of 0 means no preference and skips this search.
        int32_t from = -1;
        for (int32_t i = 0; from < 0 && preferred.kvtkeyi != 0 && i < present.GetCount(); ++i)
            if (typeAt(i) == preferred.kvtkeyi)
                from = i;
        // Otherwise the row with the smallest type serves, the first one among equals. For types
        // 7, 3, 9 index 0 fails against the 3, index 1 passes against all, and from becomes 1.
        // Every present row is compared, so the choice does not depend on the order of the
        // selection.
        for (int32_t i = 0; from < 0 && i < present.GetCount(); ++i) {
            bool smallest = true;
            for (int32_t n = 0; n < present.GetCount() && smallest; ++n)
                smallest = typeAt(n) > typeAt(i) || (typeAt(n) == typeAt(i) && n >= i);
            if (smallest)
                from = i;
        }
        LLogoVariant *source = from >= 0 ? FindVariant(VariantAt(present, from)) : nullptr;
        if (!source)
            return VESKNGERR_LVA_NOTFOUND;
        // Taken as a copy, since it becomes the pattern for the new rows: name, category, lock and
        // folder all come from the source.
        const lvaData row = source->GetData();
        ZTBinary content, thumbnail;
        ZTKeyArr images;
        // Everything the new rows need is read from the source before the first insert, so a read
        // error leaves the tables unchanged.
        rc = source->ReadBlobBinary(content);
        bool withThumbnail = false;
        if (rc == 0) {
            const int32_t read = ThumbnailMgr(Registry()).GetThumbnailBlob(source->GetThumbnailKey(), 1, thumbnail, 0);
            // A missing or empty thumbnail does not stop the completion; the new rows then get
            // none either. Any other read error does.
            withThumbnail = read == 0 && !thumbnail.IsEmpty();
            rc = NoThumbnailIsNone(read);
        }
        if (rc == 0)
            rc = source->GetImageKeys(images);
        ZTObjArr made;
        // The folder is the source row's own, and it must be in the store too, because
        // CreateLogoVariantRows looks it up.
        if (rc == 0)
            rc = CreateLogoVariantRows(lgoKeyObj(row.lvalgokeyi), &missing, row, content, made, images,
                                       withThumbnail ? &thumbnail : nullptr);
        return rc;
    });
}

// --- writes

int32_t LogoMgrImpl::CreateLogoVariantRows(const lgoKeyObj &logo, const ZTObjArr *variantTypes, const lvaData &row,
                                           const ZTBinary &content, ZTObjArr &keys, const ZTKeyArr &images,
                                           const ZTBinary *thumbnail) {
    // A copy, because the folder key is overwritten below and the caller's row is const.
    lvaData copy = row;
    keys.Reset(0);
    return RunInSessionTransaction(Registry(), {"lva", "bvw"}, [&]() -> int32_t {
        // Checked before the first insert, so an unknown folder leaves no rows behind.
        if (!FindLogo(logo.lgokeyi))
            return VESKNGERR_LGO_NOTFOUND;
        copy.lvalgokeyi = logo.lgokeyi;
        ClientLvaMgr rows(Registry());
        // With a type list there is one row per listed type, and with a null pointer the single
        // row the data describes. The keys returned drive all the following steps, so blobs,
        // thumbnails, usages and objects match exactly the rows inserted.
        int32_t rc =
            variantTypes ? rows.InsertForVariantTypes(copy, *variantTypes, keys) : rows.InsertReturningKey(copy, keys);
        ClientBloMgr blobs(Registry());
        // Each variant-type row has its own blob with the same bytes. Variant 20 made for types 7
        // and 9 gets one blob for each, so later a change of content for one type leaves the other
        // alone.
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
            bloData blob;
            blob.bloobjkeyi = VariantAt(keys, i).lvakeyi;
            blob.blotyps = LLogoVariant::kBlobType;
            blob.blokavkeyi = VariantAt(keys, i).lvakvtkeyi;
            blob.bloblob = content;
            rc = blobs.InsertOrUpdate(blob);
        }
        ClientThnMgr thumbnails(Registry());
        for (int32_t i = 0; rc == 0 && thumbnail && i < keys.GetCount(); ++i) {
            thnData picture;
            picture.thnobjkeyi = VariantAt(keys, i).lvakeyi;
            picture.thntyps = LLogoVariant::kThumbnailType;
            picture.thnkavkeyi = VariantAt(keys, i).lvakvtkeyi;
            picture.thnthnb = *thumbnail;
            rc = thumbnails.InsertOrUpdate(picture);
        }
        ClientBvwMgr usages(Registry());
        // One usage per row and image: two variant types and three images make six entries. An
        // empty image list adds none.
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
            for (int32_t m = 0; rc == 0 && m < images.GetCount(); ++m)
                rc = usages.Insert(
                    bvwKeyObj(VariantAt(keys, i).lvakeyi, kLogoUsage, VariantAt(keys, i).lvakvtkeyi, images.GetAt(m)));
        // Last, after all rows are written, so that an insert that fails puts no object into the
        // store. Each object gets the shared data with its own key pair.
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
            lvaData stored = copy;
            stored.lvakeyi = VariantAt(keys, i).lvakeyi;
            stored.lvakvtkeyi = VariantAt(keys, i).lvakvtkeyi;
            rc = AddToStore(Registry(), LLogoVariant::kStoreId, VariantAt(keys, i),
                            new LLogoVariant(Registry(), stored), 0);
        }
        return rc;
    });
}

int32_t LogoMgrImpl::CreateFromContent(const lgoKeyObj &logo, const ZTObjArr *variantTypes, const lvaData &row,
                                       ZTBlob &content, ZTObjArr &keys, const ZTKeyArr &images,
                                       const ZTBitMapRef *thumbnail) {
    keys.Reset(0);
    ZTBinary bytes, picture;
    bool withThumbnail = false;
    // Content and picture are turned into bytes before the transaction begins; if either fails,
    // nothing is written and keys stays empty.
    int32_t rc = ClientBlobMgr(Registry()).WriteObject(content, bytes);
    if (rc == 0)
        rc = SerialiseThumbnail(thumbnail, picture, withThumbnail);
    if (rc == 0)
        rc = CreateLogoVariantRows(logo, variantTypes, row, bytes, keys, images, withThumbnail ? &picture : nullptr);
    return rc;
}

int32_t LogoMgrImpl::CreateLogoVariantFromContent(const lgoKeyObj &logo, const lvaData &row, ZTBlob &content,
                                                  ZTObjArr &keys, const ZTKeyArr &images,
                                                  const ZTBitMapRef *thumbnail) {
    return CreateFromContent(logo, nullptr, row, content, keys, images, thumbnail);
}

int32_t LogoMgrImpl::CreateLogoVariantForTypesFromContent(const lgoKeyObj &logo, const ZTObjArr &variantTypes,
                                                          const lvaData &row, ZTBlob &content, ZTObjArr &keys,
                                                          const ZTKeyArr &images, const ZTBitMapRef *thumbnail) {
    return CreateFromContent(logo, &variantTypes, row, content, keys, images, thumbnail);
}

int32_t LogoMgrImpl::UpdateSharedColumns(const lvaData &row) {
    GenericDBMgr statements(GetSessionSQLAccess(), nullptr);
    // This also covers the row the caller is about to update. The caller's following Update writes
    // the remaining columns of that one row.
    const int32_t rc = SqlExecute(statements, row, kUpdateShared,
                                  {SqlBind::Int(1, row.lvakeyi), SqlBind::WText(2, row.lvabezc),
                                   SqlBind::Int(3, row.lvarakkeyi), SqlBind::Short(4, row.lvaspes)});
    // The other variant-type rows changed past the row cache.
    DropCachedTables(Registry(), {"lva"});
    return rc;
}

// Only these three columns belong to the variant as a whole; the version count and the other
// columns stay separate for each variant type. If the rows cannot be selected the method just
// ends, as the table is already right.
void LogoMgrImpl::MirrorSharedColumns(const lvaKeyObj &variant, const lvaData &row) {
    ZTObjArr keys;
    if (SelectVariantRows(variant.lvakeyi, keys) != 0)
        return;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // The caller has already given this row its full data with SetData.
        if (VariantAt(keys, i).lvakvtkeyi == variant.lvakvtkeyi)
            continue;
        LLogoVariant *other = FindVariant(VariantAt(keys, i));
        if (!other)
            continue;
        lvaData changed = other->GetData();
        changed.lvabezc = row.lvabezc;
        changed.lvarakkeyi = row.lvarakkeyi;
        changed.lvaspes = row.lvaspes;
        other->SetData(changed);
    }
}

int32_t LogoMgrImpl::UpdateLogoVariant(const lvaKeyObj &variant, const lvaData &row) {
    return RunInSessionTransaction(Registry(), {"lva"}, [&]() -> int32_t {
        LLogoVariant *held = FindVariant(variant);
        if (!held)
            return VESKNGERR_LVA_NOTFOUND;
        // Apart from key and version count, all columns are taken from the caller, the folder key
        // included. The caller must therefore pass a complete row and not just the changed fields.
        lvaData changed = row;
        // The row written is the one asked for, whatever key the caller's row carries.
        changed.lvakeyi = variant.lvakeyi;
        changed.lvakvtkeyi = variant.lvakvtkeyi;
        // Counted on from the held row, not from the caller's: if the store has 4 and the caller's
        // row says 2, 5 is written.
        changed.lvavnrs = static_cast<int16_t>(held->GetData().lvavnrs + 1);
        int32_t rc = UpdateSharedColumns(changed);
        if (rc == 0)
            rc = ClientLvaMgr(Registry()).Update(0, changed);
        if (rc != 0)
            return rc;
        // The stored objects change only after both statements succeeded, so a failed write leaves
        // them with their old data.
        held->SetData(changed);
        MirrorSharedColumns(variant, changed);
        return 0;
    });
}

int32_t LogoMgrImpl::UpdateLogoVariantFromContent(const lvaKeyObj &variant, const lvaData &row, ZTBlob &content,
                                                  const ZTKeyArr &images, const ZTBitMapRef *thumbnail) {
    ZTBinary bytes;
    // Serialised ahead of the transaction, so content that cannot be written leaves row, blob and
    // usages unchanged.
    const int32_t rc = ClientBlobMgr(Registry()).WriteObject(content, bytes);
    return rc ? rc : UpdateLogoVariantWithContent(variant, row, bytes, images, thumbnail);
}

int32_t LogoMgrImpl::UpdateLogoVariantWithContent(const lvaKeyObj &variant, const lvaData &row, const ZTBinary &content,
                                                  const ZTKeyArr &images, const ZTBitMapRef *thumbnail) {
    return RunInSessionTransaction(Registry(), {"lva", "bvw"}, [&]() -> int32_t {
        LLogoVariant *held = FindVariant(variant);
        if (!held)
            return VESKNGERR_LVA_NOTFOUND;
        // Starts from the held row and takes over only the columns listed here. Unlike in
        // UpdateLogoVariant, the folder and any column not named keep their values, whatever the
        // caller's row says.
        lvaData changed = held->GetData();
        changed.lvabezc = row.lvabezc;
        changed.lvarakkeyi = row.lvarakkeyi;
        changed.lvaspes = row.lvaspes;
        changed.lvabldkeyi = row.lvabldkeyi;
        changed.lvaislc = row.lvaislc;
        changed.lvarkikeyi = row.lvarkikeyi;
        changed.lvavnrs = static_cast<int16_t>(held->GetData().lvavnrs + 1);
        int32_t rc = UpdateSharedColumns(changed);
        if (rc == 0)
            rc = ClientLvaMgr(Registry()).Update(0, changed);
        if (rc == 0) {
            // The content is written for this variant type only; the variant's other rows keep
            // their blobs, while name, category and lock are shared with them.
            bloData blob;
            blob.bloobjkeyi = variant.lvakeyi;
            blob.blotyps = LLogoVariant::kBlobType;
            blob.blokavkeyi = variant.lvakvtkeyi;
            blob.bloblob = content;
            rc = ClientBloMgr(Registry()).UpdateOrInsert(0, blob);
        }
        ZTBinary picture;
        bool withThumbnail = false;
        if (rc == 0)
            rc = SerialiseThumbnail(thumbnail, picture, withThumbnail);
        // No picture given means no change: the stored thumbnail stays and is not deleted.
        if (rc == 0 && withThumbnail) {
            thnData stored;
            stored.thnobjkeyi = variant.lvakeyi;
            stored.thntyps = LLogoVariant::kThumbnailType;
            stored.thnkavkeyi = variant.lvakvtkeyi;
            stored.thnthnb = picture;
            rc = ClientThnMgr(Registry()).UpdateOrInsert(0, stored);
            if (rc == 0)
                rc = ThumbnailMgr(Registry()).SetThumbnail(held->GetThumbnailKey(), 1, *thumbnail, 1);
        }
        // The usages are replaced as a whole: the old ones go first and the given images are then
        // inserted. The caller must pass all images of the content, and an empty list leaves the
        // row without usages.
        ClientBvwMgr usages(Registry());
        if (rc == 0)
            rc = usages.DeleteByLogoVariant(variant);
        for (int32_t m = 0; rc == 0 && m < images.GetCount(); ++m)
            rc = usages.Insert(bvwKeyObj(variant.lvakeyi, kLogoUsage, variant.lvakvtkeyi, images.GetAt(m)));
        if (rc == 0)
            rc = ClientBlobMgr(Registry()).WriteBlob(held->GetBlobKey(), content, 1);
        if (rc != 0)
            return rc;
        held->SetData(changed);
        MirrorSharedColumns(variant, changed);
        return 0;
    });
}

int32_t LogoMgrImpl::MoveLogoVariant(const lvaKeyObj &variant, const lgoKeyObj &logo) {
    return RunInSessionTransaction(Registry(), {"lva"}, [&]() -> int32_t {
        LLogoVariant *held = FindVariant(variant);
        if (!held)
            return VESKNGERR_LVA_NOTFOUND;
        // A move to the folder the variant is already in ends here, before any statement runs.
        if (held->GetData().lvalgokeyi == logo.lgokeyi)
            return 0;
        if (!FindLogo(logo.lgokeyi))
            return VESKNGERR_LGO_NOTFOUND;
        GenericDBMgr statements(GetSessionSQLAccess(), nullptr);
        // The empty lvaData only supplies the table for the statement; its values are not written.
        const int32_t rc = SqlExecute(statements, lvaData(), kMoveVariant,
                                      {SqlBind::Int(1, variant.lvakeyi), SqlBind::Int(2, logo.lgokeyi)});
        DropCachedTables(Registry(), {"lva"});
        if (rc != 0)
            return rc;
        ZTObjArr keys;
        ZTDiscard(SelectVariantRows(variant.lvakeyi, keys),
                  "the move is stored; the held rows follow what can be read");
        // All held rows of the variant follow, not just the one asked for. The target folder may
        // still be unread: when it is read later, LoadLogoVariants finds these objects in the
        // store and leaves them as they are.
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (LLogoVariant *row = FindVariant(VariantAt(keys, i))) {
                lvaData moved = row->GetData();
                moved.lvalgokeyi = logo.lgokeyi;
                row->SetData(moved);
            }
        return 0;
    });
}

int32_t LogoMgrImpl::DeleteLogoVariant(const lvaKeyObj &variant) {
    ZTObjArr one;
    const int32_t rc = one.Add(variant);
    return rc ? rc : DeleteLogoVariants(one);
}

int32_t LogoMgrImpl::DeleteLogoVariants(const ZTObjArr &variants) {
    return RunInSessionTransaction(Registry(), {"lva", "bvw"}, [&]() -> int32_t {
        // A row of a specific variant type stands for every variant-type row of its variant.
        ZTObjArr expanded;
        int32_t rc = 0;
        // Keeps the list free of duplicates, as callers may name several rows of one variant and
        // each of them expands to the same set.
        auto addOnce = [&](const lvaKeyObj &key) {
            for (int32_t i = 0; i < expanded.GetCount(); ++i)
                if (VariantAt(expanded, i).lvakeyi == key.lvakeyi &&
                    VariantAt(expanded, i).lvakvtkeyi == key.lvakvtkeyi)
                    return 0;
            return expanded.Add(key);
        };
        for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
            const lvaKeyObj &key = VariantAt(variants, i);
            rc = addOnce(key);
            ZTObjArr rows;
            // With (20,7) and (20,9) in the store, asking for (20,7) deletes both. A key with type
            // 0 is taken as it stands and not expanded.
            if (rc == 0 && key.lvakvtkeyi != 0)
                rc = SelectVariantRows(key.lvakeyi, rows);
            for (int32_t n = 0; rc == 0 && n < rows.GetCount(); ++n)
                rc = addOnce(VariantAt(rows, n));
        }
        // Blob and thumbnail have keys of their own, built from variant key, kind and variant
        // type, so both lists are derived from the expanded rows.
        ZTObjArr blobKeys, thumbnailKeys;
        ClientBvwMgr usages(Registry());
        for (int32_t i = 0; rc == 0 && i < expanded.GetCount(); ++i) {
            const lvaKeyObj &key = VariantAt(expanded, i);
            rc = blobKeys.Add(bloKeyObj(key.lvakeyi, LLogoVariant::kBlobType, key.lvakvtkeyi));
            if (rc == 0)
                rc = thumbnailKeys.Add(thnKeyObj(key.lvakeyi, LLogoVariant::kThumbnailType, key.lvakvtkeyi));
            if (rc == 0)
                rc = usages.DeleteByLogoVariant(key);
        }
        // The usages are gone by now; the variant rows follow, then blobs and thumbnails. The
        // first error skips the rest and is returned from the transaction body.
        if (rc == 0 && expanded.GetCount() > 0)
            rc = ClientLvaMgr(Registry()).DeleteMany(expanded);
        if (rc == 0 && blobKeys.GetCount() > 0)
            rc = ClientBloMgr(Registry()).DeleteMany(blobKeys);
        if (rc == 0 && thumbnailKeys.GetCount() > 0)
            rc = ClientThnMgr(Registry()).DeleteMany(thumbnailKeys);
        // The cached variants go with the commit of the transaction, this one or the caller's
        // it joined: rolled back, they are still what the database holds.
        if (rc == 0) {
            // The callback may run after this method has returned, when a caller's transaction was
            // joined. It therefore shares ownership of a copy of the keys and holds the context
            // instead of this object or the local list.
            auto gone = std::make_shared<ZTObjArr>(expanded);
            ZTUnknown *context = Registry();
            DBTransaction::AfterEnd(GetSessionSQLAccess(), [context, gone](bool committed) {
                if (committed)
                    ObjectMgr(context, LLogoVariant::kStoreId).RemoveMany(*gone);
            });
        }
        return rc;
    });
}
