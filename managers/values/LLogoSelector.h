#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"
#include "managers/values/TextCriterion.h"

#include <cstdint>

class ktyKeyObj;
class lgoKeyObj;

// Logos of a catalogue type (0: any), in the clusters of the list (empty: any), below a logo
// (its first key list holds that logo's key) or, with the root flag alone, at the top level. By
// hash.
class LLogoSelector : public ZTSelector2 {
public:
    LLogoSelector(const ktyKeyObj &catalogType, const lgoKeyObj &logo);
    LLogoSelector(const ktyKeyObj &catalogType, const TextCriterion &filter);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    ZTKeyArr clusterKeys;
    int32_t includeDeleted = 0;
    int32_t rootFlag = 0;

private:
    int32_t m_catalogType;
    int32_t m_logo;
    TextCriterion m_filter;
};
