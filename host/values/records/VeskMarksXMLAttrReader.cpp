#include "host/values/records/VeskMarksXMLAttrReader.h"

#include "host/values/records/CorrectionMark.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/TableMark.h"
#include "host/values/records/VeskMarksXMLAttrKinds.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/storage/IxMarkType.h"

VeskMarksXMLAttrReader::~VeskMarksXMLAttrReader() = default;

bool VeskMarksXMLAttrReader::IsHandled(int32_t type) const {
    return VeskMarksXMLAttrKinds::IsHandled(type);
}

ZTString VeskMarksXMLAttrReader::GetName(int32_t type) const {
    return VeskMarksXMLAttrKinds::GetName(type);
}

int32_t VeskMarksXMLAttrReader::ReadAttributes(IXMLAttrReader &source, int32_t type, IxStorageWriter &target) {
    switch (type) {
    case IxMarkType::PlhMark: {
        PlhMark mark;
        const int32_t rc = mark.ReadAttributes(source);
        return rc != 0 ? rc : target.Write(mark);
    }
    case IxMarkType::CorrectionMark: {
        CorrectionMark mark;
        mark.ReadAttributes(source);
        return target.Write(mark);
    }
    case IxMarkType::TableMark: {
        TableMark mark;
        mark.ReadAttributes(source);
        return target.Write(mark);
    }
    default:
        return 0;
    }
}
