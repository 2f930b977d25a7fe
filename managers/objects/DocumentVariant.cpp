/*
 * Holds one dva row with the key copied from it and a modification state. The setters compare the
 * new value with the held one, return when they are equal, and otherwise write into the same row
 * and call Changed, which moves the state only while tracking is on.
 */
#include "managers/objects/DocumentVariant.h"

#include "datamodel/vgbData.h"
#include "platform/sys/Memory.h"

DocumentVariant::DocumentVariant(ZTUnknown *context, const dvaData &row)
    : m_context(context), m_key(row.dvakeyi), m_data(row), m_state(1) {}

// The copy shares the context pointer and starts with the other's tracking and its present state,
// not with the state of a new variant.
DocumentVariant::DocumentVariant(const DocumentVariant &other)
    : ZTUnknown(other), m_context(other.m_context), m_key(other.m_key), m_data(other.m_data),
      m_tracking(other.m_tracking), m_state(other.m_state.GetState()) {}

DocumentVariant::~DocumentVariant() = default;

void *DocumentVariant::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void DocumentVariant::operator delete(void *block) noexcept {
    psys::Free(block);
}

ZTUnknown *DocumentVariant::QueryInterface(int32_t id) {
    if (id == kClassId) {
        AddRef();
        return this;
    }
    return m_context ? m_context->QueryInterface(id) : nullptr;
}

void DocumentVariant::Changed() {
    if (m_tracking)
        m_state.Change(2);
}

// The key keeps its value from construction, also when the row brings another dvakeyi.
void DocumentVariant::SetData(const dvaData &row) {
    if (m_data.IsEqual(row))
        return;
    m_data = row;
    Changed();
}

vgbKeyObj DocumentVariant::GetTemplateKey() const {
    return vgbKeyObj(m_data.dvavgbkeyi);
}

void DocumentVariant::SetTemplate(const vgbKeyObj &key) {
    if (key.vgbkeyi == m_data.dvavgbkeyi)
        return;
    m_data.dvavgbkeyi = key.vgbkeyi;
    Changed();
}

void DocumentVariant::SetRaster(int32_t raster) {
    if (raster == m_data.dvaraskeyi)
        return;
    m_data.dvaraskeyi = raster;
    Changed();
}

void DocumentVariant::SetName(const ZTWString &name) {
    if (name == m_data.dvabezc)
        return;
    m_data.dvabezc = name;
    Changed();
}
