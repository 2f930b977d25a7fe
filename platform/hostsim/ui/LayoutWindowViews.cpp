/*
 * Keeps one drawn window with a layout view for each layout window that HostDocuments lists as
 * open. The list in Drawn() is the shared state: SyncLayoutWindowViews removes entries whose
 * layout window has closed, adds entries for new ones and then points HostFrontView at the front
 * document's first window. LayoutViewOf syncs before it looks anything up, so its callers need no
 * sync of their own. When the runtime stops, a hook empties the list.
 */
#include "platform/hostsim/ui/LayoutWindowViews.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/HostFrontView.h"
#include "platform/hostsim/runtime/HostFault.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/WidgetTree.h"

namespace hostsim::ui {

namespace {

// Where a layout window is drawn, on the screen.
const PMRect kLayoutWindowFrame(300, 60, 1100, 860);
constexpr WidgetID kLayoutViewWidget = 0x7F35;

// The list owns one reference to window, released when the entry goes. view is borrowed: the
// window's panel keeps it alive. layoutWindow is only compared and looked up, never released here.
struct DrawnLayoutWindow {
    IPMUnknown *layoutWindow;
    HostObject *window;
    IControlView *view;
};

// The stop hook is registered on first use and clears hooked as it runs, so the first call after a
// stop registers it again for the next run.
std::vector<DrawnLayoutWindow> &Drawn() {
    static std::vector<DrawnLayoutWindow> drawn;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // At a stop the other parts may be gone already: the windows only go.
        HostRuntime::Get().OnStop([] {
            for (DrawnLayoutWindow &d : Drawn()) {
                if (HostFrontView::GetView() == d.view)
                    HostFrontView::Set(nullptr, PMPoint());
                d.window->Release();
            }
            Drawn().clear();
            hooked = false;
        });
    }
    return drawn;
}

bool IsOpenLayoutWindow(const IPMUnknown *layoutWindow) {
    return HostDocuments::Get().DocumentOfWindow(layoutWindow) != nullptr;
}

void Add(IPMUnknown *layoutWindow, IDataBase *document) {
    std::string error;
    HostObject *window = MakeWidget(hostid::kClass_7F0034, "window", error);
    // The view is made only if the window was, so error belongs to the step that failed first.
    HostObject *view = window ? MakeWidget(hostid::kClass_7F0035, "layout view", error) : nullptr;
    if (!view) {
        ReportFault("a layout window cannot be drawn: " + error);
        if (window)
            window->Release();
        return;
    }
    InterfacePtr<IControlView> frame(window, IControlView::kDefaultIID);
    frame->Init(kInvalidWidgetID, kLayoutWindowFrame, 0);
    InterfacePtr<IControlView> layoutView(view, IControlView::kDefaultIID);
    // The view's box is relative to its window: a frame from 300, 60 to 1100, 860 gives a view
    // from 0, 0 to 800, 800.
    layoutView->Init(kLayoutViewWidget,
                     PMRect(0, 0, kLayoutWindowFrame.Width(), kLayoutWindowFrame.Height()), 0);
    InterfacePtr<IPanelControlData>(window, IPanelControlData::kDefaultIID)->AddWidget(layoutView.get(), -1, 0);
    view->Release(); // the window's panel holds it
    const std::vector<UID> spreads = HostLayout::GetSpreads(document);
    // A document without spreads still gets its window, with no spread shown in it.
    if (!spreads.empty())
        ShowSpread(layoutView.get(), UIDRef(document, spreads.front()));
    HostDrawing::Get().AddWindowBehind(window);
    Drawn().push_back({layoutWindow, window, layoutView.get()});
}

} // namespace

void SyncLayoutWindowViews() {
    std::vector<DrawnLayoutWindow> &drawn = Drawn();
    for (auto it = drawn.begin(); it != drawn.end();) {
        if (IsOpenLayoutWindow(it->layoutWindow)) {
            ++it;
            continue;
        }
        // The front view must be let go before the release below, which can destroy the view it
        // points to.
        if (HostFrontView::GetView() == it->view)
            HostFrontView::Set(nullptr, PMPoint());
        HostDrawing::Get().RemoveWindow(it->window);
        it->window->Release();
        it = drawn.erase(it);
    }
    HostDocuments &documents = HostDocuments::Get();
    for (IDataBase *document : documents.GetDocuments())
        for (int32_t i = 0; i < documents.CountWindows(document); ++i) {
            IPMUnknown *layoutWindow = documents.GetWindow(document, i);
            // A window already in the list is skipped, so repeated syncs do not add it twice.
            if (std::none_of(drawn.begin(), drawn.end(),
                             [&](const DrawnLayoutWindow &d) { return d.layoutWindow == layoutWindow; }))
                Add(layoutWindow, document);
        }
    // The front document's first window is the front layout view; its pasteboard's origin lies at
    // the view's top left on the screen.
    if (IDataBase *front = documents.GetFront(); front && documents.CountWindows(front) > 0) {
        IPMUnknown *layoutWindow = documents.GetWindow(front, 0);
        for (const DrawnLayoutWindow &d : drawn)
            if (d.layoutWindow == layoutWindow) {
                // With the view at 0, 0 in its window the origin is 300, 60.
                const PMRect box = d.view->GetBBox();
                HostFrontView::Set(d.view, PMPoint(kLayoutWindowFrame.Left() + box.Left(),
                                                   kLayoutWindowFrame.Top() + box.Top()));
            }
    }
}

// The result is borrowed and stays valid only until a sync or a stop drops the entry.
IControlView *LayoutViewOf(IPMUnknown *layoutWindow) {
    SyncLayoutWindowViews();
    for (const DrawnLayoutWindow &d : Drawn())
        if (d.layoutWindow == layoutWindow)
            return d.view;
    return nullptr;
}

} // namespace hostsim::ui
