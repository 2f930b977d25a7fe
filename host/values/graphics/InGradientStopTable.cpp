#include "host/values/graphics/InGradientStopTable.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "platform/sys/Memory.h"

InGradientStopTable::InGradientStopTable() = default;

InGradientStopTable::InGradientStopTable(const InGradientStopTable &other) : ZTStruct() {
    *this = other;
}

InGradientStopTable::~InGradientStopTable() = default;

InGradientStopTable &InGradientStopTable::operator=(const InGradientStopTable &other) {
    if (this == &other)
        return *this;
    m_stops.DeleteAll();
    for (int32_t i = 0; i < other.m_stops.GetCount(); ++i)
        ZTDiscard(m_stops.AddCopy(*other.m_stops.GetAt(i)),
                  "a copy cannot report; without memory it has fewer elements");
    return *this;
}

int32_t InGradientStopTable::Clear() {
    m_stops.DeleteAll();
    return 0;
}

bool InGradientStopTable::IsEmpty() const {
    return m_stops.GetCount() == 0;
}

int32_t InGradientStopTable::Compare(const InGradientStopTable &other) const {
    if (m_stops.GetCount() != other.m_stops.GetCount())
        return m_stops.GetCount() < other.m_stops.GetCount() ? -1 : 1;
    for (int32_t i = 0; i < m_stops.GetCount(); ++i) {
        if (int32_t c = m_stops.GetAt(i)->Compare(*other.m_stops.GetAt(i)))
            return c;
    }
    return 0;
}

int32_t InGradientStopTable::AddStop(double value1, double value2, double value3) {
    return m_stops.AddCopy(InGradientStop(value1, value2, value3));
}

int32_t InGradientStopTable::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        if (id != kStop)
            return InValueReader::kUnknownMember;
        InGradientStop *stop = psys::New<InGradientStop>();
        if (!stop)
            return ZTErr::ALLOCERR;
        if (int32_t rc = m_stops.Add(stop)) {
            psys::Delete(stop);
            return rc;
        }
        return reader.ReadStruct(*stop);
    });
}

int32_t InGradientStopTable::WriteValues(ZTTagWriter &writer) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_stops.GetCount(); ++i)
        rc = writer.WriteStruct(kStop, *m_stops.GetAt(i));
    return m_error = rc;
}
