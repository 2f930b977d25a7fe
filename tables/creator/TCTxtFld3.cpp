/*
 * Copies one field value and looks for a mark among those that share it.
 */
#include "tables/creator/TCTxtFld3.h"

int32_t TCTxtFld3::Assign(const TCTxtFld3 &other) {
    if (&other == this)
        return 0;
    FieldId = other.FieldId;
    LineId = other.LineId;
    BodyCell = other.BodyCell;
    MoreValues = other.MoreValues;
    BlockFollows = other.BlockFollows;
    NextFilled = other.NextFilled;
    SepTabCount = other.SepTabCount;
    Mark = other.Mark;
    Text = other.Text;
    // The only step that can report failure comes last, so the other members are already set by
    // then.
    return OtherMarks.CopyFrom(other.OtherMarks);
}

bool TCTxtFld3::HasOtherMark(const PlhMark &mark) const {
    for (int32_t i = 0; i < OtherMarks.GetCount(); ++i)
        if (OtherMarks[i] == mark)
            return true;
    return false;
}
