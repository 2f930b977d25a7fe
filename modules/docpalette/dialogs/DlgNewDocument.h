// The new database document: its template, project variant, work plan, position numbers,
// section, page range and import file on the "General" page, its free document fields and info
// on the "Document fields" page. The caller fills the job record with the place of the new
// document and reads it back after OK; the documents module then creates the document.
#pragma once

#include "app/contracts/DocParam.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/NewDocument.h"
#include "data/views/PalNewDocumentGeneral.h"
#include "data/views/PalNewDocumentUserFields.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class IxButton;
class IxCheckBox;
class IxEdit;
class IxListBox;
class IxPopup;
class IxRider;
class IxStaticText;
class MCVarData2;
class IModuleApp;
class DlgNewDocument;
class fdfData;

class PalNewDocumentGeneral : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalNewDocumentGeneral;
    static constexpr int32_t kResourceId = view_pal_new_document_general::kView;
    static constexpr int32_t kTitleText = 0x69000C;
    static constexpr int32_t kTemplate = view_pal_new_document_general::kTemplate,
                             kChooseTemplate = view_pal_new_document_general::kChooseTemplate,
                             kVariants = view_pal_new_document_general::kVariants,
                             kWorkPlans = view_pal_new_document_general::kWorkPlans,
                             kPositionNumbers = view_pal_new_document_general::kPositionNumbers,
                             kFirstPage = view_pal_new_document_general::kFirstPage,
                             kLastPage = view_pal_new_document_general::kLastPage,
                             kRanges = view_pal_new_document_general::kRanges,
                             kSectionBox = view_pal_new_document_general::kSectionBox,
                             kSections = view_pal_new_document_general::kSections,
                             kImportFile = view_pal_new_document_general::kImportFile,
                             kChooseImport = view_pal_new_document_general::kChooseImport;
    static constexpr int32_t kTextPageLimit = 0x60347;
    // The window framework's open dialog for the import file.
    static constexpr int32_t kImportDialogKind = 2;

    PalNewDocumentGeneral(IModuleApp *app, DlgNewDocument *owner);
    ~PalNewDocumentGeneral() override;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    // Part of the dialog's OK state: a template, two page numbers the document can take, a
    // template not open as a template document, and a work plan to choose.
    bool Check();
    // The page's choices into the record; 0x70016 for an import path that is no path.
    [[nodiscard]] int32_t WriteParams(DocParam &params);

    const LBArray2 &GetTemplates() const { return m_templates; }
    const LBArray2 &GetSections() const { return m_sections; }
    const LBArray2 &GetWorkPlans() const { return m_workPlans; }
    const ZTKeyArr &GetRangeFirsts() const { return m_firsts; }
    const ZTKeyArr &GetRangeLasts() const { return m_lasts; }
    int32_t GetChosenTemplate() const { return m_template; }

private:
    [[nodiscard]] int32_t ReadEntries();
    void ShowRange(int32_t row);
    // The template button: the template chooser of the catalogue's type and cluster.
    void ChooseTemplate();
    [[nodiscard]] static int32_t SelectedKey(const IxPopup *popup, const LBArray2 &entries);

    IModuleApp *m_app;
    DlgNewDocument *m_owner;
    IxEdit *m_templateEdit = nullptr, *m_firstEdit = nullptr, *m_lastEdit = nullptr, *m_importEdit = nullptr;
    IxPopup *m_variantPopup = nullptr, *m_planPopup = nullptr, *m_positionPopup = nullptr, *m_sectionPopup = nullptr;
    IxCheckBox *m_sectionBox = nullptr;
    IxListBox *m_rangeList = nullptr;
    MCVarData2 *m_rangeData = nullptr;
    LBArray2 m_templates, m_sections, m_variants, m_workPlans, m_positions;
    ZTKeyArr m_firsts, m_lasts;
    int32_t m_template = 0;
};

class PalNewDocumentUserFields : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalNewDocumentUserFields;
    static constexpr int32_t kResourceId = view_pal_new_document_user_fields::kView;
    static constexpr int32_t kTitleText = 0x69000D;
    static constexpr int32_t kFieldCount = 10;
    // The first field's controls; field i's are i further.
    static constexpr int32_t kFirstLabel = view_pal_new_document_user_fields::kField1Label,
                             kFirstEdit = view_pal_new_document_user_fields::kField1Edit,
                             kFirstPopup = view_pal_new_document_user_fields::kField1Popup,
                             kFirstButton = view_pal_new_document_user_fields::kField1Button;
    static_assert(kFirstLabel + kFieldCount - 1 == view_pal_new_document_user_fields::kField10Label &&
                      kFirstEdit + kFieldCount - 1 == view_pal_new_document_user_fields::kField10Edit &&
                      kFirstPopup + kFieldCount - 1 == view_pal_new_document_user_fields::kField10Popup &&
                      kFirstButton + kFieldCount - 1 == view_pal_new_document_user_fields::kField10Button,
                  "each field's controls run on from the first field's");
    static constexpr int32_t kInfoLabel = view_pal_new_document_user_fields::kInfoLabel,
                             kInfo = view_pal_new_document_user_fields::kInfo;
    // The field definition's flags: optional, a menu with multiple values, with a custom value.
    static constexpr int32_t kMandatory = 0x8, kMultipleValues = 0x200, kCustomValue = 0x400;

    PalNewDocumentUserFields(IModuleApp *app, DlgNewDocument *owner);
    ~PalNewDocumentUserFields() override = default;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    // Part of the dialog's OK state: no mandatory field without a menu left empty.
    bool Check();
    // The info and the ten field texts into the record; a menu read error is the result.
    [[nodiscard]] int32_t WriteParams(DocParam &params);

    // The field definitions (fdfData) by field index, and the mandatory fields' indices.
    const ZTObjArr &GetDefinitions() const { return m_definitions; }
    const ZTKeyArr &GetMandatory() const { return m_mandatory; }

private:
    [[nodiscard]] int32_t LoadDefinitions();
    [[nodiscard]] int32_t ReadMenu(int32_t field, LBArray2 &shown, LBArray2 *inserted, int32_t *defaultKey);
    const fdfData *Definition(int32_t field) const;
    void CheckEdit(int32_t field);
    // The several values of a menu chosen in the selection dialog, joined into the field's edit.
    void ChooseValues(int32_t field);

    IModuleApp *m_app;
    DlgNewDocument *m_owner;
    IxStaticText *m_labels[kFieldCount] = {};
    IxEdit *m_edits[kFieldCount] = {};
    IxPopup *m_popups[kFieldCount] = {};
    IxButton *m_buttons[kFieldCount] = {};
    IxEdit *m_info = nullptr;
    ZTKeyArr m_mandatory;
    LBArray2 m_entries[kFieldCount];
    int32_t m_selected[kFieldCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    ZTWString m_accepted[kFieldCount];
    ZTObjArr m_definitions;
};

class DlgNewDocument : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgNewDocument;
    static constexpr int32_t kResourceId = view_new_document::kView;
    static constexpr int32_t kTitleText = 0x690001;

    explicit DlgNewDocument(IModuleApp *app);
    ~DlgNewDocument() override;
    DlgNewDocument(const DlgNewDocument &) = delete;
    DlgNewDocument &operator=(const DlgNewDocument &) = delete;

    DocParam &GetParams() { return m_params; }
    PalNewDocumentGeneral *GetGeneral() const;
    PalNewDocumentUserFields *GetFields() const;
    // 1 once OK closed the dialog with the pages' values in the record.
    int32_t IsConfirmed() const { return m_confirmed; }

    void CreateControls() override;
    void UpdateControls() override;
    void OnOk() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgNewDocument"); }

private:
    IModuleApp *m_app;
    IxRider *m_rider = nullptr;
    // The pages the window manager does not hold, deleted with the dialog.
    PalNewDocumentGeneral *m_ownGeneral = nullptr;
    PalNewDocumentUserFields *m_ownFields = nullptr;
    DocParam m_params;
    int32_t m_confirmed = 0;
};
