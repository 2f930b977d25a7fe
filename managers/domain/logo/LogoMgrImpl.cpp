// The logo folders: loading a catalogue type's folders and links into the store, the lists and
// paths over them, and the edits of folders and links.
#include "managers/domain/logo/LogoMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/LBObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/bloData.h"
#include "datamodel/cltData.h"
#include "datamodel/komData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/lgoData.h"
#include "datamodel/llzData.h"
#include "datamodel/lvaData.h"
#include "datamodel/proData.h"
#include "datamodel/thnData.h"
#include "db/ZTDataSet2GenericArrStruct.h"
#include "managers/domain/SessionTransaction.h"
#include "managers/objects/BusinessObject.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientLgoMgr.h"
#include "managers/proxies/ClientLlzMgr.h"
#include "managers/proxies/ClientLvaMgr.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/LLogo.h"
#include "managers/objects/LLogoVariant.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/LLogoSelector.h"
#include "managers/values/LogoVariantSelector.h"
#include "managers/values/TextCriterion.h"
#include "managers/sql/GenericDBMgr.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/TextSearchSpec.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Memory.h"

#include <algorithm>

namespace logo_mgr {

// Reads the leading integer key of an entry, whatever its key class. This is why the helpers below
// work on folder keys, cluster keys and catalogue type keys alike.
int32_t KeyOf(const ZTObjArr &keys, int32_t i) {
    return SqlFirstKey(keys.GetAt(i));
}

// A linear search, which also answers false for an empty array.
bool Holds(const ZTObjArr &keys, int32_t key) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (KeyOf(keys, i) == key)
            return true;
    return false;
}

// Every entry of the key; a link read twice gives two entries, and one statement deletes both.
void RemoveAll(ZTObjArr &keys, int32_t key) {
    // Runs from the back because DeleteAt moves the later entries down. Removing 7 from 5, 7, 7
    // deletes index 2, then index 1, and keeps the 5; a forward loop would skip the second 7 after
    // deleting the first.
    for (int32_t i = keys.GetCount() - 1; i >= 0; --i)
        if (KeyOf(keys, i) == key)
            keys.DeleteAt(i);
}

// Returns 0 both when the key was already there and when it was added, so a non-zero result is a
// real failure. The new entry is a folder key, so this suits only arrays of folders.
int32_t AddMissing(ZTObjArr &keys, int32_t key) {
    return Holds(keys, key) ? 0 : keys.Add(lgoKeyObj(key));
}

// Takes a snapshot of the keys. Callers that remove folders loop over the copy, because each
// removal shortens the very array the keys came from.
std::vector<int32_t> Values(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(KeyOf(keys, i));
    return out;
}

// The blobs and thumbnails of every variant of one folder, found through its variant rows.
constexpr char kDeleteLogoBlobs[] =
    "DELETE FROM %T WHERE blotyps = :1 AND bloobjkeyi IN ( SELECT lvakeyi FROM lva WHERE lvalgokeyi = :2 )";
constexpr char kDeleteLogoThumbnails[] =
    "DELETE FROM %T WHERE thntyps = :1 AND thnobjkeyi IN ( SELECT lvakeyi FROM lva WHERE lvalgokeyi = :2 )";

} // namespace logo_mgr

using namespace logo_mgr;

// --- lookups

LLogo *LogoMgrImpl::FindLogo(int32_t key) {
    // A folder in state 4 is still in the store but is treated as absent, so the lists, edits and
    // path walks built on this lookup do not see it. The pointer belongs to the store and is no
    // longer valid once the folder is removed from there.
    auto *logo = dynamic_cast<LLogo *>(ObjectMgr(Registry(), LLogo::kStoreId).Find(lgoKeyObj(key)));
    return logo && logo->GetState() != 4 ? logo : nullptr;
}

LLogo *LogoMgrImpl::GetLogo(const lgoKeyObj &key) {
    return FindLogo(key.lgokeyi);
}

// Selects the folders directly below a parent, with 0 standing for the top level. A parent of 12
// gives a selector with type 0, parent 12 and no root flag; a parent of 0 with type 3 gives type
// 3, parent 0 and the root flag. The catalogue type therefore matters only at the top level, and
// callers with a real parent may pass 0.
int32_t LogoMgrImpl::SelectChildren(int32_t parent, int32_t catalogType, ZTObjArr &keys) {
    keys.Reset(0);
    LLogoSelector selector(ktyKeyObj(parent != 0 ? 0 : catalogType), lgoKeyObj(parent));
    selector.rootFlag = parent == 0 ? 1 : 0;
    return ObjectMgr(Registry(), LLogo::kStoreId).Select(selector, keys, 0);
}

int32_t LogoMgrImpl::SelectTop(const ktyKeyObj &catalogType, const cltKeyObj *cluster, ZTObjArr &keys) {
    keys.Reset(0);
    LLogoSelector selector(catalogType, lgoKeyObj(0));
    selector.rootFlag = 1;
    // Without a cluster the list of cluster keys stays empty, which leaves the selection open to
    // all clusters of the catalogue type.
    if (cluster)
        if (int32_t rc = selector.clusterKeys.Add(cluster->cltkeyi))
            return rc;
    return ObjectMgr(Registry(), LLogo::kStoreId).Select(selector, keys, 0);
}

// Turns keys into list entries of name and key. A key whose folder is not held is left out, so the
// list can be shorter than the array. The first failing Add ends the loop and leaves the entries
// made so far.
int32_t LogoMgrImpl::FillObjList(const ZTObjArr &keys, LBObjArr &list) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const LLogo *logo = FindLogo(KeyOf(keys, i)))
            rc = list.Add(logo->GetData().lgobezc, logo->GetKey());
    return rc;
}

int32_t LogoMgrImpl::FillNames(const ZTObjArr &keys, LBArray2 &names) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const LLogo *logo = FindLogo(KeyOf(keys, i)))
            rc = names.Add(logo->GetData().lgobezc, logo->GetKey().lgokeyi);
    return rc;
}

// Compares the name with the folders behind the given keys, so the caller decides by its selection
// where a name has to be unique. Keys without a held folder cannot clash.
bool LogoMgrImpl::NameTaken(const ZTObjArr &keys, const ZTWString &name) {
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const LLogo *logo = FindLogo(KeyOf(keys, i));
        if (logo && ZTWStringEqual(logo->GetData().lgobezc, name))
            return true;
    }
    return false;
}

// The list is emptied before the selection, so that after a failed selection the caller is not
// left with entries of an earlier call. The other list and name methods follow the same pattern.
int32_t LogoMgrImpl::FillSubLogoObjList(const lgoKeyObj &parent, LBObjArr &list) {
    list.DeleteAll();
    ZTObjArr keys;
    int32_t rc = SelectChildren(parent.lgokeyi, 0, keys);
    return rc ? rc : FillObjList(keys, list);
}

int32_t LogoMgrImpl::FillClusterTopLogoObjList(const ktyKeyObj &catalogType, const cltKeyObj &cluster, LBObjArr &list) {
    list.DeleteAll();
    ZTObjArr keys;
    int32_t rc = SelectTop(catalogType, &cluster, keys);
    return rc ? rc : FillObjList(keys, list);
}

int32_t LogoMgrImpl::FillTopLogoObjList(const ktyKeyObj &catalogType, LBObjArr &list) {
    list.DeleteAll();
    ZTObjArr keys;
    int32_t rc = SelectTop(catalogType, nullptr, keys);
    return rc ? rc : FillObjList(keys, list);
}

int32_t LogoMgrImpl::FillSubLogoNames(const lgoKeyObj &parent, LBArray2 &names) {
    names.Reset(0);
    ZTObjArr keys;
    int32_t rc = SelectChildren(parent.lgokeyi, 0, keys);
    return rc ? rc : FillNames(keys, names);
}

int32_t LogoMgrImpl::FillClusterTopLogoNames(const ktyKeyObj &catalogType, const cltKeyObj &cluster, LBArray2 &names) {
    names.Reset(0);
    ZTObjArr keys;
    int32_t rc = SelectTop(catalogType, &cluster, keys);
    return rc ? rc : FillNames(keys, names);
}

int32_t LogoMgrImpl::FillTopLogoNames(const ktyKeyObj &catalogType, LBArray2 &names) {
    names.Reset(0);
    ZTObjArr keys;
    int32_t rc = SelectTop(catalogType, nullptr, keys);
    return rc ? rc : FillNames(keys, names);
}

int32_t LogoMgrImpl::GetSubLogos(const lgoKeyObj &parent, ZTObjArr &keys) {
    return SelectChildren(parent.lgokeyi, 0, keys);
}

// Several clusters go into one selector, so a single selection covers them all. An empty array
// adds no cluster key, which makes the selection the same as that of GetTopLogos.
int32_t LogoMgrImpl::GetClustersTopLogos(const ktyKeyObj &catalogType, const ZTObjArr &clusters, ZTObjArr &keys) {
    keys.Reset(0);
    LLogoSelector selector(catalogType, lgoKeyObj(0));
    selector.rootFlag = 1;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < clusters.GetCount(); ++i)
        rc = selector.clusterKeys.Add(KeyOf(clusters, i));
    return rc ? rc : ObjectMgr(Registry(), LLogo::kStoreId).Select(selector, keys, 0);
}

int32_t LogoMgrImpl::GetClusterTopLogos(const ktyKeyObj &catalogType, const cltKeyObj &cluster, ZTObjArr &keys) {
    return SelectTop(catalogType, &cluster, keys);
}

int32_t LogoMgrImpl::GetTopLogos(const ktyKeyObj &catalogType, ZTObjArr &keys) {
    return SelectTop(catalogType, nullptr, keys);
}

// A type counts as loaded only after LoadLogos has finished completely, because its key is added
// as the last step.
int32_t LogoMgrImpl::IsCatalogTypeLoaded(const ktyKeyObj &catalogType) {
    return Holds(m_loadedTypes, catalogType.ktykeyi) ? 1 : 0;
}

int32_t LogoMgrImpl::GetLoadedCatalogTypeCount() {
    return m_loadedTypes.GetCount();
}

// Returns the entry inside the array, not a copy, so the pointer must not be deleted and does not
// outlast the unloading of that type. The cast relies on LoadLogos adding nothing but catalogue
// type keys. An index out of range gives null.
ktyKeyObj *LogoMgrImpl::GetLoadedCatalogTypeAt(int32_t index) {
    if (index < 0 || index >= m_loadedTypes.GetCount())
        return nullptr;
    return static_cast<ktyKeyObj *>(m_loadedTypes.GetAt(index));
}

// --- loading

int32_t LogoMgrImpl::LoadLogos(const ktyKeyObj &catalogType) {
    // A second call for the same type does not read the database again. Changes made there in the
    // meantime appear only after UnloadLogos and a new load.
    if (IsCatalogTypeLoaded(catalogType))
        return 0;
    // Links and folder rows are both read before anything enters the store, so a failed read
    // leaves no half-filled store behind.
    ZTObjArr links, rows;
    int32_t rc = ClientLlzMgr(Registry()).LoadByKty(catalogType, links);
    if (rc == 0)
        rc = ClientLgoMgr(Registry()).LoadByKty(catalogType, rows);
    // All folders are stored before the first link is handled, since a link can be attached only
    // to folders that can already be found.
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto &row = *static_cast<const lgoData *>(rows.GetAt(i));
        rc = AddToStore(Registry(), LLogo::kStoreId, lgoKeyObj(row.lgokeyi), new LLogo(Registry(), row), 0);
    }
    ObjectMgr store(Registry(), LLogo::kStoreId);
    // Each link is recorded on both sides. A link from 10 to 12 puts 12 into the sub-folders of 10
    // and 10 into the parents of 12. A link from 0 to 10 leaves only the parent key 0 on folder
    // 10, and that 0 is how the path methods recognise the top level.
    for (int32_t i = 0; rc == 0 && i < links.GetCount(); ++i) {
        const auto &link = *static_cast<const llzData *>(links.GetAt(i));
        // A link to a folder of another catalogue type (or to the top level, 0) names only the
        // side that is held.
        if (auto *parent = dynamic_cast<LLogo *>(store.Find(lgoKeyObj(link.llzlgokeyi))))
            rc = parent->GetSubLogoKeys().Add(lgoKeyObj(link.llzsubkeyi));
        if (rc == 0)
            if (auto *child = dynamic_cast<LLogo *>(store.Find(lgoKeyObj(link.llzsubkeyi))))
                rc = child->GetParentKeys().Add(lgoKeyObj(link.llzlgokeyi));
    }
    if (rc == 0)
        rc = m_loadedTypes.Add(catalogType);
    // Takes out whatever part of the type did reach the store, so that a later attempt starts
    // afresh and does not meet folders without their links.
    if (rc != 0)
        ZTDiscard(Evict(catalogType), "clean-up of a failed load: the load's own result stands");
    return rc;
}

// Drops a catalogue type from the caches without touching the database. All keys are gathered
// first, and only then is anything removed, so a selection that fails returns its code with the
// caches still complete. Called by UnloadLogos and by LoadLogos after a failure.
int32_t LogoMgrImpl::Evict(const ktyKeyObj &catalogType) {
    LLogoSelector selector(catalogType, lgoKeyObj(0));
    selector.includeDeleted = 1;
    ObjectMgr logos(Registry(), LLogo::kStoreId), variants(Registry(), LLogoVariant::kStoreId);
    ZTObjArr logoKeys, variantKeys;
    int32_t rc = logos.Select(selector, logoKeys, 0);
    // By folder, so that the variants of a folder marked deleted go too.
    for (int32_t i = 0; rc == 0 && i < logoKeys.GetCount(); ++i) {
        LogoVariantSelector byLogo(ktyKeyObj(0), lgoKeyObj(KeyOf(logoKeys, i)), lvaKeyObj(), kvtKeyObj());
        byLogo.includeDeleted = 1;
        ZTObjArr found;
        rc = variants.Select(byLogo, found, 0);
        for (int32_t v = 0; rc == 0 && v < found.GetCount(); ++v)
            rc = variantKeys.Add(*found.GetAt(v));
    }
    if (rc != 0)
        return rc;
    // The note that a folder's variants were read goes together with the variants. If it stayed, a
    // reloaded folder would pass for one whose variants are present.
    for (int32_t i = 0; i < logoKeys.GetCount(); ++i)
        m_variantsLoaded.RemoveKey(KeyOf(logoKeys, i));
    variants.RemoveMany(variantKeys);
    logos.RemoveMany(logoKeys);
    RemoveAll(m_loadedTypes, catalogType.ktykeyi);
    return 0;
}

// A type that is not loaded is a success with nothing to do.
int32_t LogoMgrImpl::UnloadLogos(const ktyKeyObj &catalogType) {
    return IsCatalogTypeLoaded(catalogType) ? Evict(catalogType) : 0;
}

// --- folders

int32_t LogoMgrImpl::InsertLogo(lgoData &row, int32_t parent) {
    // The folder row is written before its link, because the link takes the folder's key from the
    // row after the insert. A parent of 0 makes it a top-level folder.
    int32_t rc = ClientLgoMgr(Registry()).Insert(row);
    if (rc == 0) {
        llzData link;
        link.llzlgokeyi = parent;
        link.llzsubkeyi = row.lgokeyi;
        rc = ClientLlzMgr(Registry()).InsertLink(link);
    }
    // The object is built only after both rows are written, so no cached folder appears for a
    // failed insert. The pointer is used again after AddToStore to set the parent key.
    auto *logo = rc == 0 ? new LLogo(Registry(), row) : nullptr;
    if (rc == 0)
        rc = AddToStore(Registry(), LLogo::kStoreId, lgoKeyObj(row.lgokeyi), logo, 0);
    // Only the child's side of the link is recorded here. A caller with a real parent has to add
    // the key to that parent's sub-folders, as CreateSubLogo does.
    if (rc == 0)
        rc = logo->GetParentKeys().Add(lgoKeyObj(parent));
    return rc;
}

int32_t LogoMgrImpl::CreateLogo(const ktyKeyObj &catalogType, const cltKeyObj &cluster, const ZTWString &name,
                                lgoKeyObj &key) {
    // The key is cleared at once and filled only after a successful insert, so a caller can tell
    // from 0 that no folder was made.
    key.lgokeyi = 0;
    LLogoSelector selector(catalogType, lgoKeyObj(0));
    ZTObjArr sameCluster;
    int32_t rc = selector.clusterKeys.Add(cluster.cltkeyi);
    if (rc == 0)
        rc = ObjectMgr(Registry(), LLogo::kStoreId).Select(selector, sameCluster, 0);
    if (rc != 0)
        return rc;
    // The name is checked before the transaction starts, so a name already taken costs no database
    // work.
    if (NameTaken(sameCluster, name))
        return VESKNGERR_LGO_NAME_EXISTS;
    return RunInSessionTransaction(Registry(), {"lgo", "llz"}, [&]() -> int32_t {
        // With a catalogue type that is not loaded nothing is inserted and the result is 0. The
        // caller has to look at the key, which is still 0 in that case.
        if (!IsCatalogTypeLoaded(catalogType))
            return 0;
        lgoData row;
        row.lgoktykeyi = catalogType.ktykeyi;
        row.lgocltkeyi = cluster.cltkeyi;
        row.lgobezc = name;
        const int32_t rc = InsertLogo(row, 0);
        if (rc == 0)
            key.lgokeyi = row.lgokeyi;
        return rc;
    });
}

int32_t LogoMgrImpl::CreateSubLogo(const lgoKeyObj &parent, const ZTWString &name, lgoKeyObj &key) {
    key.lgokeyi = 0;
    ZTObjArr siblings;
    // The name has to be unique only among the direct sub-folders of this parent; the same name
    // may exist below another one.
    int32_t rc = SelectChildren(parent.lgokeyi, 0, siblings);
    if (rc != 0)
        return rc;
    if (NameTaken(siblings, name))
        return VESKNGERR_LGO_NAME_EXISTS;
    return RunInSessionTransaction(Registry(), {"lgo", "llz"}, [&]() -> int32_t {
        LLogo *above = FindLogo(parent.lgokeyi);
        if (!above)
            return VESKNGERR_LGO_NOTFOUND;
        lgoData row;
        // A sub-folder inherits catalogue type and cluster from its parent, so the caller supplies
        // only the name.
        row.lgoktykeyi = above->GetData().lgoktykeyi;
        row.lgocltkeyi = above->GetData().lgocltkeyi;
        row.lgobezc = name;
        int32_t rc = InsertLogo(row, parent.lgokeyi);
        // Completes the parent's side of the link that InsertLogo left open. Without it the child
        // would know its parent, but removing the parent would not reach the child.
        if (rc == 0)
            rc = above->GetSubLogoKeys().Add(lgoKeyObj(row.lgokeyi));
        if (rc == 0)
            key.lgokeyi = row.lgokeyi;
        return rc;
    });
}

int32_t LogoMgrImpl::RenameLogo(const lgoKeyObj &logo, const ZTWString &name) {
    return RunInSessionTransaction(Registry(), {"lgo"}, [&]() -> int32_t {
        LLogo *held = FindLogo(logo.lgokeyi);
        if (!held)
            return VESKNGERR_LGO_NOTFOUND;
        // The change is made on a copy of the row. The cached folder gets the new name only once
        // the database has accepted it, so a failed update leaves the old name in place.
        lgoData row = held->GetData();
        row.lgobezc = name;
        const int32_t rc = ClientLgoMgr(Registry()).Update(0, row);
        if (rc == 0)
            held->SetName(name);
        return rc;
    });
}

// Cuts one link and deletes the folder when it was the last. A folder below 10 and 11 that is
// removed from 10 keeps the parent 11 and stays; removed from 11 as well, it has no parent left
// and goes with its variants. A parent of 0 stands for the top-level link.
int32_t LogoMgrImpl::RemoveLogoFromParent(const lgoKeyObj &parent, const lgoKeyObj &logo) {
    return RunInSessionTransaction(Registry(), {"lgo", "llz", "lva"}, [&]() -> int32_t {
        LLogo *held = FindLogo(logo.lgokeyi);
        if (!held)
            return VESKNGERR_LGO_NOTFOUND;
        // The variant keys are collected first, while the folder and its variant rows still exist.
        // They are needed at the very end to clear the variant store.
        ZTObjArr variantKeys;
        int32_t rc = GetLogoVariants(logo, variantKeys);
        if (rc != 0)
            return rc;
        // The parent is looked up only if the folder really lists it. For the top level, or a
        // parent that is not held, there is no other side to update.
        LLogo *above =
            parent.lgokeyi != 0 && Holds(held->GetParentKeys(), parent.lgokeyi) ? FindLogo(parent.lgokeyi) : nullptr;
        llzData link;
        link.llzlgokeyi = parent.lgokeyi;
        link.llzsubkeyi = logo.lgokeyi;
        if ((rc = DeleteLinkRow(link)) != 0)
            return rc;
        // The link disappears from both cached sides. The count of remaining parents below relies
        // on this, so it has to happen before that test.
        RemoveAll(held->GetParentKeys(), parent.lgokeyi);
        if (above)
            RemoveAll(above->GetSubLogoKeys(), logo.lgokeyi);
        if (held->GetParentKeys().GetCount() > 0)
            return 0;

        // The last link is gone: the folder goes, with the sub-folders that hang only below it.
        for (int32_t child : Values(held->GetSubLogoKeys()))
            if ((rc = RemoveLogoFromParent(logo, lgoKeyObj(child))) != 0)
                return rc;
        // Blobs and thumbnails are found through the variant rows, so they go first.
        GenericDBMgr statements(GetSessionSQLAccess(), nullptr);
        rc = SqlExecute(statements, bloData(), kDeleteLogoBlobs,
                        {SqlBind::Short(1, LLogoVariant::kBlobType), SqlBind::Int(2, logo.lgokeyi)});
        if (rc == 0)
            rc = SqlExecute(statements, thnData(), kDeleteLogoThumbnails,
                            {SqlBind::Short(1, LLogoVariant::kThumbnailType), SqlBind::Int(2, logo.lgokeyi)});
        // The variant rows may go only now, since both statements above select through them. The
        // folder row follows last.
        if (rc == 0)
            rc = ClientLvaMgr(Registry()).DeleteByLgo(logo);
        if (rc == 0)
            rc = ClientLgoMgr(Registry()).Delete(held->GetData());
        if (rc != 0)
            return rc;
        // The caches are cleared only after every statement has succeeded. The folder itself goes
        // last, and the held pointer must not be used after that.
        ObjectMgr(Registry(), LLogoVariant::kStoreId).RemoveMany(variantKeys);
        m_variantsLoaded.RemoveKey(logo.lgokeyi);
        ObjectMgr(Registry(), LLogo::kStoreId).Remove(logo);
        return 0;
    });
}

// Removes a folder from all its parents at once. The children are cut off first; a child that also
// hangs below another folder survives with that link.
int32_t LogoMgrImpl::DeleteLogo(const lgoKeyObj &logo) {
    return RunInSessionTransaction(Registry(), {"lgo", "llz", "lva"}, [&]() -> int32_t {
        LLogo *held = FindLogo(logo.lgokeyi);
        if (!held)
            return VESKNGERR_LGO_NOTFOUND;
        int32_t rc = 0;
        for (int32_t child : Values(held->GetSubLogoKeys()))
            if ((rc = RemoveLogoFromParent(logo, lgoKeyObj(child))) != 0)
                return rc;
        // The folder leaves the store with its last link: nothing of it is read after that.
        std::vector<int32_t> parents = Values(held->GetParentKeys());
        // A folder without a recorded parent is treated as a top-level one. Otherwise the loop
        // below would have nothing to do and the folder would stay.
        if (parents.empty())
            parents.push_back(0);
        // With the parents 10 and 11 the first round only cuts the link to 10, and the second,
        // which removes the last link, deletes the folder.
        for (int32_t parent : parents)
            if ((rc = RemoveLogoFromParent(lgoKeyObj(parent), logo)) != 0)
                return rc;
        return 0;
    });
}

// Walks upwards from a folder through all its parents and tells whether the wanted ancestor is
// met. The vector holds the folders on the current branch, is passed on by reference and should
// start empty. The top level and folders that are not held end a branch with false.
bool LogoMgrImpl::IsAncestorOrSelf(int32_t ancestor, int32_t logo, std::vector<int32_t> &visiting) {
    if (ancestor == logo)
        return true;
    const LLogo *held = FindLogo(logo);
    // A loop stored in the table must not run the walk for ever.
    if (!held || std::find(visiting.begin(), visiting.end(), logo) != visiting.end())
        return false;
    visiting.push_back(logo);
    // Direct parents are tested first; the recursion is entered only while nothing has been found.
    // The key 0 is left out because nothing lies above the top level.
    bool found = Holds(held->GetParentKeys(), ancestor);
    for (int32_t parent : Values(held->GetParentKeys()))
        if (!found && parent != 0)
            found = IsAncestorOrSelf(ancestor, parent, visiting);
    // The folder is taken off again, so that another branch may pass through it. Being reached by
    // two ways is allowed; only meeting a folder again on the same branch is a loop.
    visiting.pop_back();
    return found;
}

int32_t LogoMgrImpl::AddLogoLink(const llzData &link) {
    LLogo *child = FindLogo(link.llzsubkeyi);
    // A link that already exists is a success, and no second row is written.
    if (child && Holds(child->GetParentKeys(), link.llzlgokeyi))
        return 0;
    std::vector<int32_t> visiting;
    // The new link would close a loop if the child already lies above its new parent. With 10
    // above 12, hanging 10 below 12 starts the walk at 12, finds 10 among its parents and is
    // refused. Linking a folder to itself is refused by the first test of the walk.
    if (IsAncestorOrSelf(link.llzsubkeyi, link.llzlgokeyi, visiting))
        return VESKNGERR_LGO_CIRCULAR_LINK;
    ZTObjArr siblings;
    // The child's catalogue type is needed for a link to the top level, where no parent narrows
    // the selection. For a real parent SelectChildren ignores it.
    int32_t rc = SelectChildren(link.llzlgokeyi, child ? child->GetData().lgoktykeyi : 0, siblings);
    if (rc != 0)
        return rc;
    if (child && NameTaken(siblings, child->GetData().lgobezc))
        return VESKNGERR_LGO_NAME_EXISTS;
    // The row is written before the cached sides change, so a refused insert leaves both folders
    // as they were.
    if ((rc = ClientLlzMgr(Registry()).InsertLink(link)) != 0)
        return rc;
    // Each side is updated only if its folder is held, just as LoadLogos does for links that reach
    // beyond the loaded types.
    if (child)
        rc = child->GetParentKeys().Add(lgoKeyObj(link.llzlgokeyi));
    if (LLogo *parent = rc == 0 ? FindLogo(link.llzlgokeyi) : nullptr)
        rc = parent->GetSubLogoKeys().Add(lgoKeyObj(link.llzsubkeyi));
    return rc;
}

int32_t LogoMgrImpl::DeleteLinkRow(const llzData &link) {
    ClientLlzMgr links(Registry());
    // A link to the top level has no parent folder to name, so it is deleted by the child's key
    // alone.
    return link.llzlgokeyi == 0 ? links.DeleteRootLink(lgoKeyObj(link.llzsubkeyi)) : links.DeleteLink(link);
}

// Removes just the link. In contrast to RemoveLogoFromParent the folder stays, in the table and in
// the store, even if this was its last parent.
int32_t LogoMgrImpl::RemoveLogoLink(const llzData &link) {
    const int32_t rc = DeleteLinkRow(link);
    if (rc != 0)
        return rc;
    if (LLogo *child = FindLogo(link.llzsubkeyi))
        RemoveAll(child->GetParentKeys(), link.llzlgokeyi);
    if (LLogo *parent = FindLogo(link.llzlgokeyi))
        RemoveAll(parent->GetSubLogoKeys(), link.llzsubkeyi);
    return 0;
}

// --- paths

int32_t LogoMgrImpl::PathsToParents(int32_t logo, std::vector<Path> &paths, std::vector<int32_t> &visiting) {
    // Collects the ways from the top level down to the folder's direct parents; the folder itself
    // is not part of them. If 12 hangs below 10 and also at the top, and 10 is a top-level folder,
    // the result for 12 is the path 10 and an empty path. A parent that is not held makes the
    // whole call fail with VESKNGERR_LGO_NOTFOUND.
    paths.clear();
    const LLogo *held = FindLogo(logo);
    if (!held)
        return VESKNGERR_LGO_NOTFOUND;
    const std::vector<int32_t> parents = Values(held->GetParentKeys());
    if (parents.empty()) {
        // One empty path means a place at the top level, which differs from no path at all, the
        // answer for a loop.
        paths.emplace_back();
        return 0;
    }
    if (std::find(visiting.begin(), visiting.end(), logo) != visiting.end())
        return 0; // a stored loop leads nowhere
    visiting.push_back(logo);
    int32_t rc = 0;
    for (int32_t parent : parents) {
        if (parent == 0) {
            paths.emplace_back();
            continue;
        }
        std::vector<Path> above;
        // Leaves the loop with break and not with return, so that the folder is still taken off
        // the branch below.
        if ((rc = PathsToParents(parent, above, visiting)) != 0)
            break;
        for (Path &path : above) {
            // The recursion returns the ways to the parent without the parent, so it is appended
            // here. This keeps each path in order from the top downwards.
            path.push_back(parent);
            paths.push_back(std::move(path));
        }
    }
    visiting.pop_back();
    return rc;
}

int32_t LogoMgrImpl::GetLogoPaths(const lgoKeyObj &logo, int32_t shortest, ZTObjArrPtrArr &paths) {
    paths.SetSize(0);
    std::vector<Path> found;
    std::vector<int32_t> visiting;
    int32_t rc = PathsToParents(logo.lgokeyi, found, visiting);
    if (rc == 0 && shortest) {
        // Of the paths that end in the same direct parent only the first shortest stays.
        std::vector<Path> kept;
        for (size_t i = 0; i < found.size(); ++i) {
            bool keep = true;
            // Empty paths have no direct parent to compare and are kept as they are.
            if (!found[i].empty())
                for (size_t j = 0; j < found.size() && keep; ++j) {
                    if (j == i || found[j].empty() || found[j].back() != found[i].back())
                        continue;
                    // A path stays unless a rival with the same last folder is shorter, or equally
                    // long and earlier. From 5, 12 and 12 and 7, 8 the first is dropped, because
                    // the second also ends in 12 and is shorter; the third ends in 8 and has no
                    // rival. The test on the index lets exactly one of several equal paths
                    // survive.
                    keep = found[j].size() > found[i].size() || (found[j].size() == found[i].size() && j > i);
                }
            if (keep)
                kept.push_back(found[i]);
        }
        found.swap(kept);
    }
    for (size_t i = 0; rc == 0 && i < found.size(); ++i) {
        ZTObjArr *path = psys::New<ZTObjArr>();
        if (!path) {
            rc = ZTErr::ALLOCERR;
            break;
        }
        // The folder itself closes each path, so a returned path is never empty: for a top-level
        // folder it consists of just that folder.
        found[i].push_back(logo.lgokeyi);
        for (size_t n = 0; rc == 0 && n < found[i].size(); ++n)
            rc = path->Add(lgoKeyObj(found[i][n]));
        if (rc == 0)
            rc = paths.Add(path);
        // Until the path has been added to the result it belongs to this loop, so a failure in
        // filling or adding it has to release it here.
        if (rc != 0)
            psys::Delete(path);
    }
    if (rc != 0)
        paths.SetSize(0);
    return rc;
}

int32_t LogoMgrImpl::GetLogoPathsOfLogos(const ZTObjArr &logos, int32_t shortest, ZTObjArrPtrArr &paths) {
    // Joins the paths of several folders in the order of the given keys. One folder that fails
    // makes the whole result empty.
    paths.SetSize(0);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < logos.GetCount(); ++i) {
        ZTObjArrPtrArr one;
        rc = GetLogoPaths(lgoKeyObj(KeyOf(logos, i)), shortest, one);
        while (rc == 0 && one.GetCount() > 0) {
            // The path is taken out of the temporary array before it is added to the result, so
            // that it has only one holder at a time. If adding fails, neither array has it and it
            // must be deleted here.
            void *path = one.RemoveAt(0);
            if ((rc = paths.Add(path)) != 0)
                psys::Delete(static_cast<ZTObjArr *>(path));
        }
    }
    if (rc != 0)
        paths.SetSize(0);
    return rc;
}

// --- searches

int32_t LogoMgrImpl::SearchLogos(const ktyKeyObj &catalogType, const ZTObjArr &clusters, const TextCriterion &criterion,
                                 ZTObjArr &keys) {
    keys.Reset(0);
    // A criterion that is switched off finds nothing, rather than everything.
    if (!criterion.IsOn())
        return 0;
    LLogoSelector byName(catalogType, criterion);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < clusters.GetCount(); ++i)
        rc = byName.clusterKeys.Add(KeyOf(clusters, i));
    ZTObjArr found;
    if (rc == 0)
        rc = ObjectMgr(Registry(), LLogo::kStoreId).Select(byName, found, 0);
    // A folder can be hit by its name, by a cached variant and by a variant in the table, so each
    // hit goes through AddMissing and appears once.
    for (int32_t i = 0; rc == 0 && i < found.GetCount(); ++i)
        rc = AddMissing(keys, KeyOf(found, i));

    if (rc == 0 && criterion.extra) {
        ObjectMgr variants(Registry(), LLogoVariant::kStoreId);
        rc = variants.Select(LogoVariantSelector(catalogType, criterion), found, 0);
        for (int32_t i = 0; rc == 0 && i < found.GetCount(); ++i) {
            const auto *variant = dynamic_cast<const LLogoVariant *>(variants.Find(*found.GetAt(i)));
            if (!variant)
                continue;
            const int32_t logo = variant->GetData().lvalgokeyi;
            const LLogo *held = FindLogo(logo);
            // The variant selection knows no clusters, so the filter is applied through the folder
            // that holds the variant. An empty cluster array means no restriction.
            if (held && clusters.GetCount() > 0 && !Holds(clusters, held->GetData().lgocltkeyi))
                continue;
            rc = AddMissing(keys, logo);
        }
        // The variants not read yet are searched in the table.
        TextSearchSpec search;
        search.mode = criterion.mode;
        search.text = criterion.pattern;
        search.ignoreCase = criterion.ignoreCase;
        search.active = 1;
        if (rc == 0)
            rc = ClientLvaMgr(Registry()).SearchLgoKeys(catalogType, clusters, search, found);
        for (int32_t i = 0; rc == 0 && i < found.GetCount(); ++i)
            rc = AddMissing(keys, KeyOf(found, i));
    }
    // A failure discards the hits gathered so far, so that the caller does not take part of the
    // result for the whole.
    if (rc != 0)
        keys.Reset(0);
    return rc;
}

int32_t LogoMgrImpl::GetLogosOfElement(const proKeyObj &element, ZTObjArr &keys) {
    keys.Reset(0);
    // An element without a key has no folders; the answer is an empty array and not an error.
    if (element.prokeyi == 0)
        return 0;
    ZTObjArr elements;
    int32_t rc = elements.Add(proKeyObj(element.prokeyi, 0));
    ZTObjArr components;
    ClientComponentMgr manager(Registry());
    if (rc == 0) {
        ComponentSelector selector(Registry(), elements);
        selector.SetType(kLogoComponent);
        rc = manager.SelectComponents(selector, components, 0, 0);
    }
    for (int32_t i = 0; rc == 0 && i < components.GetCount(); ++i) {
        const LComponent *component = manager.FindComponent(*static_cast<const komKeyObj *>(components.GetAt(i)), 0);
        // Components that cannot be found, are not of the logo type or name no folder are passed
        // over. For a logo component komlf2i holds the folder's key, with 0 meaning none.
        if (!component || component->GetData().komtyps != kLogoComponent || component->GetData().komlf2i == 0)
            continue;
        // Several components of the element may use the same folder, which is listed only once.
        rc = AddMissing(keys, component->GetData().komlf2i);
    }
    if (rc != 0)
        keys.Reset(0);
    return rc;
}
