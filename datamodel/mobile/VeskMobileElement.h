/*
 * Holds one element of the mobile model with its texts and its lists of articles, assets and
 * properties. ParseId and FormatId translate between the id text and the two key numbers.
 */
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/mobile/_VeskMobileRow.h"

#include <cstdint>

class VeskMobileElement : public _VeskMobileRow {
public:
    static constexpr int32_t kClassId = 9074;

    VeskMobileElement();
    VeskMobileElement(const VeskMobileElement &other);
    VeskMobileElement &operator=(const VeskMobileElement &) = delete;

    int32_t GetClassId() const override { return kClassId; }
    const char *TableName() const override { return "pro"; }
    // The variant key is left out, so "12-3" and "12-4" hash alike and have to be told apart by
    // comparison.
    int32_t HashValue() const override { return prokeyi; }
    VeskMobileElement *Clone() const override { return new VeskMobileElement(*this); }
    // Gives a newly constructed element, whereas Clone copies this one.
    ZTDataSet2 *NewInstance() const override { return new VeskMobileElement; }
    // Columns and all three lists.
    void Clear() override;
    void *ColumnAddress(int32_t i) const override;
    int32_t CopyFrom(const VeskMobileElement &other);

    // "key-variant" or "key"; a part that is not all digits stays 0, other forms give zeros.
    void ParseId(const ZTString &text);
    // Both parts are written even when the variant is 0: "12" is read as 12 and 0 and comes back
    // as "12-0".
    ZTWString FormatId() const;

    int32_t prokeyi;
    int32_t prokvtkeyi;
    ZTWString protitc;
    ZTWString prosutc;
    ZTWString protxtc;
    ZTWString proartc;
    ZTWString prodepc;
    ZTObjArr articles;   // VeskMobileArticle
    ZTObjArr assets;     // VeskMobileAsset
    ZTObjArr properties; // VeskMobileProperty
};
