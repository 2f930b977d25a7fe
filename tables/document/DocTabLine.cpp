/*
 * Measures a composed tab line: how much room a field has around its tab stop, how far it must
 * shrink to fit, where the line ends and where its stops lie after shifts. GetScaleFactor builds
 * on GetFieldRoom, which splits a field's width at its alignment point and compares each part with
 * the distance to the neighbouring stop or indent. The calculations rely on field i standing at
 * stop i - 1, so fields and tabs must be added in line order.
 */
#include "tables/document/DocTabLine.h"

#include "tables/document/TabAdjustArr.h"

namespace doctabline {

constexpr uint16_t kLeft = 0;
constexpr uint16_t kCenter = 1;
constexpr uint16_t kRight = 2;
constexpr uint16_t kOnChar = 3;

// What a field needs on the side of its neighbour's tab stop.
double NeighbourPart(uint16_t alignment, const DocTabFld &field, bool leftSide) {
    // With leftSide set the neighbour stands to the left, so its part right of its own stop
    // counts. A neighbour 30 wide then takes 30 when left aligned, 15 when centred and 0 when
    // right aligned.
    switch (alignment) {
    case kLeft:
        return leftSide ? field.Width : 0.0;
    case kCenter:
        return field.Width / 2;
    case kRight:
        return leftSide ? 0.0 : field.Width;
    case kOnChar:
        return leftSide ? field.Width - field.AlignPos : field.AlignPos;
    default:
        return 0.0;
    }
}

ZTWString Fixed2(double value) {
    return ZTWStringFromDouble(value, u"%.2f");
}

} // namespace doctabline

int32_t DocTabLine::GetFirstCharPos() const {
    return GetCount() > 0 ? GetAt(0).CharPos : 0;
}

int32_t DocTabLine::GetEndCharPos() const {
    if (GetCount() == 0)
        return 0;
    const DocTabFld &last = GetAt(GetCount() - 1);
    return last.CharPos + last.CharCount;
}

void DocTabLine::GetFieldRoom(int32_t a, int32_t withLeft, int32_t withRight, double frameWidth,
                              DocTabFldRoom &room) const {
    using namespace doctabline;
    // The defaults have practically unlimited room, so an index out of range, or a field without
    // its tab stop, ends up with scale factor 1.
    room = DocTabFldRoom();
    const int32_t tabCount = Tabs.GetCount();
    if (a < 0 || a >= GetCount() || tabCount < a)
        return;
    const DocTabFld &field = GetAt(a);
    const double leftIndent = LeftIndent;
    const double rightEdge = frameWidth - RightIndent;
    // Field 0 has no stop of its own and is treated as left aligned at the left indent.
    const IxTextTabulator *own = a > 0 ? &Tabs[a - 1] : nullptr;
    const uint16_t k = own ? own->alignment : kLeft;
    double d = field.Width;
    if (k == kCenter)
        d = d / 2;
    // A right aligned field does not reach beyond its stop, so its right side keeps the default
    // room.
    if (k != kRight) {
        if (k == kOnChar)
            d = field.Width - field.AlignPos;
        room.RightExtent = d;
        const double p = own ? own->position : leftIndent;
        double q = rightEdge;
        if (a < tabCount) {
            const IxTextTabulator &next = Tabs[a];
            q = next.position;
            // Text at a centred, right or character stop reaches back to the left of that stop.
            // Unless the neighbour is to be counted, the distance to the stop is no real limit and
            // the side is not checked.
            if (next.alignment != kLeft && !withRight)
                room.RightCheck = 0;
            // With the next stop at 200 and a centred neighbour 40 wide, the room ends at 180.
            if (withRight && a + 1 < GetCount())
                q -= NeighbourPart(next.alignment, GetAt(a + 1), false);
        }
        room.RightRoom = q - p;
    }
    // Past this line own is set, because a field without a stop has k equal to kLeft.
    if (k == kLeft)
        return;
    if (k == kOnChar)
        d = field.AlignPos;
    room.LeftExtent = d;
    double g = leftIndent;
    // The left neighbour, field a - 1, stands at stop a - 2.
    if (a >= 2) {
        const IxTextTabulator &before = Tabs[a - 2];
        g = before.position;
        if (before.alignment != kRight && !withLeft)
            room.LeftCheck = 0;
        if (withLeft)
            g += NeighbourPart(before.alignment, GetAt(a - 1), true);
    }
    room.LeftRoom = own->position - g;
}

double DocTabLine::GetScaleFactor(int32_t index, int32_t withLeft, int32_t withRight, double frameWidth,
                                  double gap) const {
    DocTabFldRoom room;
    GetFieldRoom(index, withLeft, withRight, frameWidth, room);
    // Small gaps are raised, so a gap of 0 becomes 0.1001.
    if (gap <= 0.1)
        gap += 0.1001;
    double factor = 1.0;
    if (room.LeftCheck && room.LeftExtent > room.LeftRoom - gap)
        factor = (room.LeftRoom - gap) / room.LeftExtent;
    // The tighter side decides. An extent of 120 in a room of 110 with a gap of 10 gives 100 /
    // 120, about 0.83.
    if (room.RightCheck && room.RightExtent > room.RightRoom - gap) {
        const double right = (room.RightRoom - gap) / room.RightExtent;
        if (right < factor)
            factor = right;
    }
    return factor;
}

double DocTabLine::GetLineEnd() const {
    using namespace doctabline;
    if (!HasTabsForFields() || GetCount() == 0)
        return -1;
    const DocTabFld &last = GetAt(GetCount() - 1);
    if (GetCount() == 1)
        return last.XPos + last.Width;
    // The last field's stop: with three fields it is Tabs[1]. From here the end is worked out from
    // the stop and no longer from XPos.
    const IxTextTabulator &tab = Tabs[GetCount() - 2];
    switch (tab.alignment) {
    case kLeft:
        return tab.position + last.Width;
    case kCenter:
        return tab.position + last.Width / 2;
    case kOnChar:
        return tab.position + last.Width - last.AlignPos;
    // Right aligned text ends at the stop itself.
    default:
        return tab.position;
    }
}

int32_t DocTabLine::GetShiftedTabs(const TabAdjustArr &adjustments, IxTextTabArr &out) const {
    out.SetSize(0);
    for (int32_t t = 0; t < Tabs.GetCount(); ++t) {
        IxTextTabulator tab = Tabs[t];
        const double original = tab.position;
        bool shifting = false;
        // Runs from the last adjustment to the first. Once one lies left of the stop, it and all
        // before it are added, which relies on adjustments ascending by position. With +5 at 50
        // and +10 at 150, a stop at 100 moves to 105 and one at 200 to 215.
        for (int32_t i = adjustments.GetCount() - 1; i >= 0; --i) {
            // Compared with the original position, since tab.position changes while shifts are
            // added. A stop exactly at an adjustment's position is not moved by it.
            if (!shifting && adjustments[i].Position < original)
                shifting = true;
            if (shifting)
                tab.position += adjustments[i].Shift;
        }
        if (int32_t rc = out.Add(tab))
            return rc;
    }
    return 0;
}

ZTWString DocTabLine::Dump() const {
    using namespace doctabline;
    ZTWString out(u"LeftIndent=");
    out += Fixed2(LeftIndent);
    out += u", RigthIndent=";
    out += Fixed2(RightIndent);
    out += u"\n  Tabs: ";
    for (int32_t t = 0; t < Tabs.GetCount(); ++t) {
        const IxTextTabulator &tab = Tabs[t];
        if (t > 0)
            out += u"\n        ";
        out += u"Pos=";
        out += Fixed2(tab.position);
        out += u", Align ";
        switch (tab.alignment) {
        case kLeft:
            out += u"left";
            break;
        case kCenter:
            out += u"center";
            break;
        case kRight:
            out += u"right";
            break;
        // Any alignment other than left, center and right is shown as a character stop.
        default:
            out += u"on char '";
            out.AppendChar(tab.alignChar);
            out += u"'";
            break;
        }
        if (!tab.leader.IsEmpty()) {
            out += u", Fill \"";
            out += tab.leader;
            out += u"\"";
        }
        if (tab.flag)
            out += u", default";
    }
    out += u"\n  Text: ";
    for (int32_t i = 0; i < GetCount(); ++i) {
        if (i > 0)
            out += u"\n        ";
        out += GetAt(i).Dump();
    }
    return out;
}
