#include "managers/domain/rights/CreateRightsObjectMgrImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/atyData.h"
#include "datamodel/bczData.h"
#include "datamodel/bnuData.h"
#include "datamodel/brzData.h"
#include "datamodel/btyData.h"
#include "datamodel/cltData.h"
#include "datamodel/etyData.h"
#include "datamodel/hirData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/obzData.h"
#include "datamodel/rolData.h"
#include "datamodel/srzData.h"
#include "datamodel/staData.h"
#include "db/LongKeyObj.h"
#include "managers/domain/rights/RightsStores.h"
#include "managers/values/RoleObject.h"
#include "managers/values/StatusObject.h"
#include "managers/values/UserObject.h"
#include "managers/values/ValueObject.h"

namespace create_rights_object_mgr_impl {

// What the passes carry from one to the next.
struct Passes {
    explicit Passes(ZTUnknown *c) : context(c) {}

    ZTUnknown *context;
    bnuKeyObj user;             // the login user, from the user's row
    bool typeRights = false;    // some catalogue-type right (type 0) was read
    bool catalogRights = false; // some catalogue right (type 2) was read
    ZTKeyArr variantTypes;      // of the variant-type rights (type 1)
    ZTKeyArr clusters;          // of the user's cluster rows
    ZTKeyArr clusterTypes;      // T: catalogue types of the user's clusters
    ZTKeyArr variantTypeTypes;  // V: catalogue types of the user's variant types

    // A new key of the login user as the value of a relation entry.
    ZTObject *UserValue() const { return user.Clone(); }
};

// Files a new value object under its key and gives it one reference; a key filed already keeps
// its object.
template <class Object, class Row>
int32_t AddValueObject(ZTUnknown *context, int32_t store, const typename Object::KeyType &key, const Row &row) {
    if (rights::Find(context, store, key))
        return 0;
    auto *made = new Object(context, row);
    if (!made)
        return ZTErr::ALLOCERR;
    const int32_t rc = rights::AddIfAbsent(context, store, key, made);
    if (rc == 0)
        made->AddRef();
    return rc;
}

// Restriction flags of a type or node: rows for the same object keep only the flags all of them set.
int32_t AndFlags(ZTUnknown *context, int32_t store, const ZTObject &key, int32_t flags) {
    if (auto *found = dynamic_cast<LongKeyObj *>(rights::Find(context, store, key))) {
        found->keyi &= flags;
        return 0;
    }
    return rights::AddIfAbsent(context, store, key, new LongKeyObj(flags));
}

int32_t FirstPass(Passes &p, const ZTObject &object) {
    ZTUnknown *c = p.context;
    if (const auto *row = dynamic_cast<const bnuData *>(&object)) {
        if (const int32_t rc = (p.user = bnuKeyObj(row->bnunamc)))
            return rc;
        return AddValueObject<UserObject>(c, kUserObjectStoreId, p.user, *row);
    }
    if (const auto *row = dynamic_cast<const rolData *>(&object))
        return AddValueObject<RoleObject>(c, RoleObject::kStore, rolKeyObj(row->rolkeyi), *row);
    if (const auto *row = dynamic_cast<const staData *>(&object))
        return AddValueObject<StatusObject>(c, kStatusObjectStoreId, staKeyObj(row->stakeys), *row);
    if (const auto *row = dynamic_cast<const katData *>(&object)) {
        const katKeyObj catalog(row->katkeyi);
        int32_t rc = rights::AddIfAbsent(
            c, rights::kKat2KatStatus, catalog,
            new LongKeyObj(rights::CatalogStatus(row->katspes, row->katflgi), rights::kCatalogStatusKind));
        if (rc == 0 && row->katcltkeyi != 0)
            rc = rights::AddIfAbsent(c, rights::kKat2Clu, catalog, new cltKeyObj(row->katcltkeyi));
        return rc;
    }
    if (const auto *row = dynamic_cast<const bczData *>(&object)) {
        if (const int32_t rc = p.clusters.AddUnique(row->bczcltkeyi))
            return rc;
        return rights::AppendTo(c, rights::kBnu2Clu, p.user, rights::kUserClustersKind, cltKeyObj(row->bczcltkeyi));
    }
    const auto *row = dynamic_cast<const obzData *>(&object);
    if (!row)
        return 0;
    switch (row->obztyps) {
    case 0: {
        p.typeRights = true;
        const ktyKeyObj type(row->obzobjkeyi);
        if (const int32_t rc = rights::AddIfAbsent(c, rights::kKty2Bnu, type, new bnuKeyObj(row->obzbnunamc)))
            return rc;
        return rights::AppendTo(c, rights::kBnu2Kty, p.user, rights::kUserCatalogTypesKind, type);
    }
    case 1: {
        const kvtKeyObj type(row->obzobjkeyi);
        int32_t rc = p.variantTypes.AddUnique(row->obzobjkeyi);
        if (rc == 0)
            rc = rights::AddIfAbsent(c, rights::kKvt2Bnu, type, new bnuKeyObj(row->obzbnunamc));
        return rc ? rc : rights::AppendTo(c, rights::kBnu2Kvt, p.user, rights::kUserVariantTypesKind, type);
    }
    case 2: {
        p.catalogRights = true;
        const katKeyObj catalog(row->obzobjkeyi);
        if (const int32_t rc = rights::AddIfAbsent(c, rights::kKat2Bnu, catalog, p.UserValue()))
            return rc;
        return rights::AppendTo(c, rights::kBnu2Kat, p.user, rights::kUserCatalogsKind, catalog);
    }
    case 220:
        return AndFlags(c, rights::kAtyAty2Flag, atyKeyObj(row->obzobjkeyi), row->obzflgi);
    case 230:
        return AndFlags(c, rights::kEty2Flag, etyKeyObj(row->obzobjkeyi), row->obzflgi);
    case 240:
        return AndFlags(c, rights::kBty2Flag, btyKeyObj(row->obzobjkeyi), row->obzflgi);
    case 250:
        return AndFlags(c, rights::kHirFty2Flag, hirKeyObj(row->obzobjkeyi, 0), row->obzflgi);
    default:
        return 0;
    }
}

int32_t SecondPass(Passes &p, const ZTObject &object) {
    if (const auto *row = dynamic_cast<const cltData *>(&object))
        return p.clusters.Find(row->cltkeyi) >= 0 ? p.clusterTypes.AddUnique(row->cltktykeyi) : 0;
    if (const auto *row = dynamic_cast<const kvtData *>(&object))
        return p.variantTypes.Find(row->kvtkeyi) >= 0 ? p.variantTypeTypes.AddUnique(row->kvtktykeyi) : 0;
    return 0;
}

// The words a role adds to a user or a status: word 0 stays 0.
void RoleWords(const rolData &row, int32_t words[kRightsWordCount]) {
    words[0] = 0;
    words[1] = row.rolreci;
    words[2] = row.rolrc2i;
    words[3] = row.rolrc3i;
    words[4] = row.rolrc4i;
}

int32_t ThirdPass(Passes &p, const ZTObject &object) {
    ZTUnknown *c = p.context;
    if (const auto *row = dynamic_cast<const kvtData *>(&object)) {
        const kvtKeyObj type(row->kvtkeyi);
        const ktyKeyObj catalogType(row->kvtktykeyi);
        int32_t rc = rights::AddIfAbsent(c, rights::kKvt2Kty, type, new ktyKeyObj(catalogType));
        if (rc == 0 && row->kvtcltkeyi != 0)
            rc = rights::AddIfAbsent(c, rights::kKvt2Clu, type, new cltKeyObj(row->kvtcltkeyi));
        if (rc == 0)
            rc = rights::AppendTo(c, rights::kKty2Kvt, catalogType, rights::kTypeVariantTypesKind, type);
        // Without a variant-type right in its catalogue type, every variant type is the user's.
        if (rc == 0 && p.variantTypeTypes.Find(row->kvtktykeyi) < 0) {
            rc = rights::AddIfAbsent(c, rights::kKvt2Bnu, type, p.UserValue());
            if (rc == 0)
                rc = rights::AppendTo(c, rights::kBnu2Kvt, p.user, rights::kUserVariantTypesKind, type);
        }
        return rc;
    }
    if (const auto *row = dynamic_cast<const srzData *>(&object)) {
        const rolKeyObj roleKey(row->srzrolkeyi);
        const auto *role = dynamic_cast<const RoleObject *>(rights::Find(c, RoleObject::kStore, roleKey));
        auto *status = dynamic_cast<StatusObject *>(rights::Find(c, kStatusObjectStoreId, staKeyObj(row->srzstakeys)));
        const auto *user = dynamic_cast<const UserObject *>(rights::Find(c, kUserObjectStoreId, p.user));
        if (!role || !status || !user)
            return 0;
        // A role the user does not hold still joins the status, without words.
        int32_t words[kRightsWordCount] = {};
        const ZTDataSetKeyComparator byKey;
        if (user->GetRoles().FindWith(roleKey, &byKey) >= 0)
            RoleWords(role->GetRow(), words);
        return status->AddRole(roleKey, words);
    }
    if (const auto *row = dynamic_cast<const ktyData *>(&object)) {
        if (p.typeRights)
            return 0;
        const ktyKeyObj type(row->ktykeyi);
        if (const int32_t rc = rights::AddIfAbsent(c, rights::kKty2Bnu, type, p.UserValue()))
            return rc;
        return rights::AppendTo(c, rights::kBnu2Kty, p.user, rights::kUserCatalogTypesKind, type);
    }
    if (const auto *row = dynamic_cast<const brzData *>(&object)) {
        const rolKeyObj roleKey(row->brzrolkeyi);
        auto *user = dynamic_cast<UserObject *>(rights::Find(c, kUserObjectStoreId, p.user));
        const auto *role = dynamic_cast<const RoleObject *>(rights::Find(c, RoleObject::kStore, roleKey));
        if (!user || !role)
            return 0;
        int32_t words[kRightsWordCount];
        RoleWords(role->GetRow(), words);
        return user->AddRole(roleKey, words);
    }
    if (const auto *row = dynamic_cast<const cltData *>(&object)) {
        const cltKeyObj cluster(row->cltkeyi);
        int32_t rc =
            rights::AppendTo(c, rights::kKty2Clu, ktyKeyObj(row->cltktykeyi), rights::kTypeClustersKind, cluster);
        // Without a cluster of the user in its catalogue type, every cluster of the type is the user's.
        if (rc == 0 && p.clusterTypes.Find(row->cltktykeyi) < 0)
            rc = rights::AppendTo(c, rights::kBnu2Clu, p.user, rights::kUserClustersKind, cluster);
        return rc;
    }
    if (const auto *row = dynamic_cast<const katData *>(&object)) {
        if (p.catalogRights)
            return 0;
        const katKeyObj catalog(row->katkeyi);
        if (const int32_t rc = rights::AddIfAbsent(c, rights::kKat2Bnu, catalog, p.UserValue()))
            return rc;
        return rights::AppendTo(c, rights::kBnu2Kat, p.user, rights::kUserCatalogsKind, catalog);
    }
    return 0;
}

} // namespace create_rights_object_mgr_impl

using namespace create_rights_object_mgr_impl;

int32_t CreateRightsObjectMgrImpl::CreateObjects(const ZTObjArr &rows, int32_t) {
    Passes passes(Registry());
    for (auto pass : {create_rights_object_mgr_impl::FirstPass, create_rights_object_mgr_impl::SecondPass,
                      create_rights_object_mgr_impl::ThirdPass})
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            if (const ZTObject *row = rows.GetAt(i))
                if (const int32_t rc = pass(passes, *row))
                    return rc;
    return 0;
}
