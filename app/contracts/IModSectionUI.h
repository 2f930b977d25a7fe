// The sections user-interface module (id 1052) as the application core calls it.
#pragma once

#include <cstdint>

class IxUIDRef;

class IModSectionUI {
public:
    virtual ~IModSectionUI() = default;

    // 1 when the host document carries a section-document slug.
    virtual int32_t IsSectionDocument(const IxUIDRef &document) = 0;
};
