/*
 * Answers lookups and fills lists from three object stores, and fills those stores from the
 * database. LoadAll comes first: it stores the VLs of the user's catalogue types and then, through
 * LoadWtrs, the groups of each type that has a VL. Catalogue infos are read on demand:
 * GetCatInfoKeys calls LoadCatInfos when the store holds none or a reload is asked for, and that
 * load also corrects the numbers kept in the group. Objects returned by the Find methods belong to
 * the stores, so a reload or ClearAll can end them.
 */
#include "managers/domain/dunka/DunkaVLMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/bnuData.h"
#include "db/SQLAccess.h"
#include "managers/domain/dunka/DunkaCatInfo.h"
#include "managers/domain/dunka/DunkaCatSelector.h"
#include "managers/domain/dunka/DunkaSql.h"
#include "managers/domain/dunka/DunkaVL.h"
#include "managers/domain/dunka/DunkaVLSelector.h"
#include "managers/domain/dunka/DunkaWtrSelector.h"
#include "managers/objects/DunkaWtrKeyObj.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientMvlMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/objects/DunkaWtr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/SqlIdioms.h"

#include <string>

namespace {

// Keeps only the catalogues assigned (obz type 2) to the user or to a group the user belongs to.
std::string Restriction(int16_t marker) {
    // The same marker appears twice in the text, so one bound user name serves both the direct and
    // the group assignment; marker 4 gives ":4" in both places. The test for 0 keeps assignments
    // without a group out of the group branch.
    const std::string user = ":" + std::to_string(marker);
    return " AND katkeyi IN ( SELECT obzobjkeyi FROM obz WHERE obztyps = 2 AND ( obzbnunamc = " + user +
           " OR ( obzagrkeyi <> 0 AND obzagrkeyi IN ( SELECT bazagrkeyi FROM baz WHERE bazbnunamc = " + user +
           " ) ) ) )";
}

// Digits and the minus sign are ASCII, so widening them one by one gives valid UTF-16.
std::u16string Decimal(int32_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

bool HasKey(const ZTObjArr &keys, int32_t key) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (SqlFirstKey(keys.GetAt(i)) == key)
            return true;
    return false;
}

// Clones of the cached objects behind keys, in key order.
int32_t CloneObjects(ObjectMgr &store, const ZTObjArr &keys, ZTObjArr &out) {
    int32_t rc = 0;
    // A key whose object is not in the store is skipped without an error, so out can end up
    // shorter than keys.
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
        if (const ZTObject *object = store.Find(*keys.GetAt(i)))
            rc = out.Add(*object);
    return rc;
}

} // namespace

DunkaVLMgrImpl::~DunkaVLMgrImpl() = default;

// Takes the first key the selector yields; by its ascending order VL 3 goes before VL 7 of the
// same type. A type of 0 is the selector's wildcard, so pass a real type to get the VL that
// belongs to it.
DunkaVL *DunkaVLMgrImpl::FindVLOfCatalogType(const ktyKeyObj &catalogType) {
    ObjectMgr store(Registry(), DunkaVL::kStoreId);
    ZTObjArr keys;
    if (store.Select(DunkaVLSelector(catalogType.ktykeyi), keys, 0) != 0 || keys.GetCount() == 0)
        return nullptr;
    return static_cast<DunkaVL *>(store.Find(*keys.GetAt(0)));
}

DunkaVL *DunkaVLMgrImpl::FindVL(const mvlKeyObj &key) {
    return static_cast<DunkaVL *>(ObjectMgr(Registry(), DunkaVL::kStoreId).Find(key));
}

// Key 0 means that the VL is not cached. The selectors read 0 as any type, so test the result
// before selecting with it.
ktyKeyObj DunkaVLMgrImpl::GetCatalogTypeOfVL(const mvlKeyObj &key) {
    const DunkaVL *vl = FindVL(key);
    return ktyKeyObj(vl ? vl->GetData().mvlktykeyi : 0);
}

mvlKeyObj DunkaVLMgrImpl::GetVLKeyOfCatalogType(const ktyKeyObj &catalogType) {
    const DunkaVL *vl = FindVLOfCatalogType(catalogType);
    return mvlKeyObj(vl ? vl->GetData().mvlvlid : 0);
}

// Groups are keyed by catalogue type and name, not by VL, so the VL is first turned into its type.
// An unknown VL and an unknown name both give null.
DunkaWtr *DunkaVLMgrImpl::FindWtrOfVL(const mvlKeyObj &key, const ZTWString &name) {
    const DunkaVL *vl = FindVL(key);
    return vl ? FindWtrByName(ktyKeyObj(vl->GetData().mvlktykeyi), name) : nullptr;
}

DunkaWtr *DunkaVLMgrImpl::FindWtrByName(const ktyKeyObj &catalogType, const ZTWString &name) {
    return FindWtr(DunkaWtrKeyObj(catalogType, name));
}

DunkaWtr *DunkaVLMgrImpl::FindWtr(const DunkaWtrKeyObj &key) {
    return static_cast<DunkaWtr *>(ObjectMgr(Registry(), DunkaWtr::kStoreId).Find(key));
}

DunkaCatInfo *DunkaVLMgrImpl::FindCatInfo(const katKeyObj &key) {
    return static_cast<DunkaCatInfo *>(ObjectMgr(Registry(), DunkaCatInfo::kStoreId).Find(key));
}

int32_t DunkaVLMgrImpl::GetVLKeys(ZTObjArr &keys) {
    keys.Reset(0);
    return ObjectMgr(Registry(), DunkaVL::kStoreId).Select(DunkaVLSelector(0), keys, 0);
}

// The array receives clones, which stay valid when the stores are cleared. After an error it is
// empty, never partly filled.
int32_t DunkaVLMgrImpl::GetVLs(ZTObjArr &vls) {
    vls.Reset(0);
    ObjectMgr store(Registry(), DunkaVL::kStoreId);
    ZTObjArr keys;
    int32_t rc = store.Select(DunkaVLSelector(0), keys, 0);
    if (rc == 0)
        rc = CloneObjects(store, keys, vls);
    if (rc)
        vls.Reset(0);
    return rc;
}

// The number stored with each name depends on byCatalogType: for VL 5 of catalogue type 12 it is
// 12 when the flag is set and 5 otherwise. The caller must read it back the same way.
int32_t DunkaVLMgrImpl::FillVLList(LBArray2 &names, int32_t byCatalogType) {
    names.Reset(0);
    ObjectMgr store(Registry(), DunkaVL::kStoreId);
    ZTObjArr keys;
    int32_t rc = store.Select(DunkaVLSelector(0), keys, 0);
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
        if (const auto *vl = static_cast<const DunkaVL *>(store.Find(*keys.GetAt(i)))) {
            const mvlData &row = vl->GetData();
            rc = names.Add(row.mvlbezc, byCatalogType ? row.mvlktykeyi : row.mvlvlid);
        }
    if (rc == 0)
        rc = names.SortByText(1);
    if (rc)
        names.Reset(0);
    return rc;
}

// A catalogue type of 0 selects the groups of all types.
int32_t DunkaVLMgrImpl::GetWtrKeys(const ktyKeyObj &catalogType, ZTObjArr &keys) {
    keys.Reset(0);
    return ObjectMgr(Registry(), DunkaWtr::kStoreId).Select(DunkaWtrSelector(catalogType.ktykeyi, 0), keys, 0);
}

int32_t DunkaVLMgrImpl::GetWtrs(const ktyKeyObj &catalogType, ZTObjArr &wtrs) {
    wtrs.Reset(0);
    ObjectMgr store(Registry(), DunkaWtr::kStoreId);
    ZTObjArr keys;
    int32_t rc = GetWtrKeys(catalogType, keys);
    if (rc == 0)
        rc = CloneObjects(store, keys, wtrs);
    if (rc)
        wtrs.Reset(0);
    return rc;
}

int32_t DunkaVLMgrImpl::FillWtrList(const ktyKeyObj &catalogType, LBArray2 &names) {
    names.Reset(0);
    ObjectMgr store(Registry(), DunkaWtr::kStoreId);
    ZTObjArr keys;
    int32_t rc = GetWtrKeys(catalogType, keys);
    // A group's key is a type and a name, so its hash value serves as the number stored with the
    // entry.
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
        if (const auto *wtr = static_cast<const DunkaWtr *>(store.Find(*keys.GetAt(i))))
            rc = names.Add(wtr->GetKey().wtrbezc, wtr->HashValue());
    if (rc == 0)
        rc = names.SortByText(1);
    if (rc)
        names.Reset(0);
    return rc;
}

// An unknown group gives an empty array and 0, just like a group without numbers.
int32_t DunkaVLMgrImpl::GetWtrNumbers(const DunkaWtrKeyObj &wtr, ZTKeyArr &numbers) {
    numbers.FreeBlock();
    if (const DunkaWtr *found = FindWtr(wtr))
        numbers.AssignKeys(found->GetNumbers());
    return 0;
}

// For number 0 the cached group's own number list drives the search, with one selection per
// number: a group with 3 and 7 is searched twice and the results are joined in that order. A group
// that is not cached therefore gives no keys, and an info whose number is missing from the list is
// not found.
int32_t DunkaVLMgrImpl::SelectCatInfoKeys(const DunkaWtrKeyObj &wtr, int32_t number, ZTObjArr &keys) {
    keys.Reset(0);
    ObjectMgr store(Registry(), DunkaCatInfo::kStoreId);
    int32_t rc = 0;
    if (number != 0) {
        rc = store.Select(DunkaCatSelector(wtr.ktykeyi, 0, wtr.wtrbezc, number), keys, 0);
    } else if (const DunkaWtr *found = FindWtr(wtr)) {
        const ZTKeyArr &numbers = found->GetNumbers();
        for (int32_t i = 0; i < numbers.GetCount() && rc == 0; ++i) {
            ZTObjArr some;
            rc = store.Select(DunkaCatSelector(wtr.ktykeyi, 0, wtr.wtrbezc, numbers.GetAt(i)), some, 0);
            if (rc == 0)
                rc = keys.AddCopies(some);
        }
    }
    if (rc)
        keys.Reset(0);
    return rc;
}

int32_t DunkaVLMgrImpl::GetCatInfoKeys(const DunkaWtrKeyObj &wtr, int32_t number, int32_t restrict, ZTObjArr &keys,
                                       int32_t reload) {
    keys.Reset(0);
    ZTObjArr cached;
    int32_t rc = SelectCatInfoKeys(wtr, number, cached);
    if (rc)
        return rc;
    // The old infos go before the read. If the read then fails they are gone, and the next call
    // turns to the database again.
    if (reload && cached.GetCount() > 0)
        ObjectMgr(Registry(), DunkaCatInfo::kStoreId).RemoveMany(cached);
    // Cached infos are returned as they are, whatever restrict says, because the restriction acts
    // only in the database query. To apply a different restriction, ask for a reload.
    if (cached.GetCount() > 0 && !reload) {
        rc = keys.AddCopies(cached);
    } else {
        rc = LoadCatInfos(wtr, number, restrict);
        // Selected anew because LoadCatInfos has filled the store and, for number 0, replaced the
        // number list of a cached group, which this selection walks.
        if (rc == 0)
            rc = SelectCatInfoKeys(wtr, number, cached);
        if (rc == 0)
            rc = keys.AddCopies(cached);
    }
    if (rc)
        keys.Reset(0);
    return rc;
}

int32_t DunkaVLMgrImpl::FillCatInfoList(const DunkaWtrKeyObj &wtr, int32_t number, int32_t restrict, LBArray2 &names,
                                        int32_t reload) {
    names.Reset(0);
    ZTObjArr keys;
    int32_t rc = GetCatInfoKeys(wtr, number, restrict, keys, reload);
    ObjectMgr store(Registry(), DunkaCatInfo::kStoreId);
    // The visible text is the import number in decimal and the stored number is the catalogue key.
    // Keys that find no object are left out.
    for (int32_t i = 0; i < keys.GetCount() && rc == 0; ++i)
        if (auto *info = static_cast<DunkaCatInfo *>(store.Find(*keys.GetAt(i))))
            rc = names.Add(ZTWString(Decimal(info->GetImportNumber()).c_str()), info->GetKey().katkeyi);
    if (rc == 0)
        rc = names.SortByText(1);
    if (rc)
        names.Reset(0);
    return rc;
}

// Two tests, the second run only when the first counts nothing: membership in a group whose adr
// row has type 2, then a catalogue assignment to the user or to one of the user's groups. The
// answer 0 also covers a missing session and a failed statement.
int32_t DunkaVLMgrImpl::IsUserRestricted() {
    ZTWString user;
    SQLAccess *cursor = GetSessionSQLAccessForUser(user);
    if (!cursor)
        return 0;
    int32_t count = 0;
    int32_t rc = SqlReadFirstRow(cursor,
                                 "SELECT COUNT(*) FROM agr, baz, adr WHERE bazagrkeyi = agrkeyi AND bazbnunamc = :1 "
                                 "AND agradrkeyi = adrkeyi AND adrtyps = 2",
                                 {SqlBind::WText(1, user)}, {SqlColumnOut::Int(count)});
    if (rc != 0 && rc != dunkasql::kEndOfData)
        return 0;
    if (count > 0)
        return 1;
    rc = SqlReadFirstRow(cursor,
                         "SELECT COUNT(*) FROM obz WHERE obztyps = 2 AND (obzbnunamc = :1 OR (obzagrkeyi <> 0 AND :1 "
                         "IN( SELECT bazbnunamc FROM baz WHERE bazagrkeyi = obzagrkeyi)))",
                         {SqlBind::WText(1, user)}, {SqlColumnOut::Int(count)});
    return (rc == 0 || rc == dunkasql::kEndOfData) && count > 0 ? 1 : 0;
}

// The user's catalogue types are read first because they decide which VLs are stored. An error
// stops the load and leaves in the stores what was added until then; ClearAll empties them.
int32_t DunkaVLMgrImpl::LoadAll(int32_t restrict) {
    ZTWString user;
    DataBaseMgr(Registry()).GetUserName(user);
    ZTObjArr types;
    int32_t rc = ClientKtyMgr(Registry()).LoadKeysByUser(bnuKeyObj(user), types);
    ZTObjArr rows;
    if (rc == 0)
        rc = ClientMvlMgr(Registry()).LoadAll(rows);
    if (rc)
        return rc;
    ObjectMgr store(Registry(), DunkaVL::kStoreId);
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const mvlData *>(rows.GetAt(i));
        // ClientMvlMgr delivers its rows without regard to the user, so the filter sits here: with
        // types 3 and 8 allowed, a VL of type 5 is skipped. A user without types gets no VLs.
        if (!HasKey(types, row->mvlktykeyi))
            continue;
        auto *vl = new DunkaVL(Registry(), *row);
        if (!vl)
            return ZTErr::ALLOCERR;
        // The store owns the object only once Add has succeeded; a refused one must be deleted
        // here.
        if ((rc = store.Add(mvlKeyObj(row->mvlvlid), vl)) != 0) {
            delete vl;
            return rc;
        }
    }
    // A second pass, after all VLs are stored, because LoadWtrs looks up the type's VL and gives
    // its key to each group. Types without a VL get no groups.
    for (int32_t i = 0; i < types.GetCount(); ++i) {
        const ktyKeyObj type(SqlFirstKey(types.GetAt(i)));
        if (FindVLOfCatalogType(type) && (rc = LoadWtrs(type, restrict)) != 0)
            return rc;
    }
    return 0;
}

// Empties the stores in the reverse order of loading: infos and groups carry the key of a VL,
// which goes last. Pointers obtained from the Find methods must not be used afterwards.
void DunkaVLMgrImpl::ClearAll() {
    ObjectMgr(Registry(), DunkaCatInfo::kStoreId).RemoveAll();
    ObjectMgr(Registry(), DunkaWtr::kStoreId).RemoveAll();
    ObjectMgr(Registry(), DunkaVL::kStoreId).RemoveAll();
}

int32_t DunkaVLMgrImpl::CompileRestricted(SQLAccess *cursor, const char *sql, int32_t restrict, int16_t userMarker,
                                          const ZTWString &user) {
    std::string text(sql);
    if (restrict)
        text += Restriction(userMarker);
    // The user name can be bound only after compiling, and only when the restriction put its
    // marker into the text. The statement's other markers are left for the caller to bind before
    // Execute.
    int32_t rc = cursor->Compile(text.c_str());
    if (rc == 0 &&restrict)
        rc = SqlBind::WText(userMarker, user).BindTo(cursor);
    return rc;
}

int32_t DunkaVLMgrImpl::LoadWtrs(const ktyKeyObj &catalogType, int32_t restrict) {
    // Type 0 would act as a wildcard in GetWtrKeys, and the removal below would then drop the
    // groups of every type.
    if (catalogType.ktykeyi == 0)
        return 0;
    const mvlKeyObj vl = GetVLKeyOfCatalogType(catalogType);
    ZTObjArr old;
    int32_t rc = GetWtrKeys(catalogType, old);
    if (rc)
        return rc;
    ObjectMgr store(Registry(), DunkaWtr::kStoreId);
    // Without this removal, groups and numbers that the database no longer holds would stay. A
    // later failure leaves the type with no groups or only some of them.
    store.RemoveMany(old);

    ZTWString user;
    SQLAccess *cursor = GetSessionSQLAccessForUser(user);
    if (!cursor)
        return ZTErr::SQL_DISCON;
    // The user's marker is 2 because the statement itself uses only marker 1.
    rc = CompileRestricted(cursor,
                           "SELECT DISTINCT katvf1c, katlf1i FROM kat WHERE katktykeyi = :1 AND katlf1i != 0 AND "
                           "katlf1i IS NOT NULL",
                           restrict, 2, user);
    if (rc == 0)
        rc = SqlBind::Int(1, catalogType.ktykeyi).BindTo(cursor);
    if (rc == 0)
        rc = cursor->Execute(0);
    return SqlFetchEach(cursor, rc, [&](SQLAccess *c) -> int32_t {
        ZTWString name;
        int32_t number = 0;
        if (int32_t rc = SqlReadColumns(c, name, number))
            return rc;
        const DunkaWtrKeyObj key(catalogType, name);
        // Rows are distinct pairs of name and number, and the first row of a name creates its
        // group. The rows A 1, A 2 and B 1 thus give group A the numbers 1 and 2, and group B the
        // number 1.
        DunkaWtr *wtr = FindWtr(key);
        if (!wtr) {
            auto *made = new DunkaWtr(Registry(), key, vl);
            if (!made)
                return ZTErr::ALLOCERR;
            if (int32_t rc = store.Add(key, made)) {
                delete made;
                return rc;
            }
            wtr = FindWtr(key);
        }
        return wtr ? wtr->AddNumber(number) : 0;
    });
}

int32_t DunkaVLMgrImpl::LoadCatInfos(const DunkaWtrKeyObj &wtr, int32_t number, int32_t restrict) {
    // An empty group key or a negative number loads nothing and counts as success, leaving the
    // cache untouched.
    if (wtr.IsEmpty() || number < 0)
        return 0;
    const mvlKeyObj vl = GetVLKeyOfCatalogType(ktyKeyObj(wtr.ktykeyi));
    ObjectMgr store(Registry(), DunkaCatInfo::kStoreId);
    ZTObjArr old;
    int32_t rc = SelectCatInfoKeys(wtr, number, old);
    if (rc)
        return rc;
    // Infos of catalogues that have left the group in the database must not survive the load.
    store.RemoveMany(old);

    ZTWString user;
    SQLAccess *cursor = GetSessionSQLAccessForUser(user);
    if (!cursor)
        return ZTErr::SQL_DISCON;
    // With a fixed number the query takes it as marker 3 and the user's marker moves to 4; for all
    // numbers the query returns katlf1i as a column and the user's marker is 3. Text, markers and
    // bindings must change together.
    if (number != 0)
        rc = CompileRestricted(
            cursor, "SELECT katkeyi, katimpc FROM kat WHERE katktykeyi = :1 AND katvf1c = :2 AND katlf1i = :3",
            restrict, 4, user);
    else
        rc = CompileRestricted(cursor,
                               "SELECT katkeyi, katlf1i, katimpc FROM KAT WHERE katktykeyi = :1 AND katvf1c = :2 AND "
                               "katlf1i != 0 AND katlf1i IS NOT NULL",
                               restrict, 3, user);
    if (rc == 0)
        rc = SqlBindAll(cursor, {SqlBind::Int(1, wtr.ktykeyi), SqlBind::WText(2, wtr.wtrbezc)});
    if (rc == 0 && number != 0)
        rc = SqlBind::Int(3, number).BindTo(cursor);
    if (rc == 0)
        rc = cursor->Execute(0);
    int32_t read = 0;
    ZTKeyArr numbers;
    rc = SqlFetchEach(cursor, rc, [&](SQLAccess *c) -> int32_t {
        int32_t catalog = 0;
        int32_t rowNumber = number;
        ZTWString importText;
        SqlColumnReader next(c);
        next(catalog);
        // Columns are read in the order of the SELECT, and only the query for all numbers has
        // katlf1i between the key and the import text. With a fixed number every row takes the
        // number asked for.
        if (number == 0)
            next(rowNumber);
        if (int32_t rc = next(importText).Result())
            return rc;
        ++read;
        auto *info = new DunkaCatInfo(Registry(), katKeyObj(catalog), wtr, vl, rowNumber, importText);
        if (!info)
            return ZTErr::ALLOCERR;
        if (int32_t rc = store.Add(katKeyObj(catalog), info)) {
            delete info;
            return rc;
        }
        // The manager's own hold on what it read; the store still deletes it on removal.
        info->AddRef();
        // Several catalogues can share a number, so each is collected once: rows with 4, 4 and 9
        // give 4 and 9.
        return number == 0 ? numbers.AddUnique(rowNumber) : 0;
    });
    if (rc)
        return rc;
    // The group's numbers follow what the database holds now.
    if (DunkaWtr *found = FindWtr(wtr)) {
        // A read of one number says nothing about the others, so at most that number is dropped,
        // when no row came back: with 4 and 6 held, an empty read of 6 leaves 4. A read of all
        // numbers replaces the whole list.
        if (number != 0 && read == 0)
            found->RemoveNumber(number);
        else if (number == 0)
            return found->SetNumbers(numbers);
    }
    return 0;
}
