// What the user is offered: the catalogue types, catalogues and clusters to choose from, kept per
// login, and whether an article, element, asset or attribute type or a hierarchy node is hidden
// from the user or protected against editing. Restriction flags come from object-rights rows
// and are inherited down parent chains; stored chains may loop, so every walk visits a key once.
#include "managers/domain/rights/RightsMgrImpl.h"

#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/atyData.h"
#include "datamodel/btyData.h"
#include "datamodel/cltData.h"
#include "datamodel/etyData.h"
#include "datamodel/ftyData.h"
#include "datamodel/hirData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "datamodel/ohzData.h"
#include "db/LongKeyObj.h"
#include "managers/domain/rights/RightsStores.h"
#include "managers/impl/ICluMgr.h"
#include "managers/impl/IKatMgr.h"
#include "managers/impl/IKtyMgr.h"
#include "managers/objects/ArticleType.h"
#include "managers/values/HierarchyAssignSelector.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/objects/UserRights.h"
#include "managers/values/CatalogInfo.h"
#include "managers/values/LBObjArrObject.h"
#include "managers/values/ObjArrObject.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/ValueObject.h"

#include <set>
#include <utility>

namespace rights_offered_lists {

// The two bits are tested separately, so a flags value of 3 means both hidden and protected, and 2
// means visible but not editable. Inheritance combines values with a bitwise OR, so each
// restriction has to stay a single bit of its own.
constexpr int32_t kHiddenBit = 0x1;
constexpr int32_t kProtectedBit = 0x2;

// The list under the key, or null.
LBObjArr *KeptNames(ZTUnknown *context, int32_t store, const ZTDataSet2 &key) {
    // A store entry of another class gives null here, just like a missing one. A list that was
    // filed empty is returned as a list, so callers treat "nothing on offer" as a kept answer and
    // do not load again.
    auto *kept = dynamic_cast<LBObjArrObject *>(rights::Find(context, store, key));
    return kept ? kept->GetObjects() : nullptr;
}

// An empty list filed under the key; null with the code when it cannot be made or filed.
LBObjArr *NewNames(ZTUnknown *context, int32_t store, const ZTDataSet2 &key, int32_t kind, int32_t &rc) {
    auto *made = new LBObjArrObject(context, kind, key);
    // An object without a key counts as not made, since it could not be filed.
    if (!made || !made->GetKey()) {
        delete made;
        rc = ZTErr::ALLOCERR;
        return nullptr;
    }
    ObjectMgr objects(context, store);
    // Ownership passes to the store only when Add succeeds; on any error the object is still ours
    // and is deleted below. The returned list lives inside the stored entry, so callers must not
    // use it once they have removed that entry.
    rc = objects.IsAttached() ? objects.Add(key, made) : VESKNGERR_MGR_NOT_AVAILABLE;
    if (rc) {
        delete made;
        return nullptr;
    }
    return made->GetObjects();
}

// Appends every entry of the list.
int32_t AppendNames(const LBObjArr &from, LBObjArr &to) {
    int32_t rc = 0;
    // An entry without a key stops the copy with an error, and the entries appended before it stay
    // in the target.
    for (int32_t i = 0; rc == 0 && i < from.GetCount(); ++i)
        rc = from.GetDataSet(i) ? to.Add(from.GetName(i), *from.GetDataSet(i)) : ZTErr::ALLOCERR;
    return rc;
}

// The entry goes to the kept list and to the caller's.
int32_t AddName(LBObjArr &kept, LBObjArr &out, const ZTWString &name, const ZTDataSet2 &key) {
    // The kept list is filled first, so after a failure it can be one entry ahead of the caller's
    // list. Callers respond to the error by dropping the kept list altogether.
    int32_t rc = kept.Add(name, key);
    return rc ? rc : out.Add(name, key);
}

} // namespace rights_offered_lists

using namespace rights_offered_lists;

// ---- catalogue types and catalogues -------------------------------------------------------------

int32_t RightsMgrImpl::GetUserCatalogTypes(const lanKeyObj &language, LBObjArr &names) {
    names.DeleteAll();
    LanguageMgr translations(Registry());
    const int32_t nameColumn = ktyData().FindColumn("ktybezc");
    // The language manager's answer, or the name itself when it has none.
    auto translated = [&](const ktyData &row) {
        if (language.lankeyi == 0)
            return row.ktybezc;
        ZTWString text = translations.GetRecordTranslation(row, nameColumn, language);
        return text.IsEmpty() ? row.ktybezc : text;
    };
    // The kept list answers without touching the tables, even when it is empty.
    if (const LBObjArr *kept = KeptNames(Registry(), rights::kBnu2DokKty, m_user)) {
        for (int32_t i = 0; i < kept->GetCount(); ++i) {
            ktyData named;
            named.ktybezc = kept->GetName(i);
            if (const ZTDataSet2 *key = kept->GetDataSet(i))
                if (int32_t rc = names.Add(translated(named), *key))
                    return rc;
        }
        return 0;
    }
    MgrRef<IKtyMgr> types(Registry());
    if (!types)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    ZTObjArr rows;
    int32_t rc = types->LoadByUserDocuments(m_user, rows);
    // The sources are tried from narrow to wide, and each next one only if the previous succeeded
    // with no rows: first the types of the user's documents, then the types assigned to the user,
    // then all types. An error at any stage ends the search instead of widening the offer.
    if (rc == 0 && rows.GetCount() == 0) {
        if (auto *mine = dynamic_cast<ObjArrObject *>(rights::Find(Registry(), rights::kBnu2Kty, m_user))) {
            const ZTObjArr &keys = *mine->GetObjects();
            for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
                ktyData row;
                // One assigned type that cannot be loaded fails the whole call; it is not skipped.
                rc = types->LoadByKey(*static_cast<const ktyKeyObj *>(keys.GetAt(i)), row);
                if (rc == 0)
                    rc = rows.Add(row);
            }
        }
    }
    if (rc == 0 && rows.GetCount() == 0)
        rc = types->LoadAll(rows);
    // The list is filed only after the rows were read, so a failed load leaves no entry behind.
    // When filing fails, rc is set and the loop below does not run, which is why kept can be
    // dereferenced there unchecked.
    LBObjArr *kept =
        rc == 0 ? NewNames(Registry(), rights::kBnu2DokKty, m_user, rights::kOfferedNamesKind, rc) : nullptr;
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto &row = *static_cast<const ktyData *>(rows.GetAt(i));
        rc = AddName(*kept, names, translated(row), ktyKeyObj(row.ktykeyi));
    }
    // A list half read is not kept: the next call reads it again.
    if (rc && kept)
        ObjectMgr(Registry(), rights::kBnu2DokKty).Remove(m_user);
    return rc;
}

// Shared by GetUserCatalogs and GetUserCatalogInfos, so both offer the same catalogues. The right
// to all documents decides which rows are loaded, but the assignment and cluster checks at the end
// apply to either source.
int32_t RightsMgrImpl::LoadOfferedCatalogs(const ktyKeyObj &catalogType, ZTObjArr &rows) {
    rows.Reset(0);
    MgrRef<IKatMgr> catalogs(Registry());
    if (!catalogs)
        return VESKNGERR_MGR_NOT_AVAILABLE;
    int32_t rc = 0;
    if (CheckGlobalRight(PermAccessAllDocuments, nullptr)) {
        // Every catalogue of the type, as far as the user's clusters reach.
        ZTObjArr types;
        rc = types.Add(catalogType);
        if (rc == 0)
            rc = catalogs->LoadVisibleByTypes(m_user, types, rows);
    } else {
        rc = catalogs->LoadWithUserDocuments(m_user, catalogType, rows);
    }
    if (rc)
        return rc;
    // No assignment list at all means no restriction by assignment, whereas a list that exists but
    // is empty lets no catalogue through.
    const auto *mine = dynamic_cast<ObjArrObject *>(rights::Find(Registry(), rights::kBnu2Kat, m_user));
    const ZTDataSetKeyComparator byKey;
    // Runs from the end because rows are deleted on the way: removing index 1 of 3 shifts only the
    // row at index 2, which has been checked already. A forward loop would skip the row that moves
    // up.
    for (int32_t i = rows.GetCount() - 1; i >= 0; --i) {
        const katKeyObj catalog(static_cast<const katData *>(rows.GetAt(i))->katkeyi);
        const bool assigned = !mine || const_cast<ObjArrObject *>(mine)->GetObjects()->FindWith(catalog, &byKey) >= 0;
        // A catalogue whose cluster is not the user's would be refused in every variant.
        if (!assigned || !HoldsCatalogCluster(catalog))
            rows.DeleteAt(i);
    }
    return 0;
}

int32_t RightsMgrImpl::GetUserCatalogs(const ktyKeyObj &catalogType, LBObjArr &names) {
    names.DeleteAll();
    if (const LBObjArr *kept = KeptNames(Registry(), rights::kBnu2DokKat, catalogType))
        return AppendNames(*kept, names);
    int32_t rc = 0;
    // Here the list is filed before the rows are loaded, so a failed load must also remove it.
    // Otherwise the next call would find an empty list and take it for the answer.
    LBObjArr *kept = NewNames(Registry(), rights::kBnu2DokKat, catalogType, rights::kOfferedNamesKind, rc);
    ZTObjArr rows;
    if (rc == 0)
        rc = LoadOfferedCatalogs(catalogType, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto &row = *static_cast<const katData *>(rows.GetAt(i));
        rc = AddName(*kept, names, row.katbezc, katKeyObj(row.katkeyi));
    }
    // If NewNames failed, kept is null and there is no entry to remove. The removal comes last
    // because kept points into the entry.
    if (rc && kept)
        ObjectMgr(Registry(), rights::kBnu2DokKat).Remove(catalogType);
    return rc;
}

// Reads and fills the same kept lists as GetUserCatalogs, so whichever of the two runs first for a
// type decides the offer for both. The list holds only names and keys, so the full rows are loaded
// again by key when it already exists.
int32_t RightsMgrImpl::GetUserCatalogInfos(const ktyKeyObj &catalogType, ZTObjArr &infos) {
    infos.Reset(0);
    MgrRef<IKatMgr> catalogs(Registry());
    ZTObjArr rows;
    int32_t rc = 0;
    // Stays null when the list was found. The loop below then only builds the infos, and an error
    // at the end does not throw away a list that was already complete.
    LBObjArr *kept = nullptr;
    if (const LBObjArr *found = KeptNames(Registry(), rights::kBnu2DokKat, catalogType)) {
        ZTObjArr keys;
        for (int32_t i = 0; rc == 0 && i < found->GetCount(); ++i)
            rc = found->GetDataSet(i) ? keys.Add(*found->GetDataSet(i)) : ZTErr::ALLOCERR;
        // An empty kept list needs no load, so the call succeeds with no infos even when the
        // catalogue manager is unavailable.
        if (rc == 0 && keys.GetCount() > 0)
            rc = catalogs ? catalogs->LoadByKeys(keys, rows) : VESKNGERR_MGR_NOT_AVAILABLE;
    } else {
        kept = NewNames(Registry(), rights::kBnu2DokKat, catalogType, rights::kOfferedNamesKind, rc);
        if (rc == 0)
            rc = LoadOfferedCatalogs(catalogType, rows);
    }
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto &row = *static_cast<const katData *>(rows.GetAt(i));
        if (kept)
            rc = kept->Add(row.katbezc, katKeyObj(row.katkeyi));
        if (rc == 0)
            rc = infos.Add(CatalogInfo(Registry(), row));
    }
    if (rc && kept)
        ObjectMgr(Registry(), rights::kBnu2DokKat).Remove(catalogType);
    return rc;
}

// ---- clusters -------------------------------------------------------------------------------------

int32_t RightsMgrImpl::GetUserClusters(const ktyKeyObj &catalogType, ZTObjArr &clusters) {
    // Having no clusters is a normal result: the call returns 0 with an empty list. Key 0 stands
    // for no particular catalogue type and gives all of the user's clusters; any other type gives
    // those of them that also belong to the type.
    clusters.Reset(0);
    auto *mine = dynamic_cast<ObjArrObject *>(rights::Find(Registry(), rights::kBnu2Clu, m_user));
    if (!mine || mine->GetObjects()->GetCount() == 0)
        return 0;
    if (catalogType.ktykeyi == 0)
        return mine->CopyObjectsTo(clusters);
    const ZTObjArr &own = *mine->GetObjects();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < own.GetCount(); ++i)
        if (rights::ListHolds(Registry(), rights::kKty2Clu, catalogType, *own.GetAt(i)))
            rc = clusters.Add(*own.GetAt(i));
    // The caller gets either the full selection or nothing, since a shortened list could not be
    // told from a real one.
    if (rc)
        clusters.Reset(0);
    return rc;
}

// The flag and the list answer different questions. With type clusters 3 and 5 and user clusters 5
// and 8, hasClusters is 1 and names holds only 5. If the user had only 8, hasClusters would still
// be 1 with no names, meaning that the type is divided into clusters but none is the user's.
int32_t RightsMgrImpl::GetCatalogTypeClusters(const ktyKeyObj &catalogType, int32_t &hasClusters, LBObjArr &names) {
    hasClusters = 0;
    names.DeleteAll();
    auto *ofType = dynamic_cast<ObjArrObject *>(rights::Find(Registry(), rights::kKty2Clu, catalogType));
    if (!ofType || ofType->GetObjects()->GetCount() == 0)
        return 0;
    // Set before anything that can fail, so it is also 1 when the call returns an error from here
    // on.
    hasClusters = 1;
    if (const LBObjArr *kept = KeptNames(Registry(), rights::kBnu2CluList, catalogType))
        return AppendNames(*kept, names);
    int32_t rc = 0;
    LBObjArr *kept = NewNames(Registry(), rights::kBnu2CluList, catalogType, rights::kClusterNamesKind, rc);
    auto *mine = dynamic_cast<ObjArrObject *>(rights::Find(Registry(), rights::kBnu2Clu, m_user));
    // A user without clusters skips the table, and the empty list stays filed as the answer.
    if (rc == 0 && mine && mine->GetObjects()->GetCount() > 0) {
        MgrRef<ICluMgr> table(Registry());
        ZTObjArr rows;
        rc = table ? table->LoadByKty(catalogType, rows) : VESKNGERR_MGR_NOT_AVAILABLE;
        const ZTObjArr &own = *mine->GetObjects();
        // The user's list drives the outer loop and so sets the order of the names; the table rows
        // supply the names. A cluster of the user with no row for this type is left out.
        for (int32_t i = 0; rc == 0 && i < own.GetCount(); ++i) {
            const auto *cluster = dynamic_cast<const cltKeyObj *>(own.GetAt(i));
            for (int32_t r = 0; cluster && rc == 0 && r < rows.GetCount(); ++r) {
                const auto &row = *static_cast<const cltData *>(rows.GetAt(r));
                if (row.cltkeyi == cluster->cltkeyi)
                    rc = AddName(*kept, names, row.cltbezc, cltKeyObj(row.cltkeyi));
            }
        }
    }
    if (rc && kept)
        ObjectMgr(Registry(), rights::kBnu2CluList).Remove(catalogType);
    return rc;
}

// Goes through the types assigned to the user and joins their cluster names, filling the kept list
// of each type on the way. Nothing here filters out a cluster that two types share. On an error
// the names of the earlier types remain in the list.
int32_t RightsMgrImpl::GetAllUserClusters(LBObjArr &names) {
    names.DeleteAll();
    auto *types = dynamic_cast<ObjArrObject *>(rights::Find(Registry(), rights::kBnu2Kty, m_user));
    if (!types)
        return 0;
    // The loop works on its own array of keys, because GetCatalogTypeClusters files and removes
    // store entries while it runs.
    ZTObjArr keys;
    if (int32_t rc = types->CopyObjectsTo(keys))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        LBObjArr ofType;
        int32_t hasClusters = 0;
        int32_t rc = GetCatalogTypeClusters(*static_cast<const ktyKeyObj *>(keys.GetAt(i)), hasClusters, ofType);
        if (rc == 0)
            rc = AppendNames(ofType, names);
        if (rc)
            return rc;
    }
    return 0;
}

// ---- restriction flags ------------------------------------------------------------------------

int32_t RightsMgrImpl::OwnFlags(int32_t store, const ZTObject &key) {
    // Reads only what is filed under this very key, without inheritance. No entry gives 0, which
    // means unrestricted.
    const auto *flags = dynamic_cast<const LongKeyObj *>(rights::Find(Registry(), store, key));
    return flags ? flags->keyi : 0;
}

// Returns 1 when the flags are known and 0 when they could not be filed, with flags then 0 as
// well. Callers must check the return value, or a failure would look like "no restriction". The
// walk runs only when the store has no entry, so a later change to the underlying flags shows only
// after that entry is gone.
int32_t RightsMgrImpl::EffectiveFlags(int32_t store, const ZTDataSet2 &key, const std::function<int32_t()> &walk,
                                      int32_t &flags) {
    flags = 0;
    if (const auto *found = dynamic_cast<const LongKeyObj *>(rights::Find(Registry(), store, key))) {
        flags = found->keyi;
        return 1;
    }
    if (rights::AddIfAbsent(Registry(), store, key, new LongKeyObj(0)) != 0)
        return 0;
    // Looked up again instead of keeping the pointer handed over, so that the result goes into
    // whichever entry the store holds under the key.
    auto *made = dynamic_cast<LongKeyObj *>(rights::Find(Registry(), store, key));
    if (!made)
        return 0;
    made->keyi = flags = walk();
    return 1;
}

// Combines the flags of a node and its ancestors, so a restriction set anywhere above holds below
// and cannot be lifted further down. If node 7 has 0, its parent 3 has 2 and the parent of 3 has
// 1, the result for 7 is 3.
int32_t RightsMgrImpl::HierarchyFlagsUpwards(const hirKeyObj &start) {
    int32_t flags = 0;
    std::set<int32_t> visited;
    ObjectMgr nodes(Registry(), HierarchyTree::kNodeStore);
    // The insert is the loop guard. In a chain 7, 3, 7 the second insert of 7 fails and the walk
    // ends with the flags of both nodes. Only hirkeyi is compared, which is enough because the
    // variant stays the same along the walk.
    for (hirKeyObj node = start; visited.insert(node.hirkeyi).second;) {
        const auto *found = dynamic_cast<const HierarchyTree *>(nodes.Find(node));
        // A parent key with no node in the store marks the top of the chain; flags filed under
        // such a key are not counted.
        if (!found)
            break;
        // Flags are looked up under variant 0 whatever variant is being walked, while the step to
        // the parent keeps the variant. Starting from node 7 in variant 4, the node is found under
        // 7 and 4, its flags under 7 and 0.
        flags |= OwnFlags(rights::kHirFty2Flag, hirKeyObj(node.hirkeyi, 0));
        node = hirKeyObj(found->GetData().hirhirkeyi, node.hirvarkeyi);
    }
    return flags;
}

// Two stores take part and must not be mixed up: kAtyAty2Flag holds what is set on a type itself,
// kAty2Flag the result combined over its parents. The walk reads only the first, and
// EffectiveFlags files into the second.
int32_t RightsMgrImpl::ArticleTypeFlags(const atyKeyObj &articleType, int32_t &flags) {
    return EffectiveFlags(
        rights::kAty2Flag, articleType,
        [this, articleType]() {
            int32_t found = 0;
            std::set<int32_t> visited;
            ObjectMgr types(Registry(), ArticleType::kCacheId);
            for (int32_t key = articleType.atykeyi; visited.insert(key).second;) {
                const auto *type = dynamic_cast<const ArticleType *>(types.Find(atyKeyObj(key)));
                if (!type)
                    break;
                found |= OwnFlags(rights::kAtyAty2Flag, atyKeyObj(key));
                // Moves on to the parent type; a key already visited or without a type in the
                // store ends the walk.
                key = type->GetData().atyatykeyi;
            }
            return found;
        },
        flags);
}

int32_t RightsMgrImpl::HierarchyFlags(const hirKeyObj &node, int32_t &flags) {
    // Results go to kHir2Flag, while the walk reads the nodes' own flags from kHirFty2Flag.
    return EffectiveFlags(
        rights::kHir2Flag, node, [this, node]() { return HierarchyFlagsUpwards(node); }, flags);
}

// A field type has no parents of its own here; it takes its restrictions from every hierarchy node
// it is assigned to, ancestors included. One hidden node among several is enough to hide it, and
// without assignments the flags are 0.
int32_t RightsMgrImpl::FieldTypeFlags(const ftyKeyObj &fieldType, int32_t &flags) {
    return EffectiveFlags(
        rights::kFty2Flag, fieldType,
        [this, fieldType]() {
            ZTObjArr assignments;
            ObjectMgr(Registry(), HierarchyTree::kAssignmentStore)
                .Select(HierarchyAssignSelector(fieldType), assignments, 0);
            int32_t found = 0;
            for (int32_t i = 0; i < assignments.GetCount(); ++i)
                if (const auto *key = dynamic_cast<const ohzKeyObj *>(assignments.GetAt(i)))
                    found |= HierarchyFlagsUpwards(hirKeyObj(key->ohzhirkeyi, 0));
            return found;
        },
        flags);
}

namespace rights_offered_lists {

// 1 when the flags could be told and the bit is clear in them.
template <class Tell> int32_t BitClear(Tell tell, int32_t bit) {
    int32_t flags = 0;
    const int32_t told = tell(flags);
    // Flags that could not be told give 0, so the answer falls on the side of refusing. With flags
    // 2 the hidden test gives 1 and the protected test gives 0.
    return told && (flags & bit) == 0 ? 1 : 0;
}

} // namespace rights_offered_lists

// Element and asset types are judged by their own flags alone, with no parent walk and no kept
// result. A type without a flags entry may be seen and edited.
int32_t RightsMgrImpl::MaySeeElementType(const etyKeyObj &elementType) {
    return (OwnFlags(rights::kEty2Flag, elementType) & kHiddenBit) == 0 ? 1 : 0;
}

int32_t RightsMgrImpl::MayEditElementType(const etyKeyObj &elementType) {
    return (OwnFlags(rights::kEty2Flag, elementType) & kProtectedBit) == 0 ? 1 : 0;
}

int32_t RightsMgrImpl::MaySeeAssetType(const btyKeyObj &assetType) {
    return (OwnFlags(rights::kBty2Flag, assetType) & kHiddenBit) == 0 ? 1 : 0;
}

int32_t RightsMgrImpl::MayEditAssetType(const btyKeyObj &assetType) {
    return (OwnFlags(rights::kBty2Flag, assetType) & kProtectedBit) == 0 ? 1 : 0;
}

int32_t RightsMgrImpl::MaySeeArticleType(const atyKeyObj &articleType) {
    return BitClear([&](int32_t &flags) { return ArticleTypeFlags(articleType, flags); }, kHiddenBit);
}

// Only the protected bit counts. A type that is hidden but not protected still gets 1 here, so a
// caller that needs both conditions must ask MaySeeArticleType too.
int32_t RightsMgrImpl::MayEditArticleType(const atyKeyObj &articleType) {
    return BitClear([&](int32_t &flags) { return ArticleTypeFlags(articleType, flags); }, kProtectedBit);
}

int32_t RightsMgrImpl::MaySeeHierarchy(const hirKeyObj &node) {
    return BitClear([&](int32_t &flags) { return HierarchyFlags(node, flags); }, kHiddenBit);
}

int32_t RightsMgrImpl::MayEditHierarchy(const hirKeyObj &node) {
    return BitClear([&](int32_t &flags) { return HierarchyFlags(node, flags); }, kProtectedBit);
}

// Seeing and editing share one kept flags value per field type, so the assignments are walked for
// whichever question comes first and the other is answered from the store.
int32_t RightsMgrImpl::MaySeeFieldType(const ftyKeyObj &fieldType) {
    return BitClear([&](int32_t &flags) { return FieldTypeFlags(fieldType, flags); }, kHiddenBit);
}

int32_t RightsMgrImpl::MayEditFieldType(const ftyKeyObj &fieldType) {
    return BitClear([&](int32_t &flags) { return FieldTypeFlags(fieldType, flags); }, kProtectedBit);
}
