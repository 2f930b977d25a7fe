/*
 * Lets the user pick which of a job's attachments to open and, for a document, in which folio
 * version and layout variant. A tree selection is reduced to one current item; its lists are
 * loaded from the managers, fitted to the stored defaults by SyncPopup and turned into the keys in
 * m_params. UpdateState then judges from these keys whether the choice is complete and reports it
 * through the modified flag of the shared job data. SetJobData and CreateControls have to come
 * before InitControls, and InitControls before LoadSettings, since the saved item is looked up in
 * the controller.
 */
#include "modules/jobs/PalJobAttachOpen.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/bldData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/pavData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientPavMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/jobs/DlgJob.h"
#include "modules/jobs/JobAttachTreeController.h"
#include "modules/jobs/JobDialogData.h"

#include <new>

namespace pal_job_attach_open {

constexpr int32_t kEmbeddedKind = 3;
constexpr int32_t kDefaultText = 0x7C001E, kLayoutDefaultText = 0x7C001F, kSelectText = 0x6067C;
// The default code page of the base library for the stored default names.
constexpr int32_t kDefaultCodePage = 0;

// Key and text are both compared, so a real entry that happens to carry the same text is not taken
// for the placeholder. The placeholder's key 0 is what the completeness checks read as nothing
// chosen.
bool StartsWithPlaceholder(const LBArray2 &list) {
    return list.GetCount() > 0 && list.GetKeyAt(0) == 0 && *list.GetTextAt(0) == GetTextById(kSelectText);
}

} // namespace pal_job_attach_open

namespace pjao = pal_job_attach_open;

PalJobAttachOpen::PalJobAttachOpen(IModuleApp *app, DlgJob *dialog)
    : IxPallete(kWindowId, kResourceId, DlgJob::kWindowId, pjao::kEmbeddedKind, kTitleText, -1), m_app(app),
      m_dialog(dialog) {}

// The tree lets go of the controller before it is deleted, otherwise it would be left with a
// pointer to freed memory. The app, the dialog and the job data are borrowed and not deleted here.
PalJobAttachOpen::~PalJobAttachOpen() {
    if (m_tree)
        m_tree->SetController(nullptr);
    delete m_controller;
}

void PalJobAttachOpen::CreateControls() {
    m_folioBox = new (std::nothrow) IxCheckBox(this, view_pal_job_attach_open::kDefault, pjao::kDefaultText);
    m_layoutBox =
        new (std::nothrow) IxCheckBox(this, view_pal_job_attach_open::kLayoutDefault, pjao::kLayoutDefaultText);
    m_folioPopup = new (std::nothrow) IxPopup(this, view_pal_job_attach_open::kFolioVersionPopup);
    m_layoutPopup = new (std::nothrow) IxPopup(this, view_pal_job_attach_open::kLayoutVariantPopup);
    m_tree = new (std::nothrow) IxTreeCtrl(this, kTree);
    if (!m_folioBox || !m_layoutBox || !m_folioPopup || !m_layoutPopup || !m_tree) {
        IxErrorAlert(ZTErr::ALLOCERR);
        // A null m_tree marks the tab as having no usable controls: InitControls, OnControlEvent
        // and UpdateState then return before they touch the popups and boxes.
        m_tree = nullptr;
        return;
    }
    if (AttachControls({m_folioBox, m_layoutBox, m_folioPopup, m_layoutPopup, m_tree}) != 0)
        m_tree = nullptr;
}

// Without a tree or job data nothing is set up and m_controller stays null, which the event
// handler and LoadSettings test for.
void PalJobAttachOpen::InitControls() {
    if (!m_tree || !m_data)
        return;
    m_controller = new (std::nothrow) JobAttachTreeController(m_app);
    if (!m_controller) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    m_controller->LoadIcons(kDocumentIcon, kAssetIcon);
    // Several items can be selected at once, which is why OnTreeSelection has to settle on one
    // current item.
    m_tree->SetMultiSelect(1);
    m_tree->SetClickSelect(1);
    m_tree->SetController(m_controller);
    if (const int32_t rc = m_controller->SetAttachments(m_data->documents, m_data->assets))
        IxErrorAlert(rc);
    UpdateState();
}

// Gives -1 when nothing is selected or there is no tree. With several items it is the first node
// the tree reports, which need not be the item OnTreeSelection made current.
int32_t PalJobAttachOpen::FirstSelectedItem() const {
    ZTKeyArr selected;
    if (m_tree)
        m_tree->GetSelectedNodes(selected);
    return selected.GetCount() > 0 ? selected.GetAt(0) : -1;
}

// On this tab the modified flag says whether the choice can be opened, not whether something was
// edited, so it also goes back to 0.
void PalJobAttachOpen::SetValid(int32_t valid) {
    if (m_data)
        m_data->SetModified(valid);
}

void PalJobAttachOpen::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_tree || !m_data || !m_controller)
        return;
    const int32_t was = m_data->modified;
    // Gives the text and key of the selected entry, or an empty text and key 0 when the index lies
    // outside the list. The index is applied to the list directly, so the list has to match what
    // the popup shows.
    auto chosenText = [](const IxPopup *popup, const LBArray2 &list, int32_t *key) {
        const int32_t at = popup->GetSelectedIndex();
        *key = at >= 0 && at < list.GetCount() ? list.GetKeyAt(at) : 0;
        return at >= 0 && at < list.GetCount() ? *list.GetTextAt(at) : ZTWString();
    };
    switch (widgetId) {
    case view_pal_job_attach_open::kFolioVersionPopup: {
        // The chosen key goes straight into the open parameters. Picking a name other than the
        // default unticks the box but keeps the stored default name.
        const ZTWString text = chosenText(m_folioPopup, m_folios, &m_params._nPavKey);
        m_folioDefault = text == m_defaultFolioName ? 1 : 0;
        m_folioBox->SetChecked(m_folioDefault);
        break;
    }
    case view_pal_job_attach_open::kLayoutVariantPopup: {
        const ZTWString text = chosenText(m_layoutPopup, m_layouts, &m_params._nDvaKey);
        m_layoutDefault = text == m_defaultLayoutName ? 1 : 0;
        m_layoutBox->SetChecked(m_layoutDefault);
        break;
    }
    case view_pal_job_attach_open::kDefault: {
        m_folioDefault = m_folioBox->IsChecked();
        int32_t key = 0;
        const ZTWString text = chosenText(m_folioPopup, m_folios, &key);
        // The key test keeps the placeholder's text from being stored as the default name.
        // Unticking drops just the flag; SyncPopup then brings the placeholder back and finds the
        // chosen entry again by its key.
        if (m_folioDefault && key != 0)
            m_defaultFolioName = text;
        SyncFolioVersionPopup();
        break;
    }
    case view_pal_job_attach_open::kLayoutDefault: {
        m_layoutDefault = m_layoutBox->IsChecked();
        int32_t key = 0;
        const ZTWString text = chosenText(m_layoutPopup, m_layouts, &key);
        // The name is taken as the list shows it, so for the standard variant it includes the
        // bullet mark.
        if (m_layoutDefault && key != 0)
            m_defaultLayoutName = text;
        SyncLayoutVariantPopup();
        break;
    }
    case kTree:
        OnTreeSelection();
        break;
    default:
        return;
    }
    UpdateState();
    if (m_data->modified != was && m_dialog)
        m_dialog->UpdateControls();
}

// Runs for a click in the tree and from LoadSettings after the preselection. With nothing selected
// the lists and keys stay as they were and just the validity drops.
void PalJobAttachOpen::OnTreeSelection() {
    ZTKeyArr selected;
    m_tree->GetSelectedNodes(selected);
    if (selected.GetCount() == 0) {
        SetValid(0);
        return;
    }
    ZTObjArr documents, assets;
    ZTDiscard(m_controller->GetSelectedDocuments(documents), "out of memory nothing reads as selected");
    ZTDiscard(m_controller->GetSelectedAssets(assets), "out of memory nothing reads as selected");
    // The current item is the first selected document, else the first selected asset, so
    // that assets alone can be opened as well.
    int32_t item = -1;
    if (documents.GetCount() > 0) {
        const auto *document = static_cast<const dokKeyObj *>(documents.GetAt(0));
        item = m_controller->FindItem(document->dokkeyi, document->dokkavkeyi, JobAttachTreeController::kDocument);
    } else if (assets.GetCount() > 0) {
        item = m_controller->FindItem(static_cast<const bldKeyObj *>(assets.GetAt(0))->bldkeyi, -1,
                                      JobAttachTreeController::kAsset);
    }
    OnItemSelected(item);
    // A document needs all three keys, an asset just its own. SelectItem has reset m_assetKey for
    // a document, so an asset chosen earlier cannot make an incomplete document pass.
    const bool complete = m_params._nPavKey != 0 && m_params._nKavKey != 0 && m_params._nDvaKey != 0;
    SetValid((documents.GetCount() > 0 || assets.GetCount() > 0) && (complete || m_assetKey != 0) ? 1 : 0);
}

// SelectItem has to come first: it fills the lists from which the two sync methods derive the
// folio and layout keys.
void PalJobAttachOpen::OnItemSelected(int32_t item) {
    SelectItem(item);
    if (m_folios.GetCount() > 0) {
        m_folioBox->SetChecked(m_folioDefault);
        SyncFolioVersionPopup();
    } else {
        // An empty list must not go through SyncPopup, which would insert the placeholder into it.
        // The key is set to 0 here instead, so that none is left from the previous item.
        m_folioPopup->SetItems(m_folios, -1);
        m_folioBox->SetChecked(0);
        m_params._nPavKey = 0;
    }
    if (m_layouts.GetCount() > 0) {
        m_layoutBox->SetChecked(m_layoutDefault);
        SyncLayoutVariantPopup();
    } else {
        m_layoutPopup->SetItems(m_layouts, -1);
        m_layoutBox->SetChecked(0);
        m_params._nDvaKey = 0;
    }
    UpdateState();
}

// The lists, document key and asset key are cleared before the test for -1, so that an unknown
// item leaves none of them behind. The old folio and layout keys stay, because SyncPopup uses them
// to find the same entry in the new lists.
void PalJobAttachOpen::SelectItem(int32_t item) {
    m_folios.Clear();
    m_layouts.Clear();
    m_params._nDokKey = 0;
    m_assetKey = 0;
    m_current = item;
    if (item == -1)
        return;
    int32_t key = 0, variant = 0;
    m_kind = m_controller->GetItemKind(item, key, variant);
    if (m_kind == JobAttachTreeController::kAsset) {
        m_assetKey = key;
    } else if (m_kind == JobAttachTreeController::kDocument) {
        m_params._nDokKey = key;
        m_params._nKavKey = variant;
        int32_t rc = LoadLayoutVariants(dokKeyObj(key, variant));
        if (rc == 0)
            rc = LoadFolioVersions(dokKeyObj(key, variant));
        // A failure in either load empties both lists. OnItemSelected then sets both keys to 0,
        // and the document cannot count as complete.
        if (rc != 0) {
            IxErrorAlert(rc);
            m_folios.Clear();
            m_layouts.Clear();
        }
    }
}

// Lists the document's layout variants for which a file exists. The document row is read for the
// key of its standard variant, which gets the mark. Without a factory the list stays empty and the
// result is 0, so no alert appears.
int32_t PalJobAttachOpen::LoadLayoutVariants(const dokKeyObj &document) {
    m_layouts.Clear();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    dokData row;
    int32_t rc = ClientDokMgr(factory).LoadByKey(document, row, 0);
    ZTObjArr variants, files;
    if (rc == 0) {
        // Every layout variant of the document, whatever its project variant.
        ClientDvaMgr layouts(factory);
        ZTObjArr keys;
        rc = layouts.LoadKeysOfDocument(document.dokkeyi, keys);
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
            dvaData variant;
            rc = layouts.LoadByKey(*static_cast<const dvaKeyObj *>(keys.GetAt(i)), variant);
            if (rc == 0)
                rc = variants.Add(variant);
        }
    }
    if (rc == 0) {
        ZTObjArr documents;
        rc = documents.Add(document);
        if (rc == 0)
            rc = ClientDvfMgr(factory).LoadByDocuments(documents, 1, files);
    }
    // Collects the variants named by a file, each once however many files name it. With variants
    // 5, 6 and 7 and files for 5 and 7, the loop below lists 5 and 7.
    ZTKeyArr withFile;
    for (int32_t i = 0; rc == 0 && i < files.GetCount(); ++i)
        if (const auto *file = dynamic_cast<const dvfData *>(files.GetAt(i)))
            rc = withFile.AddUnique(file->dvfdvakeyi);
    for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
        const auto *variant = dynamic_cast<const dvaData *>(variants.GetAt(i));
        if (!variant || withFile.Find(variant->dvakeyi) < 0)
            continue;
        ZTWString label = variant->dvabezc;
        if (variant->dvakeyi == row.dokdvakeyi) {
            const char16_t mark[] = {u' ', kBullet, 0};
            label += mark;
        }
        rc = m_layouts.Add(label, variant->dvakeyi);
    }
    // A list cut short would look like the full choice, so a failure leaves none.
    if (rc != 0) {
        m_layouts.Clear();
        return rc;
    }
    // Sorting has to be done before the popup gets the list, because its selection is read back as
    // an index into this list.
    ZTDiscard(m_layouts.SortByText(1), "unsorted variants are still all there");
    return 0;
}

// Fills m_folios with the name and key of each folio version found; unlike the layout variants
// they are not checked for files.
int32_t PalJobAttachOpen::LoadFolioVersions(const dokKeyObj &document) {
    m_folios.Clear();
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr rows;
    int32_t rc = ClientPavMgr(factory).LoadByDok(document, rows);
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i)
        if (const auto *folio = dynamic_cast<const pavData *>(rows.GetAt(i)))
            rc = m_folios.Add(folio->pavbezc, folio->pavkeyi);
    if (rc != 0) {
        m_folios.Clear();
        return rc;
    }
    ZTDiscard(m_folios.SortByText(1), "unsorted folio versions are still all there");
    return 0;
}

// Brings the list, popup, box, flag and key into one state. The placeholder leaves the list when
// the default entry is selected or there is just one entry; otherwise it stands first, and the
// entry is looked up by the key held so far.
void PalJobAttachOpen::SyncPopup(IxPopup *popup, LBArray2 &list, const ZTWString &defaultName, int32_t &defaultFlag,
                                 IxCheckBox *box, int32_t &key) {
    int32_t count = list.GetCount();
    if (count == 0)
        defaultFlag = 0;
    int32_t at = -1;
    const int32_t shown = popup->GetSelectedIndex();
    // A shown entry with a real key goes before the default name. The name is looked up just when
    // nothing or the placeholder is shown, and finding it turns the default flag on.
    if (shown >= 0 && shown < count && list.GetKeyAt(shown) != 0) {
        at = shown;
    } else if (defaultName.GetLength() > 0) {
        at = list.FindText(defaultName);
        if (at >= 0)
            defaultFlag = 1;
    }
    // Take A, B and C with keys 11, 12 and 13 and nothing shown. With B as default name, at is 1,
    // no placeholder is added and key becomes 12. With no default name and key 0, the placeholder
    // makes four entries, entry 0 is selected and key stays 0, so the choice is incomplete.
    if ((at != -1 && defaultFlag == 1) || count == 1) {
        if (pjao::StartsWithPlaceholder(list)) {
            ZTDiscard(list.RemoveAt(0), "removing an entry that exists");
            // Removing entry 0 moves the others up by one, so an entry found at 2 is now at 1.
            --at;
        }
    } else {
        if (!pjao::StartsWithPlaceholder(list))
            ZTDiscard(list.InsertAt(0, GetTextById(pjao::kSelectText), 0), "out of memory no placeholder");
        // Looked up after the insertion, so the index already counts the placeholder. A key from
        // another document that is not in this list gives no entry, and the placeholder is
        // selected.
        at = key != 0 ? list.FindKey(key) : -1;
        defaultFlag = 0;
    }
    count = list.GetCount();
    const int32_t select = count == 1 ? 0 : (at >= 0 ? at : 0);
    popup->SetItems(list, select);
    // A single entry is chosen without being the default, so its box stays unticked.
    box->SetChecked(defaultFlag == 1 && count > 1 ? 1 : 0);
    key = select >= 0 && select < count ? list.GetKeyAt(select) : 0;
}

void PalJobAttachOpen::SyncFolioVersionPopup() {
    SyncPopup(m_folioPopup, m_folios, m_defaultFolioName, m_folioDefault, m_folioBox, m_params._nPavKey);
}

void PalJobAttachOpen::SyncLayoutVariantPopup() {
    SyncPopup(m_layoutPopup, m_layouts, m_defaultLayoutName, m_layoutDefault, m_layoutBox, m_params._nDvaKey);
}

// Judges the choice from the tree selection and the keys, then enables the controls to match. It
// reads the keys as they are, so the lists have to be synchronised before.
void PalJobAttachOpen::UpdateState() {
    if (!m_tree)
        return;
    const int32_t current = FirstSelectedItem();
    const bool complete = m_params._nPavKey != 0 && m_params._nKavKey != 0 && m_params._nDvaKey != 0;
    SetValid(current != -1 && (complete || m_assetKey != 0) ? 1 : 0);
    if (m_dialog)
        m_dialog->UpdateControls();
    // SyncPopup has already chosen a single entry, so the popups and boxes are of use from two
    // entries on. A box also needs a real key, since the placeholder cannot become the default.
    m_folioBox->Enable(m_params._nPavKey != 0 && m_folios.GetCount() > 1 ? 1 : 0);
    m_layoutBox->Enable(m_params._nDvaKey != 0 && m_layouts.GetCount() > 1 ? 1 : 0);
    m_folioPopup->Enable(m_folios.GetCount() > 1 ? 1 : 0);
    m_layoutPopup->Enable(m_layouts.GetCount() > 1 ? 1 : 0);
}

// A job with exactly one attachment gets that one, whatever was saved. Otherwise the saved kind
// decides which of the saved keys is searched for; a kind other than document is treated as an
// asset.
int32_t PalJobAttachOpen::FindSavedItem(int32_t kind, const dokKeyObj &document, const bldKeyObj &asset) const {
    if (!m_controller || !m_data)
        return -1;
    if (m_data->documents.GetCount() + m_data->assets.GetCount() == 1) {
        if (m_data->documents.GetCount() == 1) {
            const auto *only = static_cast<const dokKeyObj *>(m_data->documents.GetAt(0));
            return m_controller->FindItem(only->dokkeyi, only->dokkavkeyi, JobAttachTreeController::kDocument);
        }
        return m_controller->FindItem(static_cast<const bldKeyObj *>(m_data->assets.GetAt(0))->bldkeyi, -1,
                                      JobAttachTreeController::kAsset);
    }
    if (kind == JobAttachTreeController::kDocument)
        return m_controller->FindItem(document.dokkeyi, document.dokkavkeyi, JobAttachTreeController::kDocument);
    return m_controller->FindItem(asset.bldkeyi, -1, JobAttachTreeController::kAsset);
}

// Restores the last choice as far as this job has it. The keys and default names are read before
// OnTreeSelection, because SyncPopup fits the new lists to them: a default name found in the list
// wins over the saved key.
void PalJobAttachOpen::LoadSettings(ZTWConfig &config) {
    config.GetLong("Pagvar", m_params._nPavKey, 0);
    config.GetLong("Docvar", m_params._nDvaKey, 0);
    config.GetLong("Objtyp", m_kind, 0);
    config.GetBool("PavChBox", m_folioDefault, 0);
    config.GetBool("DvaChBox", m_layoutDefault, 0);
    ZTString name;
    config.GetStringA("DefPavName", name, pjao::kDefaultCodePage, "");
    m_defaultFolioName = ZTStringToWide(name, pjao::kDefaultCodePage);
    config.GetStringA("DefDvaName", name, pjao::kDefaultCodePage, "");
    m_defaultLayoutName = ZTStringToWide(name, pjao::kDefaultCodePage);
    config.GetLong("Dokkeyi", m_params._nDokKey, 0);
    config.GetLong("Kavkeyi", m_params._nKavKey, 0);
    config.GetLong("Pickeyi", m_assetKey, 0);
    // The saved asset is looked for as well, so that an asset can be preselected too.
    m_current = FindSavedItem(m_kind, dokKeyObj(m_params._nDokKey, m_params._nKavKey), bldKeyObj(m_assetKey));
    if (m_current > 0 && m_tree) {
        ZTKeyArr one;
        ZTDiscard(one.Add(m_current), "out of memory nothing is preselected");
        m_tree->SetSelectedNodes(one);
    }
    if (m_tree && m_controller) {
        OnTreeSelection();
        UpdateState();
    }
}

// The default names are written in the code page LoadSettings reads them with; the two have to
// stay the same.
void PalJobAttachOpen::SaveSettings(ZTWConfig &config) {
    ZTDiscard(config.SetLong(ZTWString(u"Pagvar"), m_params._nPavKey), "settings are kept as the file allows");
    ZTDiscard(config.SetLong(ZTWString(u"Katvar"), m_params._nKavKey), "settings are kept as the file allows");
    ZTDiscard(config.SetLong(ZTWString(u"Docvar"), m_params._nDvaKey), "settings are kept as the file allows");
    ZTDiscard(config.SetLong(ZTWString(u"Objtyp"), m_kind), "settings are kept as the file allows");
    ZTDiscard(config.SetString(ZTWString(u"PavChBox"), ZTWString(m_folioDefault ? u"y" : u"n")), "as allowed");
    ZTDiscard(config.SetString(ZTWString(u"DvaChBox"), ZTWString(m_layoutDefault ? u"y" : u"n")), "as allowed");
    ZTDiscard(config.SetStringA(ZTWString(u"DefPavName"), ZTWideToString(m_defaultFolioName, pjao::kDefaultCodePage),
                                pjao::kDefaultCodePage),
              "settings are kept as the file allows");
    ZTDiscard(config.SetStringA(ZTWString(u"DefDvaName"), ZTWideToString(m_defaultLayoutName, pjao::kDefaultCodePage),
                                pjao::kDefaultCodePage),
              "settings are kept as the file allows");
    ZTDiscard(config.SetLong(ZTWString(u"Dokkeyi"), m_params._nDokKey), "settings are kept as the file allows");
    ZTDiscard(config.SetLong(ZTWString(u"Kavkeyi"), m_params._nKavKey), "settings are kept as the file allows");
    ZTDiscard(config.SetLong(ZTWString(u"Pickeyi"), m_assetKey), "settings are kept as the file allows");
}

// The tree is asked again for the selected documents, and params is filled just when there is
// exactly one. With none or several it is left untouched, while the selected assets are fetched in
// either case.
void PalJobAttachOpen::GetOpenParameters(DocParam &params, ZTObjArr &assets) {
    ZTObjArr documents;
    ZTDiscard(m_controller ? m_controller->GetSelectedDocuments(documents) : 0, "nothing reads as selected");
    if (documents.GetCount() == 1) {
        const auto *document = static_cast<const dokKeyObj *>(documents.GetAt(0));
        m_params._nAction = kOpenForWriting;
        m_params._nDokKey = document->dokkeyi;
        m_params._nKavKey = document->dokkavkeyi;
        params.Assign(m_params);
    }
    ZTDiscard(m_controller ? m_controller->GetSelectedAssets(assets) : 0, "nothing reads as selected");
}
