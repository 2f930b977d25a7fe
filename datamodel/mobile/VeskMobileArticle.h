/*
 * Holds one article of the mobile model with its id numbers, texts, validity dates and properties.
 * ParseId fills the id numbers from text and derives nUID from them, and HashValue returns that
 * number.
 */
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/mobile/_VeskMobileRow.h"

#include <cstdint>

class VeskMobileArticle : public _VeskMobileRow {
public:
    static constexpr int32_t kClassId = 9075;

    VeskMobileArticle();
    VeskMobileArticle(const VeskMobileArticle &other);
    // Assignment is deleted; CopyFrom is the way to overwrite an existing article.
    VeskMobileArticle &operator=(const VeskMobileArticle &) = delete;

    int32_t GetClassId() const override { return kClassId; }
    const char *TableName() const override { return "art"; }
    int32_t HashValue() const override { return nUID; }
    VeskMobileArticle *Clone() const override { return new VeskMobileArticle(*this); }
    ZTDataSet2 *NewInstance() const override { return new VeskMobileArticle; }
    // Columns and properties.
    void Clear() override;
    void *ColumnAddress(int32_t i) const override;
    int32_t CopyFrom(const VeskMobileArticle &other);

    // "key-variant-number", or one number n as key n / 100 and price number n % 100; any
    // other text leaves zeros. nUID = key * 100 + price number.
    void ParseId(const ZTString &text);
    // Writes three parts in every case, so an id read as "1204" comes back as "12-0-4".
    ZTWString FormatId() const;

    // Both "12-3-4" and "1204" give 1204. The variant key does not enter, so "12-5-4" shares the
    // number and the hash.
    int32_t nUID;
    int32_t artkeyi;
    int32_t artkavkeyi;
    int16_t artprsnums;
    ZTWString artprsc;
    ZTWString artrecprsc;
    ZTWString artbezc;
    ZTDatum artvfrd;
    ZTDatum artvtod;
    ZTObjArr properties; // VeskMobileProperty
};
