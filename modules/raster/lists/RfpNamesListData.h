// The field list of the page-layout editor: working copies of a page layout's raster fields,
// edited in place (number, page element, additional name, department) or dragged to renumber.
// Each row remembers the number it was loaded with, so that the editor can match the rows with
// the stored fields they came from.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCInplData2.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"

#include <cstdint>
#include <memory>
#include <vector>

class DataModelFactory;
class IxPrimitiveOval;
class IxPrimitiveRender;
class ZTKeyArr;

class RfpNamesListData : public MCInplData2 {
public:
    // Column ids.
    static constexpr int32_t kNumber = 1;
    static constexpr int32_t kPageElement = 2;
    static constexpr int32_t kElementLayout = 3;
    static constexpr int32_t kPage = 4;
    static constexpr int32_t kX = 5;
    static constexpr int32_t kY = 6;
    static constexpr int32_t kWidth = 7;
    static constexpr int32_t kHeight = 8;
    static constexpr int32_t kAdditionalName = 9;
    static constexpr int32_t kDepartment = 10;
    static constexpr int32_t kNameLimit = 80;

    explicit RfpNamesListData(DataModelFactory *factory);
    ~RfpNamesListData() override;

    // The columns and their editors; the page-element column only with a number of 0 or more.
    [[nodiscard]] int32_t CreateColumns();
    // The page layout and copies of its field rows, in that order; unnumbered rows (-1) are
    // numbered after the highest number, the page element's not counted.
    [[nodiscard]] int32_t Load(const rasData &layout, const ZTObjArr &fields);

    // Copies of the rows in list order, and for each the position among the loaded rows of the
    // row it was loaded as (each position once).
    [[nodiscard]] int32_t GetRows(ZTObjArr &rows, ZTKeyArr &positions) const;
    // Keys with the current numbers of the selected rows; 1 when any is selected.
    bool GetSelectedFields(ZTObjArr &keys);
    // Keys with the loaded numbers of the selected rows; 0 when a row's number is held by more
    // than one loaded row.
    bool GetSelectedLoadedFields(ZTObjArr &keys);
    void SelectRowsByKey(const ZTObjArr &keys);

    // The row gets the number and the rows after it that collide move up by one; a number that is
    // neither positive nor the page element's 0 is refused.
    void SetFieldNumber(int32_t row, int32_t number);
    // Whether two rows hold one number (a number typed while the list is sorted by another column
    // can leave that); the editor keeps OK and Apply disabled while it holds.
    bool HasRepeatedNumbers() const;
    // Sorted by "Pos. No." ascending, the only order in which rows are renumbered by dragging.
    bool IsSortedByNumber();

    ZTWString GetCellText(int32_t columnId, int32_t row) override;
    // The black dot in "Page element" on the page element's field.
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t row) override;
    [[nodiscard]] int32_t GetCellChoices(int32_t columnId, int32_t row, LBArray2 &choices, int32_t &current) override;
    [[nodiscard]] int32_t SetCellText(int32_t columnId, int32_t row, const ZTWString &text) override;
    [[nodiscard]] int32_t SetCellChoice(int32_t columnId, int32_t row, int32_t index) override;
    int32_t CanMoveRows() override;
    [[nodiscard]] int32_t MoveRows(int32_t target, const ZTKeyArr &indexes) override;
    void SortRows(ZTKeyArr &rows) override;
    // Orders the rows by the sort column and selects the same rows again.
    void Sort();

    void SetEditMode(int32_t mode) { m_editMode = mode; }
    int32_t GetEditMode() const { return m_editMode; }
    // The configured page-element number, read when the columns are made.
    void SetPageElementNumber(int32_t number) { m_pageElement = number; }
    int32_t GetPageElementNumber() const { return m_pageElement; }
    // " " for no department first, then the names as given.
    [[nodiscard]] int32_t SetDepartments(const LBArray2 &names);
    // The departments of the front document's catalogue type, when it changed.
    void LoadDepartments();

    int32_t GetFieldCount() const { return static_cast<int32_t>(m_fields.size()); }
    const rfpData &GetField(int32_t row) const { return m_fields[static_cast<size_t>(row)].data; }
    // The current number of the row loaded with the number, -1 when none.
    int32_t MapLoaded(int32_t loaded) const;

private:
    struct Row {
        rfpData data;
        int16_t loaded = 0;
        // The row's list key: its position among the loaded rows.
        int32_t key = 0;
    };

    bool ValidRow(int32_t row) const { return row >= 0 && row < GetFieldCount(); }
    [[nodiscard]] int32_t ResetRowKeys();
    [[nodiscard]] int32_t SelectedRow();
    // The loaded number of the first selected row, or the remembered one stays unset.
    void RememberCurrent();
    void ReselectCurrent();
    [[nodiscard]] int32_t SortColumnId();
    // The next regular number after the second-to-last row: 1 for fewer than two rows.
    int32_t NumberAfterSecondLast(const std::vector<Row> &rows) const;

    DataModelFactory *m_factory;
    std::unique_ptr<IxPrimitiveOval> m_oval;
    std::unique_ptr<IxPrimitiveRender> m_marker;
    rasData m_layout;
    std::vector<int16_t> m_loadedNumbers;
    std::vector<Row> m_fields;
    int32_t m_pageElement = 0;
    LBArray2 m_pageElementChoices;
    LBArray2 m_departments;
    int32_t m_departmentType = -1;
    int32_t m_editMode = 0;
    int32_t m_remembered = -1;
    bool m_hasRemembered = false;
};
