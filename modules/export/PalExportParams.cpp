/*
 * Runs the page where one export run is set up: the widgets edit one ExportSettings and one
 * BatchProp, and the getters hand both out by reference. CreateControls makes the widgets,
 * InitControls fills the popups from lists of text and key, LoadSettings brings in the saved
 * values, and OnControlEvent turns a popup's index back into its key and stores it. The factory
 * and the VFS flag should be set before InitControls, which reads both. A null m_mode means that
 * the page has no usable controls, and the methods that touch many widgets test just that pointer.
 * Errors travel as codes, with 0 for success, up to the method that shows the alert.
 */
#include "modules/export/PalExportParams.h"

#include "app/core/ModPictPtr.h"
#include "app/modules/PalBatchProp.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/ZTPictCon2.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjArr.h"
#include "app/ui/ListLayoutConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/kavData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientTscMgr.h"
#include "managers/proxies/ClientUntMgr.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/utils/IxFileUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>
#include <utility>

namespace pal_export_params {

// The six options in the order of their check boxes.
int32_t *Flag(ExportSettings &settings, int32_t index) {
    // The position is the link between a setting, its widget id in kFlagIds, its box in m_flags
    // and its key name in LoadSettings and SaveSettings, so a new option goes to the same place in
    // all of them. Index 4, for example, is adjustAssetSize, kAdjustAssetSize and "ScaleImages".
    int32_t *flags[] = {&settings.useFolio,  &settings.exportAssignedAssets, &settings.correctFileExtensions,
                        &settings.assetInfo, &settings.adjustAssetSize,      &settings.removeStrikes};
    // The array is local, but the pointer returned leads into the caller's settings, so a write
    // through it changes them. The index is not checked and must be 0 to 5.
    return flags[index];
}
// OnControlEvent searches this table to get from a widget id to the option's index.
constexpr int32_t kFlagIds[] = {view_pal_export_params::kUseFolio,
                                view_pal_export_params::kExportAssignedAssets,
                                view_pal_export_params::kCorrectFileExtensions,
                                view_pal_export_params::kAssetInfo,
                                view_pal_export_params::kAdjustAssetSize,
                                view_pal_export_params::kDeleteVESKStrikes};

// The entries sorted by their texts.
int32_t SortedByText(std::vector<std::pair<ZTWString, int32_t>> entries, LBArray2 &out) {
    // The order is by UTF-16 code unit, not by language rules: "Zebra" comes before "apple". Equal
    // texts keep the order in which they came in. The entries are a copy, so the caller's vector
    // stays unsorted.
    std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        return std::u16string(a.first.GetText()) < std::u16string(b.first.GetText());
    });
    out.Clear();
    int32_t rc = 0;
    // After a failed Add nothing more is added, and the first error is returned with the list
    // filled up to that point.
    for (const auto &entry : entries)
        if (rc == 0)
            rc = out.Add(entry.first, entry.second);
    return rc;
}

// What the picture connector of the session can do; nothing without one.
bool ConnectorHas(int32_t feature) {
    // The pointer object stays in scope until the connector has answered. A missing module and a
    // missing connector both read as "feature not there".
    ModPictPtr registered;
    const auto *pictures = registered.Get();
    ZTPictCon2 *connector = pictures ? pictures->GetPictCon() : nullptr;
    return connector && connector->HasFeature(feature);
}

} // namespace pal_export_params

using namespace pal_export_params;

PalExportParams::PalExportParams() : IxPallete(kWindowId, kResourceId, kChooserWindowId, kKind, kTitleTextId, -1) {}

// The members are destroyed after this body, m_imageTypes among them, and InitControls gave the
// list box a raw pointer to it. The list box has to let go of the data first.
PalExportParams::~PalExportParams() {
    if (m_imageList)
        m_imageList->SetListData(nullptr);
}

// The key, not the position, is the mode. Without VFS export the entry with key 5 drops out and
// the later ones move up: "Without TIFF assets" is then at index 3 instead of 4, but its key stays
// 2.
int32_t PalExportParams::FillImageModeChoices(LBArray2 &modes, bool vfsExport) {
    modes.Clear();
    const struct {
        const char16_t *text;
        int32_t mode;
    } entries[] = {{u"With original assets", 0}, {u"With FPO assets", 4},     {u"Without assets", 1},
                   {u"VFS export", 5},           {u"Without TIFF assets", 2}, {u"Without TIFF and EPS assets", 3}};
    int32_t rc = 0;
    for (const auto &entry : entries)
        if (rc == 0 && (entry.mode != 5 || vfsExport))
            rc = modes.Add(ZTWString(entry.text), entry.mode);
    return rc;
}

int32_t PalExportParams::ListImageTypes(LBArray2 &types) {
    types.Clear();
    LBArray2 supported;
    ModPictPtr registered;
    if (auto *pictures = registered.Get())
        if (const int32_t rc = pictures->GetSupportedFileTypes(supported, 0))
            return rc;
    int32_t rc = types.Add(ZTWString(kNoImageType), 0);
    for (int32_t i = 0; rc == 0 && i < supported.GetCount(); ++i)
        rc = types.Add(*supported.GetTextAt(i), supported.GetKeyAt(i));
    return rc;
}

// Print comes first because index 0 is what the popup shows when the current mode has no entry.
// The asset list mode is not offered here, though the settings may hold it.
int32_t PalExportParams::FillModeChoices(LBArray2 &modes) {
    modes.Clear();
    int32_t rc = modes.Add(ZTWString(u"Collect for print"), ExportSettings::kModePrint);
    if (rc == 0)
        rc = modes.Add(ZTWString(u"Collect for translation"), ExportSettings::kModeTranslation);
    return rc;
}

// The keys are bit masks, and UpdateControls tests BatchProp::kBlackBoxes in them. The masks for
// black and for coloured boxes, 23 and 39, have 7 in common and together give 55, the complete
// document. That entry stays first, as it is the fallback for an unknown mask.
int32_t PalExportParams::FillBoxChoices(LBArray2 &boxes) {
    boxes.Clear();
    const struct {
        const char16_t *text;
        int32_t classes;
    } entries[] = {{u"Complete document", 55},
                   {u"Only local components", 49},
                   {u"Only global components", 50},
                   {u"Only black boxes", 23},
                   {u"Only colored boxes", 39}};
    int32_t rc = 0;
    for (const auto &entry : entries)
        if (rc == 0)
            rc = boxes.Add(ZTWString(entry.text), entry.classes);
    return rc;
}

// Allocation uses nothrow, so a failure shows as a null pointer. The results are gathered and
// judged once, before anything is attached.
void PalExportParams::CreateControls() {
    m_modeLabel = new (std::nothrow) IxStaticText(this, view_pal_export_params::kModeLabel, -1);
    m_mode = new (std::nothrow) IxPopup(this, view_pal_export_params::kPopup);
    m_boxesLabel = new (std::nothrow) IxStaticText(this, view_pal_export_params::kBoxesLabel, -1);
    m_boxes = new (std::nothrow) IxPopup(this, view_pal_export_params::kBoxesPopup);
    bool made = m_modeLabel && m_mode && m_boxesLabel && m_boxes;
    for (int32_t i = 0; i < 6; ++i) {
        m_flags[i] = new (std::nothrow) IxCheckBox(this, kFlagIds[i], -1);
        made = made && m_flags[i];
    }
    m_folderText = new (std::nothrow) IxEdit(this, view_pal_export_params::kFolderText, -1);
    m_path = new (std::nothrow) IxButton(this, view_pal_export_params::kPath, -1);
    m_colorsLabel = new (std::nothrow) IxStaticText(this, view_pal_export_params::kColorsLabel, -1);
    m_colors = new (std::nothrow) IxButton(this, view_pal_export_params::kColors, -1);
    m_imageList = new (std::nothrow) IxListBox(this, view_pal_export_params::kImageTypeList);
    // This object is the data behind the image list. It is still without columns and rows here:
    // InitControls sets it up and LoadSettings fills it.
    m_imageTypes.reset(new (std::nothrow) ImageTypeModeData);
    const int32_t labels[] = {view_pal_export_params::kOriginalLabel, view_pal_export_params::kConfigurationLabel,
                              view_pal_export_params::kServerLabel};
    for (int32_t i = 0; i < 3; ++i) {
        m_translationLabels[i] = new (std::nothrow) IxStaticText(this, labels[i], -1);
        made = made && m_translationLabels[i];
    }
    m_original = new (std::nothrow) IxPopup(this, view_pal_export_params::kOriginalPopup);
    m_configuration = new (std::nothrow) IxPopup(this, view_pal_export_params::kConfigurationPopup);
    m_server = new (std::nothrow) IxPopup(this, view_pal_export_params::kServerPopup);
    made = made && m_original && m_configuration && m_server;
    if (!made || !m_folderText || !m_path || !m_colorsLabel || !m_colors || !m_imageList || !m_imageTypes) {
        IxErrorAlert(ZTErr::ALLOCERR);
        // Clearing m_mode switches the page off. InitControls, LoadSettings, OnControlEvent and
        // UpdateControls return on it before they reach widgets such as m_flags or m_boxes, which
        // they use without a test of their own.
        m_mode = nullptr;
        return;
    }
    // A failure to attach is handled like a failed allocation: the page stays without usable
    // controls.
    if (AttachControls({m_modeLabel,
                        m_mode,
                        m_boxesLabel,
                        m_boxes,
                        m_flags[0],
                        m_flags[1],
                        m_flags[2],
                        m_flags[3],
                        m_flags[4],
                        m_flags[5],
                        m_folderText,
                        m_path,
                        m_colorsLabel,
                        m_colors,
                        m_translationLabels[0],
                        m_original,
                        m_translationLabels[1],
                        m_configuration,
                        m_translationLabels[2],
                        m_server,
                        m_imageList}) != 0)
        m_mode = nullptr;
}

void PalExportParams::InitControls() {
    // Modes and image modes are offered only by a connector whose images can be collected.
    const bool collects = ConnectorHas(ZTPictCon2::kFeatureCollectForPrint);
    // Without a collecting connector both lists stay empty. The mode popup then has nothing to
    // choose and UpdateControls disables it, while m_settings.mode keeps its value.
    m_modes.Clear();
    m_imageModes.Clear();
    int32_t rc = collects ? FillModeChoices(m_modes) : 0;
    if (rc == 0)
        rc = FillBoxChoices(m_boxChoices);
    if (rc == 0 && collects)
        rc = FillImageModeChoices(m_imageModes, m_vfsExport);
    // Setup takes the image modes, so it follows their filling, and it comes before the list box
    // is given the data.
    if (rc == 0 && m_imageTypes)
        rc = m_imageTypes->Setup(m_imageModes);
    if (rc == 0 && m_imageList)
        m_imageList->SetListData(m_imageTypes.get());
    if (rc != 0 || !m_mode) {
        if (rc != 0)
            IxErrorAlert(rc);
        return;
    }
    m_mode->SetItems(m_modes, 0);
    // A mode no entry offers (the asset list, from a saved setting) keeps the first shown.
    if (const int32_t index = m_modes.FindKey(m_settings.mode); index >= 0)
        m_mode->SetSelectedIndex(index);
    // Unlike the mode, a box mask that no entry offers is replaced: with 0 in the settings the
    // popup shows "Complete document" and the value becomes 55. The list cannot be empty here,
    // because FillBoxChoices has succeeded.
    m_boxes->SetItems(m_boxChoices, 0);
    if (const int32_t index = m_boxChoices.FindKey(m_boxSettings._nVisibleBoxes); index >= 0)
        m_boxes->SetSelectedIndex(index);
    else
        m_boxSettings._nVisibleBoxes = m_boxChoices.GetKeyAt(0);
    for (int32_t i = 0; i < 6; ++i)
        m_flags[i]->SetChecked(*Flag(m_settings, i));
    // The field only displays the folder; a new one comes in through ChooseFolder.
    m_folderText->Enable(0);
    m_original->SetItems(m_originals, 0);
    if (const int32_t filled = FillTransferChoices(); filled != 0)
        IxErrorAlert(filled);
    // The folder follows from the mode and the visibility from the settings, so both come after
    // the values are in place.
    TakeModeFolder();
    UpdateControls();
}

// The popup must have been filled from the same list, since its index is used there directly. A
// null popup, no selection or an index past the end leaves the value as it was.
void PalExportParams::TakeChoice(IxPopup *popup, const LBArray2 &choices, int32_t &value) {
    if (const int32_t index = popup ? popup->GetSelectedIndex() : -1; index >= 0 && index < choices.GetCount())
        value = choices.GetKeyAt(index);
}

// Works without a database too: both lists are then empty, the chosen configuration and server are
// kept, and the result is 0.
int32_t PalExportParams::FillTransferChoices() {
    m_configurations.Clear();
    m_servers.Clear();
    if (!m_factory)
        return 0;
    LBArray2 configurations;
    // A configuration list that cannot be read is offered empty.
    if (ClientUntMgr(m_factory).LoadKeyNamesByArt(configurations, kTranslationConfigurationKind) == 0) {
        std::vector<std::pair<ZTWString, int32_t>> entries;
        for (int32_t i = 0; i < configurations.GetCount(); ++i)
            entries.emplace_back(*configurations.GetTextAt(i), configurations.GetKeyAt(i));
        if (const int32_t rc = SortedByText(entries, m_configurations))
            return rc;
    }
    // The servers' names with their keys, each name once.
    LBArray2 servers;
    // Unlike the configurations, a server list that cannot be read is an error, returned before
    // either popup is filled.
    if (const int32_t rc = ClientTscMgr(m_factory).LoadKeyNames(servers))
        return rc;
    // Of several servers with one name the first read keeps its key: "A" with key 3 and "A" with
    // key 7 give one entry with key 3. Servers without a name are left out.
    std::vector<std::pair<ZTWString, int32_t>> names;
    for (int32_t i = 0; i < servers.GetCount(); ++i) {
        const ZTWString &name = *servers.GetTextAt(i);
        if (name.IsEmpty())
            continue;
        const bool listed =
            std::any_of(names.begin(), names.end(), [&name](const auto &entry) { return entry.first == name; });
        if (!listed)
            names.emplace_back(name, servers.GetKeyAt(i));
    }
    if (const int32_t rc = SortedByText(names, m_servers))
        return rc;
    // Filling a popup changes what it shows, so the shown entry is taken into the settings at once
    // and the run matches the page even if the user touches nothing. An empty list leaves the
    // setting alone.
    if (m_configuration) {
        m_configuration->SetItems(m_configurations, 0);
        TakeChoice(m_configuration, m_configurations, m_settings.configuration);
    }
    // The setting holds the server's name, not its key, so TakeChoice does not fit here.
    if (m_server) {
        m_server->SetItems(m_servers, 0);
        if (const int32_t index = m_server->GetSelectedIndex(); index >= 0 && index < m_servers.GetCount())
            m_settings.transferServer = *m_servers.GetTextAt(index);
    }
    return 0;
}

// The last pair starts as -1 and -1, so a first call with 0 and 0 still gets through. The pair is
// noted before the read: a repeat returns 0 at once, and a catalogue that fails reports its error
// once until another pair comes. The factory must be set earlier, because a pair passed without
// one counts as handled too.
int32_t PalExportParams::SetCatalog(int32_t catalogType, int32_t catalog) {
    if (catalogType == m_lastCatalogType && catalog == m_lastCatalog)
        return 0;
    m_originals.Clear();
    m_lastCatalogType = catalogType;
    m_lastCatalog = catalog;
    if (!m_factory)
        return 0;
    const int32_t rc = FillOriginals(catalogType, catalog);
    if (rc != 0) {
        // Nothing of a catalogue that could not be read stays offered or chosen.
        m_originals.Clear();
        m_settings.originalVariant = 0;
        if (m_original)
            m_original->SetItems(m_originals, 0);
        UpdateControls();
    }
    return rc;
}

// In both branches an entry's key is a variant type, even when the texts come from a catalogue's
// variants. That lets originalVariant mean the same thing with or without a catalogue.
int32_t PalExportParams::FillOriginals(int32_t catalogType, int32_t catalog) {
    std::vector<std::pair<ZTWString, int32_t>> entries;
    // In both variables 0 means "none yet", which the fallbacks below rely on.
    int32_t preselected = 0, smallest = 0;
    if (catalog) {
        katData row;
        if (const int32_t rc = ClientKatMgr(m_factory).LoadByKey(katKeyObj(catalog), row, 0))
            return rc;
        ZTObjArr variants;
        if (const int32_t rc = ClientKavMgr(m_factory).LoadByKat(katKeyObj(catalog), variants))
            return rc;
        // With variants 12 of type 3 and 15 of type 4, and katkavkeyi 15, the preselected value is
        // 4: the main variant is found by its own key, but its type is what is kept.
        for (int32_t i = 0; i < variants.GetCount(); ++i) {
            const auto *variant = static_cast<const kavData *>(variants.GetAt(i));
            if (!variant)
                continue;
            entries.emplace_back(variant->kavbezc, variant->kavkvtkeyi);
            if (variant->kavkeyi == row.katkavkeyi)
                preselected = variant->kavkvtkeyi;
        }
    } else {
        ZTObjArr types;
        if (const int32_t rc = ClientKvtMgr(m_factory).LoadByKty(ktyKeyObj(catalogType), types))
            return rc;
        for (int32_t i = 0; i < types.GetCount(); ++i)
            if (const auto *type = static_cast<const kvtData *>(types.GetAt(i))) {
                entries.emplace_back(type->kvtbezc, type->kvtkeyi);
                if (smallest == 0 || type->kvtkeyi < smallest)
                    smallest = type->kvtkeyi;
            }
    }
    if (const int32_t rc = SortedByText(entries, m_originals))
        return rc;
    // The catalogue type's default counts only if it is in the list. With types 7 and 4 and a
    // default of 9, the smallest key, 4, is taken. A catalogue type that cannot be read is no
    // error here and leads to the same fallback.
    if (preselected == 0) {
        ktyData type;
        if (ClientKtyMgr(m_factory).LoadByKey(ktyKeyObj(catalogType), type) == 0 &&
            m_originals.FindKey(type.ktykvtkeyi) >= 0)
            preselected = type.ktykvtkeyi;
        else
            preselected = smallest;
    }
    // Reached with a catalogue whose main variant was not found and whose type default is not
    // listed, since smallest is set only in the other branch. The first entry by text is then
    // taken; an empty list leaves 0.
    if (preselected == 0 && m_originals.GetCount() > 0)
        preselected = m_originals.GetKeyAt(0);
    m_settings.originalVariant = preselected;
    if (m_original) {
        m_original->SetItems(m_originals, 0);
        if (const int32_t index = m_originals.FindKey(preselected); index >= 0)
            m_original->SetSelectedIndex(index);
    }
    UpdateControls();
    return 0;
}

// The values are read first and shown afterwards, so the settings are filled even on a page
// without controls. The caller sets currentDocument beforehand, because it overrides the saved
// mode.
void PalExportParams::LoadSettings(ZTWConfig &config) {
    ZTWString printFolder, listFolder;
    ZTDiscard(config.GetString("ExportForPrintDir", printFolder, u""), "a missing key reads as no folder");
    ZTDiscard(config.GetString("ExportInfoDir", listFolder, u""), "a missing key reads as no folder");
    m_printFolder = ZTWPath(printFolder, ZTWPath::PLATFORM_PATH_TYPE);
    m_listFolder = ZTWPath(listFolder, ZTWPath::PLATFORM_PATH_TYPE);
    int32_t mode = 0;
    ZTDiscard(config.GetLong("Mode", mode, 0), "a missing key reads as print");
    m_settings.mode = m_settings.currentDocument != 0 ? ExportSettings::kModePrint : mode;
    // The names must match those in SaveSettings, position by position, or an option would come
    // back as another one.
    const char *keys[] = {"NameByFolio", "CopyBZOs", "CorrectFileExt", "WriteInfo", "ScaleImages", "Strikes"};
    for (int32_t i = 0; i < 6; ++i)
        ZTDiscard(config.GetBool(keys[i], *Flag(m_settings, i), 0), "a missing key reads as off");
    int32_t boxes = 55;
    ZTDiscard(config.GetLong("VisibleComps", boxes, 55), "a missing key reads as the complete document");
    m_boxSettings._nVisibleBoxes = boxes;
    // Emptied first, so that loading again does not list a type twice.
    m_settings.imageTypeModes.clear();
    if (m_imageTypes) {
        ListLayoutConfig layout(config);
        ZTDiscard(m_imageTypes->LoadLayout(layout), "a missing layout keeps the defined columns");
    }
    // If the types cannot be listed, the alert is shown and loading goes on with no image types.
    LBArray2 types;
    if (const int32_t rc = ListImageTypes(types); rc != 0)
        IxErrorAlert(rc);
    for (int32_t i = 0; i < types.GetCount(); ++i) {
        // The type's own name is its key.
        const ZTWString &type = *types.GetTextAt(i);
        int32_t typeMode = 0;
        ZTDiscard(config.GetLong(type, typeMode, 0), "a missing key reads as the originals");
        m_settings.imageTypeModes.emplace_back(type, typeMode);
    }
    if (m_imageTypes)
        if (const int32_t rc = m_imageTypes->Fill(m_settings.imageTypeModes, types); rc != 0)
            IxErrorAlert(rc);
    if (!m_mode)
        return;
    // A value no entry offers keeps the first entry shown while the settings keep the value.
    const int32_t modeIndex = m_modes.FindKey(m_settings.mode);
    m_mode->SetSelectedIndex(modeIndex >= 0 ? modeIndex : 0);
    // A saved mask without an entry is replaced by the first one: 7 would show "Complete document"
    // and become 55. The count is tested because the list is empty until InitControls has filled
    // it.
    const int32_t boxIndex = m_boxChoices.FindKey(boxes);
    m_boxes->SetSelectedIndex(boxIndex >= 0 ? boxIndex : 0);
    if (boxIndex < 0 && m_boxChoices.GetCount() > 0)
        m_boxSettings._nVisibleBoxes = m_boxChoices.GetKeyAt(0);
    for (int32_t i = 0; i < 6; ++i)
        m_flags[i]->SetChecked(*Flag(m_settings, i));
    // The mode was set directly, without a control event, so the folder and the visibility are
    // brought into line here.
    TakeModeFolder();
    UpdateControls();
    if (m_changed)
        m_changed();
}

// The folders are saved from the two per-mode members, not from m_settings.folder, which is empty
// in translation mode. A value that cannot be written is given up without an alert, as these are
// only preferences.
void PalExportParams::SaveSettings(ZTWConfig &config) {
    const char16_t *keys[] = {u"NameByFolio", u"CopyBZOs", u"CorrectFileExt", u"WriteInfo", u"ScaleImages", u"Strikes"};
    ZTDiscard(config.SetString(ZTWString(u"ExportForPrintDir"), m_printFolder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
              "an INI that keeps nothing loses a preference");
    ZTDiscard(config.SetString(ZTWString(u"ExportInfoDir"), m_listFolder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)),
              "as above");
    for (int32_t i = 0; i < 6; ++i)
        ZTDiscard(config.SetBool(ZTWString(keys[i]), *Flag(m_settings, i)), "as above");
    if (m_imageTypes) {
        ListLayoutConfig layout(config);
        ZTDiscard(m_imageTypes->SaveLayout(layout), "a layout not saved is defined again next time");
    }
    // A mask of 0 is not one of the choices, so the complete document is written in its place.
    ZTDiscard(
        config.SetLong(ZTWString(u"VisibleComps"), m_boxSettings._nVisibleBoxes ? m_boxSettings._nVisibleBoxes : 55),
        "as above");
    for (const auto &[type, typeMode] : m_settings.imageTypeModes)
        ZTDiscard(config.SetLong(type, typeMode), "as above");
    // Without this feature the mode stored earlier is left untouched.
    if (ConnectorHas(ZTPictCon2::kFeatureExportKeepsMode))
        ZTDiscard(config.SetLong(ZTWString(u"Mode"), m_settings.mode), "as above");
}

// The run's folder is a copy picked by mode, while the two sources stay. Going from print to
// translation empties it, and going back brings the print folder in again.
void PalExportParams::TakeModeFolder() {
    m_settings.folder.Clear();
    if (m_settings.mode == ExportSettings::kModePrint)
        m_settings.folder = m_printFolder;
    else if (m_settings.mode == ExportSettings::kModeAssetList)
        m_settings.folder = m_listFolder;
    ShowFolder();
}

void PalExportParams::ShowFolder() {
    if (!m_folderText)
        return;
    // A print folder that no longer exists is shown as blank, though the settings still hold its
    // path. The asset list's folder is shown without that test.
    const bool shown = m_settings.mode == ExportSettings::kModeAssetList ||
                       (m_settings.folder.GetPartCount() > 0 && m_settings.folder.Exists());
    m_folderText->SetText(shown ? m_settings.folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE) : ZTWString());
}

// The chooser works on a copy, so a cancel or an error changes nothing. A cancel returns 0, which
// keeps the caller from showing an alert, and a folder that does not exist is dropped the same
// way.
int32_t PalExportParams::ChooseFolder() {
    if (m_settings.mode != ExportSettings::kModePrint)
        return 0;
    ZTWPath folder(m_settings.folder);
    const int32_t rc = IxFileUtils::SelectFolder(folder);
    if (rc == ZTErr::CMDCANC)
        return 0;
    if (rc != 0)
        return rc;
    if (!folder.Exists())
        return 0;
    // Both are set: m_printFolder is what gets saved and what survives a change of mode,
    // m_settings.folder is what the run uses.
    m_printFolder = folder;
    m_settings.folder = folder;
    ShowFolder();
    return 0;
}

// The kind of event is ignored; the widget's present state is read instead, so a repeated event
// from a popup or check box stores the same value again.
void PalExportParams::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_mode)
        return;
    if (widgetId == view_pal_export_params::kPopup) {
        if (const int32_t index = m_mode->GetSelectedIndex(); index >= 0 && index < m_modes.GetCount())
            m_settings.mode = m_modes.GetKeyAt(index);
        TakeModeFolder();
        // The dialog's tree may have moved while another mode was on, so its position is asked for
        // when translation is chosen. SetCatalog returns at once if the pair is unchanged.
        if (m_settings.mode == ExportSettings::kModeTranslation && m_tree) {
            int32_t catalogType = 0, catalog = 0;
            m_tree(catalogType, catalog);
            if (const int32_t rc = SetCatalog(catalogType, catalog); rc != 0)
                IxErrorAlert(rc);
        }
    } else if (widgetId == view_pal_export_params::kOriginalPopup) {
        TakeChoice(m_original, m_originals, m_settings.originalVariant);
    } else if (widgetId == view_pal_export_params::kConfigurationPopup) {
        TakeChoice(m_configuration, m_configurations, m_settings.configuration);
    } else if (widgetId == view_pal_export_params::kServerPopup) {
        if (const int32_t index = m_server->GetSelectedIndex(); index >= 0 && index < m_servers.GetCount())
            m_settings.transferServer = *m_servers.GetTextAt(index);
    } else if (widgetId == view_pal_export_params::kBoxesPopup) {
        if (const int32_t index = m_boxes->GetSelectedIndex(); index >= 0 && index < m_boxChoices.GetCount())
            m_boxSettings._nVisibleBoxes = m_boxChoices.GetKeyAt(index);
    } else if (widgetId == view_pal_export_params::kColors) {
        PalBatchProp::ChooseBlackColors();
    } else if (widgetId == view_pal_export_params::kPath) {
        if (const int32_t rc = ChooseFolder(); rc != 0)
            IxErrorAlert(rc);
    } else {
        // An id that matches no option changes no setting, but the refresh and the handler below
        // still run.
        for (int32_t i = 0; i < 6; ++i)
            if (widgetId == kFlagIds[i])
                *Flag(m_settings, i) = m_flags[i]->IsChecked();
    }
    // The handler comes last, so it sees the new settings and a page that already matches them.
    UpdateControls();
    if (m_changed)
        m_changed();
}

// Visibility is worked out afresh from the settings, so the method can be called at any time and
// in any order. In the asset list mode both the print and the translation controls are hidden.
void PalExportParams::UpdateControls() {
    if (!m_mode)
        return;
    // The print options belong to mode 0; mode 1 writes no files and takes no folder.
    const int32_t print = m_settings.mode == ExportSettings::kModePrint ? 1 : 0;
    m_boxesLabel->Show(print);
    m_boxes->Show(print);
    for (IxCheckBox *flag : m_flags)
        flag->Show(print);
    m_colorsLabel->Show(print);
    m_colors->Show(print);
    m_imageList->Show(print);
    // The black part is chosen only for a run that keeps the black boxes.
    m_colors->Enable(print && (m_boxSettings._nVisibleBoxes & BatchProp::kBlackBoxes) != 0 ? 1 : 0);
    // Matches ChooseFolder, which does nothing outside print mode.
    m_path->Enable(print);
    const int32_t translation = m_settings.mode == ExportSettings::kModeTranslation ? 1 : 0;
    for (IxStaticText *label : m_translationLabels)
        label->Show(translation);
    m_original->Show(translation);
    m_configuration->Show(translation);
    m_server->Show(translation);
    // With a single entry there is nothing to choose. FillOriginals has already stored that
    // entry's key, so the disabled popup still agrees with the settings.
    m_original->Enable(m_originals.GetCount() > 1 ? 1 : 0);
    m_mode->Enable(m_modes.GetCount() > 1 ? 1 : 0);
}
