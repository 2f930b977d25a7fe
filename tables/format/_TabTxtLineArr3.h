// The line formats of a text table format, owned: SetSize and the destructor delete them.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "tables/format/TabTxtLineFormat3.h"

class _TabTxtLineArr3 : public ZTPtrArr {
public:
    _TabTxtLineArr3() = default;
    ~_TabTxtLineArr3() override { _TabTxtLineArr3::SetSize(0); }
    void SetSize(int32_t n) override {
        for (int32_t i = 0; i < GetCount(); ++i)
            delete GetLine(i);
        ZTPtrArr::SetSize(n);
    }
    TabTxtLineFormat3 *GetLine(int32_t i) const { return static_cast<TabTxtLineFormat3 *>(GetAt(i)); }
};
