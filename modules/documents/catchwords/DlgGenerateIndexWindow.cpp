// The index generation dialog's window: the controls over the loaded data, the level grid, the
// dirty state between a change and the next reload, and the settings the user keeps.
#include "app/ui/AttachControls.h"
#include "app/ui/DlgSelect.h"
#include "datamodel/chaData.h"
#include "datamodel/katData.h"
#include "managers/proxies/ClientChaMgr.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPlugin.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxStyleUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/documents/catchwords/DlgGenerateIndex.h"
#include "modules/documents/catchwords/GenerateIndexListData.h"

#include <new>

namespace dlg_generate_index_window {

// Starting contents of the two separator edits; InitControls falls back to "," and "-" when these
// texts can't be read.
constexpr int32_t kTextEnumerator = 0x604A6, kTextRange = 0x604A7;
// The channel choice: its title, its count texts, and a choice of several that may be empty.
constexpr int32_t kTextChooseChannels = 0x9F000E, kTextChannel = 0x6029B, kTextChannels = 0x6029C;
// kChannelColumn serves twice: as the text of the channel label in CreateControls and as an
// argument to DlgSelect::Init in ChooseChannels.
constexpr int32_t kChannelColumn = 0x9F000D, kSeveralMayBeEmpty = 12 | DlgSelect::kAllowEmpty;
// The boxes' and labels' texts.
constexpr int32_t kTextTopSeparately = 0x9F0004, kTextIgnoreFirst = 0x9F000B, kTextForPrefixPostfix = 0x9F0011;
constexpr int32_t kTextPrefix = 0x9F000F, kTextRanges = 0x9F0009, kTextRangesExample = 0x9F000A;
constexpr int32_t kTextPostfix = 0x9F0010, kTextEnumeratorLabel = 0x9F0005, kTextEnumeratorExample = 0x9F0006;
constexpr int32_t kTextRangeLabel = 0x9F0007, kTextRangeExample = 0x9F0008, kTextMore = 0x607AA;

// Gives the plug-in's text for the id, or the fallback when there is no plug-in, GetText reports
// an error or the text comes back empty. A missing text therefore never leaves a button without a
// caption or a separator edit blank at the start.
ZTWString Text(int32_t textId, const char16_t *fallback) {
    ZTWString text;
    if (IxPlugin *plugin = IxPlugin::Get(); !plugin || plugin->GetText(textId, text) != 0 || text.IsEmpty())
        text = ZTWString(fallback);
    return text;
}

// A null edit gives an empty string, so TakeControls needs no check of its own for each edit.
ZTWString EditText(const IxEdit *edit) {
    ZTWString text;
    if (edit)
        edit->GetText(text);
    return text;
}

} // namespace dlg_generate_index_window

DlgGenerateIndex::DlgGenerateIndex(DataModelFactory *factory)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_factory(factory) {}

// The list box holds only a raw pointer to the grid data. m_gridData is destroyed as a member
// right after this body and before the IxDialog base, so the pointer is taken back first;
// otherwise the list box could still refer to freed data while the base is torn down.
DlgGenerateIndex::~DlgGenerateIndex() {
    if (m_grid)
        m_grid->SetListData(nullptr);
}

// A null box counts as not checked.
bool DlgGenerateIndex::Checked(const IxCheckBox *box) const {
    return box && box->IsChecked() != 0;
}

// Creates the controls first and checks them together afterwards, then reads the style names,
// attaches the controls and builds the grid data. Each stage runs only while rc is 0, and
// m_created is set only when all of them succeeded.
void DlgGenerateIndex::CreateControls() {
    namespace dgw = dlg_generate_index_window;
    m_topBox = new (std::nothrow) IxCheckBox(this, view_dlg_generate_index::kTopSeparately, dgw::kTextTopSeparately);
    m_startPopup = new (std::nothrow) IxPopup(this, view_dlg_generate_index::kPopup);
    m_ignoreBox =
        new (std::nothrow) IxCheckBox(this, view_dlg_generate_index::kIgnoreFirstLevel, dgw::kTextIgnoreFirst);
    m_prefixBox = new (std::nothrow)
        IxCheckBox(this, view_dlg_generate_index::kForGivenPrefixAndPostfix, dgw::kTextForPrefixPostfix);
    m_enumeratorEdit = new (std::nothrow) IxEdit(this, view_dlg_generate_index::kEdit, 0);
    m_rangeEdit = new (std::nothrow) IxEdit(this, view_dlg_generate_index::kRange, 0);
    auto *prefixText = new (std::nothrow) IxStaticText(this, view_dlg_generate_index::kPrefix, dgw::kTextPrefix);
    m_prefixEdit = new (std::nothrow) IxEdit(this, view_dlg_generate_index::kPrefixEdit, 0);
    auto *rangesText = new (std::nothrow) IxStaticText(this, view_dlg_generate_index::kRangeOfPages, dgw::kTextRanges);
    m_rangesEdit = new (std::nothrow) IxEdit(this, view_dlg_generate_index::kRangeOfPagesEdit, 0);
    auto *rangesExample =
        new (std::nothrow) IxStaticText(this, view_dlg_generate_index::kRangesExample, dgw::kTextRangesExample);
    auto *postfixText = new (std::nothrow) IxStaticText(this, view_dlg_generate_index::kPostfix, dgw::kTextPostfix);
    m_postfixEdit = new (std::nothrow) IxEdit(this, view_dlg_generate_index::kPostfixEdit, 0);
    m_previewButton = new (std::nothrow) IxButton(this, view_dlg_generate_index::kPreview, 0);
    m_grid = new (std::nothrow) IxListBox(this, view_dlg_generate_index::kPanel);
    auto *enumeratorText =
        new (std::nothrow) IxStaticText(this, view_dlg_generate_index::kEnumeratorSeparator, dgw::kTextEnumeratorLabel);
    auto *enumeratorExample =
        new (std::nothrow) IxStaticText(this, view_dlg_generate_index::kEnumeratorExample, dgw::kTextEnumeratorExample);
    auto *rangeText =
        new (std::nothrow) IxStaticText(this, view_dlg_generate_index::kRangeSeparator, dgw::kTextRangeLabel);
    auto *rangeExample =
        new (std::nothrow) IxStaticText(this, view_dlg_generate_index::kRangeExample, dgw::kTextRangeExample);
    auto *channelText = new (std::nothrow) IxStaticText(this, view_dlg_generate_index::kChannel, dgw::kChannelColumn);
    auto *channelButton = new (std::nothrow) IxButton(this, view_dlg_generate_index::kButton, dgw::kTextMore);
    auto *ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    int32_t rc = 0;
    // With std::nothrow a failed allocation gives null instead of throwing, so this one test
    // covers every control created above. A new control has to be added here as well as to the
    // AttachControls list.
    if (!m_topBox || !m_startPopup || !m_ignoreBox || !m_prefixBox || !m_enumeratorEdit || !m_rangeEdit ||
        !prefixText || !m_prefixEdit || !rangesText || !m_rangesEdit || !rangesExample || !postfixText ||
        !m_postfixEdit || !m_previewButton || !m_grid || !enumeratorText || !enumeratorExample || !rangeText ||
        !rangeExample || !channelText || !channelButton || !ok || !cancel)
        rc = ZTErr::ALLOCERR;
    // The style names come from the front document. Without one this is no error: m_styleNames
    // stays empty and the grid data is set up with the empty list.
    IxUIDRef front;
    if (rc == 0 && IxDocUtils::GetFrontDocument(front) && !front.IsNull())
        rc = IxStyleUtils::GetParaStyleNames(front, 1, m_styleNames);
    if (rc == 0)
        rc = AttachControls({m_topBox,
                             m_startPopup,
                             m_ignoreBox,
                             m_prefixBox,
                             m_enumeratorEdit,
                             m_rangeEdit,
                             prefixText,
                             m_prefixEdit,
                             rangesText,
                             m_rangesEdit,
                             rangesExample,
                             postfixText,
                             m_postfixEdit,
                             m_previewButton,
                             m_grid,
                             enumeratorText,
                             enumeratorExample,
                             rangeText,
                             rangeExample,
                             channelText,
                             channelButton,
                             ok,
                             cancel});
    // Must follow the reading of the style names, because Setup takes them from m_styleNames.
    if (rc == 0) {
        m_gridData.reset(new (std::nothrow) GenerateIndexListData());
        rc = m_gridData ? m_gridData->Setup(m_styleNames) : ZTErr::ALLOCERR;
    }
    // On this way out m_created stays false, which turns InitControls and UpdateControls into
    // no-ops, so neither touches controls or grid data that may be null.
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
        return;
    }
    m_created = true;
}

// Brings the dialog to its first clean state: starting texts into the edits, the edits into the
// fields, then the load, the start popup and the level grid. Any failure shows an alert and ends
// the dialog.
void DlgGenerateIndex::InitControls() {
    namespace dgw = dlg_generate_index_window;
    if (!m_created)
        return;
    // The caller hands over the keys of a database document; without them there is nothing to load.
    int32_t rc = m_type.ktykeyi == 0 || !m_factory ? VESKNGERR_DOK_NOTFOUND : 0;
    if (rc == 0) {
        // The channel label and button are usable only while the channel feature is switched on in
        // the central configuration.
        const int32_t channels = CentralConfig(m_factory).GetChannels() != 0 ? 1 : 0;
        EnableControl(view_dlg_generate_index::kChannel, channels);
        EnableControl(view_dlg_generate_index::kButton, channels);
        // Ownership stays with m_gridData; the destructor takes this pointer back.
        m_grid->SetListData(m_gridData.get());
        m_enumeratorEdit->SetText(dgw::Text(dgw::kTextEnumerator, u","));
        m_rangeEdit->SetText(dgw::Text(dgw::kTextRange, u"-"));
        m_rangesEdit->SetText(ZTWString());
        // Has to come after the edits are filled and before the load, since LoadIndexData works
        // from the fields and not from the controls. It also replaces the separators' initial
        // values from the class definition by what the edits now hold. The start list is still
        // empty here, so the start key becomes 0.
        TakeControls();
        rc = LoadIndexData(m_type, m_variantType);
    }
    if (rc == 0)
        rc = FillStartPopup();
    // Start 0 stands for the whole index, so the grid opens with one level for each step of its
    // full height.
    if (rc == 0)
        rc = m_gridData->SetLevelCount(CountLevels(0));
    if (rc != 0) {
        IxErrorAlert(rc);
        EndDialog();
    }
}

// Copies only; it neither reloads nor changes the dirty state. Not covered are the page ranges,
// which Recompute parses from their edit, and the line separator, which comes from the settings.
void DlgGenerateIndex::TakeControls() {
    namespace dgw = dlg_generate_index_window;
    m_enumeratorSeparator = dgw::EditText(m_enumeratorEdit);
    m_rangeSeparator = dgw::EditText(m_rangeEdit);
    m_filter = Checked(m_prefixBox);
    m_givenPrefix = dgw::EditText(m_prefixEdit);
    m_givenPostfix = dgw::EditText(m_postfixEdit);
    m_ignoreFirstLevel = Checked(m_ignoreBox);
    m_topSeparately = Checked(m_topBox);
    // The popup's index is used as an index into m_startList, so the two must hold the same
    // entries in the same order; FillStartPopup fills them together.
    const int32_t chosen = m_startPopup ? m_startPopup->GetSelectedIndex() : -1;
    // With the entries "<A>" (key 0) and "Apple" (key 12), index 1 gives key 12 and "Apple", and
    // index 0 gives key 0 and "<A>". Without a selection the result is key 0 and an empty text, so
    // only the text tells a heading from no choice.
    m_startKey = chosen >= 0 && chosen < m_startList.GetCount() ? m_startList.GetKeyAt(chosen) : 0;
    m_startText = chosen >= 0 && chosen < m_startList.GetCount() ? *m_startList.GetTextAt(chosen) : ZTWString();
    if (m_gridData)
        m_levels = m_gridData->GetLevels();
}

// Rebuilds m_startList from the loaded catchwords and hands it to the popup. Indexes taken from
// the popup before this call no longer apply, so the choice has to be read again afterwards.
int32_t DlgGenerateIndex::FillStartPopup() {
    m_startList.Clear();
    if (const int32_t rc = FillStartList(m_startList))
        return rc;
    if (m_startPopup)
        m_startPopup->SetItems(m_startList, 0);
    return 0;
}

// Fits the number of grid rows to the chosen start entry without reloading any catchwords.
int32_t DlgGenerateIndex::ApplyStartChoice() {
    TakeControls();
    // For a catchword with two levels below it CountLevels gives 3, and ignoring the first level
    // leaves 2 rows. The test for a positive count keeps an empty index at 0 instead of -1.
    int32_t count = CountLevels(m_startKey);
    if (Checked(m_ignoreBox) && count > 0)
        --count;
    return m_gridData ? m_gridData->SetLevelCount(count) : 0;
}

// Every step returns its error at once, so a malformed page range stops here before anything is
// reloaded. The controls are read at the start for the load and once more in ApplyStartChoice,
// because refilling the popup replaces the list that the start key is looked up in.
int32_t DlgGenerateIndex::Recompute() {
    TakeControls();
    if (const int32_t rc = ParsePageRanges(dlg_generate_index_window::EditText(m_rangesEdit)))
        return rc;
    if (const int32_t rc = FilterByPageRanges())
        return rc;
    if (const int32_t rc = LoadIndexData(m_type, m_variantType))
        return rc;
    if (const int32_t rc = FillStartPopup())
        return rc;
    return ApplyStartChoice();
}

// The first group of controls affects which data is loaded, so a change only marks the dialog
// dirty and the reload waits for the button. The separator edits are not handled here: they matter
// only for the written text, and TakeControls picks them up right before Generate.
void DlgGenerateIndex::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    int32_t rc = 0;
    switch (widgetId) {
    case view_dlg_generate_index::kTopSeparately:
    case view_dlg_generate_index::kIgnoreFirstLevel:
    case view_dlg_generate_index::kForGivenPrefixAndPostfix:
    case view_dlg_generate_index::kRangeOfPagesEdit:
    case view_dlg_generate_index::kPrefixEdit:
    case view_dlg_generate_index::kPostfixEdit:
        m_dirty = true;
        break;
    case view_dlg_generate_index::kPreview:
        // One button with two roles, matching the caption set in UpdateControls: while dirty it
        // reloads and writes nothing to the frame, and once clean it writes the index. After a
        // change it therefore takes two presses to see the new text.
        if (m_dirty) {
            rc = Recompute();
            // After an error the flag stays set, so the button keeps applying and OK stays
            // disabled until a reload succeeds.
            if (rc == 0)
                m_dirty = false;
        } else {
            TakeControls();
            rc = Generate(m_frame);
        }
        break;
    case view_dlg_generate_index::kPopup:
        // Another start entry changes only the level count, so the dialog is not made dirty.
        rc = ApplyStartChoice();
        break;
    case view_dlg_generate_index::kButton:
        rc = ChooseChannels();
        break;
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

// Starts from an empty list, with the channel's chabezc as text and its chakeyi as key. Without a
// factory the list stays empty and the call succeeds.
int32_t DlgGenerateIndex::LoadChannelList(LBArray2 &list) const {
    list.Clear();
    if (!m_factory)
        return 0;
    ZTObjArr rows;
    const int32_t rc = CentralConfig(m_factory).GetLimitToProjectChannels() != 0
                           ? ClientChaMgr(m_factory).LoadByObject(katKeyObj(m_catalog), rows)
                           : ClientChaMgr(m_factory).LoadByType(m_type, rows);
    // The loop condition includes rc, so after a failed load no rows are read and the error is
    // returned below.
    for (int32_t i = 0; rc == 0 && i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const chaData *>(rows.GetAt(i));
        if (const int32_t added = list.Add(row->chabezc, row->chakeyi))
            return added;
    }
    return rc;
}

int32_t DlgGenerateIndex::ChooseChannels() {
    namespace dgw = dlg_generate_index_window;
    LBArray2 channels;
    if (const int32_t rc = LoadChannelList(channels))
        return rc;
    // The dialog works on a copy, so cancelling or an error leaves m_channels as it was.
    ZTKeyArr chosen;
    if (const int32_t rc = chosen.CopyFrom(m_channels))
        return rc;
    DlgSelect dialog(dgw::kTextChooseChannels);
    dialog.SetItemCountTexts(dgw::kTextChannel, dgw::kTextChannels);
    if (const int32_t rc = dialog.Init(channels, &chosen, dgw::kChannelColumn, dgw::kSeveralMayBeEmpty, ZTWString()))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // Leaving the dialog any other way is no error and does not make this dialog dirty.
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    if (const int32_t rc = m_channels.CopyFrom(chosen))
        return rc;
    // The new channels take effect only at the next reload, which the preview button performs as
    // long as the dialog is dirty.
    m_dirty = true;
    return 0;
}

// Derives captions and enabled states from the dirty flag, the boxes and the number of grid rows.
void DlgGenerateIndex::UpdateControls() {
    namespace dgw = dlg_generate_index_window;
    if (!m_created)
        return;
    const int32_t rows = m_gridData ? m_gridData->GetRowCount() : 0;
    EnableControl(view_dlg_generate_index::kPopup, Checked(m_topBox) ? 1 : 0);
    m_previewButton->SetText(m_dirty ? dgw::Text(kTextApply, u"Apply") : dgw::Text(kTextPreview, u"Preview"));
    // Applying must stay possible with an empty grid, or a filter that matched nothing could not
    // be undone. Dirty with 0 rows enables this button but not OK, clean with 0 rows enables
    // neither, and clean with 3 rows enables both.
    EnableControl(view_dlg_generate_index::kPreview, m_dirty || rows > 0 ? 1 : 0);
    EnableControl(view_dlg_generate_index::kPrefixEdit, Checked(m_prefixBox) ? 1 : 0);
    EnableControl(view_dlg_generate_index::kPostfixEdit, Checked(m_prefixBox) ? 1 : 0);
    EnableControl(GetOkButtonId(), rows > 0 && !m_dirty ? 1 : 0);
}

// Generates from the data already loaded, without a reload; this fits because UpdateControls
// enables OK only when the dialog is not dirty. If Generate fails, the base handler is not called
// and the alert is shown instead.
void DlgGenerateIndex::OnOk() {
    TakeControls();
    if (const int32_t rc = Generate(m_frame)) {
        IxErrorAlert(rc);
        return;
    }
    IxDialog::OnOk();
}

// Settings.Load fills the grid data directly and the remaining values through the settings object,
// so the grid data must exist first. The boxes and the line separator are set even when loading
// reports an error, which is shown last.
void DlgGenerateIndex::LoadSettings(ZTWConfig &config) {
    if (!m_gridData)
        return;
    GenerateIndexSettings settings;
    const int32_t rc = settings.Load(config, *m_gridData);
    if (m_ignoreBox)
        m_ignoreBox->SetChecked(settings.ignoreFirstLevel ? 1 : 0);
    if (m_prefixBox)
        m_prefixBox->SetChecked(settings.forPrefixAndPostfix ? 1 : 0);
    m_lineSeparator = settings.lineSeparator;
    if (rc != 0)
        IxErrorAlert(rc);
}

// Counterpart of LoadSettings: the two boxes and the line separator go through the settings
// object, while the level grid is passed along to Save. When no grid data was created, nothing is
// written and the stored settings stay as they are.
void DlgGenerateIndex::SaveSettings(ZTWConfig &config) {
    if (!m_gridData)
        return;
    GenerateIndexSettings settings;
    settings.ignoreFirstLevel = Checked(m_ignoreBox);
    settings.forPrefixAndPostfix = Checked(m_prefixBox);
    settings.lineSeparator = m_lineSeparator;
    if (const int32_t rc = settings.Save(config, *m_gridData))
        IxErrorAlert(rc);
}
