// The settings of the layout variant open in the front document: its name, template, page layout,
// which components show, the position numbering, the PDF image resolution, the document info, the
// ten free document fields of the catalogue type and whether it becomes the current variant. The
// dialog writes nothing: after OK the caller reads the results and hands them on for storing.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/DocumentSettings.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class CatalogType;
class Document;
class IxButton;
class IxCheckBox;
class IxEdit;
class IxPopup;
class IxStaticText;
class IModuleApp;
class fdfData;

class DlgDocEdit : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgDocEdit, kResourceId = view_document_settings::kView;
    static constexpr int32_t kTitleText = 0x760001;
    static constexpr int32_t kFieldCount = 10;
    // The visible-components choices.
    enum : int32_t { kCompleteDocument = 0x37, kGlobalOnly = 0x32, kLocalOnly = 0x31, kNoComponents = 0x34 };
    // The field definition's flags: editable, restricted, optional, several values, own value.
    static constexpr int32_t kEditable = 0x4, kRestricted = 0x2, kOptional = 0x8, kMultipleValues = 0x200,
                             kCustomValue = 0x400;
    static constexpr int32_t kMaxNameLength = 40;

    struct Results {
        int32_t templateKey = 0;
        int32_t rasterKey = 0;
        int32_t visibleComponents = kCompleteDocument;
        int32_t makeCurrent = 0;
        ZTWString variantName;
        int32_t transfer[9] = {};
        dokData document;
    };

    explicit DlgDocEdit(IModuleApp *app);
    ~DlgDocEdit() override;
    DlgDocEdit(const DlgDocEdit &) = delete;
    DlgDocEdit &operator=(const DlgDocEdit &) = delete;

    void SetCallerInfo(const ZTWString &userName, int32_t componentMerge);
    void GetResults(Results &out) const;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void OnCancel() override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgDocEdit"); }

    const LBArray2 &GetTemplates() const { return m_templates; }
    const LBArray2 &GetRasters() const { return m_rasters; }
    const LBArray2 &GetFieldEntries(int32_t row) const { return m_entries[row]; }

    // The free field (0 to 9) of a document row.
    static ZTWString &FreeField(dokData &row, int32_t index);

private:
    [[nodiscard]] int32_t ReadDocument();
    [[nodiscard]] int32_t FillRows();
    [[nodiscard]] int32_t ReadMenu(int32_t row, LBArray2 &entries, int32_t *defaultKey) const;
    const fdfData *Definition(int32_t row) const;
    bool Optional(int32_t row) const;
    bool WithExtraEntry(int32_t row) const;
    void CommitEdit(int32_t row);
    void ChooseValues(int32_t row);
    void RestoreEditWidths();
    // The template button: the template chooser of the document's catalogue type and cluster.
    void ChooseTemplate();
    // 0 and the holder of the current variant's file; locked 1 when someone holds it.
    [[nodiscard]] int32_t CurrentVariantLock(ZTWString &user, int32_t &locked) const;

    IModuleApp *m_app;
    Document *m_document = nullptr;
    ZTWString m_userName;
    int32_t m_componentMerge = 0;
    Results m_results;
    int32_t m_currentEnabled = 0;
    int32_t m_isCurrent = 0;
    dvaData m_variant;
    int32_t m_editRights = 0, m_restrictedRights = 0;
    int32_t m_reimportField = 0;
    int32_t m_catalogType = 0, m_cluster = 0;
    LBArray2 m_templates, m_rasters, m_visible, m_numbering;
    IxEdit *m_name = nullptr, *m_template = nullptr, *m_resolution = nullptr, *m_info = nullptr;
    IxPopup *m_numberingPopup = nullptr, *m_layoutPopup = nullptr, *m_visiblePopup = nullptr;
    IxCheckBox *m_current = nullptr;
    IxPopup *m_popups[kFieldCount] = {};
    IxEdit *m_edits[kFieldCount] = {};
    IxButton *m_buttons[kFieldCount] = {};
    IxStaticText *m_labels[kFieldCount] = {};
    LBArray2 m_entries[kFieldCount];
    int32_t m_selected[kFieldCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    ZTWString m_values[kFieldCount];
    ZTObjArr m_definitions;
    int32_t m_editWidth = 0;
};
