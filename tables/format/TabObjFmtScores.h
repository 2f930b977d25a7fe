// The scores with which the format's groups, separators and field ids are matched against a
// place of the table. Best-match lookups keep the first candidate with a strictly higher score.
#pragma once

#include <cstdint>

class TableFieldId;

// 0 when the keys differ; else 3, +2 for an equal previous key (-1 when either previous key is
// the row-start sentinel -3), +1 for an equal next key (-1 when either is the row-end -1): 1 to 6.
int32_t GroupContextScore(int32_t key, int32_t previous, int32_t next, int32_t askedKey, int32_t askedPrevious,
                          int32_t askedNext);
// +4 for equal field ids, +3 for equal line ids.
int32_t ListSepScore(int32_t fieldId, int32_t lineId, int32_t askedFieldId, int32_t askedLineId);
// +4 field id, +3 line id, +2 column line id.
int32_t FieldIdScore(const TableFieldId &a, const TableFieldId &b);
