#include "tables/format/TabObjFmtCell.h"

#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/TabObjFmtVariantTexts.h"
#include "tables/format/_TabObjFmtStream.h"

TabObjFmtCell::TabObjFmtCell() = default;

TabObjFmtCell::~TabObjFmtCell() = default;

int32_t TabObjFmtCell::Clear() {
    ColumnSpan = 0;
    CoveredVertically = false;
    CellBeginTexts.Clear();
    CellEndText.Empty();
    FieldIds.SetSize(0);
    FixedTexts.SetSize(0);
    ListSeps.SetSize(0);
    return m_error = 0;
}

int32_t TabObjFmtCell::ReadValues(ZTTagReader &reader) {
    Clear();
    TableFieldId fieldId;
    TabObjFmtListSep listSep;
    int32_t variant = 0;
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case kColumnSpan:
            member = reader.ReadLong(ColumnSpan);
            break;
        case kCoveredVertically:
            member = _TabObjFmtStream::ReadFlag(reader, CoveredVertically);
            break;
        case kOldBeginText0:
        case kOldBeginText1:
        case kBeginText: {
            ZTWString text;
            member = reader.ReadWString(text);
            if (member == 0)
                member = AddVariantText(CellBeginTexts, id == kBeginText ? variant : id - kOldBeginText0, text);
            break;
        }
        case kBeginTextKey:
            member = reader.ReadLong(variant);
            break;
        case kCellEndText:
            member = reader.ReadWString(CellEndText);
            break;
        case kFieldId:
            member = _TabObjFmtStream::ReadByValue(reader, fieldId, FieldIds);
            break;
        case kFixedText:
            member = _TabObjFmtStream::ReadText(reader, FixedTexts);
            break;
        case kListSep:
            member = _TabObjFmtStream::ReadByValue(reader, listSep, ListSeps);
            break;
        default:
            member = _TabObjFmtStream::SkipReserved(reader, id, kColumnSpan, kLastReserved);
            break;
        }
        return member;
    });
    return _TabObjFmtStream::Finish(rc, m_error);
}

int32_t TabObjFmtCell::WriteValues(ZTTagWriter &writer) {
    int32_t rc = 0;
    if (ColumnSpan != 0)
        rc = writer.WriteLong(kColumnSpan, ColumnSpan);
    if (rc == 0 && CoveredVertically)
        rc = writer.WriteShort(kCoveredVertically, 1);
    if (rc == 0 && !CellEndText.IsEmpty())
        rc = writer.WriteWString(kCellEndText, CellEndText);
    for (int32_t i = 0; rc == 0 && i < CellBeginTexts.GetCount(); ++i) {
        rc = writer.WriteLong(kBeginTextKey, CellBeginTexts.GetKeyAt(i));
        if (rc == 0)
            rc = writer.WriteWString(kBeginText, *CellBeginTexts.GetTextAt(i));
    }
    for (int32_t i = 0; rc == 0 && i < FieldIds.GetCount(); ++i)
        rc = writer.WriteStruct(kFieldId, FieldIds.GetAt(i));
    for (int32_t i = 0; rc == 0 && i < FixedTexts.GetCount(); ++i)
        rc = writer.WriteWString(kFixedText, FixedTexts.GetAt(i));
    for (int32_t i = 0; rc == 0 && i < ListSeps.GetCount(); ++i)
        rc = writer.WriteStruct(kListSep, ListSeps.GetAt(i));
    return m_error = rc;
}

ZTWString TabObjFmtCell::GetCellTag(int32_t variant) const {
    return GetVariantText(CellBeginTexts, variant);
}

ZTWString TabObjFmtCell::GetText(int32_t i) const {
    return i >= 0 && i < FixedTexts.GetCount() ? FixedTexts.GetAt(i) : ZTWString();
}

const TabObjFmtListSep *TabObjFmtCell::FindListSep(int32_t fieldId, int32_t lineId) const {
    for (int32_t i = 0; i < ListSeps.GetCount(); ++i) {
        const TabObjFmtListSep &sep = ListSeps.GetAt(i);
        if (sep.FieldId == fieldId && sep.LineId == lineId)
            return &sep;
    }
    return nullptr;
}

const TabObjFmtListSep *TabObjFmtCell::BestListSep(int32_t fieldId, int32_t lineId) const {
    const TabObjFmtListSep *best = nullptr;
    int32_t bestScore = 0;
    for (int32_t i = 0; i < ListSeps.GetCount() && bestScore < 7; ++i) {
        const int32_t score = ListSeps.GetAt(i).MatchScore(fieldId, lineId);
        if (score > bestScore) {
            bestScore = score;
            best = &ListSeps.GetAt(i);
        }
    }
    return best;
}

int32_t TabObjFmtCell::NormalizeTexts() {
    return NormalizeVariantTexts(CellBeginTexts);
}
