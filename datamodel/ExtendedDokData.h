// A document row of the open-documents list: the columns of dok plus the workflow, correction
// and variant-group values the list shows next to them. The extra values are no columns, so
// the generic record interface (column count, access, clearing, new instances) stays dokData's.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/dokData.h"

#include <cstdint>

class ExtendedDokData : public dokData {
public:
    static constexpr int32_t kClassId = 9050;
    static constexpr int32_t kCorrectionKinds = 9;

    // Copies the row's columns; the extra values start empty and upToDate at -1 (not checked).
    explicit ExtendedDokData(const dokData &row);
    ExtendedDokData(const ExtendedDokData &other);
    ~ExtendedDokData() override;
    // Columns and extra values; returns 0.
    int32_t operator=(const ExtendedDokData &other);

    int32_t GetClassId() const override;
    // Keeps the extra values, unlike NewInstance, which gives a plain cleared dokData.
    ExtendedDokData *Clone() const override;

    int32_t wobKey;                            // wobkeyi of the document's workflow object
    int32_t abpKey;                            // wobabpkeyi of that workflow object
    int16_t wobStatus;                         // wobstakeys
    ZTDatum statusDate;                        // day the current status was entered
    ZTDatum finishDate;                        // planned end of the current status
    int32_t openCorrections[kCorrectionKinds]; // open corrections per correction kind
    ZTWString variantGroup;
    int16_t upToDate; // 0 up to date, 1 out of date, -1 not checked
};
