/*
 * Computes the weights by which stored formats are ranked against a place in the table, as pure
 * functions of the ids passed in.
 */
#include "tables/format/TabObjFmtScores.h"

#include "tables/format/TableFieldId.h"

int32_t GroupContextScore(int32_t key, int32_t previous, int32_t next, int32_t askedKey, int32_t askedPrevious,
                          int32_t askedNext) {
    if (key != askedKey)
        return 0;
    // Equality is tested before the sentinels, so -3 against -3 earns the +2. The worst case for
    // an equal key is 3 - 1 - 1 = 1, which stays above the 0 of a different key.
    int32_t score = 3;
    if (previous == askedPrevious)
        score += 2;
    else if (previous == -3 || askedPrevious == -3)
        score -= 1;
    if (next == askedNext)
        score += 1;
    else if (next == -1 || askedNext == -1)
        score -= 1;
    return score;
}

int32_t ListSepScore(int32_t fieldId, int32_t lineId, int32_t askedFieldId, int32_t askedLineId) {
    return (fieldId == askedFieldId ? 4 : 0) + (lineId == askedLineId ? 3 : 0);
}

int32_t FieldIdScore(const TableFieldId &a, const TableFieldId &b) {
    return (a.FieldId == b.FieldId ? 4 : 0) + (a.LineId == b.LineId ? 3 : 0) +
           (a.ColumnLineId == b.ColumnLineId ? 2 : 0);
}
