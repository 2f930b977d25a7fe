// One line of a text table as composed: its tab fields left to right, the tab stops of its
// paragraph and the paragraph's indents (points). Field i of 1 or more stands at tab stop
// i - 1, field 0 at the left indent.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxTextTabArr.h"
#include "tables/document/DocTabFldRoom.h"
#include "tables/document/_DocTabFldArr.h"

#include <cstdint>

class IxTextTabulator;
class TabAdjustArr;

class DocTabLine : public _DocTabFldArr {
public:
    DocTabLine() = default;
    DocTabLine(const DocTabLine &) = delete;
    DocTabLine &operator=(const DocTabLine &) = delete;
    ~DocTabLine() override = default;

    void SetIndents(double left, double right) {
        LeftIndent = left;
        RightIndent = right;
    }
    [[nodiscard]] int32_t AddField(const DocTabFld &field) { return Add(field); }
    [[nodiscard]] int32_t AddTab(const IxTextTabulator &tab) { return Tabs.Add(tab); }

    int32_t GetFirstCharPos() const;
    int32_t GetEndCharPos() const;
    bool HasTabsForFields() const { return Tabs.GetCount() + 1 >= GetCount(); }
    // The room of field index between its tab stops; a neighbour asked for narrows it by what
    // that neighbour needs on the shared side.
    void GetFieldRoom(int32_t index, int32_t withLeft, int32_t withRight, double frameWidth, DocTabFldRoom &room) const;
    // At most 1: the scale that lets the field keep the gap on its checked sides.
    double GetScaleFactor(int32_t index, int32_t withLeft, int32_t withRight, double frameWidth, double gap) const;
    // Where the last field ends, or -1.
    double GetLineEnd() const;
    // The tab stops moved by every shift whose position lies left of them.
    [[nodiscard]] int32_t GetShiftedTabs(const TabAdjustArr &adjustments, IxTextTabArr &out) const;
    ZTWString Dump() const;

    IxTextTabArr Tabs;
    double LeftIndent = 0.0;
    double RightIndent = 0.0;
};
