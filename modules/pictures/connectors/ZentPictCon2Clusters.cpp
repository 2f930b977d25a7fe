// The standard connector's writes of an asset's clusters.
#include "modules/pictures/connectors/ZentPictCon2.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bldData.h"
#include "datamodel/btyData.h"
#include "datamodel/oczData.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/ImageRightsMgr.h"
#include "base/core/string/ZTCodePage.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientOczMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/pictures/ZTPicIfc.h"

// Writes an asset's cluster rows and decides from image rights and clusters which assets the user
// may see or edit. A list of keys is narrowed in stages: rights first, then the cluster rules. Two
// conventions run through the checks: an empty m_userClusterKeys stands for a user without
// restriction, and an asset without cluster rows is not hidden by clusters. The single-asset
// questions pass a list of one to the list filters, so both give the same answer. The two filters
// empty their output list when they return an error.
int32_t ZentPictCon2::SetPictureClusters(int32_t key, const ZTKeyArr &clusters) {
    // An empty list writes nothing, so this call cannot be used to take an asset out of its
    // clusters.
    if (!m_useClusters || !m_factory || clusters.GetCount() == 0)
        return 0;
    SQLAccess *access = DataBaseMgr(m_factory).GetSessionSQLAccess();
    if (!access)
        return ZTErr::ALLOCERR;
    // All rows or none: a failing insert must not leave the asset without the cluster whose
    // row was just deleted.
    DBTransaction transaction(access);
    int32_t rc = transaction.Begin();
    ClientOczMgr rows(m_factory);
    for (int32_t i = 0; rc == 0 && i < clusters.GetCount(); ++i) {
        oczData row;
        row.oczcltkeyi = clusters.GetAt(i);
        row.oczobjkeyi = key;
        row.ocztyps = kImageWorkflowType;
        rc = rows.DeleteRow(row);
        if (rc == 0)
            rc = rows.InsertIgnoringDuplicate(row);
    }
    // End runs after success and failure alike and is told which it was. Its own result counts
    // just when no row failed before it.
    const int32_t ended = transaction.End(rc != 0 ? 1 : 0);
    return rc ? rc : ended;
}

// Drops the assets that have clusters but none of the user's. With user clusters {3}, an asset in
// {3,5} stays, one in {5} goes and one in no cluster stays. The rows read are handed over when the
// caller asks for them, which is why an unrestricted user still needs the statement if rows is
// set.
int32_t ZentPictCon2::CheckClusterKeys(ZTKeyArr &keys, ZTObjArr *rows) {
    if (!m_useClusters || !m_factory || (m_userClusterKeys.GetCount() == 0 && !rows))
        return 0;
    // The cluster rows of the whole list in one statement.
    ZTObjArr found;
    if (const int32_t rc = ClientOczMgr(m_factory).LoadByTypeObjList(kImageWorkflowType, keys, found))
        return rc;
    if (m_userClusterKeys.GetCount() > 0) {
        ZTKeyArr kept;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            // These stay apart because an asset without any row is kept, while one with rows needs
            // at least one match.
            bool any = false, mine = false;
            for (int32_t j = 0; j < found.GetCount(); ++j) {
                const auto *row = static_cast<const oczData *>(found.GetAt(j));
                if (row->oczobjkeyi != keys.GetAt(i))
                    continue;
                any = true;
                mine = mine || m_userClusterKeys.Find(row->oczcltkeyi) >= 0;
            }
            if (!any || mine)
                if (const int32_t rc = kept.Add(keys.GetAt(i)))
                    return rc;
        }
        // The caller's list is replaced once the kept list is complete, so a failing Add leaves it
        // as it came.
        if (const int32_t rc = keys.AssignKeys(kept))
            return rc;
    }
    // The rows belong to the list as it came in, so they can include assets the filter has just
    // dropped.
    if (rows)
        rows->TakeAll(found);
    return 0;
}

int32_t ZentPictCon2::FilterVisiblePictures(const ZTKeyArr &keysIn, ZTKeyArr &out, int32_t maximum, ZTObjArr *rows) {
    // The input is copied before out is emptied, so the caller may pass the same list for both.
    ZTKeyArr keys;
    int32_t rc = keys.AssignKeys(keysIn);
    out.FreeBlock();
    if (rc || !m_factory)
        return rc;
    LBArray2 typeList;
    rc = GetUserImageTypes(typeList, m_userName, nullptr);
    ZTObjArr types;
    for (int32_t i = 0; rc == 0 && i < typeList.GetCount(); ++i)
        rc = types.Add(btyKeyObj(typeList.GetKeyAt(i)));
    ImageRightsMgr rights(m_factory);
    // At most 200 keys a statement.
    for (int32_t from = 0; rc == 0 && from < keys.GetCount(); from += kVisibilityBatch) {
        // With 450 keys the batches start at 0, 200 and 400, and the last one holds 50.
        ZTKeyArr batch;
        for (int32_t i = from; rc == 0 && i < keys.GetCount() && i < from + kVisibilityBatch; ++i)
            rc = batch.Add(keys.GetAt(i));
        ZTObjArr visible;
        if (rc == 0)
            ZTDiscard(rights.GetVisibleImages(batch, types, visible), "the rows found are the answer");
        // The limit is applied before the cluster check, so the final list can be shorter than
        // maximum.
        for (int32_t i = 0; rc == 0 && i < visible.GetCount() && out.GetCount() < maximum; ++i)
            rc = out.Add(visible.GetAt(i)->HashValue());
        ++m_visibilityStatements;
    }
    if (rc == 0 && keys.GetCount() > 0)
        rc = CheckClusterKeys(out, rows);
    // Without this a failed cluster check would hand back keys that passed the rights but not the
    // clusters.
    if (rc)
        out.FreeBlock();
    return rc;
}

// Yields 1 or 0 and no error code: a filter that fails counts as not visible.
int32_t ZentPictCon2::MaySeePicture(const bldKeyObj &asset) {
    ZTKeyArr one, kept;
    if (one.Add(asset.bldkeyi) != 0)
        return 0;
    return FilterVisiblePictures(one, kept, 1, nullptr) == 0 && kept.GetCount() == 1 ? 1 : 0;
}

namespace zent_clusters {

// An empty list on either side gives false, so the caller has to test for empty lists itself when
// they mean "no restriction".
bool AnyOf(const ZTKeyArr &keys, const ZTKeyArr &among) {
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (among.Find(keys.GetAt(i)) >= 0)
            return true;
    return false;
}

} // namespace zent_clusters

// One shared cluster is enough here, whereas CheckPictureClusters wants all of them. For an asset
// in {3,5} and a user with {3} this gives true and the other false.
bool ZentPictCon2::IsPictureInUserClusters(int32_t key) {
    if (!m_useClusters)
        return true;
    ZTKeyArr clusters;
    if (GetPictureClusters(key, clusters) != 0)
        return false;
    return clusters.GetCount() == 0 || m_userClusterKeys.GetCount() == 0 ||
           zent_clusters::AnyOf(clusters, m_userClusterKeys);
}

bool ZentPictCon2::CheckPictureClusters(int32_t key) {
    if (!m_useClusters)
        return true;
    ZTKeyArr clusters;
    if (GetPictureClusters(key, clusters) != 0)
        return false;
    // This comes after the clusters are read, so a failed read refuses even an unrestricted user.
    if (m_userClusterKeys.GetCount() == 0)
        return true;
    // An asset without clusters counts as in all of them.
    if (clusters.GetCount() == 0)
        for (int32_t i = 0; i < m_allClusters.GetCount(); ++i)
            if (clusters.Add(m_allClusters.GetKeyAt(i)) != 0)
                return false;
    // With clusters 1 and 2 in all and a user holding just 1, an asset in no cluster was given
    // both above and fails at 2.
    for (int32_t i = 0; i < clusters.GetCount(); ++i)
        if (m_userClusterKeys.Find(clusters.GetAt(i)) < 0)
            return false;
    return true;
}

// Loads and checks the assets one at a time, since the lock and the creator stand in each row.
// Here the limit counts assets that passed every check, and the loop ends once it is reached.
int32_t ZentPictCon2::FilterEditablePictures(const ZTKeyArr &keysIn, ZTKeyArr &out, int32_t maximum) {
    ZTKeyArr keys;
    int32_t rc = keys.AssignKeys(keysIn);
    out.FreeBlock();
    if (rc || !m_factory)
        return rc;
    LBArray2 typeList;
    rc = GetUserImageTypes(typeList, m_userName, nullptr);
    ZTObjArr types;
    for (int32_t i = 0; rc == 0 && i < typeList.GetCount(); ++i)
        rc = types.Add(btyKeyObj(typeList.GetKeyAt(i)));
    ImageRightsMgr rights(m_factory);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount() && out.GetCount() < maximum; ++i) {
        const int32_t key = keys.GetAt(i);
        bldData row;
        rc = ClientBldMgr(m_factory).LoadByKey(bldKeyObj(key), row);
        if (rc == VESKNGERR_BLD_NOT_IN_DB) {
            // A key the database lost does not stop the filter.
            ZTWString text;
            if (GetPicIfc())
                GetPicIfc()->GetText(text, rc);
            ZTString line = ZTWideToString(text, 0);
            line += " ( ";
            line += ZTWideToString(ZTWStringFromLong(key), 0);
            line += " )";
            Log(line.GetText());
            // Left set, the code would end the loop and empty the whole list.
            rc = 0;
            continue;
        }
        // With an error set, continue leads to the loop condition, which ends the loop with rc
        // intact.
        if (rc || rights.MayEditImageInCluster(key, types) == 0)
            continue;
        // A locked asset stays its creator's unless the user may edit locked ones.
        if (row.bldspes != 0 && !(row.blderbc == m_userName) && rights.MayEditImagePriv() == 0)
            continue;
        if (CheckPictureClusters(key))
            rc = out.Add(key);
    }
    if (rc)
        out.FreeBlock();
    return rc;
}

int32_t ZentPictCon2::MayEditPicture(const bldKeyObj &asset) {
    ZTKeyArr one, kept;
    if (one.Add(asset.bldkeyi) != 0)
        return 0;
    return FilterEditablePictures(one, kept, 1) == 0 && kept.GetCount() == 1 ? 1 : 0;
}

// The variants are the assets whose parent is this key, cut down to those the user may see and to
// kMaxVariants.
int32_t ZentPictCon2::GetVariants(int32_t key, ZTKeyArr &variants) {
    if (!m_factory)
        return 0;
    ZTKeyArr all;
    int32_t rc = ClientBldMgr(m_factory).LoadKeysByParent(bldKeyObj(key), all);
    if (rc == 0)
        rc = FilterVisiblePictures(all, variants, kMaxVariants, nullptr);
    return rc;
}

// 0 covers several cases: the row cannot be read, the asset is no variant, or the user may not see
// its source.
int32_t ZentPictCon2::GetVariantSource(int32_t key) {
    bldData row;
    if (!m_factory || ClientBldMgr(m_factory).LoadByKey(bldKeyObj(key), row) != 0 || row.bldbldkeyi == 0)
        return 0;
    return MaySeePicture(bldKeyObj(row.bldbldkeyi)) ? row.bldbldkeyi : 0;
}

// For a user with {1,2}, an asset in {2,5} gives {2} and an asset in none gives {1,2}. An
// unrestricted user gets the asset's own clusters.
int32_t ZentPictCon2::GetAssignableClusters(int32_t key, ZTKeyArr &out) {
    out.FreeBlock();
    if (!m_useClusters)
        return 0;
    ZTKeyArr own;
    int32_t rc = GetPictureClusters(key, own);
    if (rc == 0 && m_userClusterKeys.GetCount() == 0)
        rc = out.AssignKeys(own);
    // A restricted user assigns the clusters the two share, or all of theirs to an asset in none.
    for (int32_t i = 0; rc == 0 && m_userClusterKeys.GetCount() > 0 && i < m_userClusterKeys.GetCount(); ++i)
        if (own.GetCount() == 0 || own.Find(m_userClusterKeys.GetAt(i)) >= 0)
            rc = out.Add(m_userClusterKeys.GetAt(i));
    if (rc)
        out.FreeBlock();
    return rc;
}

int32_t ZentPictCon2::GetOfferedClusterNames(LBArray2 &out) const {
    out.Clear();
    if (!m_useClusters)
        return 0;
    for (int32_t i = 0; i < m_allClusters.GetCount(); ++i)
        if (HasAllClusters() || m_userClusterKeys.Find(m_allClusters.GetKeyAt(i)) >= 0)
            if (const int32_t rc = out.Add(*m_allClusters.GetTextAt(i), m_allClusters.GetKeyAt(i)))
                return rc;
    return 0;
}

int32_t ZentPictCon2::GetVisibleClusterNames(int32_t key, LBArray2 &out) {
    out.Clear();
    if (!m_useClusters)
        return 0;
    LBArray2 own;
    int32_t rc = GetPictureClusterNames(key, own);
    for (int32_t i = 0; rc == 0 && i < own.GetCount(); ++i)
        if (m_userClusterKeys.GetCount() == 0 || m_userClusterKeys.Find(own.GetKeyAt(i)) >= 0)
            rc = out.Add(*own.GetTextAt(i), own.GetKeyAt(i));
    // An asset in no cluster shows the user's clusters.
    for (int32_t i = 0; rc == 0 && own.GetCount() == 0 && i < m_userClusterKeys.GetCount(); ++i) {
        // A user cluster missing from the list of all clusters has no name to show and is skipped.
        const int32_t at = m_allClusters.FindKey(m_userClusterKeys.GetAt(i));
        if (at >= 0)
            rc = out.Add(*m_allClusters.GetTextAt(at), m_userClusterKeys.GetAt(i));
    }
    return rc;
}
