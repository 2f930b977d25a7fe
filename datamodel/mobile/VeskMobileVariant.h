#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/mobile/_VeskMobileRow.h"

#include <cstdint>

class VeskMobileVariant : public _VeskMobileRow {
public:
    static constexpr int32_t kClassId = 9086;

    VeskMobileVariant();
    VeskMobileVariant(const VeskMobileVariant &other);
    VeskMobileVariant &operator=(const VeskMobileVariant &) = delete;

    int32_t GetClassId() const override { return kClassId; }
    const char *TableName() const override { return "none"; }
    int32_t HashValue() const override { return 0; }
    VeskMobileVariant *Clone() const override { return new VeskMobileVariant(*this); }
    ZTDataSet2 *NewInstance() const override { return new VeskMobileVariant; }
    void Clear() override;
    void *ColumnAddress(int32_t i) const override;
    int32_t CopyFrom(const VeskMobileVariant &other);

    // The value of the property of that name (exact), else a clone of it at the end.
    int32_t SetProperty(const VeskMobileProperty &property);

    int32_t kvtkeyi;
    ZTWString kvtbezc;
    ZTWString kvtinac;
    ZTWString stolist;
    ZTObjArr properties; // VeskMobileProperty
};
