// The logo-variant operations of SimpleLvaMgr that do not fit one idiom: loads by folder and
// folder list, the search of folders by variant name, the inserts under one key and the deletion
// of a folder's variants.
#include "managers/sql/SimpleLvaMgr.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTStrArr.h"
#include "base/core/misc/ZTSqlLikeText.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <string>

namespace simple_lva_mgr {

// Reads, searches, inserts and deletes logo variants by the folder they belong to. LoadKeysByLogo
// builds on LoadByLogo, and DeleteByLogo on LoadKeysByLogo, so a change to the load of one folder
// also decides what is deleted. FindLogos puts together its own statement and returns folder keys
// instead of variants. The loads and the search empty their output on an error, while
// InsertForTypes adds to the keys the caller passes in.
constexpr char kByLogos[] = "SELECT /*+ INDEX(lva lva_i2) */ %A FROM %T WHERE lvalgokeyi IN ";
constexpr char kFindHead[] = "SELECT DISTINCT lvalgokeyi FROM %T, lgo WHERE lgokeyi = lvalgokeyi AND lgoktykeyi = :1 ";

// Stops at the first failed Add and leaves the keys added so far; LoadKeysByLogo clears them.
int32_t AppendKeys(const ZTObjArr &rows, ZTObjArr &keys) {
    int32_t rc = 0;
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
        const auto *variant = static_cast<const lvaData *>(rows.GetAt(i));
        rc = keys.Add(lvaKeyObj(variant->lvakeyi, variant->lvakvtkeyi));
    }
    return rc;
}

} // namespace simple_lva_mgr

using namespace simple_lva_mgr;

int32_t SimpleLvaMgr::LoadKeysByLogo(const lgoKeyObj &logo, ZTObjArr &keys) {
    keys.Reset(0);
    ZTObjArr rows;
    int32_t rc = LoadByLogo(logo, rows);
    if (rc == 0)
        rc = AppendKeys(rows, keys);
    if (rc)
        keys.Reset(0);
    return rc;
}

int32_t SimpleLvaMgr::LoadByLogo(const lgoKeyObj &logo, ZTObjArr &rows) {
    lvaData pattern;
    pattern.lvalgokeyi = logo.lgokeyi;
    const int32_t rc = LoadMatching(pattern, rows);
    if (rc)
        rows.Reset(0);
    return rc;
}

// The rows are read into found first, then copied to rows and, where there is a cache, merged into
// it one by one. An error on the way empties rows but does not take back merges already made.
int32_t SimpleLvaMgr::LoadByLogos(const ZTObjArr &logos, ZTObjArr &rows) {
    rows.Reset(0);
    lvaData row;
    ZTObjArr found;
    int32_t rc = SqlLoadRowsByKeyList(*this, row, kByLogos, logos, "", {}, found);
    for (int32_t i = 0; i < found.GetCount() && rc == 0; ++i) {
        rc = rows.Add(*found.GetAt(i));
        if (rc == 0 && cache)
            rc = CacheMerge(*static_cast<const lvaData *>(found.GetAt(i)));
    }
    if (rc)
        rows.Reset(0);
    return rc;
}

// Runs one statement per cluster list and collects the folder keys in one array. A kty key of 0,
// an inactive search or a missing connection gives an empty result and 0, not an error.
int32_t SimpleLvaMgr::FindLogos(const ktyKeyObj &kty, const ZTObjArr &clusters, const TextSearchSpec &search,
                                ZTObjArr &keys) {
    keys.Reset(0);
    if (kty.ktykeyi == 0 || !search.active || !access)
        return 0;
    ZTWString text = search.text;
    if (search.ignoreCase)
        text.MakeUpper();
    std::string sql = kFindHead;
    // Text and column have to be folded alike: the text was upper-cased in memory above, the
    // column is upper-cased by the function the back end names.
    if (search.ignoreCase) {
        ZTString upper;
        access->GetUpperFunction(upper);
        sql += "AND " + std::string(upper.GetText(), upper.GetLength()) + "(lvabezc) ";
    } else {
        sql += "AND lvabezc ";
    }
    ZTWString pattern;
    // For the text Nord the patterns are %Nord%, Nord% and %Nord. The text is escaped before the
    // outer percent signs are added, so that these remain wildcards. Equals compares with = and
    // therefore takes the text unescaped.
    switch (search.mode) {
    case TextSearchSpec::Contains:
        pattern = ZTWString(u"%");
        pattern.Append(ZTSqlEscapeLike(text));
        pattern.AppendChar(u'%');
        break;
    case TextSearchSpec::StartsWith:
        pattern = ZTSqlEscapeLike(text);
        pattern.AppendChar(u'%');
        break;
    case TextSearchSpec::EndsWith:
        pattern = ZTWString(u"%");
        pattern.Append(ZTSqlEscapeLike(text));
        break;
    case TextSearchSpec::Equals:
        pattern = text;
        break;
    default:
        return 0;
    }
    sql += search.mode == TextSearchSpec::Equals ? "= :2" : "LIKE :2 ESCAPE '\\'";

    ZTStrArr lists;
    int32_t rc = 0;
    // The condition ends in IN and gets its list in the loop below. Without clusters one entry
    // must still be added, since the loop runs one statement per entry.
    if (clusters.GetCount() > 0) {
        ZTKeyArr ids;
        for (int32_t i = 0; i < clusters.GetCount() && rc == 0; ++i)
            rc = ids.Add(SqlFirstKey(clusters.GetAt(i)));
        if (rc == 0)
            rc = BuildIntInLists(ids, lists);
        sql += " AND lgocltkeyi IN ";
    } else {
        rc = lists.Add(ZTString(""));
    }
    const lvaKeyObj model;
    for (int32_t l = 0; l < lists.GetCount() && rc == 0; ++l) {
        const ZTString &list = lists.GetAt(l);
        rc = SqlEachRowFor(access, model, ZTString((sql + std::string(list.GetText(), list.GetLength())).c_str()),
                           {SqlBind::Int(1, kty.ktykeyi), SqlBind::WText(2, pattern)}, [&](SQLAccess *c) {
                               int32_t logo = 0;
                               const int32_t rc = SqlReadColumns(c, logo);
                               return rc ? rc : keys.Add(lgoKeyObj(logo));
                           });
    }
    if (rc)
        keys.Reset(0);
    return rc;
}

// A row with lvakeyi 0 gets a generated key, otherwise its own key is kept. A row without a folder
// is refused before an insert is tried.
int32_t SimpleLvaMgr::Insert(const lvaData &row, ZTObjArr &keys) {
    if (row.lvalgokeyi == 0)
        return VESKNGERR_LGO_NOT_IN_DB;
    return SqlInsertReturningKey(*this, row, row.lvakeyi == 0 ? SqlKey::Generate : SqlKey::Given, keys);
}

// Stores one variant for several types under a shared lvakeyi. If the first insert yields key 57,
// the types 3 and 4 become the rows (57, 3) and (57, 4). An empty type list inserts nothing and
// returns 0.
int32_t SimpleLvaMgr::InsertForTypes(const lvaData &row, const ZTObjArr &types, ZTObjArr &keys) {
    lvaData copy = row;
    if (copy.lvalgokeyi == 0)
        return VESKNGERR_LGO_NOT_IN_DB;
    int32_t key = copy.lvakeyi;
    for (int32_t i = 0; i < types.GetCount(); ++i) {
        copy.lvakeyi = key;
        copy.lvakvtkeyi = SqlFirstKey(types.GetAt(i));
        // The first insert asks for a generated key even when row brings one; the later inserts
        // reuse the key read back from copy.
        int32_t rc = GenericDBMgr::Insert(copy, i == 0 ? SqlKey::Generate : SqlKey::Given, 1);
        if (rc == 0) {
            key = copy.lvakeyi;
            rc = keys.Add(lvaKeyObj(copy.lvakeyi, copy.lvakvtkeyi));
        }
        if (rc)
            return rc;
    }
    return 0;
}

int32_t SimpleLvaMgr::DeleteByLogo(const lgoKeyObj &logo) {
    ZTObjArr keys;
    int32_t rc = LoadKeysByLogo(logo, keys);
    // A folder without variants is no error: the deletion is skipped and 0 returned.
    if (rc == 0 && keys.GetCount() > 0)
        rc = GenericDBMgr::DeleteMany(keys, 0);
    return rc;
}
