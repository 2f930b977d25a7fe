// The list model of the document list of the documents palette and the document choosers: one
// row per document of the place chosen in the project tree (project, section, hierarchy or
// threading tree), with its workflow status and plan, status dates, folios, page fields, open
// corrections, variant group and up-to-date state. The rows (ExtendedDokData) and the row keys
// (dokkeyi) are kept apart: sorting moves only the keys, and a key finds its row by FindRow.
#pragma once

#include "app/ui/CorrectionSymbols.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"

#include <cstdint>

class ExtendedDokData;
class IxPrimitive;
class Pagination;
class IModuleApp;
class ZTConfig;

class OpenDocListBoxData : public MCData2 {
public:
    // Column ids.
    enum : int32_t {
        kWpFrom = 1,
        kWpTo = 2,
        kStatus = 3,
        kFolioFirst = 4,
        kFolioLast = 5,
        kInfo = 6,
        kWorkingPlan = 7,
        kTemplate = 8,
        kLayoutType = 9,
        kStatusDate = 17,
        kFinishDate = 18,
        kVariantGroup = 19,
        kUpToDate = 20,
        kPageField1 = 80,
        kDocField1 = 100,
        kCorrection0 = 150,
    };
    static constexpr int32_t kPageFields = 5;
    static constexpr int32_t kDocFields = 10;
    static constexpr int32_t kCorrectionColumns = 9;
    // Bits of SetColumnOptions.
    enum : int32_t {
        kOptionDates = 0x1,
        kOptionCorrections = 0x2,
        kOptionVariantGroup = 0x4,
        kOptionPageFields = 0x8,
        kOptionUpToDate = 0x10,
    };
    // The correction pictures of the kinds 4, 5 and 8.
    static constexpr int32_t kMarkTextPicture = CorrectionSymbols::kMarkTextPicture;
    static constexpr int32_t kStrikePicture = CorrectionSymbols::kStrikePicture;
    static constexpr int32_t kArrowPicture = CorrectionSymbols::kArrowPicture;
    // At most this many selected documents are kept in the settings.
    static constexpr int32_t kMaxSavedSelection = 100;
    static constexpr const char *kSelectionKey = "opendoclistboxdata";

    OpenDocListBoxData(IModuleApp *app, int32_t languageKey);
    ~OpenDocListBoxData() override;

    void SetColumnOptions(int32_t mask);
    int32_t GetColumnOptions() const;
    // Once after construction and SetColumnOptions; 0 or the first error of AddColumn.
    [[nodiscard]] int32_t DefineColumns();
    // New titles in another interface language.
    void RetitleColumns(int32_t languageKey);
    // The document and page field titles of the project type: its catalogue type's own names,
    // else the default texts. 0 or the manager's error.
    [[nodiscard]] int32_t DefineFieldColumnTitles(int32_t projectType);
    // Working plans, statuses and the templates of the project type. 0 or the first error.
    [[nodiscard]] int32_t LoadNames(int32_t projectType);

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The correction symbol of columns 150 to 158 for a row with open corrections of that kind.
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;
    [[nodiscard]] int32_t RowPassesFilter(int32_t rowKey) override;
    void ClearFilterExceptions() override;
    void SortRows(ZTKeyArr &keys) override;
    void ResetContent() override;
    // Column layout, then the saved selection, selected again.
    [[nodiscard]] int32_t LoadLayout(ZTConfig &config) override;
    // Column layout, then the selected documents (at most 100).
    [[nodiscard]] int32_t SaveLayout(ZTConfig &config) override;

    // The first row of the document, or null.
    ExtendedDokData *FindRow(int32_t documentKey) const;

    // Loads the documents of the place; unchanged values without force do nothing. After a
    // failure the list is empty and the next call loads again.
    [[nodiscard]] int32_t Load(int32_t projectType, int32_t project, int32_t section, int32_t variant,
                               int32_t pagination, int32_t hierarchy, int32_t threadingTree, int32_t force);
    // Workflow, dates, corrections and variant groups of the rows of the documents (dokKeyObj).
    // A failing variant-group request is only logged. 0 or the first error.
    [[nodiscard]] int32_t LoadExtraValues(const ZTObjArr &documents);
    // Reads the rows again with their extra values; failures leave the rows as they were.
    void RefreshRows();
    // dokKeyObj of every row, in row order, appended.
    [[nodiscard]] int32_t GetDocumentKeys(ZTObjArr &keys) const;
    [[nodiscard]] int32_t GetRowDocumentKeyValues(ZTKeyArr &keys) const;
    [[nodiscard]] int32_t GetSelectedRowKeys(ZTKeyArr &keys);
    [[nodiscard]] int32_t GetSelectedDocuments(ZTObjArr &documents);
    // Selects the shown documents, each row taking the key's project variant.
    void SelectDocuments(const ZTObjArr &documents);
    void SelectDocumentOfPage(int32_t page);
    // Rows in outOfDate become "No", rows (only) in upToDate "Yes"; others keep their state.
    void SetUpToDateState(const ZTObjArr &outOfDate, const ZTObjArr &upToDate);
    // Makes the documents the saved selection (at most 100); nothing for an empty list.
    [[nodiscard]] int32_t SaveSelection(ZTConfig *config, const ZTObjArr &documents);

    const ZTObjArr &GetRows() const { return m_rows; }
    const ZTObjArr &GetLastSelection() const { return m_lastSelection; }
    int32_t GetProjectType() const { return m_projectType; }
    int32_t GetProject() const { return m_project; }
    int32_t GetVariant() const { return m_variant; }
    // The shape GetCellGraphic handed to the renderer last, and for a picture its resource.
    const IxPrimitive *GetLastSymbol() const { return m_symbols.GetLastSymbol(); }
    int32_t GetLastPictureResource() const { return m_symbols.GetLastPicture(); }
    const ZTWString &GetFlipText() const { return m_flipText; }

private:
    void ClearFilterMemory();
    void DeleteRows();
    void ReleasePagination();
    [[nodiscard]] int32_t LoadDocuments(ZTObjArr &documents);
    ZTWString FolioText(const ExtendedDokData &row, int32_t last) const;
    ZTWString PageFieldText(const ExtendedDokData &row, int32_t field) const;
    ZTWString NameOf(const LBArray2 &names, int32_t key) const;
    [[nodiscard]] int32_t WriteSelection(ZTConfig &config, const ZTObjArr &documents);
    void SetOptionalTitles();
    void ShowOptionalColumns();

    IModuleApp *m_app;
    int32_t m_language;
    int32_t m_pageFields = 0;
    int32_t m_dates = 0;
    int32_t m_corrections = 0;
    int32_t m_variantGroups = 0;
    int32_t m_upToDate = 0;
    int32_t m_sorting = 0;
    int32_t m_projectType = 0;
    int32_t m_project = 0;
    int32_t m_section = 0;
    int32_t m_variant = 0;
    int32_t m_pagination = 0;
    int32_t m_hierarchy = 0;
    int32_t m_threadingTree = 0;
    ZTKeyArr m_matching;
    ZTKeyArr m_notMatching;
    ZTObjArr m_rows;
    LBArray2 m_templateNames;
    LBArray2 m_planNames;
    LBArray2 m_statusNames;
    Pagination *m_paginationObject = nullptr;
    ZTWString m_flipText;
    ZTObjArr m_lastSelection;
    CorrectionSymbols m_symbols;
};
