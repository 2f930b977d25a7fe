/*
 * Copies, compares and streams one layer record. WriteValues leaves out numeric members that still
 * hold their header defaults, while the lambda in ReadValues routes each id from the stream to its
 * member. Clear and IsEmpty both measure against a default-constructed object, so the header
 * defaults decide what they do too.
 */
#include "host/values/graphics/InGraphicLayer.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

InGraphicLayer::InGraphicLayer() = default;

InGraphicLayer::InGraphicLayer(const InGraphicLayer &other) : ZTStruct() {
    *this = other;
}

InGraphicLayer::~InGraphicLayer() = default;

// Copies the five members but not the inherited m_error, so Clear, which assigns through here,
// leaves the last write result standing.
InGraphicLayer &InGraphicLayer::operator=(const InGraphicLayer &other) {
    if (this != &other) {
        m_name = other.m_name;
        m_layerId = other.m_layerId;
        m_visibility = other.m_visibility;
        m_layerValue1 = other.m_layerValue1;
        m_layerValue2 = other.m_layerValue2;
    }
    return *this;
}

int32_t InGraphicLayer::Clear() {
    *this = InGraphicLayer();
    return 0;
}

// A layer with visibility 0 is not empty, because the default is 2.
bool InGraphicLayer::IsEmpty() const {
    return *this == InGraphicLayer();
}

bool InGraphicLayer::operator==(const InGraphicLayer &other) const {
    return m_name == other.m_name && m_layerId == other.m_layerId && m_visibility == other.m_visibility &&
           m_layerValue1 == other.m_layerValue1 && m_layerValue2 == other.m_layerValue2;
}

int32_t InGraphicLayer::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kName:
            return reader.ReadWString(m_name);
        case kLayerId:
            return reader.ReadLong(m_layerId);
        case kVisibility:
            return reader.ReadShort(m_visibility);
        case kLayerValue1:
            return reader.ReadLong(m_layerValue1);
        case kLayerValue2:
            return reader.ReadLong(m_layerValue2);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InGraphicLayer::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.WString(kName, m_name);
    // The host's layer id is identity, not content: a checksum leaves it out.
    out.Long(kLayerId, m_layerId, m_layerId != -1 && !out.IsChecksumPass());
    // The constant must match the header's default: 0 and 1 are written, 2 is left out and has to
    // come back from the default on reading.
    out.Short(kVisibility, m_visibility, m_visibility != 2);
    out.Long(kLayerValue1, m_layerValue1, m_layerValue1 != -1);
    out.Long(kLayerValue2, m_layerValue2, m_layerValue2 != 0);
    return m_error = out.GetResult();
}
