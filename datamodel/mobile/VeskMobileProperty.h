#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/mobile/_VeskMobileRow.h"

#include <cstdint>

class VeskMobileProperty : public _VeskMobileRow {
public:
    static constexpr int32_t kClassId = 9076;

    VeskMobileProperty();
    VeskMobileProperty(const VeskMobileProperty &other);
    VeskMobileProperty &operator=(const VeskMobileProperty &) = delete;

    int32_t GetClassId() const override { return kClassId; }
    const char *TableName() const override { return "none"; }
    int32_t HashValue() const override { return 0; }
    VeskMobileProperty *Clone() const override { return new VeskMobileProperty(*this); }
    ZTDataSet2 *NewInstance() const override { return new VeskMobileProperty; }
    void Clear() override;
    void *ColumnAddress(int32_t i) const override;
    int32_t CopyFrom(const VeskMobileProperty &other);

    ZTWString name;
    ZTWString value;
};
