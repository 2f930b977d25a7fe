// Turns stored records into named XML attributes for the interchange formats, which know no
// record kinds of their own. A converter has no state; a kind it does not handle is carried by
// the format as raw data.
#pragma once

#include "base/core/string/ZTString.h"

#include <cstdint>

class IXMLAttrWriter;
class IxStorageReader;

class IxStorageXMLAttrWriter {
public:
    virtual ~IxStorageXMLAttrWriter();

    virtual bool IsHandled(int32_t type) const = 0;
    // The kind's name; empty for a type the converter does not know.
    virtual ZTString GetName(int32_t type) const = 0;
    // Reads the stored record from source and writes its attributes into the open element of
    // target: 0, the record's error (0x70035 for a record of another type) or the writer's.
    // A type the converter does not handle writes nothing and gives 0.
    [[nodiscard]] virtual int32_t WriteAttributes(const IxStorageReader &source, int32_t type,
                                                  IXMLAttrWriter &target) = 0;
};
