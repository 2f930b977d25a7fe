/*
 * Holds the login and the checks on global, catalogue-type, variant-type and catalogue-variant
 * rights. Login empties the rights stores, lets the loader read rows and the creator turn them
 * into stored objects, and sets m_user last; until then FindUser gives null. A check first looks
 * up in the stores whether the type or variant is assigned to the user, then passes the predicate
 * to AskUser, which runs it on a copy of the user's record. Relations from variant to catalogue
 * and type, catalogue statuses and whole-catalogue answers are read from the database on first use
 * and kept in the same stores.
 */
#include "managers/domain/rights/RightsMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "db/LongKeyObj.h"
#include "managers/domain/rights/RightsStores.h"
#include "managers/impl/ICluMgr.h"
#include "managers/impl/IKatMgr.h"
#include "managers/impl/IKavMgr.h"
#include "managers/proxies/CreateObjectMgr.h"
#include "managers/proxies/LoadObjectMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/UserRights.h"
#include "managers/values/ObjArrObject.h"
#include "managers/values/UserObject.h"
#include "managers/sql/VeskNGErrors.h"

namespace rights_mgr_impl {

// Every store the rights model lives in. The per-document grants (4735) and the clusters of
// catalogues and variant types (4736, 4737) go too: a new login must neither inherit the last
// user's document grants nor keep a cluster the database no longer has.
constexpr int32_t kClearedStores[] = {4703, 4704, 4705, 4720, 4721, 4722, 4723, 4725, 4727, 4726, 4724,
                                      4728, 4729, 4730, 4731, 4732, 4733, 4734, 4735, 4736, 4737, 4738,
                                      4739, 4740, 4741, 4742, 4748, 4745, 4747, 4749, 4750, 4751, 4752,
                                      4753, 4754, 4755, 4756, 4757, 4758, 4759, 4760};

// Grants to whoever is logged in. Without a user it still denies, because AskUser returns 0 before
// it calls the predicate.
int32_t AnyUser(const int32_t *, const int32_t *, const int32_t *) {
    return 1;
}

// The mask 0x6 covers bits 1 and 2 of word 1, and either one is enough: a word of 4 gives 1, a
// word of 8 gives 0.
int32_t Rights1Bit1Or2(const int32_t *user, const int32_t *, const int32_t *) {
    return (uint32_t(user[1]) & 0x6u) != 0 ? 1 : 0;
}

// The value of a one-number entry, or the default when there is none.
bool StoredNumber(ZTUnknown *context, int32_t store, const ZTObject &key, int32_t &value) {
    // An entry of another class counts as absent, and value then keeps what the caller put in it.
    const auto *number = dynamic_cast<const LongKeyObj *>(rights::Find(context, store, key));
    if (number)
        value = number->keyi;
    return number != nullptr;
}

} // namespace rights_mgr_impl

using namespace rights_mgr_impl;

// An empty user name means no login, so the store is not even asked.
UserObject *RightsMgrImpl::FindUser() const {
    if (m_user.bnunamc.GetLength() == 0)
        return nullptr;
    return dynamic_cast<UserObject *>(rights::Find(Registry(), kUserObjectStoreId, m_user));
}

// A store whose id is not in kClearedStores keeps its entries across logins, so a new store of the
// rights model has to be added there.
void RightsMgrImpl::ClearRightsCaches() {
    for (const int32_t store : kClearedStores)
        rights::Empty(Registry(), store);
}

// Returns 0 or the first error code. The key passed in must not be m_user itself, since that is
// cleared before the key is read.
int32_t RightsMgrImpl::LoadUserRights(const bnuKeyObj &user) {
    ClearRightsCaches();
    // Until the model is complete nobody is logged in: a failure below leaves every check denying.
    m_user.Clear();
    ZTObjArr keys;
    ZTObjArr rows;
    // A loader or creator that is not there would answer 0 with nothing done: no login then.
    LoadObjectMgr loader(Registry(), kRightsLoader);
    CreateObjectMgr creator(Registry(), kRightsCreator);
    int32_t rc = loader.IsAttached() && creator.IsAttached() ? keys.Add(user) : VESKNGERR_MGR_NOT_AVAILABLE;
    // Each step runs only while rc is still 0, so the first failure skips the rest and reaches the
    // cleanup below with its own code.
    if (rc == 0)
        rc = loader.LoadObjects(keys, rows);
    if (rc == 0)
        rc = creator.CreateObjects(rows, 0);
    // Assigning a key yields a code, which counts as a failure like the others. It comes last
    // because a filled m_user is what makes FindUser look for a user at all.
    if (rc == 0)
        rc = (m_user = user);
    if (rc) {
        // A half-built model could grant what the whole one denies.
        ClearRightsCaches();
        m_user.Clear();
        return rc;
    }
    int32_t allClusters = 0;
    {
        // A missing manager or a failed query does not undo the login; the user is then merely not
        // marked as seeing all clusters.
        MgrRef<ICluMgr> clusters(Registry());
        if (!clusters || clusters->SeesAllClusters(user.bnunamc, allClusters) != 0)
            allClusters = 0;
    }
    // The spare number of the user object carries this flag, and IsInAllClusters reads it back
    // from there.
    if (UserObject *found = FindUser())
        found->SetSpare(allClusters);
    return 0;
}

// Passes on words 1 to 4 of the record for status key 0; word 0 is left out. Without a user the
// result is a default UserPerm.
UserPerm RightsMgrImpl::GetUserPerm() {
    const UserObject *user = FindUser();
    if (!user)
        return UserPerm();
    int32_t record[kRightsWordCount];
    user->GetStatusRights(record, staKeyObj(0));
    return UserPerm(uint32_t(record[1]), uint32_t(record[2]), uint32_t(record[3]), uint32_t(record[4]));
}

// The predicate checks in this file end here. The record is a local copy, so the predicate sees
// the user's rights without touching the stored object.
int32_t RightsMgrImpl::AskUser(RightsPredicate pred, const int32_t *object, const int32_t *data) const {
    const UserObject *user = FindUser();
    if (!user || !pred)
        return 0;
    int32_t record[kRightsWordCount];
    user->GetStatusRights(record, staKeyObj(0));
    return pred(record, object, data);
}

int32_t RightsMgrImpl::CheckGlobalRight(RightsPredicate pred, const int32_t *data) {
    return AskUser(pred, NoStatusRecord, data);
}

// The type must be one of the user's before the predicate is asked. The object side is then
// AllRightsRecord, where CheckGlobalRight and CheckCatalogVariantRight pass NoStatusRecord.
int32_t RightsMgrImpl::CheckCatalogTypeRight(const ktyKeyObj &catalogType, RightsPredicate pred, const int32_t *data) {
    if (!rights::Find(Registry(), rights::kKty2Bnu, catalogType))
        return 0;
    return AskUser(pred, AllRightsRecord, data);
}

// Needs three entries: the catalogue type of the variant type, that catalogue type among the
// user's, and the variant type itself among the user's. Holding only one of the two types denies.
int32_t RightsMgrImpl::CheckVariantTypeRight(const kvtKeyObj &variantType, RightsPredicate pred, const int32_t *data) {
    const auto *catalogType = dynamic_cast<const ktyKeyObj *>(rights::Find(Registry(), rights::kKvt2Kty, variantType));
    if (!catalogType || !rights::Find(Registry(), rights::kKty2Bnu, *catalogType) ||
        !rights::Find(Registry(), rights::kKvt2Bnu, variantType))
        return 0;
    return AskUser(pred, AllRightsRecord, data);
}

// The catalogue is filled in before the later tests can refuse, so callers should use it only when
// the answer is 1.
int32_t RightsMgrImpl::VariantAssigned(const kavKeyObj &variant, int32_t flag, katKeyObj &catalog) {
    // With flag 0 the status of the catalogue plays no part.
    if (flag && !IsKavInWork(variant))
        return 0;
    kvtKeyObj variantType;
    if (!GetKatOfKav(variant, catalog) || !GetKvtOfKav(variant, variantType))
        return 0;
    const auto *catalogType = dynamic_cast<const ktyKeyObj *>(rights::Find(Registry(), rights::kKvt2Kty, variantType));
    if (!catalogType || !rights::Find(Registry(), rights::kKty2Bnu, *catalogType) ||
        !rights::Find(Registry(), rights::kKvt2Bnu, variantType))
        return 0;
    // Catalogue rights rows restrict the catalogues a user works in, not only the lists offered.
    if (!rights::Find(Registry(), rights::kKat2Bnu, catalog))
        return 0;
    return HoldsCatalogCluster(catalog);
}

int32_t RightsMgrImpl::HoldsCatalogCluster(const katKeyObj &catalog) {
    const ZTObject *cluster = rights::Find(Registry(), rights::kKat2Clu, catalog);
    // The conditional applies to the whole "or": a catalogue without a cluster entry gives 1, and
    // one with a cluster gives 1 only if that cluster is in the user's list.
    return !cluster || rights::ListHolds(Registry(), rights::kBnu2Clu, m_user, *cluster) ? 1 : 0;
}

// The return value is the right on this variant; out, which may be null, tells in addition whether
// the whole catalogue is assigned. It is zeroed first, so each early return leaves it at 0.
int32_t RightsMgrImpl::CheckCatalogVariantRight(const kavKeyObj &variant, int32_t flag, RightsPredicate pred,
                                                int32_t *out, const int32_t *data) {
    if (out)
        *out = 0;
    katKeyObj catalog;
    if (!VariantAssigned(variant, flag, catalog))
        return 0;
    const int32_t result = AskUser(pred, NoStatusRecord, data);
    // Asked only when the right holds and the caller wants it, because the first answer for a
    // catalogue may load all its variants.
    if (out)
        *out = result ? IsWholeCatalogAssigned(catalog) : 0;
    return result;
}

// The key a variant's row names (its catalogue or its variant type), from the relation store or,
// on first use, from the row, which then fills the store.
template <class Key>
int32_t RightsMgrImpl::KeyOfKav(int32_t store, const kavKeyObj &variant, int32_t kavData::*column, Key &out) {
    out.Clear();
    // The key assignment returns a code where 0 is success, hence the comparison that turns it
    // into 1.
    if (const auto *found = dynamic_cast<const Key *>(rights::Find(Registry(), store, variant)))
        return (out = *found) == 0 ? 1 : 0;
    // A zero key names no row, so it is refused without a database read.
    if (variant.kavkeyi == 0)
        return 0;
    MgrRef<IKavMgr> variants(Registry());
    kavData row;
    // A load can report success and still leave the row blank; a zero key in the row is treated as
    // not found.
    if (!variants || variants->LoadByKey(variant, row) != 0 || row.kavkeyi == 0)
        return 0;
    // If the relation cannot be kept, the answer is 0 and out stays cleared, although the row was
    // read.
    if (rights::AddIfAbsent(Registry(), store, variant, new Key(row.*column)) != 0)
        return 0;
    out = Key(row.*column);
    return 1;
}

int32_t RightsMgrImpl::GetKatOfKav(const kavKeyObj &variant, katKeyObj &catalog) {
    return KeyOfKav(rights::kKav2Kat, variant, &kavData::kavkatkeyi, catalog);
}

int32_t RightsMgrImpl::GetKvtOfKav(const kavKeyObj &variant, kvtKeyObj &variantType) {
    return KeyOfKav(rights::kKav2Kvt, variant, &kavData::kavkvtkeyi, variantType);
}

// A return of 0 means the status is unknown; status is then 0 as well, so callers must test the
// return value and not the number.
int32_t RightsMgrImpl::GetKatStatus(const katKeyObj &catalog, int32_t &status) {
    status = 0;
    if (StoredNumber(Registry(), rights::kKat2KatStatus, catalog, status))
        return 1;
    MgrRef<IKatMgr> catalogs(Registry());
    katData row;
    if (!catalogs || catalogs->LoadByKey(catalog, row, 0) != 0 || row.katkeyi == 0)
        return 0;
    // The status is worked out from two columns of the row and then kept, so later calls take the
    // kept number and do not look at the row again.
    const int32_t found = rights::CatalogStatus(row.katspes, row.katflgi);
    if (rights::AddIfAbsent(Registry(), rights::kKat2KatStatus, catalog,
                            new LongKeyObj(found, rights::kCatalogStatusKind)) != 0)
        return 0;
    status = found;
    return 1;
}

int32_t RightsMgrImpl::IsKatInWork(const katKeyObj &catalog) {
    int32_t status = 0;
    // An unknown status counts as not in work. A status of 2 gives 0, while 5 would give 1.
    return GetKatStatus(catalog, status) && status != 1 && status != 2 && status != 1000 ? 1 : 0;
}

int32_t RightsMgrImpl::IsKavInWork(const kavKeyObj &variant) {
    katKeyObj catalog;
    return GetKatOfKav(variant, catalog) && IsKatInWork(catalog) ? 1 : 0;
}

// Not the opposite of IsKavInWork: for a catalogue of status 1 or 1000, both answer 0.
int32_t RightsMgrImpl::IsKavKatStatus2(const kavKeyObj &variant) {
    katKeyObj catalog;
    int32_t status = 0;
    return GetKatOfKav(variant, catalog) && GetKatStatus(catalog, status) && status == 2 ? 1 : 0;
}

// Reads no status; the answer is simply whether the type is among the user's.
int32_t RightsMgrImpl::IsKtyInWork(const ktyKeyObj &catalogType) {
    return rights::Find(Registry(), rights::kKty2Bnu, catalogType) ? 1 : 0;
}

int32_t RightsMgrImpl::IsKvtAssigned(const kvtKeyObj &variantType) {
    return rights::Find(Registry(), rights::kKvt2Bnu, variantType) ? 1 : 0;
}

int32_t RightsMgrImpl::IsInAllClusters() {
    const UserObject *user = FindUser();
    return user ? user->GetSpare() : 0;
}

// The answer is computed once per catalogue and then kept. A kept 0 is a real answer, which is why
// StoredNumber reports presence apart from the value.
int32_t RightsMgrImpl::IsWholeCatalogAssigned(const katKeyObj &catalog) {
    int32_t stored = 0;
    if (StoredNumber(Registry(), rights::kKat2KatGlobal, catalog, stored))
        return stored != 0 ? 1 : 0;
    int32_t flag = 1;
    if (FillWholeCatalogFlag(catalog, flag) != 0) {
        // Half-made entries go, so that the next call computes the answer afresh.
        ObjectMgr(Registry(), rights::kKat2KatGlobal).Remove(catalog);
        // The variant list must go along with the flag: a list cut short by an error would be
        // taken as complete by the next call.
        ObjectMgr(Registry(), rights::kKat2Kav).Remove(catalog);
        return 0;
    }
    return flag != 0 ? 1 : 0;
}

// Starts from a stored 1 and sets it to 0 at the first type the user lacks. On a nonzero return
// the entries made so far remain, and IsWholeCatalogAssigned removes them.
int32_t RightsMgrImpl::FillWholeCatalogFlag(const katKeyObj &catalog, int32_t &flag) {
    int32_t rc =
        rights::AddIfAbsent(Registry(), rights::kKat2KatGlobal, catalog, new LongKeyObj(1, rights::kWholeCatalogKind));
    if (rc)
        return rc;
    // Fetched back from the store so that the changes below land in the kept entry itself.
    auto *stored = dynamic_cast<LongKeyObj *>(rights::Find(Registry(), rights::kKat2KatGlobal, catalog));
    if (!stored)
        return ZTErr::ALLOCERR;
    auto *variants = dynamic_cast<ObjArrObject *>(rights::Find(Registry(), rights::kKat2Kav, catalog));
    // A list already in the store is used as it is, and the variants are not loaded again.
    if (!variants) {
        variants = rights::ListOf(Registry(), rights::kKat2Kav, catalog, rights::kCatalogVariantsKind, rc);
        if (!variants)
            return rc;
        MgrRef<IKavMgr> kav(Registry());
        if (!kav)
            return VESKNGERR_MGR_NOT_AVAILABLE;
        ZTObjArr rows;
        if ((rc = kav->LoadByKat(catalog, rows)) != 0)
            return rc;
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto *row = dynamic_cast<const kavData *>(rows.GetAt(i));
            if (!row)
                continue;
            const kavKeyObj key(row->kavkeyi);
            const kvtKeyObj variantType(row->kavkvtkeyi);
            // Each variant row feeds both directions of the type relation, the catalogue relation
            // and the variant list. The chain stops at the first failure with its code in rc.
            if ((rc = rights::AddIfAbsent(Registry(), rights::kKav2Kvt, key, new kvtKeyObj(variantType))) != 0 ||
                (rc = rights::AppendTo(Registry(), rights::kKvt2Kav, variantType, rights::kVariantTypeVariantsKind,
                                       key)) != 0 ||
                (rc = rights::AddIfAbsent(Registry(), rights::kKav2Kat, key, new katKeyObj(catalog))) != 0 ||
                (rc = variants->GetObjects()->Add(key)) != 0)
                return rc;
        }
    }
    // The catalogue row is needed even when the variant list was already kept, because it names
    // the catalogue type.
    MgrRef<IKatMgr> catalogs(Registry());
    katData row;
    if (!catalogs)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    if ((rc = catalogs->LoadByKey(catalog, row, 0)) != 0)
        return rc;
    if (!rights::Find(Registry(), rights::kKty2Bnu, ktyKeyObj(row.katktykeyi)))
        stored->keyi = 0;
    const ZTObjArr &keys = *variants->GetObjects();
    // Ends as soon as the flag is 0. If the variants have types 7, 9 and 9 and the user holds only
    // 7, the first passes, the second clears the flag and the third is not looked at. A catalogue
    // without variants depends on its type alone.
    for (int32_t i = 0; stored->keyi != 0 && i < keys.GetCount(); ++i) {
        const ZTObject *variantType = rights::Find(Registry(), rights::kKav2Kvt, *keys.GetAt(i));
        if (variantType && !rights::Find(Registry(), rights::kKvt2Bnu, *variantType))
            stored->keyi = 0;
    }
    flag = stored->keyi;
    return 0;
}

int32_t RightsMgrImpl::MaySeeCatalogsInPlanning() {
    return CheckGlobalRight(PermSeeCatalogsInPlanning, nullptr);
}

// Any logged-in user gets 1, since AnyUser sets no condition of its own.
int32_t RightsMgrImpl::MaySeeDoneCatalogs() {
    return CheckGlobalRight(AnyUser, nullptr);
}

// Uses the same predicate as MaySeeCatalogsInPlanning, so the two answers agree for a given user.
int32_t RightsMgrImpl::MaySeeClosedCatalogs() {
    return CheckGlobalRight(PermSeeCatalogsInPlanning, nullptr);
}

int32_t RightsMgrImpl::MayUseRights1Bit7() {
    return CheckGlobalRight(PermRightsOp33, nullptr);
}

// Same predicate as MayUseRights1Bit7; a change to that predicate moves both.
int32_t RightsMgrImpl::MayUseRights1Bit7Too() {
    return CheckGlobalRight(PermRightsOp33, nullptr);
}

int32_t RightsMgrImpl::MayUseKtyRights1Bit17(const ktyKeyObj &catalogType) {
    return CheckCatalogTypeRight(catalogType, PermJobOp3, nullptr);
}

// Asks the same predicate as the catalogue-type form above, but the variant type must be assigned
// to the user too.
int32_t RightsMgrImpl::MayUseKvtRights1Bit17(const kvtKeyObj &variantType) {
    return CheckVariantTypeRight(variantType, PermJobOp3, nullptr);
}

int32_t RightsMgrImpl::MayUseRights1Bit9() {
    return CheckGlobalRight(PermRightsOp37, nullptr);
}

int32_t RightsMgrImpl::MayUseRights1Bit1Or2() {
    return CheckGlobalRight(Rights1Bit1Or2, nullptr);
}

int32_t RightsMgrImpl::MayConfigurePaletteSets() {
    return CheckGlobalRight(PermRightsOp55, nullptr);
}

int32_t RightsMgrImpl::MayUseRights4Bit6() {
    return CheckGlobalRight(PermRightsOp57, nullptr);
}
