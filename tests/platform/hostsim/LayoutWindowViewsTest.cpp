// The documents' layout windows as drawn windows: each open one is known to the drawing with a
// layout view over the whole window showing the document's first spread, behind the windows
// known before; a closed one leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/HostFrontView.h"
#include "platform/hostsim/model/text/TextHitTest.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/LayoutWindowViews.h"
#include "tests/support/HostDriver.h"

namespace layout_window_views_test {

using testsupport::HostDriver;

// The drawn window of a view; null when the drawing does not know it.
IPMUnknown *WindowOf(const IControlView *view) {
    return hostsim::ui::HostDrawing::Get().WindowFor(view);
}

// Whether the drawing still lists the window (compared only: it may be gone).
bool Listed(const IPMUnknown *window) {
    const std::vector<IPMUnknown *> &windows = hostsim::ui::HostDrawing::Get().GetWindows();
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

UIDRef Shown(IControlView *view) {
    InterfacePtr<IDragParentInfo> data(view, IDragParentInfo::kDefaultIID);
    return data ? data->GetCurrentSpread() : UIDRef();
}

TEST(LayoutWindowViews, EveryOpenLayoutWindowIsDrawnWithItsDocumentsFirstSpreadUntilItCloses) {
    HostDriver host;
    IDataBase *a = host.NewDocument("A");
    IDataBase *b = host.NewDocument("B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(host.AddSpread(b, 2), kInvalidUID);
    hostsim::HostDocuments &documents = hostsim::HostDocuments::Get();
    ASSERT_EQ(documents.CountWindows(a), 1);
    IPMUnknown *second = documents.AddWindow(a);
    ASSERT_NE(second, nullptr);

    // A palette known before stays in front of the documents' windows.
    IPMUnknown *palette = host.NewWindow(PMRect(320, 80, 520, 280));
    ASSERT_NE(palette, nullptr);

    IControlView *first = hostsim::ui::LayoutViewOf(documents.GetWindow(a, 0));
    IControlView *other = hostsim::ui::LayoutViewOf(second);
    IControlView *ofB = hostsim::ui::LayoutViewOf(documents.GetWindow(b, 0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(ofB, nullptr);
    EXPECT_NE(first, other) << "each window has a view of its own";
    EXPECT_EQ(hostsim::ui::LayoutViewOf(nullptr), nullptr);
    for (IControlView *view : {first, other, ofB}) {
        ASSERT_NE(WindowOf(view), nullptr);
        EXPECT_TRUE(Listed(WindowOf(view)));
        const PMRect box = view->GetBBox();
        InterfacePtr<IControlView> window(WindowOf(view), IControlView::kDefaultIID);
        ASSERT_TRUE(window);
        EXPECT_EQ(box.Width(), window->GetFrame().Width()) << "the view fills its window";
        EXPECT_EQ(box.Height(), window->GetFrame().Height());
    }
    EXPECT_EQ(hostsim::ui::HostDrawing::Get().GetWindows().back(), palette);
    const std::vector<UID> spreadsOfB = hostsim::HostLayout::GetSpreads(b);
    ASSERT_EQ(spreadsOfB.size(), 2u);
    EXPECT_EQ(Shown(ofB), UIDRef(b, spreadsOfB.front()));
    EXPECT_EQ(Shown(first), UIDRef(a, hostsim::HostLayout::GetSpreads(a).front()));

    // Closing a window takes its drawn window away; the document's other window stays.
    const IPMUnknown *drawnOther = WindowOf(other);
    const IPMUnknown *drawnB = WindowOf(ofB);
    ASSERT_TRUE(documents.CloseWindow(second));
    hostsim::ui::SyncLayoutWindowViews();
    EXPECT_FALSE(Listed(drawnOther));
    EXPECT_TRUE(Listed(WindowOf(first)));
    EXPECT_EQ(hostsim::ui::LayoutViewOf(second), nullptr);
    ASSERT_TRUE(documents.CloseWindow(documents.GetWindow(b, 0)));
    hostsim::ui::SyncLayoutWindowViews();
    EXPECT_FALSE(Listed(drawnB));
    EXPECT_FALSE(documents.IsOpen(b)) << "its last window closed the document";
}

// The front document's first layout view is the front view: a text index's screen point goes
// back through the view's screen-to-pasteboard conversion to the same index; another document
// in front brings its view, and a closed one leaves no front view behind.
TEST(LayoutWindowViews, TheFrontDocumentsViewTakesATextIndexsScreenPointBackToIt) {
    HostDriver host;
    IDataBase *a = host.NewDocument("A");
    IDataBase *b = host.NewDocument("B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    hostsim::HostDocuments &documents = hostsim::HostDocuments::Get();
    ASSERT_TRUE(documents.SetFront(a));
    hostsim::ui::SyncLayoutWindowViews();
    IControlView *viewOfA = hostsim::ui::LayoutViewOf(documents.GetWindow(a, 0));
    ASSERT_NE(viewOfA, nullptr);
    EXPECT_EQ(hostsim::HostFrontView::GetView(), viewOfA);

    const UID frame = host.TextFrame(a, host.LayerOf(a), PMRect(100, 50, 160, 86));
    const UID story = host.StoryOf(a, frame);
    ASSERT_TRUE(host.SetStoryText(a, story, u"aaaa bbbb cccc"));
    InterfacePtr<ILayoutViewRoutines> layout(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    ASSERT_TRUE(layout);
    const UID content = hostsim::HostText::ContentOfFrame(a, frame);
    for (const int32_t index : {0, 6, 11}) {
        SysPoint at{};
        ASSERT_TRUE(host.ScreenPointOfText(a, frame, index, at)) << index;
        const PMPoint pasteboard = layout->ConvertScreenToPasteboard(viewOfA, PMPoint(at.h, at.v));
        const double hit = hostsim::TextHitTest::IndexAt(a, content, pasteboard, false);
        EXPECT_EQ(static_cast<int32_t>(hit + 0.5), index) << index;
    }

    ASSERT_TRUE(documents.SetFront(b));
    hostsim::ui::SyncLayoutWindowViews();
    IControlView *viewOfB = hostsim::ui::LayoutViewOf(documents.GetWindow(b, 0));
    EXPECT_EQ(hostsim::HostFrontView::GetView(), viewOfB);
    ASSERT_TRUE(documents.CloseWindow(documents.GetWindow(b, 0)));
    hostsim::ui::SyncLayoutWindowViews();
    EXPECT_NE(hostsim::HostFrontView::GetView(), viewOfB);
}

} // namespace layout_window_views_test
