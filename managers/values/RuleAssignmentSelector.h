#pragma once

#include "base/core/misc/ZTState.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "datamodel/ohzData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "managers/values/ValueObject.h"

#include <cstdint>

// Placement-rule assignments of a master; criteria of 0 take no part. Ordered by master type,
// master and number.
class RuleAssignmentSelector : public ZTSelector2 {
public:
    RuleAssignmentSelector(const ZTDataSet2 &master, int16_t masterType);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t rule = 0;
    int32_t object = 0;
    int32_t variant = 0;
    int32_t includeDeleted = 0;

private:
    int32_t m_master;
    int16_t m_masterType;
};
