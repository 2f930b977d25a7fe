#include "host/ui/controls/IxControlImpl.h"

#include "base/core/container/LBArray2.h"
#include "host/ui/controls/InWidgetIds.h"
#include "host/ui/controls/IxEditImpl.h"
#include "host/ui/controls/IxPopupImpl.h"
#include "host/ui/controls/IxRiderImpl.h"
#include "host/ui/controls/IxStaticTextImpl.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPWEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxStaticText.h"
#include "platform/hostsim/sdk/CControlView.h"
#include "platform/hostsim/sdk/CObserver.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "tests/host/ui/controls/ControlsHost.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace ix_control_impl_test {

using controlshost::ControlsHost;

// Texts by id for the controls' text ids: "text <id in hex>".
class TextPlugin : public hosttest::RecordingPlugin {
public:
    int32_t GetText(int32_t textId, ZTWString &out) override {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "text %X", static_cast<unsigned>(textId));
        out.Empty();
        for (const char *p = buffer; *p; ++p)
            out.AppendChar(static_cast<char16_t>(*p));
        return 0;
    }
};

int32_t Redraws(IControlView *widget) {
    return static_cast<CControlView *>(widget)->CountRedraws();
}

class ControlImplTest : public ::testing::Test {
protected:
    ControlsHost ui;
};

TEST_F(ControlImplTest, EnableAndVisibilityWaitForTheWidgetAndReachItOnce) {
    IControlView *widget = ui.Add(controlshost::kButton, 10, PMRect(10.7, 5, 20.2, 25));
    ASSERT_NE(widget, nullptr);
    auto *button = new IxButton(ui.dialog, 10, -1);
    button->Enable(0);
    button->Show(0);
    EXPECT_TRUE(widget->IsEnabled());
    EXPECT_TRUE(widget->IsVisible(0));
    ControlsHost::Connect(button);
    EXPECT_FALSE(widget->IsEnabled());
    EXPECT_FALSE(widget->IsVisible(0));
    const int32_t redraws = Redraws(widget);
    // The same wish again makes no host call.
    button->Enable(0);
    EXPECT_EQ(Redraws(widget), redraws);
    button->Enable(1);
    EXPECT_TRUE(widget->IsEnabled());
    // Frames are read from the widget with truncated edges.
    int32_t w = 0, h = 0;
    button->GetSize(w, h);
    EXPECT_EQ(std::make_pair(w, h), std::make_pair(10, 20));
}

TEST_F(ControlImplTest, TagAndTextStyleWaitForTheWidgetAndFollowLaterChanges) {
    IControlView *ok = ui.Add(controlshost::kButton, 12, PMRect(0, 0, 60, 20));
    IControlView *widget = ui.Add(controlshost::kStaticText, 13, PMRect(0, 30, 60, 50));
    IControlView *plain = ui.Add(controlshost::kStaticText, 14, PMRect(0, 60, 60, 80));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(plain, nullptr);
    auto *button = new IxButton(ui.dialog, 12, -1);
    auto *label = new IxStaticText(ui.dialog, 13, -1);
    auto *other = new IxStaticText(ui.dialog, 14, -1);
    button->SetTag(10);
    button->SetStyle(1);
    label->SetStyle(1);
    EXPECT_EQ(ok->GetTag(), 0) << "kept until the control is set up";
    EXPECT_EQ(ControlsHost::Face<IStaticTextAttributes>(widget)->GetStyle(), 0);
    ControlsHost::Connect(button);
    ControlsHost::Connect(label);
    ControlsHost::Connect(other);
    EXPECT_EQ(ok->GetTag(), 10);
    EXPECT_EQ(ControlsHost::Face<IStaticTextAttributes>(widget)->GetStyle(), 1);
    EXPECT_EQ(ControlsHost::Face<IStaticTextAttributes>(plain)->GetStyle(), 0) << "0 by default";
    EXPECT_EQ(button->GetStyle(), 1) << "a button keeps the number but is drawn as before";
    // Once set up, a change reaches the widget at once.
    button->SetTag(3);
    other->SetStyle(2);
    label->SetStyle(0);
    EXPECT_EQ(ok->GetTag(), 3);
    EXPECT_EQ(ControlsHost::Face<IStaticTextAttributes>(plain)->GetStyle(), 2);
    EXPECT_EQ(ControlsHost::Face<IStaticTextAttributes>(widget)->GetStyle(), 0);
    EXPECT_EQ(widget->GetTag(), 0);
}

TEST_F(ControlImplTest, WithoutWishesInitTakesTheWidgetsOwnStates) {
    IControlView *widget = ui.Add(controlshost::kCheckBox, 11, PMRect(0, 0, 10, 10));
    ASSERT_NE(widget, nullptr);
    widget->Enable(0, 0);
    auto *check = new IxCheckBox(ui.dialog, 11, -1);
    EXPECT_EQ(check->IsEnabled(), 1);
    ControlsHost::Connect(check);
    EXPECT_EQ(check->IsEnabled(), 0);
    EXPECT_EQ(check->IsVisible(), 1);
    // A control whose widget does not exist keeps its wishes and reads zeros.
    auto *ghost = new IxButton(ui.dialog, 99, -1);
    int32_t x = 5, y = 5;
    ghost->GetPosition(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0, 0));
    EXPECT_EQ(ghost->IsVisible(), 1);
}

TEST_F(ControlImplTest, ListenerPairsAreKeptOnceAndOwnWidgetIdsAnswer) {
    auto *edit = new IxEdit(ui.dialog, 12, 0);
    IxControlImpl *impl = edit->GetImpl();
    ASSERT_EQ(edit->Attach(), 0);
    ASSERT_EQ(edit->Attach(), 0);
    impl->AddListener(hostid::kTextDataProtocol, 77);
    ASSERT_EQ(impl->GetListenerCount(), 3);
    EXPECT_EQ(impl->GetListenerInterface(0), hostid::kTextDataProtocol);
    EXPECT_EQ(impl->GetListenerWidget(0), 12);
    EXPECT_EQ(impl->GetListenerInterface(1), kInTextSelectionProtocol);
    EXPECT_EQ(impl->GetListenerWidget(2), 77);
    EXPECT_EQ(impl->OwnsWidget(77), 1);
    EXPECT_EQ(impl->OwnsWidget(13), 0);
}

TEST_F(ControlImplTest, FocusMovesToTheWidgetInADialog) {
    ASSERT_NE(ui.Add(controlshost::kEdit, 14, PMRect(0, 0, 50, 20)), nullptr);
    auto *edit = new IxEdit(ui.dialog, 14, 0);
    ControlsHost::Connect(edit);
    edit->SetFocus();
    EXPECT_EQ(edit->GetImpl()->HasFocusWish(), 1);
    InterfacePtr<IPanelControlData> panel(ui.panel.get(), IPanelControlData::kDefaultIID);
    EXPECT_EQ(panel->GetKeyboardFocus(), 14);
}

// A dialog that answers the window kind of a sub-panel.
class SubPanel : public controlshost::Dialog {
public:
    SubPanel() : controlshost::Dialog(0xAD7F4) {}
    int32_t GetWindowKind() override { return 3; }
};

TEST_F(ControlImplTest, InAWindowOfKindThreeFocusIsOnlyAWish) {
    ASSERT_NE(ui.Add(controlshost::kEdit, 15, PMRect(0, 0, 50, 20)), nullptr);
    SubPanel panelWindow;
    panelWindow.GetImpl()->SetHostObject(ui.panel.get());
    auto *edit = new IxEdit(&panelWindow, 15, 0);
    ControlsHost::Connect(edit);
    edit->SetFocus();
    EXPECT_EQ(edit->GetImpl()->HasFocusWish(), 1);
    InterfacePtr<IPanelControlData> panel(ui.panel.get(), IPanelControlData::kDefaultIID);
    EXPECT_NE(panel->GetKeyboardFocus(), 15);
    panelWindow.GetImpl()->SetHostObject(nullptr);
}

TEST_F(ControlImplTest, AnEditShowsAtMostItsLimitButKeepsTheWholeTextAndLineBreaksAsCrLf) {
    IControlView *widget = ui.Add(controlshost::kEdit, 20, PMRect(0, 0, 100, 20));
    ASSERT_NE(widget, nullptr);
    auto *edit = new IxEdit(ui.dialog, 20, 0);
    edit->SetMaxLength(5);
    edit->SetText(u"abcdefg");
    ControlsHost::Connect(edit);
    EXPECT_EQ(ControlsHost::Text(widget), "abcde");
    ZTWString text;
    edit->GetText(text);
    EXPECT_TRUE(text == ZTWString(u"abcdefg"));
    edit->SetMaxLength(0);
    edit->SetText(u"a\nb\rc");
    EXPECT_EQ(ControlsHost::Text(widget), "a\r\nb\r\nc");
    edit->GetText(text);
    EXPECT_TRUE(text == ZTWString(u"a\rb\rc"));
    edit->SetEditable(0);
    EXPECT_EQ(ControlsHost::Face<IEditAttributes>(widget)->GetReadOnly(), 1);
}

// Hands every text change of a widget to a control at once, as the window's observer does.
class Echo : public CObserver {
public:
    Echo(IPMUnknown *home, IxControl *control, int32_t widgetId)
        : CObserver(home), m_control(control), m_widgetId(widgetId) {}
    void Update(ClassID change, ISubject *, PMIID protocol, void *) override {
        handled.push_back(ControlsHost::Dispatch(m_control, m_widgetId, static_cast<int32_t>(protocol),
                                                 static_cast<int32_t>(change)));
    }
    std::vector<int32_t> handled;

private:
    IxControl *m_control;
    int32_t m_widgetId;
};

class Bare : public IPMUnknown {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
};

TEST_F(ControlImplTest, TheHostsEchoOfAShownTextLeavesTheWholeTextAndIsNoUserChange) {
    IControlView *widget = ui.Add(controlshost::kEdit, 23, PMRect(0, 0, 100, 20));
    ASSERT_NE(widget, nullptr);
    auto *edit = new IxEdit(ui.dialog, 23, 0);
    edit->SetMaxLength(5);
    ControlsHost::Connect(edit);
    Bare home;
    Echo echo(&home, edit, 23);
    InterfacePtr<ISubject> subject(widget, ISubject::kDefaultIID);
    subject->AttachObserver(&echo, hostid::kTextDataProtocol, IObserver::kDefaultIID);
    edit->SetText(u"abcdefg");
    subject->DetachObserver(&echo, hostid::kTextDataProtocol, IObserver::kDefaultIID);
    // The text is shown with notify: the host echoes it, and the edit leaves it to others.
    EXPECT_EQ(echo.handled, (std::vector<int32_t>{0}));
    EXPECT_EQ(ControlsHost::Text(widget), "abcde");
    ZTWString text;
    edit->GetText(text);
    EXPECT_TRUE(text == ZTWString(u"abcdefg"));
    EXPECT_TRUE(ui.dialog->events.empty());
}

TEST_F(ControlImplTest, ADigitsOnlyEditFiltersTypedTextSelectsItAndReportsTheChange) {
    IControlView *widget = ui.Add(controlshost::kEdit, 21, PMRect(0, 0, 100, 20));
    ASSERT_NE(widget, nullptr);
    auto *edit = new IxEdit(ui.dialog, 21, 0);
    edit->SetMode(1);
    ControlsHost::Connect(edit);
    // The user types: the widget holds the text, then the host reports the change.
    ControlsHost::Face<ITextControlData>(widget)->SetString(PMString(u"12a,5"), 1, 0, 1);
    EXPECT_EQ(ControlsHost::Dispatch(edit, 21, hostid::kTextDataProtocol, kInTextEdited), 1);
    ZTWString text;
    edit->GetText(text);
    EXPECT_TRUE(text == ZTWString(u"12,5"));
    EXPECT_EQ(ControlsHost::Text(widget), "12,5");
    int32_t start = -2, end = -2;
    ControlsHost::Face<IEditAttributes>(widget)->GetSelection(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, -1));
    ASSERT_FALSE(ui.dialog->events.empty());
    EXPECT_EQ(ui.dialog->events.back(), "21:1");
    double value = 0;
    edit->GetDouble(value);
    EXPECT_DOUBLE_EQ(value, 12.5);
}

TEST_F(ControlImplTest, APasswordReachesTheWidgetMarkedNotTranslatable) {
    IControlView *widget = ui.Add(controlshost::kEdit, 22, PMRect(0, 0, 100, 20));
    ASSERT_NE(widget, nullptr);
    auto *password = new IxPWEdit(ui.dialog, 22);
    ControlsHost::Connect(password);
    // A password equal to a text key must never be replaced by the key's translation.
    password->SetText(u"OK");
    PMString shown = ControlsHost::Face<ITextControlData>(widget)->GetString();
    EXPECT_EQ(shown.GetUTF8String(), "OK");
    EXPECT_FALSE(shown.IsTranslatable());
    // Typed text is read back and reported as event 1.
    ControlsHost::Face<ITextControlData>(widget)->SetString(PMString(u"s3cret"), 1, 0, 1);
    EXPECT_EQ(ControlsHost::Dispatch(password, 22, hostid::kTextDataProtocol, kInTextChanged), 1);
    ZTWString text;
    password->GetText(text);
    EXPECT_TRUE(text == ZTWString(u"s3cret"));
    EXPECT_EQ(ui.dialog->events, (std::vector<std::string>{"22:1"}));
}

TEST_F(ControlImplTest, TextIdsGiveTheLabelsAndAResourceTextBecomesTheControlsText) {
    TextPlugin plugin;
    IControlView *ok = ui.Add(controlshost::kButton, 0x602, PMRect(0, 0, 60, 20));
    IControlView *label = ui.Add(controlshost::kStaticText, 31, PMRect(0, 30, 60, 50));
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(label, nullptr);
    ControlsHost::Face<ITextControlData>(label)->SetString(PMString(u"From resource"), 0, 0, 0);
    auto *button = new IxButton(ui.dialog, 0x602, 0x20004);
    auto *text = new IxStaticText(ui.dialog, 31, -1);
    text->SetAlignment(2);
    ControlsHost::Connect(button);
    ControlsHost::Connect(text);
    EXPECT_EQ(ControlsHost::Text(ok), "text 20004");
    EXPECT_FALSE(ControlsHost::Face<ITextControlData>(ok)->GetString().IsTranslatable());
    ZTWString out;
    button->GetText(out);
    EXPECT_TRUE(out == ZTWString(u"text 20004"));
    EXPECT_EQ(ControlsHost::Face<IStaticTextAttributes>(label)->GetAlignment(), 7);
    // The label had no text id: the resource's text is the control's.
    IxStaticTextImpl *impl = static_cast<IxStaticTextImpl *>(text->GetImpl());
    impl->GetText(out);
    EXPECT_TRUE(out == ZTWString(u"From resource"));
    EXPECT_EQ(ControlsHost::Dispatch(button, 0x602, hostid::kButtonProtocol, hostid::kPressedChange), 1);
    EXPECT_EQ(ui.dialog->events, (std::vector<std::string>{std::to_string(0x602) + ":1"}));
}

TEST_F(ControlImplTest, ACheckBoxPushesItsStateAndReadsTheClick) {
    IControlView *widget = ui.Add(controlshost::kCheckBox, 40, PMRect(0, 0, 20, 20));
    ASSERT_NE(widget, nullptr);
    auto *check = new IxCheckBox(ui.dialog, 40, -1);
    check->SetChecked(1);
    ControlsHost::Connect(check);
    InterfacePtr<ITriStateControlData> state = ControlsHost::Face<ITriStateControlData>(widget);
    EXPECT_EQ(state->GetState(), 2);
    state->SetState(0, 1, 0);
    EXPECT_EQ(ControlsHost::Dispatch(check, 40, kInTriStateProtocol, kInChangeFalse), 1);
    EXPECT_EQ(check->IsChecked(), 0);
    EXPECT_EQ(ui.dialog->events, (std::vector<std::string>{"40:1"}));
}

TEST_F(ControlImplTest, RadioGroupSelectionTitleAndMovesFollowItsButtons) {
    TextPlugin plugin;
    IControlView *group = ui.Add(controlshost::kRadioGroup, 50, PMRect(10, 10, 210, 110));
    IControlView *title = ui.Add(controlshost::kStaticText, 59, PMRect(12, 0, 100, 10));
    IControlView *a = ui.Add(controlshost::kRadioButton, 51, PMRect(20, 30, 120, 50));
    IControlView *b = ui.Add(controlshost::kRadioButton, 52, PMRect(20, 60, 120, 80));
    ASSERT_TRUE(group && title && a && b);
    hostsim::ui::SetTitleWidget(group, 59);
    auto *radio = new IxRadioGroup(ui.dialog, 50, 0x20010);
    radio->AddButton(51, 0x20011);
    radio->AddButton(52, -1);
    EXPECT_EQ(radio->GetSelected(), -1);
    radio->SetSelected(52);
    radio->EnableButton(51, 0);
    ControlsHost::Connect(radio);
    EXPECT_EQ(ControlsHost::Face<ITriStateControlData>(b)->IsSelected(), 1);
    EXPECT_EQ(ControlsHost::Face<ITriStateControlData>(a)->IsSelected(), 0);
    EXPECT_FALSE(a->IsEnabled());
    EXPECT_EQ(ControlsHost::Text(a), "text 20011");
    // The title widget is named by the group and sized to its text ("text 20010", 10 units of 7).
    ASSERT_EQ(ControlsHost::Face<IGroupData>(group)->GetTitleWidgetID(), 59);
    EXPECT_EQ(ControlsHost::Text(title), "text 20010");
    EXPECT_DOUBLE_EQ(title->GetFrame().Right(), 12 + 10 * 7.0);
    // The group's own id is not a button: nothing is selected afterwards.
    radio->SetSelected(50);
    EXPECT_EQ(radio->GetSelected(), 0);
    EXPECT_EQ(ControlsHost::Face<ITriStateControlData>(b)->IsSelected(), 0);
    // A click on a button selects it and reports that button's id.
    EXPECT_EQ(ControlsHost::Dispatch(radio, 51, kInTriStateProtocol, hostid::kPressedChange), 1);
    EXPECT_EQ(radio->GetSelected(), 51);
    EXPECT_EQ(ui.dialog->events, (std::vector<std::string>{"51:1"}));
    EXPECT_EQ(ControlsHost::Dispatch(radio, 50, kInTriStateProtocol, hostid::kPressedChange), 0);
    // Moving the group moves its buttons by the same offset.
    radio->MoveTo(30, 40);
    EXPECT_EQ(group->GetFrame(), PMRect(30, 40, 230, 140));
    EXPECT_EQ(a->GetFrame(), PMRect(40, 60, 140, 80));
    EXPECT_EQ(b->GetFrame(), PMRect(40, 90, 140, 110));
    radio->EnableAll(1);
    EXPECT_TRUE(a->IsEnabled());
    EXPECT_EQ(radio->IsButtonEnabled(51), 1);
}

void Fill(LBArray2 &list, std::initializer_list<const char16_t *> texts) {
    int32_t key = 100;
    for (const char16_t *t : texts)
        EXPECT_EQ(list.Add(ZTWString(t), ++key), 0);
}

TEST_F(ControlImplTest, APopupShowsSeparatorsAsLinesAndNeverChoosesThem) {
    IControlView *widget = ui.Add(controlshost::kPopup, 60, PMRect(0, 0, 100, 20));
    ASSERT_NE(widget, nullptr);
    auto *popup = new IxPopup(ui.dialog, 60);
    LBArray2 entries;
    Fill(entries, {u"0123456789", u":-", u"short"});
    popup->SetItems(entries, 5);
    EXPECT_EQ(popup->GetSelectedIndex(), 0);
    ControlsHost::Connect(popup);
    InterfacePtr<IStringListControlData> list = ControlsHost::Face<IStringListControlData>(widget);
    ASSERT_EQ(list->Length(), 3);
    EXPECT_EQ(list->GetString(1).GetUTF16(), std::u16string(15, u'\u2500'));
    InterfacePtr<IListSelection> selection = ControlsHost::Face<IListSelection>(widget);
    EXPECT_EQ(selection->GetSelected(), 0);
    // The user chooses the separator: the previous entry comes back, no event.
    selection->Select(1, 1, 0);
    EXPECT_EQ(ControlsHost::Dispatch(popup, 60, kInStringListProtocol, kInPopupChanged), 1);
    EXPECT_EQ(selection->GetSelected(), 0);
    EXPECT_EQ(popup->GetSelectedIndex(), 0);
    EXPECT_TRUE(ui.dialog->events.empty());
    selection->Select(2, 1, 0);
    EXPECT_EQ(ControlsHost::Dispatch(popup, 60, kInStringListProtocol, kInPopupChanged), 1);
    EXPECT_EQ(popup->GetSelectedIndex(), 2);
    EXPECT_EQ(ui.dialog->events, (std::vector<std::string>{"60:1"}));
    LBArray2 none;
    popup->SetItems(none, 2);
    EXPECT_EQ(popup->GetSelectedIndex(), -1);
    EXPECT_EQ(list->Length(), 0);
}

TEST_F(ControlImplTest, PictureButtonSplitBarAndTheirPendingValues) {
    TextPlugin plugin;
    IControlView *picture = ui.Add(controlshost::kImageButton, 70, PMRect(0, 0, 20, 20));
    IControlView *bar = ui.Add(controlshost::kSplitBar, 71, PMRect(0, 100, 400, 104));
    ASSERT_TRUE(picture && bar);
    auto *button = new IxImageButton(ui.dialog, 70, 0x20020, -1);
    auto *split = new IxSplitBar(ui.dialog, 71);
    button->SetValue(20130);
    split->SetRange(40, 60);
    EXPECT_EQ(ControlsHost::Face<ISplitterData>(bar)->GetPoint(), PMPoint(0, 0));
    ControlsHost::Connect(button);
    ControlsHost::Connect(split);
    EXPECT_EQ(picture->GetRsrcID(), 20130);
    EXPECT_EQ(ControlsHost::Face<IStringData>(picture)->GetString().GetUTF8String(), "text 20020");
    EXPECT_EQ(ControlsHost::Face<ISplitterData>(bar)->GetPoint(), PMPoint(40, 60));
    // Its current value again makes no host call.
    const int32_t redraws = Redraws(picture);
    button->SetValue(20130);
    EXPECT_EQ(Redraws(picture), redraws);
    button->SetValue(20131);
    EXPECT_EQ(picture->GetRsrcID(), 20131);
    EXPECT_EQ(Redraws(picture), redraws + 1);
    EXPECT_EQ(ControlsHost::Dispatch(button, 70, kInTriStateProtocol, hostid::kPressedChange), 1);
    // A moved bar is reported but left to later controls too.
    EXPECT_EQ(ControlsHost::Dispatch(split, 71, hostid::kCounterProtocol, hostid::kValueChange), 0);
    EXPECT_EQ(ui.dialog->events, (std::vector<std::string>{"70:1", "71:1"}));
}

TEST_F(ControlImplTest, TheTabControlPutsItsPagesIntoTheSwitcherAndFollowsTheUser) {
    IControlView *selector = ui.Add(controlshost::kTabSelector, 80, PMRect(0, 0, 300, 200));
    ASSERT_NE(selector, nullptr);
    // A page panel's widget id is its window's id.
    InterfacePtr<IControlView> first = ControlsHost::MakeWidget(controlshost::kPanel, 0xAD7F1, PMRect(0, 0, 10, 10));
    InterfacePtr<IControlView> second = ControlsHost::MakeWidget(controlshost::kPanel, 0xAD7F2, PMRect(0, 0, 10, 10));
    ASSERT_TRUE(first && second);
    ControlsHost::Face<ITextControlData>(first.get())->SetString(PMString(u"First"), 0, 0, 0);
    // The pages are windows of their own, found by the tab ids.
    controlshost::Dialog firstPage(0xAD7F1);
    controlshost::Dialog secondPage(0xAD7F2);
    firstPage.GetImpl()->SetHostObject(first.get());
    secondPage.GetImpl()->SetHostObject(second.get());

    auto *rider = new IxRider(ui.dialog, 80);
    EXPECT_EQ(rider->GetCurrentTab(), 0);
    rider->AddTab(0xAD7F1);
    rider->AddTab(0xAD7F1);
    rider->AddTab(0xAD7F2);
    EXPECT_EQ(rider->GetTabCount(), 2);
    EXPECT_EQ(rider->GetCurrentTab(), 0xAD7F1);
    ControlsHost::Connect(rider);

    InterfacePtr<IPanelSwitcher> switcher = ControlsHost::Face<IPanelSwitcher>(ui.panel.get());
    ASSERT_TRUE(switcher);
    EXPECT_EQ(switcher->CountPages(), 2);
    InterfacePtr<IControlView> container(switcher->GetContainer(), IControlView::kDefaultIID);
    ASSERT_TRUE(container);
    EXPECT_EQ(container->GetFrame(), PMRect(0, 22, 300, 200));
    EXPECT_EQ(container->GetFrameBinding(), 15);
    EXPECT_EQ(first->GetFrame(), PMRect(0, 0, 300, 178));
    EXPECT_EQ(second->GetFrameBinding(), 15);
    InterfacePtr<ITabSelection> tabs = ControlsHost::Face<ITabSelection>(selector);
    EXPECT_EQ(tabs->GetTabTitle(0).GetUTF8String(), "First");
    EXPECT_EQ(tabs->GetTabTitle(1).GetUTF8String(), "");
    EXPECT_EQ(tabs->GetSelectedIndex(), 0);
    EXPECT_EQ(rider->IsTabSelected(0xAD7F1), 1);
    // A second refresh adds nothing.
    EXPECT_EQ(static_cast<IxRiderImpl *>(rider->GetImpl())->RefreshPages(), 0);
    EXPECT_EQ(switcher->CountPages(), 2);

    // The user picks the second tab.
    tabs->Select(1, 1, 0);
    EXPECT_EQ(ControlsHost::Dispatch(rider, 80, kInTabProtocol, hostid::kTabSwitchedChange), 1);
    EXPECT_EQ(rider->GetCurrentTab(), 0xAD7F2);
    EXPECT_EQ(ui.dialog->events, (std::vector<std::string>{"80:1"}));
    // The program shows the first again at once.
    rider->ShowTab(0xAD7F1);
    EXPECT_EQ(tabs->GetSelectedIndex(), 0);
    EXPECT_TRUE(first->IsVisible(0));
    EXPECT_FALSE(second->IsVisible(0));
    rider->SelectTab(0xAD7F2);
    EXPECT_EQ(rider->GetCurrentTab(), 0xAD7F2);
    EXPECT_EQ(tabs->GetSelectedIndex(), 0);
}

TEST_F(ControlImplTest, ATabControlWithoutItsWidgetCannotAttach) {
    auto *rider = new IxRider(ui.dialog, 85);
    EXPECT_EQ(rider->Attach(), 0x90006);
    controlshost::Dialog bare(0xAD7F3);
    auto *lost = new IxRider(&bare, 85);
    EXPECT_EQ(lost->Attach(), 0x90006);
}

} // namespace ix_control_impl_test
