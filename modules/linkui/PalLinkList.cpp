/*
 * Shows the link list with its delete button and passes the user's actions on. CreateControls
 * makes the two controls, and InitControls then defines the columns and binds the list data to the
 * list box. A click on the button collects the keys of the selected rows and hands them to the
 * link module, whose messages bring the rows up to date again. SetElement and Reload both go
 * through the list data and then refresh the button, as a reload can change the selection.
 */
#include "modules/linkui/PalLinkList.h"

#include "app/core/ModLinkUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "app/ui/ListLayoutConfig.h"

#include <new>

namespace pal_link_list {

constexpr int32_t kDeleteTip = 0x606F7;
// The button has no item in the palette set.
constexpr int32_t kDeleteView = 0;
constexpr int32_t kDeleteIcon = 20005;
constexpr int32_t kOneLink = 0x606F8, kLinks = 0x606F9;

} // namespace pal_link_list

PalLinkList::PalLinkList(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId), m_listData(app) {}

PalLinkList::~PalLinkList() {
    // The list data is a member and is destroyed after this body, so it lets go of the control
    // first.
    m_listData.SetListControl(nullptr);
}

void PalLinkList::CreateControls() {
    m_listBox = new (std::nothrow) IxListBox(this, view_pal_link_list::kListBoxId);
    // The button is made only if the list box was, so a null button stands for either allocation
    // failing.
    m_delete = m_listBox ? new (std::nothrow) IxImageButton(this, view_pal_link_list::kDeleteId,
                                                            pal_link_list::kDeleteTip, pal_link_list::kDeleteView)
                         : nullptr;
    if (!m_delete) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    m_listBox->SetDisplayParams(pal_link_list::kOneLink, pal_link_list::kLinks);
    int32_t rc = m_listBox->Attach();
    if (rc == 0)
        rc = m_delete->Attach();
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalLinkList::InitControls() {
    // The columns are defined only while there are none, so a repeated call does not add them
    // twice.
    if (m_listData.GetColumnCount() == 0)
        if (const int32_t rc = m_listData.DefineColumns()) {
            IxErrorAlert(rc);
            return;
        }
    if (m_listBox)
        m_listBox->SetListData(&m_listData);
    if (m_delete)
        m_delete->SetValue(pal_link_list::kDeleteIcon);
}

void PalLinkList::OnControlEvent(int32_t widgetId, int32_t) {
    // A row chosen or let go decides the delete button as a layout selection does.
    if (widgetId == view_pal_link_list::kListBoxId) {
        UpdateButtons();
        return;
    }
    if (widgetId != view_pal_link_list::kDeleteId || !m_listBox)
        return;
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front))
        return;
    ZTKeyArr rows, keys;
    // Selected rows are positions in the list. They are turned into link keys before anything is
    // deleted, because positions shift when the rows reload and keys do not. If a key cannot be
    // added, nothing is deleted at all.
    m_listBox->GetSelectedRows(rows);
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (keys.Add(m_listData.GetRowKey(rows.GetAt(i))) != 0)
            return;
    DeleteLinks(front, keys);
}

void PalLinkList::DeleteLinks(const IxUIDRef &document, const ZTKeyArr &links) {
    ModLinkUIPtr module;
    if (links.GetCount() == 0 || !module)
        return;
    // The library's report hook is empty in the application: the user would see nothing.
    if (const int32_t rc = module->DeleteLinks(document, links))
        IxErrorAlert(rc);
}

void PalLinkList::UpdateButtons() {
    if (!m_delete || !m_listBox || !IsShown())
        return;
    m_delete->Enable(m_listBox->GetSelectedCount() > 0 ? 1 : 0);
}

void PalLinkList::SetElement(const proKeyObj &element) {
    const proKeyObj &current = m_listData.GetElement();
    if (element.prokeyi == current.prokeyi && element.prokavkeyi == current.prokavkeyi)
        return;
    // The comparison above has already found a different element, so the reload is forced.
    if (const int32_t rc = m_listData.SetElement(element, 1))
        IxErrorAlert(rc);
    UpdateButtons();
}

void PalLinkList::Reload() {
    // A copy, because SetElement assigns its argument to the very member that GetElement refers
    // to.
    const proKeyObj element = m_listData.GetElement();
    if (const int32_t rc = m_listData.SetElement(element, 1))
        IxErrorAlert(rc);
    UpdateButtons();
}

void PalLinkList::OnResize(int32_t width, int32_t height) {
    PalBasePalette::OnResize(width, height);
    if (!m_listBox)
        return;
    int32_t x = 0, y = 0;
    m_listBox->GetPosition(x, y);
    // The list fills the space right of and below its own corner: at 0, 24 in a palette of 300 by
    // 200 it becomes 300 by 176.
    m_listBox->SetSize(width - x, height - y);
}

void PalLinkList::LoadSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData.LoadLayout(layout), "a missing layout keeps the defined columns");
}

void PalLinkList::SaveSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_listData.SaveLayout(layout), "a layout not saved is defined again next time");
}
