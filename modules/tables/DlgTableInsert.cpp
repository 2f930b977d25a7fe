/*
 * Asks how a table's records are arranged and turns the controls into the answer members the
 * caller reads. The constructor's figures decide what is offered. The controls depend on each
 * other in one direction: the arrangement fills the count popup, the count governs direction,
 * headline and tab stops, and the tab stops govern delimiter, lines and thickness. Changes run
 * down that chain through FillCount, UpdateHeadlineControls and UpdateDelimiterControls. Each
 * popup has an item list beside it, through which SelectedKey turns the selected position into a
 * key.
 */
#include "modules/tables/DlgTableInsert.h"

#include "base/core/object/ZTErrors.h"
#include "app/ui/DlgEditText.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPlugin.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxStaticText.h"

namespace dlgtableinsert {

constexpr int32_t kTextWrap = 0x60581;
constexpr int32_t kTextJoin = 0x60582;
constexpr int32_t kTextNone = 0x6057D;
constexpr int32_t kTextAll = 0x6057E;
constexpr int32_t kTextAllWithoutParagraph = 0x60583;
constexpr int32_t kTextNoHeadline = 0x60007;
constexpr int32_t kTextHeadline = 0x810009;
constexpr int32_t kTextHeadcolumn = 0x81000A;

// A failed lookup, or a missing plugin, gives an empty text instead of an error, so the entry
// still appears with its key.
ZTWString Label(int32_t textId) {
    ZTWString text;
    if (IxPlugin *plugin = IxPlugin::Get(); plugin && plugin->GetText(textId, text) != 0)
        text.Empty();
    return text;
}

ZTWString Decimal(int32_t n) {
    ZTWString text;
    text.Format(u"%d", static_cast<int>(n));
    return text;
}

} // namespace dlgtableinsert

DlgTableInsert::DlgTableInsert(int32_t tableObject, int32_t longestRun, int32_t columnGroups, int32_t tabStopsPossible,
                               int32_t headlineOffered, int32_t headlineIsColumn, int32_t flatList)
    : IxDialog(kWindowId, kResourceId, kTitleTextId, 0), m_tableObject(tableObject), m_longestRun(longestRun),
      m_columnGroups(columnGroups), m_tabStopsPossible(tabStopsPossible), m_headlineOffered(headlineOffered),
      m_headlineIsColumn(headlineIsColumn), m_flatList(flatList) {}

int32_t DlgTableInsert::CountEntries(int32_t arrangementKey, int32_t columnGroups, int32_t longestRun, int32_t flatList,
                                     LBArray2 &out) {
    out.Clear();
    if (arrangementKey == kWrap) {
        int32_t rc = out.Add(dlgtableinsert::Label(dlgtableinsert::kTextNone), kWrapNone);
        // Wrap counts get negative keys, apart from the join counts: 4 column groups give None
        // (1), 1 (-1), 2 (-2) and 3 (-3). One wrap fewer than there are groups is the most on
        // offer.
        const int32_t n = columnGroups > 0 ? columnGroups - 1 : columnGroups;
        for (int32_t i = 1; rc == 0 && i <= n; ++i)
            rc = out.Add(dlgtableinsert::Decimal(i), -i);
        return rc;
    }
    // Without a run of at least one record, a plain 1 is the only choice and the entries for
    // joining all are left out.
    if (longestRun < 1)
        return out.Add(dlgtableinsert::Decimal(1), 1);
    // A longest run of 3 gives All (0), 1, 2 and 3. A flat list has the entry without paragraph in
    // second place, which moves the numbers down by one; CountChanged allows for that.
    int32_t rc = out.Add(dlgtableinsert::Label(dlgtableinsert::kTextAll), kJoinAll);
    if (rc == 0 && flatList)
        rc = out.Add(dlgtableinsert::Label(dlgtableinsert::kTextAllWithoutParagraph), kJoinAllWithoutParagraph);
    for (int32_t i = 1; rc == 0 && i <= longestRun; ++i)
        rc = out.Add(dlgtableinsert::Decimal(i), i);
    return rc;
}

// Count key 3 with the second direction gives 0x10003. The keys 0 and 1 and the negative wrap keys
// stay as they are. kJoinAllWithoutParagraph is greater than 1 as well, so it has to be excluded
// by name.
int32_t DlgTableInsert::GetArrangementWord(int32_t countKey, int32_t secondDirection) {
    if (countKey != kJoinAllWithoutParagraph && countKey > 1 && secondDirection)
        return countKey + kSecondDirection;
    return countKey;
}

void DlgTableInsert::CreateControls() {
    m_delimiter = new IxEdit(this, view_table_insert::kDelimiter, 0);
    m_thickness = new IxEdit(this, view_table_insert::kThickness, 0);
    m_tabStops = new IxCheckBox(this, view_table_insert::kTabStops, 0x810003);
    m_verticalLines = new IxCheckBox(this, view_table_insert::kVerticalLines, 0x810006);
    auto *delimiterLabel = new IxStaticText(this, view_table_insert::kDelimiterLabel, 0x810004);
    auto *thicknessLabel = new IxStaticText(this, view_table_insert::kThicknessLabel, 0x810007);
    auto *arrangeLabel = new IxStaticText(this, view_table_insert::kArrangeLabel, 0x810008);
    m_arrangement = new IxPopup(this, view_table_insert::kArrangement);
    m_count = new IxPopup(this, view_table_insert::kCount);
    m_direction = new IxImageButton(this, view_table_insert::kDirection, -1, -1);
    auto *frame = new IxRadioGroup(this, view_table_insert::kFrame, 0x810002);
    m_headlineLabel =
        new IxStaticText(this, view_table_insert::kHeadlineLabel,
                         m_headlineIsColumn ? dlgtableinsert::kTextHeadcolumn : dlgtableinsert::kTextHeadline);
    m_headline = new IxPopup(this, view_table_insert::kHeadline);
    // A control without its widget leaves the dialog unusable: it says so and closes.
    for (IxControl *control :
         {static_cast<IxControl *>(m_delimiter), static_cast<IxControl *>(m_thickness),
          static_cast<IxControl *>(m_tabStops), static_cast<IxControl *>(m_verticalLines),
          static_cast<IxControl *>(delimiterLabel), static_cast<IxControl *>(thicknessLabel),
          static_cast<IxControl *>(arrangeLabel), static_cast<IxControl *>(m_arrangement),
          static_cast<IxControl *>(m_count), static_cast<IxControl *>(m_direction), static_cast<IxControl *>(frame),
          static_cast<IxControl *>(m_headlineLabel), static_cast<IxControl *>(m_headline),
          static_cast<IxControl *>(new IxButton(this, GetOkButtonId(), IxMsg::OK)),
          static_cast<IxControl *>(new IxButton(this, GetCancelButtonId(), IxMsg::CANCEL))}) {
        if (control->Attach() != 0) {
            IxErrorAlert(ZTErr::ALLOCERR);
            EndDialog();
            return;
        }
    }
    m_ready = true;
}

// 0 stands for no selection but is also the real key of kWrap and kJoinAll; callers that must tell
// them apart check the selected index too.
int32_t DlgTableInsert::SelectedKey(const IxPopup *popup, const LBArray2 &items) const {
    const int32_t index = popup->GetSelectedIndex();
    return index >= 0 && index < items.GetCount() ? items.GetKeyAt(index) : 0;
}

void DlgTableInsert::InitControls() {
    if (!m_ready)
        return;
    m_arrangements.Clear();
    int32_t rc = m_arrangements.Add(dlgtableinsert::Label(dlgtableinsert::kTextWrap), kWrap);
    if (rc == 0)
        rc = m_arrangements.Add(dlgtableinsert::Label(dlgtableinsert::kTextJoin), kJoin);
    m_headlineItems.Clear();
    for (int32_t i = 0; rc == 0 && i < headlines.GetCount(); ++i)
        rc = m_headlineItems.Add(*headlines.GetTextAt(i), headlines.GetKeyAt(i));
    // The headline popup is never left empty: without entries from the caller it gets one with key
    // 0.
    if (rc == 0 && m_headlineItems.GetCount() == 0)
        rc = m_headlineItems.Add(dlgtableinsert::Label(dlgtableinsert::kTextNoHeadline), 0);
    if (rc != 0) {
        IxErrorAlert(rc);
        m_ready = false;
        EndDialog();
        return;
    }
    // Position 1 is kJoin, so the dialog opens with joining. The selection has to be in place
    // before FillCount, which reads it to choose the count entries.
    m_arrangement->SetItems(m_arrangements, 1);
    FillCount();

    m_headline->SetItems(m_headlineItems, 0);
    m_headline->Enable(m_headlineOffered ? 1 : 0);
    m_headlineLabel->SetTextIdField(m_headlineIsColumn ? dlgtableinsert::kTextHeadcolumn
                                                       : dlgtableinsert::kTextHeadline);

    m_direction->Enable(0);
    m_direction->SetValue(kPictureFirstDirection);
    EnableControl(GetOkButtonId(), 1);

    // A table object takes no delimiter, tab stops or lines, so these controls go off here and
    // UpdateDelimiterControls leaves them that way.
    if (m_tableObject) {
        m_delimiter->Enable(0);
        m_thickness->Enable(0);
        m_tabStops->Enable(0);
        m_verticalLines->Enable(0);
    } else {
        m_tabStops->Enable(1);
        m_tabStops->SetChecked(1);
    }
    UpdateDelimiterControls();
}

void DlgTableInsert::FillCount() {
    // Key and selection are read before CountEntries refills m_counts, because the popup's
    // position still refers to the old entries.
    const int32_t remembered = m_counts.GetCount() > 0 ? SelectedKey(m_count, m_counts) : 0;
    const bool hadSelection = m_counts.GetCount() > 0 && m_count->GetSelectedIndex() >= 0;
    const int32_t arrangementKey = SelectedKey(m_arrangement, m_arrangements);
    if (const int32_t rc = CountEntries(arrangementKey, m_columnGroups, m_longestRun, m_flatList, m_counts))
        IxErrorAlert(rc);
    // The chosen key is kept if the new list has it: key 1 carries over between joining one record
    // and wrapping at none. A join of 3 has no match among the wrap keys, so the popup falls back
    // to None; a join falls back to the entry 1.
    int32_t index = hadSelection ? m_counts.FindKey(remembered) : -1;
    if (index < 0)
        index = arrangementKey == kWrap ? 0 : m_counts.FindKey(1);
    m_count->SetItems(m_counts, index < 0 ? 0 : index);
    m_direction->Enable(0);
}

int32_t DlgTableInsert::VerticalLinesCount() const {
    return !m_tableObject && m_tabStops->IsChecked() && m_tabStopsPossible && m_verticalLines->IsChecked();
}

// Tab stops and a typed delimiter exclude each other, and lines need tab stops that are possible
// for this table. When lines become impossible their check is dropped too, so they do not return
// by themselves when the tab stops do.
void DlgTableInsert::UpdateDelimiterControls() {
    if (m_tableObject)
        return;
    const int32_t tabStops = m_tabStops->IsChecked();
    m_delimiter->Enable(tabStops ? 0 : 1);
    const int32_t linesPossible = tabStops && m_tabStopsPossible;
    m_verticalLines->Enable(linesPossible ? 1 : 0);
    if (!linesPossible)
        m_verticalLines->SetChecked(0);
    m_thickness->Enable(VerticalLinesCount() ? 1 : 0);
}

void DlgTableInsert::UpdateHeadlineControls() {
    // Joining all without paragraph leaves no room for a headline or tab stops: the first headline
    // entry is selected, the tab stops are cleared and both are locked, which opens the delimiter
    // edit. Leaving this count enables the controls again but does not restore the check.
    if (SelectedKey(m_count, m_counts) == kJoinAllWithoutParagraph && m_count->GetSelectedIndex() >= 0) {
        m_headline->SetSelectedIndex(0);
        m_headline->Enable(0);
        m_tabStops->SetChecked(0);
        m_tabStops->Enable(0);
    } else {
        m_headline->Enable(m_headlineOffered ? 1 : 0);
        if (!m_tableObject)
            m_tabStops->Enable(1);
    }
    // Runs last because it derives its states from the tab stop box, which may just have been
    // cleared.
    UpdateDelimiterControls();
}

void DlgTableInsert::CountChanged() {
    const int32_t position = m_count->GetSelectedIndex();
    const bool wrap = SelectedKey(m_arrangement, m_arrangements) == kWrap;
    // Compares positions, not keys. In a join list position 0 is All and position 1 is the count
    // 1, so a direction makes sense from position 2 on. In a flat list the extra entry moves that
    // to position 3. Wrapping has no direction.
    m_direction->Enable(wrap || position <= (m_flatList ? 2 : 1) ? 0 : 1);
    UpdateHeadlineControls();
}

void DlgTableInsert::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_ready)
        return;
    switch (widgetId) {
    case view_table_insert::kTabStops:
        UpdateDelimiterControls();
        break;
    case view_table_insert::kVerticalLines:
        m_thickness->Enable(VerticalLinesCount() ? 1 : 0);
        break;
    case view_table_insert::kArrangement:
        FillCount();
        // The refill may have changed the selected count, so the controls that depend on it follow
        // at once.
        UpdateHeadlineControls();
        break;
    case view_table_insert::kCount:
        CountChanged();
        break;
    case view_table_insert::kDirection:
        // The flag survives while the button is disabled; GetArrangementWord ignores it for counts
        // it does not apply to.
        m_secondDirection = !m_secondDirection;
        m_direction->SetValue(m_secondDirection ? kPictureSecondDirection : kPictureFirstDirection);
        break;
    default:
        break;
    }
}

void DlgTableInsert::OnOk() {
    // After a failed start the dialog just closes: ok stays 0 and the answers stay unset.
    if (!m_ready) {
        IxDialog::OnOk();
        return;
    }
    double readThickness = 0;
    // 1 is the fallback when no count is selected. The index is checked further down because
    // SelectedKey would return 0 there, which means joining all.
    int32_t word = 1;
    if (m_headlineOffered)
        headlineKey = SelectedKey(m_headline, m_headlineItems);
    ZTWString readDelimiter;
    if (!m_tableObject && m_tabStops->IsChecked()) {
        // With tab stops the columns are always separated by a tab, whatever the delimiter edit
        // still holds.
        readDelimiter = ZTWString(u"\t");
        if (m_tabStopsPossible && m_verticalLines->IsChecked()) {
            ZTWString text;
            m_thickness->GetText(text);
            if (text.GetLength() > 1000)
                text = text.Mid(0, 1000);
            if (const int32_t rc = DlgEditText::ParseNumber(text, ZTWString(), readThickness)) {
                IxErrorAlert(rc);
                // The dialog stays open for another try. Arrangement, delimiter and thickness are
                // gathered in locals up to here, so these answers have not changed.
                return;
            }
        }
    } else {
        if (!m_tableObject)
            m_delimiter->GetText(readDelimiter);
        // A table object and an empty edit both end up with a single blank, so the delimiter is
        // never empty once ok is set.
        if (readDelimiter.IsEmpty())
            readDelimiter = ZTWString(u" ");
    }
    if (m_count->GetSelectedIndex() >= 0)
        word = SelectedKey(m_count, m_counts);
    arrangement = GetArrangementWord(word, m_secondDirection);
    delimiter = readDelimiter;
    thickness = readThickness;
    ok = 1;
    IxDialog::OnOk();
}
