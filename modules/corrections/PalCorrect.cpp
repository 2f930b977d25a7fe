/*
 * Shows the front document's corrections in a list with their description and lets the user act on
 * them through the module. FrontContext finds the document, Fill loads the rows, and Rights
 * together with the text selection decides which buttons UpdateControlStates enables.
 * OnControlEvent sends clicks to the actions, which return an error code shown in one place, with
 * 0 also standing for nothing to do. The switches live in the module, and the check boxes follow
 * them in Refresh. CreateControls must run before the rest is useful, but later methods accept
 * controls that are null.
 */
#include "modules/corrections/PalCorrect.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/dvfData.h"
#include "datamodel/korData.h"
#include "datamodel/proData.h"
#include "host/values/records/CorrectionMark.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxSplitBar.h"
#include "managers/objects/Correction.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CorrectionMgr.h"
#include "managers/proxies/CorrectionRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/corrections/ModCorr.h"
#include "app/ui/ListLayoutConfig.h"

#include <algorithm>
#include <new>

namespace pal_correct {

constexpr int16_t kTextTool = 2;
constexpr int32_t kOneMark = (224 << 16) | 2, kMarks = (224 << 16) | 3;
constexpr int32_t kShowCompletedText = (224 << 16) | 10, kShowNumbersText = (224 << 16) | 11,
                  kHideText = (224 << 16) | 12;

// The buttons in the order of the palette's button rows: id, tooltip, icon given when built and
// the image set when filled.
struct Button {
    int32_t id, tip, icon, image;
};
// The order matters beyond the layout: m_buttons takes the same indexes, and UpdateControlStates
// addresses them by number, so index 0 is edit and index 5 is delete. Moving a row here means
// changing those indexes too.
constexpr Button kButtons[] = {{view_pal_correct::kImagebutton, (224 << 16) | 4, 10179, 20000},
                               {view_pal_correct::kHighlight, (224 << 16) | 5, 10180, 23480},
                               {view_pal_correct::kStrike, (224 << 16) | 6, 10181, 23485},
                               {view_pal_correct::kDone, (224 << 16) | 7, 10182, 20170},
                               {view_pal_correct::kPrint, (224 << 16) | 8, 10183, 23445},
                               {view_pal_correct::kDelete, (224 << 16) | 9, 10184, 20005}};
// Must match both the rows of kButtons and the size of m_buttons, since the loops index both with
// it.
constexpr int32_t kButtonCount = 6;
constexpr int32_t kCheckRowGap = 28;

// Null when the element is not a korKeyObj, so callers test the result before using it.
const korKeyObj *KeyAt(const ZTObjArr &keys, int32_t i) {
    return dynamic_cast<const korKeyObj *>(keys.GetAt(i));
}

// Compares without regard to order. With distinct keys, equal counts and each key of a found in b
// are enough, so the reverse search is not needed. Two empty arrays are the same; an element that
// is not a correction key makes them differ.
bool SameKeys(const ZTObjArr &a, const ZTObjArr &b) {
    if (a.GetCount() != b.GetCount())
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i) {
        const korKeyObj *key = KeyAt(a, i);
        bool found = false;
        for (int32_t k = 0; key && !found && k < b.GetCount(); ++k)
            if (const korKeyObj *other = KeyAt(b, k))
                found = other->korkeyi == key->korkeyi && other->korsdskeyi == key->korsdskeyi;
        if (!found)
            return false;
    }
    return true;
}

} // namespace pal_correct

using namespace pal_correct;

PalCorrect::PalCorrect(IModuleApp &app, ModCorr *module)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId), m_module(module),
      m_listData(app) {}

PalCorrect::~PalCorrect() {
    // The host's list may outlive the palette; it must not keep the list data.
    if (m_list)
        m_list->SetListData(nullptr);
    // The link runs both ways, so the list data also drops its pointer to the control.
    m_listData.SetListControl(nullptr);
}

// Works in two passes: all controls are allocated first, then attached. A failed allocation ends
// the first pass and leaves the remaining members null, which is why the other methods test them.
void PalCorrect::CreateControls() {
    bool made = (m_list = new (std::nothrow) IxListBox(this, view_pal_correct::kPanel)) != nullptr;
    for (int32_t i = 0; made && i < kButtonCount; ++i)
        made = (m_buttons[i] = new (std::nothrow) IxImageButton(this, kButtons[i].id, kButtons[i].tip,
                                                                 kButtons[i].icon)) != nullptr;
    // The && chain stops at the first null, so one test of made covers the buttons and these five
    // controls.
    made =
        made &&
        (m_showCompleted = new (std::nothrow) IxCheckBox(this, view_pal_correct::kShowCompleted, kShowCompletedText)) &&
        (m_showNumbers = new (std::nothrow) IxCheckBox(this, view_pal_correct::kShowNumbers, kShowNumbersText)) &&
        (m_hide = new (std::nothrow) IxCheckBox(this, view_pal_correct::kHide, kHideText)) &&
        (m_description = new (std::nothrow) IxEdit(this, view_pal_correct::kEdit, 0)) &&
        (m_split = new (std::nothrow) IxSplitBar(this, view_pal_correct::kSplit));
    if (!made) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    m_list->SetDisplayParams(kOneMark, kMarks);
    IxControl *controls[] = {m_list,          m_buttons[0],  m_buttons[1], m_buttons[2], m_buttons[3],
                             m_buttons[4],    m_buttons[5],  m_showCompleted, m_showNumbers, m_hide,
                             m_description,   m_split};
    // The first control that fails to attach ends the loop; those after it stay allocated but
    // unattached.
    for (IxControl *control : controls)
        if (const int32_t rc = control->Attach()) {
            IxErrorAlert(rc);
            return;
        }
}

void PalCorrect::InitControls() {
    // Columns are defined just once, so running this again does not add them twice. They have to
    // exist before the list is given its data below.
    if (m_listData.GetColumnCount() == 0)
        if (const int32_t rc = m_listData.CreateColumns()) {
            IxErrorAlert(rc);
            return;
        }
    if (m_list)
        m_list->SetListData(&m_listData);
    for (int32_t i = 0; i < kButtonCount; ++i)
        if (m_buttons[i])
            m_buttons[i]->SetValue(kButtons[i].image);
    // The field only displays the text; changes go through EditSelected.
    if (m_description)
        m_description->SetEditable(0);
    if (m_split)
        m_split->SetRange(103, 103);
}

void PalCorrect::GetSizeLimits() {
    m_minWidth = kMinWidth;
    m_minHeight = kMinHeight;
    m_maxWidth = kMaxWidth;
    m_maxHeight = kMaxHeight;
}

void PalCorrect::LoadSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData.LoadLayout(layout), "a missing layout keeps the defined columns");
}

void PalCorrect::SaveSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData.SaveLayout(layout), "a layout not saved is defined again next time");
}

// Returns null without a front document, a module, a factory or a registered routine. A non-null
// result therefore proves that m_module is set, and EditSelected, CreateTextCorrection and
// OnListEvent rely on this when they use m_module without a test of their own.
Document *PalCorrect::FrontContext(IxUIDRef &document) const {
    if (!IxDocUtils::GetFrontDocument(document) || !m_module)
        return nullptr;
    DataModelFactory *factory = m_module->GetFactory();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    // The routine comes from a slot that may be empty, so it is tested before the call.
    return factory && routines.getDocDbContext ? routines.getDocDbContext(factory, document) : nullptr;
}

// A database document is looked up by its file key, any other front document by the key of its
// element. Without a document the key 0 is passed, which leaves the list empty.
int32_t PalCorrect::Fill(Document *front, int32_t force) {
    const int32_t showDone = m_module ? m_module->showCompletedCorrections : 0;
    if (front && !front->IsVariantFileDocument())
        return m_listData.FillForElement(front->GetElementKey(), showDone, force);
    return m_listData.FillForDocument(front ? front->GetDvfKey() : dvfKeyObj(0), showDone, force);
}

// Does nothing while hidden, because OnActivate fills the list with force 1 when the palette is
// shown. Without a module the defaults are: completed ones hidden, numbers on, corrections
// visible.
void PalCorrect::Refresh(int32_t force) {
    if (!IsShown())
        return;
    const int32_t completed = m_module ? m_module->showCompletedCorrections : 0;
    const int32_t numbers = m_module ? m_module->showNumbersOfCorrections : 1;
    const int32_t shown = m_module ? m_module->showCorrections : 1;
    if (m_showCompleted)
        m_showCompleted->SetChecked(completed);
    if (m_showNumbers)
        m_showNumbers->SetChecked(numbers);
    // The box says "hide" while the module stores "show", so the value is inverted.
    if (m_hide)
        m_hide->SetChecked(shown ? 0 : 1);
    IxUIDRef document;
    if (const int32_t rc = Fill(FrontContext(document), force))
        IxErrorAlert(rc);
    // The selection is read after the fill, since the rows may have changed with it.
    ZTObjArr keys;
    m_listData.GetSelectedKeys(&keys);
    ShowDescription(keys);
    UpdateControlStates();
}

// Needs exactly one key whose correction can be found; with none, several or an unknown key the
// field is cleared.
void PalCorrect::ShowDescription(const ZTObjArr &keys) {
    if (!m_description)
        return;
    const Correction *correction = nullptr;
    if (keys.GetCount() == 1 && m_module)
        if (const korKeyObj *key = KeyAt(keys, 0))
            correction = CorrectionMgr(m_module->GetFactory()).GetCorrection(*key);
    m_description->SetText(correction ? correction->GetData().korinfc : ZTWString());
}

// Comparing first avoids selecting rows that are already selected. After a change m_selection is
// read back from the list instead of copied from keys, so it holds what the list really selected.
// The description still follows the keys passed in.
void PalCorrect::SyncSelection(const ZTObjArr &keys) {
    if (!SameKeys(keys, m_selection)) {
        m_listData.SelectKeys(keys);
        m_selection.Reset(0);
        m_listData.GetSelectedKeys(&m_selection);
    }
    ShowDescription(keys);
    UpdateControlStates();
}

// A right counts only if it holds for all the selected keys, while open counts the corrections not
// yet done. With three selected, two of them done and the process right on all three, open is 1
// and mayDone is true. Without a document or module everything stays false and 0.
void PalCorrect::Rights(Document *front, const ZTObjArr &keys, bool &mayCreate, bool &mayChange, bool &mayDone,
                        int32_t &open) const {
    mayCreate = mayChange = mayDone = false;
    open = 0;
    if (!front || !m_module)
        return;
    DataModelFactory *factory = m_module->GetFactory();
    CorrectionRightsMgr rights(factory);
    CorrectionMgr corrections(factory);
    const bool file = front->IsVariantFileDocument();
    const dvfKeyObj dvf = front->GetDvfKey();
    const proKeyObj element = front->GetElementKey();
    mayCreate = (file ? rights.MayCreateCorrection(dvf, nullptr) : rights.MayCreateCorrection(element, nullptr)) != 0;
    // Both start true so that the loop can narrow them with &&. An empty selection would leave
    // them true, which the two lines after the loop correct.
    mayChange = mayDone = true;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const korKeyObj *key = KeyAt(keys, i);
        if (!key)
            continue;
        mayChange = mayChange && (file ? rights.MayModifyCorrection(dvf, *key, nullptr)
                                       : rights.MayModifyCorrection(element, *key, nullptr)) != 0;
        mayDone = mayDone &&
                  (file ? rights.MayProcessCorrection(dvf, *key) : rights.MayProcessCorrection(element, *key)) != 0;
        if (const Correction *correction = corrections.GetCorrection(*key); correction && !correction->IsDone())
            ++open;
    }
    mayChange = mayChange && keys.GetCount() > 0;
    mayDone = mayDone && open > 0;
}

// Only the first mark found from start on is compared. Ranges that merely touch do not overlap:
// for a selection of 10 to 20, a mark from 20 to 25 leaves it free, while one from 15 to 18 does
// not.
bool PalCorrect::TextSelectionFree(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end) {
    int32_t length = 0;
    if (!IxLayoutUtils::IsToolActive(kTextTool) ||
        !IxTextUtils::GetTextSelection(frame, story, start, end, length) || frame.IsNull() || story.IsNull() ||
        start >= end)
        return false;
    CorrectionMark mark;
    int32_t from = 0, to = 0;
    if (!IxMarkTextUtils::GetNextMark(story, start, from, to, mark))
        return true;
    return from >= end || to <= start;
}

void PalCorrect::EnableControl(IxControl *control, bool enabled) {
    if (control)
        control->Enable(enabled ? 1 : 0);
}

// Computes everything anew from the front document, the selected rows and the text selection, so
// it can be called after any change. Nothing is enabled or disabled while the palette is hidden.
void PalCorrect::UpdateControlStates() {
    if (!IsShown())
        return;
    IxUIDRef document;
    Document *front = FrontContext(document);
    ZTObjArr keys;
    m_listData.GetSelectedKeys(&keys);
    bool mayCreate = false, mayChange = false, mayDone = false;
    int32_t open = 0;
    Rights(front, keys, mayCreate, mayChange, mayDone, open);
    IxUIDRef frame, story;
    int32_t start = 0, end = 0;
    // Rights knows nothing of the text, so the right to create is narrowed here. The text
    // selection is not queried when the right is already missing.
    mayCreate = mayCreate && TextSelectionFree(frame, story, start, end);
    const bool databaseDocument = front && front->IsVariantFileDocument();
    // Editing works on a single correction, while deleting below accepts several as long as each
    // may be changed.
    EnableControl(m_buttons[0], keys.GetCount() == 1 && mayChange);
    EnableControl(m_buttons[1], mayCreate);
    // Striking text is offered in database documents only; highlighting is also possible in an
    // element's document.
    EnableControl(m_buttons[2], mayCreate && databaseDocument);
    EnableControl(m_buttons[3], mayDone);
    // Printing depends on the list having rows, not on rights or on the selection.
    EnableControl(m_buttons[4], m_listData.GetRowCount() > 0);
    EnableControl(m_buttons[5], mayChange);
    EnableControl(m_showCompleted, true);
    // Numbers cannot be switched while the marks are hidden. If the hide box is missing, this one
    // stays enabled.
    if (m_showNumbers)
        m_showNumbers->Enable(m_hide && m_hide->IsChecked() ? 0 : 1);
    EnableControl(m_hide, true);
}

// Actions leave the switch with their code and share the alert at the end. The list, the split bar
// and unknown widgets return directly; only the list looks at the event number.
void PalCorrect::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    switch (widgetId) {
    case view_pal_correct::kPanel:
        return OnListEvent(event);
    case view_pal_correct::kSplit:
        if (m_split) {
            int32_t left = 0, top = 0, right = 0, bottom = 0;
            // The bar's own frame gives its new place, and the panes above and below are fitted to
            // it with the bar's height kept.
            m_split->GetFrame(left, top, right, bottom);
            LayoutPanes(top, bottom - top);
        }
        return;
    case view_pal_correct::kImagebutton:
        rc = EditSelected();
        break;
    case view_pal_correct::kHighlight:
        rc = CreateTextCorrection(kHighlightSymbol);
        break;
    case view_pal_correct::kStrike:
        rc = CreateTextCorrection(kStrikeSymbol);
        break;
    case view_pal_correct::kDone:
        rc = ToggleDoneSelected();
        break;
    case view_pal_correct::kDelete:
        rc = DeleteSelected();
        break;
    case view_pal_correct::kPrint:
        rc = PrintList();
        break;
    case view_pal_correct::kShowCompleted:
        rc = OnShowCompleted();
        break;
    case view_pal_correct::kShowNumbers:
        rc = OnShowNumbers();
        break;
    case view_pal_correct::kHide:
        rc = OnHide();
        break;
    default:
        return;
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalCorrect::OnListEvent(int32_t event) {
    ZTObjArr keys;
    m_listData.GetSelectedKeys(&keys);
    if (event == kSelectionChanged) {
        // The context is told of the keys whatever their number, including none, so that it can
        // follow a cleared selection.
        if (ModContextPtr context; context)
            context->SetCorrections(keys, 0);
        if (keys.GetCount() <= 1) {
            ShowDescription(keys);
            if (keys.GetCount() == 1)
                if (const int32_t rc = SelectInDocument())
                    IxErrorAlert(rc);
        }
        // Remembers the keys so that a later SyncSelection with the same ones leaves the rows
        // alone.
        m_selection.Reset(0);
        ZTDiscard(m_selection.CopyFrom(keys), "a short copy is taken again at the next change");
        UpdateControlStates();
        return;
    }
    // From here on it is a double click on one row, which edits it like the edit button.
    if (event != kDoubleClick || keys.GetCount() != 1)
        return;
    IxUIDRef document;
    Document *front = FrontContext(document);
    const korKeyObj *key = KeyAt(keys, 0);
    if (!front || !key)
        return;
    CorrectionRightsMgr rights(m_module->GetFactory());
    // A double click does not pass through the button's enabled state, so the right to modify is
    // asked for again. Without it nothing happens and no message appears.
    const int32_t granted = front->IsVariantFileDocument()
                                ? rights.MayModifyCorrection(front->GetDvfKey(), *key, nullptr)
                                : rights.MayModifyCorrection(front->GetElementKey(), *key, nullptr);
    if (granted)
        if (const int32_t rc = EditSelected())
            IxErrorAlert(rc);
}

// A korkeyi of 0 stands for no selected correction, which is not an error.
int32_t PalCorrect::SelectInDocument() {
    IxUIDRef document;
    if (!m_module || !IxDocUtils::GetFrontDocument(document))
        return 0;
    const korKeyObj key = m_listData.GetSelectedKey();
    return key.korkeyi != 0 ? m_module->SelectCorrection(document, key) : 0;
}

// After a successful edit the description is read again, because its text may have changed. If the
// edit fails, the field keeps its old text and the code goes back to the caller.
int32_t PalCorrect::EditSelected() {
    IxUIDRef document;
    Document *front = FrontContext(document);
    const korKeyObj key = m_listData.GetSelectedKey();
    if (!front || key.korkeyi == 0)
        return 0;
    if (const int32_t rc = m_module->EditCorrection(document, front, key))
        return rc;
    ZTObjArr keys;
    if (keys.Add(key) == 0)
        ShowDescription(keys);
    return 0;
}

// Reads the text selection again at the click, as it may have moved since the buttons were last
// updated. The module gets a start and a length: a range of 12 to 20 is passed as 12 and 8.
int32_t PalCorrect::CreateTextCorrection(int16_t symbol) {
    IxUIDRef document;
    Document *front = FrontContext(document);
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    if (!front || !IxLayoutUtils::IsToolActive(kTextTool) ||
        !IxTextUtils::GetTextSelection(frame, story, start, end, length) || frame.IsNull() || end <= start)
        return 0;
    return m_module->CreateTextCorrection(document, front, frame, story, start, end - start, symbol);
}

// Passes on just the corrections that are still open, so done ones in a mixed selection are left
// untouched. With five selected and two done, three reach the module. If none is open, the module
// is not called.
int32_t PalCorrect::ToggleDoneSelected() {
    IxUIDRef document;
    if (!m_module || !IxDocUtils::GetFrontDocument(document))
        return 0;
    ZTObjArr selected, open;
    m_listData.GetSelectedKeys(&selected);
    CorrectionMgr corrections(m_module->GetFactory());
    for (int32_t i = 0; i < selected.GetCount(); ++i)
        if (const korKeyObj *key = KeyAt(selected, i))
            if (const Correction *correction = corrections.GetCorrection(*key); correction && !correction->IsDone())
                if (const int32_t rc = open.Add(*key))
                    return rc;
    return open.GetCount() > 0 ? m_module->ToggleDone(document, open) : 0;
}

// The selection goes to the module as it is; rights are reflected in the button's state, not
// tested here.
int32_t PalCorrect::DeleteSelected() {
    IxUIDRef document;
    if (!m_module || !IxDocUtils::GetFrontDocument(document))
        return 0;
    ZTObjArr keys;
    if (!m_listData.GetSelectedKeys(&keys))
        return 0;
    return m_module->DeleteCorrections(document, keys);
}

int32_t PalCorrect::PrintList() {
    IxUIDRef document;
    if (!m_module || !IxDocUtils::GetFrontDocument(document))
        return 0;
    return m_module->PrintCorrectionList(document, m_showCompleted && m_showCompleted->IsChecked() ? 1 : 0);
}

// The module's switch, not the check box, decides the direction. The list is filled again even
// when the action failed, so that it agrees with the switch as it now stands; the action's error
// is returned before one from the fill.
int32_t PalCorrect::OnShowCompleted() {
    IxUIDRef document;
    if (!m_module || !IxDocUtils::GetFrontDocument(document))
        return 0;
    const int32_t rc =
        m_module->showCompletedCorrections ? m_module->HideCompleted(document) : m_module->ShowCompleted(document);
    const int32_t filled = Fill(FrontContext(document), 0);
    UpdateControlStates();
    return rc != 0 ? rc : filled;
}

// Takes the new value from the check box, or 1 if that is missing. Marks are put again only while
// corrections are shown, since hidden ones have no numbers to redraw.
int32_t PalCorrect::OnShowNumbers() {
    IxUIDRef document;
    if (!m_module || !IxDocUtils::GetFrontDocument(document))
        return 0;
    if (const int32_t rc = m_module->SetShowNumbers(document, m_showNumbers ? m_showNumbers->IsChecked() : 1))
        return rc;
    return m_module->showCorrections ? m_module->PutMarks(document, 0) : 0;
}

// The direction comes from the module's switch. The controls are updated even after an error, as
// the numbers box depends on this one.
int32_t PalCorrect::OnHide() {
    IxUIDRef document;
    if (!m_module || !IxDocUtils::GetFrontDocument(document))
        return 0;
    const int32_t rc =
        m_module->showCorrections ? m_module->HideCorrections(document) : m_module->ShowCorrections(document);
    UpdateControlStates();
    return rc;
}

// Lays the palette out from both ends: menu and check boxes from the top, description and split
// bar from the bottom, and the list takes the space between.
void PalCorrect::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr row;
    for (const Button &button : kButtons)
        if (row.Add(button.id) != 0)
            return;
    int32_t top = 0;
    // On return, top is the y where the check boxes begin.
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, row, config, width, top)) {
        IxErrorAlert(rc);
        return;
    }
    if (!m_list || !m_showCompleted || !m_showNumbers || !m_hide || !m_split || !m_description)
        return;
    int32_t x = 0, y = 0, completedW = 0, hideW = 0, numbersW = 0, checkH = 0;
    m_showCompleted->GetPosition(x, y);
    m_showCompleted->GetSize(completedW, checkH);
    m_hide->GetSize(hideW, checkH);
    m_showNumbers->GetSize(numbersW, checkH);
    const int32_t checkTop = top;
    m_showCompleted->MoveTo(x, checkTop);
    int32_t listTop = 0;
    // Uses as few rows as the width allows. With x 5 and widths of 80, 50 and 60 for completed,
    // hide and numbers, one row needs 219; from 146 to 218 the numbers box moves to a second row,
    // and below that each box gets its own.
    if (x + completedW + 5 + hideW + 10 + numbersW + 9 <= width) {
        m_hide->MoveTo(x + completedW + 5, checkTop);
        m_showNumbers->MoveTo(x + completedW + 5 + hideW + 10, checkTop);
        listTop = top + kCheckRowGap;
    } else if (x + completedW + 5 + hideW + 6 <= width) {
        m_hide->MoveTo(x + completedW + 5, checkTop);
        m_showNumbers->MoveTo(x, checkTop + checkH);
        // The list starts below the rows but at least kCheckRowGap under top. With a box height of
        // 18, two rows take 36, more than 28, so 36 is used.
        listTop = top + std::max(kCheckRowGap, 2 * checkH);
    } else {
        m_hide->MoveTo(x, checkTop + checkH);
        m_showNumbers->MoveTo(x, checkTop + 2 * checkH);
        listTop = top + std::max(kCheckRowGap, 3 * checkH);
    }
    int32_t listLeft = 0, listY = 0, splitL = 0, splitT = 0, splitR = 0, splitB = 0, descL = 0, descT = 0, descR = 0,
            descB = 0;
    m_list->GetPosition(listLeft, listY);
    m_split->GetFrame(splitL, splitT, splitR, splitB);
    m_description->GetFrame(descL, descT, descR, descB);
    const int32_t splitH = splitB - splitT, descH = descB - descT;
    // Split bar and description keep their heights. For a height of 400, a description of 80 and a
    // bar of 6, descTop is 320 and splitTop 314.
    const int32_t descTop = height - descH, splitTop = descTop - splitH;
    // In a very low palette splitTop may lie above listTop; std::max then gives the list a height
    // of 0 instead of a negative one.
    m_list->SetFrame(listLeft, listTop, width, std::max(listTop, splitTop));
    m_split->SetFrame(0, splitTop, width, descTop);
    m_description->SetFrame(0, descTop, width, height);
}

// Moves only the shared edges; the list's top and the description's bottom stay. With y 200 and a
// bar of 6, the list ends at 200 and the description starts at 206.
void PalCorrect::LayoutPanes(int32_t y, int32_t splitHeight) {
    if (!m_list || !m_split || !m_description)
        return;
    int32_t l = 0, t = 0, r = 0, b = 0;
    m_list->GetFrame(l, t, r, b);
    m_list->SetFrame(l, t, r, y);
    m_split->GetFrame(l, t, r, b);
    m_split->SetFrame(l, y, r, y + splitHeight);
    m_description->GetFrame(l, t, r, b);
    m_description->SetFrame(l, y + splitHeight, r, b);
}
