// Builds the slugs that have an XML form from the named attributes of an interchange element.
#pragma once

#include "ix/core/IxStorageXMLAttrReader.h"

#include <cstdint>

class VeskSlugsXMLAttrReader : public IxStorageXMLAttrReader {
public:
    VeskSlugsXMLAttrReader() = default;
    ~VeskSlugsXMLAttrReader() override;

    bool IsHandled(int32_t type) const override;
    ZTString GetName(int32_t type) const override;
    [[nodiscard]] int32_t ReadAttributes(IXMLAttrReader &source, int32_t type, IxStorageWriter &target) override;
};
