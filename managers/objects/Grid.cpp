#include "managers/objects/Grid.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagStream.h"
#include "base/core/string/ZTWString.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int32_t kMaxGuideText = 2000;

// atof over the field's ASCII text; units beyond ASCII end the number as atof would.
int32_t FieldValue(const ZTWString &field) {
    std::string narrow;
    for (int32_t i = 0; i < field.GetLength(); ++i) {
        const char16_t unit = field.GetAt(i);
        narrow.push_back(unit < 0x80 ? static_cast<char>(unit) : '?');
    }
    const double value = std::trunc(std::atof(narrow.c_str()));
    // Out of range the conversion of the original platform gave 0x80000000.
    if (!(value >= -2147483648.0 && value <= 2147483647.0))
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

} // namespace

void GuideList::Parse(const ZTWString &text, ZTKeyArr &values) {
    values.FreeBlock();
    if (text.IsEmpty())
        return;
    const int32_t count = text.GetFieldCount(u',');
    for (int32_t i = 0; i < count; ++i)
        values.Add(FieldValue(text.GetField(i, u',')));
}

void GuideList::ReadPairs(const ZTWString &text, GuidePositions &positions, ZTKeyArr &flags) {
    ZTKeyArr values;
    Parse(text, values);
    for (int32_t i = 0; i < values.GetCount(); i += 2) {
        const double position = FixedToDouble(values.GetAt(i));
        positions.Add(position);
        flags.Add(values.GetAt(i + 1));
    }
}

int32_t GuideList::WritePairs(ZTWString &target, const GuidePositions &positions, const ZTKeyArr &flags) {
    ZTKeyArr values;
    const int32_t n = positions.GetCount();
    for (int32_t i = 0; i < n; ++i) {
        bool seen = false;
        for (int32_t j = 0; j < i && !seen; ++j)
            seen = positions.GetAt(j) == positions.GetAt(i) && flags.GetAt(j) == flags.GetAt(i);
        if (seen)
            continue;
        values.Add(DoubleToFixed(positions.GetAt(i)));
        values.Add(flags.GetAt(i));
    }
    ZTWString text;
    const int32_t rc = Join(values, text);
    target = text;
    return rc;
}

int32_t GuideList::Join(const ZTKeyArr &values, ZTWString &target) {
    target.Empty();
    for (int32_t i = 0; i < values.GetCount(); ++i) {
        const ZTWString number = ZTWStringFromInt(values.GetAt(i));
        if (target.GetLength() + number.GetLength() + 1 >= kMaxGuideText)
            return ZTErr::GRID_NUMBER_ERROR;
        if (!target.IsEmpty())
            target.AppendChar(u',');
        target.Append(number);
    }
    return 0;
}

Grid &Grid::Assign(const Grid &other) {
    AssignTracked(other);
    return *this;
}

void Grid::GetMargins(double &outer, double &top, double &inner, double &bottom) const {
    outer = FixedToDouble(m_row.grdmaoi);
    top = FixedToDouble(m_row.grdmati);
    inner = FixedToDouble(m_row.grdmaii);
    bottom = FixedToDouble(m_row.grdmabi);
}

double Grid::GetHga() const {
    return FixedToDouble(m_row.grdhgai);
}

double Grid::GetPgl() const {
    return FixedToDouble(m_row.grdpgli);
}

void Grid::GetHorizontalGuides(GuidePositions &positions, ZTKeyArr &flags) const {
    GuideList::ReadPairs(m_row.grdhglc, positions, flags);
}

void Grid::GetVerticalGuides(GuidePositions &positions, ZTKeyArr &flags) const {
    GuideList::ReadPairs(m_row.grdvglc, positions, flags);
}
