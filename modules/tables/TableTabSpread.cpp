/*
 * Turns a text table's free width into tab stop shifts, each a position and an amount. A first
 * pass chains the row's tab stops and records for each flexible field how many precede it; a
 * second shares the width equally and places each share by the alignment of the stop the field
 * stands at. The second pass runs through the stops once, so it needs those counts in rising
 * order.
 */
#include "modules/tables/TableTabSpread.h"

#include "base/core/container/ZTKeyArr.h"
#include "ix/objects/IxTextTabArr.h"
#include "tables/creator/TCTxtFld3.h"
#include "tables/creator/TCTxtRow3.h"
#include "tables/document/TDTxtEle3.h"
#include "tables/document/TDTxtRow3.h"
#include "tables/document/TabAdjustArr.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtLineFormat3.h"

namespace {

constexpr uint16_t kLeft = 0;
constexpr uint16_t kCentre = 1;
constexpr uint16_t kRight = 2;
constexpr uint16_t kOnCharacter = 3;

int32_t AddShift(TabAdjustArr &shifts, double position, double shift) {
    return shifts.Add(TabAdjust{position, shift});
}

} // namespace

int32_t TableTabSpread::Compute(double freeWidth, const TDTxtRow3 &row, const TCTxtRow3 &line,
                                const TabTxtLineFormat3 *format, TabAdjustArr &shifts) {
    shifts.SetSize(0);
    if (freeWidth <= 0.0 || !format)
        return 0;
    // The row's tab stops in order, and before which of them each flexible field starts.
    IxTextTabArr tabs;
    if (const int32_t rc = IxTextTabArr::AppendAll(tabs, row.LeadingTabs); rc != 0)
        return rc;
    int32_t count = tabs.GetCount();
    ZTKeyArr flexible;
    for (int32_t c = 0; c < line.GetFieldCount() && c < row.GetFieldCount(); ++c) {
        const TCTxtFld3 &field = line.GetField(c);
        const TabTxtFldFormat3 *fieldFormat = format->FindField(field.FieldId, field.LineId);
        // The count is taken before the field's own SepTabs are appended, so it covers just the
        // stops ahead of the field.
        if (fieldFormat && fieldFormat->FlexibleWidth)
            if (const int32_t rc = flexible.Add(count); rc != 0)
                return rc;
        const TDTxtEle3 &element = row.Fields[c];
        count += element.SepTabs.GetCount();
        if (const int32_t rc = IxTextTabArr::AppendAll(tabs, element.SepTabs); rc != 0)
            return rc;
    }
    if (flexible.GetCount() == 0)
        return 0;
    const double share = freeWidth / flexible.GetCount();
    double sum = 0.0;
    int32_t added = 0;
    uint16_t alignment = kLeft;
    for (int32_t k = 0; k < flexible.GetCount(); ++k) {
        // Index of the stop the field stands at: a count of 1 gives stop 0. A count of 0 gives -1,
        // a field ahead of the first stop, which is treated as left aligned.
        const int32_t t = flexible.GetAt(k) - 1;
        // Stop positions are distances, so sum becomes the absolute position of stop t. The index
        // carries on from field to field, so no stop is added twice.
        for (; added <= t && added < tabs.GetCount(); ++added)
            sum += tabs[added].position;
        if (t >= 0 && t < tabs.GetCount())
            alignment = tabs[t].alignment;
        // After the field: halfway to the next tab stop, when there is one.
        const bool hasNext = t + 1 < tabs.GetCount();
        const double after = hasNext ? sum + tabs[t + 1].position / 2 : 0.0;
        int32_t rc = 0;
        // With distances 50 and 60, a field at the first stop and a share of 30, left gives 30 at
        // 80, centre gives 15 at 25 and 15 at 80, and right gives 30 at 50.
        switch (alignment) {
        case kLeft:
            // A left-aligned field with no stop after it adds no shift, and its share is not
            // passed on to the other fields.
            if (hasNext)
                rc = AddShift(shifts, after, share);
            break;
        case kCentre: {
            const double own = t >= 0 && t < tabs.GetCount() ? tabs[t].position : 0.0;
            rc = AddShift(shifts, sum - own / 2, share / 2);
            if (rc == 0 && hasNext)
                rc = AddShift(shifts, after, share / 2);
            break;
        }
        case kRight:
        case kOnCharacter:
            rc = AddShift(shifts, sum, share);
            break;
        default:
            break;
        }
        if (rc != 0)
            return rc;
    }
    return 0;
}
