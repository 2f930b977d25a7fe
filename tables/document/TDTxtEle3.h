// One field of a text table line read back from a document: its placeholder mark and the story
// text after it up to the next mark, the line end or the end of the table.
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/PlhMark.h"
#include "ix/objects/IxTextTabArr.h"

#include <cstdint>

class TDTxtEle3 {
public:
    TDTxtEle3() = default;
    TDTxtEle3(const TDTxtEle3 &other) { (void)Assign(other); }
    TDTxtEle3 &operator=(const TDTxtEle3 &other) {
        ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
        return *this;
    }
    ~TDTxtEle3() = default;

    [[nodiscard]] int32_t Assign(const TDTxtEle3 &other);
    // The defaults again.
    void Clear();

    // Story position of the mark.
    int32_t Position = -1;
    // Tab characters of the line before the mark.
    int32_t TabColumn = 0;
    PlhMark Mark;
    // aic text after the marked text; the marked text itself is not kept.
    ZTWString SepText;
    int32_t SepTabCount = 0;
    // The tab stops the separator's tab characters use, in order.
    IxTextTabArr SepTabs;
};
