// The output lines of a text table, owned: SetSize and the destructor delete them.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "tables/creator/TCTxtRow3.h"

class _TCTxtRowArr3 : public ZTPtrArr {
public:
    _TCTxtRowArr3() = default;
    ~_TCTxtRowArr3() override { _TCTxtRowArr3::SetSize(0); }
    void SetSize(int32_t n) override {
        for (int32_t i = 0; i < GetCount(); ++i)
            delete GetLine(i);
        ZTPtrArr::SetSize(n);
    }
    TCTxtRow3 *GetLine(int32_t i) const { return static_cast<TCTxtRow3 *>(GetAt(i)); }
};
