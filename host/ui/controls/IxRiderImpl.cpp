/*
 * Runs a tab strip whose pages are the panels of other windows: a tab's id is also the id under
 * which its window is found. AddTab and SelectTab change the stored list and index alone;
 * RefreshPages, called by Init, puts the pages into the panel's switcher. ShowTab changes the
 * visible page from code, and HandleChange records a switch made on the strip. m_current is used
 * as an index into m_tabs, the strip and the page container alike, so all three must keep the same
 * order.
 */
#include "host/ui/controls/IxRiderImpl.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/controls/InWidgetIds.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "host/values/InPlugInIds.h"
#include "ix/objects/InErrors.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxWindow.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace {

// The switcher's set-up: the plug-in id and the two ids of the plug-in's page bosses.
constexpr int32_t kSetupFirstId = 0x608;
constexpr int32_t kSetupLastId = 0x623;
// The tab strip is 21 points high; the pages start one point below it.
constexpr double kStripHeight = 22;
constexpr int32_t kBindAllEdges = 15;

} // namespace

IxControl *IxRiderImpl::GetControl() const {
    return m_control;
}

int32_t IxRiderImpl::Attach() {
    // Window, panel and widget must all exist before the listener is added, since the later steps
    // reach the switcher and the strip through them.
    if (!GetWindow() || !GetPanel() || !GetWidget())
        return InErr::RESOURCE_NOT_AVAILABLE;
    AddListener(kInTabProtocol);
    return 0;
}

void IxRiderImpl::Init() {
    IxControlImpl::Init();
    ZTDiscard(RefreshPages(), "set-up reports nothing; a rider without pages shows none");
}

// The switcher belongs to the panel around the rider, not to the rider's own widget. It is set up
// with the rider's widget id each time it is fetched, so callers need no separate set-up step; the
// result is null if the panel has none.
InterfacePtr<IPanelSwitcher> IxRiderImpl::GetSwitcher() const {
    InterfacePtr<IPanelControlData> panel = GetPanel();
    InterfacePtr<IControlView> panelView(panel.get(), IControlView::kDefaultIID);
    InterfacePtr<IPanelSwitcher> switcher(panelView.get(), IPanelSwitcher::kDefaultIID);
    if (switcher)
        switcher->SetUp(inid::kPlugInSwitcherSetup, kSetupFirstId, GetWidgetId(), kSetupLastId);
    return switcher;
}

int32_t IxRiderImpl::RefreshPages() {
    if (!GetWindow())
        return InErr::RESOURCE_NOT_AVAILABLE;
    InterfacePtr<IPanelSwitcher> switcher = GetSwitcher();
    if (!switcher)
        return InErr::RESOURCE_NOT_AVAILABLE;
    InterfacePtr<IControlView> rider = GetWidget();
    InterfacePtr<ITabSelection> tabs(rider.get(), ITabSelection::kDefaultIID);
    IPanelControlData *container = switcher->GetContainer();
    InterfacePtr<IControlView> containerView(container, IControlView::kDefaultIID);
    if (!rider || !tabs || !containerView)
        return InErr::RESOURCE_NOT_AVAILABLE;
    PMRect f = rider->GetFrame();
    // For a rider of 300 by 200 the container gets the frame (0, 22, 300, 200), which leaves 178
    // points of height. The pages below are placed relative to the container, so their frame is
    // (0, 0, 300, 178).
    containerView->SetFrame(PMRect(0, kStripHeight, f.Width(), f.Height()), 1);
    containerView->SetFrameBinding(kBindAllEdges);
    IxWindowManager *windows = IxWindowManager::Get();
    for (int32_t i = 0; i < m_tabs.GetCount(); ++i) {
        int32_t tabId = m_tabs.GetKeyAt(i);
        // Makes repeated calls possible: a page already in the switcher is not added twice. A tab
        // whose window is not found is passed over and can be added by a later call.
        if (switcher->GetPageIndex(tabId) >= 0)
            continue;
        IxWindow *pageWindow = windows ? windows->FindWindow(tabId) : nullptr;
        if (!pageWindow)
            continue;
        IxWindowImpl *pageImpl = pageWindow->GetImpl();
        IPMUnknown *pageHost = pageImpl ? pageImpl->GetHostObject() : nullptr;
        InterfacePtr<IControlView> page(pageHost, IControlView::kDefaultIID);
        if (!page)
            break;
        PMString title;
        // The window's title text comes first. If it has no text id, or the text is empty, the
        // panel's own text is used.
        if (pageWindow->GetTitleTextId() != -1)
            title = ToHostString(TextOfId(pageWindow->GetTitleTextId()));
        if (title.IsEmpty()) {
            // The panel's own text from its resource, which the host translates.
            if (InterfacePtr<ITextControlData> text =
                    InterfacePtr<ITextControlData>(page.get(), ITextControlData::kDefaultIID))
                title = PMString(text->GetString().GetUTF16(), PMString::kTranslateDuringCall);
        }
        switcher->AddPage(page.get(), title, -1, 1);
        if (i == m_current) {
            // The page shown so far is hidden before the current one appears, so that the two do
            // not lie on top of each other.
            int32_t shown = tabs->GetSelectedIndex();
            if (shown != m_current) {
                if (InterfacePtr<IControlView> other = Counted(container->GetWidget(shown)))
                    other->Hide();
            }
            page->Show(1);
        }
        page->SetFrame(PMRect(0, 0, f.Width(), f.Height() - kStripHeight), 1);
        page->SetFrameBinding(kBindAllEdges);
    }
    // Comes after the loop, because the strip can select a tab only once its page has been added.
    tabs->Select(m_current, 1, 0);
    return 0;
}

int32_t IxRiderImpl::AddTab(int32_t tabId) {
    if (m_tabs.FindKey(tabId) >= 0)
        return 0;
    // The tab is stored with an empty text, as its title is taken from the page's window in
    // RefreshPages. A known id counts as success and changes nothing.
    if (int32_t error = m_tabs.Add(ZTWString(), tabId))
        return error;
    if (m_current == -1)
        m_current = 0;
    return 0;
}

// Records the index without touching any widget; RefreshPages applies it later. An unknown id
// leaves the choice unchanged.
void IxRiderImpl::SelectTab(int32_t tabId) {
    int32_t index = m_tabs.FindKey(tabId);
    if (index >= 0)
        m_current = index;
}

int32_t IxRiderImpl::GetCurrentTab() const {
    // With no current tab the answer is 0, which avoids reading the list at index -1.
    return m_current == -1 ? 0 : m_tabs.GetKeyAt(m_current);
}

void IxRiderImpl::GetTabs(LBArray2 &out) const {
    if (out.CopyFrom(m_tabs) != 0)
        out.Clear();
}

void IxRiderImpl::ShowTab(int32_t tabId) {
    int32_t index = m_tabs.FindKey(tabId);
    if (index < 0)
        return;
    // Stored even if the page has not been built yet, so that RefreshPages can show it later.
    m_current = index;
    InterfacePtr<IPanelSwitcher> switcher = GetSwitcher();
    if (!switcher || switcher->GetPageIndex(tabId) < 0)
        return;
    InterfacePtr<IControlView> selector = FindWidget(switcher->GetSelectorWidgetID());
    InterfacePtr<ITabSelection> tabs(selector.get(), ITabSelection::kDefaultIID);
    IPanelControlData *container = switcher->GetContainer();
    if (!tabs || !container)
        return;
    // Read before the strip is switched; afterwards the index of the page to hide would be lost.
    int32_t shown = tabs->GetSelectedIndex();
    if (shown != m_current) {
        if (InterfacePtr<IControlView> other = Counted(container->GetWidget(shown)))
            other->Hide();
    }
    tabs->Select(m_current, 1, 1);
    if (InterfacePtr<IControlView> page = Counted(container->GetWidget(m_current)))
        page->Show(1);
}

// Asks the strip and not m_current, so a tab chosen with SelectTab does not count until it has
// been applied. Without a window, the id -1 is the one that gives 1.
int32_t IxRiderImpl::IsTabSelected(int32_t tabId) const {
    if (!GetWindow())
        return tabId == -1 ? 1 : 0;
    InterfacePtr<IPanelSwitcher> switcher = GetSwitcher();
    if (!switcher)
        return 0;
    InterfacePtr<IControlView> selector = FindWidget(switcher->GetSelectorWidgetID());
    InterfacePtr<ITabSelection> tabs(selector.get(), ITabSelection::kDefaultIID);
    if (!tabs)
        return 0;
    int32_t selected = tabs->GetSelectedIndex();
    // An index outside the list becomes id 0: with 3 tabs, both -1 and 3 do so.
    int32_t selectedId = selected >= 0 && selected < m_tabs.GetCount() ? m_tabs.GetKeyAt(selected) : 0;
    return selectedId == tabId ? 1 : 0;
}

int32_t IxRiderImpl::HandleChange(const IxDispatchParam &param) {
    if (param.GetInterfaceId() != kInTabProtocol || param.GetChangeId() != hostid::kTabSwitchedChange)
        return 0;
    // Without a window the change is reported as handled, but m_current stays and nobody is
    // notified.
    if (!GetWindow())
        return 1;
    InterfacePtr<IPanelSwitcher> switcher = GetSwitcher();
    if (!switcher)
        return 0;
    InterfacePtr<IControlView> selector = FindWidget(switcher->GetSelectorWidgetID());
    InterfacePtr<ITabSelection> tabs(selector.get(), ITabSelection::kDefaultIID);
    if (!tabs)
        return 0;
    // Updated before the notification, so that a handler calling GetCurrentTab gets the new tab.
    // No page is shown or hidden here.
    m_current = tabs->GetSelectedIndex();
    NotifyWindow(GetWidgetId(), 1);
    return 1;
}
