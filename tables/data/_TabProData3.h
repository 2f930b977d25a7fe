// One product record: one sub-element, at most one of its articles and at most one price of that
// article, with every value a table cell may show.
#pragma once

#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class _TabProData3 : public ZTHashObj {
public:
    explicit _TabProData3(int32_t key) : Key(key) {}
    int32_t Hash() const override { return Key; }

    // The attribute value of a field type, null when the record has none.
    const ZTWString *GetAttribute(int32_t fieldTypeKey) const;
    // 0x70020 for a field type the record has already.
    [[nodiscard]] int32_t AddAttribute(int32_t fieldTypeKey, const ZTWString &value);

    int32_t Key;
    int32_t SubElement = 0;
    ZTWString ElementName;
    ZTWString ElementFields[10];
    ZTWString FlashPrice;
    int16_t PositionOrder = 0;
    ZTWString PositionNumber;
    int32_t ArticleKey = 0;
    uint16_t ArticleIndex = 0;
    ZTWString ArticleName;
    ZTWString ArticleNumber;
    ZTWString OrderNumber;
    ZTWString ArticleFields[10];
    int16_t PriceNumber = 0;
    int16_t PriceGroup = -1;
    ZTWString PriceText;
    ZTWString PriceFields[20];
    ZTWString MissingValues;
    ZTHashTable Attributes;
    ZTKeyValueMap Ranks;
};
