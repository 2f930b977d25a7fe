#pragma once

#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTUnknown.h"
#include "datamodel/bozData.h"
#include "managers/values/ValueObjectOf.h"

#include <cstdint>

class ImageAssignment : public ValueObjectOf<ImageAssignment, 4554, bozKeyObj, bozData> {
public:
    static constexpr int32_t kStore = 4680;
    static constexpr int16_t kElementObject = 1;
    static constexpr int16_t kArticleObject = 2;

    ImageAssignment(ZTUnknown *context, const bozData &row);
    ImageAssignment(const ImageAssignment &other);

    int32_t HashValue() const override { return m_row.bozbldkeyi; }
    void SetNumber(int16_t number);
    // True deletes a live assignment, remembering its state; false brings a deleted one back
    // to that state (a new one stays new, so that a save still inserts it).
    void SetDeleted(int32_t deleted);

private:
    ZTState m_remembered;
};
