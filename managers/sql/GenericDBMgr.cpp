#include "managers/sql/GenericDBMgr.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSet2.h"
#include "db/SQLAccess.h"
#include "db/SQLKeyIterator.h"
#include "db/ZTStmtTemplate.h"

#include <cstring>
#include <memory>

namespace {

// Template ids of the default statement table.
constexpr int16_t kSelectByKey = 1; // SELECT %A FROM %T WHERE %K
constexpr int16_t kUpdateByKey = 4; // UPDATE %T SET %N WHERE %K
constexpr int16_t kDeleteMatch = 6; // DELETE FROM %T WHERE %M
constexpr int16_t kSelectMatch = 7; // SELECT %A FROM %T WHERE %M
constexpr int32_t kEndOfData = 1;   // fetch result when no row is left

struct DataSetDeleter {
    void operator()(ZTDataSet2 *p) const { delete p; }
};
using DataSetPtr = std::unique_ptr<ZTDataSet2, DataSetDeleter>;

bool HasColumnWithFlag(const ZTDataSet2 &row, int16_t flag) {
    for (int32_t i = 0, n = row.ColumnCount(); i < n; ++i)
        if (row.ColumnFlags(i) & flag)
            return true;
    return false;
}

// A statement whose key or parent condition would be empty would change every row of the
// table: it is refused before anything is compiled.
int32_t CheckCondition(const ZTDataSet2 &row, int16_t flag) {
    return HasColumnWithFlag(row, flag) ? 0 : ReportRowError(row, ZTErr::SQL_CMDINVAL);
}

} // namespace

int32_t GenericDBMgr::CacheReplace(ZTDataSet2 *cached, const ZTDataSet2 &row) {
    if (!cache)
        return 0;
    if (cached)
        cache->RemoveObject(cached);
    return CacheAdd(row);
}

int32_t GenericDBMgr::LoadMatching(const ZTDataSet2 &pattern, ZTObjArr &out) {
    out.Reset(0);
    if (!access)
        return 0;
    DataSetPtr model(pattern.Clone());
    if (!model)
        return ZTErr::ALLOCERR;
    model->Clear();
    int32_t rc = CheckCondition(pattern, ZTCOL_MATCH);
    if (rc == 0)
        rc = CompileStatement(pattern, access, kSelectMatch);
    if (rc == 0)
        rc = BindMatchExecute(pattern, access);
    if (rc)
        return rc;
    while (rc == 0) {
        int32_t index = -1;
        rc = out.Add(*model, &index);
        if (rc)
            break;
        ZTDataSet2 *element = static_cast<ZTDataSet2 *>(out.GetAt(index));
        rc = FetchIntoDataSet(*element, access);
        if (rc == 0 && cache)
            rc = CacheMerge(*element);
    }
    access->EndSelect();
    if (rc == kEndOfData) {
        // The element that received no row.
        out.DeleteAt(out.GetCount() - 1);
        return 0;
    }
    out.Reset(0);
    return rc;
}

int32_t GenericDBMgr::LoadByKey(const ZTDataSet2 &key, ZTDataSet2 &row) {
    const char *keyTable = key.TableName();
    const char *rowTable = row.TableName();
    if (!keyTable || !rowTable || std::strcmp(keyTable, rowTable) != 0)
        return 0;
    row.Clear();
    if (!access)
        return 0;
    int32_t rc = CheckCondition(key, ZTCOL_KEY);
    if (rc == 0)
        rc = CompileStatement(row, access, kSelectByKey);
    if (rc == 0)
        rc = BindKeysExecute(key, access);
    if (rc)
        return rc;
    rc = FetchIntoDataSet(row, access);
    if (rc == 0 && cache)
        rc = CacheMerge(row);
    access->EndSelect();
    return rc == kEndOfData ? 0 : rc;
}

int32_t GenericDBMgr::Insert(ZTDataSet2 &row, int32_t generateKey, int32_t addToCache) {
    if (!access)
        return ZTErr::SQL_DISCON;
    int32_t rc = InsertDataSet(row, access, generateKey);
    if (rc == 0 && cache && addToCache)
        rc = CacheAdd(row);
    return rc;
}

int32_t GenericDBMgr::UpdateWithVersion(const ZTDataSet2 &row, int16_t versionColumn, int16_t expected) {
    if (!access)
        return ZTErr::SQL_DISCON;
    if (versionColumn < 0 || versionColumn >= row.ColumnCount())
        return ReportRowError(row, ZTErr::SQL_NOVERSION);
    int32_t rc = CheckCondition(row, ZTCOL_KEY);
    ZTString sql;
    if (rc == 0)
        rc = BuildStatement(row, kUpdateByKey, sql);
    if (rc)
        return rc;
    // The expected version is part of the text, not a bind.
    sql.AppendText(" AND ");
    sql.Append(row.ColumnName(versionColumn));
    sql.AppendText(" = ");
    sql.Append(ZTStringFromLong(expected));
    rc = access->Compile(sql.GetText());
    if (rc == 0)
        rc = BindAllExecute(row, access, 0, -1);
    if (rc == 0 && access->RowsAffected() == 0)
        return ZTErr::SQL_NOUPD;
    if (rc == 0 && cache)
        rc = CacheMerge(row);
    return rc;
}

int32_t GenericDBMgr::Update(const ZTDataSet2 &row) {
    if (!access)
        return ZTErr::SQL_DISCON;
    int32_t rc = CheckCondition(row, ZTCOL_KEY);
    if (rc == 0)
        rc = UpdateDataSet(row, access);
    if (rc == 0 && cache)
        rc = CacheMerge(row);
    return rc;
}

int32_t GenericDBMgr::DeleteMatching(const ZTDataSet2 &pattern) {
    if (!access)
        return ZTErr::SQL_DISCON;
    int32_t rc = CheckCondition(pattern, ZTCOL_MATCH);
    if (rc)
        return rc;
    ZTObjArr loaded;
    if (cache) {
        rc = LoadMatching(pattern, loaded);
        if (rc)
            return rc;
    }
    rc = DeleteMatchingDataSets(pattern, access);
    if (rc || !cache)
        return rc;
    for (int32_t i = 0; i < loaded.GetCount(); ++i) {
        DataSetPtr key(static_cast<ZTDataSet2 *>(loaded.GetAt(i))->NewKeyObj());
        if (!key)
            return ZTErr::ALLOCERR;
        cache->Remove(*key);
    }
    return 0;
}

int32_t GenericDBMgr::DeleteByKey(const ZTDataSet2 &key) {
    if (!access)
        return ZTErr::SQL_DISCON;
    int32_t rc = CheckCondition(key, ZTCOL_KEY);
    if (rc == 0)
        rc = DeleteDataSetByKey(key, access);
    if (rc == 0 && cache) {
        // Rows are cached under their key objects: a row given in place of its key finds its
        // entry only through the key it makes.
        DataSetPtr own(key.NewKeyObj());
        cache->Remove(own ? *own : key);
    }
    return rc;
}

int32_t GenericDBMgr::NewKey(ZTDataSet2 &row, int16_t *gotKey, int32_t addToCache) {
    if (!access)
        return ZTErr::SQL_DISCON;
    // The key manager's argument is the number of keys to reserve: one.
    int16_t count = 1;
    int32_t rc = GenerateNewKey(row, access, &count);
    if (gotKey)
        *gotKey = rc == 0 ? 1 : 0;
    if (rc == 0 && cache && addToCache)
        rc = CacheAdd(row);
    return rc;
}

int32_t GenericDBMgr::DeleteMany(const ZTObjArr &keys, int32_t useInLists) {
    if (!access)
        return ZTErr::SQL_DISCON;
    // The classes in order of first appearance, each with its first key as representative.
    ZTKeyArr classes;
    ZTKeyArr firsts;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t id = keys.GetAt(i)->GetClassId();
        if (classes.Find(id) >= 0)
            continue;
        int32_t rc = classes.Add(id);
        if (rc == 0)
            rc = firsts.Add(i);
        if (rc)
            return rc;
    }
    for (int32_t c = 0; c < classes.GetCount(); ++c) {
        const int32_t id = classes.GetAt(c);
        const ZTDataSet2 &first = *static_cast<const ZTDataSet2 *>(keys.GetAt(firsts.GetAt(c)));
        if (int32_t rc = CheckCondition(first, ZTCOL_KEY))
            return rc;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const ZTDataSet2 &key = *static_cast<const ZTDataSet2 *>(keys.GetAt(i));
            if (key.GetClassId() != id)
                continue;
            if (!useInLists)
                if (int32_t rc = DeleteDataSetByKey(key, access))
                    return rc;
            if (cache)
                cache->Remove(key);
        }
        if (!useInLists)
            continue;
        ZTWString head;
        ExpandStatementPlaceholdersW(head, first, ZTWString(u"DELETE FROM %T WHERE ( %P ) IN "));
        if (head.IsEmpty())
            return ZTErr::ALLOCERR;
        ZTWStrArr chunks;
        if (int32_t rc = BuildRowInListsW(keys, chunks, id))
            return rc;
        for (int32_t k = 0; k < chunks.GetCount(); ++k) {
            ZTWString sql(head);
            sql.Append(chunks.GetAt(k));
            int32_t rc = access->Compile(sql);
            if (rc == 0)
                rc = access->Execute(0);
            if (rc)
                return rc;
        }
    }
    return 0;
}

int32_t GenericDBMgr::CacheMerge(const ZTDataSet2 &row) {
    if (!cache)
        return 0;
    DataSetPtr key(row.NewKeyObj());
    if (!key)
        return 0;
    ZTObject *stored = cache->Find(*key);
    if (!stored)
        return CacheAdd(row);
    // An extended and a plain row class of one table share keys: the other class stays.
    if (stored->GetClassId() != row.GetClassId())
        return 0;
    return CacheReplace(static_cast<ZTDataSet2 *>(stored), row);
}

int32_t GenericDBMgr::CacheAdd(const ZTDataSet2 &row) {
    if (!cache)
        return 0;
    // A row of a table without key columns has nothing to be found by: it is not cached.
    if (!HasColumnWithFlag(row, ZTCOL_KEY))
        return 0;
    DataSetPtr key(row.NewKeyObj());
    if (!key)
        return ZTErr::ALLOCERR;
    if (cache->Find(*key))
        return 0;
    ZTDataSet2 *copy = row.Clone();
    if (!copy)
        return ZTErr::ALLOCERR;
    int32_t rc = cache->Add(*key, copy);
    if (rc)
        delete copy;
    return rc;
}

int32_t GenericDBMgr::CacheDropAll(const ZTObjArr &keys) {
    if (!cache)
        return 0;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const ZTObject *key = keys.GetAt(i))
            cache->Remove(*key);
    return 0;
}
