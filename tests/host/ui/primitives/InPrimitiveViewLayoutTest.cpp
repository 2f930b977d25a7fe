// The primitive view in a headless window: its one cell always fits, so the layout hides bars left
// shown and brings their counters back to a range of 0.
#include <gtest/gtest.h>

#include <string>

#include "host/ui/custom/IInCreateData.h"
#include "host/ui/primitives/IInPrimitiveDataProvider.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

namespace in_primitive_view_layout_test {

constexpr ClassID kPrimitiveViewClass = 0xAD0EF;
constexpr WidgetID kHorizontalBar = 0xAD001;
constexpr WidgetID kVerticalBar = 0xAD002;

TEST(InPrimitiveViewLayoutTest, TheLayoutHidesBarsWithoutARangeAndResetsTheirCounters) {
    testsupport::HostDriver host;
    std::string error;
    ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
    IPMUnknown *window = host.NewWindow(PMRect(100, 50, 500, 350), 0x7F0020);
    ASSERT_NE(window, nullptr);
    InterfacePtr<IControlView> view(
        static_cast<IControlView *>(CreateObject(kPrimitiveViewClass, IControlView::kDefaultIID)));
    InterfacePtr<IPanelControlData> windowPanel(window, IPanelControlData::kDefaultIID);
    ASSERT_TRUE(view && windowPanel);
    view->Init(0xAD140, PMRect(10, 20, 120, 130), 0);
    windowPanel->AddWidget(view.get(), -1, 0);
    // The editor panel every custom control finds beside it, so that only the view's own widgets are made.
    InterfacePtr<IControlView> editors(static_cast<IControlView *>(CreateObject(0xAD0F4, IControlView::kDefaultIID)));
    ASSERT_TRUE(editors);
    editors->Init(0xAD005, PMRect(0, 0, 0, 0), 0);
    windowPanel->AddWidget(editors.get(), -1, 0);
    InterfacePtr<IInCreateData> create(view.get(), IInCreateData::kDefaultIID);
    ASSERT_TRUE(create);
    ASSERT_EQ(create->CreateWidgets(), 0);
    InterfacePtr<IPanelControlData> children(view.get(), IPanelControlData::kDefaultIID);
    ASSERT_TRUE(children);
    for (WidgetID id : {kVerticalBar, kHorizontalBar}) {
        IControlView *bar = children->FindWidget(id, 9999);
        ASSERT_NE(bar, nullptr) << id;
        bar->Show(1);
        InterfacePtr<ICounterControlData> counter(bar, ICounterControlData::kDefaultIID);
        ASSERT_TRUE(counter);
        counter->SetMaximum(5);
        counter->SetValue(3, 0, 0);
    }
    InterfacePtr<IInPrimitiveDataProvider> provider(view.get(), IInPrimitiveDataProvider::kDefaultIID);
    ASSERT_TRUE(provider);
    provider->Relayout();
    for (WidgetID id : {kVerticalBar, kHorizontalBar}) {
        IControlView *bar = children->FindWidget(id, 9999);
        EXPECT_FALSE(bar->IsVisible(0)) << "a range of 0 hides the bar " << id;
        InterfacePtr<ICounterControlData> counter(bar, ICounterControlData::kDefaultIID);
        EXPECT_EQ(counter->GetMaximum(), 0) << id;
        EXPECT_EQ(counter->GetValue(), 0) << id;
    }
}

} // namespace in_primitive_view_layout_test
