// The group a row or column belongs to at one criterion level; key and records only where the
// group's value is shown.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "tables/builder/TBDIter3.h"

#include <cstdint>

class TBCRef3 {
public:
    void Clear() { *this = TBCRef3(); }
    void ClearGroup() {
        Key = 0;
        Records = nullptr;
    }
    void Set(const TBDIter3 &cursor) {
        Position = cursor.Position;
        Running = cursor.Running;
        if (cursor.Node) {
            Key = cursor.Node->Keys.GetAt(cursor.Position);
            Records = cursor.Node->GetList(cursor.Position);
        }
    }
    void SetPosition(const TBDIter3 &cursor) {
        ClearGroup();
        Position = cursor.Position;
        Running = cursor.Running;
    }

    uint16_t Position = 0;
    uint16_t Running = 0;
    int32_t Key = 0;
    const ZTKeyArr *Records = nullptr;
};
