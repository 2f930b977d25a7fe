// The composed lines of one text table, owned: Clear and the destructor delete them.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/string/ZTWString.h"
#include "tables/document/DocTabLine.h"

#include <cstdint>

class _DTabLineArr : public ZTPtrArr {
public:
    _DTabLineArr() = default;
    ~_DTabLineArr() override { Clear(); }
    void SetSize(int32_t n) override {
        for (int32_t i = 0; i < GetCount(); ++i)
            delete GetLine(i);
        ZTPtrArr::SetSize(n);
    }

    DocTabLine *GetLine(int32_t i) const { return static_cast<DocTabLine *>(GetAt(i)); }
    // Takes the line over; on failure it is still the caller's.
    [[nodiscard]] int32_t AddLine(DocTabLine *line) { return ZTPtrArr::Add(line); }
    void Clear() { _DTabLineArr::SetSize(0); }
    ZTWString Dump() const;
};
