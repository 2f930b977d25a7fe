#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

// Attribute types (fty) of a catalog type, optionally of one exact name.
class AttributeTypeSelector : public ZTSelector2 {
public:
    static constexpr int32_t kOrderByName = 6;

    explicit AttributeTypeSelector(int32_t catalogTypeKey);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t orderColumn = 0;
    ZTWString name;

private:
    int32_t m_catalogTypeKey;
};
