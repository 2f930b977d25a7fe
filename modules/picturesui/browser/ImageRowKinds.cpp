/*
 * Brings a criteria row into a consistent state after the property it tests has changed. RowKindOf
 * classifies the property, ApplyRowKind writes that into the row, copies in the matching value
 * list and settles the chosen value, and FillRowOperators finishes with the operators. All results
 * live in the row itself; the palette's lists are only read.
 */
#include "modules/picturesui/browser/ImageRowKinds.h"

#include "modules/picturesui/browser/ImageBrowserLists.h"

namespace vesk::modPict {

namespace {

// The target is cleared first, so it must not be the source list. A failing Add leaves the entries
// copied so far.
int32_t CopyInto(LBArray2 &out, const LBArray2 *from) {
    out.Clear();
    if (!from)
        return 0;
    for (int32_t i = 0; i < from->GetCount(); ++i)
        if (const int32_t rc = out.Add(*from->GetTextAt(i), from->GetKeyAt(i)))
            return rc;
    return 0;
}

int32_t OnlyDash(LBArray2 &out) {
    out.Clear();
    return out.Add(ZTWString(u"-"), 0);
}

} // namespace

RowKindInfo RowKindOf(int32_t kind, bool userFieldHasList) {
    switch (kind) {
    case 0:
        return {2, false};
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
    case 11:
    case 27:
    case 28:
        return {3, false};
    case 12:
    case 14:
    case 23:
    case 24:
    case 25:
    case 26:
        return {1, true};
    case 13:
        return {userFieldHasList ? 1 : 0, userFieldHasList};
    case 30:
        return {6, false};
    default:
        if (kind >= 15 && kind <= 22)
            return {4, true};
        return {0, false};
    }
}

int32_t ApplyRowKind(ImageSearchRow &row, bool forgetValue, const ImageRowLists &lists) {
    // Setting 1 clears the flag; 0 and 2 both set it, whatever the row held before.
    row.ignoreCase = lists.ignoreCaseBySearch == 1 ? 0 : 1;
    // For kind 13 the row's own hasValueList is the input, so it must be read here, before it is
    // overwritten below.
    const RowKindInfo info = RowKindOf(row.fieldKey, row.hasValueList != 0);
    row.valueKind = info.valueKind;
    row.hasValueList = info.hasValueList ? 1 : 0;
    int32_t rc = 0;
    if (info.hasValueList) {
        if (forgetValue)
            row.valueKey = 0;
        switch (row.fieldKey) {
        case 12:
            rc = CopyInto(row.values, lists.assetTypes);
            break;
        case 14:
            rc = CopyInto(row.values, lists.keywords);
            break;
        case 23:
            rc = CopyInto(row.values, lists.clusters);
            break;
        case 24:
            rc = CopyInto(row.values, lists.workingPlans);
            break;
        default:
            rc = row.fieldKey >= 15 && row.fieldKey <= 22 ? MakeYesNoList(row.values) : OnlyDash(row.values);
            break;
        }
        if (rc != 0)
            return rc;
        // The old choice survives only if the row has both a non-zero key and a text that the list
        // contains; otherwise the first entry is taken. The key then follows the text: "Photo"
        // with key 9 becomes key 7 if the list holds "Photo" under 7.
        const int32_t found =
            !row.valueText.IsEmpty() ? row.values.FindText(row.valueText) : row.values.FindKey(row.valueKey);
        int32_t at = found;
        if (found < 0 || row.valueKey == 0 || row.valueText.IsEmpty())
            at = 0;
        if (at < row.values.GetCount()) {
            row.valueKey = row.values.GetKeyAt(at);
            row.valueText = *row.values.GetTextAt(at);
        } else {
            row.valueKey = 0;
            row.valueText.Empty();
        }
        if (row.fieldKey == 12)
            row.itemKey = row.valueKey;
    } else {
        // A key left from an earlier list choice would make IsUsableRow accept a row without text.
        row.valueKey = 0;
    }
    // Overrides the case setting applied above, and must precede FillRowOperators, which checks
    // the operator against the list.
    if (row.fieldKey == kFieldFullText) {
        row.operatorCode = 0;
        row.ignoreCase = 1;
    }
    return FillRowOperators(row);
}

// Needs valueKind and fieldKey to be final, as they select the list. If that list is empty, the
// stored operator stays.
int32_t FillRowOperators(ImageSearchRow &row) {
    if (const int32_t rc = MakeOperatorList(OperatorListOfRow(row.valueKind, row.fieldKey), row.operators))
        return rc;
    // The stored operator must be the one shown, or the search would test another.
    if (row.operators.FindKey(row.operatorCode) < 0 && row.operators.GetCount() > 0)
        row.operatorCode = static_cast<int16_t>(row.operators.GetKeyAt(0));
    return 0;
}

// Plans are compared, not subtracted, because a 32-bit difference could overflow. The 16-bit
// numbers are widened first, so even -32768 minus 32767 fits.
int32_t CompareStatusRows(int32_t planA, int16_t numberA, int32_t planB, int16_t numberB) {
    if (planA != planB)
        return planA < planB ? -1 : 1;
    return static_cast<int32_t>(numberA) - static_cast<int32_t>(numberB);
}

} // namespace vesk::modPict
