// The workflow-object operations of SimpleWobMgr that do not fit one idiom: loads over key,
// job and image lists of 200 a statement, inserts per variant, the deletion by object and the
// purge of cached image workflow objects.
#include "managers/sql/SimpleWobMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/bldData.h"
#include "datamodel/dokData.h"
#include "datamodel/proData.h"
#include "datamodel/wobData.h"
#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "managers/sql/SqlIdioms.h"
#include "managers/sql/VeskNGErrors.h"

#include <string>

namespace simple_wob_mgr {

constexpr int32_t kEndOfData = 1;
constexpr int32_t kChunk = 200;
constexpr int16_t kImage = 140;
constexpr int16_t kDocument = 150;
constexpr int16_t kElement = 170;

// The table name is written out because an Oracle index hint must name the table as the FROM
// clause does.
constexpr char kForObject[] =
    "SELECT /*+ INDEX(wob wob_i2) */ %A FROM WOB WHERE wobobjkeyi = :1 AND wobvarkeyi = :2 AND wobtyps = :3 ";
// The parentheses of the list stand in the statement, so the text put in for %IN% is bare pairs
// such as (7,1),(9,2).
constexpr char kForPairs[] = "SELECT %A FROM %T WHERE wobtyps = :1 AND ( wobobjkeyi, wobvarkeyi ) IN ( %IN% )";
constexpr char kForJobs[] = "SELECT %A FROM %T, auf WHERE aufwobkeyi = wobkeyi AND aufkeyi IN (<JOBKEYLIST>)";
// Ends at IN because the list builder behind SqlLoadRowsByKeyList supplies the rest of the
// condition.
constexpr char kForDocuments[] = "SELECT %A FROM %T WHERE wobtyps = :1 AND ( wobobjkeyi, wobvarkeyi ) IN ";
constexpr char kDeleteProgress[] = "DELETE FROM wfs WHERE wfswobkeyi IN ( SELECT wobkeyi FROM wob WHERE wobobjkeyi = :1 "
                                   "AND wobtyps = :2 AND wobvarkeyi = :3 )";
constexpr char kDeleteObjects[] = "DELETE FROM %T WHERE wobobjkeyi = :1 AND wobtyps = :2 AND wobvarkeyi = :3";

// Column i of a key object read by position as a number; 0 when it is none.
int32_t ColumnInt(const ZTObject *object, int32_t i) {
    // A null object fails the cast as well and reads as 0, so callers cannot tell a missing key
    // from a stored 0.
    const auto *key = dynamic_cast<const ZTDataSet2 *>(object);
    if (!key || key->ColumnCount() <= i || !key->ColumnAddress(i))
        return 0;
    if (key->ColumnType(i) == SQL_BIND_INT)
        return *static_cast<const int32_t *>(key->ColumnAddress(i));
    if (key->ColumnType(i) == SQL_BIND_SHORT)
        return *static_cast<const int16_t *>(key->ColumnAddress(i));
    return 0;
}

// Replaces the first occurrence of marker. The marker must be in text, since replace throws
// std::out_of_range when find gives npos.
std::string Replaced(const char *text, const std::string &marker, const std::string &list) {
    std::string sql = text;
    sql.replace(sql.find(marker), marker.size(), list);
    return sql;
}

} // namespace simple_wob_mgr

using namespace simple_wob_mgr;

// Reads at most one row. No connection and no match both return 0 with row freshly reset, so a
// caller has to look at the row itself to learn whether something was found.
int32_t SimpleWobMgr::LoadForObject(int32_t objectKey, int32_t variantKey, int16_t objectType, wobData &row) {
    row = wobData();
    if (!access)
        return 0;
    // Fetched into a local first, so that a fetch that fails halfway does not leave a mixture of
    // columns in row.
    wobData found;
    int32_t rc = CompileForDataSet(found, access, ZTString(kForObject));
    if (rc == 0)
        rc = SqlBind::Int(1, objectKey).BindTo(access);
    if (rc == 0)
        rc = SqlBind::Int(2, variantKey).BindTo(access);
    if (rc == 0)
        rc = SqlBind::Short(3, objectType).BindTo(access);
    if (rc == 0)
        rc = access->Execute(0);
    if (rc == 0) {
        // The select is ended by hand after the single fetch, whatever that fetch returned,
        // because no loop runs on to the end of the data.
        rc = FetchIntoDataSet(found, access);
        access->EndSelect();
    }
    if (rc == kEndOfData)
        return 0;
    if (rc == 0)
        row = found;
    return rc;
}

// Pairs of (object, variant) stand for documents and elements only. Another type has no pairs,
// so nothing matches; an empty IN list is not sent, since the database refuses it.
int32_t SimpleWobMgr::LoadForObjectKeys(const ZTObjArr &keys, int16_t objectType, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access || (objectType != kDocument && objectType != kElement))
        return 0;
    wobData row;
    int32_t rc = 0;
    // 450 keys give three statements with 200, 200 and 50 pairs. Without keys the loop does not
    // run at all, which is what keeps an empty list from being sent.
    for (int32_t first = 0; first < keys.GetCount() && rc == 0; first += kChunk) {
        std::string pairs;
        for (int32_t i = first; i < keys.GetCount() && i < first + kChunk; ++i)
            pairs += (i > first ? ",(" : "(") + std::to_string(ColumnInt(keys.GetAt(i), 0)) + "," +
                     std::to_string(ColumnInt(keys.GetAt(i), 1)) + ")";
        // Append is needed because SqlLoadRows would otherwise empty rows at the start of the
        // second chunk. With KeepPartial a failing chunk leaves the rows read so far in the array,
        // next to the error code.
        rc = SqlLoadRows(*this, row, Replaced(kForPairs, "%IN%", pairs).c_str(), {SqlBind::Short(1, objectType)}, rows,
                         SqlFlag::Append | SqlFlag::KeepPartial);
    }
    return rc;
}

// The first key column of the jobs goes into the statement as text. When a chunk fails, the rows
// of the chunks before it stay in rows.
int32_t SimpleWobMgr::LoadForJobs(const ZTObjArr &jobs, ZTObjArr &rows) {
    wobData row;
    return SqlLoadRowsByKeyText(*this, row, kForJobs, "<JOBKEYLIST>", jobs, kChunk, rows);
}

// The list loader used here does not touch the cache, unlike SqlLoadRows behind the neighbouring
// loads, so the rows are merged into it one by one in this method.
int32_t SimpleWobMgr::LoadForDocuments(const ZTObjArr &documents, ZTObjArr &rows) {
    rows.Reset(0);
    wobData row;
    ZTObjArr found;
    int32_t rc = SqlLoadRowsByKeyList(*this, row, kForDocuments, documents, "", {SqlBind::Short(1, kDocument)}, found);
    for (int32_t i = 0; i < found.GetCount() && rc == 0; ++i) {
        rc = rows.Add(*found.GetAt(i));
        // The cast holds because the loader creates its elements with NewInstance of the wobData
        // passed as row. Should a later merge fail, rows is emptied but the entries merged before
        // it remain in the cache.
        if (rc == 0 && cache)
            rc = CacheMerge(*static_cast<const wobData *>(found.GetAt(i)));
    }
    if (rc)
        rows.Reset(0);
    return rc;
}

// Images are paired with variant 0, so image 12 is looked up as (12,0). DeleteForObject uses the
// same 0 for them.
int32_t SimpleWobMgr::LoadForImages(const ZTKeyArr &images, ZTObjArr &rows) {
    rows.Reset(0);
    if (!access)
        return 0;
    wobData row;
    int32_t rc = 0;
    for (int32_t first = 0; first < images.GetCount() && rc == 0; first += kChunk) {
        std::string pairs;
        for (int32_t i = first; i < images.GetCount() && i < first + kChunk; ++i)
            pairs += (i > first ? ",(" : "(") + std::to_string(images.GetAt(i)) + ",0)";
        rc = SqlLoadRows(*this, row, Replaced(kForPairs, "%IN%", pairs).c_str(), {SqlBind::Short(1, kImage)}, rows,
                         SqlFlag::Append | SqlFlag::KeepPartial);
    }
    return rc;
}

// New keys are appended to what the caller has in keys, in the order of variants. After a failure
// the array still holds the keys of the variants inserted before it.
int32_t SimpleWobMgr::InsertForVariants(const wobData &row, const ZTObjArr &variants, ZTObjArr &keys) {
    wobData copy = row;
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        // Cleared on each round, because the insert writes the drawn key into copy and the next
        // variant would otherwise carry the key of the one before.
        copy.wobkeyi = 0;
        copy.wobvarkeyi = ColumnInt(variants.GetAt(i), 0);
        // The qualified call goes straight to the base class and passes by any Insert that
        // SimpleWobMgr has itself.
        int32_t rc = GenericDBMgr::Insert(copy, SqlKey::Generate, 1);
        if (rc == 0)
            rc = keys.Add(wobKeyObj(copy.wobkeyi));
        if (rc)
            return rc;
    }
    return 0;
}

// The class of the key object decides the workflow type and whether column 1 is read as the
// variant. An image key has no variant, so 0 is used.
int32_t SimpleWobMgr::DeleteForObject(const ZTDataSet2 &object) {
    const int32_t key = ColumnInt(&object, 0);
    if (key == 0)
        return VESKNGERR_WOB_NOT_IN_DB;
    int16_t type = 0;
    int32_t variant = 0;
    if (object.GetClassId() == bldKeyObj::kClassId) {
        type = kImage;
    } else if (object.GetClassId() == dokKeyObj::kClassId) {
        type = kDocument;
        variant = ColumnInt(&object, 1);
    } else if (object.GetClassId() == proKeyObj::kClassId) {
        type = kElement;
        variant = ColumnInt(&object, 1);
    } else {
        return ZTErr::SQL_TYPMIS; // a key that names no kind of workflow object
    }
    SqlTransaction transaction(access);
    int32_t rc = transaction.Begin();
    wobData row;
    // Progress entries go first: their statement finds them through the wob rows, and once those
    // were deleted the subselect would match nothing.
    if (rc == 0)
        rc = SqlExecute(*this, row, kDeleteProgress,
                        {SqlBind::Int(1, key), SqlBind::Short(2, type), SqlBind::Int(3, variant)});
    if (rc == 0)
        rc = SqlExecute(*this, row, kDeleteObjects,
                        {SqlBind::Int(1, key), SqlBind::Short(2, type), SqlBind::Int(3, variant)}, nullptr, "wob");
    // End receives the first error or 0, and its result is what the caller sees, so a failure in
    // closing the transaction is reported too.
    return transaction.End(rc);
}

namespace simple_wob_mgr {

// Collects first and removes afterwards, so that the cache is not changed while it is walked.
int32_t DropImageObjects(GenericDBMgr &mgr, const ZTKeyArr *images) {
    ZTObjHashTable *cache = mgr.GetCache();
    if (!cache)
        return 0;
    ZTObjArr keys;
    int32_t rc = 0;
    for (ZTObject *entry = cache->FirstEntry(); entry && rc == 0; entry = cache->NextEntry()) {
        // The cache may hold objects of other classes. The cast and the class id are tested before
        // wobtyps is read, and entries that are not image objects are passed over.
        const auto *object = dynamic_cast<const wobData *>(entry);
        if (!object || object->GetClassId() != wobData::kClassId || object->wobtyps != kImage)
            continue;
        // A null images means no restriction, whereas an empty array matches nothing and so drops
        // nothing.
        if (images && images->Find(object->wobobjkeyi) < 0)
            continue;
        rc = keys.Add(wobKeyObj(object->wobkeyi));
    }
    if (rc)
        return ZTErr::ALLOCERR;
    return mgr.CacheDropAll(keys);
}

} // namespace simple_wob_mgr

// An empty list drops no entry here. Dropping the image objects of all images takes the overload
// without a parameter.
int32_t SimpleWobMgr::DropCachedImageObjects(const ZTKeyArr &images) {
    return DropImageObjects(*this, &images);
}

int32_t SimpleWobMgr::DropCachedImageObjects() {
    return DropImageObjects(*this, nullptr);
}
