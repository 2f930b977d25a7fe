/*
 * Fills, edits and stores the tab with an asset's working groups, clusters and ten user fields.
 * SetContext supplies the connector, mode and asset key that InitControls needs to load the
 * assignments, set up the buttons and fill the fields. Button and popup events change only the key
 * sets and the edits' texts. StoreUserFields later moves the texts into m_row, and SaveAssignments
 * hands the key sets to the connector. The definitions depend on m_assetType, which FillUserFields
 * takes from the dialog, so a fill must precede a store. Most methods return 0 or an error code,
 * and the event and setup methods show it as an alert.
 */
#include "modules/picturesui/dialogs/PalImageAdditional.h"

#include "managers/objects/FieldDef.h"
#include "platform/sys/LocaleInfo.h"

#include "data/views/PalImageAdditional.h"
#include "modules/picturesui/dialogs/DlgZentImage.h"
#include "modules/picturesui/dialogs/ImageDataRules.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DlgEditMultyText.h"
#include "app/ui/DlgEditText.h"
#include "app/ui/DlgSelect.h"
#include "app/ui/DlgSelect2Lists.h"
#include "base/core/value/ZTCheckFieldValue.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/agrData.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/bldData.h"
#include "db/UserFld2.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/ImageType.h"
#include "managers/proxies/ClientAgrMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ImageRightsMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/proxies/MenuInfoMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/values/MenuInfo.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

#include <algorithm>
#include <new>
#include <vector>

namespace vesk::modPict {

namespace pal_image_additional {

// The content language the user works in; 0 without the context module.
int32_t CurrentLanguage() {
    LanguageContext current;
    if (ModContextPtr context; context)
        context->GetLanguage(current);
    return current.m_contentLanguage.lankeyi;
}

// Each row pairs a control id with its text id. CreateControls finds the cluster row by its id,
// not by its position, to keep that label for hiding.
constexpr int32_t kLabels[3][2] = {{view_pal_image_additional::kVisibleFor, 0x6C001D},
                                   {view_pal_image_additional::kEditableBy, 0x6C001E},
                                   {view_pal_image_additional::kClusters, 0x6C0020}};
// The ten user fields are reached as Field1<Role> + i.
namespace V = view_pal_image_additional;
// Compares the first and last id of each role, so that an index of 9 added to a field 1 id lands
// on field 10. The ids between them are not checked here.
static_assert(PalImageAdditional::kFieldCount == 10 && V::kField10Label == V::kField1Label + 9 &&
              V::kField10Edit == V::kField1Edit + 9 && V::kField10Popup == V::kField1Popup + 9 &&
              V::kField10More == V::kField1More + 9);
constexpr int32_t kMoreText = 0x20026, kEmptyText = 0x60008, kCustomText = 0x6072A, kMultipleText = 0x6072B;
// The multiple choice: "Multiple values", its introduction and the column "Value".
constexpr int32_t kMultipleTitle = (6 << 16) | 1836, kMultipleIntro = (6 << 16) | 1837, kValueColumn = (6 << 16) | 34;
constexpr int32_t kMultipleFlags = 12;
// Text fields longer than this open the long-text dialog.
constexpr int16_t kTextField = 1, kShortText = 20;
constexpr int32_t kGroupsTitle = 0x1004E, kGroupsAvailable = 0x1004F, kGroupsAssigned = 0x10050,
                  kClustersTitle = 0x1008F, kClustersAvailable = 0x10090, kClustersAssigned = 0x10091;

// Gives a pointer into the row itself, so writing through it changes the row. The index is
// zero-based and unchecked: 0 is bldvf1c, 9 is bldvf10c, and callers must stay within that range.
ZTWString *FreeField(bldData &row, int32_t i) {
    ZTWString *fields[PalImageAdditional::kFieldCount] = {&row.bldvf1c, &row.bldvf2c, &row.bldvf3c, &row.bldvf4c,
                                                          &row.bldvf5c, &row.bldvf6c, &row.bldvf7c, &row.bldvf8c,
                                                          &row.bldvf9c, &row.bldvf10c};
    return fields[i];
}

// Copies the keys into a vector, in their order, for the window-free rules that work on vectors.
std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

// Names the writing modes one by one, so viewing and any mode added later count as not writing
// until listed here.
bool IsWriting(int32_t mode) {
    return mode == kModeImport || mode == kModeEdit || mode == kModeCopy || mode == kModeArchiveCopy;
}

// The entries of a field's list by key, with the list's default.
int32_t ReadList(DataModelFactory *factory, int16_t menuKey, std::vector<UserFieldEntry> &out, int32_t &defaultKey) {
    // Set before the first possible return, so the caller has -1 for "no default" even when the
    // list cannot be read.
    defaultKey = -1;
    MenuInfo *menu = factory ? MenuInfoMgr(factory).GetMenuInfo(mnuKeyObj(menuKey)) : nullptr;
    if (!menu)
        return VESKNGERR_MNU_NOT_IN_DB;
    LBArray2 names, contents;
    if (const int32_t rc = menu->GetItemNames(names))
        return rc;
    if (const int32_t rc = menu->GetItemContents(contents))
        return rc;
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        UserFieldEntry entry;
        entry.key = names.GetKeyAt(i);
        entry.display = *names.GetTextAt(i);
        // Names and contents are paired by position, not by key. With three names and two contents
        // the third entry stores its display text.
        entry.value = i < contents.GetCount() ? *contents.GetTextAt(i) : entry.display;
        out.push_back(entry);
    }
    int32_t number = 0;
    ZTWString name, content;
    if (menu->GetDefaultItem(number, name, content))
        defaultKey = number;
    return 0;
}

constexpr int16_t kAmountType = 6;

// The checked amount carries a point; the stored form is read with the locale's separator.
ZTWString AmountInLocaleForm(const ZTWString &checked) {
    // With a comma as the locale's separator "12.5" becomes "12,5". If no separator can be read,
    // the text comes back unchanged.
    std::string text;
    const ZTString separator(psys::ReadLocaleItem(psys::LocaleItem::DecimalSeparator, text) == 0 ? text.c_str() : "");
    ZTWString local;
    if (separator.GetLength() == 0)
        return checked;
    local.AssignFromString(separator, 0);
    ZTWString out = checked;
    out.Replace(u".", local.GetText(), 1);
    return out;
}

} // namespace pal_image_additional

namespace pia = pal_image_additional;

PalImageAdditional::PalImageAdditional(DlgZentImage &dialog, bldData &row)
    : IxPallete(kWindowId, kResourceId, DlgZentImage::kWindowId, 3, kTitleText, -1), m_dialog(dialog), m_row(row) {}

PalImageAdditional::~PalImageAdditional() = default;

// Only remembers the values and loads nothing. A changed mode or asset shows on the tab after the
// next InitControls.
void PalImageAdditional::SetContext(ZentPictCon2 *connector, int32_t mode, int32_t imageKey) {
    m_connector = connector;
    m_mode = mode;
    m_imageKey = imageKey;
}

void PalImageAdditional::CreateControls() {
    std::vector<IxControl *> controls;
    bool complete = true;
    auto keep = [&](IxControl *control) {
        // One failed allocation keeps complete false for good. The null pointer still enters the
        // list, but nothing is attached then, because rc starts out as ALLOCERR.
        complete = complete && control;
        controls.push_back(control);
    };
    for (const auto &label : pia::kLabels) {
        auto *text = new (std::nothrow) IxStaticText(this, label[0], label[1]);
        if (label[0] == view_pal_image_additional::kClusters)
            m_clusterLabel = text;
        keep(text);
    }
    const int32_t edits[3] = {view_pal_image_additional::kVisibleForEdit, view_pal_image_additional::kEditableByEdit,
                              view_pal_image_additional::kClustersEdit};
    const int32_t buttons[3] = {view_pal_image_additional::kVisibleForButton, view_pal_image_additional::kEditingButton,
                                view_pal_image_additional::kClusterButton};
    for (int32_t i = 0; i < 3; ++i)
        keep(m_assignEdits[i] = new (std::nothrow) IxEdit(this, edits[i], 0));
    for (int32_t i = 0; i < 3; ++i)
        keep(m_assignButtons[i] = new (std::nothrow) IxButton(this, buttons[i], pia::kMoreText));
    for (int32_t i = 0; i < kFieldCount; ++i)
        keep(m_labels[i] = new (std::nothrow) IxStaticText(this, view_pal_image_additional::kField1Label + i, 0));
    for (int32_t i = 0; i < kFieldCount; ++i)
        keep(m_edits[i] = new (std::nothrow) IxEdit(this, view_pal_image_additional::kField1Edit + i, 0));
    for (int32_t i = 0; i < kFieldCount; ++i)
        keep(m_buttons[i] =
                 new (std::nothrow) IxButton(this, view_pal_image_additional::kField1More + i, pia::kMoreText));
    for (int32_t i = 0; i < kFieldCount; ++i)
        keep(m_popupControls[i] = new (std::nothrow) IxPopup(this, view_pal_image_additional::kField1Popup + i));
    int32_t rc = complete ? 0 : ZTErr::ALLOCERR;
    // Controls are attached one at a time, in the order they were made. After the first failure
    // the rest are skipped, and that first error is the one reported.
    for (IxControl *control : controls)
        if (rc == 0)
            rc = AttachControls({control});
    if (rc != 0) {
        m_labels[0] = nullptr;
        IxErrorAlert(rc);
    }
}

// Shows the names whose keys are in the set, sorted without regard to case: "beta", "Alpha" and
// "Gamma" become "Alpha, beta, Gamma". A key without an entry in names is left out silently, so
// the text can list fewer items than the set holds. The set itself is not changed.
void PalImageAdditional::ShowNames(IxEdit *edit, const LBArray2 &names, const ZTKeyArr &keys) {
    std::vector<ZTWString> shown;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (keys.Find(names.GetKeyAt(i)) >= 0)
            shown.push_back(*names.GetTextAt(i));
    std::sort(shown.begin(), shown.end(),
              [](const ZTWString &a, const ZTWString &b) { return a.CompareNoCase(b) < 0; });
    ZTWString text;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i > 0)
            text += ZTWString(u", ");
        text += shown[i];
    }
    edit->SetText(text);
}

// Fills the key sets and the name lists that ShowNames combines. m_clustersOn must be settled
// before, as it decides whether clusters are read at all. Without a factory nothing is loaded and
// 0 is returned.
int32_t PalImageAdditional::LoadAssignments() {
    DataModelFactory *factory = m_connector ? m_connector->GetFactory() : nullptr;
    if (!factory)
        return 0;
    m_groupNames.Clear();
    ZTObjArr groups;
    // The names of every group; a new asset shows none when they cannot be read.
    if (const int32_t rc = ClientAgrMgr(factory).LoadAll(groups); rc != 0 && m_mode != kModeImport)
        return rc;
    for (int32_t i = 0; i < groups.GetCount(); ++i)
        if (const auto *group = dynamic_cast<const agrData *>(groups.GetAt(i)))
            if (const int32_t rc = m_groupNames.Add(group->agrbezc, group->agrkeyi))
                return rc;
    // The remembered sets come without an asset key, since a new asset has none yet. The clusters
    // read here are the defaults that LoadNewAssetClusters extends below, so this has to come
    // first.
    if (m_mode == kModeImport) {
        m_connector->GetNewPictureReadGroups(m_visible);
        m_connector->GetNewPictureEditGroups(m_editing);
        if (m_clustersOn)
            m_connector->GetNewPictureClusters(m_clusters);
    } else if (m_imageKey != 0) {
        const bldKeyObj asset(m_imageKey);
        if (const int32_t rc = m_connector->GetPictureReadGroups(asset, m_visible))
            return rc;
        if (const int32_t rc = m_connector->GetPictureEditGroups(asset, m_editing))
            return rc;
        // A copy gets the asset's clusters the user holds, or the user's own for an asset in none.
        const bool copy = m_mode == kModeCopy || m_mode == kModeArchiveCopy;
        if (m_clustersOn)
            if (const int32_t rc = copy ? m_connector->GetAssignableClusters(m_imageKey, m_clusters)
                                        : m_connector->GetPictureClusters(m_imageKey, m_clusters))
                return rc;
        // These copies are what SaveAssignments compares with in edit mode. They must be taken
        // now, before a selection dialog can change the current sets.
        if (m_mode == kModeEdit || m_mode == kModeView) {
            ZTDiscard(m_loadedVisible.CopyFrom(m_visible), "a set not kept counts as changed");
            ZTDiscard(m_loadedEditing.CopyFrom(m_editing), "a set not kept counts as changed");
            ZTDiscard(m_loadedClusters.CopyFrom(m_clusters), "a set not kept counts as changed");
        }
    }
    m_clusterNames.Clear();
    // A new asset has no key by which its cluster names could be asked for, so they are picked
    // from the list of all clusters instead.
    if (m_clustersOn && m_mode == kModeImport)
        return LoadNewAssetClusters();
    if (m_clustersOn && m_imageKey != 0)
        if (const int32_t rc = m_mode == kModeCopy || m_mode == kModeArchiveCopy
                                   ? m_connector->GetVisibleClusterNames(m_imageKey, m_clusterNames)
                                   : m_connector->GetPictureClusterNames(m_imageKey, m_clusterNames))
            return rc;
    return 0;
}

int32_t PalImageAdditional::LoadNewAssetClusters() {
    // A new asset takes the remembered clusters and those of a user limited to some; a user whose
    // list holds one cluster gets that one, even when it is the only cluster there is.
    DataModelFactory *factory = m_connector->GetFactory();
    ZTObjArr mine, every;
    if (const int32_t rc = ClientRightsMgr(factory).GetUserClusters(ktyKeyObj(0), mine))
        return rc;
    if (const int32_t rc = ClientCluMgr(factory).LoadAll(every))
        return rc;
    std::vector<int32_t> user;
    // The loaded objects are used through their HashValue, which serves here as the cluster key.
    for (int32_t i = 0; i < mine.GetCount(); ++i)
        user.push_back(mine.GetAt(i)->HashValue());
    // The number of existing clusters goes along so that the rule can tell a limited user from one
    // with all. With defaults {2}, a user list {2, 5} and three clusters the result is {2, 5}.
    const std::vector<int32_t> chosen = NewAssetClusters(pia::Keys(m_clusters), user, every.GetCount());
    // The defaults are already part of chosen, so the set is emptied before the result is added
    // back. Otherwise they would be in it twice.
    m_clusters.FreeBlock();
    for (const int32_t key : chosen)
        if (const int32_t rc = m_clusters.Add(key))
            return rc;
    for (int32_t i = 0; i < every.GetCount(); ++i) {
        const auto *cluster = dynamic_cast<const cltData *>(every.GetAt(i));
        if (!cluster)
            continue;
        // For a user with exactly one cluster only that one gets a name. Remembered clusters
        // beside it stay in m_clusters but do not appear in the edit.
        const bool named = user.size() == 1 ? cluster->cltkeyi == user.front() : m_clusters.Find(cluster->cltkeyi) >= 0;
        if (named)
            if (const int32_t rc = m_clusterNames.Add(cluster->cltbezc, cluster->cltkeyi))
                return rc;
    }
    return 0;
}

// The steps build on each other: the cluster switch steers the loading, the loaded sets give the
// names shown, and the user fields come last. A failure in reading the configuration or the
// assignments ends the setup with an alert, before the user fields are filled.
void PalImageAdditional::InitControls() {
    if (!Ready())
        return;
    // Reset first, so that clusters stay off when there is no connector or factory. A nonzero
    // value therefore implies a connector, which the button rule below relies on.
    m_clustersOn = 0;
    if (DataModelFactory *factory = m_connector ? m_connector->GetFactory() : nullptr) {
        ZTWConfig *central = nullptr;
        if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0 || !central) {
            IxErrorAlert(rc != 0 ? rc : ZTErr::ALLOCERR);
            return;
        }
        central->SetSectionA("Admin", 0);
        ZTDiscard(central->GetBool("UseCluster", m_clustersOn, 0), "missing: clusters off");
    }
    // The long-text buttons start hidden; FillUserFields shows those a field's look asks for.
    for (IxButton *button : m_buttons)
        button->Show(0);
    // These edits only display names. The key sets behind them change through the selection
    // dialogs, so typed text would have nowhere to go.
    for (IxEdit *edit : m_assignEdits)
        edit->SetEditable(0);
    m_clusterLabel->Show(m_clustersOn ? 1 : 0);
    m_assignEdits[2]->Show(m_clustersOn ? 1 : 0);
    if (const int32_t rc = LoadAssignments()) {
        IxErrorAlert(rc);
        return;
    }
    ShowNames(m_assignEdits[0], m_groupNames, m_visible);
    ShowNames(m_assignEdits[1], m_groupNames, m_editing);
    ShowNames(m_assignEdits[2], m_clusterNames, m_clusters);
    // Only an image administrator assigns working groups; a user bound to one cluster keeps a
    // stored asset in it unless he administers images.
    const bool writing = pia::IsWriting(m_mode);
    DataModelFactory *factory = m_connector ? m_connector->GetFactory() : nullptr;
    // The order of the tests matters: the rights are asked for only in a writing mode and with a
    // factory at hand.
    const bool admin = writing && factory && ImageRightsMgr(factory).MayAdminImages() != 0;
    for (int32_t i = 0; i < 2; ++i) {
        m_assignButtons[i]->Show(admin ? 1 : 0);
        m_assignButtons[i]->Enable(admin ? 1 : 0);
    }
    // m_connector is used only after m_clustersOn was found set, which proves it is not null. A
    // user with one cluster and no administrator right gets no button in edit mode, but does get
    // it for a new asset.
    const bool clusters =
        writing && m_clustersOn && (m_mode == kModeImport || m_connector->GetUserClusterCount() != 1 || admin);
    m_assignButtons[2]->Show(clusters ? 1 : 0);
    m_assignButtons[2]->Enable(clusters ? 1 : 0);
    if (const int32_t rc = FillUserFields())
        IxErrorAlert(rc);
}

// Looks the definition up anew by m_assetType, the type of the last fill, not by what the dialog
// shows now. Null means no connector, no factory, no type or a failed lookup, and callers treat
// all of these as "nothing to do".
const UserFld2 *PalImageAdditional::Definition(int32_t index) const {
    if (!m_connector || !m_connector->GetFactory() || m_assetType == 0)
        return nullptr;
    ImageType *type = nullptr;
    if (ImageTypeMgr(m_connector->GetFactory()).GetImageType(m_assetType, type) != 0 || !type)
        return nullptr;
    return type->GetFreeField(index);
}

// First puts all ten fields back to a hidden, empty state, then shows those the asset type
// defines. It can run again for another type, because nothing of the previous fill is kept but the
// original frames.
int32_t PalImageAdditional::FillUserFields() {
    if (!Ready())
        return 0;
    m_assetType = m_dialog.GetAssetType();
    for (int32_t i = 0; i < kFieldCount; ++i) {
        auto &popupFrame = m_popupFrames[size_t(i)];
        auto &editFrame = m_editFrames[size_t(i)];
        // The original frames are taken on the first run only and restored on every run. Without
        // that a narrowed popup would shrink with each fill: from 200 to 90, then to 35.
        if (!m_framesTaken) {
            m_popupControls[i]->GetFrame(popupFrame[0], popupFrame[1], popupFrame[2], popupFrame[3]);
            m_edits[i]->GetFrame(editFrame[0], editFrame[1], editFrame[2], editFrame[3]);
        }
        m_popupControls[i]->SetFrame(popupFrame[0], popupFrame[1], popupFrame[2], popupFrame[3]);
        m_edits[i]->SetFrame(editFrame[0], editFrame[1], editFrame[2], editFrame[3]);
        // The raw row text goes into every edit first, so a field the type does not define also
        // holds its own value and not that of an earlier fill.
        m_edits[i]->SetText(*pia::FreeField(m_row, i));
        m_labels[i]->Show(0);
        m_edits[i]->Show(0);
        m_popupControls[i]->Show(0);
        m_buttons[i]->Show(0);
        // While this is false for a list field, StoreUserFields leaves the row's value alone.
        // Clearing it here, before any list is read, is what protects the fields after a failed
        // read.
        m_hasPopup[i] = false;
        m_popups[i] = UserFieldPopup();
        m_labelTexts[size_t(i)] = ZTWString();
    }
    // Set after the loop, so that the frames of all ten fields are captured in the same first run.
    m_framesTaken = true;
    // Without an asset type there are no definitions, and the fields stay hidden as the loop above
    // left them.
    if (m_assetType == 0)
        return 0;
    ImageType *type = nullptr;
    if (const int32_t rc = ImageTypeMgr(m_connector->GetFactory()).GetImageType(m_assetType, type))
        return rc;
    if (!type)
        return 0;
    const UserFieldTexts texts{GetTextById(pia::kEmptyText), GetTextById(pia::kCustomText),
                               GetTextById(pia::kMultipleText)};
    const int32_t language = pia::CurrentLanguage();
    // Every edit holds its value in the user's form before any list is read: the store reads the
    // edits back as shown, also those a failed list read leaves hidden.
    for (int32_t i = 0; i < kFieldCount; ++i)
        if (const UserFld2 *definition = type->GetFreeField(i); definition && definition->type != 0)
            m_edits[i]->SetText(UserFieldToDisplay(*pia::FreeField(m_row, i), *definition));
    for (int32_t i = 0; i < kFieldCount; ++i) {
        const UserFld2 *definition = type->GetFreeField(i);
        if (!definition || definition->type == 0)
            continue;
        m_labelTexts[size_t(i)] = type->GetFreeFieldLabel(i, language);
        m_labels[i]->SetText(m_labelTexts[size_t(i)]);
        // The same display form as in the edit is used to find the popup's entry, so the entries
        // are compared with the converted value and not with the raw row text.
        const ZTWString shown = UserFieldToDisplay(*pia::FreeField(m_row, i), *definition);
        const UserFieldLook look = LookOfUserField(*definition, m_mode);
        if (definition->menuKey != 0) {
            std::vector<UserFieldEntry> list;
            int32_t defaultKey = -1;
            // A list that cannot be read ends the fill; its field and those after it stay hidden
            // and are stored back as they were.
            if (const int32_t rc = pia::ReadList(m_connector->GetFactory(), definition->menuKey, list, defaultKey))
                return rc;
            m_popups[i] = MakeUserFieldPopup(list, defaultKey, *definition, m_mode, shown, texts);
            m_hasPopup[i] = true;
            // The items are added in the order of the entries. StoreUserFields and PopupChanged
            // use the control's selected index directly as an index into entries, so the two must
            // stay parallel.
            LBArray2 items;
            for (const UserFieldEntry &entry : m_popups[i].entries)
                if (const int32_t rc = items.Add(entry.display, entry.key))
                    return rc;
            m_popupControls[i]->SetItems(items, m_popups[i].selected);
        }
        // A custom or multiple value shows in an edit beside the narrowed popup.
        if (look.narrowed) {
            const auto &popupFrame = m_popupFrames[size_t(i)];
            const auto &editFrame = m_editFrames[size_t(i)];
            // Frames hold left, top, right and bottom, while a span holds left and width, hence
            // the conversion both ways. A popup and an edit both at 100 to 300 become a popup at
            // 100 to 190 and an edit at 210 to 300.
            UserFieldSpan popup{popupFrame[0], popupFrame[2] - popupFrame[0]};
            UserFieldSpan edit{editFrame[0], editFrame[2] - editFrame[0]};
            NarrowUserField(popup, edit);
            m_popupControls[i]->SetFrame(popup.left, popupFrame[1], popup.left + popup.width, popupFrame[3]);
            m_edits[i]->SetFrame(edit.left, editFrame[1], edit.left + edit.width, editFrame[3]);
        }
        m_popupControls[i]->Show(look.popup ? 1 : 0);
        m_popupControls[i]->Enable(look.popupEnabled ? 1 : 0);
        m_edits[i]->Show(look.edit ? 1 : 0);
        m_edits[i]->Enable(look.editEnabled ? 1 : 0);
        m_edits[i]->SetEditable(look.editEditable ? 1 : 0);
        m_edits[i]->SetMaxLength(look.maxLength);
        m_labels[i]->Show(1);
        m_buttons[i]->Show(look.button ? 1 : 0);
    }
    return 0;
}

// Reads the controls back into m_row, field by field. The first refused text ends the loop with
// its error; fields before it are already written by then, so a nonzero result must keep the
// caller from saving the row.
int32_t PalImageAdditional::StoreUserFields() {
    if (!Ready())
        return 0;
    for (int32_t i = 0; i < kFieldCount; ++i) {
        const UserFld2 *definition = Definition(i);
        if (!definition)
            continue;
        // The selection is taken from the control here because PopupChanged records it only in
        // edit mode and only for fields with a custom or multiple value.
        if (m_hasPopup[i])
            m_popups[i].selected = m_popupControls[i]->GetSelectedIndex();
        ZTWString text;
        m_edits[i]->GetText(text);
        ZTWString &value = *pia::FreeField(m_row, i);
        // A list that could not be read leaves the stored value as it is.
        if (definition->menuKey != 0 && !m_hasPopup[i])
            continue;
        // The check works on a copy, so a refused text leaves the row's value untouched.
        ZTWString accepted = value;
        if (const int32_t rc =
                StoreUserFieldValue(*definition, m_hasPopup[i] ? &m_popups[i] : nullptr, text, accepted)) {
            // Brings this tab to the front, so the user sees the refused field even when OK was
            // pressed on another tab.
            m_dialog.ShowTab(kWindowId);
            return rc;
        }
        // Must come after the check, which yields a point, and before the conversion to the stored
        // form. A list field keeps its entry's text as it is.
        if (definition->type == pia::kAmountType && !m_hasPopup[i])
            accepted = pia::AmountInLocaleForm(accepted);
        value = UserFieldToStored(accepted, *definition);
    }
    return 0;
}

// Edit mode writes changed sets straight to the existing asset. A new asset or a copy passes its
// sets through calls that take no asset key, and other modes write nothing. The first failure
// returns at once, with the earlier sets already written.
int32_t PalImageAdditional::SaveAssignments() {
    if (!Ready() || !m_connector)
        return 0;
    if (m_mode == kModeEdit) {
        const bldKeyObj asset(m_imageKey);
        // A set chosen again in another order is no change: {4, 7} loaded and {7, 4} now cause no
        // write.
        if (AssignmentChanged(pia::Keys(m_loadedVisible), pia::Keys(m_visible)))
            if (const int32_t rc = m_connector->SetPictureReadGroups(asset, m_visible))
                return rc;
        if (AssignmentChanged(pia::Keys(m_loadedEditing), pia::Keys(m_editing)))
            if (const int32_t rc = m_connector->SetPictureEditGroups(asset, m_editing))
                return rc;
        if (m_clustersOn && AssignmentChanged(pia::Keys(m_loadedClusters), pia::Keys(m_clusters)))
            if (const int32_t rc = m_connector->SetPictureClusters(m_imageKey, m_clusters))
                return rc;
        return 0;
    }
    if (m_mode != kModeImport && m_mode != kModeCopy && m_mode != kModeArchiveCopy)
        return 0;
    if (const int32_t rc = m_connector->SetNewPictureReadGroups(m_visible))
        return rc;
    if (const int32_t rc = m_connector->SetNewPictureEditGroups(m_editing))
        return rc;
    return m_clustersOn ? m_connector->SetNewPictureClusters(m_clusters) : 0;
}

// Lets the user pick groups for one set, where chosen is both the preselection and the result.
// Cancelling leaves the set and the edit as they were, though m_groupNames has been refreshed by
// then. Nothing is written to the asset until SaveAssignments.
int32_t PalImageAdditional::ChooseGroups(ZTKeyArr &chosen, IxEdit *edit) {
    // The groups as they stand now, by name: another user may have added or renamed one.
    DataModelFactory *factory = m_connector ? m_connector->GetFactory() : nullptr;
    if (!factory)
        return 0;
    ZTObjArr groups;
    if (const int32_t rc = ClientAgrMgr(factory).LoadAll(groups))
        return rc;
    // The rows are plain pointers into groups, so groups has to stay alive and unchanged until the
    // names have been added.
    std::vector<const agrData *> rows;
    for (int32_t i = 0; i < groups.GetCount(); ++i)
        if (const auto *group = dynamic_cast<const agrData *>(groups.GetAt(i)))
            rows.push_back(group);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const agrData *a, const agrData *b) { return a->agrbezc.CompareNoCase(b->agrbezc) < 0; });
    m_groupNames.Clear();
    for (const agrData *group : rows)
        if (const int32_t rc = m_groupNames.Add(group->agrbezc, group->agrkeyi))
            return rc;
    // The dialog gets all names once and two key sets that split them: what is not chosen is
    // available.
    ZTKeyArr available;
    for (int32_t i = 0; i < m_groupNames.GetCount(); ++i)
        if (chosen.Find(m_groupNames.GetKeyAt(i)) < 0)
            if (const int32_t rc = available.Add(m_groupNames.GetKeyAt(i)))
                return rc;
    DlgSelect2Lists dialog(pia::kGroupsTitle);
    if (const int32_t rc = dialog.Setup(m_groupNames, available, chosen, pia::kGroupsAvailable, pia::kGroupsAssigned))
        return rc;
    // A nonzero code means the dialog failed. Cancelling is no error and shows only in the result
    // compared below.
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    if (const int32_t rc = dialog.GetSelectedKeys(chosen))
        return rc;
    ShowNames(edit, m_groupNames, chosen);
    return 0;
}

// Unlike ChooseGroups this works on the offered clusters only and may correct the user's choice
// before it becomes m_clusters.
int32_t PalImageAdditional::ChooseClusters() {
    if (!m_clustersOn)
        return 0;
    LBArray2 offered;
    if (const int32_t rc = m_connector->GetOfferedClusterNames(offered))
        return rc;
    ZTKeyArr available;
    for (int32_t i = 0; i < offered.GetCount(); ++i)
        if (m_clusters.Find(offered.GetKeyAt(i)) < 0)
            if (const int32_t rc = available.Add(offered.GetKeyAt(i)))
                return rc;
    DlgSelect2Lists dialog(pia::kClustersTitle);
    if (const int32_t rc =
            dialog.Setup(offered, available, m_clusters, pia::kClustersAvailable, pia::kClustersAssigned))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    // A separate set receives the selection, because an empty choice may still be replaced below.
    ZTKeyArr chosen;
    if (const int32_t rc = dialog.GetSelectedKeys(chosen))
        return rc;
    std::vector<int32_t> own;
    for (int32_t i = 0; i < offered.GetCount(); ++i)
        own.push_back(offered.GetKeyAt(i));
    m_clusters.FreeBlock();
    // A user limited to some clusters keeps the first of them when none is chosen; the offered list
    // is then the user's own, so only the connector knows whether the user holds them all.
    const int32_t clusterCount = m_connector->HasAllClusters() ? static_cast<int32_t>(own.size()) : -1;
    for (int32_t key : ChosenClusters(pia::Keys(chosen), own, clusterCount))
        if (const int32_t rc = m_clusters.Add(key))
            return rc;
    // All offered names are kept, not just the chosen ones; ShowNames filters them by m_clusters.
    m_clusterNames.Clear();
    for (int32_t i = 0; i < offered.GetCount(); ++i)
        if (const int32_t rc = m_clusterNames.Add(*offered.GetTextAt(i), offered.GetKeyAt(i)))
            return rc;
    ShowNames(m_assignEdits[2], m_clusterNames, m_clusters);
    return 0;
}

// Finds the handler by the control's id and shows its error, so the handlers only return codes.
// For the user fields the distance from the field 1 id is the index: kField1Popup + 3 is index 3,
// the fourth field.
void PalImageAdditional::OnControlEvent(int32_t widgetId, int32_t) {
    int32_t rc = 0;
    if (widgetId == view_pal_image_additional::kVisibleForButton)
        rc = ChooseGroups(m_visible, m_assignEdits[0]);
    else if (widgetId == view_pal_image_additional::kEditingButton)
        rc = ChooseGroups(m_editing, m_assignEdits[1]);
    else if (widgetId == view_pal_image_additional::kClusterButton)
        rc = ChooseClusters();
    else if (widgetId >= view_pal_image_additional::kField1More &&
             widgetId < view_pal_image_additional::kField1More + kFieldCount)
        rc = EditLongText(widgetId - view_pal_image_additional::kField1More);
    else if (widgetId >= view_pal_image_additional::kField1Popup &&
             widgetId < view_pal_image_additional::kField1Popup + kFieldCount)
        rc = PopupChanged(widgetId - view_pal_image_additional::kField1Popup);
    if (rc != 0)
        IxErrorAlert(rc);
}

// Opens for text fields with a limit above kShortText: a length of 20 does nothing, 21 opens the
// dialog. The result goes into the edit only, and m_row follows in StoreUserFields.
int32_t PalImageAdditional::EditLongText(int32_t index) {
    const UserFld2 *definition = Definition(index);
    if (!Ready() || !definition || definition->type != pia::kTextField || definition->length <= pia::kShortText)
        return 0;
    DlgEditMultyText dialog;
    // The label kept by the last fill is in the user's language; the definition's own label steps
    // in when that one is empty.
    dialog.title = m_labelTexts[size_t(index)].IsEmpty() ? definition->label : m_labelTexts[size_t(index)];
    m_edits[index]->GetText(dialog.text);
    dialog.maxLength = definition->length;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    // Checked as OK will check it: a refused text is not taken.
    ZTWString checked;
    if (!ZTCheckFieldValue(dialog.text, definition->type, checked))
        return definition->type == 4 || definition->type == 5 ? ZTErr::DAT_INVAL : ZTErr::NUM_TYPMIS;
    // The edit takes the checked form of the text, not the text as typed.
    m_edits[index]->SetText(checked);
    return 0;
}

// Acts only in edit mode and only for list fields that take a custom or multiple value. A plain
// list field needs nothing here, since its selection is read when the fields are stored.
int32_t PalImageAdditional::PopupChanged(int32_t index) {
    const UserFld2 *definition = Definition(index);
    if (!Ready() || !definition || !m_hasPopup[index] || m_mode != kModeEdit ||
        (definition->flags & (kUserFieldCustomValue | kUserFieldMultipleValues)) == 0)
        return 0;
    UserFieldPopup &popup = m_popups[index];
    popup.selected = m_popupControls[index]->GetSelectedIndex();
    // A normal entry was picked, so the edit is emptied. Otherwise the old custom text would stay
    // visible beside an entry it does not belong to.
    if (popup.special < 0 || popup.selected != popup.special) {
        m_edits[index]->SetText(ZTWString());
        return 0;
    }
    // Tested before the multiple choice, so a field with both flags asks for a custom text.
    if (definition->flags & kUserFieldCustomValue) {
        DlgEditText dialog(DlgEditText::kTextMode);
        m_edits[index]->GetText(dialog.text);
        if (const int32_t rc = dialog.DoModal())
            return rc;
        // On cancel the edit keeps its text while the popup stays on the special entry, so that
        // text is what a later store reads.
        if (dialog.GetResult() == dialog.GetOkButtonId())
            m_edits[index]->SetText(dialog.text);
        return 0;
    }
    // The list's own entries, without "<empty>" and the special one, by their display texts.
    std::vector<UserFieldEntry> list;
    LBArray2 shown;
    // The key is the size of list after the entry was added, that is its index plus one. From
    // "<empty>", "Red", "Blue" and the special entry, "Red" gets key 1 and "Blue" key 2.
    for (size_t i = 0; i < popup.entries.size(); ++i)
        if (i != 0 && int32_t(i) != popup.special) {
            list.push_back(popup.entries[i]);
            if (const int32_t rc = shown.Add(popup.entries[i].display, int32_t(list.size())))
                return rc;
        }
    ZTKeyArr chosen;
    // The preselected positions count from 0, the dialog's keys from 1, hence the shift.
    for (const int32_t at : PreselectMultipleValues(list, *pia::FreeField(m_row, index)))
        if (const int32_t rc = chosen.Add(at + 1))
            return rc;
    // chosen goes in as the preselection and is read again after OK as the result.
    DlgSelect dialog(pia::kMultipleTitle);
    if (const int32_t rc =
            dialog.Init(shown, &chosen, pia::kValueColumn, pia::kMultipleFlags, GetTextById(pia::kMultipleIntro)))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    std::vector<int32_t> picked;
    // Undoes the shift: keys 1 and 2 become positions 0 and 1 of list, whose value texts, not
    // display texts, are joined for the edit.
    for (int32_t i = 0; i < chosen.GetCount(); ++i)
        picked.push_back(chosen.GetAt(i) - 1);
    m_edits[index]->SetText(JoinChosenValues(list, picked));
    return 0;
}

} // namespace vesk::modPict
