/*
 * Identifies one attribute value by its afl key for the shared change-info base and hashes it by
 * the type part alone, so values of one type share a hash.
 */
#pragma once

#include "base/core/object/ZTUnknown.h"
#include "datamodel/aflData.h"
#include "managers/objects/ChangeInfoObject.h"

#include <cstdint>

class AttributeChangeInfo : public ChangeInfoObject<AttributeChangeInfo, aflKeyObj, 4566> {
public:
    static constexpr int32_t kStoreId = 4689;

    AttributeChangeInfo(ZTUnknown *context, const aflKeyObj &attribute) : ChangeInfoObject(context, attribute) {}
    AttributeChangeInfo(const AttributeChangeInfo &other) = default;

    // The field type of the attribute value.
    int32_t HashValue() const override { return m_key.aflftykeyi; }
};
