/*
 * Runs the dialog for the settings of the front document's layout variant and the document's ten
 * free fields. CreateControls builds the controls; InitControls then loads rows, rights and lists
 * through ReadDocument and lets FillRows set up each field as a menu or a plain edit. While the
 * dialog is open, OnControlEvent carries changes into m_results or a field's edit and finishes
 * with UpdateControls, which decides whether OK is enabled. OnOk checks the lock on the document's
 * current variant and collects the fields into m_results, which GetResults copies out. A null
 * m_name marks a dialog whose controls could not be built.
 */
#include "modules/docpalette/dialogs/DlgDocEdit.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DlgEditMultyText.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DlgSelect.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/cltData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/fdfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/mniData.h"
#include "datamodel/mnuData.h"
#include "datamodel/rasData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/Document.h"
#include "managers/objects/FieldDef.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/MenuInfoMgr.h"
#include "managers/proxies/ClientMniMgr.h"
#include "managers/proxies/ClientRasMgr.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/docpalette/dialogs/DlgComponentMerge.h"
#include "modules/docpalette/dialogs/DocTemplateChooser.h"

#include <cstdlib>
#include <new>
#include <string>

namespace dlg_doc_edit {

// The ten document fields are reached as Field1<Role> + r.
namespace V = view_document_settings;
// CreateControls adds the row number to the first id of each group and OnControlEvent subtracts it
// again, so the ids in a group must be consecutive.
static_assert(DlgDocEdit::kFieldCount == 10 && V::kField10Label == V::kField1Label + 9 &&
              V::kField10Popup == V::kField1Popup + 9 && V::kField10Edit == V::kField1Edit + 9 &&
              V::kField10Choose == V::kField1Choose + 9);
constexpr int32_t kChooseText = 0x20026;
constexpr int32_t kNoneText = 0x60007, kEmptyText = 0x60008, kNotDefinedText = 0x60009;
constexpr int32_t kCustomEntry = 0x6072A, kMultipleEntry = 0x6072B, kMultipleTitle = 0x6072C,
                  kMultipleIntro = 0x6072D, kValueColumn = 0x60022, kSeveralChoice = 12;
constexpr int32_t kGeneralTemplateText = 0x500D1;
constexpr int32_t kOwnLockQuestion = 0x602ED, kOtherLockStart = 0x6055F, kOtherLockEnd = 0x60560;
constexpr int32_t kNumberingTexts[3] = {0x60561, 0x60562, 0x60563};
// Each pair is a text id and the output option it stands for; the order here is the order in the
// popup.
constexpr int32_t kVisibleTexts[4][2] = {{0x60380, DlgDocEdit::kCompleteDocument},
                                         {0x60382, DlgDocEdit::kGlobalOnly},
                                         {0x60381, DlgDocEdit::kLocalOnly},
                                         {0x60007, DlgDocEdit::kNoComponents}};
constexpr int32_t kInfoLength = 2000, kResolutionLength = 4;
constexpr int32_t kLongText = 20, kExtraWidth = 125, kExtraOffset = 145;
// Marks the empty choice of an optional menu field, and in FillRows also a menu without a default.
constexpr int32_t kKeyEmpty = -1;

// The application's texts, which a caller may give another language than the process's.
ZTWString Text(IModuleApp *app, int32_t id) {
    ZTWString out;
    // Without an application, or when it reports an error for the id, the process's own text is
    // used.
    if (!app || app->GetText(id, out) != 0)
        out = GetTextById(id);
    return out;
}

ZTWString EditText(const IxEdit *edit) {
    ZTWString text;
    if (edit)
        edit->GetText(text);
    return text;
}

int32_t Width(const IxControl *control) {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    control->GetFrame(left, top, right, bottom);
    return right - left;
}

int32_t Height(const IxControl *control) {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    control->GetFrame(left, top, right, bottom);
    return bottom - top;
}

ZTWString Number(int32_t value) {
    const std::string text = std::to_string(value);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}

// Answers 0 for a missing popup, no selection or an index outside the entries. In the page layout
// list 0 is also the key of the "none" entry.
int32_t SelectedKey(const IxPopup *popup, const LBArray2 &entries) {
    const int32_t at = popup ? popup->GetSelectedIndex() : -1;
    return at >= 0 && at < entries.GetCount() ? entries.GetKeyAt(at) : 0;
}

// Blanks around each value of a list joined by ",".
ZTKeyArr ChosenOf(const ZTWString &value, const LBArray2 &entries) {
    // Splits at commas and looks each trimmed part up among the entries: "red, blue" gives the
    // keys of "red" and "blue". Empty parts and texts that are not among the entries are dropped.
    ZTKeyArr chosen;
    std::u16string rest(value.GetText() ? value.GetText() : u"");
    size_t start = 0;
    // `start` may equal the length, which handles an empty text or a trailing comma as one last
    // empty part; the next step moves past the end and stops the loop.
    while (start <= rest.size()) {
        size_t end = rest.find(u',', start);
        if (end == std::u16string::npos)
            end = rest.size();
        std::u16string part = rest.substr(start, end - start);
        // A part of blanks alone is erased entirely here, since the search answers npos; the next
        // line then computes npos + 1, which is 0, and leaves it empty.
        part.erase(0, part.find_first_not_of(u' '));
        part.erase(part.find_last_not_of(u' ') + 1);
        if (!part.empty())
            if (const int32_t at = entries.FindText(ZTWString(part.c_str())); at >= 0)
                ZTDiscard(chosen.Add(entries.GetKeyAt(at)), "an entry not preselected can still be chosen");
        start = end + 1;
    }
    return chosen;
}

} // namespace dlg_doc_edit

namespace dde = dlg_doc_edit;

DlgDocEdit::DlgDocEdit(IModuleApp *app) : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_app(app) {
    // Gives the document row defined contents even if the dialog ends before ReadDocument has
    // loaded it.
    m_results.document.Clear();
}

DlgDocEdit::~DlgDocEdit() = default;

// The user name is compared with the lock holder in OnOk. A non-zero `componentMerge` makes
// ticking the current-variant box open DlgComponentMerge.
void DlgDocEdit::SetCallerInfo(const ZTWString &userName, int32_t componentMerge) {
    m_userName = userName;
    m_componentMerge = componentMerge;
}

void DlgDocEdit::GetResults(Results &out) const {
    out.templateKey = m_results.templateKey;
    out.rasterKey = m_results.rasterKey;
    out.visibleComponents = m_results.visibleComponents;
    out.makeCurrent = m_results.makeCurrent;
    out.variantName = m_results.variantName;
    for (int32_t i = 0; i < 9; ++i)
        out.transfer[i] = m_results.transfer[i];
    out.document = m_results.document;
}

// Maps a row number to the matching column of the document row and returns a reference, so
// assigning to the result changes `row`. An index out of range answers the first field, so code
// that writes must keep to 0 to 9.
ZTWString &DlgDocEdit::FreeField(dokData &row, int32_t index) {
    ZTWString *fields[kFieldCount] = {&row.dokvf1c, &row.dokvf2c, &row.dokvf3c, &row.dokvf4c, &row.dokvf5c,
                                      &row.dokvf6c, &row.dokvf7c, &row.dokvf8c, &row.dokvf9c, &row.dokvf10c};
    return *fields[index >= 0 && index < kFieldCount ? index : 0];
}

// Builds the fixed controls first and the ten field rows after them. Each stage checks its
// allocations before attaching, because the later methods use the control pointers without testing
// them one by one.
void DlgDocEdit::CreateControls() {
    using namespace dlg_doc_edit;
    m_numberingPopup = new (std::nothrow) IxPopup(this, view_document_settings::kNumbering);
    m_layoutPopup = new (std::nothrow) IxPopup(this, view_document_settings::kPageLayout);
    m_visiblePopup = new (std::nothrow) IxPopup(this, view_document_settings::kVisible);
    m_name = new (std::nothrow) IxEdit(this, view_document_settings::kName, 0);
    m_template = new (std::nothrow) IxEdit(this, view_document_settings::kTemplate, 0);
    m_resolution = new (std::nothrow) IxEdit(this, view_document_settings::kResolution, 0);
    m_info = new (std::nothrow) IxEdit(this, view_document_settings::kInfo, 0);
    auto *choose = new (std::nothrow) IxButton(this, view_document_settings::kChooseTemplate, kChooseText);
    m_current = new (std::nothrow) IxCheckBox(this, view_document_settings::kCurrent, 0x760004);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    IxControl *statics[] = {new (std::nothrow) IxStaticText(this, view_document_settings::kNameLabel, 0x760002),
                            new (std::nothrow) IxStaticText(this, view_document_settings::kTemplateLabel, 0x760005),
                            new (std::nothrow) IxStaticText(this, view_document_settings::kNumberingLabel, 0x760006),
                            new (std::nothrow) IxStaticText(this, view_document_settings::kPageLayoutLabel, 0x760007),
                            new (std::nothrow) IxStaticText(this, view_document_settings::kResolutionLabel, 0x760008),
                            new (std::nothrow) IxStaticText(this, view_document_settings::kResolutionUnit, 0x760009),
                            new (std::nothrow) IxStaticText(this, view_document_settings::kVisibleLabel, 0x76000A),
                            new (std::nothrow) IxStaticText(this, view_document_settings::kInfoLabel, 0x76000B)};
    bool made = m_numberingPopup && m_layoutPopup && m_visiblePopup && m_name && m_template && m_resolution &&
                m_info && choose && m_current && ok && cancel;
    for (IxControl *label : statics)
        made = made && label;
    int32_t rc = made ? AttachControls({m_numberingPopup, m_layoutPopup, m_visiblePopup, m_name, m_template,
                                        m_resolution, m_info, choose, m_current, ok, cancel, statics[0], statics[1],
                                        statics[2], statics[3], statics[4], statics[5], statics[6], statics[7]})
                      : ZTErr::ALLOCERR;
    // The loop ends at the first row that fails, leaving the pointers of later rows unset; that is
    // why a failure must also keep the handlers from running.
    for (int32_t r = 0; rc == 0 && r < kFieldCount; ++r) {
        m_popups[r] = new (std::nothrow) IxPopup(this, view_document_settings::kField1Popup + r);
        m_edits[r] = new (std::nothrow) IxEdit(this, view_document_settings::kField1Edit + r, 0);
        m_buttons[r] = new (std::nothrow) IxButton(this, view_document_settings::kField1Choose + r, kChooseText);
        m_labels[r] = new (std::nothrow) IxStaticText(this, view_document_settings::kField1Label + r, 0);
        rc = m_popups[r] && m_edits[r] && m_buttons[r] && m_labels[r]
                 ? AttachControls({m_popups[r], m_edits[r], m_buttons[r], m_labels[r]})
                 : ZTErr::ALLOCERR;
    }
    // Only a failed allocation is reported here; other codes from AttachControls close the dialog
    // without a further message.
    if (rc == ZTErr::ALLOCERR)
        IxErrorAlert(rc);
    if (rc != 0) {
        // Nothing is initialised without every control.
        m_name = nullptr;
        EndDialog();
    }
}

// Reads a field's menu into `entries`, keyed by item number and sorted by it. An item whose number
// is already present is skipped, including its default flag; among the items added, the last one
// flagged as default wins. `defaultKey` stays untouched when there is none, so the caller sets it
// beforehand. An undefined row or a missing factory gives no entries and no error.
int32_t DlgDocEdit::ReadMenu(int32_t row, LBArray2 &entries, int32_t *defaultKey) const {
    const fdfData *definition = Definition(row);
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!definition || !factory)
        return 0;
    ZTObjArr items;
    int32_t rc = ClientMniMgr(factory).LoadByMnu(mnuKeyObj(definition->fdfmnukeys), items);
    for (int32_t i = 0; rc == 0 && i < items.GetCount(); ++i) {
        const auto *item = static_cast<const mniData *>(items.GetAt(i));
        if (entries.FindKey(item->mninums) >= 0)
            continue;
        rc = entries.Add(item->mnibezc, item->mninums);
        if (defaultKey && item->mnidfgs)
            *defaultKey = item->mninums;
    }
    if (rc == 0)
        rc = entries.SortByKey(1);
    return rc;
}

// Answers null for a row out of range and for a definition of type 0, which is how an unused field
// appears. The other methods rely on this test instead of checking the type themselves.
const fdfData *DlgDocEdit::Definition(int32_t row) const {
    const auto *definition = row >= 0 && row < m_definitions.GetCount()
                                 ? static_cast<const fdfData *>(m_definitions.GetAt(row))
                                 : nullptr;
    return definition && definition->fdftyps != 0 ? definition : nullptr;
}

// Also false for an undefined row, so a caller that treats "not optional" as mandatory must check
// Definition first.
bool DlgDocEdit::Optional(int32_t row) const {
    const fdfData *definition = Definition(row);
    return definition && (definition->fdfflgi & kOptional) != 0;
}

// Tells whether the menu ends with an additional entry for custom or multiple values. FillRows
// appends that entry last, and OnControlEvent and OnOk recognise it by this position alone.
bool DlgDocEdit::WithExtraEntry(int32_t row) const {
    const fdfData *definition = Definition(row);
    return definition && definition->fdfmnukeys != 0 && (definition->fdfflgi & (kCustomValue | kMultipleValues));
}

void DlgDocEdit::ChooseTemplate() {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    ZTWString name;
    // The edit shows the template's name and changes only when the chooser answers true.
    if (factory && m_template && ChooseNamedDocTemplate(*factory, m_catalogType, m_cluster, m_results.templateKey, name))
        m_template->SetText(name);
}

// Loads everything the dialog shows, following the keys from row to row: open file, layout
// variant, document, catalogue, catalogue type. Each step needs the key found by the one before
// it, so the order is fixed and the first error ends the method. The result values are taken over
// only after these rows and the lists are complete.
int32_t DlgDocEdit::ReadDocument() {
    using namespace dlg_doc_edit;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTErr::SQL_NOSRV;
    m_document = GetFrontDocDbContext(factory);
    if (!m_document)
        return ZTErr::SQL_NOSRV;
    // Reset to 0, which names no field; a missing section or key leaves the re-import display in
    // FillRows switched off and is not an error.
    m_reimportField = 0;
    ZTWConfig *central = nullptr;
    if (ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) == 0 && central) {
        central->SetSectionA("Document", 0);
        ZTDiscard(central->GetLong("ImageDocReimported", m_reimportField, 0), "a missing key names no field");
    }
    // The keys from the rows of the open file: the object answers them only once loaded in full.
    const dvfKeyObj file = m_document->GetDvfKey();
    dvfData fileRow;
    fileRow.Clear();
    int32_t rc = ClientDvfMgr(factory).LoadByKey(file, fileRow, 0);
    m_variant.Clear();
    if (rc == 0)
        rc = ClientDvaMgr(factory).LoadByKey(dvaKeyObj(fileRow.dvfdvakeyi), m_variant);
    const dokKeyObj documentKey(m_variant.dvadokkeyi, m_variant.dvakavkeyi);
    if (rc == 0)
        rc = ClientDokMgr(factory).LoadByKey(documentKey, m_results.document, 0);
    katData catalog;
    catalog.Clear();
    if (rc == 0)
        rc = ClientKatMgr(factory).LoadByKey(katKeyObj(m_results.document.dokkatkeyi), catalog, 0);
    if (rc != 0)
        return rc;
    DocumentRightsMgr documentRights(factory);
    ComponentRightsMgr componentRights(factory);
    EnableControl(view_document_settings::kChooseTemplate,
                  documentRights.MayCreateDocument(kavKeyObj(m_variant.dvakavkeyi)) ? 1 : 0);
    // The rights calls answer twice, by return value and through `second`. It is set to 0 before
    // each call so that an earlier answer cannot be mistaken for the next one.
    int32_t second = 0;
    m_numberingPopup->Enable(componentRights.MayModifyTextContent(documentKey, &second) ? 1 : 0);
    second = 0;
    const int32_t mayLayout = componentRights.MayModifyCompLayout(documentKey, &second);
    m_layoutPopup->Enable(mayLayout ? 1 : 0);
    // Making the variant current takes both answers of the layout right, whereas the page layout
    // popup needs only the first.
    m_currentEnabled = mayLayout && second ? 1 : 0;
    int32_t ignored = 0;
    // The two field rights are kept apart because FillRows pairs the first with the field flag
    // kEditable and the second with kRestricted.
    m_editRights = documentRights.MayEditDocumentFields(file, &ignored) ? 1 : 0;
    m_restrictedRights = documentRights.MayEditDocumentFields2(file, &ignored) ? 1 : 0;
    m_info->Enable(m_editRights);
    const ktyKeyObj type(catalog.katktykeyi);
    m_catalogType = catalog.katktykeyi;
    m_cluster = catalog.katcltkeyi;
    ClientCatalogTypeMgr types(factory);
    // Looks for an already loaded type first, loads it only when absent and then searches again.
    // Without a type there are no field definitions, so the method gives up.
    const CatalogType *catalogType = types.FindCatalogType(type);
    if (!catalogType && types.LoadCatalogType(type, 0) == 0)
        catalogType = types.FindCatalogType(type);
    if (!catalogType)
        return VESKNGERR_KTY_NOTFOUND;
    // The templates of the cluster, with those of no cluster, by name; locked ones are not offered.
    const cltKeyObj cluster(catalog.katcltkeyi);
    LBArray2 listed;
    rc = DocTemplateMgr(factory).ListClusterTemplates(type, cluster, listed, 1, nullptr);
    // For cluster 0 the first list already holds the templates of no cluster. Otherwise they are
    // merged in, skipping keys already listed, and the whole is sorted again because the additions
    // were appended at the end.
    if (rc == 0 && cluster.cltkeyi != 0) {
        LBArray2 general;
        rc = DocTemplateMgr(factory).ListClusterTemplates(type, cltKeyObj(0), general, 1, nullptr);
        for (int32_t i = 0; rc == 0 && i < general.GetCount(); ++i)
            if (listed.FindKey(general.GetKeyAt(i)) < 0)
                rc = listed.Add(*general.GetTextAt(i), general.GetKeyAt(i));
        if (rc == 0)
            rc = listed.SortByText(1);
    }
    vgbKeyObj own;
    ClientCatalogTypeMgr(factory).GetGeneralTemplate(type, own);
    // The general template is moved to the front under a fixed caption, but only if it is among
    // the listed ones. With 3, 7 and 9 listed and 7 as the general one, the order becomes 7, 3, 9;
    // the loop below skips 7 so that it does not appear twice.
    if (rc == 0 && own.vgbkeyi != 0 && listed.FindKey(own.vgbkeyi) >= 0)
        rc = m_templates.Add(dde::Text(m_app, kGeneralTemplateText), own.vgbkeyi);
    for (int32_t i = 0; rc == 0 && i < listed.GetCount(); ++i)
        if (listed.GetKeyAt(i) != own.vgbkeyi || own.vgbkeyi == 0)
            rc = m_templates.Add(*listed.GetTextAt(i), listed.GetKeyAt(i));
    const dvaData &variant = m_variant;
    ZTObjArr rasters;
    if (rc == 0 && variant.dvavgbkeyi != 0)
        rc = ClientRasMgr(factory).LoadByVgb(vgbKeyObj(variant.dvavgbkeyi), rasters);
    // The "none" entry comes first with key 0, so index 0 is a valid fallback when the variant's
    // raster is not in the list.
    if (rc == 0)
        rc = m_rasters.Add(dde::Text(m_app, kNoneText), 0);
    for (int32_t i = 0; rc == 0 && i < rasters.GetCount(); ++i) {
        const auto *raster = static_cast<const rasData *>(rasters.GetAt(i));
        rc = m_rasters.Add(raster->rasbezc, raster->raskeyi);
    }
    // The menus of the project variant's variant type.
    kavData projectVariant;
    projectVariant.Clear();
    if (rc == 0)
        rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(m_variant.dvakavkeyi), projectVariant);
    if (rc == 0)
        rc = MenuInfoMgr(factory).LoadMenus(kvtKeyObj(projectVariant.kavkvtkeyi));
    if (rc != 0)
        return rc;
    // The variant is the current one when the document row names it; another layout variant on the
    // same template is not, and may still be made current.
    m_results.makeCurrent = variant.dvakeyi != 0 && variant.dvakeyi == m_results.document.dokdvakeyi ? 1 : 0;
    // makeCurrent follows the check box from here on, while m_isCurrent keeps the state at
    // opening, which UpdateControls needs to leave the box disabled for a variant that is already
    // current.
    m_isCurrent = m_results.makeCurrent;
    m_results.variantName = variant.dvabezc;
    m_results.templateKey = variant.dvavgbkeyi;
    m_results.rasterKey = variant.dvaraskeyi;
    m_results.visibleComponents = m_document->GetOutputOptions();
    m_definitions.Reset(0);
    // A field without a definition is added as a cleared row instead of being skipped, so position
    // i in m_definitions remains field i.
    for (int32_t i = 0; rc == 0 && i < kFieldCount; ++i) {
        fdfData definition;
        definition.Clear();
        if (const FieldDef *def = catalogType->GetDocumentField(i))
            definition = def->GetData();
        rc = m_definitions.Add(definition);
    }
    return rc;
}

// Sets up the ten field rows. An undefined field keeps a disabled edit, a field with a menu gets a
// popup, and the rest get an edit, with a button for long texts. The popup's entries are stored in
// m_entries in the same order, because later code translates the selected index back through them.
int32_t DlgDocEdit::FillRows() {
    using namespace dlg_doc_edit;
    int32_t rc = 0;
    for (int32_t r = 0; rc == 0 && r < kFieldCount; ++r) {
        m_entries[r].Clear();
        m_selected[r] = -1;
        m_buttons[r]->Show(0);
        const fdfData *definition = Definition(r);
        if (!definition) {
            m_popups[r]->Show(0);
            m_edits[r]->Enable(0);
            m_labels[r]->SetText(dde::Text(m_app, kNotDefinedText));
            continue;
        }
        const ZTWString value = FreeField(m_results.document, r);
        m_values[r] = value;
        const bool optional = Optional(r);
        // Each flag counts only with its own right: a field flagged kRestricted alone stays locked
        // for a user who has only the general edit right.
        const bool editable = ((definition->fdfflgi & kEditable) && m_editRights) ||
                              ((definition->fdfflgi & kRestricted) && m_restrictedRights);
        if (definition->fdfmnukeys != 0) {
            LBArray2 menu;
            // Preset to "no default", as ReadMenu writes the key only when an item is flagged.
            int32_t defaultKey = kKeyEmpty;
            rc = ReadMenu(r, menu, &defaultKey);
            if (rc == 0 && optional)
                rc = m_entries[r].Add(dde::Text(m_app, kEmptyText), kKeyEmpty);
            for (int32_t i = 0; rc == 0 && i < menu.GetCount(); ++i)
                rc = m_entries[r].Add(*menu.GetTextAt(i), menu.GetKeyAt(i));
            const bool extra = WithExtraEntry(r);
            if (rc == 0 && extra) {
                // The entries are sorted by key, so one more than the last key is free: keys 1, 2
                // and 5 give 6, and an empty menu gives 1.
                const int32_t above = menu.GetCount() > 0 ? menu.GetKeyAt(menu.GetCount() - 1) + 1 : 1;
                rc = m_entries[r].Add(dde::Text(m_app, (definition->fdfflgi & kCustomValue) ? kCustomEntry : kMultipleEntry),
                                      above);
            }
            if (rc != 0)
                break;
            int32_t selected = 0;
            // A stored text is looked up among the entries, and one not found selects the extra
            // entry if there is one. With the entries empty, "red", "blue" and custom, the value
            // "blue" selects index 2 and "green" selects index 3, with "green" shown in the edit.
            const int32_t matched = value.GetLength() > 0 ? m_entries[r].FindText(value) : -1;
            if (matched >= 0 && !(extra && matched == m_entries[r].GetCount() - 1))
                selected = matched;
            else if (value.GetLength() == 0) {
                // The menu's default applies only to a field without a value. Failing that, an
                // optional field starts on its empty entry and a mandatory one on the first.
                const int32_t byDefault = m_entries[r].FindKey(defaultKey);
                selected = defaultKey != kKeyEmpty && byDefault >= 0 ? byDefault
                           : optional                                 ? m_entries[r].FindKey(kKeyEmpty)
                                                                      : 0;
            } else if (extra)
                selected = m_entries[r].GetCount() - 1;
            m_selected[r] = selected < 0 ? 0 : selected;
            m_popups[r]->SetItems(m_entries[r], m_selected[r]);
            m_popups[r]->Show(1);
            m_popups[r]->Enable(editable ? 1 : 0);
            if (extra) {
                int32_t left = 0, top = 0, right = 0, bottom = 0;
                // The popup's frame gives the position for the edit beside it: 125 wide, and
                // starting 145 from the popup's left edge, which leaves a gap of 20.
                m_popups[r]->GetFrame(left, top, right, bottom);
                m_popups[r]->SetSize(kExtraWidth, bottom - top);
                m_edits[r]->SetSize(kExtraWidth, dde::Height(m_edits[r]));
                m_edits[r]->MoveTo(left + kExtraOffset, top);
                m_edits[r]->Show(1);
                // The edit only displays the custom or multiple values; they are changed through
                // the dialogs that OnControlEvent opens for the last entry.
                m_edits[r]->Enable(0);
                m_edits[r]->SetText(m_selected[r] == m_entries[r].GetCount() - 1 ? value : ZTWString());
            } else {
                m_edits[r]->Show(0);
            }
        } else {
            m_popups[r]->Show(0);
            m_edits[r]->Show(1);
            m_edits[r]->SetText(value);
            m_edits[r]->Enable(editable ? 1 : 0);
            if (definition->fdftyps == 1 && definition->fdflens > 0)
                m_edits[r]->SetMaxLength(definition->fdflens);
            if (definition->fdftyps == 1 && definition->fdflens > kLongText && editable) {
                m_buttons[r]->Show(1);
                m_buttons[r]->Enable(1);
                // The width is computed from the measured m_editWidth and not from the current
                // frame, so filling the rows again would not narrow the edit a second time.
                m_edits[r]->SetSize(m_editWidth - dde::Width(m_buttons[r]), dde::Height(m_edits[r]));
            }
        }
        ZTWString label = definition->fdfbezc;
        // The mark shows a mandatory field, the same rows that UpdateControls requires to be
        // filled.
        if (!optional)
            label += u"(*)";
        m_labels[r]->SetText(label);
    }
    // The automation's record of image re-imports goes into its row's edit, also beside a menu.
    if (rc == 0 && m_reimportField >= 1 && m_reimportField <= kFieldCount) {
        // The configured number counts from 1, so 3 means row 2; the range test above keeps 0 and
        // anything over kFieldCount out.
        const int32_t r = m_reimportField - 1;
        if (FreeField(m_results.document, r).GetLength() > 0)
            m_edits[r]->SetText(FreeField(m_results.document, r));
    }
    return rc;
}

void DlgDocEdit::InitControls() {
    using namespace dlg_doc_edit;
    if (!m_name)
        return;
    for (IxButton *button : m_buttons)
        button->Show(0);
    // Must be measured before FillRows changes any size, since both the narrowing there and
    // RestoreEditWidths start from this value.
    m_editWidth = dde::Width(m_edits[0]);
    int32_t rc = ReadDocument();
    if (rc == 0) {
        // A raster key that is not listed shows the first entry, while m_results keeps the key
        // until the user selects something in the popup.
        const int32_t at = m_rasters.FindKey(m_results.rasterKey);
        m_layoutPopup->SetItems(m_rasters, at >= 0 ? at : 0);
        for (const auto &entry : kVisibleTexts)
            if (rc == 0)
                rc = m_visible.Add(dde::Text(m_app, entry[0]), entry[1]);
        for (int32_t i = 0; rc == 0 && i < 3; ++i)
            rc = m_numbering.Add(dde::Text(m_app, kNumberingTexts[i]), i);
    }
    if (rc == 0) {
        const int32_t visible = m_visible.FindKey(m_results.visibleComponents);
        m_visiblePopup->SetItems(m_visible, visible >= 0 ? visible : 0);
        const int32_t numbering = m_numbering.FindKey(m_results.document.dokpods);
        m_numberingPopup->SetItems(m_numbering, numbering >= 0 ? numbering : 0);
        const int32_t templ = m_templates.FindKey(m_results.templateKey);
        m_template->SetText(templ >= 0 ? *m_templates.GetTextAt(templ) : ZTWString());
        m_template->Enable(0);
        // The value -1 means the document has no resolution of its own to edit; the edit is then
        // hidden together with its label and unit.
        const bool resolution = m_results.document.dokpbas != -1;
        for (int32_t id : {view_document_settings::kResolution, view_document_settings::kResolutionLabel,
                           view_document_settings::kResolutionUnit})
            if (IxControl *control = m_controls.FindControl(id))
                control->Show(resolution ? 1 : 0);
        m_resolution->SetMaxLength(kResolutionLength);
        if (resolution)
            m_resolution->SetText(dde::Number(m_results.document.dokpbas));
        m_name->SetMaxLength(kMaxNameLength);
        m_name->SetText(m_results.variantName);
        m_current->SetChecked(m_results.makeCurrent);
        // A variant that is already current cannot be unticked here: another one has to be made
        // current instead.
        m_current->Enable(!m_results.makeCurrent && m_currentEnabled ? 1 : 0);
        m_info->SetMaxLength(kInfoLength);
        m_info->SetText(m_results.document.dokinfc);
        rc = FillRows();
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    UpdateControls();
}

// Takes the typed text of a row over into m_values. Types 2 to 6 are checked by ParseFieldText,
// and a text it refuses is replaced by the last accepted one: with "12" kept and "1x" refused, the
// edit returns to "12". An empty text is accepted without the check; whether the field may be
// empty is decided in UpdateControls.
void DlgDocEdit::CommitEdit(int32_t row) {
    const fdfData *definition = Definition(row);
    if (!definition)
        return;
    const ZTWString entered = dde::EditText(m_edits[row]);
    ZTWString kept = entered;
    if (definition->fdftyps >= 2 && definition->fdftyps <= 6 && entered.GetLength() > 0) {
        const FieldDef check(m_app ? m_app->GetDataModelFactory() : nullptr, *definition, 0);
        if (ParseFieldText(kept, entered, check, 0, 1, 0) != 0)
            kept = m_values[row];
    }
    m_values[row] = kept;
    // The edit is rewritten only when the kept text differs from what was typed.
    if (kept.Compare(entered) != 0)
        m_edits[row]->SetText(kept);
}

// Lets the user pick several menu values for a row. The menu is read afresh because m_entries also
// holds the empty and the extra entry, which must not be offered here. The texts are joined with
// ", ", the form ChosenOf splits again when the dialog is next opened for the row.
void DlgDocEdit::ChooseValues(int32_t row) {
    using namespace dlg_doc_edit;
    LBArray2 menu;
    if (const int32_t rc = ReadMenu(row, menu, nullptr)) {
        IxErrorAlert(rc);
        return;
    }
    ZTKeyArr chosen = ChosenOf(dde::EditText(m_edits[row]), menu);
    DlgSelect dialog(kMultipleTitle);
    if (const int32_t rc = dialog.Init(menu, &chosen, kValueColumn, kSeveralChoice, dde::Text(m_app, kMultipleIntro))) {
        IxErrorAlert(rc);
        return;
    }
    // Leaving without OK keeps the edit's text; the changed `chosen` is simply dropped.
    if (dialog.DoModal() != 0 || dialog.GetResult() != dialog.GetOkButtonId())
        return;
    ZTWString joined;
    for (int32_t i = 0; i < chosen.GetCount(); ++i)
        if (const int32_t at = menu.FindKey(chosen.GetAt(i)); at >= 0) {
            if (joined.GetLength() > 0)
                joined += u", ";
            joined += *menu.GetTextAt(at);
        }
    m_edits[row]->SetText(joined);
}

// Finds the control by its id; for the field rows the distance from the group's first id is the
// row number. Whatever was changed, UpdateControls runs at the end, so each branch may leave the
// state of the OK button to it.
void DlgDocEdit::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_name)
        return;
    if (widgetId == view_document_settings::kCurrent) {
        m_results.makeCurrent = m_current->IsChecked() ? 1 : 0;
        if (m_results.makeCurrent && m_componentMerge) {
            // The dialog starts from the block chosen last, and only OK replaces it. Cancelling it
            // does not take back the tick on the box.
            DlgComponentMerge merge(m_results.transfer);
            if (merge.DoModal() == 0 && merge.GetResult() == merge.GetOkButtonId())
                merge.GetTransferBlock(m_results.transfer);
        }
    } else if (widgetId == view_document_settings::kResolution) {
        const ZTWString text = dde::EditText(m_resolution);
        // A text that does not start with a number gives 0. InitControls limits the edit to four
        // characters, so the value fits into 16 bits.
        m_results.document.dokpbas = static_cast<int16_t>(std::atoi(ZTWideToString(text, 0).GetText()));
    } else if (widgetId == view_document_settings::kPageLayout) {
        m_results.rasterKey = dde::SelectedKey(m_layoutPopup, m_rasters);
    } else if (widgetId == view_document_settings::kVisible) {
        m_results.visibleComponents = dde::SelectedKey(m_visiblePopup, m_visible);
    } else if (widgetId == view_document_settings::kNumbering) {
        m_results.document.dokpods = static_cast<int16_t>(dde::SelectedKey(m_numberingPopup, m_numbering));
    } else if (widgetId == view_document_settings::kInfo) {
        m_results.document.dokinfc = dde::EditText(m_info);
    } else if (widgetId == view_document_settings::kName) {
        m_results.variantName = dde::EditText(m_name);
    } else if (widgetId == view_document_settings::kChooseTemplate) {
        ChooseTemplate();
    } else if (const int32_t edit = widgetId - view_document_settings::kField1Edit; edit >= 0 && edit < kFieldCount) {
        // Checking waits for event 2; text left uncommitted after other events is picked up by the
        // CommitEdit call in OnOk.
        if (event == 2)
            CommitEdit(edit);
    } else if (const int32_t popup = widgetId - view_document_settings::kField1Popup;
               popup >= 0 && popup < kFieldCount) {
        if (const fdfData *definition = Definition(popup)) {
            m_selected[popup] = m_popups[popup]->GetSelectedIndex();
            const bool last = m_selected[popup] == m_entries[popup].GetCount() - 1;
            // Custom values are tested before multiple values, matching the caption FillRows
            // chose: a field with both flags shows the custom entry and opens the text dialog.
            if ((definition->fdfflgi & kCustomValue) && last) {
                DlgEditText dialog(DlgEditText::kTextMode);
                dialog.text = dde::EditText(m_edits[popup]);
                // An empty text can be confirmed too, which clears the custom value.
                dialog.minLength = 0;
                if (dialog.DoModal() == 0 && dialog.GetResult() == dialog.GetOkButtonId())
                    m_edits[popup]->SetText(dialog.text);
            } else if ((definition->fdfflgi & kMultipleValues) && last) {
                ChooseValues(popup);
            } else if (definition->fdfflgi & (kCustomValue | kMultipleValues)) {
                // An ordinary entry was chosen, so a custom or multiple value shown earlier no
                // longer applies.
                m_edits[popup]->SetText(ZTWString());
            }
        }
    } else if (const int32_t button = widgetId - view_document_settings::kField1Choose;
               button >= 0 && button < kFieldCount) {
        const fdfData *definition = Definition(button);
        // The same limits under which FillRows shows the button.
        if (definition && definition->fdftyps == 1 && definition->fdflens > dde::kLongText) {
            DlgEditMultyText dialog;
            dialog.title = definition->fdfbezc;
            dialog.text = dde::EditText(m_edits[button]);
            dialog.maxLength = definition->fdflens;
            if (dialog.DoModal() == 0 && dialog.GetResult() == dialog.GetOkButtonId()) {
                m_edits[button]->SetText(dialog.text);
                // Runs the text through the same path as typed input, so that m_values agrees with
                // the edit.
                CommitEdit(button);
            }
        }
    }
    UpdateControls();
}

// OK needs a name of 1 to kMaxNameLength characters and a value in each mandatory field. The loop
// stops at the first field that fails, and undefined or optional fields do not count.
void DlgDocEdit::UpdateControls() {
    if (!m_name)
        return;
    const int32_t nameLength = dde::EditText(m_name).GetLength();
    bool ok = nameLength >= 1 && nameLength <= kMaxNameLength;
    for (int32_t r = 0; ok && r < kFieldCount; ++r) {
        const fdfData *definition = Definition(r);
        if (!definition || Optional(r))
            continue;
        if (definition->fdfmnukeys != 0) {
            const int32_t count = m_entries[r].GetCount();
            const int32_t at = m_selected[r];
            // A menu with a single entry leaves nothing to choose and passes without looking at
            // the selection.
            ok = count == 1 || (at >= 0 && at < count && m_entries[r].GetKeyAt(at) != dde::kKeyEmpty);
        } else {
            ok = dde::EditText(m_edits[r]).GetLength() > 0;
        }
    }
    EnableControl(GetOkButtonId(), ok ? 1 : 0);
    // The box needs a loaded document, a variant that was not current at opening and the layout
    // rights found in ReadDocument.
    m_current->Enable(!m_document || m_isCurrent || !m_currentEnabled ? 0 : 1);
}

// Undoes the widths FillRows set for rows with a button or an extra entry. A width that was not
// measured is not applied.
void DlgDocEdit::RestoreEditWidths() {
    for (IxEdit *edit : m_edits)
        if (edit && m_editWidth > 0)
            edit->SetSize(m_editWidth, dde::Height(edit));
}

// Looks up who holds the file of the document's current variant, the one that would be replaced,
// not the variant being edited. `locked` becomes 1 only when a holder's name was found; a document
// without a current variant answers 0 with an empty name.
int32_t DlgDocEdit::CurrentVariantLock(ZTWString &user, int32_t &locked) const {
    user = ZTWString();
    locked = 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory || !m_document)
        return ZTErr::SQL_NOSRV;
    const int32_t current = m_results.document.dokdvakeyi;
    if (current == 0)
        return 0;
    dvfData file;
    file.Clear();
    int32_t rc = ClientDvfMgr(factory).LoadOne(current, m_variant.dvakavkeyi, file);
    // Key 0 means no file was found for that variant, so there is no lock to ask about.
    if (rc == 0 && file.dvfkeyi != 0)
        rc = ClientDvfMgr(factory).LockHolder(dvfKeyObj(file.dvfkeyi), user);
    locked = rc == 0 && user.GetLength() > 0 ? 1 : 0;
    return rc;
}

// Collects the final values in a fixed order: name and info text, the lock question, then the ten
// fields. The question comes before the fields because refusing it returns to the open dialog.
void DlgDocEdit::OnOk() {
    using namespace dlg_doc_edit;
    if (!m_name) {
        IxDialog::OnOk();
        return;
    }
    RestoreEditWidths();
    m_results.variantName = dde::EditText(m_name);
    m_results.document.dokinfc = dde::EditText(m_info);
    ZTWString holder;
    int32_t locked = 0;
    const int32_t rc = CurrentVariantLock(holder, locked);
    // Matters only when this dialog is to change the current variant; for one that is already
    // current the box is disabled and the question is skipped.
    if (rc == 0 && m_current->IsEnabled() && m_current->IsChecked() && locked) {
        bool keep = false;
        // The user's own lock may be overridden after a question. For another holder there is only
        // a message, and `keep` stays false.
        if (holder.CompareNoCase(m_userName) == 0) {
            keep = IxModalAlert(dde::Text(m_app, kOwnLockQuestion), IxAlertOk | IxAlertCancel, 1, IxAlertOk) == IxAlertOk;
        } else {
            ZTWString text = dde::Text(m_app, kOtherLockStart);
            text += holder;
            text += dde::Text(m_app, kOtherLockEnd);
            ZTDiscard(IxModalAlert(text, IxAlertOk, 2, IxAlertOk), "a message with OK alone");
        }
        if (!keep) {
            // The tick is removed and the dialog stays open, so the user can confirm again without
            // making the variant current.
            m_current->SetChecked(0);
            m_results.makeCurrent = 0;
            UpdateControls();
            return;
        }
    }
    for (int32_t r = 0; r < kFieldCount; ++r) {
        const fdfData *definition = Definition(r);
        ZTWString value;
        if (definition && definition->fdfmnukeys != 0) {
            const int32_t at = m_popups[r]->GetSelectedIndex();
            const int32_t count = m_entries[r].GetCount();
            if (at >= 0 && at < count) {
                // The extra entry stands for the text in the edit, so its caption must not be
                // stored. The empty entry likewise stores an empty text instead of its label.
                if (WithExtraEntry(r) && at == count - 1)
                    value = dde::EditText(m_edits[r]);
                else if (m_entries[r].GetKeyAt(at) != kKeyEmpty)
                    value = *m_entries[r].GetTextAt(at);
            }
        } else if (definition) {
            // Checks text that was typed but not yet committed, so that m_values holds the
            // accepted form before it is stored.
            CommitEdit(r);
            value = m_values[r];
        }
        FreeField(m_results.document, r) = value;
    }
    // An error from the lock lookup is reported only now; the dialog then stays open with the
    // collected values and is not confirmed.
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    IxDialog::OnOk();
}

void DlgDocEdit::OnCancel() {
    RestoreEditWidths();
    IxDialog::OnCancel();
}
