/*
 * Keeps the logos and logo variants of the Dunka edition in two object stores, finds logos by text
 * or by their place in the folder tree, and writes variants to the database. The Load methods fill
 * the stores through SQL; the key and list methods select from the stores alone, so the matching
 * load has to run first. Creating or updating a variant writes its rows in one session transaction
 * and changes the cached object only after that has succeeded. The blob and content forms turn
 * their input into bytes and then join the same two paths.
 */
#include "managers/domain/dunka/DunkaLogoMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTSqlLikeText.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "datamodel/mvlData.h"
#include "datamodel/thnData.h"
#include "db/SQLAccess.h"
#include "db/SQLOutParam.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/domain/dunka/DunkaLogoVariant.h"
#include "managers/objects/DunkaLogoKeyObj.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/proxies/ClientDunkaVLMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientLvaMgr.h"
#include "managers/proxies/ClientMvlMgr.h"
#include "managers/proxies/ClientThnMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/DunkaLogo.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/LogoVariantSelector.h"
#include "managers/values/TextCriterion.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/domain/dunka/DunkaSql.h"
#include "managers/domain/dunka/DunkaLogoSelector.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Text id of the name given to a folder whose VL is 0, which has no catalogue type to take a name
// from.
constexpr int32_t kLogosText = 0x50011;
// Compared with the last decimal digit of an asset number in CreatePcsId.
constexpr int32_t kAssetTypeOfLogoVariant = 2;
constexpr int16_t kLogoUsage = 2;

// Four branches stand in for two outer joins: an entry may have or lack a katatv row (visibility)
// and a wfs_katwtr row (VL), and a missing one is delivered as 0. The branches exclude each other
// through NOT EXISTS, so an entry with neither row still appears. LoadLogoVariants reads the
// columns by position, so their order must stay the same in the four branches and in the reader.
const char *const kLogoVariantsOfLogo =
    "SELECT DISTINCT i.katid, i.katdisp, a.katvis, w.vlid, r.refid, r.reftype FROM katinf i, katref r, katatv a, "
    "wfs_katwtr w WHERE i.katid = r.katid AND i.katid = a.katid AND i.katid = w.katid AND i.katvalid = 1 AND "
    "r.parentid = :1 UNION SELECT DISTINCT i.katid, i.katdisp, a.katvis, 0, r.refid, r.reftype FROM katinf i, katref "
    "r, katatv a WHERE i.katid = r.katid AND i.katid = a.katid AND i.katvalid = 1 AND r.parentid = :1 AND NOT EXISTS "
    "(SELECT 1 from wfs_katwtr w WHERE w.katid = i.katid) UNION SELECT DISTINCT i.katid, i.katdisp, 0, w.vlid, "
    "r.refid, r.reftype FROM katinf i, katref r, wfs_katwtr w WHERE i.katid = r.katid AND i.katid = w.katid AND "
    "i.katvalid = 1 AND r.parentid = :1 AND NOT EXISTS ( SELECT 1 FROM katatv  a WHERE a.katid = i.katid) UNION "
    "SELECT DISTINCT i.katid, i.katdisp, 0, 0, r.refid, r.reftype FROM katinf i, katref r WHERE i.katid = r.katid AND "
    "i.katvalid = 1 AND r.parentid = :1 AND NOT EXISTS ( SELECT 1 FROM katatv a WHERE a.katid = i.katid) AND NOT "
    "EXISTS (SELECT 1 from wfs_katwtr w WHERE w.katid = i.katid) ";

// Same four-way split as above, but for given logo keys and with the parent folder from katfld as
// third column. The placeholder occurs in each branch, so every occurrence has to be replaced. A
// logo with several parents or VLs comes back as several rows; AddLogoToCache keeps the first and
// ignores the rest.
const char *const kLogosByKey =
    "SELECT DISTINCT i.katid, i.katdisp, f.parentid, a.katvis, w.vlid FROM katinf i, katfld f, katatv a, wfs_katwtr w "
    "WHERE i.katid = f.katid AND i.katid = a.katid AND i.katid = w.katid AND i.katvalid = 1 AND i.katid IN "
    "(<LOGOKEYLIST>) UNION SELECT DISTINCT i.katid, i.katdisp, f.parentid, a.katvis, 0 FROM katinf i, katfld f, katatv "
    "a WHERE i.katid = f.katid AND i.katid = a.katid AND i.katvalid = 1 AND i.katid IN (<LOGOKEYLIST>) AND NOT EXISTS "
    "(SELECT 1 from wfs_katwtr w WHERE w.katid = i.katid) UNION SELECT DISTINCT i.katid, i.katdisp, f.parentid, 0, "
    "w.vlid FROM katinf i, katfld f, wfs_katwtr w WHERE i.katid = f.katid AND i.katid = w.katid AND i.katvalid = 1 AND "
    "i.katid IN (<LOGOKEYLIST>) AND NOT EXISTS (SELECT 1 FROM katatv  a WHERE a.katid = i.katid) UNION SELECT "
    "DISTINCT i.katid, i.katdisp, f.parentid, 0, 0 FROM katinf i, katfld f WHERE i.katid = f.katid AND i.katvalid = 1 "
    "AND i.katid IN (<LOGOKEYLIST>) AND NOT EXISTS (SELECT 1 FROM katatv a WHERE a.katid = i.katid) AND NOT EXISTS "
    "(SELECT 1 from wfs_katwtr w WHERE w.katid = i.katid) ";

// The search text is escaped, so that its "%" and "_" match themselves; the mode alone adds
// wildcards.
const char *const kSearchWithReferences =
    "SELECT i.katid FROM katinf i, wfs_katwtr w WHERE i.katid = w.katid AND i.katvalid = 1 AND i.kattyp = 1 AND "
    "(w.vlid = :2 OR w.vlid = 0) AND (i.katsrch LIKE :1 ESCAPE '\\' OR EXISTS (SELECT 1 FROM katinf i2, katref r "
    "WHERE i2.katid = r.katid AND r.parentid = i.katid AND i2.katsrch LIKE :1 ESCAPE '\\')) UNION SELECT i.katid FROM "
    "katinf i WHERE i.katvalid = 1 AND i.kattyp = 1 AND (i.katsrch LIKE :1 ESCAPE '\\' OR EXISTS (SELECT 1 FROM "
    "katinf i2, katref r WHERE i2.katid = r.katid AND r.parentid = i.katid AND i2.katsrch LIKE :1 ESCAPE '\\')) AND "
    "NOT EXISTS ( SELECT 1 FROM wfs_katwtr w WHERE w.katid = i.katid )";

// Differs from the statement above only in leaving out the names of referencing entries. Both use
// :1 for the pattern and :2 for the VL, so SearchLogos can bind them alike.
const char *const kSearchWithoutReferences =
    "SELECT i.katid FROM katinf i, wfs_katwtr w WHERE i.katid = w.katid AND i.katvalid = 1 AND i.kattyp = 1 AND "
    "(w.vlid = :2 OR w.vlid = 0) AND i.katsrch LIKE :1 ESCAPE '\\' UNION SELECT i.katid FROM katinf i WHERE "
    "i.katvalid = 1 AND i.kattyp = 1 AND i.katsrch LIKE :1 ESCAPE '\\' AND NOT EXISTS ( SELECT 1 FROM wfs_katwtr w "
    "WHERE w.katid = i.katid )";

// A stored procedure with its inputs bound by bindInputs and one number output at position
// outPosition.
int32_t CallProcedure(SQLAccess *cursor, const char *name, SqlBinds inputs, int16_t outPosition, SQLOutParam &output) {
    // A session without a connection is reported as an error here, so callers pass the cursor on
    // unchecked.
    if (!cursor)
        return ZTErr::SQL_DISCON;
    int32_t rc = cursor->LoadCommand(name);
    if (rc == 0)
        rc = SqlBindAll(cursor, inputs);
    if (rc == 0)
        rc = cursor->BindOutParam(outPosition, &output);
    // The output is bound to a variable of the caller, which must stay alive until Execute has
    // returned. Callers preset it to 0 and take a 0 afterwards as a refusal by the procedure, even
    // when the call itself succeeded.
    if (rc == 0)
        rc = cursor->Execute(0);
    return rc;
}

ZTWString Widened(const ZTString &text) {
    ZTWString out;
    out.AssignFromString(text, 0);
    return out;
}

// An 8-bit column widened.
int32_t ReadNarrowText(SQLAccess *cursor, int16_t column, ZTWString &out) {
    ZTString text;
    // The text is converted even when the read failed, so the result has to be checked before out
    // is used.
    const int32_t rc = cursor->GetValue(column, text);
    out = Widened(text);
    return rc;
}

// The array holds raw pointers to path arrays that it owns. Emptying it after the deletes makes a
// repeated call harmless, which GetPathToRoot relies on when it unwinds from a failed recursion.
void DeletePaths(ZTPtrArr &paths) {
    for (int32_t i = 0; i < paths.GetCount(); ++i)
        delete static_cast<ZTObjArr *>(paths.GetAt(i));
    paths.SetSize(0);
}

// The catalogue type of the VL among the mvl rows; 0 for none.
int32_t CatalogTypeOfVL(const ZTObjArr &vlRows, int32_t vl) {
    // The rows are searched in order and the first match counts. An unknown VL and a VL whose row
    // has no catalogue type both give 0, so callers can't tell them apart.
    for (int32_t i = 0; i < vlRows.GetCount(); ++i) {
        const auto *row = static_cast<const mvlData *>(vlRows.GetAt(i));
        if (row->mvlvlid == vl)
            return row->mvlktykeyi;
    }
    return 0;
}

// The bitmap of the reference as the bytes of a thn row; none for an empty reference.
int32_t ThumbnailBytes(const ZTBitMapRef &bitmap, ZTBinary &bytes, bool &given) {
    // An empty reference is a success with given set to false. The callers then leave the
    // thumbnail rows alone instead of writing an empty image.
    given = !bitmap.IsEmpty();
    return given ? WriteObjectToBlob(*bitmap.GetBitMap(), bytes) : 0;
}

// Update-or-insert lets creation and update share this helper, whether or not a thumbnail row
// exists yet.
int32_t WriteThumbnailRow(ZTUnknown *context, const thnKeyObj &key, const ZTBinary &bytes) {
    thnData row;
    row.thnobjkeyi = key.thnobjkeyi;
    row.thntyps = key.thntyps;
    row.thnkavkeyi = key.thnkavkeyi;
    row.thnthnb = bytes;
    return ClientThnMgr(context).UpdateOrInsert(0, row);
}

// The content row is found by the variant's two key parts together with the blob type, so the same
// key overwrites the earlier content.
int32_t WriteContentRow(ZTUnknown *context, const lvaKeyObj &key, const ZTBinary &content) {
    bloData row;
    row.bloobjkeyi = key.lvakeyi;
    row.blotyps = LLogoVariant::kBlobType;
    row.blokavkeyi = key.lvakvtkeyi;
    row.bloblob = content;
    return ClientBloMgr(context).UpdateOrInsert(0, row);
}

// Stops at the first failing insert and returns its error, which ends the surrounding transaction
// as failed. The keys are passed on as they stand, without filtering duplicates, and an empty
// array writes nothing.
int32_t InsertImageUsages(ZTUnknown *context, const lvaKeyObj &key, const ZTKeyArr &images) {
    ClientBvwMgr usages(context);
    int32_t rc = 0;
    for (int32_t i = 0; i < images.GetCount() && rc == 0; ++i)
        rc = usages.Insert(bvwKeyObj(key.lvakeyi, kLogoUsage, key.lvakvtkeyi, images.GetAt(i)));
    return rc;
}

} // namespace

DunkaLogoMgrImpl::~DunkaLogoMgrImpl() = default;

// Returns null for a logo that is not cached and never loads one. The object stays the property of
// the store, so callers must not delete it.
DunkaLogo *DunkaLogoMgrImpl::FindLogo(const DunkaLogoKeyObj &key) {
    return static_cast<DunkaLogo *>(ObjectMgr(Registry(), DunkaLogo::kStoreId).Find(key));
}

// Looks only in the store. Variants are cached here with 0 as the second key part, so a key to be
// found has to be built the same way.
DunkaLogoVariant *DunkaLogoMgrImpl::FindLogoVariant(const lvaKeyObj &key) {
    return static_cast<DunkaLogoVariant *>(ObjectMgr(Registry(), DunkaLogoVariant::kStoreId).Find(key));
}

// Finds the id under which orders are placed, from the login of the session's user. An empty
// login, a login without a row and a stored id of 0 all end in the same error, so a result of 0
// guarantees a usable, nonzero id.
int32_t DunkaLogoMgrImpl::GetOrderUserId(int32_t &id) {
    id = 0;
    ZTWString user;
    SQLAccess *cursor = GetSessionSQLAccessForUser(user);
    if (!cursor)
        return ZTErr::SQL_DISCON;
    if (!user.IsEmpty()) {
        // The login is compared exactly: "_" or "%" in a name must not pick another user's id.
        const int32_t rc = SqlReadFirstRow(cursor, "SELECT qelusrid FROM rt_usrmgt WHERE usrlogin = :1",
                                           {SqlBind::WText(1, user)}, {SqlColumnOut::Int(id)});
        // No row is not an SQL failure here; id is still 0 then and the final check turns it into
        // the order-user error.
        if (rc != 0 && rc != dunkasql::kEndOfData)
            return rc;
    }
    return id == 0 ? VESKNGERR_DUNKA_NO_ORDER_USER : 0;
}

// Takes the root from the parents of the VL folders of type 3, which must all agree. With no such
// row the method succeeds and the key stays 0, so callers have to test the key as well as the
// result.
int32_t DunkaLogoMgrImpl::GetSymbolRootKey(DunkaLogoKeyObj &key) {
    key.Clear();
    int32_t found = 0;
    const int32_t rc = SqlEachRow(GetSessionSQLAccess(),
                                  "SELECT DISTINCT katfld.parentid FROM katfld, wfs_vlkat WHERE katfld.katid = "
                                  "wfs_vlkat.parentid AND wfs_vlkat.katfldtyp = 3",
                                  {}, [&](SQLAccess *c) -> int32_t {
                                      int32_t parent = 0;
                                      const int32_t r = c->GetValue(0, parent);
                                      if (r)
                                          return r;
                                      // Parents 70 and 90 in the result, for example, end the read
                                      // with the not-unique error, and the key stays cleared. A
                                      // single 70 becomes the root.
                                      if (found != 0 && parent != found)
                                          return VESKNGERR_DUNKA_ROOT_NOT_UNIQUE;
                                      found = parent;
                                      return 0;
                                  });
    if (rc == 0)
        key.nCatID = found;
    return rc;
}

// Caches one logo unless its key is already there. A catalogType of -1 asks for the type to be
// read from the VL's mvl row; any other value, including 0 for no type, is taken as given and vl
// is then not used.
int32_t DunkaLogoMgrImpl::AddLogoToCache(int32_t id, const ZTWString &name, const DunkaLogoKeyObj &parent,
                                         int32_t visibility, int32_t vl, int32_t catalogType) {
    const DunkaLogoKeyObj key(id);
    // An existing object is kept as it is, even if name or parent differ now. Replacing it would
    // invalidate pointers that FindLogo has handed out.
    if (FindLogo(key))
        return 0;
    // This read uses the database, so a caller passing -1 must not be in the middle of reading
    // rows on the session's cursor.
    if (catalogType == -1) {
        mvlData row;
        const int32_t rc = ClientMvlMgr(Registry()).Load(mvlKeyObj(vl), row);
        if (rc)
            return rc;
        catalogType = row.mvlktykeyi;
    }
    auto *logo = new DunkaLogo(Registry(), key, name, parent, static_cast<int16_t>(visibility), ktyKeyObj(catalogType));
    if (!logo)
        return ZTErr::ALLOCERR;
    // The store takes ownership only when Add succeeds; until then the object has to be freed
    // here.
    const int32_t rc = ObjectMgr(Registry(), DunkaLogo::kStoreId).Add(key, logo);
    if (rc)
        delete logo;
    return rc;
}

// Caches the valid top folder of each VL below the given parent, named after the VL's catalogue
// type. Folder rows are collected first and the VL and type rows are loaded afterwards, so that no
// other query runs while this statement is being read.
int32_t DunkaLogoMgrImpl::LoadVLFolders(const DunkaLogoKeyObj &parent) {
    ZTKeyArr vls;
    ZTKeyArr folders;
    int32_t rc = SqlEachRow(GetSessionSQLAccess(),
                            "SELECT k.vlid, k.parentid FROM wfs_vlkat k, katinf i WHERE k.parentid = i.katid AND "
                            "i.katvalid = 1",
                            {}, [&](SQLAccess *c) -> int32_t {
                                int32_t vl = 0, folder = 0;
                                int32_t r = SqlReadColumns(c, vl, folder);
                                if (r == 0)
                                    r = vls.Add(vl);
                                if (r == 0)
                                    r = folders.Add(folder);
                                return r;
                            });
    // The two arrays run in parallel: entry i of one belongs to entry i of the other. A failed Add
    // sets rc, so the loop never sees arrays of different length.
    for (int32_t i = 0; i < vls.GetCount() && rc == 0; ++i) {
        const int32_t vl = vls.GetAt(i);
        ZTWString name;
        int32_t catalogType = 0;
        if (vl != 0) {
            mvlData vlRow;
            ktyData typeRow;
            if ((rc = ClientMvlMgr(Registry()).Load(mvlKeyObj(vl), vlRow)) != 0 ||
                (rc = ClientKtyMgr(Registry()).LoadByKey(ktyKeyObj(vlRow.mvlktykeyi), typeRow)) != 0)
                break;
            name = typeRow.ktybezc;
            catalogType = vlRow.mvlktykeyi;
        } else {
            // VL 0 has no mvl row to load. Its folder gets the general text as name and keeps
            // catalogue type 0, which also keeps AddLogoToCache from trying to read a VL.
            GetTextById(name, kLogosText);
        }
        rc = AddLogoToCache(folders.GetAt(i), name, parent, 0, vl, catalogType);
    }
    return rc;
}

// Caches the valid logos directly below a folder. Visibilities and catalogue types are gathered
// into maps by two earlier queries, so the last query can cache each logo while its rows are still
// being read, without starting another statement.
int32_t DunkaLogoMgrImpl::LoadChildLogos(const DunkaLogoKeyObj &parent) {
    ZTObjArr vlRows;
    int32_t rc = ClientMvlMgr(Registry()).LoadAll(vlRows);
    if (rc)
        return rc;
    SQLAccess *cursor = GetSessionSQLAccess();
    const SqlBind id = SqlBind::Int(1, parent.nCatID);
    ZTKeyValueMap visibilities;
    rc = SqlEachRow(
        cursor,
        "SELECT a.katid, a.katvis from katatv a WHERE a.katid in (SELECT DISTINCT f.katid FROM katfld f WHERE "
        "f.parentid = :1)",
        {id}, [&](SQLAccess *c) -> int32_t {
            int32_t logo = 0;
            int16_t visibility = 0;
            int32_t r = SqlReadColumns(c, logo, visibility);
            return r ? r : visibilities.Set(logo, visibility);
        });
    ZTKeyValueMap types;
    if (rc == 0)
        rc =
            SqlEachRow(cursor,
                       "SELECT w.katid, w.vlid FROM wfs_katwtr w WHERE w.katid in (SELECT DISTINCT f.katid FROM katfld "
                       "f WHERE f.parentid = :1)",
                       {id}, [&](SQLAccess *c) -> int32_t {
                           int32_t logo = 0, vl = 0;
                           int32_t r = SqlReadColumns(c, logo, vl);
                           if (r)
                               return r;
                           const int32_t type = CatalogTypeOfVL(vlRows, vl);
                           // A VL without a catalogue type adds no entry, so it can't displace a
                           // type already found through another VL of the same logo.
                           return type != 0 ? types.Set(logo, type) : 0;
                       });
    if (rc == 0)
        rc =
            SqlEachRow(cursor,
                       "SELECT DISTINCT i.katid, i.katdisp, f.parentid FROM katinf i, katfld f WHERE i.katid = f.katid "
                       "AND i.katvalid = 1 AND f.parentid = :1",
                       {id}, [&](SQLAccess *c) -> int32_t {
                           int32_t logo = 0;
                           ZTWString name;
                           int32_t r = c->GetValue(0, logo);
                           if (r == 0)
                               r = ReadNarrowText(c, 1, name);
                           if (r)
                               return r;
                           // Logos with no katatv row or no typed VL have no entry in the maps; 0
                           // is the value meant for them.
                           int32_t visibility = 0, type = 0;
                           visibilities.Lookup(logo, visibility);
                           types.Lookup(logo, type);
                           // The type is passed explicitly, even as 0, so AddLogoToCache does not
                           // read the VL in the middle of this result set. That is why vl can be 0
                           // here.
                           return AddLogoToCache(logo, name, parent, visibility, 0, type);
                       });
    return rc;
}

// Caches the variants that refer to a logo, in two passes: the SQL rows create the objects, then
// the lva rows supply the stored values for those that have one. Variants already cached are left
// as they are, including their edited data.
int32_t DunkaLogoMgrImpl::LoadLogoVariants(const DunkaLogoKeyObj &logo) {
    ZTObjArr vlRows;
    int32_t rc = ClientMvlMgr(Registry()).LoadAll(vlRows);
    if (rc)
        return rc;
    ObjectMgr store(Registry(), DunkaLogoVariant::kStoreId);
    ZTKeyArr toCheck;
    rc = SqlEachRow(GetSessionSQLAccess(), kLogoVariantsOfLogo, {SqlBind::Int(1, logo.nCatID)},
                    [&](SQLAccess *c) -> int32_t {
                        int32_t id = 0, vl = 0, refid = 0;
                        int16_t visibility = 0, referenceType = 0;
                        ZTWString name;
                        ZTString narrowName;
                        SqlColumnReader next(c);
                        next(id)(narrowName)(visibility)(vl)(refid)(referenceType);
                        int32_t r = next.Result();
                        if (r)
                            return r;
                        name = Widened(narrowName);
                        // The variant's key is the reference id, not the id of the katinf entry
                        // read in the first column. Further rows for the same reference, as from a
                        // second VL, find it cached and are skipped.
                        const lvaKeyObj key(refid, 0);
                        if (store.Find(key))
                            return 0;
                        lvaData row;
                        row.lvakeyi = refid;
                        row.lvalgokeyi = logo.nCatID;
                        row.lvabezc = name;
                        auto *variant = new DunkaLogoVariant(Registry(), row, 1, referenceType, visibility,
                                                             ktyKeyObj(CatalogTypeOfVL(vlRows, vl)));
                        if (!variant)
                            return ZTErr::ALLOCERR;
                        // Only references of type 2 or 3 are looked up in lva later. The lookup
                        // waits until this result set has been read to its end.
                        if (referenceType == 2 || referenceType == 3)
                            r = toCheck.Add(refid);
                        if (r == 0)
                            r = store.Add(key, variant);
                        // As long as Add has not succeeded the object belongs to this lambda, also
                        // when noting the key for the check already failed.
                        if (r)
                            delete variant;
                        return r;
                    });
    if (rc)
        return rc;
    // Variants that are rows of lva show the row's thumbnail.
    ClientLvaMgr variants(Registry());
    for (int32_t i = 0; i < toCheck.GetCount(); ++i) {
        const lvaKeyObj key(toCheck.GetAt(i), 0);
        lvaData row;
        // The result is not evaluated: having no lva row is an ordinary case. The comparison of
        // the keys below decides whether a row was really read, and without one the cached variant
        // keeps its values.
        variants.LoadByKey(key, row);
        DunkaLogoVariant *variant = FindLogoVariant(key);
        if (variant && row.lvakeyi == key.lvakeyi)
            variant->SetStoredRow(row.lvavnrs, row.lvaspes);
    }
    return 0;
}

// Caches logos by key, wherever they stand in the tree. Keys already cached and repeated keys are
// dropped first, so a call for known logos sends no statement at all.
int32_t DunkaLogoMgrImpl::LoadLogos(const ZTObjArr &logos) {
    ZTKeyArr ids;
    for (int32_t i = 0; i < logos.GetCount(); ++i) {
        const int32_t id = SqlFirstKey(logos.GetAt(i));
        if (!FindLogo(DunkaLogoKeyObj(id)))
            ids.AddUnique(id);
    }
    SQLAccess *cursor = GetSessionSQLAccess();
    int32_t rc = 0;
    for (int32_t first = 0; first < ids.GetCount() && rc == 0; first += kBlockSize) {
        std::string list;
        // Keys 7 and 12 give the text "7, 12". The outer loop only starts a block that has at
        // least one key, so the IN list is never empty, which SQL would reject.
        for (int32_t i = first; i < ids.GetCount() && i < first + kBlockSize; ++i)
            list += (list.empty() ? "" : ", ") + std::to_string(ids.GetAt(i));
        std::string sql(kLogosByKey);
        SqlReplaceAll(sql, "<LOGOKEYLIST>", list);
        // The rows are read whole first: caching a logo may read its VL on the same cursor.
        struct Found {
            int32_t id, parent, vl;
            int16_t visibility;
            ZTWString name;
        };
        std::vector<Found> rows;
        rc = SqlEachRow(cursor, sql.c_str(), {}, [&](SQLAccess *c) -> int32_t {
            Found f{0, 0, 0, 0, ZTWString()};
            ZTString narrowName;
            SqlColumnReader next(c);
            next(f.id)(narrowName)(f.parent)(f.visibility)(f.vl);
            f.name = Widened(narrowName);
            if (next.Result() == 0)
                rows.push_back(f);
            return next.Result();
        });
        // Each logo is cached with type -1, so that AddLogoToCache derives the catalogue type from
        // the VL in the row.
        for (size_t i = 0; i < rows.size() && rc == 0; ++i)
            rc = AddLogoToCache(rows[i].id, rows[i].name, DunkaLogoKeyObj(rows[i].parent), rows[i].visibility,
                                rows[i].vl, -1);
    }
    return rc;
}

// Finds valid logos by name for one catalogue type: those of its VL, those of VL 0 and those with
// no VL entry. It delivers keys only and caches nothing, so the logos have to be loaded with
// LoadLogos before FindLogo can return them.
int32_t DunkaLogoMgrImpl::SearchLogos(const ktyKeyObj &catalogType, const TextCriterion &search, ZTObjArr &keys) {
    keys.Reset(0);
    // A missing type or an empty search text is no error but finds nothing. Without this check an
    // empty text in the contains mode would become "%%" and match every name.
    if (catalogType.ktykeyi == 0 || search.pattern.IsEmpty())
        return 0;
    // Escaping has to come before the wildcards are added, or they would be escaped too. The text
    // a_b in the contains mode becomes %A\_B%; in a mode that adds no wildcard it stays A\_B and
    // must match the whole name.
    ZTWString pattern = ZTSqlEscapeLike(search.pattern.Upper());
    if (search.mode == TextCriterion::kContains || search.mode == TextCriterion::kEndsWith) {
        ZTWString wild(u"%");
        wild.Append(pattern);
        pattern = wild;
    }
    if (search.mode == TextCriterion::kContains || search.mode == TextCriterion::kBeginsWith)
        pattern.Append(u"%");
    const int32_t vl = ClientDunkaVLMgr(Registry()).GetVLKeyOfCatalogType(catalogType).mvlvlid;
    const int32_t rc =
        SqlEachRow(GetSessionSQLAccess(), search.extra ? kSearchWithReferences : kSearchWithoutReferences,
                   {SqlBind::WText(1, pattern), SqlBind::Int(2, vl)}, [&](SQLAccess *c) -> int32_t {
                       int32_t id = 0;
                       const int32_t r = c->GetValue(0, id);
                       if (r)
                           return r;
                       for (int32_t i = 0; i < keys.GetCount(); ++i)
                           if (SqlFirstKey(keys.GetAt(i)) == id)
                               return 0;
                       return keys.Add(DunkaLogoKeyObj(id));
                   });
    // A failure halfway leaves no partial result behind.
    if (rc)
        keys.Reset(0);
    return rc;
}

// Selects among cached logos only. Before LoadChildLogos or another load has run for the folder,
// the result is simply empty, without an error.
int32_t DunkaLogoMgrImpl::GetChildLogoKeys(const DunkaLogoKeyObj &parent, ZTObjArr &keys) {
    keys.Reset(0);
    return ObjectMgr(Registry(), DunkaLogo::kStoreId).Select(DunkaLogoSelector(0, parent.nCatID), keys, 0);
}

// Pairs each name with its logo key. A key whose logo is no longer cached is passed over, and any
// error empties the list, so the caller sees a whole list or none.
int32_t DunkaLogoMgrImpl::FillChildLogoList(const DunkaLogoKeyObj &parent, LBObjArr &list) {
    list.DeleteAll();
    ZTObjArr keys;
    int32_t rc = GetChildLogoKeys(parent, keys);
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
        if (const DunkaLogo *logo = FindLogo(*static_cast<const DunkaLogoKeyObj *>(keys.GetAt(i))))
            rc = list.Add(logo->GetName(), logo->GetKey());
    if (rc)
        list.DeleteAll();
    return rc;
}

// Selects by logo alone; the empty type, variant and kvt keys are placeholders in the selector. As
// with the child logos, only cached variants are found, so LoadLogoVariants comes first.
int32_t DunkaLogoMgrImpl::GetLogoVariantKeys(const DunkaLogoKeyObj &logo, ZTObjArr &keys) {
    keys.Reset(0);
    const LogoVariantSelector selector(ktyKeyObj(0), lgoKeyObj(logo.nCatID), lvaKeyObj(), kvtKeyObj());
    return ObjectMgr(Registry(), DunkaLogoVariant::kStoreId).Select(selector, keys, 0);
}

// Entries carry the plain variant number and are sorted by name after the last one has been added.
// An error in adding or sorting empties the list.
int32_t DunkaLogoMgrImpl::FillLogoVariantList(const DunkaLogoKeyObj &logo, LBArray2 &names) {
    names.Reset(0);
    ZTObjArr keys;
    int32_t rc = GetLogoVariantKeys(logo, keys);
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
        if (const DunkaLogoVariant *variant = FindLogoVariant(*static_cast<const lvaKeyObj *>(keys.GetAt(i))))
            rc = names.Add(variant->GetData().lvabezc, variant->GetData().lvakeyi);
    if (rc == 0)
        rc = names.SortByText(1);
    if (rc)
        names.Reset(0);
    return rc;
}

// Unlike FillLogoVariantList, this one stores the full key object with each name and leaves the
// entries in the order of the selection.
int32_t DunkaLogoMgrImpl::FillLogoVariantObjList(const DunkaLogoKeyObj &logo, LBObjArr &list) {
    list.DeleteAll();
    ZTObjArr keys;
    int32_t rc = GetLogoVariantKeys(logo, keys);
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
        if (const DunkaLogoVariant *variant = FindLogoVariant(*static_cast<const lvaKeyObj *>(keys.GetAt(i))))
            rc = list.Add(variant->GetData().lvabezc, variant->GetKey());
    if (rc)
        list.DeleteAll();
    return rc;
}

// Reads the parent from the database, past the cache. Success with a parent of 0 means there is
// none, either because the logo key is 0 or because katfld has no row for it; GetPathToRoot
// depends on this to detect the end of a chain. With several rows the first one read counts.
int32_t DunkaLogoMgrImpl::GetParentLogoKey(const DunkaLogoKeyObj &logo, DunkaLogoKeyObj &parent) {
    parent.Clear();
    if (logo.nCatID == 0)
        return 0;
    int32_t id = 0;
    const int32_t rc = SqlReadFirstRow(GetSessionSQLAccess(), "SELECT f.parentid FROM katfld f WHERE f.katid = :1",
                                       {SqlBind::Int(1, logo.nCatID)}, {SqlColumnOut::Int(id)});
    if (rc != 0 && rc != dunkasql::kEndOfData)
        return rc;
    parent.nCatID = rc == 0 ? id : 0;
    return 0;
}

// Climbs from the logo to the root by recursion and builds the path on the way back. The root
// itself is not part of the path. With root 1, folder 5 below it and logo 9 below 5, the call for
// 9 asks for 5, which meets the root and creates an empty path; then 5 and 9 are added, giving 5,
// 9. One parent is followed per logo, so success yields one path.
int32_t DunkaLogoMgrImpl::GetPathToRoot(const DunkaLogoKeyObj &logo, const DunkaLogoKeyObj &root, ZTPtrArr &paths) {
    if (root.nCatID <= 0)
        return VESKNGERR_DUNKA_ROOT_NOTFOUND;
    // Deletes whatever the caller left in the array, so it may hold only path arrays that it owns.
    // The recursive calls do this too, which loses nothing, since a path is created only at the
    // deepest level.
    DeletePaths(paths);
    DunkaLogoKeyObj parent;
    int32_t rc = 0;
    // The cached parent saves a query; only logos not yet loaded are looked up in katfld.
    if (const DunkaLogo *cached = FindLogo(logo))
        parent = cached->GetParentKey();
    else
        rc = GetParentLogoKey(logo, parent);
    if (rc == 0) {
        if (parent.nCatID == root.nCatID) {
            auto *path = new ZTObjArr();
            rc = path ? paths.Add(path) : ZTErr::ALLOCERR;
            if (rc && path)
                delete path;
        } else if (parent.nCatID == 0 || parent.nCatID == logo.nCatID) {
            // The chain ends before the root: the logo lies outside the tree below it.
            rc = VESKNGERR_DUNKA_ROOT_NOTFOUND;
        } else {
            rc = GetPathToRoot(parent, root, paths);
        }
    }
    // Runs after the recursion has returned, so ancestors are already in the path and the logo
    // goes to its end.
    for (int32_t i = 0; i < paths.GetCount() && rc == 0; ++i)
        rc = static_cast<ZTObjArr *>(paths.GetAt(i))->Add(logo);
    if (rc)
        DeletePaths(paths);
    return rc;
}

// Collects the path of each logo in the order given. A single logo outside the root's tree makes
// the whole call fail, and the paths found before it are deleted.
int32_t DunkaLogoMgrImpl::GetPathsToRoot(const ZTObjArr &logos, const DunkaLogoKeyObj &root, ZTPtrArr &paths) {
    if (root.nCatID <= 0)
        return VESKNGERR_DUNKA_ROOT_NOTFOUND;
    DeletePaths(paths);
    int32_t rc = 0;
    for (int32_t i = 0; i < logos.GetCount() && rc == 0; ++i) {
        ZTPtrArr some;
        rc = GetPathToRoot(DunkaLogoKeyObj(SqlFirstKey(logos.GetAt(i))), root, some);
        // Ownership moves one path at a time: it leaves the temporary array before it enters the
        // result, so no path is ever held by both. If the result can't take it, it belongs to
        // neither and is deleted here.
        while (rc == 0 && some.GetCount() > 0) {
            void *path = some.RemoveAt(0);
            if ((rc = paths.Add(path)) != 0)
                delete static_cast<ZTObjArr *>(path);
        }
        // Frees the paths that were not moved because of an error; after a full move there are
        // none.
        DeletePaths(some);
    }
    if (rc)
        DeletePaths(paths);
    return rc;
}

// Joins the names of an object's msf rows of type 1, ordered by number, each enclosed in "#".
// Names A and B give "#A# #B#". The optional list receives each name with its number; object 0 and
// any error leave both outputs empty.
int32_t DunkaLogoMgrImpl::GetMsfNames(int32_t object, ZTWString &names, LBArray2 *list) {
    names = ZTWString();
    if (list)
        list->Reset(0);
    if (object == 0)
        return 0;
    const int32_t rc =
        SqlEachRow(GetSessionSQLAccess(),
                   "SELECT msfbezc, msfnums FROM msf WHERE msfobjkeyi = :1 AND msfmtys = 1 ORDER BY msfnums",
                   {SqlBind::Int(1, object)}, [&](SQLAccess *c) -> int32_t {
                       ZTWString name;
                       int16_t number = 0;
                       int32_t r = SqlReadColumns(c, name, number);
                       if (r)
                           return r;
                       if (!names.IsEmpty())
                           names.Append(u" ");
                       names.Append(u"#");
                       names.Append(name);
                       names.Append(u"#");
                       return list ? list->Add(name, number) : 0;
                   });
    if (rc) {
        names = ZTWString();
        if (list)
            list->Reset(0);
    }
    return rc;
}

// Switches a variant's reference type from 3 to 2 and leaves other types alone, so repeating the
// call does no harm. Creation and update call it last, after their transaction.
int32_t DunkaLogoMgrImpl::SetReferenceType(const lvaKeyObj &key) {
    if (key.lvakeyi == 0)
        return 0;
    SQLAccess *cursor = GetSessionSQLAccess();
    int16_t referenceType = -1;
    int32_t rc = SqlReadFirstRow(cursor, "SELECT reftype FROM wfs_imgmgt WHERE glbimgid = :1",
                                 {SqlBind::Int(1, key.lvakeyi)}, {SqlColumnOut::Short(referenceType)});
    // A variant without a wfs_imgmgt row has nothing to switch, which counts as success.
    if (rc == dunkasql::kEndOfData)
        return 0;
    // Returns either the read error or, for a type other than 3, the 0 of the successful read.
    if (rc != 0 || referenceType != 3)
        return rc;
    int16_t done = 0;
    SQLOutParam output(SQL_BIND_SHORT, &done);
    rc =
        CallProcedure(cursor, "SP_WFS_SETREFTYPE_KAT", {SqlBind::Int(1, key.lvakeyi), SqlBind::Short(2, 2)}, 2, output);
    // The procedure reports through its output whether it did the work; a call that ran but left 0
    // there is turned into an error.
    return rc == 0 && done == 0 ? VESKNGERR_DUNKA_SETREFTYPE : rc;
}

// Orders a PCS id for an asset. Success can also leave pcsId at 0, namely for asset 0 and for logo
// variants, so callers have to check the id before using it.
int32_t DunkaLogoMgrImpl::CreatePcsId(int32_t asset, int32_t orderUser, int32_t &pcsId) {
    pcsId = 0;
    if (asset == 0)
        return 0;
    if (orderUser == 0)
        return VESKNGERR_DUNKA_NO_ORDER_USER;
    // An asset number carries its type in the last digit: 12345 is id 1234 of type 5. The number
    // 12342 is a logo variant and leaves below without a call.
    const int32_t id = asset / 10;
    const int32_t type = asset % 10;
    if (type == kAssetTypeOfLogoVariant)
        return 0;
    SQLOutParam output(SQL_BIND_INT, &pcsId);
    const int32_t rc = CallProcedure(
        GetSessionSQLAccess(), "SP_WFS_XT_NEWPCSID",
        {SqlBind::Int(1, type), SqlBind::Int(2, id), SqlBind::Int(3, 0), SqlBind::Int(4, orderUser)}, 4, output);
    if (rc)
        pcsId = 0;
    // Past the early returns an id is expected, so a 0 from a procedure that ran without an SQL
    // error becomes an error of its own.
    return rc == 0 && pcsId == 0 ? VESKNGERR_DUNKA_NEW_PCSID : rc;
}

// The counterpart of CreatePcsId. An id of 0, as that method leaves for assets without one, is
// accepted and does nothing, even when no order user is known.
int32_t DunkaLogoMgrImpl::RemovePcsId(int32_t pcsId, int32_t orderUser) {
    if (pcsId == 0)
        return 0;
    if (orderUser == 0)
        return VESKNGERR_DUNKA_NO_ORDER_USER;
    int16_t done = 0;
    SQLOutParam output(SQL_BIND_SHORT, &done);
    const int32_t rc = CallProcedure(GetSessionSQLAccess(), "SP_WFS_XT_PCSREM",
                                     {SqlBind::Int(1, pcsId), SqlBind::Int(2, orderUser)}, 2, output);
    return rc == 0 && done == 0 ? VESKNGERR_DUNKA_REMOVE_PCSID : rc;
}

// Brings a name to between 3 and 20 characters: short ones are padded with underscores, so "A"
// becomes "A__" and an empty name "___", and long ones are cut. Replacing a space by an underscore
// afterwards does not change the length.
ZTWString DunkaLogoMgrImpl::OrderName(const ZTWString &name) {
    ZTWString out = name;
    while (out.GetLength() < 3)
        out.AppendChar(u'_');
    out = out.Mid(0, 20);
    out.Replace(u" ", u"_", 1);
    return out;
}

// Creates a variant under the id that the order procedure hands out. User and thumbnail bytes are
// settled before the transaction, so their errors leave the database untouched; order, lva row,
// content, thumbnail and image usages then succeed or fail together. The cached object follows
// after that.
int32_t DunkaLogoMgrImpl::CreateLogoVariant(const ktyKeyObj &catalogType, const DunkaLogoKeyObj &logo,
                                            const lvaData &row, const ZTBinary &blob, const ZTKeyArr &images,
                                            const ZTBitMapRef &bitmap, lvaKeyObj &key) {
    key.Clear();
    if (catalogType.ktykeyi == 0)
        return VESKNGERR_KTY_NOTFOUND;
    ZTDatum now;
    now.SetNow();
    const int32_t vl = ClientDunkaVLMgr(Registry()).GetVLKeyOfCatalogType(catalogType).mvlvlid;
    const ZTWString name = OrderName(row.lvabezc);
    int32_t user = 0;
    int32_t rc = GetOrderUserId(user);
    if (rc)
        return rc;
    ZTBinary thumbnail;
    bool withThumbnail = false;
    rc = ThumbnailBytes(bitmap, thumbnail, withThumbnail);
    if (rc)
        return rc;

    // Filled inside the transaction and used again after it, so the cached object gets the same
    // id, name and counter as the row. The caller's row stays unchanged.
    lvaData stored = row;
    rc = RunInSessionTransaction(Registry(), {"lva", "blo", "thn", "bvw"}, [&]() -> int32_t {
        int32_t id = 0;
        SQLOutParam output(SQL_BIND_INT, &id);
        int32_t r = CallProcedure(GetSessionSQLAccess(), "SP_WFS_BDB_ORDER",
                                  {SqlBind::WText(1, name), SqlBind::Short(2, 2), SqlBind::Int(3, user),
                                   SqlBind::Int(4, vl), SqlBind::Int(5, logo.nCatID), SqlBind::Date(6, now)},
                                  6, output);
        if (r)
            return r;
        if (id == 0)
            return VESKNGERR_DUNKA_ORDER;
        // These fields override what the caller passed. The name is the adjusted one sent with the
        // order, and the counter lvavnrs starts at 1 for UpdateLogoVariant to raise.
        stored.lvakeyi = id;
        stored.lvakvtkeyi = 0;
        stored.lvabezc = name;
        stored.lvalgokeyi = logo.nCatID;
        stored.lvavnrs = 1;
        const lvaKeyObj made(id, 0);
        ZTObjArr keys;
        r = ClientLvaMgr(Registry()).InsertReturningKey(stored, keys);
        if (r == 0)
            r = WriteContentRow(Registry(), made, blob);
        if (r == 0 && withThumbnail)
            r = WriteThumbnailRow(Registry(), thnKeyObj(id, LLogoVariant::kThumbnailType, 0), thumbnail);
        if (r == 0)
            r = InsertImageUsages(Registry(), made, images);
        return r;
    });
    if (rc)
        return rc;

    // Content and thumbnail reach the editing caches only for a committed variant: a rolled-back
    // order hands its id out again.
    std::unique_ptr<DunkaLogoVariant> variant(new DunkaLogoVariant(Registry(), stored, 0, -1, 0, catalogType));
    if (!variant)
        return ZTErr::ALLOCERR;
    rc = withThumbnail ? variant->WriteBlobAndThumbnail(blob, bitmap) : variant->WriteBlob(blob);
    const lvaKeyObj made(stored.lvakeyi, 0);
    if (rc == 0)
        rc = ObjectMgr(Registry(), DunkaLogoVariant::kStoreId).Add(made, variant.get());
    if (rc)
        return rc;
    // The store owns the object only once Add has succeeded. Releasing it earlier would leak it on
    // an error, and not releasing it would delete an object the store still holds.
    variant.release();
    rc = SetReferenceType(made);
    // The key is handed out even when the reference type could not be switched, because the
    // variant exists in database and cache by then. Callers may thus get an error together with a
    // valid key.
    key = made;
    return rc;
}

// Clears the key before reading the bytes, so that a failed read does not leave the key of an
// earlier call in it.
int32_t DunkaLogoMgrImpl::CreateLogoVariantFromBlob(const ktyKeyObj &catalogType, const DunkaLogoKeyObj &logo,
                                                    const lvaData &row, const bloKeyObj &blob, const ZTKeyArr &images,
                                                    const ZTBitMapRef &bitmap, lvaKeyObj &key) {
    key.Clear();
    ZTBinary bytes;
    const int32_t rc = ClientBlobMgr(Registry()).ReadBlobBytes(blob, 0, bytes);
    return rc ? rc : CreateLogoVariant(catalogType, logo, row, bytes, images, bitmap, key);
}

// Changes a variant that is already cached; any other key gives the not-found error, even if the
// database has the row. The cached object supplies the old values and the thumbnail keys but is
// itself changed only after the transaction, so a failed write leaves it as it was.
int32_t DunkaLogoMgrImpl::UpdateLogoVariant(const lvaKeyObj &key, const lvaData &row, const ZTBinary &blob,
                                            const ZTKeyArr &images, const ZTBitMapRef &bitmap) {
    DunkaLogoVariant *held = key.lvakeyi != 0 ? FindLogoVariant(key) : nullptr;
    if (!held)
        return VESKNGERR_LVA_NOTFOUND;
    ZTBinary thumbnail;
    bool withThumbnail = false;
    int32_t rc = ThumbnailBytes(bitmap, thumbnail, withThumbnail);
    if (rc)
        return rc;
    // Starts from the cached row and takes over just the fields listed here. Key, logo and the
    // remaining columns can't be changed through the caller's row.
    lvaData changed = held->GetData();
    changed.lvabezc = row.lvabezc;
    changed.lvarakkeyi = row.lvarakkeyi;
    changed.lvabldkeyi = row.lvabldkeyi;
    changed.lvaspes = row.lvaspes;
    changed.lvaislc = row.lvaislc;
    // Counts the updates: a variant created with 1 has 2 after its first update. It starts from
    // the cached value, not from the one in the database.
    changed.lvavnrs = static_cast<int16_t>(changed.lvavnrs + 1);

    rc = RunInSessionTransaction(Registry(), {"lva", "blo", "thn", "bvw"}, [&]() -> int32_t {
        int32_t r = ClientLvaMgr(Registry()).Update(0, changed);
        if (r == 0)
            r = WriteContentRow(Registry(), key, blob);
        // Without a bitmap the existing thumbnail rows stay as they are. A variant that also has a
        // thumbnail of its own gets the new image under both keys, so the two don't drift apart.
        if (r == 0 && withThumbnail) {
            r = WriteThumbnailRow(Registry(), held->GetThumbnailKey(), thumbnail);
            if (r == 0 && held->HasOwnThumbnail())
                r = WriteThumbnailRow(Registry(), held->GetOwnThumbnailKey(), thumbnail);
        }
        // The image usages are replaced as a whole: deleting first lets images that are still used
        // be inserted again, and an empty array leaves the variant with none.
        if (r == 0)
            r = ClientBvwMgr(Registry()).DeleteByLogoVariant(key);
        if (r == 0)
            r = InsertImageUsages(Registry(), key, images);
        return r;
    });
    if (rc)
        return rc;
    // From here the database already holds the new state, and the cached object follows it: first
    // the row data, then content and thumbnail.
    held->SetData(changed);
    rc = withThumbnail ? held->WriteBlobAndThumbnail(blob, bitmap) : held->WriteBlob(blob);
    return rc ? rc : SetReferenceType(key);
}

// Reads the stored bytes first; if that fails, nothing of the variant is touched.
int32_t DunkaLogoMgrImpl::UpdateLogoVariantFromBlob(const lvaKeyObj &key, const lvaData &row, const bloKeyObj &blob,
                                                    const ZTKeyArr &images, const ZTBitMapRef &bitmap) {
    ZTBinary bytes;
    const int32_t rc = ClientBlobMgr(Registry()).ReadBlobBytes(blob, 0, bytes);
    return rc ? rc : UpdateLogoVariant(key, row, bytes, images, bitmap);
}

// Serialises a content object that exists only in memory and then creates the variant from its
// bytes. The key is cleared first, so it stays empty if the object can't be written.
int32_t DunkaLogoMgrImpl::CreateLogoVariantFromContent(const ktyKeyObj &catalogType, const DunkaLogoKeyObj &logo,
                                                       const lvaData &row, ZTBlob &content, const ZTKeyArr &images,
                                                       const ZTBitMapRef &bitmap, lvaKeyObj &key) {
    key.Clear();
    ZTBinary bytes;
    const int32_t rc = ClientBlobMgr(Registry()).WriteObject(content, bytes);
    return rc ? rc : CreateLogoVariant(catalogType, logo, row, bytes, images, bitmap, key);
}

// The content is turned into bytes before UpdateLogoVariant looks up the variant, so a
// serialisation error is reported ahead of an unknown key.
int32_t DunkaLogoMgrImpl::UpdateLogoVariantFromContent(const lvaKeyObj &key, const lvaData &row, ZTBlob &content,
                                                       const ZTKeyArr &images, const ZTBitMapRef &bitmap) {
    ZTBinary bytes;
    const int32_t rc = ClientBlobMgr(Registry()).WriteObject(content, bytes);
    return rc ? rc : UpdateLogoVariant(key, row, bytes, images, bitmap);
}
