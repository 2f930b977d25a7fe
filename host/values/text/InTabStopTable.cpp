#include "host/values/text/InTabStopTable.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "platform/sys/Memory.h"

namespace InTabStopTableStream {
enum : uint16_t { kStop = 101 };
} // namespace InTabStopTableStream

InTabStopTable::InTabStopTable() = default;

InTabStopTable::InTabStopTable(const InTabStopTable &other) : ZTStruct() {
    ZTDiscard(SetStops(other.stops), "a copy cannot report; without memory it has fewer stops");
}

InTabStopTable::~InTabStopTable() = default;

InTabStopTable &InTabStopTable::operator=(const InTabStopTable &other) {
    if (this != &other)
        ZTDiscard(SetStops(other.stops), "a copy cannot report; without memory it has fewer stops");
    return *this;
}

int32_t InTabStopTable::SetStops(const InTabStopArr &list) {
    if (&list == &stops)
        return 0;
    stops.DeleteAll();
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        InTabStop *copy = psys::New<InTabStop>(*list.GetAt(i));
        if (!copy || stops.Add(copy) != 0) {
            psys::Delete(copy);
            return ZTErr::ALLOCERR;
        }
    }
    return 0;
}

int32_t InTabStopTable::Clear() {
    stops.DeleteAll();
    return m_error = 0;
}

bool InTabStopTable::IsEmpty() const {
    return stops.GetCount() == 0;
}

int32_t InTabStopTable::ReadValues(ZTTagReader &reader) {
    using namespace InTabStopTableStream;
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        if (id != kStop)
            return InValueReader::kUnknownMember;
        InTabStop *stop = psys::New<InTabStop>();
        if (!stop || stops.Add(stop) != 0) {
            psys::Delete(stop);
            ZTDiscard(reader.SkipValue(), "the value is refused already; that code is returned");
            return ZTErr::ALLOCERR;
        }
        return reader.ReadStruct(*stop);
    });
}

int32_t InTabStopTable::WriteValues(ZTTagWriter &writer) {
    using namespace InTabStopTableStream;
    int32_t rc = 0;
    // A default stop is a stop all the same: it is written, so the count survives.
    for (int32_t i = 0; rc == 0 && i < stops.GetCount(); ++i)
        rc = writer.WriteStruct(kStop, *stops.GetAt(i));
    return m_error = rc;
}

int32_t InTabStopTable::Compare(const InTabStopTable &other) const {
    if (stops.GetCount() != other.stops.GetCount())
        return stops.GetCount() - other.stops.GetCount();
    for (int32_t i = 0; i < stops.GetCount(); ++i) {
        if (const int32_t rc = stops.GetAt(i)->Compare(*other.stops.GetAt(i)))
            return rc;
    }
    return 0;
}
