// One value of a field on an output line of a text table: its placeholder mark, the marks of
// the further records that share the value, and its text with the separator after it.
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/PlhMark.h"
#include "tables/data/PlhMarkArr.h"

#include <cstdint>

class TCTxtFld3 {
public:
    TCTxtFld3() = default;
    TCTxtFld3(const TCTxtFld3 &other) { (void)Assign(other); }
    TCTxtFld3 &operator=(const TCTxtFld3 &other) {
        ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
        return *this;
    }
    ~TCTxtFld3() = default;

    [[nodiscard]] int32_t Assign(const TCTxtFld3 &other);
    // One of the other marks equals the mark.
    bool HasOtherMark(const PlhMark &mark) const;

    int32_t FieldId = 0;
    int32_t LineId = -1;
    int32_t BodyCell = 0;
    int32_t MoreValues = 0;
    int32_t BlockFollows = 0;
    int32_t NextFilled = 1;
    int32_t SepTabCount = 0;
    PlhMark Mark;
    PlhMarkArr OtherMarks;
    ZTWString Text;
};
