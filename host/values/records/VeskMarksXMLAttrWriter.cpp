#include "host/values/records/VeskMarksXMLAttrWriter.h"

#include "host/values/records/CorrectionMark.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/TableMark.h"
#include "host/values/records/VeskMarksXMLAttrKinds.h"
#include "ix/core/IxStorageReader.h"
#include "ix/storage/IxMarkType.h"

namespace {

template <class R> int32_t WriteMarkAttributes(R &&mark, const IxStorageReader &source, IXMLAttrWriter &target) {
    const int32_t rc = source.Read(mark);
    return rc != 0 ? rc : mark.WriteAttributes(target);
}

} // namespace

VeskMarksXMLAttrWriter::~VeskMarksXMLAttrWriter() = default;

bool VeskMarksXMLAttrWriter::IsHandled(int32_t type) const {
    return VeskMarksXMLAttrKinds::IsHandled(type);
}

ZTString VeskMarksXMLAttrWriter::GetName(int32_t type) const {
    return VeskMarksXMLAttrKinds::GetName(type);
}

int32_t VeskMarksXMLAttrWriter::WriteAttributes(const IxStorageReader &source, int32_t type, IXMLAttrWriter &target) {
    switch (type) {
    case IxMarkType::PlhMark:
        return WriteMarkAttributes(PlhMark(), source, target);
    case IxMarkType::CorrectionMark:
        return WriteMarkAttributes(CorrectionMark(), source, target);
    case IxMarkType::TableMark:
        return WriteMarkAttributes(TableMark(), source, target);
    default:
        return 0;
    }
}
