#include "modules/raster/GridEdit.h"

#include "app/ui/ConvertUnit.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTTagStream.h"
#include "modules/raster/editing/RasterEditTexts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace grid_edit {

ZTWString Shown(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    ZTWString out;
    for (const char *c = text; *c; ++c)
        out.AppendChar(static_cast<char16_t>(*c));
    return out;
}

// The stored points in millimetres, two decimals.
ZTWString Millimetres(int32_t fixed) {
    double value = FixedToDouble(fixed);
    ZTDiscard(ConvertUnit(DialogUnits::kPoint, DialogUnits::kMillimetre, value), "a stored length fits");
    return Shown(value, 2);
}

int32_t Fixed(double points) {
    return DoubleToFixed(points);
}

// The count x 65536; 0 for one that would not fit (OK stays off for it).
int32_t CountFixed(const ZTWString &text) {
    const double count = std::floor(GridEdit::ParseNumber(text));
    return count >= 0 && count < GridEdit::kLimit ? static_cast<int32_t>(count) * 65536 : 0;
}

} // namespace grid_edit

GridEdit::GridEdit() : GridEdit(grdData()) {}

GridEdit::GridEdit(const grdData &row) {
    using namespace grid_edit;
    ZTDiscard(m_row = row, "a row copy cannot fail");
    m_name = row.grdbezc;
    const int32_t stored[kMeasures] = {row.grdmati, row.grdmabi, row.grdmaoi, row.grdmaii, 0,
                                       row.grdhgai, 0,           row.grdvgai, row.grdpgli};
    for (int32_t i = 0; i < kMeasures; ++i) {
        m_text[i] = Millimetres(stored[i]);
        m_unit[i] = DialogUnits::kMillimetre;
    }
    m_columnsByNumber = row.grdhfgs != 0;
    m_text[kColumnWidth] = m_columnsByNumber ? Shown(0, 2) : Millimetres(row.grdhori);
    m_columns = m_columnsByNumber ? Shown(row.grdhori / 65536, 0) : Shown(1, 0);
    m_rowsByNumber = row.grdvfgs != 0;
    m_text[kRowHeight] = m_rowsByNumber ? Shown(0, 2) : Millimetres(row.grdveri);
    m_rows = m_rowsByNumber ? Shown(row.grdveri / 65536, 0) : Shown(1, 0);
    m_readLines = !row.grdhglc.IsEmpty() || !row.grdvglc.IsEmpty();
    m_equal = row.grdmati == row.grdmabi && row.grdmati == row.grdmaii && row.grdmati == row.grdmaoi;
}

void GridEdit::SetMeasure(Measure measure, const ZTWString &text, int32_t unit) {
    m_text[measure] = text;
    m_unit[measure] = unit;
    if (measure == kTop)
        OnTopChanged();
}

void GridEdit::SetAllSidesEqual(bool equal) {
    m_equal = equal;
    OnTopChanged();
}

void GridEdit::OnTopChanged() {
    if (!m_equal)
        return;
    const ZTWString shown = grid_edit::Shown(ParseNumber(m_text[kTop]), 2);
    for (Measure side : {kBottom, kOuter, kInner}) {
        m_text[side] = shown;
        m_unit[side] = m_unit[kTop];
    }
    const int32_t fixed = grid_edit::Fixed(Points(kTop));
    m_row.grdmati = m_row.grdmabi = m_row.grdmaii = m_row.grdmaoi = fixed;
}

bool GridEdit::IsValid() const {
    if (!RasterEditTexts::IsFreshName(m_name, kMaxNameLength, m_otherNames))
        return false;
    const double columns = m_columnsByNumber ? ParseNumber(m_columns) : Points(kColumnWidth);
    const double rows = m_rowsByNumber ? ParseNumber(m_rows) : Points(kRowHeight);
    if (!(columns > 0) && !(rows > 0) && !m_readLines)
        return false;
    for (Measure measure : {kTop, kBottom, kOuter, kInner, kColumnWidth, kColumnGap, kRowHeight, kRowGap})
        if (Points(measure) < 0)
            return false;
    if (ParseNumber(m_columns) < 0 || ParseNumber(m_rows) < 0)
        return false;
    // Stored x 65536, a count of 32768 or a length of 32768 pt would wrap round in 32 bits.
    for (int32_t i = 0; i < kMeasures; ++i)
        if (std::fabs(Points(static_cast<Measure>(i))) >= kLimit)
            return false;
    for (const ZTWString *count : {&m_columns, &m_rows})
        if (ParseNumber(*count) >= kLimit)
            return false;
    return true;
}

void GridEdit::TakeValues() {
    using namespace grid_edit;
    m_row.grdbezc = m_name;
    m_row.grdmati = Fixed(Points(kTop));
    m_row.grdmabi = Fixed(Points(kBottom));
    m_row.grdmaoi = Fixed(Points(kOuter));
    m_row.grdmaii = Fixed(Points(kInner));
    m_row.grdhgai = Fixed(Points(kColumnGap));
    m_row.grdvgai = Fixed(Points(kRowGap));
    m_row.grdpgli = Fixed(Points(kBleed));
    m_row.grdhfgs = m_columnsByNumber ? 1 : 0;
    m_row.grdhori = m_columnsByNumber ? CountFixed(m_columns) : Fixed(Points(kColumnWidth));
    m_row.grdvfgs = m_rowsByNumber ? 1 : 0;
    m_row.grdveri = m_rowsByNumber ? CountFixed(m_rows) : Fixed(Points(kRowHeight));
}

double GridEdit::ParseNumber(const ZTWString &text) {
    std::string narrow;
    const char16_t *units = text.GetText();
    for (int32_t i = 0; units && i < text.GetLength(); ++i)
        narrow.push_back(units[i] == u',' ? '.' : units[i] < 0x80 ? static_cast<char>(units[i]) : '?');
    char *end = nullptr;
    const double value = std::strtod(narrow.c_str(), &end);
    return end == narrow.c_str() || !std::isfinite(value) ? 0.0 : value;
}

double GridEdit::ToPoints(const ZTWString &text, int32_t unit) {
    double value = ParseNumber(text);
    if (unit != DialogUnits::kPoint)
        ZTDiscard(ConvertUnit(unit, DialogUnits::kPoint, value), "out of range is 0, as stored");
    return value;
}
