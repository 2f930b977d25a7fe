/*
 * Keeps the format of one kind of row, moves it to and from a tagged stream and picks the cell
 * group that fits a place in the table. Reading starts from a cleared record and dispatches on the
 * member id, so older ids and current ones end in the same members, while writing puts out the
 * current ids. Row texts go through the variant text helpers, which sort them by key and fall back
 * to key 0. Questions about cells are passed on to the cell groups.
 */
#include "tables/format/TabObjFmtLine.h"

#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/TabObjFmtVariantTexts.h"
#include "tables/format/_TabObjFmtStream.h"

TabObjFmtLine::TabObjFmtLine() = default;

TabObjFmtLine::~TabObjFmtLine() = default;

int32_t TabObjFmtLine::Clear() {
    LineId = -1;
    RowTexts.Clear();
    MultiBlock = false;
    BodyRow = false;
    CellGroups.SetSize(0);
    return m_error = 0;
}

int32_t TabObjFmtLine::ReadValues(ZTTagReader &reader) {
    Clear();
    // Carries the key of a kRowTextKey member to the kRowText after it. It starts at 0, so a row
    // text with no key before it is filed as the ordinary one.
    int32_t variant = 0;
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case kLineId:
            member = reader.ReadLong(LineId);
            break;
        case kOldRowText0:
        case kOldRowText1:
        case kRowText: {
            ZTWString text;
            member = reader.ReadWString(text);
            // The two old ids hold the key in the id itself: 561 gives key 0 and 562 gives key 1.
            // A current text takes the key read last.
            if (member == 0)
                member = AddVariantText(RowTexts, id == kRowText ? variant : id - kOldRowText0, text);
            break;
        }
        case kRowTextKey:
            member = reader.ReadLong(variant);
            break;
        case kMultiBlock:
            member = _TabObjFmtStream::ReadFlag(reader, MultiBlock);
            break;
        case kBodyRow:
            member = _TabObjFmtStream::ReadFlag(reader, BodyRow);
            break;
        case kCellGroup:
            member = _TabObjFmtStream::ReadOwned(reader, CellGroups);
            break;
        default:
            member = _TabObjFmtStream::SkipReserved(reader, id, kLineId, kLastReserved);
            break;
        }
        return member;
    });
    return _TabObjFmtStream::Finish(rc, m_error);
}

int32_t TabObjFmtLine::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(kLineId, LineId);
    if (rc == 0)
        rc = writer.WriteByte(kMultiBlock, MultiBlock ? 1 : 0);
    if (rc == 0)
        rc = writer.WriteByte(kBodyRow, BodyRow ? 1 : 0);
    for (int32_t i = 0; rc == 0 && i < RowTexts.GetCount(); ++i) {
        // The key must go out before its text, because the reader files a text under the last key
        // it has seen.
        rc = writer.WriteLong(kRowTextKey, RowTexts.GetKeyAt(i));
        if (rc == 0)
            rc = writer.WriteWString(kRowText, *RowTexts.GetTextAt(i));
    }
    for (int32_t i = 0; rc == 0 && i < CellGroups.GetCount(); ++i)
        rc = writer.WriteStruct(kCellGroup, *CellGroups.GetItem(i));
    return m_error = rc;
}

TabObjFmtCellGroup *TabObjFmtLine::FindCellGroup(int32_t key, int32_t previous, int32_t next) const {
    for (int32_t i = 0; i < CellGroups.GetCount(); ++i) {
        TabObjFmtCellGroup *group = CellGroups.GetItem(i);
        if (group->Key == key && group->PreviousKey == previous && group->NextKey == next)
            return group;
    }
    return nullptr;
}

TabObjFmtCellGroup *TabObjFmtLine::BestCellGroup(int32_t key, int32_t previous, int32_t next) const {
    TabObjFmtCellGroup *best = nullptr;
    int32_t bestScore = 0;
    for (int32_t i = 0; i < CellGroups.GetCount(); ++i) {
        const int32_t score = CellGroups.GetItem(i)->ContextScore(key, previous, next);
        // Starting at 0 and asking for strictly more leaves out groups that score 0 and gives a
        // tie to the group stored first, so the order of CellGroups matters.
        if (score > bestScore) {
            bestScore = score;
            best = CellGroups.GetItem(i);
        }
    }
    return best;
}

ZTWString TabObjFmtLine::GetRowText(int32_t variant) const {
    return GetVariantText(RowTexts, variant);
}

bool TabObjFmtLine::HasMultiFieldCell() const {
    for (int32_t i = 0; i < CellGroups.GetCount(); ++i)
        if (CellGroups.GetItem(i)->HasMultiFieldCell())
            return true;
    return false;
}

bool TabObjFmtLine::HasJoinedCell() const {
    for (int32_t i = 0; i < CellGroups.GetCount(); ++i)
        if (CellGroups.GetItem(i)->HasJoinedCell())
            return true;
    return false;
}

int32_t TabObjFmtLine::NormalizeTexts() {
    // The first error ends the work, which leaves the cells after it as they were.
    int32_t rc = NormalizeVariantTexts(RowTexts);
    for (int32_t i = 0; rc == 0 && i < CellGroups.GetCount(); ++i) {
        const TabObjFmtCellArr &cells = CellGroups.GetItem(i)->Cells;
        for (int32_t j = 0; rc == 0 && j < cells.GetCount(); ++j)
            rc = cells.GetItem(j)->NormalizeTexts();
    }
    return rc;
}
