/*
 * Describes one image file of the mobile model with its number, key, file name and two flags.
 */
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/mobile/_VeskMobileRow.h"

#include <cstdint>

class VeskMobileAsset : public _VeskMobileRow {
public:
    static constexpr int32_t kClassId = 9077;

    VeskMobileAsset();
    VeskMobileAsset(const VeskMobileAsset &other);
    VeskMobileAsset &operator=(const VeskMobileAsset &) = delete;

    int32_t GetClassId() const override { return kClassId; }
    const char *TableName() const override { return "bld"; }
    /* Hashes by the number, not by bldkeyi, so changing nUID changes the hash. */
    int32_t HashValue() const override { return nUID; }
    VeskMobileAsset *Clone() const override { return new VeskMobileAsset(*this); }
    ZTDataSet2 *NewInstance() const override { return new VeskMobileAsset; }
    void Clear() override;
    void *ColumnAddress(int32_t i) const override;
    int32_t CopyFrom(const VeskMobileAsset &other);

    int32_t nUID;
    int32_t bldkeyi;
    /* VeskMobilePinboardPage::IsSame compares this name, but VeskMobileMedia::IsSame matches
       assets by key alone and does not notice a new file. */
    ZTWString bldfilc;
    int32_t bThumbnail;
    int32_t bBackground;
};
