/*
 * Stores the text of the boundary between two rows under the line ids of those rows, and scores
 * how well it fits an asked pair of ids. Copying goes through Assign, and reading through Clear
 * followed by dispatch on the member id. A member absent from the stream therefore keeps its
 * cleared value, -1 for the ids and empty for the text.
 */
#include "tables/format/TabObjFmtLineGrid.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/_TabObjFmtStream.h"

TabObjFmtLineGrid::TabObjFmtLineGrid() = default;

TabObjFmtLineGrid::TabObjFmtLineGrid(const TabObjFmtLineGrid &other) : ZTStruct() {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
}

TabObjFmtLineGrid::~TabObjFmtLineGrid() = default;

TabObjFmtLineGrid &TabObjFmtLineGrid::operator=(const TabObjFmtLineGrid &other) {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
    return *this;
}

int32_t TabObjFmtLineGrid::Clear() {
    LineIdAbove = -1;
    LineIdBelow = -1;
    BoundaryText.Empty();
    return m_error = 0;
}

int32_t TabObjFmtLineGrid::Assign(const TabObjFmtLineGrid &other) {
    if (&other != this) {
        LineIdAbove = other.LineIdAbove;
        LineIdBelow = other.LineIdBelow;
        BoundaryText = other.BoundaryText;
    }
    return 0;
}

int32_t TabObjFmtLineGrid::ReadValues(ZTTagReader &reader) {
    Clear();
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case kLineIdAbove:
            member = reader.ReadLong(LineIdAbove);
            break;
        case kLineIdBelow:
            member = reader.ReadLong(LineIdBelow);
            break;
        case kBoundaryText:
            member = reader.ReadWString(BoundaryText);
            break;
        default:
            member = _TabObjFmtStream::SkipReserved(reader, id, kLineIdAbove, kLastReserved);
            break;
        }
        return member;
    });
    return _TabObjFmtStream::Finish(rc, m_error);
}

int32_t TabObjFmtLineGrid::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(kLineIdAbove, LineIdAbove);
    if (rc == 0)
        rc = writer.WriteLong(kLineIdBelow, LineIdBelow);
    if (rc == 0)
        rc = writer.WriteWString(kBoundaryText, BoundaryText);
    return m_error = rc;
}

int32_t TabObjFmtLineGrid::MatchScore(int32_t above, int32_t below) const {
    // The weights let an equal -1 below outrank an equal id above. Asked for (5, -1), a grid of
    // (5, 7) scores 2, one of (4, -1) scores 3 and one of (5, -1) scores 5. Asked for (5, 7), the
    // grid (5, 7) scores 2 + 1 = 3 and (4, 7) scores 1.
    int32_t score = LineIdAbove == above ? 2 : 0;
    if (LineIdBelow == below)
        score += below == -1 ? 3 : 1;
    return score;
}
