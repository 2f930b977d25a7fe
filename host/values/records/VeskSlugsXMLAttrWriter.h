// Writes the slugs that have an XML form as named attributes of an interchange element.
#pragma once

#include "ix/core/IxStorageXMLAttrWriter.h"

#include <cstdint>

class VeskSlugsXMLAttrWriter : public IxStorageXMLAttrWriter {
public:
    VeskSlugsXMLAttrWriter() = default;
    ~VeskSlugsXMLAttrWriter() override;

    bool IsHandled(int32_t type) const override;
    ZTString GetName(int32_t type) const override;
    [[nodiscard]] int32_t WriteAttributes(const IxStorageReader &source, int32_t type, IXMLAttrWriter &target) override;
};
