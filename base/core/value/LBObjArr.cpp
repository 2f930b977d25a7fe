#include "base/core/value/LBObjArr.h"

#include "base/core/container/ZTSortAlgo.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSet2.h"

const ZTWString &LBObjArr::GetName(int32_t i) const {
    static const ZTWString empty;
    return i >= 0 && i < m_names.GetCount() ? m_names.GetAt(i) : empty;
}

const ZTDataSet2 *LBObjArr::GetDataSet(int32_t i) const {
    if (i < 0 || i >= m_data.GetCount())
        return nullptr;
    return static_cast<const ZTDataSet2 *>(m_data.GetAt(i));
}

int32_t LBObjArr::Add(const ZTWString &name, const ZTDataSet2 &data) {
    int32_t rc = m_names.Add(name);
    if (rc)
        return ZTErr::ALLOCERR;
    rc = m_data.Add(data);
    if (rc) {
        // Names and data sets stay in step.
        m_names.RemoveAt(m_names.GetCount() - 1);
        return ZTErr::ALLOCERR;
    }
    return 0;
}

int32_t LBObjArr::Assign(const LBObjArr &other) {
    if (&other == this)
        return 0;
    DeleteAll();
    for (int32_t i = 0; i < other.GetCount(); ++i)
        if (Add(other.GetName(i), *other.GetDataSet(i))) {
            DeleteAll();
            return ZTErr::ALLOCERR;
        }
    return 0;
}

int32_t LBObjArr::FindName(const ZTWString &name) const {
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (GetName(i).Compare(name) == 0)
            return i;
    return -1;
}

int32_t LBObjArr::FindDataSet(const ZTDataSet2 &data) const {
    for (int32_t i = 0; i < GetCount(); ++i)
        if (GetDataSet(i)->IsEqual(static_cast<const ZTObject &>(data)))
            return i;
    return -1;
}

void LBObjArr::RemoveAt(int32_t i) {
    if (i < 0 || i >= GetCount())
        return;
    m_data.DeleteAt(i);
    m_names.RemoveAt(i);
}

void LBObjArr::DeleteAll() {
    m_data.Reset(0);
    m_names.SetSize(0);
}

int32_t LBObjArr::Swap(int32_t i, int32_t j) {
    if (i < 0 || j < 0 || i >= GetCount() || j >= GetCount() || i == j)
        return 0;
    const ZTWString name = m_names.GetAt(i);
    m_names.GetAt(i) = m_names.GetAt(j);
    m_names.GetAt(j) = name;
    return m_data.Swap(i, j);
}

void LBObjArr::SortByName(int32_t ignoreCase) {
    ZTSortAlgo::HeapSort(
        GetCount(),
        [&](int32_t x, int32_t y) {
            return ignoreCase ? GetName(x).CompareNoCase(GetName(y)) : GetName(x).Compare(GetName(y));
        },
        [&](int32_t x, int32_t y) { Swap(x, y); });
}
