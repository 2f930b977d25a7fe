// The matrices of one project type are read once when the type is chosen; every later read is
// answered from the cache, which follows the writes only after the database took them.
#include "managers/impl/TableMatrixMgrImpl.h"

#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/ktyData.h"
#include "datamodel/tbmData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/ITbmMgr.h"
#include "managers/sql/VeskNGErrors.h"

#include <memory>

// The row stays owned by the cache, so the pointer is good only until Clear, DeleteMatrix or a
// change of project type drops it.
tbmData *TableMatrixMgrImpl::Cached(const tbmKeyObj &matrix) const {
    return static_cast<tbmData *>(m_cache.Find(matrix.tbmkeyi));
}

// Asking again for the loaded type returns without a read, so Clear must come first to force one.
// The type is recorded only once all rows are cached; after a failure it is 0 and the next call
// reads again.
int32_t TableMatrixMgrImpl::LoadProjectType(const ktyKeyObj &key) {
    if (key.ktykeyi == m_projectType)
        return 0;
    if (m_projectType != 0)
        Clear();
    MgrRef<ITbmMgr> tbm(Registry());
    ZTObjArr rows;
    int32_t rc = tbm ? tbm->LoadByKty(key, rows) : 0;
    // From the last row to the first: the array gives a row up only once the cache took it.
    for (int32_t i = rows.GetCount() - 1; i >= 0 && rc == 0; --i) {
        auto *row = static_cast<tbmData *>(rows.GetAt(i));
        rc = m_cache.AddUnique(row);
        if (rc == 0)
            rows.Detach(i);
    }
    // If row 1 of rows 0 to 2 fails, row 2 already belongs to the cache and goes with Clear, while
    // rows 1 and 0 are still the array's.
    if (rc) {
        Clear();
        return rc;
    }
    m_projectType = key.ktykeyi;
    return 0;
}

void TableMatrixMgrImpl::Clear() {
    m_cache.Clear();
    m_projectType = 0;
}

ktyKeyObj TableMatrixMgrImpl::GetProjectType() {
    ktyKeyObj key;
    key.ktykeyi = m_projectType;
    return key;
}

int32_t TableMatrixMgrImpl::GetMatrixCount() {
    return m_cache.GetCount();
}

int32_t TableMatrixMgrImpl::GetMatrixNames(int16_t kind, LBObjArr &names) {
    names.DeleteAll();
    // The walk moves the cache's own cursor, so the place of an outer walk is saved first and
    // restored on the error path too.
    m_cache.SaveCursor();
    int32_t rc = 0;
    for (auto *entry = m_cache.First(); entry && rc == 0; entry = m_cache.Next()) {
        const auto *row = static_cast<const tbmData *>(entry);
        // A negative kind takes all rows; 2 takes only those whose tbmtdis is 2.
        if (kind < 0 || row->tbmtdis == kind)
            rc = names.Add(row->tbmbezc, tbmKeyObj(row->tbmkeyi));
    }
    m_cache.RestoreCursor();
    if (rc)
        names.DeleteAll();
    return rc;
}

// Asks the table manager on each call, as the cache holds matrices only. A failure partway empties
// names rather than leaving it half filled.
int32_t TableMatrixMgrImpl::GetTemplateNames(const tbmKeyObj &matrix, LBObjArr &names) {
    names.DeleteAll();
    MgrRef<ITbmMgr> tbm(Registry());
    ZTObjArr rows;
    int32_t rc = tbm ? tbm->LoadTemplateNames(matrix, rows) : 0;
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
        const auto *entry = static_cast<const KeyNameData *>(rows.GetAt(i));
        rc = names.Add(entry->_aName, vgbKeyObj(entry->_nKey));
    }
    if (rc)
        names.DeleteAll();
    return rc;
}

int32_t TableMatrixMgrImpl::GetMatrix(const tbmKeyObj &matrix, ZTBlob &object) {
    object.Clear();
    const tbmData *row = Cached(matrix);
    if (!row)
        return VESKNGERR_TBM_NOTFOUND;
    return ReadObjectFromBlob(row->tbmtbmb, object);
}

int32_t TableMatrixMgrImpl::GetMatrixName(const tbmKeyObj &matrix, ZTWString &name) {
    name = ZTWString();
    const tbmData *row = Cached(matrix);
    if (!row)
        return VESKNGERR_TBM_NOTFOUND;
    name = row->tbmbezc;
    return 0;
}

int32_t TableMatrixMgrImpl::CreateMatrix(ZTWString name, int16_t kind, const ZTBlob &object, tbmKeyObj &key) {
    key = tbmKeyObj();
    std::unique_ptr<tbmData> row(new tbmData);
    if (!row)
        return ZTErr::ALLOCERR;
    row->tbmktykeyi = m_projectType;
    row->tbmbezc = name;
    row->tbmtdis = kind;
    int32_t rc = WriteObjectToBlob(object, row->tbmtbmb);
    if (rc == 0) {
        MgrRef<ITbmMgr> tbm(Registry());
        rc = tbm ? tbm->Insert(*row, key) : ZTErr::SQL_DISCON;
    }
    if (rc == 0) {
        // The cache finds rows by tbmkeyi, so the key from the insert must be set before the row
        // is added; until the cache takes it, the unique_ptr still frees it.
        row->tbmkeyi = key.tbmkeyi;
        rc = m_cache.AddUnique(row.get());
        if (rc == 0)
            row.release();
    }
    if (rc)
        key = tbmKeyObj();
    return rc;
}

// A read that returns an error counts as used: 0 needs both a zero code and an empty list.
int32_t TableMatrixMgrImpl::IsMatrixUsed(const tbmKeyObj &matrix) {
    LBObjArr names;
    return GetTemplateNames(matrix, names) == 0 && names.GetCount() == 0 ? 0 : 1;
}

int32_t TableMatrixMgrImpl::UpdateMatrix(const tbmKeyObj &matrix, ZTWString name, const ZTBlob &object) {
    tbmData *cached = Cached(matrix);
    if (!cached)
        return VESKNGERR_TBM_NOTFOUND;
    // The display kind and the project type stay those of the cached row.
    tbmData row;
    row.tbmkeyi = cached->tbmkeyi;
    row.tbmktykeyi = cached->tbmktykeyi;
    row.tbmtdis = cached->tbmtdis;
    row.tbmbezc = name;
    int32_t rc = WriteObjectToBlob(object, row.tbmtbmb);
    if (rc == 0) {
        MgrRef<ITbmMgr> tbm(Registry());
        rc = tbm ? tbm->Update(row) : ZTErr::SQL_DISCON;
    }
    // The cached row is overwritten in place only after the database accepted the update, so a
    // failed write keeps the old values; its key, and so its hash position, is unchanged.
    if (rc == 0)
        rc = *cached = row;
    return rc;
}

int32_t TableMatrixMgrImpl::DeleteMatrix(const tbmKeyObj &matrix) {
    tbmData *cached = Cached(matrix);
    if (!cached)
        return VESKNGERR_TBM_NOTFOUND;
    MgrRef<ITbmMgr> tbm(Registry());
    const int32_t rc = tbm ? tbm->DeleteWithFormats(matrix) : ZTErr::SQL_DISCON;
    // The cache owns the row, so cached must not be used after this.
    if (rc == 0)
        m_cache.RemoveObject(cached);
    return rc;
}
