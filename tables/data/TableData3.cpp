/*
 * Supplies the default answers of the table data source and builds the texts and marks for lists
 * of records. The list methods rest on the per-record virtuals GetValueText, GetMarkText and
 * GetMark, which a derived class implements. GetListValueText and GetListMarkText share JoinTexts,
 * while GetMarkTexts and GetMarks hand the same records back one by one. Records with nothing to
 * show are dropped in each of these.
 */
#include "tables/data/TableData3.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "tables/data/PlhMarkArr.h"

TableData3::~TableData3() = default;

int32_t TableData3::GetVaryingFields(LBArray2 &names, int32_t) {
    names.Clear();
    return 0;
}

bool TableData3::IsMarkField(int32_t) {
    return true;
}

// Follows IsMarkField, so a class that overrides only that one changes both answers.
bool TableData3::IsListMarkField(int32_t fieldId) {
    return IsMarkField(fieldId);
}

bool TableData3::IsCatalogField(int32_t) {
    return false;
}

bool TableData3::MayBeListed(int32_t fieldId) {
    return !IsCatalogField(fieldId);
}

bool TableData3::MayBeGroupField(int32_t) {
    return true;
}

bool TableData3::MayBeSortField(int32_t fieldId) {
    return !IsCatalogField(fieldId);
}

ZTWString TableData3::GetPrefixText(int32_t) {
    return ZTWString();
}

ZTWString TableData3::GetSuffixText(int32_t) {
    return ZTWString();
}

ZTWString TableData3::GetSeparatorText(int32_t) {
    return ZTWString(u", ");
}

ZTWString TableData3::GetEmptyValueText(int32_t) {
    return ZTWString(u"-");
}

// Items "A", "" and "B" with prefix "(" and suffix ")" give "(A, B)": the empty item brings no
// second separator, and prefix and suffix go once around the whole list.
ZTWString TableData3::JoinTexts(const ZTKeyArr &records, int32_t fieldId, bool marks) {
    const ZTWString separator = marks ? GetSeparatorText(fieldId) : ZTWString(u", ");
    ZTWString joined;
    for (int32_t i = 0; i < records.GetCount(); ++i) {
        // Asked for bare (true), because the field's prefix and suffix are added to the finished
        // list below.
        const ZTWString item =
            marks ? GetMarkText(records.GetAt(i), fieldId, true) : GetValueText(records.GetAt(i), fieldId, true);
        if (item.IsEmpty())
            continue;
        if (!joined.IsEmpty())
            joined += separator;
        joined += item;
    }
    // A list without any text stays empty, so the caller can still tell that there was no value.
    if (!joined.IsEmpty()) {
        const ZTWString prefix = GetPrefixText(fieldId);
        if (!prefix.IsEmpty())
            joined.Insert(prefix, 0);
        const ZTWString suffix = GetSuffixText(fieldId);
        if (!suffix.IsEmpty())
            joined += suffix;
    }
    return joined;
}

ZTWString TableData3::GetListValueText(const ZTKeyArr &records, int32_t fieldId) {
    return JoinTexts(records, fieldId, false);
}

ZTWString TableData3::GetListMarkText(const ZTKeyArr &records, int32_t fieldId) {
    return JoinTexts(records, fieldId, true);
}

int32_t TableData3::GetMarkTexts(const ZTKeyArr &records, int32_t fieldId, ZTWStrArr &texts) {
    texts.SetSize(0);
    for (int32_t i = 0; i < records.GetCount(); ++i) {
        const ZTWString text = GetMarkText(records.GetAt(i), fieldId, true);
        if (text.IsEmpty())
            continue;
        if (int32_t rc = texts.Add(text))
            return rc;
    }
    return 0;
}

int32_t TableData3::SetUsedFields(const ZTKeyArr &) {
    return 0;
}

int32_t TableData3::RestrictFieldList(const ZTKeyArr &) {
    return 0;
}

// Empty marks are skipped, so an index in marks need not match the index in records. On an error,
// marks keeps those added before it.
int32_t TableData3::GetMarks(const ZTKeyArr &records, int32_t fieldId, PlhMarkArr &marks) {
    marks.SetSize(0);
    const PlhMark empty;
    for (int32_t i = 0; i < records.GetCount(); ++i) {
        PlhMark mark;
        if (int32_t rc = GetMark(records.GetAt(i), fieldId, mark))
            return rc;
        if (mark == empty)
            continue;
        if (int32_t rc = marks.Add(mark))
            return rc;
    }
    return 0;
}
