/*
 * Copies a column info and collects the ids of its lines and fields.
 */
#include "tables/creator/TabObjCInfo.h"

int32_t TabObjCInfo::Assign(const TabObjCInfo &other) {
    if (this == &other)
        return 0;
    Body = other.Body;
    BlockEnd = other.BlockEnd;
    GroupingKey = other.GroupingKey;
    ContextKey = other.ContextKey;
    ColumnText = other.ColumnText;
    RightBoundaryText = other.RightBoundaryText;
    // Both arrays are copied even if the first copy fails, so the field ids may be complete
    // although an error is returned.
    const int32_t rc = ColumnLineIds.CopyFrom(other.ColumnLineIds);
    const int32_t rc2 = FieldIds.CopyFrom(other.FieldIds);
    return rc != 0 ? rc : rc2;
}

int32_t TabObjCInfo::AddLineId(int32_t columnLineId) {
    return ColumnLineIds.AddUnique(columnLineId);
}

int32_t TabObjCInfo::AddField(int32_t fieldId) {
    return FieldIds.AddUnique(fieldId);
}
