/*
 * Declares the filter and order used to select cached layout files; callers must rule out a key of
 * 0 themselves when they mean one particular variant.
 */
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class DocVarFileSelector : public ZTSelector2 {
public:
    // 0 for either key: any.
    DocVarFileSelector(int32_t dvakeyi, int32_t kavkeyi) : m_dvakeyi(dvakeyi), m_kavkeyi(kavkeyi) {}

    int32_t Match(const ZTObject *object) const override;
    // By file key.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_dvakeyi;
    int32_t m_kavkeyi;
};
