/*
 * Stores the texts, lines, column groups and line grids of a table layout, moves them to and from
 * a tag stream and answers lookups on them. ReadValues clears the object and then sorts each
 * record by its tag into a member or an array, and WriteValues is its counterpart. Lookups are
 * linear scans: the Find and Has ones want exact ids, while the Best ones take the highest score.
 * They return pointers into the arrays, so a result must not be kept across Clear or ReadValues.
 */
#include "tables/format/TableObjFormat.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/_TabObjFmtStream.h"

TableObjFormat::TableObjFormat() = default;

TableObjFormat::~TableObjFormat() = default;

// Goes back to the state of a new object, where the block count is 1 and not 0; ReadValues relies
// on this for members the stream leaves out.
int32_t TableObjFormat::Clear() {
    BlockCount = 1;
    TableBeginText.Empty();
    LeftBoundaryText.Empty();
    RightBoundaryText.Empty();
    HeadLines.SetSize(0);
    HeadRowBoundaries.SetSize(0);
    FootLines.SetSize(0);
    FootRowBoundaries.SetSize(0);
    ColGroups.SetSize(0);
    BodyLines.SetSize(0);
    LineGrids.SetSize(0);
    return m_error = 0;
}

// Head lines, foot lines or texts alone do not count, so a format that has only those still
// reports empty.
bool TableObjFormat::IsEmpty() const {
    return BodyLines.GetCount() == 0;
}

int32_t TableObjFormat::ReadValues(ZTTagReader &reader) {
    Clear();
    // Line grids are kept by value, unlike the lines and column groups, so one scratch object
    // outside the loop serves each grid record.
    TabObjFmtLineGrid grid;
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case kBlockCount:
            member = reader.ReadLong(BlockCount);
            break;
        case kTableBeginText:
            member = reader.ReadWString(TableBeginText);
            break;
        case kLeftBoundaryText:
            member = reader.ReadWString(LeftBoundaryText);
            break;
        case kRightBoundaryText:
            member = reader.ReadWString(RightBoundaryText);
            break;
        case kHeadLine:
            member = _TabObjFmtStream::ReadOwned(reader, HeadLines);
            break;
        case kFootLine:
            member = _TabObjFmtStream::ReadOwned(reader, FootLines);
            break;
        case kColGroup:
            member = _TabObjFmtStream::ReadOwned(reader, ColGroups);
            break;
        case kBodyLine:
            member = _TabObjFmtStream::ReadOwned(reader, BodyLines);
            break;
        case kLineGrid:
            member = _TabObjFmtStream::ReadByValue(reader, grid, LineGrids);
            break;
        case kHeadRowBoundary:
            member = _TabObjFmtStream::ReadText(reader, HeadRowBoundaries);
            break;
        case kFootRowBoundary:
            member = _TabObjFmtStream::ReadText(reader, FootRowBoundaries);
            break;
        default:
            member = _TabObjFmtStream::SkipReserved(reader, id, kBlockCount, kLastReserved);
            break;
        }
        return member;
    });
    return _TabObjFmtStream::Finish(rc, m_error);
}

int32_t TableObjFormat::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(kBlockCount, BlockCount);
    if (rc == 0)
        rc = writer.WriteWString(kTableBeginText, TableBeginText);
    // The two edge texts are written only when they hold something; reading starts with them
    // empty, so leaving them out loses nothing. The opening text is written even when empty.
    if (rc == 0 && !LeftBoundaryText.IsEmpty())
        rc = writer.WriteWString(kLeftBoundaryText, LeftBoundaryText);
    if (rc == 0 && !RightBoundaryText.IsEmpty())
        rc = writer.WriteWString(kRightBoundaryText, RightBoundaryText);
    // The reader dispatches by tag, so the order between the kinds of record is free. The order
    // within one kind matters: entries are stored by position, and GetHeadLine and GetFootBoundary
    // address them by index.
    for (int32_t i = 0; rc == 0 && i < HeadLines.GetCount(); ++i)
        rc = writer.WriteStruct(kHeadLine, *HeadLines.GetItem(i));
    for (int32_t i = 0; rc == 0 && i < FootLines.GetCount(); ++i)
        rc = writer.WriteStruct(kFootLine, *FootLines.GetItem(i));
    for (int32_t i = 0; rc == 0 && i < ColGroups.GetCount(); ++i)
        rc = writer.WriteStruct(kColGroup, *ColGroups.GetItem(i));
    for (int32_t i = 0; rc == 0 && i < BodyLines.GetCount(); ++i)
        rc = writer.WriteStruct(kBodyLine, *BodyLines.GetItem(i));
    for (int32_t i = 0; rc == 0 && i < LineGrids.GetCount(); ++i)
        rc = writer.WriteStruct(kLineGrid, LineGrids.GetAt(i));
    for (int32_t i = 0; rc == 0 && i < HeadRowBoundaries.GetCount(); ++i)
        rc = writer.WriteWString(kHeadRowBoundary, HeadRowBoundaries.GetAt(i));
    for (int32_t i = 0; rc == 0 && i < FootRowBoundaries.GetCount(); ++i)
        rc = writer.WriteWString(kFootRowBoundary, FootRowBoundaries.GetAt(i));
    return m_error = rc;
}

// With duplicate line ids the first line wins.
TabObjFmtLine *TableObjFormat::FindBodyLine(int32_t lineId) const {
    for (int32_t i = 0; i < BodyLines.GetCount(); ++i)
        if (BodyLines.GetItem(i)->LineId == lineId)
            return BodyLines.GetItem(i);
    return nullptr;
}

ZTWString TableObjFormat::GetFootBoundary(int32_t i) const {
    return i >= 0 && i < FootRowBoundaries.GetCount() ? FootRowBoundaries.GetAt(i) : ZTWString();
}

// All three keys must match; BestColGroup is the tolerant counterpart.
TabObjFmtColGroup *TableObjFormat::FindColGroup(int32_t key, int32_t previous, int32_t next) const {
    for (int32_t i = 0; i < ColGroups.GetCount(); ++i) {
        TabObjFmtColGroup *group = ColGroups.GetItem(i);
        if (group->Key == key && group->PreviousKey == previous && group->NextKey == next)
            return group;
    }
    return nullptr;
}

// Starting at 0 with a strict comparison has two effects: a group scoring 0 or less is never
// chosen, and a tie goes to the earlier group. Scores of 0, 2 and 2 give the second group; scores
// that are all 0 give null.
TabObjFmtColGroup *TableObjFormat::BestColGroup(int32_t key, int32_t previous, int32_t next) const {
    TabObjFmtColGroup *best = nullptr;
    int32_t bestScore = 0;
    for (int32_t i = 0; i < ColGroups.GetCount(); ++i) {
        const int32_t score = ColGroups.GetItem(i)->ContextScore(key, previous, next);
        if (score > bestScore) {
            bestScore = score;
            best = ColGroups.GetItem(i);
        }
    }
    return best;
}

bool TableObjFormat::HasLineGrid(int32_t above, int32_t below) const {
    for (int32_t i = 0; i < LineGrids.GetCount(); ++i)
        if (LineGrids.GetAt(i).LineIdAbove == above && LineGrids.GetAt(i).LineIdBelow == below)
            return true;
    return false;
}

// Chooses as BestColGroup does, by the first highest score above 0. The result is the address of
// an element held by value, so it can dangle once LineGrids grows or is emptied.
const TabObjFmtLineGrid *TableObjFormat::BestLineGrid(int32_t above, int32_t below) const {
    const TabObjFmtLineGrid *best = nullptr;
    int32_t bestScore = 0;
    for (int32_t i = 0; i < LineGrids.GetCount(); ++i) {
        const int32_t score = LineGrids.GetAt(i).MatchScore(above, below);
        if (score > bestScore) {
            bestScore = score;
            best = &LineGrids.GetAt(i);
        }
    }
    return best;
}

// Head and foot lines are not looked at, here or in HasJoinedCell.
bool TableObjFormat::HasMultiFieldCell() const {
    for (int32_t i = 0; i < BodyLines.GetCount(); ++i)
        if (BodyLines.GetItem(i)->HasMultiFieldCell())
            return true;
    return false;
}

bool TableObjFormat::HasJoinedCell() const {
    for (int32_t i = 0; i < BodyLines.GetCount(); ++i)
        if (BodyLines.GetItem(i)->HasJoinedCell())
            return true;
    return false;
}

// A line that fails does not stop the ones after it, and the result is 0 even then. Head and foot
// lines are not touched.
int32_t TableObjFormat::NormalizeTexts() {
    for (int32_t i = 0; i < BodyLines.GetCount(); ++i)
        ZTDiscard(BodyLines.GetItem(i)->NormalizeTexts(), "a line whose texts cannot be normalised keeps them as read");
    return 0;
}
