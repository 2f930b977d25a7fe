// A layout grid of a catalogue type (table grd): margins, a column and a row scheme and two
// guide lists, held in the grid store (4682). The guide-list functions turn a guide column's
// text ("position,flags,position,flags,...", positions 16.16 fixed point) into positions and
// flags and back.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "datamodel/grdData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class ZTKeyArr;
class ZTWString;

// Guide positions in points.
using GuidePositions = ZTDynArr2Of<double>;

namespace GuideList {
// Every comma-separated field read as a decimal number, truncated toward zero; a field that is
// no number reads as 0. The array is emptied first.
void Parse(const ZTWString &text, ZTKeyArr &values);
// Pairs of (16.16 position, flags) appended to the two arrays; an odd last value gets flags 0.
void ReadPairs(const ZTWString &text, GuidePositions &positions, ZTKeyArr &flags);
// The pairs, each (position, flags) pair once, written into the target; 0x700D1 when the
// text would reach 2000 characters, the target then holding the pairs that fitted.
[[nodiscard]] int32_t WritePairs(ZTWString &target, const GuidePositions &positions, const ZTKeyArr &flags);
// The values as decimal texts joined by ","; 0x700D1 as for WritePairs.
[[nodiscard]] int32_t Join(const ZTKeyArr &values, ZTWString &target);
} // namespace GuideList

class Grid : public TrackedObject<Grid, grdKeyObj, grdData, 4556> {
public:
    static constexpr int32_t kStore = 4682;

    Grid(ZTUnknown *context, const grdData &row) : TrackedObject(context, grdKeyObj(row.grdkeyi), row) {}
    Grid(const Grid &other) : TrackedObject(other) {}
    Grid &operator=(const Grid &) = delete;

    // Key, row, tracking switch and state value.
    Grid &Assign(const Grid &other);
    void SetData(const grdData &row) { SetRowTracked(row); }

    // Outer, top, inner and bottom margin in points.
    void GetMargins(double &outer, double &top, double &inner, double &bottom) const;
    int32_t GetHfgs() const { return m_row.grdhfgs; }
    int32_t GetVfgs() const { return m_row.grdvfgs; }
    double GetHga() const;
    double GetPgl() const;
    void GetHorizontalGuides(GuidePositions &positions, ZTKeyArr &flags) const;
    void GetVerticalGuides(GuidePositions &positions, ZTKeyArr &flags) const;
};
