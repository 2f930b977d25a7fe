// The list beside the mobile palette's thumbnails: it is never given rows, so it stays empty.
#pragma once

#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class MobileListBoxData : public MCData2 {
public:
    static constexpr int32_t kListId = 19000;

    MobileListBoxData();
    ~MobileListBoxData() override = default;

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
};
