// The field formats of a line, owned: SetSize and the destructor delete them.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "tables/format/TabTxtFldFormat3.h"

class _TabTxtFldArr3 : public ZTPtrArr {
public:
    _TabTxtFldArr3() = default;
    ~_TabTxtFldArr3() override { _TabTxtFldArr3::SetSize(0); }
    void SetSize(int32_t n) override {
        for (int32_t i = 0; i < GetCount(); ++i)
            delete GetField(i);
        ZTPtrArr::SetSize(n);
    }
    TabTxtFldFormat3 *GetField(int32_t i) const { return static_cast<TabTxtFldFormat3 *>(GetAt(i)); }
};
