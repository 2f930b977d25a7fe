// What the logo palette drags: one logo variant, as storage data of type 16 holding its two keys
// (lvakeyi, lvakvtkeyi). The logos module's drop receiver places it on a document without a
// database link, the components module's turns it into a component.
#pragma once

#include "app/core/KeyMessage.h"
#include "datamodel/lvaData.h"

#include <cstdint>

class LogoDragData : public KeyMessage {
public:
    static constexpr int32_t kStorageType = 16;

    LogoDragData() : KeyMessage(kStorageType) {}
    explicit LogoDragData(const lvaKeyObj &variant) : KeyMessage(kStorageType, variant.lvakeyi, variant.lvakvtkeyi) {}

    lvaKeyObj GetVariantKey() const { return lvaKeyObj(m_key, m_secondKey); }
};
