#include "host/values/scheme/InPDFPlacePrefs.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"

InPDFPlacePrefs::InPDFPlacePrefs() = default;

InPDFPlacePrefs::InPDFPlacePrefs(const InPDFPlacePrefs &other) : ZTStruct() {
    *this = other;
}

InPDFPlacePrefs::~InPDFPlacePrefs() = default;

InPDFPlacePrefs &InPDFPlacePrefs::operator=(const InPDFPlacePrefs &other) {
    if (this != &other) {
        pageNumber = other.pageNumber;
        cropTo = other.cropTo;
        transparentBackground = other.transparentBackground;
    }
    return *this;
}

int32_t InPDFPlacePrefs::Clear() {
    *this = InPDFPlacePrefs();
    return 0;
}

bool InPDFPlacePrefs::IsEmpty() const {
    return *this == InPDFPlacePrefs();
}

bool InPDFPlacePrefs::operator==(const InPDFPlacePrefs &other) const {
    return pageNumber == other.pageNumber && cropTo == other.cropTo &&
           transparentBackground == other.transparentBackground;
}

int32_t InPDFPlacePrefs::ReadValues(ZTTagReader &reader) {
    return InValueReader::ReadValues(*this, reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case 1301:
            return reader.ReadLong(pageNumber);
        case 1302:
            return reader.ReadShort(cropTo);
        case 1303:
            return reader.ReadShort(transparentBackground);
        default:
            return InValueReader::kUnknownMember;
        }
    });
}

int32_t InPDFPlacePrefs::WriteValues(ZTTagWriter &writer) {
    InValueWriter out(writer);
    out.Long(1301, pageNumber, pageNumber != 1);
    out.Short(1302, cropTo, cropTo != 0);
    out.Short(1303, transparentBackground, transparentBackground != 1);
    return m_error = out.GetResult();
}
