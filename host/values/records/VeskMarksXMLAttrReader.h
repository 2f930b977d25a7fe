// Builds the marks that have an XML form from the named attributes of an interchange element.
#pragma once

#include "ix/core/IxStorageXMLAttrReader.h"

#include <cstdint>

class VeskMarksXMLAttrReader : public IxStorageXMLAttrReader {
public:
    VeskMarksXMLAttrReader() = default;
    ~VeskMarksXMLAttrReader() override;

    bool IsHandled(int32_t type) const override;
    ZTString GetName(int32_t type) const override;
    // A placeholder whose type is missing or unknown is 0xE0002, and no record is written.
    [[nodiscard]] int32_t ReadAttributes(IXMLAttrReader &source, int32_t type, IxStorageWriter &target) override;
};
