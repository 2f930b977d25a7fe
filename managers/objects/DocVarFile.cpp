/*
 * Holds a layout file's row together with the components marked on it. The marks are kept twice,
 * as a list of objects and as a set of key pairs, and whatever changes one must change the other.
 * The set answers whether a component is marked; the list supplies the objects.
 */
#include "managers/objects/DocVarFile.h"

#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/komData.h"
#include "platform/sys/Memory.h"

DocVarFile::DocVarFile(ZTUnknown *context, const dvfData &row)
    : m_context(context), m_key(row.dvfkeyi), m_data(row), m_state(0), m_loadedVersion(row.dvfvnrs) {}

DocVarFile::DocVarFile(const DocVarFile &other)
    : ZTUnknown(other), m_context(other.m_context), m_key(other.m_key), m_data(other.m_data),
      m_tracking(other.m_tracking), m_state(0), m_loadedVersion(other.m_loadedVersion),
      m_markKeys(other.m_markKeys) {
    m_marks.AddCopies(other.m_marks);
}

DocVarFile::~DocVarFile() = default;

DocVarFile &DocVarFile::Assign(const DocVarFile &other) {
    // Without this check the reset of m_marks below would empty the source before it is copied.
    if (&other == this)
        return *this;
    m_key = other.m_key;
    m_data = other.m_data;
    m_loadedVersion = other.m_loadedVersion;
    m_marks.Reset(0);
    m_marks.AddCopies(other.m_marks);
    m_markKeys = other.m_markKeys;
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

// Marking a marked component and unmarking an unmarked one both do nothing and return 0. The state
// is not changed by marks.
int32_t DocVarFile::SetComponentMark(const komKeyObj &component, int32_t flag) {
    const std::pair<int32_t, int32_t> key(component.komkeyi, component.komkavkeyi);
    const bool marked = m_markKeys.count(key) != 0;
    if (flag) {
        if (marked)
            return 0;
        const int32_t before = m_marks.GetCount();
        const int32_t rc = m_marks.Add(component);
        // The key is recorded only when the list really grew, so a failed add leaves the component
        // unmarked in both.
        if (m_marks.GetCount() > before)
            m_markKeys.insert(key);
        return rc;
    }
    if (marked) {
        ZTDataSetKeyComparator byKey;
        // The set knows that the mark exists but not where, so its position comes from a search of
        // the list.
        const int32_t at = m_marks.FindWith(component, &byKey);
        if (at >= 0)
            m_marks.DeleteAt(at);
        m_markKeys.erase(key);
    }
    return 0;
}

int32_t DocVarFile::HasComponentMark(const komKeyObj &component) const {
    return m_markKeys.count({component.komkeyi, component.komkavkeyi}) ? 1 : 0;
}

int32_t DocVarFile::IsResequenced() const {
    return m_data.dvfnlbc.EqualsText(u"RESEQUENCED");
}
