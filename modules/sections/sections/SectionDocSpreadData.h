// One spread's entry of the section-document list: the page range and file key of the database
// document the spread shows, a copy of its row, and its repeat ordinal.
#pragma once

#include "base/core/object/ZTObject.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"

#include <cstdint>

class SectionDocSpreadData : public ZTObject {
public:
    static constexpr int32_t kClassId = 9055;

    SectionDocSpreadData() = default;
    SectionDocSpreadData(const SectionDocSpreadData &other);
    SectionDocSpreadData &operator=(const SectionDocSpreadData &) = delete;
    ~SectionDocSpreadData() override = default;

    int32_t GetClassId() const override { return kClassId; }
    // The first non-zero of class id, spread index, pages, file key, row and ordinal (other minus this).
    int32_t Compare(const ZTObject &other) const override;
    // A copy of every member; null when memory is short.
    ZTObject *Clone() const override;
    int32_t HashValue() const override { return spreadIndex; }

    int32_t spreadIndex = -1;
    int32_t firstPage = 0;
    int32_t lastPage = 0;
    dvfKeyObj dvfKey;
    dokData document;
    // 0 when the row differs from the spread before's, else that spread's ordinal + 1.
    int32_t repeat = 0;
};
