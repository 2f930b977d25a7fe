#include "managers/objects/Correction.h"

#include "base/core/container/ZTSortAlgo.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/komData.h"
#include "managers/proxies/DataBaseMgr.h"

namespace {

// The server's time into the column only when the query succeeds, so that a failed query
// leaves the column as it was.
int32_t PutServerTime(DataBaseMgr &database, ZTDatum &column) {
    ZTDatum now;
    const int32_t rc = database.GetServerDateTime(now);
    if (rc == 0)
        column.Assign(now);
    return rc;
}

} // namespace

int32_t Correction::SetData(const korData &row) {
    if (static_cast<const ZTDataSet2 &>(m_row).IsEqual(static_cast<const ZTDataSet2 &>(row)))
        return 0;
    // Stamped on a copy: the held row changes only as a whole.
    korData taken;
    taken = row;
    DataBaseMgr database(m_context);
    int32_t rc = PutServerTime(database, taken.kordted);
    if (rc == 0 && taken.korflfs != m_row.korflfs) {
        if (taken.korflfs != 0) {
            rc = PutServerTime(database, taken.kordfsd);
            if (rc == 0)
                database.GetUserName(taken.korbnec);
        } else {
            taken.kordfsd.SetNull();
            taken.korbnec = ZTWString();
        }
    }
    if (rc != 0)
        return rc;
    m_row = taken;
    Touch();
    return 0;
}

int32_t Correction::SetDone(int32_t done) {
    if (done == m_row.korflfs)
        return 0;
    DataBaseMgr database(m_context);
    int32_t rc = PutServerTime(database, m_row.kordted);
    if (rc == 0) {
        if (done) {
            rc = PutServerTime(database, m_row.kordfsd);
            if (rc == 0) {
                m_row.korflfs = 1;
                database.GetUserName(m_row.korbnec);
            }
        } else {
            m_row.kordfsd.SetNull();
            m_row.korflfs = 0;
            m_row.korbnec = ZTWString();
        }
    }
    if (rc == 0)
        Touch();
    return rc;
}
