/*
 * Shows the index assignments of one current element and turns clicks and drops into calls on
 * ClientIndexMgr. SetElement keeps the key even while the palette is hidden, and Reload reads the
 * list for that key when the palette is activated and after a deletion or an attempted drop. List,
 * button and model exist together or not at all once CreateControls has run, so the other methods
 * test these pointers and do little or nothing without them. A drag goes through MayDropAt both
 * while hovering and at the drop, and DragLeave takes away the row mark it sets.
 */
#include "modules/elementlists/PalIndexList.h"
#include "modules/elementlists/InfoListPaletteLayout.h"

#include "app/contracts/IModContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyArrMessage.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/io/config/ZTWConfig.h"
#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/cwoData.h"
#include "datamodel/dokData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientIndexMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/elementlists/IndexListBoxData.h"

#include <new>

namespace pal_index_list {

// "Delete index" (block 6), its palette-set action and picture.
constexpr int32_t kDeleteTip = (6 << 16) | 940, kDeleteAction = 10078, kDeletePicture = 20005;
// "Are you sure you want to delete the selected object(s)?"
constexpr int32_t kDeleteQuestion = (6 << 16) | 27;
// The element type whose elements stand for a whole sequence.
constexpr int16_t kSequenceType = 2;
constexpr int16_t kDropMark = 2;

} // namespace pal_index_list

namespace pil = pal_index_list;

PalIndexList::PalIndexList(IModuleApp &app)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId), m_appImpl(app) {}

// InitControls gave the list a raw pointer to the model. The model is destroyed with this class's
// members, before the base class part, so the list must let go of it first.
PalIndexList::~PalIndexList() {
    if (m_list)
        m_list->SetListData(nullptr);
}

void PalIndexList::CreateControls() {
    m_list = new (std::nothrow) IxListBox(this, kList);
    // Each object is created only if the one before it exists, so a non-null m_model proves that
    // the list and the button are there too.
    m_button =
        m_list ? new (std::nothrow) IxImageButton(this, kDeleteButton, pil::kDeleteTip, pil::kDeleteAction) : nullptr;
    m_model.reset(m_button ? new (std::nothrow) IndexListBoxData(m_appImpl) : nullptr);
    int32_t rc = m_model ? AttachControls({m_list, m_button}) : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = m_model->DefineColumns();
    if (rc != 0) {
        // After a failure in creating, attaching or defining columns, all three are cleared
        // together. Later calls then find null pointers instead of a half-built palette.
        m_list = nullptr;
        m_button = nullptr;
        m_model.reset();
        IxErrorAlert(rc);
    }
}

void PalIndexList::InitControls() {
    if (m_list && m_model)
        m_list->SetListData(m_model.get());
    if (m_button)
        m_button->SetValue(pil::kDeletePicture);
}

void PalIndexList::OnControlEvent(int32_t widgetId, int32_t event) {
    // The button reacts to whatever event it sends, while the list reacts to the double click
    // alone.
    if (widgetId == kDeleteButton)
        DeleteSelectedAssignments();
    else if (widgetId == kList && event == kListDoubleClick)
        UseSelectedAsIndexEntries();
}

void PalIndexList::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr buttons;
    // If the button id cannot be stored, the layout stays as it was, rather than being computed
    // without the button.
    if (buttons.Add(kDeleteButton) != 0)
        return;
    info_list_palette::LayOutButtonsAndList(this, buttons, config, width, height, m_list);
}

void PalIndexList::LoadSettings(ZTWConfig &config) {
    info_list_palette::LoadListLayout(m_model.get(), config);
}

void PalIndexList::SaveSettings(ZTWConfig &config) {
    info_list_palette::SaveListLayout(m_model.get(), config);
}

int32_t PalIndexList::SetElement(const proKeyObj &element) {
    // Both key parts must match for the call to be skipped. Data changed under the same key is
    // therefore not noticed here; Reload is the way to read it again.
    if (element.prokeyi == m_element.prokeyi && element.prokavkeyi == m_element.prokavkeyi)
        return 0;
    // Stored before the test for visibility, so that Reload finds the right element once the
    // palette is shown.
    m_element = element;
    if (!IsShown() || !m_model)
        return 0;
    const int32_t rc = m_model->Load(element, 1);
    UpdateButtons();
    if (rc != 0)
        IxErrorAlert(rc);
    return rc;
}

void PalIndexList::Reload() {
    if (!m_model)
        return;
    const int32_t rc = m_model->Load(m_element, 1);
    UpdateButtons();
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalIndexList::UpdateButtons() {
    // Passing nullptr asks only whether something is selected, without collecting the keys.
    if (m_button && m_model && IsShown())
        m_button->Enable(m_model->GetSelectedRowKeys(nullptr) ? 1 : 0);
}

void PalIndexList::DeleteSelectedAssignments() {
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    ZTObjArr rows;
    // With nothing selected the user is not even asked.
    if (!factory || !m_model || !m_model->GetSelectedRowKeys(&rows) || rows.GetCount() == 0)
        return;
    if (IxModalAlert(GetTextById(pil::kDeleteQuestion), IxAlertYes | IxAlertNo, 1, IxAlertNo) != IxAlertYes)
        return;
    const int32_t rc = ClientIndexMgr(factory).RemoveAssignments(rows);
    // The list is read again whether or not the removal succeeded, so it shows what is really
    // stored. The removal's own error is kept in rc and reported afterwards.
    Reload();
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalIndexList::UseSelectedAsIndexEntries() {
    ZTObjArr catchwords;
    if (!m_model)
        return;
    // The result is not needed: without a selection the array stays empty, and handing that empty
    // array to the context clears its current entries.
    ZTDiscard(m_model->GetSelectedCatchwords(catchwords), "no selection makes no entry current");
    if (ModContextPtr context; context)
        context->SetCatchwords(catchwords);
}

int32_t PalIndexList::AssignCatchwords(const ZTKeyArr &objects, const katKeyObj &project, const ZTKeyArr &catchwords) {
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    // 0 is also the answer when there is no factory and nothing was assigned.
    return factory ? ClientIndexMgr(factory).AssignCatchwords(catchwords, project, objects) : 0;
}

int32_t PalIndexList::CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) {
    (void)target;
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    // A coarse test of drag type and front document only. Position, rights and element are left to
    // MayDropAt.
    return data.GetType() == kCatchwordDrag && factory && GetFrontDocDbContext(factory) ? 1 : 0;
}

int32_t PalIndexList::MayDropAt(const ZTRealPoint &point, IxStorageReader &data, bool forDrop) {
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    if (data.GetType() != kCatchwordDrag || !factory || !m_list || FindControlAt(point.x, point.y) != kList)
        return 0;
    // The point is relative to the palette, but the list wants it relative to itself. With the
    // list at 10, 30 a point at 25, 50 becomes 15, 20.
    int32_t left = 0, top = 0;
    m_list->GetPosition(left, top);
    const int32_t row = m_list->GetRowAtPoint(point.x - left, point.y - top, 0);
    if (row < 0)
        return 0;
    // The row is marked before document, rights and element are tested, so a refused drag can
    // leave a mark as well. DragLeave must run afterwards in either case.
    m_list->SetDropRow(row, pil::kDropMark);
    Document *document = GetFrontDocDbContext(factory);
    if (!document)
        return 0;
    DocumentRightsMgr rights(factory);
    // Starts at 0 so that a query that leaves the value untouched counts as a refusal.
    int32_t layout = 0;
    ZTDiscard(rights.MayModifyCompLayout(document->GetDokKey(), &layout), "the answer comes in the out value");
    if (!layout || !rights.MayEditIndex())
        return 0;
    // At the drop a non-zero element key is enough. Only hovering looks the element up and refuses
    // a missing one or one of the sequence type.
    if (forDrop)
        return m_element.prokeyi != 0 ? 1 : 0;
    const Element *element = ClientElementMgr(factory).FindElement(m_element, 0);
    return element && element->GetData().protyps != pil::kSequenceType ? 1 : 0;
}

int32_t PalIndexList::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    const int32_t answer = MayDropAt(point, data, false);
    // The cursor is changed only for an allowed drop; otherwise the caller's value stays.
    if (answer)
        cursor = kDropCursor;
    return answer;
}

// The host may drop without a last DragOver: the checks are made again.
void PalIndexList::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    const int32_t allowed = MayDropAt(point, data, true);
    // Must follow MayDropAt, which marks the row again, and must precede the early return, or a
    // refused drop would leave the mark standing.
    DragLeave(data);
    DataModelFactory *factory = m_appImpl.GetDataModelFactory();
    Document *document = factory ? GetFrontDocDbContext(factory) : nullptr;
    if (!allowed || !document)
        return;
    KeyArrMessage message(kCatchwordDrag);
    // The first failing step skips the ones after it, so nothing is assigned from a message that
    // was not fully read. The list is read again either way, before the error is shown.
    int32_t rc = data.Read(message);
    ZTKeyArr objects;
    if (rc == 0)
        rc = objects.Add(m_element.prokeyi);
    if (rc == 0)
        rc = AssignCatchwords(objects, document->GetKatKey(), message.m_keys);
    Reload();
    if (rc != 0)
        IxErrorAlert(rc);
}

void PalIndexList::DragLeave(IxStorageReader &data) {
    (void)data;
    // -1 stands for no marked row; the test spares the list a needless change.
    if (m_list && m_list->GetDropRow() != -1)
        m_list->SetDropRow(-1, 0);
}
