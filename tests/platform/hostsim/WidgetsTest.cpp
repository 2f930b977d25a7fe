#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/sdk/CObserver.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/StringUtils.h"
#include "tests/platform/hostsim/HostUITestSupport.h"
#include "tests/support/PopupMenuScript.h"

namespace WidgetsTest {

using hostsim::Notification;
using hostuitest::Host;
using Notes = std::vector<Notification>;

// A host with the test dialog open and its opening's notifications dropped.
struct OpenDialog : Host {
    OpenDialog() {
        window = driver.OpenDialog(hostuitest::kPlugIn, hostuitest::kDialogView);
        EXPECT_NE(window, nullptr);
        driver.TakeNotifications();
    }
    ~OpenDialog() {
        if (window)
            window->Close();
    }
    IWindow *window = nullptr;
};

TEST(Widgets, FramesAreTheParentsAndBoxesTheWindows) {
    OpenDialog host;
    IControlView *label = host.driver.Widget(0xAD104);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetFrame(), PMRect(5, 5, 100, 20));
    EXPECT_EQ(label->GetBBox(), PMRect(55, 105, 150, 120)) << "moved by the panel at (50, 100)";
    auto *view = dynamic_cast<CControlView *>(label);
    ASSERT_NE(view, nullptr);
    label->SetFrame(PMRect(1, 2, 3, 4), 0);
    EXPECT_EQ(view->CountRedraws(), 0);
    label->MoveTo(PMPoint(10, 20), 1);
    EXPECT_EQ(label->GetFrame(), PMRect(10, 20, 12, 22));
    label->Resize(PMPoint(30, 5), 1);
    EXPECT_EQ(label->GetFrame(), PMRect(10, 20, 40, 25));
    EXPECT_EQ(view->CountRedraws(), 2);
    label->SetFrameBinding(15);
    EXPECT_EQ(label->GetFrameBinding(), 15);
    EXPECT_EQ(host.driver.Widget(0xAD10C)->GetRsrcID(), 120);
}

TEST(Widgets, VisibilityCountsTheParentsOnlyWhenAsked) {
    OpenDialog host;
    IControlView *panel = host.driver.Widget(0xAD103);
    IControlView *label = host.driver.Widget(0xAD104);
    EXPECT_TRUE(label->IsVisible(1));
    panel->Hide();
    EXPECT_FALSE(label->IsVisible(1));
    EXPECT_TRUE(label->IsVisible(0));
    panel->Show(1);
    EXPECT_TRUE(label->IsVisible(1));
    EXPECT_FALSE(host.driver.Widget(0xAD10D)->IsVisible(0)) << "hidden in the resource";
    EXPECT_FALSE(host.driver.Widget(0xAD10E)->IsEnabled()) << "disabled in the resource";
    host.window->Close();
    EXPECT_FALSE(label->IsVisible(1)) << "a closed window shows nothing";
    host.window = nullptr;
}

TEST(Widgets, FindingByIdGoesAsDeepAsAsked) {
    OpenDialog host;
    InterfacePtr<IPanelControlData> panel(host.window->GetDialogPanel(), IPanelControlData::kDefaultIID);
    EXPECT_EQ(panel->FindWidget(0xAD104, 1), nullptr);
    ASSERT_NE(panel->FindWidget(0xAD104, 2), nullptr);
    EXPECT_EQ(panel->FindWidget(0xAD104, 9999)->GetWidgetID(), 0xAD104);
    EXPECT_EQ(panel->FindWidget(0x7777, 9999), nullptr);
    EXPECT_EQ(panel->Length(), 10);
    EXPECT_EQ(panel->GetWidget(0)->GetWidgetID(), 0x602);
    EXPECT_EQ(panel->GetWidget(10), nullptr);
    InterfacePtr<IGroupData> group(host.driver.Widget(0xAD106), IGroupData::kDefaultIID);
    EXPECT_EQ(group->GetTitleWidgetID(), 0xAD107);
}

// Look-ups of an unchanged tree are answered from what an earlier one kept: each change below
// must show at once, however often the tree was searched before it.
TEST(Widgets, FindingByIdFollowsEveryChangeOfTheTree) {
    OpenDialog host;
    InterfacePtr<IPanelControlData> panel(host.window->GetDialogPanel(), IPanelControlData::kDefaultIID);
    ASSERT_TRUE(panel);
    auto searchedOften = [&](WidgetID id, int32_t depth = 9999) {
        IControlView *first = panel->FindWidget(id, depth);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(panel->FindWidget(id, depth), first) << "the same answer on every look-up";
        return first;
    };
    IControlView *label = searchedOften(0xAD104);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(searchedOften(0xAD104, 1), nullptr) << "the depth still counts";
    EXPECT_EQ(searchedOften(0x7777), nullptr);

    // A page added below the panel, then taken out again.
    InterfacePtr<IPanelSwitcher> switcher(host.window->GetDialogPanel(), IPanelSwitcher::kDefaultIID);
    switcher->SetUp(0xAD000, 0x608, 0xAD10A, 0x623);
    InterfacePtr<IControlView> page(static_cast<IControlView *>(
        CreateObject(nullptr, RsrcSpec(WLocaleSetting::GetLocale(), hostuitest::kPlugIn, kViewRsrcType, 20002),
                     IControlView::kDefaultIID)));
    ASSERT_TRUE(page);
    switcher->AddPage(page.get(), PMString(u"Page"), -1, 1);
    IControlView *onPage = searchedOften(0xAD4DB);
    ASSERT_NE(onPage, nullptr) << "an added widget is found";
    switcher->RemovePage(page.get());
    EXPECT_EQ(searchedOften(0xAD4DB), nullptr) << "a removed widget is no longer found";
    EXPECT_EQ(searchedOften(0xAD104), label);

    // A widget given another id.
    const PMRect frame = label->GetFrame();
    label->Init(0x7777, frame, label->GetRsrcID());
    EXPECT_EQ(searchedOften(0xAD104), nullptr);
    EXPECT_EQ(searchedOften(0x7777), label);
    label->Init(0xAD104, frame, label->GetRsrcID());
    EXPECT_EQ(searchedOften(0xAD104), label);

    // The label's panel stripped of its children's interface: nothing below it is reached.
    auto *panelView = dynamic_cast<CControlView *>(host.driver.Widget(0xAD103));
    ASSERT_NE(panelView, nullptr);
    auto *panelObject = static_cast<hostsim::HostObject *>(panelView->GetBoss());
    ASSERT_TRUE(panelObject->Strip(IPanelControlData::kDefaultIID));
    EXPECT_EQ(searchedOften(0xAD104), nullptr) << "a widget under a stripped panel is no longer found";
    EXPECT_EQ(searchedOften(0xAD103), panelView) << "the stripped panel itself still is";
}

TEST(Widgets, EveryUserActionSendsItsChangesAtOnce) {
    const struct {
        const char *what;
        std::function<bool(testsupport::HostDriver &)> act;
        Notes expected;
    } cases[] = {
        {"button", [](auto &d) { return d.Click(0x603); }, {{0x603, 0x768, 0x602}}},
        {"check box on and off",
         [](auto &d) { return d.Click(0xAD101) && d.Click(0xAD101); },
         {{0xAD101, 0x768, 0x62B}, {0xAD101, 0x767, 0x62B}}},
        {"radio button (again: no change)",
         [](auto &d) { return d.Click(0xAD108) && d.Click(0xAD108); },
         {{0xAD108, 0x768, 0x62B}}},
        {"picture button", [](auto &d) { return d.Click(0xAD10C); }, {{0xAD10C, 0x768, 0x62B}}},
        {"typing", [](auto &d) { return d.Type(0xAD102, u"ab"); }, {{0xAD102, 0x774, 0x603}, {0xAD102, 0x78B, 0x603}}},
        {"tab, then the current tab again",
         [](auto &d) { return d.SelectTab(0xAD10A, 1) && d.SelectTab(0xAD10A, 1); },
         {{0xAD10A, 0x76B, 0x630}, {0xAD10A, 0x785, 0x604}, {0xAD10A, 0x76C, 0x630}}},
        {"split bar", [](auto &d) { return d.MoveSplitBar(0xAD10B); }, {{0xAD10B, 0x76A, 0x60E}}},
        {"pop-up entry",
         [](auto &d) {
             InterfacePtr<IStringListControlData> list(d.Widget(0xAD105), IStringListControlData::kDefaultIID);
             list->AddString(PMString(u"a"), -2, 1, 1);
             list->AddString(PMString(u"b"), -2, 1, 1);
             return d.Choose(0xAD105, 1);
         },
         {{0xAD105, 0x775, 0x637}}},
    };
    for (const auto &c : cases) {
        OpenDialog host;
        EXPECT_TRUE(c.act(host.driver)) << c.what;
        EXPECT_EQ(host.driver.TakeNotifications(), c.expected) << c.what;
    }
}

TEST(Widgets, ProgramChangesNotifyOnlyWhenAskedAndWhenTheyChangeSomething) {
    OpenDialog host;
    auto &d = host.driver;
    InterfacePtr<ITextControlData> text(d.Widget(0xAD102), ITextControlData::kDefaultIID);
    text->SetString(PMString(u"x"), 1, 0, 1);
    InterfacePtr<ITriStateControlData> check(d.Widget(0xAD101), ITriStateControlData::kDefaultIID);
    check->SetState(0, 1, 1);
    check->SetState(2, 1, 0);
    EXPECT_TRUE(d.TakeNotifications().empty());
    text->SetString(PMString(u"y"), 1, 1, 1);
    check->SetState(0, 1, 1);
    InterfacePtr<IListSelection> selection(d.Widget(0xAD105), IListSelection::kDefaultIID);
    selection->Select(3, 1, 1);
    EXPECT_EQ(selection->GetSelected(), -1) << "an index outside the list selects none";
    EXPECT_EQ(d.TakeNotifications(),
              (Notes{{0xAD102, 0x774, 0x603}, {0xAD101, 0x767, 0x62B}, {0xAD105, 0x775, 0x637}}));
}

// Records the order in which observers of one subject hear of a change.
std::vector<int> gOrder;
class OrderObserver final : public CObserver {
public:
    OrderObserver(IPMUnknown *boss, int name) : CObserver(boss), fName(name) {}
    void Update(ClassID, ISubject *, PMIID, void *) override { gOrder.push_back(fName); }

private:
    int fName;
};

TEST(Widgets, ObserversHearInTheOrderTheyAttached) {
    OpenDialog host;
    gOrder.clear();
    InterfacePtr<ISubject> subject(host.driver.Widget(0xAD10D), ISubject::kDefaultIID);
    ASSERT_TRUE(subject);
    OrderObserver second(nullptr, 2), first(nullptr, 1), other(nullptr, 3);
    subject->AttachObserver(&second, 0x602, IObserver::kDefaultIID);
    subject->AttachObserver(&first, 0x602, IObserver::kDefaultIID);
    subject->AttachObserver(&other, 0x62B, IObserver::kDefaultIID);
    host.driver.Widget(0xAD10D)->Show(1);
    ASSERT_TRUE(host.driver.Click(0xAD10D));
    EXPECT_EQ(gOrder, (std::vector<int>{2, 1})) << "only the button protocol's observers, in attach order";
    subject->DetachObserver(&second, 0x602, IObserver::kDefaultIID);
    subject->DetachObserver(&first, 0x602, IObserver::kDefaultIID);
    subject->DetachObserver(&other, 0x62B, IObserver::kDefaultIID);
}

TEST(Widgets, WhatTheUserCannotReachIsAFaultOfTheTest) {
    OpenDialog host;
    auto &d = host.driver;
    d.ExpectFaults();
    InterfacePtr<IEditAttributes> edit(d.Widget(0xAD102), IEditAttributes::kDefaultIID);
    edit->SetReadOnly(1);
    EXPECT_FALSE(d.Click(0xAD10D));
    EXPECT_FALSE(d.Click(0xAD10E));
    EXPECT_FALSE(d.Click(0x7777));
    EXPECT_FALSE(d.Type(0xAD102, u"x"));
    EXPECT_FALSE(d.Click(0xAD104));
    EXPECT_FALSE(d.Choose(0xAD105, 0));
    EXPECT_TRUE(d.TakeNotifications().empty());
    const std::vector<std::string> expected{"the widget is hidden",          "the widget is disabled",
                                            "the dialog has no such widget", "it is read-only",
                                            "of kind \"statictext\"",        "cannot choose entry 0"};
    auto faults = d.TakeFaults();
    ASSERT_EQ(faults.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NE(faults[i].find(expected[i]), std::string::npos) << faults[i];
}

TEST(Widgets, TextsShowTheirTranslationUnlessMarkedNotTranslatable) {
    OpenDialog host;
    auto &d = host.driver;
    d.AddTranslation(u"key.label", u"Label");
    d.AddTranslation(u"pw", u"Translated");
    EXPECT_EQ(d.ShownText(0xAD104), u"Label");
    InterfacePtr<ITextControlData> text(d.Widget(0xAD102), ITextControlData::kDefaultIID);
    text->SetString(PMString(u"pw", PMString::kNoTranslate), 1, 0, 1);
    EXPECT_EQ(d.ShownText(0xAD102), u"pw");
    text->SetString(PMString(u"pw"), 1, 0, 1);
    EXPECT_EQ(d.ShownText(0xAD102), u"Translated");
    ASSERT_TRUE(d.Type(0xAD102, u"pw"));
    EXPECT_EQ(d.ShownText(0xAD102), u"pw") << "what the user types is never translated";
}

TEST(Widgets, ThePageSwitcherHoldsPagesUnderTheSelector) {
    OpenDialog host;
    auto &d = host.driver;
    InterfacePtr<IPanelSwitcher> switcher(host.window->GetDialogPanel(), IPanelSwitcher::kDefaultIID);
    ASSERT_TRUE(switcher);
    EXPECT_EQ(switcher->GetSelectorWidgetID(), kInvalidWidgetID);
    EXPECT_EQ(switcher->CountPages(), 0);
    switcher->SetUp(0xAD000, 0x608, 0xAD10A, 0x623);
    switcher->SetUp(0xAD000, 0x608, 0xAD10A, 0x623);
    EXPECT_EQ(switcher->GetSelectorWidgetID(), 0xAD10A);
    IPanelControlData *container = switcher->GetContainer();
    ASSERT_NE(container, nullptr);
    InterfacePtr<IControlView> containerView(container, IControlView::kDefaultIID);
    EXPECT_EQ(containerView->GetWidgetID(), 0x608);
    IPMUnknown *area = hostsim::ui::ParentOf(containerView.get());
    EXPECT_EQ(hostsim::ui::WidgetIdOf(area), 0x623);
    EXPECT_EQ(hostsim::ui::WidgetIdOf(hostsim::ui::ParentOf(area)), 0xAD10A);
    InterfacePtr<IControlView> areaView(area, IControlView::kDefaultIID);
    EXPECT_EQ(areaView->GetFrame(), PMRect(0, 0, 190, 50)) << "the selector's size";
    InterfacePtr<IControlView> page(static_cast<IControlView *>(
        CreateObject(nullptr, RsrcSpec(WLocaleSetting::GetLocale(), hostuitest::kPlugIn, kViewRsrcType, 20002),
                     IControlView::kDefaultIID)));
    ASSERT_TRUE(page);
    switcher->AddPage(page.get(), PMString(u"Page"), -1, 1);
    EXPECT_EQ(switcher->GetPageIndex(0xAD4DA), 0);
    EXPECT_EQ(switcher->GetPageIndex(0x7777), -1);
    EXPECT_FALSE(page->IsVisible(0)) << "a page starts hidden";
    EXPECT_EQ(switcher->GetCurrentPage(), -1);
    InterfacePtr<ITabSelection> tabs(d.Widget(0xAD10A), ITabSelection::kDefaultIID);
    ASSERT_EQ(tabs->CountTabs(), 3);
    EXPECT_EQ(tabs->GetTabTitle(2).GetUTF16(), u"Page");
    ASSERT_NE(d.Widget(0xAD4DB), nullptr) << "the page's widgets are in the dialog";
    IPMUnknown *up = page.get();
    for (int i = 0; i < 4; ++i)
        up = hostsim::ui::ParentOf(up);
    EXPECT_EQ(up, hostsim::ui::ParentOf(d.Widget(0xAD10A))) << "a page's fourth parent switches it";
    EXPECT_EQ(d.Widget(0xAD4DB)->GetBBox(), PMRect(10, 210, 60, 230));
    switcher->SwitchToPage(0, 1);
    EXPECT_EQ(switcher->GetCurrentPage(), 0);
    switcher->HideCurrentPage();
    EXPECT_EQ(switcher->GetCurrentPage(), -1);
    switcher->RemovePage(page.get());
    EXPECT_EQ(switcher->CountPages(), 0);
    EXPECT_EQ(tabs->CountTabs(), 2);
    EXPECT_EQ(hostsim::ui::ParentOf(page.get()), nullptr);
}

TEST(Widgets, PopupMenusShowOverTheWidgetsWindow) {
    OpenDialog host;
    testsupport::PopupMenuScript menus;
    InterfacePtr<IWidgetParent> link(host.driver.Widget(0xAD105), IWidgetParent::kDefaultIID);
    void *native = link->GetSysWindow();
    EXPECT_EQ(native, static_cast<void *>(host.window));
    menus.Answer(2);
    std::vector<psys::PopupMenuItem> items{{u"a", 1}, {u"b", 2}};
    EXPECT_EQ(psys::ShowPopupMenu(native, items), 2u);
    ASSERT_EQ(menus.shown.size(), 1u);
    EXPECT_EQ(menus.shown[0].owner, native);
    InterfacePtr<IControlView> loose(static_cast<IControlView *>(
        CreateObject(nullptr, RsrcSpec(WLocaleSetting::GetLocale(), hostuitest::kPlugIn, kViewRsrcType, 20002),
                     IControlView::kDefaultIID)));
    InterfacePtr<IWidgetParent> looseLink(loose.get(), IWidgetParent::kDefaultIID);
    EXPECT_EQ(looseLink->GetSysWindow(), nullptr) << "a widget outside a window has no native window";
}

TEST(Widgets, StringsMeasureWithFixedMetrics) {
    EXPECT_DOUBLE_EQ(StringUtils::MeasureString(PMString(u"Title"), PMString(u"Arial"), 14, 0), 35.0);
    EXPECT_DOUBLE_EQ(StringUtils::MeasureString(PMString(u""), PMString(u"Arial"), 14, 0), 0.0);
}

} // namespace WidgetsTest
