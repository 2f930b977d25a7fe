#pragma once

#include "base/io/file/ZTWPath.h"

#include <cstdint>

// What an export of spreads as page images writes: the target file and the first and last
// spread index (from 0).
class IxSwfExportParams {
public:
    IxSwfExportParams() : m_target(ZTWPath::PLATFORM_PATH_TYPE) {}

    const ZTWPath &GetTarget() const { return m_target; }
    void SetTarget(const ZTWPath &target) { m_target = target; }
    int32_t GetFirstIndex() const { return m_first; }
    int32_t GetLastIndex() const { return m_last; }
    void SetRange(int32_t first, int32_t last) {
        m_first = first;
        m_last = last;
    }

private:
    ZTWPath m_target;
    int32_t m_first = 0;
    int32_t m_last = 0;
};
