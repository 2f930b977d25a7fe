/*
 * Keeps one number and an owned list of layers, and copies, compares and streams them as a unit.
 * The stream holds no layer count here: writing emits one struct under the same id for each list
 * element, and reading appends one element whenever that id turns up. List order is therefore
 * stream order, and equality depends on it.
 */
#include "host/values/graphics/InGraphicLayerInfo.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

InGraphicLayerInfo::InGraphicLayerInfo() = default;

InGraphicLayerInfo::InGraphicLayerInfo(const InGraphicLayerInfo &other) : ZTStruct() {
    *this = other;
}

InGraphicLayerInfo::~InGraphicLayerInfo() = default;

InGraphicLayerInfo &InGraphicLayerInfo::operator=(const InGraphicLayerInfo &other) {
    // Without this test, DeleteAll below would empty the source of a self-assignment before the
    // loop could copy it.
    if (this == &other)
        return *this;
    m_layerInfoValue = other.m_layerInfoValue;
    m_layers.DeleteAll();
    for (int32_t i = 0; i < other.m_layers.GetCount(); ++i)
        ZTDiscard(m_layers.AddCopy(*other.m_layers.GetAt(i)),
                  "a copy cannot report; without memory it has fewer elements");
    return *this;
}

int32_t InGraphicLayerInfo::Clear() {
    m_layerInfoValue = 0;
    m_layers.DeleteAll();
    return 0;
}

// One default layer in the list is enough to make this false, even though that layer is itself
// empty.
bool InGraphicLayerInfo::IsEmpty() const {
    return m_layerInfoValue == 0 && m_layers.GetCount() == 0;
}

bool InGraphicLayerInfo::operator==(const InGraphicLayerInfo &other) const {
    // The counts must agree before the loop, which indexes both lists by this one's count.
    if (m_layerInfoValue != other.m_layerInfoValue || m_layers.GetCount() != other.m_layers.GetCount())
        return false;
    for (int32_t i = 0; i < m_layers.GetCount(); ++i) {
        if (*m_layers.GetAt(i) != *other.m_layers.GetAt(i))
            return false;
    }
    return true;
}

int32_t InGraphicLayerInfo::AddLayer(const InGraphicLayer &layer) {
    return m_layers.AddCopy(layer);
}

int32_t InGraphicLayerInfo::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kLayerInfoValue:
            return reader.ReadLong(m_layerInfoValue);
        case kLayer: {
            InGraphicLayer layer;
            // A layer that fails to read is not appended; its error goes back to the reader loop.
            const int32_t rc = reader.ReadStruct(layer);
            return rc == 0 ? m_layers.AddCopy(layer) : rc;
        }
        default:
            // Also the old streams' text under kOldName, which nothing reads.
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InGraphicLayerInfo::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.Long(kLayerInfoValue, m_layerInfoValue, m_layerInfoValue != 0);
    int32_t rc = out.GetResult();
    // The first failure ends the loop and becomes the result.
    for (int32_t i = 0; rc == 0 && i < m_layers.GetCount(); ++i)
        rc = writer.WriteStruct(kLayer, *m_layers.GetAt(i));
    return m_error = rc;
}
