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

void Correction::SetData(const korData &row) {
    if (static_cast<const ZTDataSet2 &>(m_row).IsEqual(static_cast<const ZTDataSet2 &>(row)))
        return;
    const int16_t wasDone = m_row.korflfs;
    m_row = row;
    DataBaseMgr database(m_context);
    int32_t rc = PutServerTime(database, m_row.kordted);
    if (rc == 0 && m_row.korflfs != wasDone) {
        if (m_row.korflfs != 0) {
            rc = PutServerTime(database, m_row.kordfsd);
            if (rc == 0)
                database.GetUserName(m_row.korbnec);
        } else {
            m_row.kordfsd.SetNull();
            m_row.korbnec = ZTWString();
        }
    }
    if (rc == 0)
        Touch();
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

CorrectionSelector::CorrectionSelector(const proKeyObj &element, const ZTObjArr &components) : m_element(element) {
    m_components.CopyFrom(components);
}

int32_t CorrectionSelector::Match(const ZTObject *obj) const {
    const auto *correction = dynamic_cast<const Correction *>(obj);
    if (!correction)
        return 0;
    const korData &row = correction->GetData();
    if (m_components.GetCount() > 0) {
        if (row.kortyps != Correction::kComponentMark)
            return 0;
        const ZTDataSetKeyComparator byKey;
        const komKeyObj any(row.korobjkeyi, 0), own(row.korobjkeyi, m_element.prokavkeyi);
        bool found = false;
        for (int32_t i = 0; i < m_components.GetCount() && !found; ++i)
            found = byKey.Compare(m_components.GetAt(i), &any) == 0 || byKey.Compare(m_components.GetAt(i), &own) == 0;
        if (!found)
            return 0;
    } else if (m_page.dvakeyi != 0) {
        if (row.kortyps != Correction::kPageMark || row.korobjkeyi != m_page.dvakeyi ||
            (row.korvarkeyi != 0 && row.korvarkeyi != m_variant.kavkeyi))
            return 0;
    }
    return m_includeDeleted || correction->GetState() != 4 ? 1 : 0;
}

int32_t CorrectionSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const korData &x = static_cast<const Correction *>(a)->GetData();
    const korData &y = static_cast<const Correction *>(b)->GetData();
    if (int32_t c = ZTSortAlgo::CompareValues(x.korshas, y.korshas))
        return c;
    return ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
}
