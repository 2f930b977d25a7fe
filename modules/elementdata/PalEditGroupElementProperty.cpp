/*
 * Moves element keys between two list boxes, the elements that may join a group and the group's
 * members, and reorders the members. The buttons change two key arrays, the dialog's m_members and
 * the page's own m_available; ShowLists then refills both list models from them. Row numbers
 * selected in a model are used as positions in the matching array, so arrays and lists have to be
 * brought back in step after each change. CreateControls has to run before InitControls, which
 * builds the models and hooks them to the list boxes. UpdateControls then derives the button
 * states from the selection and the user's edit right.
 */
#include "modules/elementdata/PalEditGroupElementProperty.h"

#include "app/contracts/IElementListModel.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/PalElementListSeam.h"
#include "app/contracts/IModuleApp.h"
#include "base/io/config/ZTWConfig.h"
#include "app/ui/AttachControls.h"
#include "base/core/list/MCDataBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxStaticText.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ElementRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/ui/ListLayoutConfig.h"
#include "modules/elementdata/ElementEdit.h"
#include "modules/elementdata/ElementGroupMembers.h"

#include <new>

namespace group_element_page {

// A text id packs the block into the upper 16 bits and the text number into the lower ones: block
// 196, text 4 gives 12845060.
constexpr int32_t kAddText = (196 << 16) | 4;
constexpr int32_t kRemoveText = (196 << 16) | 5;
constexpr int32_t kInfoTextId = (196 << 16) | 6;
constexpr int32_t kDoubleClick = 5;

} // namespace group_element_page

namespace gep = group_element_page;

// Without a row the element key is 0/0. The members array stays the dialog's and may be null,
// which is why the methods that use it test it first.
PalEditGroupElementProperty::PalEditGroupElementProperty(int32_t dialogId, IModuleApp *app, proData *row,
                                                         ZTObjArr *members)
    : PalEditProperty(kWindowId, kResourceId, dialogId, kTitleTextId), m_app(app), m_row(row), m_members(members),
      m_element(row ? row->prokeyi : 0, row ? row->prokavkeyi : 0) {}

// The list boxes let go of the models before the models go.
PalEditGroupElementProperty::~PalEditGroupElementProperty() {
    // The unique_ptr members are destroyed after this body has run, so the models still exist
    // while the list boxes are detached.
    if (m_availableList)
        m_availableList->SetListData(nullptr);
    if (m_membersList)
        m_membersList->SetListData(nullptr);
}

// Looked up afresh on each call and not cached, so a change of front document is followed. A null
// result covers a missing app or factory as well, so a caller that got a document may use m_app
// without testing it.
Document *PalEditGroupElementProperty::FrontDocument() const {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    return factory ? GetFrontDocDbContext(factory) : nullptr;
}

void PalEditGroupElementProperty::CreateControls() {
    // The nothrow form yields null instead of throwing, so one test after all seven allocations
    // decides between success and ALLOCERR.
    m_info = new (std::nothrow) IxStaticText(this, kInfoText, gep::kInfoTextId);
    m_add = new (std::nothrow) IxButton(this, kAddButton, gep::kAddText);
    m_remove = new (std::nothrow) IxButton(this, kRemoveButton, gep::kRemoveText);
    m_availableList = new (std::nothrow) IxListBox(this, kAvailableList);
    m_membersList = new (std::nothrow) IxListBox(this, kMembersList);
    m_up = new (std::nothrow) IxImageButton(this, kUpButton, -1, -1);
    m_down = new (std::nothrow) IxImageButton(this, kDownButton, -1, -1);
    int32_t rc =
        m_info && m_add && m_remove && m_availableList && m_membersList && m_up && m_down ? 0 : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = AttachControls({m_info, m_add, m_remove, m_membersList, m_availableList, m_up, m_down});
    if (rc == 0) {
        m_info->SetTag(3);
        m_add->SetTag(16);
        m_remove->SetTag(16);
        m_availableList->SetTag(12);
        m_membersList->SetTag(14);
        m_up->SetTag(2);
        m_down->SetTag(2);
        return;
    }
    // After a failure no control pointer is kept. The other methods test these pointers before use
    // and so skip the controls.
    m_info = nullptr;
    m_add = m_remove = nullptr;
    m_availableList = m_membersList = nullptr;
    m_up = m_down = nullptr;
    IxErrorAlert(rc);
}

void PalEditGroupElementProperty::InitControls() {
    Document *front = FrontDocument();
    if (m_up)
        m_up->SetValue(kUpImage);
    if (m_down)
        m_down->SetValue(kDownImage);
    int32_t rc = 0;
    // Without the element lists' library there is no list model: the lists stay empty.
    const PalElementListMakers &makers = PalElementListMakersSlot.Get();
    if (m_app && makers.makeElementListModel) {
        // The members model is attempted only when the first one was made, and a missing one of
        // either kind ends in ALLOCERR.
        m_availableModel.reset(makers.makeElementListModel(*m_app));
        m_membersModel.reset(m_availableModel ? makers.makeElementListModel(*m_app) : nullptr);
        rc = m_availableModel && m_membersModel ? 0 : ZTErr::ALLOCERR;
        // Both lists take several rows at once and show the caller's columns (the element
        // list's name pair) when it gives any.
        if (rc == 0) {
            m_availableModel->SetCellClickOption(1);
            m_membersModel->SetCellClickOption(1);
            // callerKeys is read here, so the dialog has to set it before InitControls runs. The
            // columns are configured before SetupColumns, which is not reached if that fails.
            rc = m_availableModel->SetConfiguredColumns(callerKeys);
        }
        if (rc == 0)
            rc = m_membersModel->SetConfiguredColumns(callerKeys);
        if (rc == 0)
            rc = m_availableModel->SetupColumns();
        if (rc == 0)
            rc = m_membersModel->SetupColumns();
        if (rc != 0) {
            // Both models exist or neither does. Later code relies on this when it tests only
            // m_availableModel before using the members model too.
            m_availableModel.reset();
            m_membersModel.reset();
        }
    }
    if (rc == 0 && m_availableModel) {
        if (m_availableList)
            m_availableList->SetListData(m_availableModel->GetListData());
        if (m_membersList)
            m_membersList->SetListData(m_membersModel->GetListData());
    }
    if (rc == 0 && front)
        rc = elementdata::AvailableGroupMembers(m_app->GetDataModelFactory(), *front, m_element, m_available);
    // The lists show what there is, also when the document's elements could not be read.
    if (m_availableModel && m_membersModel) {
        // ShowLists runs even after an error above, but its own result counts only when there was
        // none, so the first error is the one reported.
        const int32_t shown = ShowLists();
        if (rc == 0)
            rc = shown;
    }
    if (rc != 0)
        IxErrorAlert(rc);
}

int32_t PalEditGroupElementProperty::ShowLists() {
    Document *front = FrontDocument();
    if (!front || !m_availableModel || !m_membersModel || !m_members)
        return 0;
    const dvfKeyObj file = front->GetDvfKey();
    int32_t rc = 0;
    // With a file key the rows are read through that file and the document's kav key, otherwise
    // through the document's element key. MayChangeMembers refuses file key 0, so in that case the
    // lists are for viewing only.
    if (file.dvfkeyi != 0) {
        rc = m_membersModel->SetElementRows(file, front->GetKavKey(), *m_members, 0);
        // The second list is filled even if the first one failed, and the first error is returned.
        const int32_t other = m_availableModel->SetElementRows(file, front->GetKavKey(), m_available, 0);
        if (rc == 0)
            rc = other;
    } else {
        rc = m_membersModel->SetElements(front->GetElementKey(), *m_members, 0);
        const int32_t other = m_availableModel->SetElements(front->GetElementKey(), m_available, 0);
        if (rc == 0)
            rc = other;
    }
    return rc;
}

// The page's own buttons follow the lists' selection after every event of the page.
void PalEditGroupElementProperty::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    switch (widgetId) {
    case kAvailableList:
        // A double click is a shortcut for the list's button and obeys its enabled state, so it
        // cannot get round the edit right checked in UpdateControls. Other list events go to the
        // base class first.
        if (event != gep::kDoubleClick)
            PalEditProperty::OnControlEvent(widgetId, event);
        else if (IsControlEnabled(kAddButton))
            rc = AddSelected();
        break;
    case kMembersList:
        if (event != gep::kDoubleClick)
            PalEditProperty::OnControlEvent(widgetId, event);
        else if (IsControlEnabled(kRemoveButton))
            rc = RemoveSelected();
        break;
    case kAddButton:
        rc = AddSelected();
        break;
    case kRemoveButton:
        rc = RemoveSelected();
        break;
    case kUpButton:
        ZTDiscard(MoveUp(), "a member that cannot be moved stays");
        break;
    case kDownButton:
        ZTDiscard(MoveDown(), "a member that cannot be moved stays");
        break;
    default:
        // Widgets unknown to this page leave here, without the UpdateControls call below.
        return PalEditProperty::OnControlEvent(widgetId, event);
    }
    if (rc != 0)
        IxErrorAlert(rc);
    // Runs for plain selection clicks too, since the buttons depend on which rows are selected,
    // and also after a failed move.
    UpdateControls();
}

// Nothing selected counts as success, so no alert appears. The entries change arrays first and the
// lists are refilled afterwards; if the move fails, the refill is skipped.
int32_t PalEditGroupElementProperty::AddSelected() {
    ZTKeyArr rows;
    if (!m_availableModel || !m_members || !m_availableModel->GetSelectedRows(rows))
        return 0;
    if (const int32_t rc = elementdata::MoveEntries(m_available, rows, *m_members))
        return rc;
    return ShowLists();
}

// The same steps as AddSelected with the two arrays swapped, so a removed member is offered again
// at once.
int32_t PalEditGroupElementProperty::RemoveSelected() {
    ZTKeyArr rows;
    if (!m_membersModel || !m_members || !m_membersModel->GetSelectedRows(rows))
        return 0;
    if (const int32_t rc = elementdata::MoveEntries(*m_members, rows, m_available))
        return rc;
    return ShowLists();
}

// m_members must not be null here; both callers check it. Row numbers outside the array are
// skipped.
ZTObjArr PalEditGroupElementProperty::MembersAt(const ZTKeyArr &rows) const {
    ZTObjArr out;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (rows.GetAt(i) >= 0 && rows.GetAt(i) < m_members->GetCount())
            ZTDiscard(out.Add(*m_members->GetAt(rows.GetAt(i))), "a member left unselected");
    return out;
}

int32_t PalEditGroupElementProperty::MoveUp() {
    ZTKeyArr rows;
    // A selection that starts at row 0 has nowhere to go, so it ends quietly.
    if (!m_membersModel || !m_members || !m_membersModel->GetSelectedRows(rows) || rows.GetAt(0) == 0)
        return 0;
    // Taken before the move, because afterwards the same row numbers may stand for other members.
    // The keys still find the moved ones.
    const ZTObjArr moved = MembersAt(rows);
    if (const int32_t rc = elementdata::MoveMembersUp(*m_members, rows))
        return rc;
    const int32_t rc = ShowLists();
    // UpdateControls reads the selection right after this, so selecting the moved member again
    // lets the user press the button repeatedly.
    m_membersModel->SelectElements(moved);
    return rc;
}

// The counterpart of MoveUp. The last row is not tested here, as UpdateControls enables the down
// button only for a row above it.
int32_t PalEditGroupElementProperty::MoveDown() {
    ZTKeyArr rows;
    if (!m_membersModel || !m_members || !m_membersModel->GetSelectedRows(rows))
        return 0;
    const ZTObjArr moved = MembersAt(rows);
    if (const int32_t rc = elementdata::MoveMembersDown(*m_members, rows))
        return rc;
    const int32_t rc = ShowLists();
    m_membersModel->SelectElements(moved);
    return rc;
}

// Three conditions have to hold: the row is a group element, the front document has a file key,
// and the rights manager answers exactly 1 for editing elements in that file.
bool PalEditGroupElementProperty::MayChangeMembers() const {
    if (!m_row || m_row->protyps != ElementEdit::kGroupElement)
        return false;
    Document *front = FrontDocument();
    if (!front || front->GetDvfKey().dvfkeyi == 0)
        return false;
    return ElementRightsMgr(m_app->GetDataModelFactory()).MayEditElement(front->GetDvfKey(), 0, nullptr) == 1;
}

void PalEditGroupElementProperty::UpdateControls() {
    // When this is false the short-circuits below never touch the models, and all four buttons end
    // up disabled.
    const bool may = MayChangeMembers() && m_availableModel && m_membersModel;
    ZTKeyArr available, members;
    const bool anyAvailable = may && m_availableModel->GetSelectedRows(available);
    const bool anyMember = may && m_membersModel->GetSelectedRows(members);
    const bool one = anyMember && members.GetCount() == 1;
    // Moving needs exactly one selected member; otherwise -1 stands for no row. With four members,
    // row 0 can only go down, row 3 only up, and rows 1 and 2 both ways.
    const int32_t at = one ? members.GetAt(0) : -1;
    EnableControl(kAddButton, anyAvailable ? 1 : 0);
    EnableControl(kRemoveButton, anyMember ? 1 : 0);
    EnableControl(kUpButton, one && at > 0 ? 1 : 0);
    EnableControl(kDownButton, one && at < m_members->GetCount() - 1 ? 1 : 0);
}

void PalEditGroupElementProperty::OnResize(int32_t width, int32_t) {
    if (!m_availableList || !m_membersList || !m_add || !m_remove)
        return;
    int32_t b = 0, h = 0, x = 0, y = 0, w = 0, listHeight = 0;
    m_add->GetSize(b, h);
    m_availableList->GetPosition(x, y);
    m_availableList->GetSize(w, listHeight);
    // The lists share the width around a middle strip as wide as the add button plus 10 on each
    // side. With width 600, button width 40 and x 10, the left list gets 300 - 20 - 10 - 10 = 260,
    // and the right one starts at 330 with 600 - 330 - 10 = 260, which repeats the left margin on
    // the right.
    m_availableList->SetSize(width / 2 - b / 2 - x - 10, listHeight);
    int32_t mx = 0, my = 0;
    m_membersList->GetPosition(mx, my);
    const int32_t left = width / 2 + b / 2 + 10;
    m_membersList->MoveTo(left, my);
    // Read again so that the members list keeps its own height; only widths and the left edge
    // change.
    m_membersList->GetSize(w, listHeight);
    m_membersList->SetSize(width - left - x, listHeight);
}

// Layouts belong to the models' list data, so nothing is loaded until InitControls has made the
// models.
void PalEditGroupElementProperty::LoadSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    for (IElementListModel *model : {m_availableModel.get(), m_membersModel.get()})
        if (model)
            ZTDiscard(model->GetListData()->LoadLayout(layout), "always 0");
}

void PalEditGroupElementProperty::SaveSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    for (IElementListModel *model : {m_availableModel.get(), m_membersModel.get()})
        if (model)
            ZTDiscard(model->GetListData()->SaveLayout(layout), "always 0");
}

// The order comes from the members model when there is one, else from the dialog's array. In that
// second case out must be a different array, since it is emptied before the copy. A failed Add
// leaves out partly filled.
int32_t PalEditGroupElementProperty::GetMembers(ZTObjArr &out) const {
    out.Reset(0);
    if (!m_membersModel)
        return m_members ? out.CopyFrom(*m_members) : 0;
    for (int32_t i = 0; i < m_membersModel->GetRowCountOfElements(); ++i)
        if (const int32_t rc = out.Add(m_membersModel->GetRowElementKey(i)))
            return rc;
    return 0;
}
