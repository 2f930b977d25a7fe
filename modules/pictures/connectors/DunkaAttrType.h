// An attribute of the customer's article catalogue, as its definition tables describe it.
#pragma once

#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTString.h"

#include <cstdint>
#include <memory>
#include <vector>

class _AttrType : public ZTHashObj {
public:
    int32_t Hash() const override { return attributeId; }

    int32_t attributeId = 0;
    int32_t searchKey = 0;
    int32_t editKey = 0;
    int32_t valueType = 0;  // 1 text values, otherwise numbers
    int32_t valueCount = 0; // how many of the three value texts apply
    ZTString displayText;
    ZTString names[3];
};

// The attribute types of one reference system of the article catalogue, in the order read.
class _RefSysAttrTypes : public ZTHashObj {
public:
    explicit _RefSysAttrTypes(int32_t system) : referenceSystem(system) {}
    int32_t Hash() const override { return referenceSystem; }

    int32_t referenceSystem = 0;
    std::vector<std::unique_ptr<_AttrType>> types;
};
