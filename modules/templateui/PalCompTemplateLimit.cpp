/*
 * Lets the user pick paragraph styles for a text definition and, for each of them, character
 * styles. Two pairs of list boxes show what is not chosen and what is, each backed by a
 * LimitStyleData model that finds names by key. Paragraph moves change m_working at once, while
 * character moves stay in the models until StoreCharacterStyles writes them under the paragraph
 * style in m_current. FillCharacterStyles does that before it shows another paragraph style, and
 * OnOk does it for the last one. SetDefinition and CreateControls have to run before InitControls,
 * which reads what they set up.
 */
#include "modules/templateui/PalCompTemplateLimit.h"

#include "app/ui/AttachControls.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxStyleUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxStaticText.h"

#include <algorithm>
#include <new>
#include <vector>

namespace pal_comp_template_limit {

constexpr int32_t kNotSelectedText = 0x60202, kSelectedText = 0x60203;
// The lists' row counts: "%lu style sheet", "%lu style sheets".
constexpr int32_t kStyleCountOne = 0x94001F, kStyleCountMany = 0x940020;
constexpr int16_t kLimitColumnWidth = 100;
// Left-aligned, of fixed width.
constexpr int32_t kColumnKind = 0x11;

// Returns the index of the first entry with this text, or -1 if there is none.
int32_t FindName(const LBArray2 &list, const ZTWString &name) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetTextAt(i)->Compare(name) == 0)
            return i;
    return -1;
}

// The row indexes selected in the list, in row order.
std::vector<int32_t> SelectedRows(const IxListBox *list) {
    std::vector<int32_t> rows;
    for (int32_t i = 0; list && i < list->GetSelectedCount(); ++i)
        rows.push_back(list->GetSelectedRowAt(i));
    // Move takes the last element as the highest selected row, so the order must be ascending
    // whatever order the list reports.
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace pal_comp_template_limit

using namespace pal_comp_template_limit;

// --- the list model

int32_t LimitStyleData::SetupColumn(int32_t width, int32_t headerTextId) {
    // Old columns go first, so that a repeated InitControls does not add a second one.
    ZTDiscard(RemoveAllColumns(), "a list without columns has none to remove");
    // The column is as wide as asked but at least kLimitColumnWidth: 60 becomes 100, and 250 stays
    // 250.
    return AddColumnWithTextId(kColumnId, kColumnKind, headerTextId,
                               static_cast<int16_t>(std::max<int32_t>(width, kLimitColumnWidth)), -1, -1);
}

// Rows carry only keys and the text is looked up in m_entries, so a row whose entry is gone shows
// an empty cell.
ZTWString LimitStyleData::GetCellText(int32_t columnId, int32_t rowKey) {
    return columnId == kColumnId ? NameOf(rowKey) : ZTWString();
}

ZTWString LimitStyleData::NameOf(int32_t key) const {
    for (int32_t i = 0; i < m_entries.GetCount(); ++i)
        if (m_entries.GetKeyAt(i) == key)
            return *m_entries.GetTextAt(i);
    return ZTWString();
}

// Rebuilds the rows in the order of m_entries. It stops at the first row that cannot be added but
// redraws in any case, so the view shows the rows there are.
int32_t LimitStyleData::ShowRows() {
    ClearRows();
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_entries.GetCount(); ++i)
        rc = AddRow(m_entries.GetKeyAt(i));
    RedrawView();
    return rc;
}

// Sorting can put the new name anywhere, so all rows are rebuilt and row indexes taken before the
// call no longer hold. Move therefore looks its rows up again by key.
int32_t LimitStyleData::AddStyles(const ZTWString &name, int32_t key) {
    if (const int32_t rc = m_entries.Add(name, key))
        return rc;
    ZTDiscard(m_entries.SortByText(1), "unsorted the names are still all there");
    return ShowRows();
}

int32_t LimitStyleData::SetEntries(const LBArray2 &entries) {
    ClearRows();
    m_entries.Clear();
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        if (const int32_t rc = m_entries.Add(*entries.GetTextAt(i), entries.GetKeyAt(i)))
            return rc;
    ZTDiscard(m_entries.SortByText(1), "unsorted the names are still all there");
    return ShowRows();
}

// The base class removes the rows; this override also drops their entries, since the next ShowRows
// would otherwise bring them back.
int32_t LimitStyleData::RemoveRows(const ZTKeyArr &keys) {
    const int32_t rc = MCData2::RemoveRows(keys);
    // The inner loop runs from the end, so a removal shifts only entries that have been visited
    // already.
    for (int32_t k = 0; k < keys.GetCount(); ++k)
        for (int32_t i = m_entries.GetCount() - 1; i >= 0; --i)
            if (m_entries.GetKeyAt(i) == keys.GetAt(k))
                ZTDiscard(LBArrayRemoveAt(m_entries, i), "a present index");
    return rc;
}

// --- the tab

PalCompTemplateLimit::PalCompTemplateLimit(int32_t editable)
    : IxPallete(kWindowId, kResourceId, kEditorWindowId, 3, kTitleTextId, -1), m_editable(editable) {}

PalCompTemplateLimit::~PalCompTemplateLimit() {
    // The models are members: the list boxes must not reach them after the tab.
    for (IxListBox *list : m_lists)
        if (list)
            list->SetListData(nullptr);
}

// Keeps two copies: m_working takes the edits, and m_initial stays as given so that ResetAll can
// return to it.
void PalCompTemplateLimit::SetDefinition(const LimitTextDefinition &definition) {
    m_initial = definition;
    m_working = definition;
}

void PalCompTemplateLimit::CreateControls() {
    auto *assign = new (std::nothrow) IxStaticText(this, view_pal_comp_template_limit::kAssignStyles, 0xFC0002);
    auto *paragraphs =
        new (std::nothrow) IxStaticText(this, view_pal_comp_template_limit::kChooseParagraphStyles, 0xFC0003);
    // The index into m_lists has a meaning: 0 and 1 are the paragraph styles not chosen and
    // chosen, 2 and 3 the same for character styles. Buttons 0 to 3 each move the selection of the
    // list with their own index, and button 4 resets.
    m_lists[0] = new (std::nothrow) IxListBox(this, view_pal_comp_template_limit::kChooseParagraphStylesPanel);
    m_lists[1] = new (std::nothrow) IxListBox(this, view_pal_comp_template_limit::kPanel);
    m_buttons[0] = new (std::nothrow) IxButton(this, view_pal_comp_template_limit::kButton, 0xFC0005);
    m_buttons[1] = new (std::nothrow) IxButton(this, view_pal_comp_template_limit::kUnassignParagraphs, 0xFC0006);
    auto *characters =
        new (std::nothrow) IxStaticText(this, view_pal_comp_template_limit::kChooseCharacterStyles, 0xFC0007);
    m_lists[2] = new (std::nothrow) IxListBox(this, view_pal_comp_template_limit::kChooseCharacterStylesPanel);
    m_lists[3] = new (std::nothrow) IxListBox(this, view_pal_comp_template_limit::kCharactersIn);
    m_buttons[2] = new (std::nothrow) IxButton(this, view_pal_comp_template_limit::kAssignCharacters, 0xFC0005);
    m_buttons[3] = new (std::nothrow) IxButton(this, view_pal_comp_template_limit::kUnassignCharacters, 0xFC0006);
    m_buttons[4] = new (std::nothrow) IxButton(this, view_pal_comp_template_limit::kResetAll, 0xFC0008);
    m_check = new (std::nothrow) IxCheckBox(this, view_pal_comp_template_limit::kTextersMayLayout, 0xFC0009);
    bool complete = assign && paragraphs && characters && m_check;
    for (IxListBox *list : m_lists)
        complete = complete && list;
    for (IxButton *button : m_buttons)
        complete = complete && button;
    if (complete)
        for (IxListBox *list : m_lists)
            list->SetDisplayParams(kStyleCountOne, kStyleCountMany);
    const int32_t rc =
        complete ? AttachControls({assign, paragraphs, m_lists[0], m_lists[1], m_buttons[0], m_buttons[1], characters,
                                   m_lists[2], m_lists[3], m_buttons[2], m_buttons[3], m_buttons[4], m_check})
                 : ZTErr::ALLOCERR;
    if (rc != 0) {
        // Later methods test m_check to see whether the tab can be used, and the null lists keep
        // the destructor from calling into them.
        for (IxListBox *&list : m_lists)
            list = nullptr;
        m_check = nullptr;
        IxErrorAlert(rc);
    }
}

void PalCompTemplateLimit::InitControls() {
    if (!m_check)
        return;
    // m_current is the key of the paragraph style whose character styles are shown. It is -1 when
    // there is not exactly one such style, and -2 when the character lists must be filled anew.
    m_current = -1;
    m_check->SetChecked(m_working.textersMayLayout);
    // Same order as m_lists, so the odd indexes are the chosen styles and get the header for
    // selected ones.
    LimitStyleData *models[4] = {&m_paraOut, &m_paraIn, &m_charOut, &m_charIn};
    for (int32_t i = 0; i < 4; ++i) {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        m_lists[i]->GetFrame(left, top, right, bottom);
        if (const int32_t rc = models[i]->SetupColumn(right - left, i % 2 ? kSelectedText : kNotSelectedText)) {
            IxErrorAlert(rc);
            return;
        }
        m_lists[i]->SetListData(models[i]);
        models[i]->RedrawView();
    }
    int32_t rc = 0;
    // Each step needs the one before: the document's names, then the paragraph lists, then the
    // character lists of the selected paragraph style. A tab that is not editable keeps empty
    // lists and disabled buttons, which UpdateControls leaves alone.
    if (m_editable) {
        rc = LoadStyleNames();
        if (rc == 0)
            rc = FillParagraphStyles();
        if (rc == 0)
            rc = FillCharacterStyles();
    } else {
        for (IxButton *button : m_buttons)
            button->Enable(0);
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

int32_t PalCompTemplateLimit::LoadStyleNames() {
    m_documentParagraphs.Clear();
    m_documentCharacters.Clear();
    IxUIDRef front;
    // No front document is not an error; both name lists just stay empty.
    if (!IxDocUtils::GetFrontDocument(front))
        return 0;
    // The second argument picks the kind of style: 1 for paragraph styles here, 0 for character
    // styles below.
    if (const int32_t rc = IxStyleUtils::GetParaStyleNames(front, 1, m_documentParagraphs))
        return rc;
    return IxStyleUtils::GetParaStyleNames(front, 0, m_documentCharacters);
}

int32_t PalCompTemplateLimit::DocumentParagraphKey(const ZTWString &name) const {
    const int32_t at = FindName(m_documentParagraphs, name);
    return at >= 0 ? m_documentParagraphs.GetKeyAt(at) : -1;
}

// Splits the document's paragraph styles by the definition. If the document has A, B and C and the
// definition names B and X, then X is dropped from m_working, B is listed as selected, and A and C
// as not selected.
int32_t PalCompTemplateLimit::FillParagraphStyles() {
    // The character lists may still show styles from before this refill. With a negative value
    // StoreCharacterStyles does not write them into m_working.
    m_current = -2;
    ZTWStrArr names;
    m_working.GetParaStyleNames(names);
    LBArray2 selected, notSelected;
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        const int32_t key = DocumentParagraphKey(names.GetAt(i));
        // A style the document does not have leaves the definition.
        if (key < 0)
            m_working.RemoveParaStyle(names.GetAt(i));
        else if (const int32_t rc = selected.Add(names.GetAt(i), key))
            return rc;
    }
    for (int32_t i = 0; i < m_documentParagraphs.GetCount(); ++i)
        if (selected.FindKey(m_documentParagraphs.GetKeyAt(i)) < 0)
            if (const int32_t rc =
                    notSelected.Add(*m_documentParagraphs.GetTextAt(i), m_documentParagraphs.GetKeyAt(i)))
                return rc;
    if (const int32_t rc = m_paraIn.SetEntries(selected))
        return rc;
    if (const int32_t rc = m_paraOut.SetEntries(notSelected))
        return rc;
    // An older definition's character styles without a paragraph style go to every selected one.
    if (m_working.globalCharStyles.GetCount() > 0) {
        ZTWStrArr global;
        if (const int32_t rc = m_working.GetCharStyles(global))
            return rc;
        // The names are read again because the first loop may have removed some from the
        // definition.
        m_working.GetParaStyleNames(names);
        for (int32_t i = 0; i < names.GetCount(); ++i)
            if (const int32_t rc = m_working.SetCharStyles(global, &names.GetAt(i)))
                return rc;
        // Empties the general list, so that a later call on the same definition does not hand the
        // styles out again.
        if (const int32_t rc = m_working.SetCharStyles(ZTWStrArr()))
            return rc;
    }
    // With exactly one row selected, the FillCharacterStyles call that follows has a paragraph
    // style to show.
    if (m_paraIn.GetRowCount() > 0 && m_lists[1]) {
        m_lists[1]->SelectAll(0);
        m_lists[1]->SelectRow(0, 1);
    }
    return 0;
}

int32_t PalCompTemplateLimit::FillCharacterStyles() {
    const std::vector<int32_t> rows = SelectedRows(m_lists[1]);
    // Character styles belong to a single paragraph style. With none or several rows selected the
    // key is -1, and both character lists end up empty.
    const int32_t paragraph = rows.size() == 1 ? m_paraIn.GetRowKey(rows[0]) : -1;
    // The lists may hold moves that are not stored yet, and filling them again from m_working
    // would lose these.
    if (paragraph == m_current)
        return 0;
    // This has to happen before m_current changes, because m_current tells which paragraph style
    // the shown entries belong to.
    if (const int32_t rc = StoreCharacterStyles())
        return rc;
    m_current = paragraph;
    LBArray2 selected, notSelected;
    if (paragraph >= 0) {
        const ZTWString name = m_paraIn.NameOf(paragraph);
        ZTWStrArr chosen;
        if (const int32_t rc = m_working.GetCharStyles(chosen, &name))
            return rc;
        // The loop goes over the document's styles, so a chosen style that the document lacks
        // appears in neither list.
        for (int32_t i = 0; i < m_documentCharacters.GetCount(); ++i) {
            const ZTWString &style = *m_documentCharacters.GetTextAt(i);
            LBArray2 &into = chosen.Find(style) >= 0 ? selected : notSelected;
            if (const int32_t rc = into.Add(style, m_documentCharacters.GetKeyAt(i)))
                return rc;
        }
    }
    if (const int32_t rc = m_charIn.SetEntries(selected))
        return rc;
    return m_charOut.SetEntries(notSelected);
}

// Writes the chosen character styles to m_working under the name of the paragraph style in
// m_current. The negative markers and keys the document does not know store nothing and count as
// success.
int32_t PalCompTemplateLimit::StoreCharacterStyles() {
    if (m_current < 0 || m_documentParagraphs.FindKey(m_current) < 0)
        return 0;
    const int32_t at = m_documentParagraphs.FindKey(m_current);
    const ZTWString name = *m_documentParagraphs.GetTextAt(at);
    ZTWStrArr styles;
    const LBArray2 &entries = m_charIn.GetEntries();
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        if (const int32_t rc = styles.Add(*entries.GetTextAt(i)))
            return rc;
    return m_working.SetCharStyles(styles, &name);
}

// Moves the selected rows of one list to its partner. With paragraphs set, m_working changes along
// with the lists, and assign gives the direction; for character styles only the models change, and
// StoreCharacterStyles writes them later.
int32_t PalCompTemplateLimit::Move(IxListBox *from, LimitStyleData &source, IxListBox *to, LimitStyleData &target,
                                   int32_t paragraphs, int32_t assign) {
    const std::vector<int32_t> rows = SelectedRows(from);
    if (rows.empty())
        return 0;
    // The index, after the removal, of the row that followed the last selected one. With rows 1
    // and 3 of five selected this is 3 - 2 + 1 = 2, where the old row 4 ends up.
    const int32_t next = rows.back() - static_cast<int32_t>(rows.size()) + 1;
    ZTKeyArr keys;
    // The source rows stay in place until the loop is done, so the collected indexes remain valid;
    // only the keys are gathered for the removal.
    for (const int32_t row : rows) {
        const int32_t key = source.GetRowKey(row);
        const ZTWString name = source.NameOf(key);
        if (const int32_t rc = target.AddStyles(name, key))
            return rc;
        if (paragraphs && assign) {
            if (const int32_t rc = m_working.AddParaStyle(name))
                return rc;
        } else if (paragraphs) {
            m_working.RemoveParaStyle(name);
            // The character lists may still show this paragraph style. Without the marker, the
            // FillCharacterStyles call at the end would store them under a name that has just been
            // removed.
            m_current = -2;
        }
        if (const int32_t rc = keys.Add(key))
            return rc;
    }
    from->SelectAll(0);
    ZTDiscard(source.RemoveRows(keys), "removing rows always succeeds");
    // If the last row was among those moved, there is no following row and nothing is selected in
    // the source list.
    if (next >= 0 && next < source.GetRowCount())
        from->SelectRow(next, 1);
    // Leaves just the moved styles selected in the target, so the opposite button can take them
    // straight back.
    to->SelectAll(0);
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const int32_t at = target.GetRowIndex(keys.GetAt(i)); at >= 0)
            to->SelectRow(at, 1);
    source.RedrawView();
    target.RedrawView();
    // A paragraph move changes which single style is selected, so the character lists must follow.
    // After a character move the paragraph style is the same and this returns early.
    return FillCharacterStyles();
}

int32_t PalCompTemplateLimit::ResetAll() {
    // The check box setting is not part of the reset: its current value is carried over into the
    // restored definition.
    const int32_t flag = m_working.textersMayLayout;
    m_working = m_initial;
    m_working.textersMayLayout = flag;
    if (const int32_t rc = FillParagraphStyles())
        return rc;
    return FillCharacterStyles();
}

void PalCompTemplateLimit::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_check)
        return;
    int32_t rc = 0;
    const auto list = [&](int32_t index) { return m_lists[index]; };
    switch (widgetId) {
    case view_pal_comp_template_limit::kChooseParagraphStylesPanel:
    case view_pal_comp_template_limit::kPanel: {
        if (!m_editable)
            break;
        const bool out = widgetId == view_pal_comp_template_limit::kChooseParagraphStylesPanel;
        // Clears the partner list, so that only one list of a pair has a selection and only one of
        // its two buttons is enabled.
        list(out ? 1 : 0)->SelectAll(0);
        // Activating a row does the same as the button for that direction. Other events only
        // change the selection, which for paragraph styles may mean other character styles to
        // show.
        if (event == kRowActivated)
            rc = out ? Move(list(0), m_paraOut, list(1), m_paraIn, 1, 1)
                     : Move(list(1), m_paraIn, list(0), m_paraOut, 1, 0);
        else
            rc = FillCharacterStyles();
        break;
    }
    case view_pal_comp_template_limit::kChooseCharacterStylesPanel:
    case view_pal_comp_template_limit::kCharactersIn: {
        if (!m_editable)
            break;
        const bool out = widgetId == view_pal_comp_template_limit::kChooseCharacterStylesPanel;
        list(out ? 3 : 2)->SelectAll(0);
        if (event == kRowActivated)
            rc = out ? Move(list(2), m_charOut, list(3), m_charIn, 0, 1)
                     : Move(list(3), m_charIn, list(2), m_charOut, 0, 0);
        break;
    }
    case view_pal_comp_template_limit::kButton:
        rc = Move(list(0), m_paraOut, list(1), m_paraIn, 1, 1);
        break;
    case view_pal_comp_template_limit::kUnassignParagraphs:
        rc = Move(list(1), m_paraIn, list(0), m_paraOut, 1, 0);
        break;
    case view_pal_comp_template_limit::kAssignCharacters:
        rc = Move(list(2), m_charOut, list(3), m_charIn, 0, 1);
        break;
    case view_pal_comp_template_limit::kUnassignCharacters:
        rc = Move(list(3), m_charIn, list(2), m_charOut, 0, 0);
        break;
    case view_pal_comp_template_limit::kResetAll:
        rc = ResetAll();
        break;
    case view_pal_comp_template_limit::kTextersMayLayout:
        m_working.textersMayLayout = m_check->IsChecked();
        break;
    default:
        break;
    }
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

void PalCompTemplateLimit::UpdateControls() {
    if (!m_check || !m_editable)
        return;
    // Each of these buttons needs a selection in the list with its own index, while the reset
    // button is always available on an editable tab.
    for (int32_t i = 0; i < 4; ++i)
        m_buttons[i]->Enable(m_lists[i]->GetSelectedCount() > 0 ? 1 : 0);
    m_buttons[4]->Enable(1);
}

void PalCompTemplateLimit::OnActivate() {
    if (!m_check)
        return;
    for (LimitStyleData *model : {&m_paraOut, &m_paraIn, &m_charOut, &m_charIn})
        model->RedrawView();
}

void PalCompTemplateLimit::OnOk() {
    // Paragraph moves are in m_working already; only the character styles shown last still have to
    // be stored.
    if (m_editable && m_check)
        if (const int32_t rc = StoreCharacterStyles())
            IxErrorAlert(rc);
}
