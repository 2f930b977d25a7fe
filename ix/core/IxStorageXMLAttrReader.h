// Turns the named XML attributes of an interchange element back into a stored record. A
// converter has no state; a kind it does not handle comes as raw data from the format.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

class IXMLAttrReader;
class IxStorageWriter;

class IxStorageXMLAttrReader {
public:
    virtual ~IxStorageXMLAttrReader();

    virtual bool IsHandled(int32_t type) const = 0;
    // The kind's name; empty for a type the converter does not know.
    virtual ZTString GetName(int32_t type) const = 0;
    // Builds the record of the type from the attributes of source and writes it through
    // target, whose buffer then holds exactly that record: 0 or the first error. A type the
    // converter does not handle reads and writes nothing and gives 0.
    [[nodiscard]] virtual int32_t ReadAttributes(IXMLAttrReader &source, int32_t type, IxStorageWriter &target) = 0;
};
