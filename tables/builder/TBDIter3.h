// Cursor over one level of a group tree while rows or columns are laid out.
#pragma once

#include "tables/builder/TBGroupNode3.h"

#include <cstdint>

class TBDIter3 {
public:
    TBDIter3() = default;

    // Back to the first key; the running index goes on.
    void Clear() { Position = 0; }
    // Position and running index +1; whether the cursor is then at its end.
    bool Advance() {
        ++Position;
        ++Running;
        return AtEnd();
    }
    bool AtEnd() const { return Node ? Position >= Node->GetKeyCount() : Position >= 1; }
    bool AtLast() const { return Node ? Position + 1 == Node->GetKeyCount() : Position == 0; }

    uint16_t Position = 0;
    uint16_t Running = 0;
    int32_t ExtraRows = 0;
    // 1 Repeat, 2 Behind, else 0.
    int32_t RepeatMode = 0;
    TBGroupNode3 *Node = nullptr;
};
