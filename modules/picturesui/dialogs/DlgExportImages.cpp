/*
 * Asks for a folder, an image kind and a naming mode and hands them to the caller as
 * ImageExportOptions. RunDialog drives it: a DlgExportImages runs modally, and after OK its three
 * results are copied out. The folder lives in m_destination, which ShowDestination displays,
 * UpdateControls ties to the OK button and SaveSettings stores while the folder exists. The popup
 * and the radio group hold the other two choices until OnOk reads them. LoadSettings looks the
 * stored kind up in m_formats, so InitControls has to fill that list first for the lookup to
 * match.
 */
#include "modules/picturesui/dialogs/DlgExportImages.h"

#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/utils/IxFileUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxStaticText.h"

#include <new>

namespace dlg_export_images {

// The upper 16 bits hold the text group and the lower ones the entry: Text(7) is 0x8C0007, as 140
// is 0x8C.
constexpr int32_t Text(int32_t id) {
    return (140 << 16) | id;
}

// The file kinds in popup order: the entry's text and the picture connector's kind.
struct Format {
    int32_t text;
    int32_t kind;
};
// Index 0 is the fallback in LoadSettings and OnOk, so kind 2 has to stay first to agree with the
// default that LoadSettings passes for a missing key.
constexpr Format kFormats[] = {{0x10014, 2}, {0x10015, 1}, {0x10016, 3}};

struct NameButton {
    int32_t widgetId;
    int32_t text;
};
// The widget ids have to run consecutively in this order, because a name mode is the distance of
// the selected id from the first one: the third entry is mode 2.
constexpr NameButton kNameButtons[] = {
    {DlgExportImages::kNameOriginal, Text(7)},
    {view_export_images::kUseFileNameWithKey, Text(8)},
    {view_export_images::kUseOnlyKey, Text(9)},
    {view_export_images::kNameAsset, Text(10)},
};

} // namespace dlg_export_images

using namespace dlg_export_images;

DlgExportImages::DlgExportImages() : IxDialog(kWindowId, kResourceId, kTitleText, 0) {}

DlgExportImages::~DlgExportImages() = default;

void DlgExportImages::CreateControls() {
    auto *folderLabel = new (std::nothrow) IxStaticText(this, view_export_images::kDestinationFolder, Text(2));
    auto *folderField = new (std::nothrow) IxEdit(this, view_export_images::kDestinationFolderEdit, 0);
    auto *folderButton = new (std::nothrow) IxButton(this, view_export_images::kFolder, Text(3));
    auto *formatLabel = new (std::nothrow) IxStaticText(this, view_export_images::kFormat, Text(5));
    auto *formatPopup = new (std::nothrow) IxPopup(this, view_export_images::kFormatPopup);
    auto *nameLabel = new (std::nothrow) IxStaticText(this, view_export_images::kFileName, Text(6));
    auto *nameGroup = new (std::nothrow) IxRadioGroup(this, view_export_images::kUseOriginalFileName, -1);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    if (!folderLabel || !folderField || !folderButton || !formatLabel || !formatPopup || !nameLabel || !nameGroup ||
        !ok || !cancel) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    for (const NameButton &button : kNameButtons)
        nameGroup->AddButton(button.widgetId, button.text);
    if (AttachControls(
            {folderLabel, folderField, folderButton, formatLabel, formatPopup, nameLabel, nameGroup, ok, cancel}))
        return;
    // The members are set after a successful attach and stay null otherwise, which is why the
    // other methods test them before use.
    m_folderLabel = folderLabel;
    m_folderField = folderField;
    m_folderButton = folderButton;
    m_formatLabel = formatLabel;
    m_formatPopup = formatPopup;
    m_nameLabel = nameLabel;
    m_nameGroup = nameGroup;
    m_ok = ok;
    m_cancel = cancel;
}

void DlgExportImages::InitControls() {
    // Cleared first, so that running this again does not list the kinds twice.
    m_formats.Clear();
    for (const Format &format : kFormats)
        if (const int32_t rc = m_formats.Add(GetTextById(format.text), format.kind)) {
            IxErrorAlert(rc);
            return;
        }
    if (m_formatPopup)
        m_formatPopup->SetItems(m_formats, 0);
    UpdateControls();
}

// An empty path or a folder that is gone blanks the field, but m_destination keeps its value.
void DlgExportImages::ShowDestination() {
    if (!m_folderField)
        return;
    m_folderField->SetText(m_destination.GetPartCount() > 0 && m_destination.Exists()
                               ? m_destination.GetPathText(ZTWPath::PLATFORM_PATH_TYPE)
                               : ZTWString());
    // The field is display only; a new folder comes in through the folder button.
    m_folderField->Enable(0);
}

void DlgExportImages::LoadSettings(ZTWConfig &config) {
    ZTWString path;
    ZTDiscard(config.GetString("Path", path, u""), "a missing path is no destination");
    m_destination.Clear();
    if (!path.IsEmpty())
        ZTDiscard(m_destination.SetPath(path, ZTWPath::PLATFORM_PATH_TYPE),
                  "a stored path that is no path leaves no destination");
    ZTDiscard(config.GetLong("ImageType", m_imageKind, 2), "the default kind stands for a missing key");
    ZTDiscard(config.GetLong("NameMode", m_nameMode, 0), "the default mode stands for a missing key");
    ShowDestination();
    // With the kinds listed as 2, 1, 3, a stored kind 3 selects index 2; a kind that is not listed
    // falls back to index 0.
    int32_t index = m_formats.FindKey(m_imageKind);
    if (index < 0 || index >= m_formats.GetCount())
        index = 0;
    if (m_formatPopup)
        m_formatPopup->SetSelectedIndex(index);
    // A stored mode 2 selects the id two above the first button; a mode outside 1 to 3 selects the
    // first button.
    if (m_nameGroup)
        m_nameGroup->SetSelected(
            m_nameMode >= 1 && m_nameMode <= 3 ? view_export_images::kUseOriginalFileName + m_nameMode : kNameOriginal);
    UpdateControls();
}

int32_t DlgExportImages::SelectedNameMode() const {
    const int32_t selected = m_nameGroup ? m_nameGroup->GetSelected() : 0;
    // Before any selection the group answers no button: the first one holds.
    return selected >= view_export_images::kUseOriginalFileName && selected <= view_export_images::kNameAsset
               ? selected - view_export_images::kUseOriginalFileName
               : 0;
}

void DlgExportImages::SaveSettings(ZTWConfig &config) {
    ZTWString path;
    // A folder that no longer exists is stored as an empty path, which LoadSettings reads as no
    // destination.
    if (m_destination.GetPartCount() > 0 && m_destination.Exists())
        path = m_destination.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    ZTDiscard(config.SetString(ZTWString(u"Path"), path), "an unsaved choice is asked again next time");
    ZTDiscard(config.SetLong(ZTWString(u"ImageType"), m_imageKind), "an unsaved choice is asked again next time");
    ZTDiscard(config.SetLong(ZTWString(u"NameMode"), SelectedNameMode()), "an unsaved choice is asked again next time");
}

void DlgExportImages::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (widgetId != view_export_images::kFolder)
        return;
    // The chooser changes the destination only when the user chose a folder.
    ZTWPath chosen(m_destination);
    if (const int32_t rc = IxFileUtils::SelectFolder(chosen)) {
        IxErrorAlert(rc);
        return;
    }
    m_destination = chosen;
    if (m_destination.Exists())
        ShowDestination();
    UpdateControls();
}

void DlgExportImages::UpdateControls() {
    // OK needs a path that has parts and exists at this moment, so this has to run after each
    // change of m_destination.
    EnableControl(GetOkButtonId(), m_destination.GetPartCount() > 0 && m_destination.Exists() ? 1 : 0);
}

// The choices are read from the controls before the base class handles OK, so the getters hold the
// final values once DoModal returns. An index outside the list yields the first kind, 2.
void DlgExportImages::OnOk() {
    const int32_t index = m_formatPopup ? m_formatPopup->GetSelectedIndex() : 0;
    m_imageKind = index >= 0 && index < m_formats.GetCount() ? m_formats.GetKeyAt(index) : kFormats[0].kind;
    m_nameMode = SelectedNameMode();
    IxDialog::OnOk();
}

namespace dlg_export_images {

int32_t RunDialog(ImageExportOptions &options, int32_t &confirmed) {
    // Set before anything can fail: after an error or a cancel the caller finds 0 here and its
    // options unchanged.
    confirmed = 0;
    DlgExportImages dialog;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    options.folder = dialog.GetDestination();
    options.kind = dialog.GetImageKind();
    options.naming = dialog.GetNameMode();
    confirmed = 1;
    return 0;
}

} // namespace dlg_export_images

DlgExportImagesHook ExportImagesDialogRoutines() {
    DlgExportImagesHook hook;
    hook.run = dlg_export_images::RunDialog;
    return hook;
}
