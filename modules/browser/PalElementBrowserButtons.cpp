// The element search palette's button states, recomputed from the login, the result list and its
// selection, the front document, the criteria rows, the history and the selected components,
// and the element buttons that act on the selection.
#include "modules/browser/PalElementBrowser.h"

#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModEleArtDataPtr.h"
#include "app/contracts/IModLinkUI.h"
#include "app/core/ModLinkUIPtr.h"
#include "app/core/ModTempDocUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/contracts/IModContext.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjPtrArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/komData.h"
#include "datamodel/lnkData.h"
#include "host/values/InPlugInIds.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxWindowManager.h"
#include "managers/impl/IImageRightsMgr.h"
#include "managers/objects/Document.h"
#include "managers/objects/LinkHLO.h"
#include "managers/proxies/ClientLinkMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/browser/EleCompButtonRules.h"
#include "modules/browser/EleListBoxData.h"

namespace pal_element_browser_buttons {

// protyps of a group element and of an element derived from a master.
constexpr int16_t kGroupElement = 1, kDerivedElement = 2;

// A null control is skipped, so callers can pass members that were not created. Any non-zero state
// counts as enabled.
void EnableControl(IxControl *control, int32_t enabled) {
    if (control)
        control->Enable(enabled ? 1 : 0);
}

// Without a factory or a rights manager the answer is no, so the export button stays off rather
// than failing.
int32_t MayExportAssets(DataModelFactory *factory) {
    if (!factory)
        return 0;
    auto *rights = static_cast<IImageRightsMgr *>(factory->GetManager(IImageRightsMgr::kInterfaceId));
    if (!rights)
        return 0;
    // The answer is read before Release, since the manager must not be used once its reference is
    // given back.
    const int32_t may = rights->MayExportImage(0, 0, nullptr);
    rights->Release();
    return may ? 1 : 0;
}

// A window that cannot be found counts as hidden, the same as one that exists but is not shown.
bool IsWindowShown(int32_t windowId) {
    IxWindowManager *windows = IxWindowManager::Get();
    IxWindow *window = windows ? windows->FindWindow(windowId) : nullptr;
    return window && window->IsShown();
}

} // namespace pal_element_browser_buttons

namespace pbb = pal_element_browser_buttons;

// Answers 1 only when every test below passes. A failed load also ends in 0, so the link button
// goes grey and no error reaches the user.
int32_t PalElementBrowser::MayLinkSelected(const proData &selected) {
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    const Document *front = factory ? GetFrontDocDbContext(factory) : nullptr;
    if (!front || !pbb::IsWindowShown(inid::kWindowPalElementList))
        return 0;
    ModContextPtr context;
    if (!context)
        return 0;
    proKeyObj current;
    context->GetSingleProduct(current);
    // A zero prokeyi means the context has no single element to link from. Equal keys would link
    // an element to itself: current 12 and selected 12 gives 0.
    if (current.prokeyi == 0 || current.prokeyi == selected.prokeyi)
        return 0;
    // The context hands over only a key, so the row is loaded to learn its protyps.
    proData contextRow;
    if (ClientProMgr(factory).LoadByKey(current, contextRow) != 0)
        return 0;
    if (contextRow.protyps == pbb::kDerivedElement || selected.protyps == pbb::kDerivedElement)
        return 0;
    // The pointer is tested for presence only; nothing is called through it.
    if (ModEleArtDataPtr elementData; !elementData)
        return 0;
    if (selected.prokatkeyi != front->GetKatKeyValue())
        return 0;
    ZTPtrArr links;
    if (ClientLinkMgr(factory).GetLinks(current.prokeyi, links, 0) != 0)
        return 0;
    // Refuses a second link to the same target. If the current element already has a link whose
    // lnkdobkeyi is 40, selecting element 40 gives 0.
    for (int32_t i = 0; i < links.GetCount(); ++i)
        if (const auto *link = static_cast<const LinkHLO *>(links.GetAt(i)))
            if (link->GetData().lnkdobkeyi == selected.prokeyi)
                return 0;
    return 1;
}

int32_t PalElementBrowser::CreateElementLink() {
    // The list window may have been hidden since the buttons were last computed, so it is tested
    // again here and the stale states are refreshed.
    if (!pbb::IsWindowShown(inid::kWindowPalElementList)) {
        UpdateButtonStates();
        return 0;
    }
    const proKeyObj chosen = m_resultData ? m_resultData->GetCurrentElementKey() : proKeyObj();
    if (chosen.prokeyi == 0)
        return 0;
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    IxUIDRef front;
    if (!factory || !IxDocUtils::GetFrontDocument(front) || !GetDocDbContext(factory, front))
        return 0;
    proKeyObj current;
    if (ModContextPtr context; context)
        context->GetSingleProduct(current);
    ModLinkUIPtr links;
    if (!links)
        return 0;
    return links->CreateLink(front, current, chosen);
}

// Fills one state per element button, in the order of m_elementButtons. A non-zero return is an
// error code, and states is then left as the caller passed it, because it is written only after
// the last early return.
int32_t PalElementBrowser::ElementButtonStates(int32_t loggedIn, int32_t states[kElementButtons]) {
    DataModelFactory *factory = m_impl.GetDataModelFactory();
    ZTObjPtrArr selected;
    if (m_resultData)
        if (const int32_t rc = m_resultData->GetSelectedElements(selected))
            return rc;
    const int32_t count = selected.GetCount();
    // Filled only for a selection of exactly one; every later use of it sits behind a count == 1
    // test. With a factory the row is loaded anew by key, otherwise the listed row is copied.
    proData single;
    if (count == 1) {
        const auto *row = static_cast<const proData *>(selected.GetAt(0));
        if (!factory)
            single = *row;
        else if (const int32_t rc =
                     ClientProMgr(factory).LoadByKey(proKeyObj(row->prokeyi, row->prokavkeyi), single))
            return rc;
    }
    const int32_t rows = m_resultData && m_resultData->GetRowCount() > 0 ? 1 : 0;
    const Document *front = factory ? GetFrontDocDbContext(factory) : nullptr;
    // Some states do not need a login. Logged out, with one derived element selected and a front
    // document open, states 2 and 5 are on, state 6 depends on the document, and the rest are off.
    states[0] = loggedIn && count == 1;
    states[1] = loggedIn;
    states[2] = count > 0;
    states[3] = loggedIn && count > 0 && pbb::MayExportAssets(factory);
    states[4] = loggedIn && rows;
    states[5] = count == 1 && single.protyps != pbb::kGroupElement && front;
    states[6] = front && front->IsVariantFileDocument();
    // MayLinkSelected comes last so that its loads run only once the cheap tests have passed and
    // single holds the selected row.
    states[7] = loggedIn && rows && count == 1 && MayLinkSelected(single);
    return 0;
}

void PalElementBrowser::UpdateRowButtons(int32_t loggedIn) {
    (void)loggedIn;
    const int32_t inUse = m_criteria.GetRowsInUse();
    const int32_t types = m_criteria.Row(0).valueList.GetCount();
    for (int32_t row = 0; row < kRows; ++row) {
        // Adding is possible only while a criteria row is still free.
        pbb::EnableControl(m_grid[row][9], inUse < kRows);
        // Row 0 keeps the project type; row 1 is the first row shown while that type is implicit.
        int32_t remove = row < inUse;
        if (row == 0)
            remove = 0;
        else if (row == 1)
            remove = remove && types > 1;
        // With three rows in use and one type in row 0, only row 2 can be removed; with two types
        // row 1 can be too.
        pbb::EnableControl(m_grid[row][10], remove);
    }
}

// While both component views are hidden the buttons keep their last state.
void PalElementBrowser::UpdateComponentButtons() {
    if (!m_componentListShown && !m_thumbnailsShown)
        return;
    ZTObjArr components;
    for (int32_t i = 0; i < m_selectedComponents.GetCount(); ++i) {
        const int32_t key = m_selectedComponents.GetAt(i);
        // The current element's variant is the fallback, replaced by the one in the component's
        // own row. With 5 here and a row for key 7 holding komkavkeyi 9, the key becomes 7 with 9;
        // a key without a row keeps 5.
        int32_t variant = m_currentElement.prokavkeyi;
        for (int32_t k = 0; k < m_components.GetCount(); ++k)
            if (const auto *row = static_cast<const komData *>(m_components.GetAt(k)); row && row->komkeyi == key)
                variant = row->komkavkeyi;
        if (components.Add(komKeyObj(key, variant)) != 0)
            return;
    }
    // Starting values that Evaluate may change. If it fails, no component button is touched.
    int32_t create = 1, place = 0, preview = 0, edit = 0;
    if (EleCompButtonRules(m_impl).Evaluate(components, create, place, preview, edit) != 0)
        return;
    pbb::EnableControl(m_componentButtons[0], edit);
    pbb::EnableControl(m_componentButtons[1], create);
    pbb::EnableControl(m_componentButtons[2], components.GetCount() > 0);
    pbb::EnableControl(m_componentButtons[3], place);
    pbb::EnableControl(m_componentButtons[4], preview);
}

// Recomputes the whole palette from current data, so it can be called after any change. Before the
// controls exist it does nothing.
void PalElementBrowser::UpdateButtonStates() {
    if (!m_controlsCreated)
        return;
    const int32_t loggedIn = m_impl.IsLoggedIn() ? 1 : 0;
    int32_t states[kElementButtons] = {};
    // On an error the user is alerted and every control keeps its earlier state.
    if (const int32_t rc = ElementButtonStates(loggedIn, states)) {
        IxErrorAlert(rc);
        return;
    }
    for (int32_t i = 0; i < kElementButtons; ++i)
        pbb::EnableControl(m_elementButtons[i], states[i]);
    pbb::EnableControl(m_criteriaSwitch, loggedIn);
    UpdateRowButtons(loggedIn);
    ZTWString name;
    // Without the name field the name stays empty, which turns off search buttons 2 and 3.
    if (m_searchName)
        m_searchName->GetText(name);
    const int32_t entries = m_history.GetCount(), position = m_history.GetPosition();
    // Position counts from 0. With three entries, position 0 allows only the second button,
    // position 1 both, and position 2 only the first.
    pbb::EnableControl(m_searchButtons[0], loggedIn && entries > 0 && position > 0);
    pbb::EnableControl(m_searchButtons[1], loggedIn && entries >= 2 && position < entries - 1);
    pbb::EnableControl(m_searchButtons[2], loggedIn && !name.IsEmpty());
    pbb::EnableControl(m_searchButtons[3], loggedIn && !name.IsEmpty());
    pbb::EnableControl(m_searchButtons[4], loggedIn);
    pbb::EnableControl(m_searchName, loggedIn);
    pbb::EnableControl(m_savedSearches, loggedIn && m_queryNames.GetCount() > 0);
    pbb::EnableControl(m_listSwitch, 1);
    pbb::EnableControl(m_thumbSwitch, 1);
    UpdateComponentButtons();
}

int32_t PalElementBrowser::EditSelectedElement() {
    ModTempDocUIPtr tempDocs;
    if (!tempDocs || !m_resultData)
        return 0;
    const proKeyObj element = m_resultData->GetCurrentElementKey();
    return tempDocs->OpenElement(element, nullptr, 1);
}

int32_t PalElementBrowser::SelectAllResults() {
    if (!m_resultList)
        return 0;
    // Holding Alt passes 0 instead of 1. The selection handler is then called directly so that
    // what depends on the selection follows it.
    m_resultList->SelectAll((IxUtils::GetModifierKeys() & kAltKey) ? 0 : 1);
    return OnResultSelection();
}
