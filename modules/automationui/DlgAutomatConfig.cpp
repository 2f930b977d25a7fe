/*
 * Runs the automation's settings dialog, a tab control over a general page, a folder page and, in
 * the full mode, a highlight page made by the settings module. Init stores the settings and the
 * mode, and CreateControls builds the pages from them and gives the general and folder pages a
 * copy of the settings. Each of those two edits its own copy and enables the dialog's OK button
 * through EnableOk. OnOk gathers the copies back into the dialog's settings, while the
 * configuration record is shared by pointer and written directly by the folder page.
 */
#include "modules/automationui/DlgAutomatConfig.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModConfigPtr.h"
#include "app/ui/AttachControls.h"
#include "app/ui/DlgSelect.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/io/file/ZTWPath.h"
#include "data/views/PalAutomatConfigFolders.h"
#include "data/views/PalAutomatConfigGeneral.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/utils/IxFileUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxWindowManager.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/container/LBArray.h"
#include "app/contracts/IModuleApp.h"
#include "modules/automation/AutomatJobTypeList.h"
#include "app/contracts/IModAutomatOld.h"

#include <cstdlib>
#include <new>
#include <string>

namespace dlg_automat_config {

// Puts 147 in the upper half of a text id and the given number in the lower 16 bits, so Config(3)
// is 9633795.
constexpr int32_t Config(int32_t id) {
    return (147 << 16) | id;
}
// A tab page of a dialog.
constexpr int32_t kTabKind = 3;
constexpr int32_t kTextSelectJobTypes = (6 << 16) | 1429;
constexpr int32_t kTextJobTypesColumn = (6 << 16) | 518;
constexpr int32_t kSelectionFlags = 12;
// The one job type the chooser never offers: the old proof type, handled with 16.
constexpr int32_t kOldProofType = 1;
constexpr int32_t kMinNameLength = 3;

ZTWString Widen(const std::string &text) {
    return ZTStringToWide(text.c_str(), 0);
}

// Fills types for both the chooser and the text line on the general page. Without an engine the
// list is still filled, with null for the factory and the job settings.
int32_t OfferedJobTypes(LBArray2 &types) {
    ModAutomatOldPtr handle;
    auto *engine = handle ? handle.Get() : nullptr;
    return AutomatJobTypeList::Fill(types, 1, 0, engine ? engine->GetDataModelFactory() : nullptr,
                                    engine ? engine->GetJobSettings() : nullptr);
}

// A tab the window manager lists is the host's to delete; one it does not list stays ours.
template <class Tab> void DropTab(Tab *&tab) {
    // The pointers are compared, not just the ids: a tab is also deleted when another window is
    // listed under its id or when there is no window manager.
    IxWindowManager *windows = IxWindowManager::Get();
    if (tab && !(windows && windows->FindWindow(Tab::kWindowId) == tab))
        delete tab;
    tab = nullptr;
}

} // namespace dlg_automat_config

using namespace dlg_automat_config;

// --- General ---

PalAutomatConfigGeneral::PalAutomatConfigGeneral(DlgAutomatConfig &dialog)
    : IxPallete(kWindowId, kResourceId, DlgAutomatConfig::kWindowId, kTabKind, Config(3), -1), m_dialog(dialog) {}

PalAutomatConfigGeneral::~PalAutomatConfigGeneral() = default;

// Reads minutes:seconds, rewrites text in normal form and returns the total in seconds. "5"
// becomes 5:00 and 300, "1:75" becomes 2:15 and 135, "75" becomes 59:00 and 3540. Text without
// digits counts as zero.
int32_t PalAutomatConfigGeneral::ParseTime(ZTWString &text) {
    std::string value = ZTWideToString(text, 0).GetText();
    const auto first = value.find_first_not_of(' ');
    const auto last = value.find_last_not_of(' ');
    value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    const auto colon = value.find(':');
    // Without a colon, find gives npos and substr takes the whole value, so a bare number is read
    // as minutes.
    const std::string minutesField = value.substr(0, colon);
    const std::string secondsField = colon == std::string::npos ? std::string() : value.substr(colon + 1);
    long minutes = 0;
    long seconds = 0;
    if (!minutesField.empty())
        minutes = std::atol(minutesField.c_str());
    if (minutes >= 60)
        minutes = 59;
    if (!secondsField.empty()) {
        // The seconds field ends at a further colon.
        seconds = std::atol(secondsField.substr(0, secondsField.find(':')).c_str());
        if (seconds >= 60) {
            minutes += seconds / 60;
            seconds %= 60;
            // The carry can pass the limit applied above, so it is capped again: "59:75" first
            // gives 60 and 15, then 59:15.
            if (minutes >= 60)
                minutes = 59;
        }
    }
    // An interval of zero is raised to one second, so empty text becomes 0:01.
    if (minutes == 0 && seconds <= 0)
        seconds = 1;
    text.Format(u"%ld:%02ld", minutes, seconds);
    return static_cast<int32_t>(minutes * 60 + seconds);
}

// Makes the page's controls all or none: one failed allocation or a failed attach clears the
// members and shows the error.
void PalAutomatConfigGeneral::CreateControls() {
    auto *nameLabel = new (std::nothrow) IxStaticText(this, view_pal_automat_config_general::kNameLabel, Config(4));
    m_name = new (std::nothrow) IxEdit(this, view_pal_automat_config_general::kName, 0);
    auto *waitLabel =
        new (std::nothrow) IxStaticText(this, view_pal_automat_config_general::kLoadNewJobsAfterWaiting, Config(5));
    auto *minutes = new (std::nothrow) IxStaticText(this, view_pal_automat_config_general::kMinutes, Config(6));
    m_interval = new (std::nothrow) IxEdit(this, view_pal_automat_config_general::kInterval, 0);
    m_autoStart = new (std::nothrow) IxCheckBox(this, view_pal_automat_config_general::kAutoStart, Config(7));
    auto *typesLabel = new (std::nothrow)
        IxStaticText(this, view_pal_automat_config_general::kHandleTheFollowingTypesOfJobs, Config(8));
    m_jobTypes = new (std::nothrow) IxStaticText(this, view_pal_automat_config_general::kJobTypes, -1);
    auto *select = new (std::nothrow) IxButton(this, view_pal_automat_config_general::kSelectJobTypes, Config(9));
    const int32_t rc = nameLabel && m_name && waitLabel && minutes && m_interval && m_autoStart && typesLabel &&
                               m_jobTypes && select
                           ? AttachControls({nameLabel, m_name, waitLabel, minutes, m_interval, m_autoStart,
                                             typesLabel, m_jobTypes, select})
                           : ZTErr::ALLOCERR;
    if (rc != 0) {
        // A null m_name marks a page without controls. InitControls, GetValues and UpdateControls
        // test only this pointer before they use the other controls, so these have to be cleared
        // together.
        m_name = m_interval = nullptr;
        m_autoStart = nullptr;
        m_jobTypes = nullptr;
        IxErrorAlert(rc);
    }
}

void PalAutomatConfigGeneral::InitControls() {
    if (!m_name)
        return;
    m_name->SetText(m_settings.Name);
    ZTWString interval;
    // Passing the stored seconds through ParseTime puts them under the same limits as typed text:
    // 90 shows as 1:30, while 3600 is formatted as 60:00 and comes back as 59:00, or 3540.
    interval.Format(u"%ld:%02ld", static_cast<long>(m_settings.TimeInterval / 60),
                    static_cast<long>(m_settings.TimeInterval % 60));
    m_settings.TimeInterval = ParseTime(interval);
    m_interval->SetText(interval);
    m_autoStart->SetChecked(m_settings.AutoStart);
    if (const int32_t rc = ShowJobTypes(); rc != 0)
        IxErrorAlert(rc);
}

void PalAutomatConfigGeneral::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (widgetId == view_pal_automat_config_general::kSelectJobTypes)
        if (const int32_t rc = ChooseJobTypes(); rc != 0)
            IxErrorAlert(rc);
    // Runs after whichever event arrives, so the OK button follows the name and interval as they
    // are edited.
    UpdateControls();
}

// Lets the user pick job types on a copy of the stored keys, which replaces the stored ones only
// after OK.
int32_t PalAutomatConfigGeneral::ChooseJobTypes() {
    LBArray2 types;
    if (const int32_t rc = OfferedJobTypes(types); rc != 0)
        return rc;
    if (const int32_t at = types.FindKey(kOldProofType); at >= 0)
        ZTDiscard(LBArrayRemoveAt(types, at), "the entry was just found there");
    ZTKeyArr chosen;
    if (const int32_t rc = chosen.CopyFrom(m_settings.JobTypes); rc != 0)
        return rc;
    DlgSelect dialog(kTextSelectJobTypes);
    if (const int32_t rc = dialog.Init(types, &chosen, kTextJobTypesColumn, kSelectionFlags, ZTWString()); rc != 0)
        return rc;
    // A dialog that fails to run is treated like Cancel: the choice is dropped and 0 is returned.
    if (dialog.DoModal() != 0 || dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    if (const int32_t rc = m_settings.JobTypes.CopyFrom(chosen); rc != 0)
        return rc;
    return ShowJobTypes();
}

// Lists the names of the offered types whose keys are among the chosen ones, in the order of the
// offered list. A chosen key that is not offered is left out of the text but stays in the
// settings.
int32_t PalAutomatConfigGeneral::ShowJobTypes() {
    LBArray2 types;
    if (const int32_t rc = OfferedJobTypes(types); rc != 0)
        return rc;
    std::u16string text;
    for (int32_t i = 0; i < types.GetCount(); ++i)
        if (m_settings.JobTypes.Find(types.GetKeyAt(i)) >= 0) {
            const ZTWString *name = types.GetTextAt(i);
            text.append(name->GetText(), static_cast<size_t>(name->GetLength()));
            text += u", ";
        }
    // Each name is followed by a comma and a space, so "A, B, " loses the space here and the comma
    // in the next loop.
    while (!text.empty() && text.back() == u' ')
        text.pop_back();
    while (!text.empty() && text.back() == u',')
        text.pop_back();
    if (m_jobTypes)
        m_jobTypes->SetText(ZTWString(text.c_str()));
    return 0;
}

// Reads the controls into the page's copy and then assigns that whole copy to target. Without
// controls, target gets the copy as it stands.
int32_t PalAutomatConfigGeneral::GetValues(AutoSettings &target) {
    if (m_name) {
        m_name->GetText(m_settings.Name);
        ZTWString interval;
        m_interval->GetText(interval);
        m_settings.TimeInterval = ParseTime(interval);
        // The field shows the normalized interval, so the user sees the value that is really
        // stored.
        m_interval->SetText(interval);
        m_settings.AutoStart = m_autoStart->IsChecked();
    }
    return target.Assign(m_settings);
}

void PalAutomatConfigGeneral::UpdateControls() {
    if (!m_name)
        return;
    ZTWString name, interval;
    m_name->GetText(name);
    m_interval->GetText(interval);
    // ParseTime works on a local text here, so the field is not rewritten while the user types. An
    // empty interval counts as one second and passes, whereas "-5" gives -300 and disables OK.
    m_dialog.EnableOk(name.GetLength() >= kMinNameLength && ParseTime(interval) > 0 ? 1 : 0);
}

// --- Folder ---

PalAutomatConfigFolders::PalAutomatConfigFolders(DlgAutomatConfig &dialog)
    : IxPallete(kWindowId, kResourceId, DlgAutomatConfig::kWindowId, kTabKind, Config(10), -1), m_dialog(dialog) {}

PalAutomatConfigFolders::~PalAutomatConfigFolders() = default;

// The settings are copied but config is kept as a pointer, so the record has to outlive the page.
// It may be null, and the page then works without configurations.
int32_t PalAutomatConfigFolders::SetValues(const AutoSettings &settings, ConfigData *config) {
    m_config = config;
    return m_settings.Assign(settings);
}

void PalAutomatConfigFolders::CreateControls() {
    auto *cacheGroup =
        new (std::nothrow) IxStaticText(this, view_pal_automat_config_folders::kCacheForDocumentsAndAssets, Config(11));
    auto *configLabel =
        new (std::nothrow) IxStaticText(this, view_pal_automat_config_folders::kConfigurationLabel, Config(12));
    m_configurations = new (std::nothrow) IxPopup(this, view_pal_automat_config_folders::kConfiguration);
    m_cache = new (std::nothrow) IxStaticText(this, view_pal_automat_config_folders::kCacheFolder, -1);
    auto *chooseCache = new (std::nothrow) IxButton(this, view_pal_automat_config_folders::kChooseCache, Config(15));
    auto *pdfGroup =
        new (std::nothrow) IxStaticText(this, view_pal_automat_config_folders::kFolderForPDFFiles, Config(14));
    m_pdf = new (std::nothrow) IxStaticText(this, view_pal_automat_config_folders::kPdfFolder, -1);
    auto *choosePdf = new (std::nothrow) IxButton(this, view_pal_automat_config_folders::kChoosePdf, Config(15));
    const int32_t rc =
        cacheGroup && configLabel && m_configurations && m_cache && chooseCache && pdfGroup && m_pdf && choosePdf
            ? AttachControls({cacheGroup, configLabel, m_configurations, m_cache, chooseCache, pdfGroup, m_pdf, choosePdf})
            : ZTErr::ALLOCERR;
    if (rc != 0) {
        // InitControls tests m_configurations and OnControlEvent tests m_cache, so both are
        // cleared to keep a half-built page from being used.
        m_configurations = nullptr;
        m_cache = m_pdf = nullptr;
        IxErrorAlert(rc);
    }
}

void PalAutomatConfigFolders::InitControls() {
    if (!m_configurations)
        return;
    const int32_t count = m_config ? m_config->FileAccessList.GetCount() : 0;
    if (count > 0)
        m_configurations->SetItems(m_config->FileAccessList, 0);
    m_cacheText = ZTWString();
    // The stored index may be -1 or lie past the end of the list. Then nothing is selected and the
    // cache text stays empty, which UpdateControls answers by disabling OK.
    if (count > 0 && m_config->FileAccessIndex >= 0 && m_config->FileAccessIndex < count) {
        m_configurations->SetSelectedIndex(m_config->FileAccessIndex);
        m_cacheText = m_config->CachePath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    }
    m_cache->SetText(m_cacheText);
    // With a single entry there is nothing to choose, so the popup needs at least two, while the
    // cache button needs only one.
    m_configurations->Enable(count > 1 ? 1 : 0);
    EnableControl(view_pal_automat_config_folders::kChooseCache, count > 0 ? 1 : 0);
    m_pdfText = m_settings.PDFRootDir.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    m_pdf->SetText(m_pdfText);
}

// Starts the folder selection at the path shown and changes both the stored text and the control
// after a successful choice. GetValues later reads the stored text, not the control, so the two
// must change together.
void PalAutomatConfigFolders::Choose(IxStaticText *control, ZTWString &shown) {
    ZTWPath folder(shown, ZTWPath::PLATFORM_PATH_TYPE);
    // Cancel leaves the text as it was.
    if (IxFileUtils::SelectFolder(folder) != 0)
        return;
    shown = folder.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    control->SetText(shown);
}

void PalAutomatConfigFolders::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_cache)
        return;
    if (widgetId == view_pal_automat_config_folders::kChooseCache)
        Choose(m_cache, m_cacheText);
    else if (widgetId == view_pal_automat_config_folders::kChoosePdf)
        Choose(m_pdf, m_pdfText);
    UpdateControls();
}

// Writes the selected index and the cache path straight into the shared configuration record, and
// only the PDF folder into the page's settings before they go to target.
int32_t PalAutomatConfigFolders::GetValues(AutoSettings &target) {
    if (m_config && m_configurations) {
        const int32_t index = m_configurations->GetSelectedIndex();
        m_config->FileAccessIndex = static_cast<int16_t>(index >= 0 ? index : -1);
        ZTWPath cache(m_cacheText, ZTWPath::PLATFORM_PATH_TYPE);
        // The record keeps its former cache path unless an entry is selected, the text is not
        // empty and the path's kind is 1.
        if (index >= 0 && m_cacheText.GetLength() > 0 && cache.GetKind() == 1)
            m_config->CachePath = cache;
    }
    m_settings.PDFRootDir = ZTWPath(m_pdfText, ZTWPath::PLATFORM_PATH_TYPE);
    return target.Assign(m_settings);
}

void PalAutomatConfigFolders::UpdateControls() {
    // Only the cache text counts here; an empty PDF folder does not hold back OK.
    m_dialog.EnableOk(m_cacheText.GetLength() > 0 ? 1 : 0);
}

// --- The dialog ---

DlgAutomatConfig::DlgAutomatConfig() : IxDialog(kWindowId, kResourceId, kTitleTextId, 0) {}

// Gives up the pages by the rule of DropTab. The highlight tab repeats that rule by hand because
// its window id is a constant of the dialog.
DlgAutomatConfig::~DlgAutomatConfig() {
    DropTab(m_general);
    DropTab(m_folders);
    IxWindowManager *windows = IxWindowManager::Get();
    if (m_highlight && !(windows && windows->FindWindow(kHighlightTabId) == m_highlight))
        delete m_highlight;
    m_highlight = nullptr;
}

// Has to come before the dialog runs, since CreateControls takes the mode, the settings and the
// record from here. The record is not copied and must stay alive until the dialog is gone.
int32_t DlgAutomatConfig::Init(const AutoSettings &settings, ConfigData *config, int32_t mode) {
    m_config = config;
    m_mode = mode;
    return m_settings.Assign(settings);
}

void DlgAutomatConfig::CreateControls() {
    // The folder tab alone: the general tab is not made, so the host embeds nothing of it.
    if (m_mode == kModeAll)
        m_general = new (std::nothrow) PalAutomatConfigGeneral(*this);
    m_folders = new (std::nothrow) PalAutomatConfigFolders(*this);
    // The settings module's highlight tab on the same record, owned by this dialog.
    if (m_mode == kModeAll && m_config)
        if (ModConfigPtr settings; settings)
            m_highlight = settings->MakeHighlightTab(kWindowId, kHighlightTitle, m_config);
    m_rider = new (std::nothrow) IxRider(this, view_automat_config::kRiderId);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    // A missing general page is an error only in the full mode. The highlight tab is not checked
    // at all, so the dialog opens without it when the settings module gives none.
    int32_t rc = (m_general || m_mode != kModeAll) && m_folders && m_rider && ok && cancel ? 0 : ZTErr::ALLOCERR;
    if (rc == 0 && m_general)
        rc = m_general->SetValues(m_settings);
    if (rc == 0)
        rc = m_folders->SetValues(m_settings, m_config);
    if (rc == 0)
        rc = AttachControls({m_rider, ok, cancel});
    if (rc != 0) {
        // InitControls tests m_rider, so clearing it prevents a tab from being selected in a
        // dialog that is already ending.
        m_rider = nullptr;
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    if (m_mode == kModeAll)
        m_rider->AddTab(PalAutomatConfigGeneral::kWindowId);
    // Tabs are added in the order general, folder, highlight, once both pages hold their values.
    m_rider->AddTab(PalAutomatConfigFolders::kWindowId);
    if (m_mode == kModeAll && m_highlight)
        m_rider->AddTab(kHighlightTabId);
}

void DlgAutomatConfig::InitControls() {
    if (m_rider)
        m_rider->SelectTab(m_mode == kModeAll ? PalAutomatConfigGeneral::kWindowId : PalAutomatConfigFolders::kWindowId);
}

// Collects the pages' values before the base class closes the dialog. If a page fails, the error
// is shown and the base OnOk is not reached, so the dialog is not confirmed.
void DlgAutomatConfig::OnOk() {
    int32_t rc = 0;
    if (m_mode == kModeAll && m_general)
        rc = m_general->GetValues(m_settings);
    if (rc == 0 && m_folders) {
        // Of the folder tab only the PDF folder is taken; the rest stays the general tab's.
        AutoSettings folders;
        rc = m_folders->GetValues(folders);
        // The folder page's copy dates from when the controls were made. Taking it whole would put
        // the old name, interval and job types back over those just read from the general page.
        if (rc == 0)
            m_settings.PDFRootDir = folders.PDFRootDir;
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    IxDialog::OnOk();
}
