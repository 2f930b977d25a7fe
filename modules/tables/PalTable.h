// The tables palette: for the table context it shows, the grouping field, group value, matrix and
// format popups, the choice between text table and table object, and the buttons that hand the
// table actions to the table user interface module. It keeps only the lists, the context and
// which of its controls are enabled.
#pragma once

#include "app/contracts/TableContext.h"
#include "app/ui/PalBasePalette.h"
#include "base/core/container/LBArray2.h"
#include "data/views/PalTable.h"
#include "host/values/InPlugInIds.h"

#include <cstdint>

class IxImageButton;
class IxPopup;
class IxRadioGroup;
class IxStaticText;
class ModTableUI;
class TableParams;
class IModuleApp;

class PalTable : public PalBasePalette {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalTable;
    static constexpr int32_t kResourceId = view_pal_table::kView;
    static constexpr int32_t kParentWindowId = 4003;
    static constexpr int32_t kTitleTextId = 0xE40001;
    static constexpr int32_t kConfigId = 33;

    static constexpr int32_t kInsertPicture = 20010;
    static constexpr int32_t kUpdatePicture = 23310;
    // The list keys that are no database keys.
    static constexpr int32_t kDirectTable = -1;
    static constexpr int32_t kAllFormats = -10;
    static constexpr int32_t kFlatLayout = 0x10000000;
    // The size limits; the least height grows to the table-kind choice's bottom while shown.
    static constexpr int32_t kMinWidth = 207, kMinHeight = 112, kMaxWidth = 2500, kMaxHeight = 1000;

    // What decides which controls are enabled.
    struct Inputs {
        int32_t product = 0;       // the context's product key is set
        int32_t textTool = 0;      // the text tool is active
        int32_t dbContext = 0;     // the front document has a database context
        int32_t mayUpdate = 0;     // the table module allows table updates in the front document
        int32_t mayChange = 0;     // document slug present and the user may change the document
        int32_t right = 0;         // matrices and formats may be maintained
        int32_t matrixKey = 0;     // the matrix popup's key
        int32_t formatKey = 0;     // the format popup's key
        int32_t placed = 0;        // the context is a placed table
        int32_t insertPoint = 0;   // the context is a text insertion point
        int32_t contextMatrix = 0; // the context's matrix key
        int32_t insertable = 0;    // the matrix applies to the element's data
        int32_t cellRange = 0;     // a cell range of a host table is selected and readable
    };
    struct States {
        int32_t insertUpdate = 0, selectInDocument = 0, createDirect = 0, newMatrix = 0, duplicate = 0, remove = 0,
                readFromDocument = 0, edit = 0, mergeCells = 0, groupPopups = 0, matrixPopups = 0, tableKind = 0;
    };
    static States ComputeStates(const Inputs &in);

    PalTable(IModuleApp &app, ModTableUI &module);
    ~PalTable() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void GetSizeLimits() override;
    void UpdateControls() override;
    void ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) override;
    // A palette shown again lists what changed while it was hidden.
    void OnActivate() override;

    // Shows a new context: the lists that depend on what changed are refilled; an error is shown.
    void SetContext(const TableContext &context);
    // The same, the first error the result (the context message shows none).
    [[nodiscard]] int32_t ApplyContext(const TableContext &context);
    // The framework's refresh: every list refilled as for a new document.
    void Reload();
    // SetContext with the palette's own context again (a new front document).
    void ApplyOwnContext();
    void FetchRight();
    // The current choice as table parameters.
    void GetParams(TableParams &params);
    // The matrix key, or for "<all formats>" the matrix of the chosen format.
    int32_t GetEffectiveMatrixKey();

    // The lists and their selections, as the popups show them.
    const LBArray2 &GetGroups() const { return m_groups; }
    const LBArray2 &GetSelects() const { return m_selects; }
    const LBArray2 &GetMatrices() const { return m_matrices; }
    const LBArray2 &GetFormats() const { return m_formats; }
    int32_t GetGroupKey() const { return KeyOf(m_groups, m_group); }
    int32_t GetSelectKey() const { return KeyOf(m_selects, m_select); }
    int32_t GetMatrixKey() const { return KeyOf(m_matrices, m_matrix); }
    int32_t GetFormatKey() const { return KeyOf(m_formats, m_format); }
    int32_t IsObjectChosen() const { return m_object; }
    const TableContext &GetContext() const { return m_context; }
    int32_t HasRight() const { return m_right; }
    const States &GetStates() const { return m_states; }

    // The list refills (the wanted key is selected where it is listed).
    [[nodiscard]] int32_t FillGroups(int32_t wanted);
    [[nodiscard]] int32_t FillSelects();
    [[nodiscard]] int32_t FillMatrices(int32_t wanted);
    [[nodiscard]] int32_t FillFormats(int32_t wanted);
    // A popup's entry chosen by key, as the user would; the dependent list is refilled.
    void ChooseGroup(int32_t key);
    void ChooseSelect(int32_t key);
    void ChooseMatrix(int32_t key);
    void ChooseFormat(int32_t key);
    void ChooseObjectTable(int32_t object);

private:
    [[nodiscard]] static int32_t KeyOf(const LBArray2 &list, int32_t index) {
        return index >= 0 ? list.GetKeyAt(index) : 0;
    }
    [[nodiscard]] static int32_t IndexOf(const LBArray2 &list, int32_t key);
    [[nodiscard]] int32_t FrontDocument(IxUIDRef &document) const;
    // The popup shows the list with its selection.
    void Show(IxPopup *popup, const LBArray2 &list, int32_t index);
    void Run(int32_t widgetId);
    [[nodiscard]] int32_t RunButton(int32_t widgetId);

    ModTableUI &m_module;
    LBArray2 m_groups, m_selects, m_matrices, m_formats;
    int32_t m_group = -1, m_select = -1, m_matrix = -1, m_format = -1;
    int32_t m_object = 0;
    TableContext m_context;
    int32_t m_shownUpdate = 0;
    int32_t m_dirty = 1;
    int32_t m_right = 0;
    int32_t m_insertable = 0;
    int32_t m_catalogType = 0, m_template = 0;
    States m_states;

    IxImageButton *m_buttons[10] = {};
    IxPopup *m_groupPopup = nullptr, *m_selectPopup = nullptr, *m_matrixPopup = nullptr, *m_formatPopup = nullptr;
    IxRadioGroup *m_kind = nullptr;
    IxStaticText *m_labels[4] = {};
};
