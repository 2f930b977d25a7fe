// The table generator's user-interface module: it makes the tables palette and its receiver,
// reads the two table settings of the user's side, works out which database table the selection
// of the front document shows, and carries out the palette's actions through the table module.
#pragma once

#include "app/contracts/IModTableUI.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/proxies/TableFormatMgr.h"
#include "modules/tables/TableParams.h"

#include <cstdint>
#include <functional>
#include <memory>

class ConfigW;
class IxUIDRef;
class LBArray2;
class LBObjArr;
class LayProTableData;
class ModTable;
class PalTable;
class TableContext;
class TableMatrix3;
class TableParams;
class TableTxtFormat3;
class TabTxtPlainParams;
class VeskIxTabLineCalc;
class proKeyObj;
class tbfKeyObj;
class tbmKeyObj;

class ModTableUI : public ModVeskLayoutBase, public IModTableUI {
public:
    static constexpr int32_t kModuleId = 1027;

    // What the insert dialog is told about the trial build and answers on OK.
    struct InsertLayout {
        int32_t isObject = 0;
        int32_t rowRun = 1;
        int32_t columnGroups = 0;
        int32_t tabStops = 0;
        int32_t headlineOffered = 0;
        int32_t headlineIsColumn = 0;
        int32_t flatList = 0;
        // (text, key) of the headline choices.
        LBArray2 *headlines = nullptr;
        // The answers.
        int32_t arrangement = 0;
        ZTWString delimiter;
        int32_t headline = 0;
        double lineThickness = 0;
    };
    // The dialogs the actions open: each answers 0 on OK, 0x70001 on Cancel. The dialog classes
    // fill them when the module is made; a missing one answers 0x70001, so that nothing is stored.
    struct Dialogs {
        std::function<int32_t(InsertLayout &layout)> insertTable;
        // The matrix dialog on the matrix: the name (in and out), the others' names and the
        // read-only switch; the data source feeds its preview.
        std::function<int32_t(LayProTableData *data, TableMatrix3 &matrix, int32_t selField, int32_t selValue,
                              const ZTWString &selText, ZTWString *name, LBObjArr *others, int32_t readOnly)>
            tableMatrix;
        // The characteristics of a text format: its name (in and out), the others' names, the
        // element's fields as (name, field id).
        std::function<int32_t(TableTxtFormat3 &format, ZTWString &name, LBObjArr &others, LBArray2 &fields)> textFormat;
    };

    explicit ModTableUI(ModTable *table);
    ~ModTableUI() override;

    // Makes the message receiver; 0x70019 when it cannot be made.
    [[nodiscard]] int32_t Init() override;
    // The palette, outside automation mode.
    [[nodiscard]] int32_t CreatePalettes() override;
    // At every login: the tab-line calculator with the character metrics, the settings of the
    // central configuration unless the INI gave them, the palette's right. Errors are shown.
    [[nodiscard]] int32_t ReadConfiguration() override;
    void Logout() override {}
    // "TableGenerator" / "UpdateOnPlace" of the INI file; never written back.
    void LoadState(ConfigW &ini) override;

    int32_t GetUpdateOnPlace() const override { return m_updateOnPlace; }
    int32_t GetAlternativeFieldTranslations() const { return m_alternativeFieldTranslations; }
    [[nodiscard]] int32_t GetTableContext(const IxUIDRef &document, TableContext &context) override;

    // Selection analysis: never an error, a failing query means "not found". Every output may
    // be null; the range is [start, end) of the story.
    [[nodiscard]] int32_t FindPlacedTable(const IxUIDRef &document, int32_t *start, int32_t *end, TableParams *params,
                                          IxUIDRef *frame, IxUIDRef *story, IxUIDRef *table);
    [[nodiscard]] int32_t SelectPlacedTable(const IxUIDRef &document, TableParams *params) override;
    [[nodiscard]] int32_t FindTextInsertPoint(const IxUIDRef &document, proKeyObj &product);

    // Inserting and updating. 0x70001 of a cancelled dialog is turned into 0.
    [[nodiscard]] int32_t InsertAtCursor(const IxUIDRef &document, const TableParams &params, int32_t direct);
    [[nodiscard]] int32_t UpdatePlacedTable(const IxUIDRef &document, int32_t readBack);
    [[nodiscard]] int32_t InsertIntoEmptyFrame(const IxUIDRef &document, const TableParams &params, int32_t direct);
    [[nodiscard]] int32_t InsertTable(const IxUIDRef &document, const IxUIDRef &frame, const IxUIDRef &story,
                                      int32_t start, int32_t end, const proKeyObj &product, const TableParams &params,
                                      int32_t direct, int32_t readBack, const IxUIDRef &table);
    [[nodiscard]] int32_t RunMatrixDialog(const IxUIDRef &document, TableMatrix3 &matrix, LayProTableData *data,
                                          int32_t &result, int32_t selField, int32_t selValue, const ZTWString &selText,
                                          ZTWString *name, const LBObjArr *matrices, int32_t readOnly);

    // The palette's lists.
    [[nodiscard]] int32_t ListPaletteGroupFields(const IxUIDRef &document, const proKeyObj &product, int32_t wanted,
                                                 LBArray2 &list);
    [[nodiscard]] int32_t ListPaletteGroupValues(const IxUIDRef &document, const proKeyObj &product, int32_t field,
                                                 LBArray2 &list);
    [[nodiscard]] int32_t ListFormatsOfMatrix(const IxUIDRef &document, const tbmKeyObj &matrix, int32_t kind,
                                              LBArray2 &list);
    [[nodiscard]] int32_t ListFormats(const IxUIDRef &document, int32_t kind, LBArray2 &list) override;
    [[nodiscard]] int32_t GetMatrixOfFormat(const IxUIDRef &document, const tbfKeyObj &format, tbmKeyObj &matrix);

    // Maintenance of matrices and formats. Each answers VESKNGERR_NO_PERMISSION and changes
    // nothing for a user without the right; Cancel stores nothing and is no error.
    [[nodiscard]] int32_t NewMatrix(const IxUIDRef &document, const TableParams &params, const proKeyObj &product,
                                    tbmKeyObj &created);
    [[nodiscard]] int32_t EditMatrix(const IxUIDRef &document, const TableParams &params, const proKeyObj &product);
    [[nodiscard]] int32_t DeleteMatrix(const IxUIDRef &document, const tbmKeyObj &matrix);
    [[nodiscard]] int32_t NewFormatFromDocument(const IxUIDRef &document, tbfKeyObj &created);
    [[nodiscard]] int32_t UpdateFormatFromDocument(const IxUIDRef &document);
    [[nodiscard]] int32_t EditFormat(const IxUIDRef &document, const tbfKeyObj &format);
    [[nodiscard]] int32_t DeleteFormat(const tbfKeyObj &format);
    // The cells of the table merged in one undoable command; 0x9000C when the host refuses.
    [[nodiscard]] int32_t MergeSelectedCells(const IxUIDRef &document, const IxUIDRef &table, int32_t firstColumn,
                                             int32_t firstRow, int32_t lastColumn, int32_t lastRow);
    // 1 when the logged-in user may maintain table matrices and formats.
    [[nodiscard]] int32_t MayMaintainTables() const;

    ModTable *GetTableModule() const { return m_table; }
    VeskIxTabLineCalc *GetTabLineCalc() const { return m_tabLineCalc.get(); }
    // The palette while it lives: the window manager deletes a palette the host shows.
    PalTable *GetPalette() const;
    Dialogs &GetDialogs() { return m_dialogs; }

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    [[nodiscard]] int32_t ReadSettings();
    // 0, or VESKNGERR_NO_PERMISSION without the right.
    [[nodiscard]] int32_t CheckMaintenanceRight() const;
    // The placed table at the selection with the product of its component; 0 when none is there.
    [[nodiscard]] int32_t FindPlacedTableWithProduct(const IxUIDRef &document, int32_t &start, int32_t &end,
                                                     TableParams &params, IxUIDRef &frame, IxUIDRef &story,
                                                     IxUIDRef &table, proKeyObj &product);
    // A format's maintenance from the document: the format manager, the document's template, the
    // placed table at the selection (found), its parameters and the product of its component.
    struct FormatSource {
        std::unique_ptr<TableFormatMgr> formats;
        vgbKeyObj templ;
        bool found = false;
        TableParams params;
        int32_t start = 0, end = -1;
        IxUIDRef frame, story, table;
        proKeyObj product;
    };
    // The right, the manager and the template (TableErr::NODATA without the table module, the
    // manager or the template), then the placed table; 0 with found false when none is there.
    [[nodiscard]] int32_t FormatFromDocumentStart(const IxUIDRef &document, FormatSource &source);
    // Asks the layout of a table without a stored format and fills the plain parameters.
    [[nodiscard]] int32_t AskLayout(const IxUIDRef &story, int32_t end, TableParams &params, int32_t &flatList,
                                    TabTxtPlainParams &plain, ZTWString &tabStops);

    ModTable *m_table;
    std::unique_ptr<VeskIxTabLineCalc> m_tabLineCalc;
    // Owned by the window manager when the host made its panel, else by the module.
    PalTable *m_palette = nullptr;
    std::unique_ptr<PalTable> m_ownPalette;
    int32_t m_updateOnPlaceFromIni = 0;
    int32_t m_updateOnPlace = 0;
    int32_t m_alternativeFieldTranslations = 0;
    Dialogs m_dialogs;
};

// The module factory's maker: handed the table module (may be null); null when memory is short.
ModVeskLayoutBase *MakeModTableUI(ModVeskLayoutBase *table);
