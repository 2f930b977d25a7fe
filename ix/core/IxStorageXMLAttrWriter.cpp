#include "ix/core/IxStorageXMLAttrWriter.h"

IxStorageXMLAttrWriter::~IxStorageXMLAttrWriter() = default;

bool IxStorageXMLAttrWriter::IsPrivate(int32_t) const {
    return false;
}
