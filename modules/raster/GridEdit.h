// What the guide-grid dialog edits, without its window: the grid row, the texts of its edits with
// the unit chosen beside each, "All sides equal", columns and rows by size or by number, and
// whether the document's own guide lines are read in. OK is possible only while the input is
// valid; the values go back into the row as 16.16 points and counts x 65536.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/grdData.h"

#include <cstdint>

class GridEdit {
public:
    static constexpr int32_t kMaxNameLength = 40;
    // Stored x 65536 in 32 bits: a count or a length in points must stay below this.
    static constexpr double kLimit = 32768.0;

    enum Measure { kTop, kBottom, kOuter, kInner, kColumnWidth, kColumnGap, kRowHeight, kRowGap, kBleed, kMeasures };

    GridEdit();
    // The row's values shown as the dialog fills its edits: every measure in millimetres with two
    // decimals, counts without decimals; "All sides equal" when the four margins are equal.
    explicit GridEdit(const grdData &row);

    [[nodiscard]] int32_t SetOtherNames(const LBArray2 &names) { return m_otherNames.CopyFrom(names); }

    void SetName(const ZTWString &name) { m_name = name; }
    // The text typed into a measure's edit and the unit of its popup (DialogUnits).
    void SetMeasure(Measure measure, const ZTWString &text, int32_t unit);
    void SetMeasureText(Measure measure, const ZTWString &text) { m_text[measure] = text; }
    const ZTWString &GetMeasureText(Measure measure) const { return m_text[measure]; }
    int32_t GetMeasureUnit(Measure measure) const { return m_unit[measure]; }
    void SetColumnsByNumber(bool byNumber) { m_columnsByNumber = byNumber; }
    void SetRowsByNumber(bool byNumber) { m_rowsByNumber = byNumber; }
    void SetColumnCount(const ZTWString &text) { m_columns = text; }
    void SetRowCount(const ZTWString &text) { m_rows = text; }
    const ZTWString &GetColumnCount() const { return m_columns; }
    const ZTWString &GetRowCount() const { return m_rows; }
    bool GetColumnsByNumber() const { return m_columnsByNumber; }
    bool GetRowsByNumber() const { return m_rowsByNumber; }
    void SetReadUserGuideLines(bool read) { m_readLines = read; }
    bool ReadUserGuideLines() const { return m_readLines; }

    // Checked: the top margin goes into the other three at once. The top edit's changes do the
    // same while it is checked.
    void SetAllSidesEqual(bool equal);
    bool GetAllSidesEqual() const { return m_equal; }
    void OnTopChanged();

    // OK: a name of 1 to 40 characters no other grid has; a column or row value above 0, or the
    // document's guide lines read in; no margin, size, gap or count below 0; and no value that
    // would not fit when stored (the bleed is not tested below 0).
    bool IsValid() const;
    // Bottom, outer and inner can be typed into: while the input is not valid, or the sides are
    // not equal.
    bool AreOtherMarginsEnabled() const { return !IsValid() || !m_equal; }

    // The name and every value into the row.
    void TakeValues();
    const grdData &GetRow() const { return m_row; }

    // "12,5" is 12.5; a text that is no number is 0.
    static double ParseNumber(const ZTWString &text);
    // The value in points of the text in the unit; 0 outside the 32-bit range.
    static double ToPoints(const ZTWString &text, int32_t unit);

private:
    double Points(Measure measure) const { return ToPoints(m_text[measure], m_unit[measure]); }

    grdData m_row;
    LBArray2 m_otherNames;
    ZTWString m_name;
    ZTWString m_text[kMeasures];
    int32_t m_unit[kMeasures] = {};
    ZTWString m_columns, m_rows;
    bool m_columnsByNumber = true, m_rowsByNumber = true;
    bool m_readLines = false;
    bool m_equal = false;
};
