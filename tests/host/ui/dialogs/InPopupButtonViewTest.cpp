/*
 * Drives the pop-up button panel, which builds a text field and an arrow inside itself and passes
 * their changes on to its own observers. The fixture creates the panel, sizes it, lets it build
 * its parts and keeps pointers to both. Tests then raise a change on one part and look at the
 * texts and at what a recorder attached to the panel received. An arrow change also updates the
 * field, while a field change is just passed on.
 */
#include "host/ui/dialogs/InPopupButtonView.h"

#include "platform/hostsim/sdk/CObserver.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/support/HostDriver.h"

#include <gtest/gtest.h>

namespace in_popup_button_view_test {

constexpr ClassID kPopupButton = 0xAD024;

// An object that answers nothing: the home of the test's observer.
class Bare : public IPMUnknown {
public:
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    // References are not counted, so the fixture alone decides how long this object lives.
    void AddRef() const override {}
    void Release() const override {}
};

// Records every change the pop-up button panel passes to its observers.
class Recorder : public CObserver {
public:
    explicit Recorder(IPMUnknown *boss) : CObserver(boss) {}
    void Update(ClassID change, ISubject *, PMIID protocol, void *) override { changes.emplace_back(change, protocol); }
    std::vector<std::pair<ClassID, PMIID>> changes;
};

class PopupButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        button.reset(static_cast<IControlView *>(CreateObject(kPopupButton, IControlView::kDefaultIID)));
        ASSERT_TRUE(button);
        // The frame has to be set before DoPostCreate, since the parts are laid out across the
        // panel's width.
        button->Init(0xAD7E0, PMRect(10, 10, 110, 30), 0);
        button->DoPostCreate();
        parts = InterfacePtr<IPanelControlData>(button.get(), IPanelControlData::kDefaultIID);
        ASSERT_TRUE(parts);
        field = parts->FindWidget(hostid::kWidget_AD00A, 9999);
        arrow = parts->FindWidget(hostid::kWidget_AD00B, 9999);
        ASSERT_TRUE(field && arrow);
    }
    // The subject is set only in tests that called Observe. Detaching here keeps the panel from
    // holding a pointer to the recorder once the fixture's members are destroyed.
    void TearDown() override {
        if (subject)
            subject->DetachObserver(&recorder, 0x637, IObserver::kDefaultIID);
    }
    void Observe() {
        subject = InterfacePtr<ISubject>(button.get(), ISubject::kDefaultIID);
        ASSERT_TRUE(subject);
        subject->AttachObserver(&recorder, 0x637, IObserver::kDefaultIID);
    }
    static void SetText(IControlView *part, const char16_t *text) {
        InterfacePtr<ITextControlData>(part, ITextControlData::kDefaultIID)->SetString(PMString(text), 0, 0, 0);
    }
    static std::string Text(IControlView *part) {
        return InterfacePtr<ITextControlData>(part, ITextControlData::kDefaultIID)->GetString().GetUTF8String();
    }

    testsupport::HostDriver host;
    InterfacePtr<IControlView> button;
    InterfacePtr<IPanelControlData> parts;
    // Plain pointers to widgets found in the panel; button keeps the panel alive while they are
    // used.
    IControlView *field = nullptr;
    IControlView *arrow = nullptr;
    // Declared before the recorder, which is constructed with its address.
    Bare home;
    Recorder recorder{&home};
    InterfacePtr<ISubject> subject;
};

TEST_F(PopupButtonTest, ThePanelBuildsItsFieldAndArrowOnceAcrossItsWidth) {
    EXPECT_EQ(parts->Length(), 2);
    // Part frames count from the panel's corner. The panel is 110 - 10 = 100 wide and 20 high: the
    // field takes 0 to 78, a gap of 2 follows, and the arrow fills the last 20.
    EXPECT_EQ(field->GetFrame(), PMRect(0, 0, 78, 20));
    EXPECT_EQ(field->GetFrameBinding(), 15);
    EXPECT_EQ(field->GetRsrcID(), 104);
    EXPECT_EQ(arrow->GetFrame(), PMRect(80, 0, 100, 20));
    EXPECT_EQ(arrow->GetFrameBinding(), 14);
    EXPECT_EQ(arrow->GetRsrcID(), 120);
    EXPECT_EQ(arrow->GetRsrcPluginID(), 0x16401u);
    // A panel that has its parts (read back from saved data) builds nothing.
    button->DoPostCreate();
    EXPECT_EQ(parts->Length(), 2);
}

TEST_F(PopupButtonTest, AnArrowChangeEnablesTheFieldCopiesItsValueAndGoesOn) {
    Observe();
    // Disabled first, so the check below proves that the arrow's change enabled it.
    field->Enable(0, 0);
    SetText(field, u"old");
    SetText(arrow, u"Blue");
    InterfacePtr<ISubject>(arrow, ISubject::kDefaultIID)->Change(0x775, 0x637, nullptr);
    EXPECT_TRUE(field->IsEnabled());
    EXPECT_EQ(Text(field), "Blue");
    // Exactly one entry: writing the new text into the field must not reach the observers as a
    // second change.
    EXPECT_EQ(recorder.changes, (std::vector<std::pair<ClassID, PMIID>>{{0x775, 0x637}}));
}

TEST_F(PopupButtonTest, AFieldChangeGoesOnUnchangedAndCopiesNothing) {
    Observe();
    SetText(field, u"typed");
    SetText(arrow, u"Blue");
    InterfacePtr<ISubject>(field, ISubject::kDefaultIID)->Change(0x774, 0x637, nullptr);
    EXPECT_EQ(Text(field), "typed");
    EXPECT_EQ(Text(arrow), "Blue");
    EXPECT_EQ(recorder.changes, (std::vector<std::pair<ClassID, PMIID>>{{0x774, 0x637}}));
}

TEST_F(PopupButtonTest, APartOutsideAPanelPassesNothingOn) {
    InterfacePtr<IControlView> loose(
        static_cast<IControlView *>(CreateObject(hostid::kClass_AD023, IControlView::kDefaultIID)));
    ASSERT_TRUE(loose);
    SetText(loose.get(), u"Blue");
    // This part has no panel around it, so the change must be handled without a parent and leave
    // the text alone.
    InterfacePtr<ISubject>(loose.get(), ISubject::kDefaultIID)->Change(0x775, 0x637, nullptr);
    EXPECT_EQ(Text(loose.get()), "Blue");
}

} // namespace in_popup_button_view_test
