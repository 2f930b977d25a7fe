// What the page-layout editor edits, held in memory until its opener takes it after OK: the page
// layout's row, its raster fields with the position each had among the rows the opener handed
// in, and the field list of the chosen page type.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/rasData.h"
#include "modules/raster/lists/RfpNamesListData.h"

#include <cstdint>

class DataModelFactory;

class RasterPageEdit {
public:
    static constexpr int32_t kMaxTitleLength = 80;
    // rasflgi: apply the element layouts of the page layout.
    static constexpr int32_t kApplyElementLayouts = 1;

    explicit RasterPageEdit(DataModelFactory *factory);

    rasData &GetPageLayout() { return m_layout; }
    // The page types the popup offers, in order, each with its text; a type outside 0 to 4 has
    // none.
    [[nodiscard]] int32_t SetOfferedTypes(const ZTKeyArr &types);
    const LBArray2 &GetTypeEntries() const { return m_typeEntries; }
    // The popup index of the layout's type; 0 when it is not offered.
    int32_t GetTypeIndex() const;
    [[nodiscard]] int32_t SetOtherTitles(const LBArray2 &titles);
    // Copies of the field rows; their initial positions 0, 1, ...
    [[nodiscard]] int32_t SetFields(const ZTObjArr &rows);
    void SetEditMode(int32_t mode);
    // The current page's side (rfpsnrs) and its 1-based number; -1 without a current page.
    void SetPageNumbers(int32_t selectionPage, int32_t documentPage);

    // The type stored and its fields handed to the list: left-hand the lowest side's, right-hand
    // the highest side's, double pages all, any page the selection page's.
    [[nodiscard]] int32_t SetPageType(int16_t type);
    void SetTitle(const ZTWString &title) { m_title = title; }
    // The text id of the dialog's window title; 0 keeps the dialog's own.
    void SetDialogTitle(int32_t textId) { m_dialogTitle = textId; }
    int32_t GetDialogTitle() const { return m_dialogTitle; }

    // OK: a title of 1 to 80 characters that no other page layout has (letter case counts), at
    // least one field, and no number held by two fields.
    bool IsValid() const;
    // Apply: valid, and the list sorted by "Pos. No." ascending.
    bool IsApplyEnabled();

    // The controls into the row (title, type, the apply flag; other bits kept), and the list's
    // rows with the initial position of each.
    void TakeControls(int16_t type, bool applyElementLayouts);
    [[nodiscard]] int32_t TakeRows(ZTObjArr &rows, ZTKeyArr &positions) const;
    // After Apply the document matches the list: the list's rows replace those they came from
    // and the positions count anew.
    [[nodiscard]] int32_t AcceptApplied();
    // Copies of the rows of one side, moved to side 0, with their initial positions.
    [[nodiscard]] int32_t ExtractPageRows(int16_t page, ZTObjArr &rows, ZTKeyArr &positions) const;

    // Without fields the dialog stands compact: the list and OK change places vertically, Cancel
    // moves up as far and the window becomes as much shorter; a second call restores the frames.
    // Tops and the window height, as the dialog's frames give them.
    struct Compact {
        int32_t listTop = 0, okTop = 0, cancelTop = 0, windowHeight = 0;
    };
    static Compact CompactLayout(const Compact &frames);

    RfpNamesListData &GetList() { return m_list; }
    const ZTObjArr &GetFields() const { return m_fields; }

private:
    rasData m_layout;
    ZTWString m_title;
    LBArray2 m_typeEntries;
    LBArray2 m_otherTitles;
    ZTObjArr m_fields;
    ZTKeyArr m_positions;
    // The indexes into the fields of the rows the list holds, in the order handed over.
    ZTKeyArr m_shown;
    int32_t m_selectionPage = -1;
    int32_t m_dialogTitle = 0;
    int32_t m_documentPage = -1;
    int32_t m_editMode = 0;
    RfpNamesListData m_list;
};
