#include "managers/objects/DocVarFile.h"

#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/komData.h"
#include "platform/sys/Memory.h"

DocVarFile::DocVarFile(ZTUnknown *context, const dvfData &row)
    : m_context(context), m_key(row.dvfkeyi), m_data(row), m_state(0), m_loadedVersion(row.dvfvnrs) {}

DocVarFile::DocVarFile(const DocVarFile &other)
    : ZTUnknown(other), m_context(other.m_context), m_key(other.m_key), m_data(other.m_data),
      m_tracking(other.m_tracking), m_state(0), m_loadedVersion(other.m_loadedVersion) {
    m_marks.AddCopies(other.m_marks);
}

DocVarFile::~DocVarFile() = default;

DocVarFile &DocVarFile::Assign(const DocVarFile &other) {
    if (&other == this)
        return *this;
    m_key = other.m_key;
    m_data = other.m_data;
    m_loadedVersion = other.m_loadedVersion;
    m_marks.Reset(0);
    m_marks.AddCopies(other.m_marks);
    m_tracking = other.m_tracking;
    return *this;
}

void *DocVarFile::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void DocVarFile::operator delete(void *block) noexcept {
    psys::Free(block);
}

void DocVarFile::SetData(const dvfData &row) {
    if (m_data.IsEqual(row))
        return;
    m_data = row;
    m_data.dvfkeyi = m_key.dvfkeyi;
    if (m_tracking)
        m_state.Change(2);
    else
        m_loadedVersion = m_data.dvfvnrs;
}

int32_t DocVarFile::SetComponentMark(const komKeyObj &component, int32_t flag) {
    ZTDataSetKeyComparator byKey;
    const int32_t at = m_marks.FindWith(component, &byKey);
    if (flag)
        return at >= 0 ? 0 : m_marks.Add(component);
    if (at >= 0)
        m_marks.DeleteAt(at);
    return 0;
}

int32_t DocVarFile::HasComponentMark(const komKeyObj &component) const {
    ZTDataSetKeyComparator byKey;
    return m_marks.FindWith(component, &byKey) >= 0 ? 1 : 0;
}

int32_t DocVarFile::IsResequenced() const {
    return m_data.dvfnlbc.EqualsText(u"RESEQUENCED");
}
