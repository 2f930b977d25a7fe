/*
 * Fills the controls of one tab from a shared row, reacts to input and writes the result back.
 * SetContext comes first, then CreateControls, then InitControls, which loads the lists before the
 * values that are looked up in them. StoreToRow carries the controls into the row that belongs to
 * the dialog, and Commit passes that row and the keywords to the connector, so StoreToRow has to
 * run before Commit for input to be saved. Keywords live beside the row as a key list and a
 * display text, both replaced together by LoadKeywords. The mode and the user's rights decide
 * which controls accept input.
 */
#include "modules/picturesui/dialogs/PalZentImage.h"

#include "data/views/PalZentImage.h"
#include "modules/picturesui/dialogs/DlgImageKeyWords.h"
#include "modules/picturesui/dialogs/DlgZentImage.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModConfigPtr.h"
#include "modules/picturesui/dialogs/ImageDataRules.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/value/ZTCheckFieldValue.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/bkzData.h"
#include "datamodel/bldData.h"
#include "datamodel/btyData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "managers/impl/IImageTypeMgr.h"
#include "managers/objects/ImageType.h"
#include "managers/proxies/ClientBkzMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ClientSlwMgr.h"
#include "datamodel/slwData.h"
#include "managers/proxies/ImageRightsMgr.h"
#include "managers/proxies/MenuInfoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "app/contracts/IModPict.h"
#include "app/core/ModPictPtr.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

#include <algorithm>
#include <new>
#include <vector>

namespace vesk::modPict {

namespace pal_zent_image {

constexpr int32_t kOnText = 0x1000E;
constexpr int32_t kYesText = 0x10008;
constexpr int32_t kNoText = 0x10009;
// The labels of the fields, with their texts, in the order they are made.
constexpr int32_t kLabels[][2] = {
    {view_pal_zent_image::kName, 0x6C0004},      {view_pal_zent_image::kInfo, 0x6C0006},
    {view_pal_zent_image::kCreatedBy, 0x6C0007}, {view_pal_zent_image::kChangedBy, 0x6C000A},
    {view_pal_zent_image::kValidFrom, 0x6C000D}, {view_pal_zent_image::kValidTo, 0x6C000E},
    {view_pal_zent_image::kOn, 0x6C0008},        {view_pal_zent_image::kChangedOnLabel, 0x6C000B},
    {view_pal_zent_image::kAssetType, 0x6C0011}, {view_pal_zent_image::kKeywords, 0x6C001B},
    {view_pal_zent_image::kFileName, 0x6C001A}};
// The position here is the index into m_edits. The name field must stay first, because
// CreateControls takes m_edits[0] as m_name.
constexpr int32_t kEditIds[10] = {view_pal_zent_image::kNameEdit,      view_pal_zent_image::kInfoEdit,
                                  view_pal_zent_image::kCreatedByEdit, view_pal_zent_image::kChangedByEdit,
                                  view_pal_zent_image::kOnEdit,        view_pal_zent_image::kChangedOn,
                                  view_pal_zent_image::kValidFromEdit, view_pal_zent_image::kValidToEdit,
                                  view_pal_zent_image::kKeywordsEdit,  view_pal_zent_image::kFileNameEdit};
// The yes/no labels with their texts, in the order of PalZentImage::kYesNo.
constexpr int32_t kYesNoLabels[PalZentImage::kYesNoCount][2] = {
    {view_pal_zent_image::kLayout, 0x6C0013},         {view_pal_zent_image::kPlaceholder, 0x6C0014},
    {view_pal_zent_image::kColorCorrected, 0x6C0015}, {view_pal_zent_image::kBlackWhite, 0x6C0021},
    {view_pal_zent_image::kDonTUse, 0x6C000F},        {view_pal_zent_image::kLocked, 0x6C0016},
    {view_pal_zent_image::kUsed, 0x6C0018},           {view_pal_zent_image::kVisibleForAll, 0x6C0017}};
// Indexes into kYesNo, kYesNoLabels, m_yesNo and m_yesNoLabels, so the orders must agree. The
// first six also match the flags arrays in FillControls and StoreToRow; a new value put among them
// would shift which column a popup is stored in.
enum YesNo { kLayout, kPlaceholder, kCorrected, kBlackWhite, kDontUse, kLocked, kUsed, kVisible };

// The content language the user works in; 0 without the context module.
int32_t CurrentLanguage() {
    LanguageContext current;
    if (ModContextPtr context; context)
        context->GetLanguage(current);
    return current.m_contentLanguage.lankeyi;
}

// "Language for keywords" of the settings module; 0 without it.
int32_t KeywordLanguage() {
    ModConfigPtr settings;
    const ConfigData *data = settings ? settings->GetConfigData() : nullptr;
    return data ? data->KeywordLanguage : 0;
}

IModPict *PicturesModule() {
    ModPictPtr handle;
    return handle.Get();
}

ZTWString DateText(const ZTDatum &date) {
    if (date.IsNull())
        return ZTWString();
    // The fifth of March 2024 becomes "05.03.2024", the same pattern ParsedDate reads, so a date
    // survives being shown and stored again.
    ZTString out;
    ZTDiscard(date.Format(out, "%d.%m.%Y"), "formatting always succeeds");
    return ZTWStringFromUTF8(out);
}

// A date field's text as a date; a text that is no date leaves the null date.
ZTDatum ParsedDate(const ZTWString &text) {
    ZTDatum date;
    ZTWString normalised;
    if (text.GetLength() == 0 || text.GetLength() > 1000 || !ZTCheckFieldValue(text, 4, normalised))
        return date;
    // The normalised text is parsed, not the typed one. A failed parse is reset to null, so
    // callers need to test only IsNull and no error code.
    if (date.Parse(ZTWideToString(normalised, 0), ZTString("%d.%m.%Y")) != 0)
        date.SetNull();
    return date;
}

// A missing popup or one without a selection (index -1) counts as entry 0, which is "No" in the
// yes/no popups. The result can therefore go into a flag column directly.
int16_t Entry(IxPopup *popup) {
    const int32_t at = popup ? popup->GetSelectedIndex() : -1;
    return int16_t(at < 0 ? 0 : at);
}

} // namespace pal_zent_image

namespace pzi = pal_zent_image;

// Makes the conversion used by this tab available outside this file, so that other date fields can
// show dates in the same form.
ZTWString DateFieldText(const ZTDatum &date) {
    return pzi::DateText(date);
}

ZTDatum ParsedDateField(const ZTWString &text) {
    return pzi::ParsedDate(text);
}

// Dialog and row are held by reference and must outlive the tab. The connector is still null here,
// and the methods that need it test for that.
PalZentImage::PalZentImage(DlgZentImage &dialog, bldData &row)
    : IxPallete(kWindowId, kResourceId, DlgZentImage::kWindowId, 3, kTitleText, -1), m_dialog(dialog), m_row(row) {}

PalZentImage::~PalZentImage() = default;

// Only stores the values. Mode and connector are read by LoadLists, FilterAssetTypes and
// FillControls, so a call after InitControls does not change what the tab already shows. The
// connector is not deleted here.
void PalZentImage::SetContext(ZentPictCon2 *connector, int32_t mode, int32_t imageKey) {
    m_connector = connector;
    m_mode = mode;
    m_imageKey = imageKey;
}

// An id outside kEditIds gives null, and so does a known id before the controls are made. Callers
// use the result without testing it, so they must pass an id from the table and check Ready()
// first.
IxEdit *PalZentImage::Edit(int32_t widgetId) const {
    for (int32_t i = 0; i < 10; ++i)
        if (pzi::kEditIds[i] == widgetId)
            return m_edits[i];
    return nullptr;
}

// Works in two passes: first the controls are created and collected, then they are attached in the
// order of creation. Nothing is attached unless every allocation succeeded.
void PalZentImage::CreateControls() {
    std::vector<IxControl *> controls;
    bool complete = true;
    auto keep = [&](IxControl *control) {
        // Once one control is null this stays false, so a single failed allocation is still known
        // after the later ones succeed.
        complete = complete && control;
        controls.push_back(control);
    };
    for (const auto &label : pzi::kLabels)
        keep(new (std::nothrow) IxStaticText(this, label[0], label[1]));
    for (int32_t i = 0; i < 10; ++i)
        keep(m_edits[i] = new (std::nothrow) IxEdit(this, pzi::kEditIds[i], 0));
    keep(m_assetType = new (std::nothrow) IxPopup(this, view_pal_zent_image::kAssetTypePopup));
    keep(m_useBox = new (std::nothrow) IxCheckBox(this, view_pal_zent_image::kUseValuesForOtherAssets, 0x6C0003));
    keep(m_syncBox = new (std::nothrow) IxCheckBox(this, view_pal_zent_image::kSynchronousImport, 0x6C0031));
    for (int32_t i = 0; i < kYesNoCount; ++i)
        keep(m_yesNoLabels[i] =
                 new (std::nothrow) IxStaticText(this, pzi::kYesNoLabels[i][0], pzi::kYesNoLabels[i][1]));
    for (int32_t i = 0; i < kYesNoCount; ++i)
        keep(m_yesNo[i] = new (std::nothrow) IxPopup(this, kYesNo[i]));
    keep(m_keywordButton = new (std::nothrow) IxButton(this, view_pal_zent_image::kEditKeywords, 0x20026));
    int32_t rc = complete ? 0 : ZTErr::ALLOCERR;
    // After the first failure rc stays set and the remaining controls are passed over, so the
    // alert shows the code of that first failure.
    for (IxControl *control : controls)
        if (rc == 0)
            rc = AttachControls({control});
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    // Set last on purpose: Ready() tests m_name, so it becomes true only when the controls exist
    // and are attached. The other methods rely on this and use the control pointers without
    // testing them.
    m_name = m_edits[0];
}

// The lists must be there first, because FillControls finds the row's asset type by its position
// in m_assetTypes. When they cannot be loaded, the fields are not filled.
void PalZentImage::InitControls() {
    if (!Ready())
        return;
    if (const int32_t rc = LoadLists()) {
        IxErrorAlert(rc);
        return;
    }
    if (const int32_t rc = FillControls())
        IxErrorAlert(rc);
}

// Loads in a fixed order: the language before the names read in it, and the asset types before
// they are filtered and given to the popup. The first failure ends the loading.
int32_t PalZentImage::LoadLists() {
    LBArray2 yesNo;
    // "No" is entry 0 and "Yes" entry 1, so a popup's index equals the stored flag. FillControls
    // and StoreToRow use index and value interchangeably and would swap the answers if this order
    // changed.
    if (yesNo.Add(GetTextById(pzi::kNoText), 0) || yesNo.Add(GetTextById(pzi::kYesText), 1))
        return ZTErr::ALLOCERR;
    for (IxPopup *popup : m_yesNo)
        popup->SetItems(yesNo, 0);
    m_language = pzi::CurrentLanguage();
    m_assetTypes.Clear();
    if (m_connector) {
        bool all = false;
        if (const int32_t rc =
                m_connector->GetUserImageTypesIn(m_language, m_assetTypes, m_connector->GetLoginUser(), &all))
            return rc;
    }
    DataModelFactory *factory = m_connector ? m_connector->GetFactory() : nullptr;
    m_projectTypes.Clear();
    if (factory) {
        ZTObjArr rows;
        if (const int32_t rc = ClientKtyMgr(factory).LoadAllKeyNames(lanKeyObj(m_language), rows))
            return rc;
        // Rows of another class are passed over. The list serves ChooseKeywords, which looks up
        // the names of project types by key.
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            if (const auto *row = dynamic_cast<const KeyNameData *>(rows.GetAt(i)))
                if (const int32_t rc = m_projectTypes.Add(row->_aName, row->_nKey))
                    return rc;
        if (const int32_t rc = m_projectTypes.SortByText(1))
            return rc;
    }
    if (const int32_t rc = FilterAssetTypes())
        return rc;
    // The popup gets its entries only after filtering, so that its index and the index in
    // m_assetTypes mean the same type; GetAssetType depends on that. Changing the list later
    // without setting the items again would break it.
    if (m_assetTypes.GetCount() > 0)
        m_assetType->SetItems(m_assetTypes, 0);
    // The Additional tab's user fields choose from these lists.
    if (factory)
        if (const int32_t rc = MenuInfoMgr(factory).LoadMenus(kvtKeyObj(0)))
            return rc;
    return 0;
}

int32_t PalZentImage::FilterAssetTypes() {
    IImageTypeMgr *types = m_connector ? m_connector->GetImageTypeManager() : nullptr;
    if (!types)
        return 0;
    // A new asset or a copy may take a protected type only with the right for it; a copy of an
    // archive asset never goes into an archive type.
    const bool newAsset = m_mode == kModeImport || m_mode == kModeCopy || m_mode == kModeArchiveCopy;
    IModPict *pictures = pzi::PicturesModule();
    const bool protectedDenied = newAsset && pictures && pictures->MayUseProtectedImageType() == 0;
    // Runs from the end because a removal moves the later entries down. With entries 0, 1 and 2,
    // removing 1 puts the old 2 at position 1, and that one has already been checked; counting
    // upwards would skip it.
    for (int32_t i = m_assetTypes.GetCount() - 1; i >= 0; --i) {
        const int32_t key = m_assetTypes.GetKeyAt(i);
        const bool drop = (m_mode == kModeArchiveCopy && types->GetArcsFlag(key) != 0) ||
                          (protectedDenied && types->GetPrtsFlag(key) != 0);
        if (drop)
            if (const int32_t rc = LBArrayRemoveAt(m_assetTypes, i))
                return rc;
    }
    return 0;
}

// Opens the fields first, then writes the values, then closes what the mode and the rights forbid.
// Because of the opening step the outcome does not depend on what an earlier call had locked.
int32_t PalZentImage::FillControls() {
    // A copy, because the asset type may be replaced below for display. The dialog's own row keeps
    // its type until StoreToRow reads the popup.
    bldData row = m_row;
    int32_t result = 0;
    DataModelFactory *factory = m_connector ? m_connector->GetFactory() : nullptr;
    m_name->SetMaxLength(kNameLimit);
    if ((m_mode == kModeEdit || m_mode == kModeView) && m_imageKey != 0) {
        // The text at this moment is what Commit compares with to see whether keywords changed, so
        // the asset's keywords must be loaded before InitControls runs. The type right is asked
        // only for existing assets; for imports and copies m_typeRight keeps its starting value 1.
        m_keywordTextLoaded = m_keywordText;
        if (factory)
            m_typeRight = ClientRightsMgr(factory).MayEditAssetType(btyKeyObj(row.bldbtykeyi)) != 0 ? 1 : 0;
    } else if (m_mode == kModeArchiveCopy && m_imageKey != 0) {
        // The copy leaves the archive: it shows the type the archive type belongs to.
        IImageTypeMgr *types = m_connector ? m_connector->GetImageTypeManager() : nullptr;
        ImageType *type = nullptr;
        // The code is kept in result instead of being returned, so that a failed lookup still
        // leaves a filled tab and is reported at the end.
        result = types ? types->GetImageType(row.bldbtykeyi, type) : 0;
        if (result == 0 && type)
            row.bldbtykeyi = type->GetData().btybtykeyi;
    }
    for (IxEdit *edit : m_edits) {
        edit->Show(1);
        edit->SetEditable(1);
    }
    // The keyword text is never typed. It changes through LoadKeywords, which keeps it in step
    // with the keys that are saved.
    Edit(view_pal_zent_image::kKeywordsEdit)->SetEditable(0);
    m_assetType->Enable(1);
    for (int32_t i = 0; i < kYesNoCount; ++i) {
        m_yesNoLabels[i]->Show(1);
        m_yesNo[i]->Show(1);
        m_yesNoLabels[i]->Enable(1);
        m_yesNo[i]->Enable(1);
    }
    m_keywordButton->Enable(1);
    m_useBox->Enable(1);

    m_name->SetText(row.bldbezc);
    Edit(view_pal_zent_image::kInfoEdit)->SetText(row.bldinfc);
    Edit(view_pal_zent_image::kCreatedByEdit)->SetText(row.blderbc);
    Edit(view_pal_zent_image::kChangedByEdit)->SetText(row.bldnlbc);
    Edit(view_pal_zent_image::kFileNameEdit)->SetText(row.bldfnmc);
    Edit(view_pal_zent_image::kOnEdit)->SetText(pzi::DateText(row.blderfd));
    Edit(view_pal_zent_image::kChangedOn)->SetText(pzi::DateText(row.blddlad));
    Edit(view_pal_zent_image::kValidFromEdit)->SetText(pzi::DateText(row.bldvfrd));
    Edit(view_pal_zent_image::kValidToEdit)->SetText(pzi::DateText(row.bldused));
    Edit(view_pal_zent_image::kKeywordsEdit)->SetText(m_keywordText);
    // The popup selects by position, so the key is translated first. A result below 0 means the
    // type is not offered, and the selection is left alone.
    const int32_t type = m_assetTypes.FindKey(row.bldbtykeyi);
    if (type >= 0)
        m_assetType->SetSelectedIndex(type);
    // An existing asset of a type the user is not offered keeps that type: the popup cannot
    // change it in these modes, so it must not store its first entry either.
    m_keptType = type < 0 && (m_mode == kModeEdit || m_mode == kModeView) ? row.bldbtykeyi : 0;
    // The Additional tab shows the user fields of the type now shown.
    if (const int32_t rc = m_dialog.OnAssetTypeChanged(); rc != 0 && result == 0)
        result = rc;
    // In the order of the first six YesNo values; StoreToRow has the matching list of columns.
    // "Used" is in neither, so its column is not written from this tab.
    const int16_t flags[] = {row.bldflas, row.bldtmps, row.bldcors, row.bldbwfs, row.bldnvls, row.bldspes};
    // The entry's index is the stored value; a value without an entry leaves the popup as it is.
    for (int32_t i = 0; i < 6; ++i)
        if (flags[i] == 0 || flags[i] == 1)
            m_yesNo[i]->SetSelectedIndex(flags[i]);
    // The popup has only entries 0 and 1. A result of 2 or more has no entry to stand for it, so
    // nothing is selected.
    const int32_t visible = VisibleForAllEntry(row.bldhids);
    if (visible < 2)
        m_yesNo[pzi::kVisible]->SetSelectedIndex(visible);

    // These two labels are not kept in members and are therefore looked up by id. Their text
    // replaces the one given in kLabels.
    for (int32_t id : {view_pal_zent_image::kOn, view_pal_zent_image::kChangedOnLabel})
        if (IxControl *label = GetControlManager().FindControl(id))
            if (auto *text = dynamic_cast<IxStaticText *>(label))
                text->SetText(GetTextById(pzi::kOnText));
    m_yesNoLabels[pzi::kUsed]->Show(0);
    m_yesNo[pzi::kUsed]->Show(0);
    for (int32_t id : {view_pal_zent_image::kCreatedByEdit, view_pal_zent_image::kOnEdit,
                       view_pal_zent_image::kChangedByEdit, view_pal_zent_image::kChangedOn})
        Edit(id)->SetEditable(0);
    // Here the asset does not exist yet. An import may still choose its file name, while a copy
    // has the file name and the four picture properties locked.
    if (m_mode == kModeImport || m_mode == kModeCopy || m_mode == kModeArchiveCopy) {
        Edit(view_pal_zent_image::kFileNameEdit)->SetEditable(m_mode == kModeImport ? 1 : 0);
        if (m_mode != kModeImport) {
            for (int32_t i : {pzi::kLayout, pzi::kPlaceholder, pzi::kCorrected, pzi::kBlackWhite})
                m_yesNo[i]->Enable(0);
            m_useBox->Show(0);
            m_syncBox->Show(0);
        } else {
            // The box is shown and ticked together: without m_useForOthers it is hidden, and
            // Commit then reads the choice as 0.
            m_useBox->Show(m_useForOthers ? 1 : 0);
            m_useBox->SetChecked(m_useForOthers ? 1 : 0);
            m_syncBox->Show(1);
            m_syncBox->SetChecked(m_forcedSynchronous ? 1 : 0);
            // A forced synchronous import is ticked and cannot be unticked, so Commit takes 1 for
            // it. Without the force the box starts empty and the user decides.
            m_syncBox->Enable(m_forcedSynchronous ? 0 : 1);
        }
    } else {
        Edit(view_pal_zent_image::kFileNameEdit)->SetEditable(0);
        Edit(view_pal_zent_image::kValidFromEdit)->SetEditable(0);
        m_assetType->Enable(0);
        // The start of validity is locked for existing assets and opened again only when three
        // things hold: edit mode, the right for this asset type and the right to administer
        // images.
        if (m_mode == kModeEdit && m_typeRight && factory && ImageRightsMgr(factory).MayAdminImages() != 0)
            Edit(view_pal_zent_image::kValidFromEdit)->SetEditable(1);
        if (m_mode == kModeView || !m_typeRight) {
            for (int32_t id :
                 {view_pal_zent_image::kNameEdit, view_pal_zent_image::kInfoEdit, view_pal_zent_image::kValidToEdit})
                Edit(id)->SetEditable(0);
            for (int32_t i :
                 {pzi::kDontUse, pzi::kLayout, pzi::kPlaceholder, pzi::kCorrected, pzi::kBlackWhite, pzi::kLocked})
                m_yesNo[i]->Enable(0);
            m_keywordButton->Enable(0);
        }
        m_useBox->Show(0);
        m_syncBox->Show(0);
    }
    IModPict *pictures = pzi::PicturesModule();
    // The whole condition before the question mark selects 0. With m_typeRight 0 the popup is
    // hidden whatever the module answers; with m_typeRight 1 and no pictures module it is shown.
    // StoreToRow passes this value on, so that the stored flag can take into account whether the
    // user saw the popup.
    m_visibleShown = (pictures && !pictures->MaySeeAllImages()) || !m_typeRight ? 0 : 1;
    m_yesNoLabels[pzi::kVisible]->Show(m_visibleShown);
    m_yesNo[pzi::kVisible]->Show(m_visibleShown);
    m_name->SetFocus();
    return result;
}

// The name field, the keyword button and the type popup are told apart by id; what remains is
// passed on only for event 2, and CheckDateField ignores ids that are no date fields. The dialog
// is updated on each event of the name field, not just on the one that checks the characters.
void PalZentImage::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!Ready())
        return;
    if (widgetId == view_pal_zent_image::kNameEdit) {
        if (event == 1)
            ZTDiscard(CheckNameCharacters(1), "the dialog's OK follows the same check");
        m_dialog.UpdateControls();
    } else if (widgetId == view_pal_zent_image::kEditKeywords) {
        if (const int32_t rc = ChooseKeywords())
            IxErrorAlert(rc);
    } else if (widgetId == view_pal_zent_image::kAssetTypePopup) {
        if (const int32_t rc = OnAssetTypeChanged())
            IxErrorAlert(rc);
    } else if (event == 2) {
        CheckDateField(widgetId);
    }
}

// Replaces the text of a date field by its normalised form, or empties the field when the text is
// no date. An empty field is accepted as "no date".
void PalZentImage::CheckDateField(int32_t widgetId) {
    if (widgetId != view_pal_zent_image::kOnEdit && widgetId != view_pal_zent_image::kChangedOn &&
        widgetId != view_pal_zent_image::kValidFromEdit && widgetId != view_pal_zent_image::kValidToEdit)
        return;
    IxEdit *edit = Edit(widgetId);
    ZTWString text, normalised;
    edit->GetText(text);
    if (text.GetLength() == 0)
        return;
    if (!ZTCheckFieldValue(text, 4, normalised)) {
        edit->SetText(ZTWString());
        return;
    }
    edit->SetText(normalised);
    if (widgetId != view_pal_zent_image::kValidFromEdit && widgetId != view_pal_zent_image::kValidToEdit)
        return;
    // Read after the normalised text was set above, so the comparison sees the new value of the
    // field that was changed.
    ZTWString fromText, toText;
    Edit(view_pal_zent_image::kValidFromEdit)->GetText(fromText);
    Edit(view_pal_zent_image::kValidToEdit)->GetText(toText);
    if (fromText.GetLength() == 0 || toText.GetLength() == 0)
        return;
    const ZTDatum from = pzi::ParsedDate(fromText), to = pzi::ParsedDate(toText);
    if (from.IsNull() || to.IsNull() || !(from > to))
        return;
    // The field just changed gives way and takes the other one's date. With validity from
    // 10.05.2024 to 01.05.2024, a change of the start sets it to 01.05.2024, while a change of the
    // end sets that to 10.05.2024. Equal dates are left as they are.
    edit->SetText(widgetId == view_pal_zent_image::kValidFromEdit ? toText : fromText);
}

int32_t PalZentImage::StoreToRow() {
    if (!Ready())
        return 0;
    // A read-only dialog takes over just the Locked entry. The other columns keep the values they
    // had, whatever the controls show.
    if (m_dialog.IsReadOnly()) {
        m_row.bldspes = pzi::Entry(m_yesNo[pzi::kLocked]);
        return 0;
    }
    m_name->GetText(m_row.bldbezc);
    Edit(view_pal_zent_image::kInfoEdit)->GetText(m_row.bldinfc);
    Edit(view_pal_zent_image::kCreatedByEdit)->GetText(m_row.blderbc);
    Edit(view_pal_zent_image::kChangedByEdit)->GetText(m_row.bldnlbc);
    Edit(view_pal_zent_image::kFileNameEdit)->GetText(m_row.bldfnmc);
    // Pairs with dateIds by position, so both lists must be changed together. An empty field
    // stores the null date.
    ZTDatum *dates[] = {&m_row.blderfd, &m_row.blddlad, &m_row.bldvfrd, &m_row.bldused};
    const int32_t dateIds[] = {view_pal_zent_image::kOnEdit, view_pal_zent_image::kChangedOn,
                               view_pal_zent_image::kValidFromEdit, view_pal_zent_image::kValidToEdit};
    for (int32_t i = 0; i < 4; ++i) {
        ZTWString text;
        Edit(dateIds[i])->GetText(text);
        *dates[i] = pzi::ParsedDate(text);
    }
    // For a copy out of the archive this is where the replaced type shown by FillControls reaches
    // the row. Without a selection the key is 0.
    m_row.bldbtykeyi = GetAssetType();
    int16_t *flags[] = {&m_row.bldflas, &m_row.bldtmps, &m_row.bldcors, &m_row.bldbwfs, &m_row.bldnvls, &m_row.bldspes};
    for (int32_t i = 0; i < 6; ++i)
        *flags[i] = pzi::Entry(m_yesNo[i]);
    // The old value goes in as well, because the popup may be hidden from this user and its entry
    // is then not a choice the user made.
    m_row.bldhids = StoredHiddenFlag(m_row.bldhids, m_visibleShown, m_yesNo[pzi::kVisible]->GetSelectedIndex());
    return 0;
}

// Lets the user choose in a modal dialog and takes the result through LoadKeywords. Errors come
// back as codes, while leaving the dialog without OK returns 0 and changes nothing.
int32_t PalZentImage::ChooseKeywords() {
    DataModelFactory *factory = m_connector ? m_connector->GetFactory() : nullptr;
    // Importing and editing offer the project types the asset type is assigned to.
    LBArray2 projectTypes;
    if (factory && GetAssetType() != 0 && (m_mode == kModeImport || m_mode == kModeEdit)) {
        ZTObjArr keys;
        if (const int32_t rc = ClientBkzMgr(factory).LoadKeysByBty(btyKeyObj(GetAssetType()), keys))
            return rc;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = dynamic_cast<const bkzKeyObj *>(keys.GetAt(i));
            const int32_t at = key ? m_projectTypes.FindKey(key->bkzktykeyi) : -1;
            // Project types without a known name are skipped and repeated ones added once: keys 4,
            // 7, 4 give two entries. The name comes from the list LoadLists built.
            if (at >= 0 && projectTypes.FindKey(key->bkzktykeyi) < 0)
                if (const int32_t rc = projectTypes.Add(*m_projectTypes.GetTextAt(at), key->bkzktykeyi))
                    return rc;
        }
    }
    DlgImageKeyWords dialog;
    if (const int32_t rc =
            dialog.Setup(factory, m_keywordKeys, projectTypes, 0, pzi::KeywordLanguage(), 0, GetAssetType()))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    ZTKeyArr keys;
    ZTWString words;
    if (const int32_t rc = dialog.GetChosenKeywords(keys, words))
        return rc;
    if (const int32_t rc = LoadKeywords(keys))
        return rc;
    // Set only after the keywords were loaded. It makes Commit save them even when the text looks
    // unchanged, as with two different keys that have the same word.
    m_keywordsChosen = 1;
    return 0;
}

int32_t PalZentImage::OnAssetTypeChanged() {
    if (m_connector && m_keywordKeys.GetCount() > 0) {
        // The check removes keys from this copy. The tab's own list changes only through
        // LoadKeywords, so a failure on the way leaves it complete.
        ZTKeyArr keys;
        if (const int32_t rc = keys.CopyFrom(m_keywordKeys))
            return rc;
        int32_t removed = 0;
        if (const int32_t rc = m_connector->DropForeignKeywords(GetAssetType(), keys, &removed, pzi::KeywordLanguage()))
            return rc;
        if (removed) {
            if (const int32_t rc = LoadKeywords(keys))
                return rc;
            m_keywordsChosen = 1;
        }
    }
    return m_dialog.OnAssetTypeChanged();
}

int32_t PalZentImage::GetKeywordKeys(ZTKeyArr &out) const {
    // Emptied before reading, so out must not be the tab's own list. The first occurrence decides
    // the order: 5, 9, 5 becomes 5, 9.
    out.FreeBlock();
    for (int32_t i = 0; i < m_keywordKeys.GetCount(); ++i)
        if (out.Find(m_keywordKeys.GetAt(i)) < 0)
            if (const int32_t rc = out.Add(m_keywordKeys.GetAt(i))) {
                out.FreeBlock();
                return rc;
            }
    return 0;
}

// Gathers words and keys in local variables and replaces the members only at the end. The factory
// comes from the connector, so SetContext must have been called before.
int32_t PalZentImage::LoadKeywords(const ZTKeyArr &keys) {
    DataModelFactory *factory = m_connector ? m_connector->GetFactory() : nullptr;
    const int32_t language = pzi::KeywordLanguage();
    std::vector<ZTWString> words;
    // Only keywords that exist are kept: the list is what OK writes as the asset's keywords. A
    // failed read leaves the list as it was, so that OK cannot write a list cut short.
    ZTKeyArr found;
    if (factory) {
        ClientSlwMgr keywords(factory);
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const int32_t key = keys.GetAt(i);
            slwData row;
            if (const int32_t rc = keywords.LoadByKey(slwKeyObj(key, language), row))
                return rc;
            // A row whose key differs from the one asked for means that nothing was found. For key
            // 12 in language 3 the word is then read in language 0, into a fresh row so that
            // nothing of the first attempt remains; if that fails too, the key is dropped.
            if (row.slwkeyi != key && language != 0) {
                row = slwData();
                if (const int32_t rc = keywords.LoadByKey(slwKeyObj(key, 0), row))
                    return rc;
            }
            if (row.slwkeyi != key)
                continue;
            words.push_back(row.slwworc);
            if (const int32_t rc = found.Add(key))
                return rc;
        }
    }
    // Only the words are sorted, without regard to case. The keys keep the order they came in, so
    // a word's place in the text says nothing about the place of its key.
    std::sort(words.begin(), words.end(),
              [](const ZTWString &a, const ZTWString &b) { return a.CompareNoCase(b) < 0; });
    ZTWString text;
    for (size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += ZTWString(u", ");
        text += words[i];
    }
    // The keys are replaced first, and the text only when that worked, so the two do not come to
    // describe different keywords.
    if (const int32_t rc = m_keywordKeys.CopyFrom(found))
        return rc;
    m_keywordText = text;
    // May run before the controls exist. The text then waits in the member until FillControls
    // shows it.
    if (Ready())
        Edit(view_pal_zent_image::kKeywordsEdit)->SetText(m_keywordText);
    return 0;
}

// Works from the row and the keyword list, not from the text fields. Just the import reads
// controls here, for its two check boxes.
int32_t PalZentImage::Commit() {
    if (!Ready())
        return 0;
    if (m_mode == kModeEdit) {
        if (!m_connector)
            return ZTErr::ALLOCERR;
        if (const int32_t rc = m_connector->SavePictureData(m_row, m_dialog.GetWorkflowRow()))
            return rc;
        // Either sign is enough: a text that differs from the one loaded, or a confirmed choice.
        // The asset is saved first, so its keywords are not touched when that fails.
        if (m_keywordText != m_keywordTextLoaded || m_keywordsChosen)
            return m_connector->SetPictureKeywords(bldKeyObj(m_row.bldkeyi), m_keywordKeys);
        return 0;
    }
    if (m_mode != kModeImport && m_mode != kModeCopy && m_mode != kModeArchiveCopy)
        return 0;
    // The list is completed before anything is handed over, so a failure here leaves the connector
    // as it was.
    ZTKeyArr keys;
    for (int32_t i = 0; i < m_keywordKeys.GetCount(); ++i)
        if (keys.Find(m_keywordKeys.GetAt(i)) < 0)
            if (const int32_t rc = keys.Add(m_keywordKeys.GetAt(i)))
                return rc;
    if (m_mode == kModeImport) {
        // A hidden box counts as not ticked. Both choices are taken before the connector is
        // tested, so the getters return them even without one.
        m_useForOthers = m_useBox->IsVisible() && m_useBox->IsChecked() ? 1 : 0;
        m_synchronous = m_syncBox->IsChecked() ? 1 : 0;
    }
    if (!m_connector)
        return 0;
    if (m_mode != kModeImport)
        m_connector->SetCopyTemplate(m_row);
    if (const int32_t rc = m_connector->SetDefaults(m_row, m_dialog.GetWorkflowRow()))
        return rc;
    return m_connector->SetNewPictureKeywords(keys);
}

// Without controls the name counts as valid, so a tab that could not be built does not hold up the
// dialog. The same holds for CheckNameCharacters.
int32_t PalZentImage::IsNameValid() const {
    if (!Ready())
        return 1;
    ZTWString name;
    m_name->GetText(name);
    return NameLengthValid(name, m_mode, m_typeRight);
}

int32_t PalZentImage::CheckNameCharacters(int32_t showMessage) const {
    if (!Ready())
        return 1;
    ZTWString name;
    m_name->GetText(name);
    const IModPict *pictures = pzi::PicturesModule();
    // The module's setting takes part in the decision, and 0 stands in for it when the module is
    // absent. The message is optional so that the check can also be made silently.
    const int32_t allowed = NameCharactersAllowed(name, m_mode, pictures ? pictures->GetNamesForOpi() : 0);
    if (!allowed && showMessage)
        IxErrorAlert(ZTErr::NOT_ALLOWED_CHAR_IN_NAME);
    return allowed;
}

// A kept type wins over the popup, whose selection does not stand for the asset in that case.
// Otherwise the index is checked against the list: -1, or 3 in a list of three, gives 0 for "no
// type".
int32_t PalZentImage::GetAssetType() const {
    if (m_keptType != 0)
        return m_keptType;
    const int32_t at = m_assetType ? m_assetType->GetSelectedIndex() : -1;
    return at >= 0 && at < m_assetTypes.GetCount() ? m_assetTypes.GetKeyAt(at) : 0;
}

} // namespace vesk::modPict
