#include "host/values/records/VeskMarksXMLAttrKinds.h"

#include "ix/storage/IxMarkType.h"

namespace {

const char *MarkXmlName(int32_t type) {
    switch (type) {
    case IxMarkType::PlhMark:
        return "plhmark";
    case IxMarkType::CorrectionMark:
        return "kormark";
    case IxMarkType::TableMark:
        return "tablemark";
    default:
        return nullptr;
    }
}

} // namespace

bool VeskMarksXMLAttrKinds::IsHandled(int32_t type) {
    return MarkXmlName(type) != nullptr;
}

ZTString VeskMarksXMLAttrKinds::GetName(int32_t type) {
    const char *name = MarkXmlName(type);
    return name ? ZTString(name) : ZTString();
}
