// What the widget tests share: a plug-in-like dialog panel class whose observer, view and controller
// record what the host does to them, and a view resource that holds every widget kind.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hostsim/runtime/HostRuntime.h"
#include "platform/hostsim/sdk/CDialogController.h"
#include "platform/hostsim/sdk/CObserver.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/PanelView.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "tests/support/HostDriver.h"

namespace hostuitest {

// kViews spells the class id and both view ids out as literals, so a change to kPanelClass,
// kDialogView or kPageView has to be made in that text as well.
inline constexpr PluginID kPlugIn = 0xAD200;
inline constexpr ClassID kPanelClass = 0xAD0FE;
inline constexpr RsrcID kDialogView = 20001;
inline constexpr RsrcID kPageView = 20002;

// Indentation gives the nesting, and only the outer dialog names the test class, so only it gets
// the recording parts. The radio group's title names static text 0xAD107, which is declared
// further down, so a title may refer forward. Button 0x602 is the one RecordingObserver closes the
// window on.
inline const char *const kViews = R"(view 20001
dialog 0xAD100 class 0xAD0FE frame 0 0 400 300 text "Settings"
  button 0x602 frame 300 270 380 290 text "OK"
  button 0x603 frame 210 270 290 290 text "Cancel"
  checkbox 0xAD101 frame 10 10 100 26 text "Check"
  edit 0xAD102 frame 10 40 200 60 max 5
  panel 0xAD103 frame 50 100 250 200
    statictext 0xAD104 frame 5 5 100 20 text "key.label"
    popup 0xAD105 frame 5 30 100 50
    button 0xAD10D frame 5 60 100 80 text "Hidden" hidden
    button 0xAD10E frame 5 90 100 110 text "Disabled" disabled
  radiogroup 0xAD106 frame 260 10 390 100 title 0xAD107
    radiobutton 0xAD108 frame 5 20 100 36 text "One"
    radiobutton 0xAD109 frame 5 40 100 56 text "Two"
  statictext 0xAD107 frame 260 0 300 10
  tabs 0xAD10A frame 10 210 200 260 tab "A" tab "B"
  splitbar 0xAD10B frame 0 205 400 207
  imagebutton 0xAD10C frame 370 10 390 30 rsrc 120
view 20002
panel 0xAD4DA frame 0 0 100 50 text "Page"
  edit 0xAD4DB frame 0 0 50 20
)";

// The function-local static of an inline function is one object for the whole program, so the
// recorders and the test read the same list. It outlives each test, and Host's constructor empties
// it.
inline std::vector<std::string> &Log() {
    static std::vector<std::string> log;
    return log;
}

inline std::string Hex(uint32_t v) {
    return hostsim::ui::HexId(v);
}

// Attaches at the window's opening to every widget of its panel and to the window, for every
// protocol the widgets send; closes the window on OK, as a dialog's observer does.
class RecordingObserver final : public CObserver {
public:
    explicit RecordingObserver(IPMUnknown *boss) : CObserver(boss, IObserver::kDefaultIID) {}
    void AutoAttach() override {
        Log().push_back("attach " + Hex(static_cast<uint32_t>(hostsim::ui::WidgetIdOf(GetBoss()))));
        // The protocols and observer id here must match those in AutoDetach, which is why both go
        // through ForSubjects; a pair attached but not detached would leave the subject still
        // naming this observer.
        ForSubjects([this](ISubject *s, PMIID p) { s->AttachObserver(this, p, IObserver::kDefaultIID); });
    }
    void AutoDetach() override {
        Log().push_back("detach " + Hex(static_cast<uint32_t>(hostsim::ui::WidgetIdOf(GetBoss()))));
        ForSubjects([this](ISubject *s, PMIID p) { s->DetachObserver(this, p, IObserver::kDefaultIID); });
    }
    void Update(ClassID change, ISubject *subject, PMIID protocol, void *) override {
        // Written before the close below, so a click on OK is in the log ahead of whatever closing
        // the window adds.
        Log().push_back("update " + Hex(static_cast<uint32_t>(hostsim::ui::WidgetIdOf(subject))) + " " + Hex(change) +
                        " " + Hex(protocol));
        // Both tests are needed, since notifications of all the panel's widgets arrive here. 0x602
        // is compared as a widget id; the same number in ForSubjects is a protocol.
        if (change == 0x768 && hostsim::ui::WidgetIdOf(subject) == 0x602) {
            InterfacePtr<IWidgetParent> link(GetBoss(), IWidgetParent::kDefaultIID);
            InterfacePtr<IWindow> window(static_cast<IWindow *>(link->QueryParentFor(IWindow::kDefaultIID)));
            window->Close();
        }
    }

private:
    // Calls f once for each pair of view and protocol, seven calls a view, whether or not that
    // kind of widget uses the protocol. The window comes last and gets 0x112 alone.
    template <class F> void ForSubjects(F f) {
        static const PMIID protocols[] = {0x602, 0x603, 0x604, 0x60E, 0x62B, 0x630, 0x637};
        for (IControlView *view : hostsim::ui::TreeOf(GetBoss())) {
            InterfacePtr<ISubject> subject(view, ISubject::kDefaultIID);
            for (PMIID p : protocols)
                f(subject.get(), p);
        }
        InterfacePtr<IWidgetParent> link(GetBoss(), IWidgetParent::kDefaultIID);
        InterfacePtr<ISubject> windowSubject(static_cast<ISubject *>(link->QueryParentFor(ISubject::kDefaultIID)));
        // The window is found through the parent chain, so a panel with no parent offering a
        // subject just skips this step.
        if (windowSubject)
            f(windowSubject.get(), 0x112);
    }
};

// Keeps the width between 100 and 500.
class LimitedPanelView final : public PanelView {
public:
    using PanelView::PanelView;
    PMPoint ConstrainDimensions(const PMPoint &d) const override {
        // A width of 50 becomes 100, 700 becomes 500 and 300 stays; the height passes through
        // unchanged.
        return PMPoint(std::min(500.0, std::max(100.0, d.X())), d.Y());
    }
    void Resize(const PMPoint &d, bool16 invalidate) override {
        PanelView::Resize(d, invalidate);
        // Logs the size that was passed in, not a constrained one, with fractions cut off: 250.7
        // by 80 gives "resize 250 80".
        Log().push_back("resize " + std::to_string(static_cast<int>(d.X())) + " " +
                        std::to_string(static_cast<int>(d.Y())));
    }
    void WindowShown() override {
        // The base call goes first, so anything it causes to be logged stands before "shown";
        // WindowHidden keeps the same order.
        PanelView::WindowShown();
        Log().push_back("shown");
    }
    void WindowHidden() override {
        PanelView::WindowHidden();
        Log().push_back("hidden");
    }
};

class RecordingController final : public CDialogController {
public:
    using CDialogController::CDialogController;
    void InitializeDialogFields(IPMUnknown *context) override {
        // Compares pointers, so only the session object itself counts as "session". The base
        // method is not called.
        Log().push_back(std::string("initialise ") + (context == GetExecutionContextSession() ? "session" : "other"));
    }
};

// A fresh host with the test panel class and the view resources of the test plug-in id.
struct Host {
    // The driver member is constructed before this body runs, so log entries made while it starts
    // are dropped here.
    Host() {
        Log().clear();
        hostsim::HostRuntime &rt = hostsim::HostRuntime::Get();
        rt.Implementations().Add(MakeFactoryRecord<RecordingObserver, IObserver>(hostid::kImpl_AD002, "Observer"),
                                 kPlugIn);
        rt.Implementations().Add(MakeFactoryRecord<LimitedPanelView, IControlView>(hostid::kImpl_AD004, "View"),
                                 kPlugIn);
        rt.Implementations().Add(
            MakeFactoryRecord<RecordingController, IDialogController>(hostid::kImpl_AD001, "Controller"), kPlugIn);
        // Three of the eight interfaces use the recorders registered above, matched by
        // implementation id. The other five ids are not registered here, so the runtime has to
        // know them already.
        rt.Classes().Apply({false,
                            kPanelClass,
                            "TestDialogPanel",
                            {{IControlView::kDefaultIID, hostid::kImpl_AD004},
                             {IPanelControlData::kDefaultIID, hostid::kImpl_7F0142},
                             {IWidgetParent::kDefaultIID, hostid::kImpl_7F0143},
                             {ISubject::kDefaultIID, hostid::kImpl_7F0144},
                             {ITextControlData::kDefaultIID, hostid::kImpl_7F0145},
                             {IDialogController::kDefaultIID, hostid::kImpl_AD001},
                             {IPanelSwitcher::kDefaultIID, hostid::kImpl_7F0150},
                             {IObserver::kDefaultIID, hostid::kImpl_AD002}}},
                           kPlugIn);
        // Stored under the same plug-in id that NewDialog puts in its RsrcSpec; the two must agree
        // for the view to be found.
        driver.AddViewResource(kPlugIn, kViews);
    }
    // A new dialog of the view resource, not open yet.
    IWindow *NewDialog(RsrcID id = kDialogView) {
        // EXPECT is used because a gtest ASSERT cannot return from a function with a result.
        // Without a manager the failure is recorded and the caller gets null.
        InterfacePtr<IDialogMgr> manager(driver.Session(), IDialogMgr::kDefaultIID);
        EXPECT_TRUE(manager) << "the session carries no dialog manager";
        return manager ? manager->CreateNewDialog(RsrcSpec(WLocaleSetting::GetLocale(), kPlugIn, kViewRsrcType, id), 1,
                                                  0, 0)
                       : nullptr;
    }

    testsupport::HostDriver driver;
};

} // namespace hostuitest
