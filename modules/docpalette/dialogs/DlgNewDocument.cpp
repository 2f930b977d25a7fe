/*
 * Collects everything needed to create a document on two tab pages, one for general data and one
 * for the free document fields, and gathers it in a single job record held by the dialog. Each
 * page reads its choices from the database when it is initialised and afterwards reports its
 * events to the dialog. The dialog then asks both pages for their check and enables OK only if
 * both agree. On OK the pages write their part into the record one after the other, and an error
 * keeps the dialog open. The pages are reached by window id unless the dialog had to keep them
 * itself.
 */
#include "modules/docpalette/dialogs/DlgNewDocument.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DlgEditMultyText.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DlgSelect.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/abpData.h"
#include "datamodel/cltData.h"
#include "datamodel/dokData.h"
#include "datamodel/fdfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/mniData.h"
#include "datamodel/mnuData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/utils/IxFileUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/ClientAbpMgr.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientMniMgr.h"
#include "managers/proxies/ClientStrMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/docpalette/dialogs/DocTemplateChooser.h"
#include "modules/docpalette/dialogs/NewDocumentPages.h"

#include <new>

namespace dlg_new_document {

// A menu that takes typed values shares its row with the edit: the popup keeps the left half
// less 10, the edit as wide at the right end of its place.
void ShareRowWithEdit(IxPopup &popup, IxEdit &edit) {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    popup.GetFrame(left, top, right, bottom);
    // A popup from 100 to 300 gives 200 / 2 - 10 = 90: it then ends at 190. An edit that also ends
    // at 300 starts at 210, which leaves a gap of 20 between them.
    const int32_t width = (right - left) / 2 - 10;
    popup.SetFrame(left, top, left + width, bottom);
    edit.GetFrame(left, top, right, bottom);
    edit.SetFrame(right - width, top, right, bottom);
}

// A long text gets its "..." button at the edit's right end, the edit shortened by its width.
void ButtonAtEditEnd(IxEdit &edit, IxButton &button) {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t width = 0, height = 0;
    button.GetSize(width, height);
    edit.GetFrame(left, top, right, bottom);
    // With an edit from 100 to 300 and a button 24 wide, the edit ends at 276 and the button
    // starts there.
    edit.SetFrame(left, top, right - width, bottom);
    button.MoveTo(right - width, top);
}

constexpr int32_t kEmbeddedKind = 3;
constexpr int32_t kChooseText = 0x20026;
constexpr int32_t kRangeColumn = 1, kRangeColumnFlags = 513, kRangeTitle = 0x601F3;
constexpr int16_t kRangeWidth = 300;
constexpr int32_t kWorkingPages = 0x60049;
constexpr int32_t kNotDefined = 0x60009, kCustomEntry = 0x6072A, kMultipleEntry = 0x6072B;
constexpr int32_t kInfoLength = 2000;
// The choice of several menu values.
constexpr int32_t kMultipleTitle = 0x6072C, kMultipleIntro = 0x6072D, kValueColumn = 0x60022, kSeveralChoice = 12;
// The labels of the General page, with their ids.
constexpr std::pair<int32_t, int32_t> kGeneralLabels[] = {
    {view_pal_new_document_general::kTemplateLabel, 0x690002},
    {view_pal_new_document_general::kVariantsLabel, 0x690005},
    {view_pal_new_document_general::kWorkPlansLabel, 0x690007},
    {view_pal_new_document_general::kPositionNumbersLabel, 0x690008},
    {view_pal_new_document_general::kFirstPageLabel, 0x690009},
    {view_pal_new_document_general::kLastPageLabel, 0x69000A},
    {view_pal_new_document_general::kImportFileLabel, 0x69000B}};
// The position-number contexts: per single page, per double page, per document.
constexpr std::pair<int32_t, int32_t> kPositionContexts[] = {{0x60561, 0}, {0x60562, 1}, {0x60563, 2}};

// Finds a page by its window id. The result is null without a window manager, when no such window
// is listed, or when the window found is of another class, so callers have to test it.
template <class Page> Page *Listed(int32_t windowId) {
    IxWindowManager *windows = IxWindowManager::Get();
    return windows ? dynamic_cast<Page *>(windows->FindWindow(windowId)) : nullptr;
}

DataModelFactory *FactoryOf(IModuleApp *app) {
    return app ? app->GetDataModelFactory() : nullptr;
}

// A missing edit reads as empty text.
ZTWString EditText(const IxEdit *edit) {
    ZTWString text;
    if (edit)
        edit->GetText(text);
    return text;
}

// The document column of free field i: "dokvf1c" to "dokvf10c".
ZTWString FieldColumn(int32_t field) {
    ZTWString column;
    column.Format(u"dokvf%dc", static_cast<int>(field + 1));
    return column;
}

} // namespace dlg_new_document

namespace dnd = dlg_new_document;

// --- the General page ---

PalNewDocumentGeneral::PalNewDocumentGeneral(IModuleApp *app, DlgNewDocument *owner)
    : IxPallete(kWindowId, kResourceId, DlgNewDocument::kWindowId, dnd::kEmbeddedKind, kTitleText, -1), m_app(app),
      m_owner(owner) {}

PalNewDocumentGeneral::~PalNewDocumentGeneral() {
    // The list box must let go of the rows before they are deleted, or it would keep a pointer to
    // freed memory.
    if (m_rangeList)
        m_rangeList->SetListData(nullptr);
    delete m_rangeData;
}

void PalNewDocumentGeneral::CreateControls() {
    m_templateEdit = new (std::nothrow) IxEdit(this, kTemplate, 0);
    auto *chooseTemplate = new (std::nothrow) IxButton(this, kChooseTemplate, dnd::kChooseText);
    m_variantPopup = new (std::nothrow) IxPopup(this, kVariants);
    m_planPopup = new (std::nothrow) IxPopup(this, kWorkPlans);
    m_positionPopup = new (std::nothrow) IxPopup(this, kPositionNumbers);
    m_firstEdit = new (std::nothrow) IxEdit(this, kFirstPage, 0);
    m_lastEdit = new (std::nothrow) IxEdit(this, kLastPage, 0);
    m_rangeList = new (std::nothrow) IxListBox(this, kRanges);
    m_sectionBox = new (std::nothrow) IxCheckBox(this, kSectionBox, 0x690006);
    m_sectionPopup = new (std::nothrow) IxPopup(this, kSections);
    m_importEdit = new (std::nothrow) IxEdit(this, kImportFile, 0);
    auto *chooseImport = new (std::nothrow) IxButton(this, kChooseImport, dnd::kChooseText);
    m_rangeData = new (std::nothrow) MCVarData2("ListOfPages", -1, nullptr);
    // The allocations are tested together, so nothing is attached unless all controls and the
    // range data exist.
    int32_t rc = m_templateEdit && chooseTemplate && m_variantPopup && m_planPopup && m_positionPopup &&
                         m_firstEdit && m_lastEdit && m_rangeList && m_sectionBox && m_sectionPopup && m_importEdit &&
                         chooseImport && m_rangeData
                     ? 0
                     : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = AttachControls({m_templateEdit, chooseTemplate, m_variantPopup, m_planPopup, m_positionPopup,
                             m_firstEdit, m_lastEdit, m_rangeList, m_sectionBox, m_sectionPopup, m_importEdit,
                             chooseImport});
    for (const auto &[id, text] : dnd::kGeneralLabels) {
        if (rc != 0)
            break;
        auto *label = new (std::nothrow) IxStaticText(this, id, text);
        rc = label ? AttachControls({label}) : ZTErr::ALLOCERR;
    }
    if (rc == ZTErr::ALLOCERR)
        IxErrorAlert(rc);
    // A null m_templateEdit stands for a page that is not complete. InitControls, OnControlEvent
    // and WriteParams then do nothing and Check fails, which keeps OK disabled.
    if (rc != 0)
        m_templateEdit = nullptr;
}

// Turns the popup's selection into a key by position, so the entries must be in the order in which
// they were handed to the popup. A result of 0 means nothing is selected, unless 0 is itself a key
// of the list, as it is for the position-number contexts.
int32_t PalNewDocumentGeneral::SelectedKey(const IxPopup *popup, const LBArray2 &entries) {
    const int32_t index = popup ? popup->GetSelectedIndex() : -1;
    return index >= 0 && index < entries.GetCount() ? entries.GetKeyAt(index) : 0;
}

// Fills the page's lists and the free page ranges. It appends, so InitControls clears the lists
// beforehand. From the first error on the remaining reads are skipped, and what was read until
// then stays.
int32_t PalNewDocumentGeneral::ReadEntries() {
    DataModelFactory *factory = dnd::FactoryOf(m_app);
    if (!factory)
        return ZTErr::SQL_NOSRV;
    const DocParam &params = m_owner->GetParams();
    katData catalog;
    int32_t rc = ClientKatMgr(factory).LoadByKey(katKeyObj(params._nKatKey), catalog, 0);
    // The catalogue's own type counts; the type from the job record stands in when the catalogue
    // has none. With 0 in the catalogue and 5 in the record, type 5 is used.
    const ktyKeyObj type(catalog.katktykeyi ? catalog.katktykeyi : params._nKtyKey);
    DocTemplateMgr templates(factory);
    if (rc == 0)
        rc = templates.ListClusterTemplates(type, cltKeyObj(catalog.katcltkeyi), m_templates, 1, nullptr);
    // A catalogue in a cluster also offers the templates of cluster 0. For a catalogue without a
    // cluster the call above has already asked for cluster 0, and a second one would list them
    // again.
    if (rc == 0 && catalog.katcltkeyi != 0) {
        LBArray2 general;
        rc = templates.ListClusterTemplates(type, cltKeyObj(0), general, 0, nullptr);
        for (int32_t i = 0; rc == 0 && i < general.GetCount(); ++i)
            rc = m_templates.Add(*general.GetTextAt(i), general.GetKeyAt(i));
    }
    if (rc == 0)
        rc = m_templates.SortByText(1);
    if (rc != 0)
        return rc;
    vgbKeyObj fallback;
    // A failed lookup and an empty key lead to the same fallback, the general template of the
    // type. Neither is an error of the page, because the user can choose a template.
    if (ClientCatalogMgr(factory).GetCatalogTemplateKey(katKeyObj(params._nKatKey), fallback) != 0 ||
        fallback.vgbkeyi == 0)
        ClientCatalogTypeMgr(factory).GetGeneralTemplate(type, fallback);
    m_template = 0;
    // The catalogue's template goes before the fallback, and either must be among the listed ones.
    // With 0 in the catalogue and a listed 31 as fallback, 31 is taken. If neither fits,
    // m_template stays 0 and Check refuses until a template is chosen.
    for (int32_t candidate : {catalog.katvgbkeyi, fallback.vgbkeyi})
        if (candidate != 0 && m_templates.FindKey(candidate) >= 0) {
            m_template = candidate;
            break;
        }

    rc = ClientStrMgr(factory).LoadKeyNameListByKat(katKeyObj(params._nKatKey), m_sections);
    int32_t alphabetical = 0;
    ZTWConfig *central = nullptr;
    // The central configuration is optional: its results do not go into rc, and if the section
    // cannot be read the sections stay in the order in which they were loaded.
    if (rc == 0 && ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central &&
        central->SetSectionA("Admin", 0) == 0)
        ZTDiscard(central->GetBool("SortSectionsAlphabetically", alphabetical, 0), "absent: in their order");
    if (rc == 0 && alphabetical)
        rc = m_sections.SortByText(1);

    ZTObjArr rows;
    if (rc == 0)
        rc = ClientKavMgr(factory).LoadByKat(katKeyObj(params._nKatKey), rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *variant = static_cast<const kavData *>(rows.GetAt(i));
        rc = m_variants.Add(variant->kavbezc, variant->kavkeyi);
    }
    if (rc == 0)
        rc = m_variants.SortByText(1);

    ZTObjArr plans;
    if (rc == 0) {
        // A catalogue in a cluster gets the plans of that cluster and of cluster 0. Without a
        // cluster all plans are loaded and the loop below sorts out those of other catalogue
        // types.
        if (catalog.katcltkeyi != 0) {
            ZTObjArr clusters;
            rc = clusters.Add(cltKeyObj(catalog.katcltkeyi));
            if (rc == 0)
                rc = clusters.Add(cltKeyObj(0));
            if (rc == 0)
                rc = ClientAbpMgr(factory).LoadByClusters(clusters, plans);
        } else {
            rc = ClientAbpMgr(factory).LoadAll(plans);
        }
    }
    for (int32_t i = 0; rc == 0 && i < plans.GetCount(); ++i) {
        const auto *plan = static_cast<const abpData *>(plans.GetAt(i));
        // Within a cluster the plan's type does not matter. Otherwise a plan must have no type or
        // the catalogue's: for type 5, plans with 0 and 5 pass and one with 7 is dropped.
        const bool ofType = catalog.katcltkeyi != 0 || plan->abpktykeyi == 0 || plan->abpktykeyi == type.ktykeyi;
        if (ofType && plan->abpmfgs == 0 && plan->abpdels == 0 && (plan->abptyps == 0 || plan->abptyps == 150))
            rc = m_workPlans.Add(plan->abpbezc, plan->abpkeyi);
    }
    if (rc == 0)
        rc = m_workPlans.SortByText(1);

    for (const auto &[text, key] : dnd::kPositionContexts)
        if (rc == 0)
            rc = m_positions.Add(GetTextById(text), key);

    // The free ranges between the catalogue's documents.
    ZTObjArr documents;
    if (rc == 0)
        rc = ClientDokMgr(factory).LoadByProjectPages(
            katKeyObj(params._nKatKey), 1, newdocumentpages::kLastWorkingPage + newdocumentpages::kMaxPageCount,
            documents);
    // The two arrays run in parallel: entry i of m_firsts and entry i of m_lasts are the bounds of
    // one range, and InitControls makes it row i of the list.
    if (rc == 0)
        rc = newdocumentpages::FreePageRanges(documents, m_firsts, m_lasts);
    return rc;
}

// Puts the bounds of a free range into the two page edits. A row outside the arrays, such as a
// negative one for no selection, leaves what is typed there untouched.
void PalNewDocumentGeneral::ShowRange(int32_t row) {
    if (row < 0 || row >= m_firsts.GetCount())
        return;
    ZTWString first, last;
    first.Format(u"%d", static_cast<int>(m_firsts.GetAt(row)));
    last.Format(u"%d", static_cast<int>(m_lasts.GetAt(row)));
    m_firstEdit->SetText(first);
    m_lastEdit->SetText(last);
}

void PalNewDocumentGeneral::InitControls() {
    if (!m_templateEdit)
        return;
    m_templates.Clear();
    m_sections.Clear();
    m_variants.Clear();
    m_workPlans.Clear();
    m_positions.Clear();
    m_firsts.FreeBlock();
    m_lasts.FreeBlock();
    // An error is held back until the end of the method, so the controls are still filled with
    // whatever was read before it.
    int32_t rc = ReadEntries();
    const DocParam &params = m_owner->GetParams();
    const int32_t at = m_template ? m_templates.FindKey(m_template) : -1;
    // The position is looked up by key after the sorting in ReadEntries, so it fits the list as it
    // now stands.
    m_templateEdit->SetText(at >= 0 ? *m_templates.GetTextAt(at) : ZTWString());
    m_templateEdit->Enable(0);
    // If the record names a section of this catalogue, the box is checked and the popup opens on
    // it. Otherwise the popup stands on its first entry but is disabled and the box is unchecked,
    // so no section is written until the user checks it.
    const int32_t section = m_sections.FindKey(params._nStrKey);
    m_sectionPopup->SetItems(m_sections, section >= 0 ? section : 0);
    m_sectionPopup->Enable(section >= 0 ? 1 : 0);
    m_sectionBox->SetChecked(section >= 0 ? 1 : 0);
    m_sectionBox->Enable(m_sections.GetCount() > 0 ? 1 : 0);
    m_variantPopup->SetItems(m_variants, 0);
    m_planPopup->SetItems(m_workPlans, 0);
    m_positionPopup->SetItems(m_positions, 0);
    // The column has to exist before the rows, whose cells refer to it by kRangeColumn.
    if (rc == 0)
        rc = m_rangeData->AddColumnWithTextId(dnd::kRangeColumn, dnd::kRangeColumnFlags, dnd::kRangeTitle,
                                              dnd::kRangeWidth, 0, -1);
    if (rc == 0)
        m_rangeList->SetListData(m_rangeData);
    const ZTWString label = GetTextById(dnd::kWorkingPages);
    for (int32_t i = 0; rc == 0 && i < m_firsts.GetCount(); ++i) {
        LBArray2 cells;
        rc = cells.Add(newdocumentpages::RangeText(label, m_firsts.GetAt(i), m_lasts.GetAt(i)), dnd::kRangeColumn);
        // The row is added under its index i, the same index that ShowRange uses for m_firsts and
        // m_lasts.
        if (rc == 0)
            rc = m_rangeData->AddRowWithCells(i, cells, 1);
    }
    if (rc == 0 && m_firsts.GetCount() > 0) {
        m_rangeList->SelectRow(0, 1);
        // Both edits start at the first free page.
        ShowRange(0);
        // ShowRange has entered the end of the range, which is replaced here by its start. A first
        // range of 5 to 12 thus opens as 5 and 5, a single page, whereas selecting that row later
        // enters 5 and 12.
        m_lastEdit->SetText(dnd::EditText(m_firstEdit));
    }
    m_importEdit->SetText(params._aPath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    m_importEdit->SetMode(0);
    if (rc != 0)
        IxErrorAlert(rc);
    // The selections and page numbers set above decide whether OK is possible, so the dialog is
    // asked again once they are all in place.
    m_owner->UpdateControls();
}

void PalNewDocumentGeneral::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_templateEdit)
        return;
    switch (widgetId) {
    case kRanges:
        ShowRange(m_rangeList->GetSelectedRow());
        break;
    case kSectionBox:
        // The popup follows the box. WriteParams goes by the box, so a section still selected in
        // the disabled popup is not written.
        m_sectionPopup->Enable(m_sectionBox->IsChecked());
        break;
    case kChooseTemplate:
        ChooseTemplate();
        break;
    case kChooseImport: {
        // The chooser starts from the path now in the edit, and a non-zero result leaves that text
        // as it is.
        ZTWPath path(dnd::EditText(m_importEdit), ZTWPath::PLATFORM_PATH_TYPE);
        if (IxFileUtils::ChooseFileToOpen(path, kImportDialogKind) == 0)
            m_importEdit->SetText(path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
        break;
    }
    default:
        break;
    }
    // Reached after each event, including those without a case above, so typing a page number also
    // brings the OK button up to date.
    m_owner->UpdateControls();
}

void PalNewDocumentGeneral::ChooseTemplate() {
    DataModelFactory *factory = dnd::FactoryOf(m_app);
    if (!factory)
        return;
    const DocParam &params = m_owner->GetParams();
    katData catalog;
    if (const int32_t rc = ClientKatMgr(factory).LoadByKey(katKeyObj(params._nKatKey), catalog, 0)) {
        IxErrorAlert(rc);
        return;
    }
    ZTWString name;
    // The type is determined as in ReadEntries, so the chooser works for the same catalogue type
    // as the list. The shown name changes only when a choice is reported.
    if (ChooseNamedDocTemplate(*factory, catalog.katktykeyi ? catalog.katktykeyi : params._nKtyKey,
                               catalog.katcltkeyi, m_template, name))
        m_templateEdit->SetText(name);
}

// Tells whether this page would allow OK: a template is chosen, both page numbers are valid, the
// template is not open for editing and there is at least one work plan. It runs on every update of
// the dialog, not just when OK is pressed.
bool PalNewDocumentGeneral::Check() {
    if (!m_templateEdit || m_template == 0)
        return false;
    int32_t first = 0, last = 0;
    const newdocumentpages::PageCheck pages =
        newdocumentpages::CheckPages(dnd::EditText(m_firstEdit), dnd::EditText(m_lastEdit), first, last);
    if (pages == newdocumentpages::PageCheck::BeyondLimit)
        IxErrorAlert(kTextPageLimit);
    // Only two page numbers make a document: OK with an empty or wrong page would make none.
    if (pages != newdocumentpages::PageCheck::Valid)
        return false;
    DataModelFactory *factory = dnd::FactoryOf(m_app);
    if (factory && DocTemplateMgr(factory).FindTemplate(vgbKeyObj(m_template), 1))
        return false;
    // The new document needs a plan: WriteParams stores nothing while the plan's key is 0.
    return m_workPlans.GetCount() > 0;
}

// Reads and tests all values first and stores them at the end, so an early return or an invalid
// import path leaves the record as it was. The page and template tests repeat those of Check,
// which already governs the OK button.
int32_t PalNewDocumentGeneral::WriteParams(DocParam &params) {
    if (!m_templateEdit)
        return 0;
    int32_t first = 0, last = 0;
    if (newdocumentpages::CheckPages(dnd::EditText(m_firstEdit), dnd::EditText(m_lastEdit), first, last) !=
        newdocumentpages::PageCheck::Valid)
        return 0;
    // Key 0 records that the document goes into no section.
    const int32_t section =
        m_sectionBox->IsEnabled() && m_sectionBox->IsChecked() ? SelectedKey(m_sectionPopup, m_sections) : 0;
    const int32_t variant = SelectedKey(m_variantPopup, m_variants);
    const int32_t plan = SelectedKey(m_planPopup, m_workPlans);
    if (m_template == 0 || plan == 0)
        return 0;
    ZTWPath path(ZTWPath::PLATFORM_PATH_TYPE);
    const ZTWString typed = dnd::EditText(m_importEdit);
    // The import file is optional. Without text the empty path is stored, which also replaces a
    // path the record brought along.
    if (typed.GetLength() > 0) {
        path.Append(typed);
        if (path.GetError() != 0)
            return ZTErr::FILE_INVALID;
    }
    // The selection is tested by its index because key 0 is a real context here, per single page,
    // and could not be told from SelectedKey's 0 for no selection. Without a selection the record
    // keeps its context.
    if (m_positionPopup->GetSelectedIndex() >= 0)
        params._nPosNrContext = static_cast<int16_t>(SelectedKey(m_positionPopup, m_positions));
    params._nStrKey = section;
    params._nKavKey = variant;
    params._nVgbKey = m_template;
    params._nAbpKey = plan;
    params._nFirstPage = first;
    params._nLastPage = last;
    params._aPath = path;
    return 0;
}

// --- the Document fields page ---

PalNewDocumentUserFields::PalNewDocumentUserFields(IModuleApp *app, DlgNewDocument *owner)
    : IxPallete(kWindowId, kResourceId, DlgNewDocument::kWindowId, dnd::kEmbeddedKind, kTitleText, -1), m_app(app),
      m_owner(owner) {}

void PalNewDocumentUserFields::CreateControls() {
    int32_t rc = 0;
    // Each field gets all four controls whatever its definition, and LoadDefinitions decides later
    // which of them are shown. The ids of each kind are consecutive, so OnControlEvent gets the
    // field number back by subtracting the first id.
    for (int32_t i = 0; rc == 0 && i < kFieldCount; ++i) {
        m_labels[i] = new (std::nothrow) IxStaticText(this, kFirstLabel + i, 0);
        m_edits[i] = new (std::nothrow) IxEdit(this, kFirstEdit + i, 0);
        m_popups[i] = new (std::nothrow) IxPopup(this, kFirstPopup + i);
        m_buttons[i] = new (std::nothrow) IxButton(this, kFirstButton + i, dnd::kChooseText);
        rc = m_labels[i] && m_edits[i] && m_popups[i] && m_buttons[i]
                 ? AttachControls({m_labels[i], m_edits[i], m_popups[i], m_buttons[i]})
                 : ZTErr::ALLOCERR;
    }
    m_info = rc == 0 ? new (std::nothrow) IxEdit(this, kInfo, 0) : nullptr;
    auto *infoLabel = m_info ? new (std::nothrow) IxStaticText(this, kInfoLabel, 0x69000E) : nullptr;
    if (rc == 0)
        rc = m_info && infoLabel ? AttachControls({infoLabel, m_info}) : ZTErr::ALLOCERR;
    if (rc == ZTErr::ALLOCERR)
        IxErrorAlert(rc);
    // A null m_info marks the page as incomplete: its methods then leave the field controls alone,
    // Check passes and WriteParams adds nothing.
    if (rc != 0)
        m_info = nullptr;
}

// The position in m_definitions is the field number. Null comes back for any number outside the
// list, also before the definitions are loaded, so a number computed from a foreign widget id can
// be passed in.
const fdfData *PalNewDocumentUserFields::Definition(int32_t field) const {
    return field >= 0 && field < m_definitions.GetCount() ? static_cast<const fdfData *>(m_definitions.GetAt(field))
                                                          : nullptr;
}

// Reads the menu of a field into lists keyed by the item number: shown gets the texts for the
// popup, inserted the texts that go into the document. Both lists must be empty on entry. Without
// a definition or a factory they stay empty and the result is 0.
int32_t PalNewDocumentUserFields::ReadMenu(int32_t field, LBArray2 &shown, LBArray2 *inserted, int32_t *defaultKey) {
    const fdfData *definition = Definition(field);
    DataModelFactory *factory = dnd::FactoryOf(m_app);
    if (!definition || !factory)
        return 0;
    ZTObjArr items;
    int32_t rc = ClientMniMgr(factory).LoadByMnu(mnuKeyObj(definition->fdfmnukeys), items);
    for (int32_t i = 0; rc == 0 && i < items.GetCount(); ++i) {
        const auto *item = static_cast<const mniData *>(items.GetAt(i));
        // The first item with a number wins. For items numbered 2, 1 and 2 the second 2 is skipped
        // along with its default mark, and sorting gives 1 and 2.
        if (shown.FindKey(item->mninums) >= 0)
            continue;
        rc = shown.Add(item->mnibezc, item->mninums);
        if (rc == 0 && inserted)
            rc = inserted->Add(item->mniinhc, item->mninums);
        // If several items are marked as default, the last one read remains.
        if (defaultKey && item->mnidfgs)
            *defaultKey = item->mninums;
    }
    // The ascending order matters to LoadDefinitions, which takes the last key as the highest.
    if (rc == 0)
        rc = shown.SortByKey(1);
    if (rc == 0 && inserted)
        rc = inserted->SortByKey(1);
    return rc;
}

// Loads the definition of each field and sets up its controls: a disabled edit for an undefined
// field, a popup for a field with a menu, or else a plain edit. Clears the old definitions and the
// list of mandatory fields first, and needs the controls from CreateControls.
int32_t PalNewDocumentUserFields::LoadDefinitions() {
    m_definitions.Reset(0);
    m_mandatory.FreeBlock();
    DataModelFactory *factory = dnd::FactoryOf(m_app);
    if (!factory)
        return ZTErr::SQL_NOSRV;
    const ktyKeyObj type(m_owner->GetParams()._nKtyKey);
    const CatalogType *catalogType = ClientCatalogTypeMgr(factory).FindCatalogType(type);
    ZTObjArr rows;
    // The rows are read from the database only when no catalogue type object is found; otherwise
    // that object supplies the definitions.
    int32_t rc = catalogType ? 0 : ClientFdfMgr(factory).LoadByObject(type.ktykeyi, 0, rows);
    for (int32_t i = 0; rc == 0 && i < kFieldCount; ++i) {
        m_buttons[i]->Show(0);
        m_buttons[i]->Enable(0);
        fdfData definition;
        definition.Clear();
        if (catalogType) {
            if (const FieldDef *def = catalogType->GetDocumentField(i))
                definition = def->GetData();
        } else {
            const ZTWString column = dnd::FieldColumn(i);
            // The row is found by its column name without regard to case: field 2 looks for
            // "dokvf3c". The loop runs to the end, so the last match would count.
            for (int32_t r = 0; r < rows.GetCount(); ++r)
                if (const auto *row = static_cast<const fdfData *>(rows.GetAt(r)); row->fdffldc.CompareNoCase(column) == 0)
                    definition = *row;
        }
        // Undefined fields are added too, as cleared records, so that position and field number
        // stay the same.
        rc = m_definitions.Add(definition);
        if (rc != 0)
            break;
        m_entries[i].Clear();
        m_selected[i] = -1;
        m_accepted[i] = ZTWString();
        // Type 0 means the catalogue type does not define this field. Its edit is disabled, and
        // Check and WriteParams take nothing from it.
        if (definition.fdftyps == 0) {
            m_popups[i]->Show(0);
            m_edits[i]->Enable(0);
            m_labels[i]->SetText(GetTextById(dnd::kNotDefined));
            continue;
        }
        ZTWString label = definition.fdfbezc;
        if ((definition.fdfflgi & kMandatory) != 0) {
            label += u"(*)";
            rc = m_mandatory.Add(i);
        }
        m_labels[i]->SetText(label);
        if (rc == 0 && definition.fdfmnukeys != 0) {
            int32_t defaultKey = -1;
            rc = ReadMenu(i, m_entries[i], nullptr, &defaultKey);
            // The entry for a typed value takes precedence if both flags are set, and
            // OnControlEvent tests them in the same order.
            const int32_t extra = (definition.fdfflgi & kCustomValue)      ? dnd::kCustomEntry
                                  : (definition.fdfflgi & kMultipleValues) ? dnd::kMultipleEntry
                                                                           : 0;
            if (rc == 0 && extra) {
                const int32_t count = m_entries[i].GetCount();
                // The extra entry needs a key of its own, one above the highest: after 1, 4 and 7
                // it gets 8, in an empty menu 1. Being added after the sorting, it is the last
                // entry, which is how OnControlEvent recognises it.
                const int32_t above = count > 0 ? m_entries[i].GetKeyAt(count - 1) + 1 : 1;
                rc = m_entries[i].Add(GetTextById(extra), above);
            }
            const int32_t at = m_entries[i].FindKey(defaultKey);
            // Without a default item defaultKey is still -1, and if that is not found the first
            // entry is selected.
            m_selected[i] = at >= 0 ? at : 0;
            m_popups[i]->SetItems(m_entries[i], m_selected[i]);
            if (extra)
                dnd::ShareRowWithEdit(*m_popups[i], *m_edits[i]);
            m_popups[i]->Show(1);
            m_popups[i]->Enable(1);
            m_edits[i]->Show(extra ? 1 : 0);
            // Next to a popup the edit is for display: its text comes from the dialogs that the
            // extra entry opens.
            m_edits[i]->Enable(0);
        } else if (rc == 0) {
            m_edits[i]->Show(1);
            m_edits[i]->Enable(1);
            if (definition.fdftyps == 1 && definition.fdflens > 0)
                m_edits[i]->SetMaxLength(definition.fdflens);
            // A text of up to 20 characters is typed in the edit alone; from 21 on the button
            // opens a larger editor. OnControlEvent applies the same limit, so both places have to
            // change together.
            if (definition.fdftyps == 1 && definition.fdflens > 20) {
                dnd::ButtonAtEditEnd(*m_edits[i], *m_buttons[i]);
                m_buttons[i]->Show(1);
                m_buttons[i]->Enable(1);
            }
            m_popups[i]->Show(0);
        }
    }
    return rc;
}

void PalNewDocumentUserFields::InitControls() {
    if (!m_info)
        return;
    m_info->SetMaxLength(dnd::kInfoLength);
    if (const int32_t rc = LoadDefinitions())
        IxErrorAlert(rc);
    m_owner->UpdateControls();
}

// Tests an entry and writes the accepted text back into the edit. Types 2 to 6 are parsed, and
// text that does not parse is replaced by the last accepted one: after an accepted "12", a
// rejected entry turns back into "12". Empty text and the other defined types are accepted as they
// are.
void PalNewDocumentUserFields::CheckEdit(int32_t field) {
    const fdfData *definition = Definition(field);
    if (!definition || definition->fdftyps == 0)
        return;
    const ZTWString entered = dnd::EditText(m_edits[field]);
    ZTWString accepted = entered;
    if (definition->fdftyps >= 2 && definition->fdftyps <= 6 && entered.GetLength() > 0) {
        const FieldDef check(dnd::FactoryOf(m_app), *definition, 0);
        if (ParseFieldText(accepted, entered, check, 0, 1, 0) != 0)
            accepted = m_accepted[field];
    }
    m_accepted[field] = accepted;
    m_edits[field]->SetText(accepted);
}

void PalNewDocumentUserFields::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_info)
        return;
    // The widget id is compared with three id blocks in turn. An id of another block gives a
    // number outside 0 to kFieldCount - 1, and that part is skipped.
    const int32_t field = widgetId - kFirstEdit;
    if (field >= 0 && field < kFieldCount && event == 2)
        CheckEdit(field);
    const int32_t popup = widgetId - kFirstPopup;
    if (const fdfData *definition = Definition(popup); definition && popup >= 0 && popup < kFieldCount) {
        // The selection is remembered because WriteParams reads m_selected and not the popup.
        m_selected[popup] = m_popups[popup]->GetSelectedIndex();
        const bool last = m_selected[popup] == m_entries[popup].GetCount() - 1;
        if ((definition->fdfflgi & kCustomValue) && last) {
            DlgEditText dialog(DlgEditText::kTextMode);
            dialog.text = dnd::EditText(m_edits[popup]);
            // Empty text may be confirmed. Cancelling empties the edit as well, so an earlier
            // typed value does not survive.
            dialog.minLength = 0;
            const bool typed = dialog.DoModal() == 0 && dialog.GetResult() == dialog.GetOkButtonId();
            m_edits[popup]->SetText(typed ? dialog.text : ZTWString());
        } else if ((definition->fdfflgi & kMultipleValues) && last) {
            ChooseValues(popup);
        } else if (definition->fdfflgi & (kCustomValue | kMultipleValues)) {
            // An ordinary entry replaces a typed or combined value. The edit must be emptied, as
            // WriteParams prefers its text to the menu entry.
            m_edits[popup]->SetText(ZTWString());
        }
    }
    const int32_t button = widgetId - kFirstButton;
    if (const fdfData *definition = Definition(button);
        definition && button >= 0 && button < kFieldCount && definition->fdftyps == 1 && definition->fdflens > 20) {
        DlgEditMultyText dialog;
        dialog.title = definition->fdfbezc;
        dialog.text = dnd::EditText(m_edits[button]);
        dialog.maxLength = definition->fdflens;
        if (dialog.DoModal() == 0 && dialog.GetResult() == dialog.GetOkButtonId()) {
            m_edits[button]->SetText(dialog.text);
            // Text from the larger editor goes through the same test as typed text, which also
            // updates m_accepted.
            CheckEdit(button);
        }
    }
    m_owner->UpdateControls();
}

void PalNewDocumentUserFields::ChooseValues(int32_t field) {
    LBArray2 shown, inserted;
    // The menu is read again because m_entries holds just the shown texts, together with the extra
    // entry, which is no value to choose.
    if (const int32_t rc = ReadMenu(field, shown, &inserted, nullptr)) {
        IxErrorAlert(rc);
        return;
    }
    ZTKeyArr chosen;
    DlgSelect dialog(dnd::kMultipleTitle);
    if (const int32_t rc = dialog.Init(shown, &chosen, dnd::kValueColumn, dnd::kSeveralChoice,
                                       GetTextById(dnd::kMultipleIntro))) {
        IxErrorAlert(rc);
        return;
    }
    // Leaving the dialog without OK keeps the text that is in the edit.
    if (dialog.DoModal() != 0 || dialog.GetResult() != dialog.GetOkButtonId())
        return;
    ZTWString joined;
    // The user picks from the shown texts, but the inserted texts are joined. Two items with the
    // inserted texts "A" and "B" give "A, B"; a key without an inserted text is passed over.
    for (int32_t i = 0; i < chosen.GetCount(); ++i)
        if (const int32_t at = inserted.FindKey(chosen.GetAt(i)); at >= 0) {
            if (joined.GetLength() > 0)
                joined += u", ";
            joined += *inserted.GetTextAt(at);
        }
    m_edits[field]->SetText(joined);
}

bool PalNewDocumentUserFields::Check() {
    if (!m_info)
        return true;
    for (int32_t i = 0; i < m_mandatory.GetCount(); ++i) {
        const int32_t field = m_mandatory.GetAt(i);
        const fdfData *definition = Definition(field);
        // A mandatory field is demanded only where the user can type into it. Fields with a menu
        // are not tested, and neither are hidden or disabled edits.
        if (definition && definition->fdfmnukeys == 0 && m_edits[field]->IsVisible() && m_edits[field]->IsEnabled() &&
            dnd::EditText(m_edits[field]).GetLength() == 0)
            return false;
    }
    return true;
}

int32_t PalNewDocumentUserFields::WriteParams(DocParam &params) {
    if (!m_info)
        return 0;
    params._aDocInfo = dnd::EditText(m_info);
    // The values are rebuilt from nothing, so a second OK after an error does not add to those of
    // the first.
    params._aFieldValues.SetSize(0);
    for (int32_t i = 0; i < kFieldCount; ++i) {
        const fdfData *definition = Definition(i);
        ZTWString value;
        if (definition && definition->fdftyps != 0) {
            // The edit counts for fields without a menu and for menus that allow typed or several
            // values. Its text goes before the menu entry, which is used only while the edit is
            // empty.
            const bool withEdit = definition->fdfmnukeys == 0 || (definition->fdfflgi & (kCustomValue | kMultipleValues));
            if (withEdit)
                value = dnd::EditText(m_edits[i]);
            if (definition->fdfmnukeys != 0 && value.GetLength() == 0 && m_selected[i] >= 0 &&
                m_selected[i] < m_entries[i].GetCount()) {
                LBArray2 shown, inserted;
                if (const int32_t rc = ReadMenu(i, shown, &inserted, nullptr))
                    return rc;
                // The popup's key leads to the text to insert, which can differ from the one
                // shown. The extra entry's key, such as 8 after 1, 4 and 7, does not occur in the
                // menu itself, so the value then stays empty.
                if (const int32_t at = inserted.FindKey(m_entries[i].GetKeyAt(m_selected[i])); at >= 0)
                    value = *inserted.GetTextAt(at);
            }
        }
        // One value is added per field, an empty one where nothing is defined or entered, so the
        // position in _aFieldValues is the field number.
        if (const int32_t rc = params._aFieldValues.Add(value))
            return rc;
    }
    return 0;
}

// --- the dialog ---

DlgNewDocument::DlgNewDocument(IModuleApp *app) : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_app(app) {}

DlgNewDocument::~DlgNewDocument() {
    // Both are null when the window manager lists the pages, and then nothing is deleted here.
    delete m_ownGeneral;
    delete m_ownFields;
}

PalNewDocumentGeneral *DlgNewDocument::GetGeneral() const {
    // A page kept by the dialog is not the one listed under the id, so the own pointer has to be
    // asked first.
    return m_ownGeneral ? m_ownGeneral : dnd::Listed<PalNewDocumentGeneral>(PalNewDocumentGeneral::kWindowId);
}

PalNewDocumentUserFields *DlgNewDocument::GetFields() const {
    return m_ownFields ? m_ownFields : dnd::Listed<PalNewDocumentUserFields>(PalNewDocumentUserFields::kWindowId);
}

void DlgNewDocument::CreateControls() {
    m_rider = new (std::nothrow) IxRider(this, view_new_document::kRiderId);
    if (!m_rider || AttachControls({m_rider, new IxButton(this, GetOkButtonId(), IxMsg::OK),
                                    new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL)}) != 0) {
        if (!m_rider)
            IxErrorAlert(ZTErr::ALLOCERR);
        m_rider = nullptr;
        EndDialog();
        return;
    }
    auto *general = new (std::nothrow) PalNewDocumentGeneral(m_app, this);
    auto *fields = general ? new (std::nothrow) PalNewDocumentUserFields(m_app, this) : nullptr;
    // A page that can be found under its id after construction is left to the window manager; any
    // other is kept here and deleted by the destructor. This happens before the test for missing
    // pages, so a general page without its partner is not lost.
    if (general && dnd::Listed<PalNewDocumentGeneral>(PalNewDocumentGeneral::kWindowId) != general)
        m_ownGeneral = general;
    if (fields && dnd::Listed<PalNewDocumentUserFields>(PalNewDocumentUserFields::kWindowId) != fields)
        m_ownFields = fields;
    if (!general || !fields) {
        IxErrorAlert(ZTErr::ALLOCERR);
        EndDialog();
        return;
    }
    // The tabs refer to the pages by window id, so both pages are made before the tabs are added.
    m_rider->AddTab(PalNewDocumentGeneral::kWindowId);
    m_rider->AddTab(PalNewDocumentUserFields::kWindowId);
    m_rider->SelectTab(PalNewDocumentGeneral::kWindowId);
    m_rider->SetFocus();
}

// Called by the pages as well as by the dialog's own controls. OK needs both pages to exist and to
// agree; the fields are asked only once the general page has passed.
void DlgNewDocument::UpdateControls() {
    PalNewDocumentGeneral *general = GetGeneral();
    PalNewDocumentUserFields *fields = GetFields();
    const bool ok = general && fields && general->Check() && fields->Check();
    EnableControl(GetOkButtonId(), ok ? 1 : 0);
}

void DlgNewDocument::OnOk() {
    PalNewDocumentGeneral *general = GetGeneral();
    PalNewDocumentUserFields *fields = GetFields();
    int32_t rc = general ? general->WriteParams(m_params) : 0;
    if (rc == 0 && fields)
        rc = fields->WriteParams(m_params);
    // The dialog stays open after an error so that the entry can be corrected. The general page
    // may have written its values by then; the next OK writes them anew.
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    // Set only after both pages have written without an error, and before the base's OK ends the
    // dialog.
    m_confirmed = 1;
    IxDialog::OnOk();
}
