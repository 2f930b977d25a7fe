// What is assigned to an asset: its keywords, the workgroups that may see or edit it and the
// users named for it; and the stored asset values of the pictures browser.
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/agrData.h"
#include "datamodel/bkzData.h"
#include "datamodel/bldData.h"
#include "datamodel/bnuData.h"
#include "datamodel/ktyData.h"
#include "datamodel/btyData.h"
#include "datamodel/obzData.h"
#include "datamodel/sbzData.h"
#include "datamodel/slwData.h"
#include "datamodel/staData.h"
#include "datamodel/wobData.h"
#include "managers/proxies/ClientAgrMgr.h"
#include "managers/proxies/ClientAssetSearchMgr.h"
#include "managers/proxies/ClientBkzMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/proxies/MediaMetadataMgr.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientObzMgr.h"
#include "managers/proxies/ClientSbzMgr.h"
#include "managers/proxies/ClientSlwMgr.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/DataBaseMgr.h"
#include "modules/pictures/ZTPicIfc.h"
#include "modules/pictures/connectors/ZentPict2.h"

// Reads and replaces the keywords, workgroups and users assigned to an asset, writes stamped asset
// rows, and runs asset searches limited to the types a user may see. Most methods create a manager
// proxy for the call and pass its non-zero code straight back, which also ends their loops. The
// connector's records act as a cache: keyword reads prefer them, and they are updated only after
// the server has accepted a write. Keywords are replaced by difference, whereas groups and users
// are deleted and inserted anew. The type lists for a user come from one shared filter, whose
// result also steers the metadata search.
int32_t ZentPictCon2::GetPictureKeywords(const bldKeyObj &asset, ZTKeyArr &words) {
    // A found record answers without a server call. Either way the keys are added to what words
    // already holds, with duplicates left out; words is not cleared here.
    if (ZentPict2 *record = FindRecord(asset.bldkeyi)) {
        const ZTKeyArr &own = record->GetKeywordKeys();
        for (int32_t i = 0; i < own.GetCount(); ++i) {
            const int32_t rc = words.AddUnique(own.GetAt(i));
            if (rc != 0)
                return rc;
        }
        return 0;
    }
    ZTObjArr links;
    int32_t rc = ClientSbzMgr(m_factory).LoadKeysByBld(asset, links);
    for (int32_t i = 0; rc == 0 && i < links.GetCount(); ++i)
        rc = words.AddUnique(static_cast<const sbzKeyObj *>(links.GetAt(i))->sbzslwkeyi);
    return rc;
}

// Writes only the difference: with 3 and 5 stored and 5 and 8 wanted, the link to 3 is deleted, 8
// is inserted and 5 is not touched. If the stored keywords cannot be read, nothing is written.
int32_t ZentPictCon2::SetPictureKeywords(const bldKeyObj &asset, const ZTKeyArr &words) {
    ZTKeyArr current;
    int32_t rc = GetPictureKeywords(asset, current);
    ClientSbzMgr links(m_factory);
    if (rc == 0) {
        ZTObjArr obsolete;
        for (int32_t i = 0; rc == 0 && i < current.GetCount(); ++i)
            if (words.Find(current.GetAt(i)) < 0)
                rc = obsolete.Add(sbzKeyObj(asset.bldkeyi, current.GetAt(i)));
        if (rc == 0 && obsolete.GetCount() > 0)
            rc = links.DeleteMany(obsolete);
    }
    // Words are checked against the keywords read at the start, not against those inserted in this
    // loop, so the caller should pass each key once.
    for (int32_t i = 0; rc == 0 && i < words.GetCount(); ++i) {
        if (current.Find(words.GetAt(i)) >= 0)
            continue;
        sbzData link;
        link.sbzbldkeyi = asset.bldkeyi;
        link.sbzslwkeyi = words.GetAt(i);
        rc = links.InsertNoKey(link);
    }
    // The record takes the new list only after every write has succeeded. After a failure part way
    // it keeps the old list, even though some links may already have changed.
    if (rc == 0)
        if (ZentPict2 *record = FindRecord(asset.bldkeyi))
            rc = record->SetKeywordKeys(words);
    return rc;
}

// Removes the words that belong to another asset type and sets removed to 1 if at least one went;
// it is a flag, not a count. If either key list cannot be loaded, words stays as it was.
int32_t ZentPictCon2::DropForeignKeywords(int32_t type, ZTKeyArr &words, int32_t *removed, int32_t language) {
    if (removed)
        *removed = 0;
    if (words.GetCount() == 0)
        return 0;
    ClientSlwMgr slw(m_factory);
    ZTKeyArr general, ofType;
    int32_t rc = slw.LoadKeysByBty(0, general);
    // For type 0 ofType stays empty, and the test below then drops every readable word that is
    // bound to a type.
    if (rc == 0 && type != 0)
        rc = slw.LoadKeysByBty(type, ofType);
    if (rc != 0)
        return rc;
    general.Sort();
    ofType.Sort();
    // Runs backwards, because RemoveAt moves the later entries down and a forward loop would skip
    // one.
    for (int32_t i = words.GetCount() - 1; i >= 0; --i) {
        const int32_t word = words.GetAt(i);
        if (general.Find(word) >= 0 || ofType.Find(word) >= 0)
            continue;
        // A word that cannot be read is kept: only one known to be of another type goes.
        slwData row;
        // The key is compared as well, so a call that reports success without delivering this
        // word's row does not count as found.
        bool found = slw.LoadByKey(slwKeyObj(word, language), row) == 0 && row.slwkeyi == word;
        if (!found && language != 0) {
            // The row is reset before the second try with language 0, so that nothing from the
            // first read can pass for its result.
            row = slwData();
            found = slw.LoadByKey(slwKeyObj(word, 0), row) == 0 && row.slwkeyi == word;
        }
        // For type 7, a word whose row says 0 or 7 stays and one whose row says 9 goes.
        if (!found || row.slwbtykeyi == 0 || row.slwbtykeyi == type)
            continue;
        words.RemoveAt(i);
        if (removed)
            *removed = 1;
    }
    return 0;
}

int32_t ZentPictCon2::GetPictureGroups(const bldKeyObj &asset, int16_t kind, ZTKeyArr &groups) {
    return ClientObzMgr(m_factory).LoadGroupKeys(asset.bldkeyi, kind, 0, groups);
}

// Loads all groups and picks out the assigned ones, so the names come in the order of LoadAll, and
// an assigned key without a group row is left out.
int32_t ZentPictCon2::GetPictureGroupNames(const bldKeyObj &asset, int16_t kind, LBArray2 &names) {
    ZTKeyArr groups;
    int32_t rc = GetPictureGroups(asset, kind, groups);
    ZTObjArr all;
    if (rc == 0)
        rc = ClientAgrMgr(m_factory).LoadAll(all);
    for (int32_t i = 0; rc == 0 && i < all.GetCount(); ++i) {
        const agrData &group = *static_cast<const agrData *>(all.GetAt(i));
        if (groups.Find(group.agrkeyi) >= 0)
            rc = names.Add(group.agrbezc, group.agrkeyi);
    }
    return rc;
}

// Deletes every current right of this kind, then inserts the wanted ones, even those that were
// there before. The first error stops the work, and nothing here restores rights already deleted.
// If the current groups cannot be read, neither loop runs.
int32_t ZentPictCon2::SetPictureGroups(const bldKeyObj &asset, int16_t kind, const ZTKeyArr &groups) {
    ZTKeyArr current;
    int32_t rc = GetPictureGroups(asset, kind, current);
    ClientObzMgr rights(m_factory);
    // One row serves both loops; only the group key changes between calls.
    obzData row;
    row.obzobjkeyi = asset.bldkeyi;
    row.obztyps = kind;
    row.obzvarkeyi = 0;
    for (int32_t i = 0; rc == 0 && i < current.GetCount(); ++i) {
        row.obzagrkeyi = current.GetAt(i);
        rc = rights.DeleteRight(row);
    }
    for (int32_t i = 0; rc == 0 && i < groups.GetCount(); ++i) {
        row.obzagrkeyi = groups.GetAt(i);
        rc = rights.InsertNoKey(row);
    }
    return rc;
}

int32_t ZentPictCon2::GetPictureUsers(const bldKeyObj &asset, ZTWStrArr &users) {
    return ClientObzMgr(m_factory).LoadUserNames(asset.bldkeyi, kUserRight, 0, users);
}

int32_t ZentPictCon2::SetPictureUsers(const bldKeyObj &asset, const ZTWStrArr &users) {
    ZTWStrArr current;
    int32_t rc = GetPictureUsers(asset, current);
    ClientObzMgr rights(m_factory);
    obzData row;
    row.obzobjkeyi = asset.bldkeyi;
    row.obztyps = kUserRight;
    row.obzvarkeyi = 0;
    // A user's right carries the name in obzbnunamc and group key 0, where SetPictureGroups fills
    // in the group key instead.
    row.obzagrkeyi = 0;
    for (int32_t i = 0; rc == 0 && i < current.GetCount(); ++i) {
        row.obzbnunamc = current.GetAt(i);
        rc = rights.DeleteRight(row);
    }
    for (int32_t i = 0; rc == 0 && i < users.GetCount(); ++i) {
        row.obzbnunamc = users.GetAt(i);
        rc = rights.InsertNoKey(row);
    }
    return rc;
}

// Stamps the caller's row itself with the server's time and the current user, so callers can put
// the same row into their record afterwards. Without a server time nothing is written.
int32_t ZentPictCon2::WriteStampedRow(bldData &row) {
    int32_t rc = DataBaseMgr(m_factory).GetServerDateTime(row.blddlad);
    if (rc != 0)
        return rc;
    ZTWString user;
    if (GetPicIfc())
        GetPicIfc()->GetUserName(user);
    row.bldnlbc = user;
    return ClientBldMgr(m_factory).Update(0, row);
}

int32_t ZentPictCon2::SavePictureData(const bldData &rowIn, const wobData &workflow) {
    bldData row(rowIn);
    int32_t rc = WriteStampedRow(row);
    if (rc != 0)
        return rc;
    ZentPict2 *record = nullptr;
    // The row is already stored at this point, so a record that cannot be got is not reported as
    // an error.
    if (GetRecord(row.bldkeyi, record) != 0)
        return 0;
    record->SetRow(row);
    ZTObjArr statuses;
    rc = ClientStaMgr(m_factory).LoadAll(statuses);
    ZTWString name;
    int32_t colour = 0;
    for (int32_t i = 0; rc == 0 && i < statuses.GetCount(); ++i) {
        const staData &s = *static_cast<const staData *>(statuses.GetAt(i));
        // The workflow row is only read for its status key and is not saved here. If no status
        // matches, the record gets an empty name and colour 0. If the list cannot be loaded the
        // same happens, and the error is returned although the asset row has been written.
        if (s.stakeys == workflow.wobstakeys) {
            name = s.stabezc;
            colour = s.stacoli;
            break;
        }
    }
    record->SetStatus(name, colour);
    return rc;
}

// Like SavePictureData, but leaves the record's status alone.
int32_t ZentPictCon2::StoreAssetRow(const bldData &rowIn) {
    bldData row(rowIn);
    const int32_t rc = WriteStampedRow(row);
    if (rc == 0)
        SetRecordRow(row);
    return rc;
}

// Kind 1 keeps its number, the listed kinds move up by one and all others give 200: 35 becomes 36,
// while 34, which is not listed, becomes 200. A new kind therefore needs its own case here.
int32_t ZentPictCon2::SearchCodeOf(int32_t kind) {
    switch (kind) {
    case 1:
        return 1;
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 14:
    case 19:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 35:
    case 36:
    case 37:
    case 43:
    case 44:
    case 48:
    case 51:
        return kind + 1;
    default:
        return 200;
    }
}

int32_t ZentPictCon2::SearchAssets(const ZTObjArr &criteria, ZTKeyArr &keys) {
    ClientAssetSearchMgr search(m_factory);
    int32_t count = 0, pageSize = 0, request = 0;
    // The search itself yields only a request number, with which the keys are fetched in a second
    // call. The count and page size are not used.
    const int32_t rc = search.SearchAssets(criteria, SearchCodeOf(m_templates.GetSearchKind()),
                                           m_templates.GetSortItem(), m_templates.GetCase(), count, pageSize, request);
    keys.FreeBlock();
    if (rc == 0)
        return search.GetFoundAssetKeys(request, 0, keys);
    return rc;
}

// Narrows list in two passes: first by the user's rights, then, if the user has project types, to
// the asset types these offer. With types 1, 2 and 3, no right to 2 and only 1 offered, 1 remains.
// An error in the second pass returns with the first already applied.
int32_t ZentPictCon2::FilterUserImageTypes(LBArray2 &list, const ZTWString &user, bool *all, bool rightsClearAll) {
    ZTObjArr projectTypes;
    int32_t rc = ClientKtyMgr(m_factory).LoadKeysByUser(bnuKeyObj(user), projectTypes);
    if (rc != 0)
        return rc;
    const int32_t n = projectTypes.GetCount();
    // No project types means no restriction by project, not an empty choice, so all starts as
    // true.
    if (all)
        *all = n == 0;
    ClientRightsMgr rights(m_factory);
    for (int32_t i = list.GetCount() - 1; i >= 0; --i)
        if (!rights.MaySeeAssetType(btyKeyObj(list.GetKeyAt(i)))) {
            ZTDiscard(list.RemoveAt(i), "removing an entry that is there cannot fail");
            // With rightsClearAll, all stays true only if no type was hidden by rights; without
            // it, all tells only whether the user has no project types.
            if (all && rightsClearAll)
                *all = false;
        }
    if (n > 0) {
        ZTObjArr offered;
        rc = ClientBkzMgr(m_factory).LoadKeysForUser(user, offered);
        if (rc != 0)
            return rc;
        ZTKeyArr types;
        for (int32_t i = 0; rc == 0 && i < offered.GetCount(); ++i)
            rc = types.AddUnique(static_cast<const bkzKeyObj *>(offered.GetAt(i))->bkzbtykeyi);
        if (rc != 0)
            return rc;
        for (int32_t i = list.GetCount() - 1; i >= 0; --i)
            if (types.Find(list.GetKeyAt(i)) < 0)
                ZTDiscard(list.RemoveAt(i), "removing an entry that is there cannot fail");
    }
    return list.SortByText(1);
}

// Gives either the complete list or an empty one: types is cleared at the start and again if
// loading or adding fails.
int32_t ZentPictCon2::GetCatalogTypeImageTypes(int32_t catalogType, ZTKeyArr &types) {
    types.FreeBlock();
    // Project type 0 would read the asset types no project type lists.
    if (catalogType == 0)
        return 0;
    ZTObjArr offered;
    int32_t rc = ClientBkzMgr(m_factory).LoadKeysByKty(ktyKeyObj(catalogType), offered);
    for (int32_t i = 0; rc == 0 && i < offered.GetCount(); ++i)
        rc = types.AddUnique(static_cast<const bkzKeyObj *>(offered.GetAt(i))->bkzbtykeyi);
    if (rc != 0)
        types.FreeBlock();
    return rc;
}

// Passes true, so that all also turns false when rights hide a type; SearchByMetadata hands this
// answer on to the server.
int32_t ZentPictCon2::GetUserImageTypes(LBArray2 &list, const ZTWString &user, bool *all) {
    const int32_t rc = GetImageTypeList(list);
    return rc != 0 ? rc : FilterUserImageTypes(list, user, all, true);
}

int32_t ZentPictCon2::GetUserImageTypesIn(int32_t language, LBArray2 &list, const ZTWString &user, bool *all) {
    const int32_t rc = ImageTypeMgr(m_factory).ListImageTypeNamesIn(language, list);
    if (rc != 0)
        return rc;
    return FilterUserImageTypes(list, user, all, false);
}

int32_t ZentPictCon2::SearchByMetadata(const ZTObjArr &criteria, ZTObjArr &assets) {
    assets.Reset(0);
    LBArray2 types;
    bool all = false;
    int32_t rc = GetUserImageTypes(types, m_userName, &all);
    if (rc != 0)
        return rc;
    // A user left with no types gets an empty result and success, without a search. If all is
    // true, the search runs even with an empty type list.
    if (!all && types.GetCount() == 0)
        return 0;
    ZTObjArr keys;
    for (int32_t i = 0; rc == 0 && i < types.GetCount(); ++i)
        rc = keys.Add(btyKeyObj(types.GetKeyAt(i)));
    if (rc == 0)
        rc = MediaMetadataMgr(m_factory).SearchImages(criteria, keys, all ? 1 : 0, assets);
    // Drops whatever a failed search may have put in, so that callers never see a partial result.
    if (rc != 0)
        assets.Reset(0);
    return rc;
}
