// The front layout view's current page as a test sets it through the driver: the view then shows
// that page and its spread, without the show-page command, until another is set.
#include <gtest/gtest.h>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "tests/support/HostDriver.h"

namespace front_view_page_test {

struct Shown {
    UID page = kInvalidUID;
    UID spread = kInvalidUID;
};

// What the front view answers, as the host's layout utilities ask it.
Shown FrontShown() {
    InterfacePtr<ILayoutViewRoutines> layout(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    InterfacePtr<ILayoutViewState> view(layout ? layout->QueryFrontViewData() : nullptr);
    Shown shown;
    if (!view)
        return shown;
    shown.page = view->GetShownPageUID();
    InterfacePtr<IPMUnknown> spreadObject(view->QueryShownSpreadObject(0));
    if (spreadObject)
        shown.spread = ::GetUID(spreadObject.get());
    return shown;
}

TEST(FrontViewPage, TheDriverSetsTheShownPageAndItsSpreadAndRefusesWhatIsNoPage) {
    testsupport::HostDriver host;
    IDataBase *doc = host.NewDocument("pages");
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(host.AddSpread(doc, 2), kInvalidUID);
    ASSERT_NE(hostsim::HostDocuments::Get().AddWindow(doc), nullptr);
    const auto spreads = host.Spreads(doc);
    ASSERT_EQ(spreads.size(), 2u);
    EXPECT_EQ(FrontShown().page, host.Pages(doc, spreads[0])[0]) << "the first page at first";

    const UID right = host.Pages(doc, spreads[1])[1];
    ASSERT_TRUE(host.ShowPage(doc, right));
    EXPECT_EQ(FrontShown().page, right);
    EXPECT_EQ(FrontShown().spread, spreads[1]);
    EXPECT_TRUE(hostsim::HostViews::ShownPages().empty()) << "no show-page command ran";

    EXPECT_FALSE(host.ShowPage(doc, spreads[0])) << "a spread is no page";
    EXPECT_EQ(FrontShown().page, right) << "the view stays where it was";
}

} // namespace front_view_page_test
