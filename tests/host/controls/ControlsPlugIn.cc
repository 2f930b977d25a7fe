// The test plug-in of the dialog tests: the framework and host libraries with one dialog that holds
// every simple control kind and a tab control over two sub-panels. The tests load it into the
// headless host, script the user's actions and run the dialog modally through ControlsTestRun; the
// dialog reports what it saw (its control events, resizes and the values it read on OK) in a text
// that the tests read back.
#include <cstdio>
#include <string>

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTHookSlotAccess.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/dialogs/IxDialogImpl.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxDialog.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPWEdit.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxRadioGroup.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/RsrcSpec.h"
#include "platform/hostsim/sdk/WLocaleSetting.h"
#include "host/ui/registry/InPlugInRegistry.h"
#include "ix/core/IxPlugin.h"
#include "tests/host/TestPlugInBoot.h"
#include "tests/host/controls/ControlsIds.h"

namespace {

using namespace controlsids;

// The dialog and its two pages, as the host reads view resources.
constexpr const char kViews[] = "view 20101\n"
                                "dialog 0xAD7A0 class 0xAD0F0 frame 0 0 400 300 text \"All controls\"\n"
                                "  button 0x602 frame 300 270 380 290 text \"OK\"\n"
                                "  button 0x603 frame 200 270 280 290 text \"Cancel\"\n"
                                "  button 0xAD7A1 frame 300 240 380 260 text \"Apply\"\n"
                                "  checkbox 0xAD7A2 frame 10 10 150 30\n"
                                "  edit 0xAD7A3 frame 10 40 390 60\n"
                                "  edit 0xAD7A4 frame 10 70 150 90\n"
                                "  statictext 0xAD7A5 frame 160 70 250 90\n"
                                "  radiogroup 0xAD7A6 frame 10 100 200 160 title 0xAD7A7\n"
                                "  statictext 0xAD7A7 frame 15 95 60 105\n"
                                "  radiobutton 0xAD7A8 frame 15 120 110 136\n"
                                "  radiobutton 0xAD7A9 frame 15 140 110 156 text \"Dark\"\n"
                                "  popup 0xAD7AA frame 210 100 311 120\n"
                                "  imagebutton 0xAD7AB frame 210 130 230 150\n"
                                "  splitbar 0xAD7AC frame 0 165 400 169\n"
                                "  tabs 0xAD7AD frame 10 175 290 235\n"
                                "view 20102\n"
                                "panel 0xAD7B1 frame 0 0 100 100 text \"First\"\n"
                                "view 20103\n"
                                "panel 0xAD7B2 frame 0 0 100 100\n";

// Note appends to this text while the dialog runs, and ControlsTestTakeReport moves it out and
// empties it. Lines from several runs pile up if nobody takes them in between.
std::string g_report;

void Note(const std::string &line) {
    g_report += line;
    g_report += '\n';
}

// Only ASCII passes through unchanged. Any other UTF-16 unit becomes one '?', so a character
// stored as a surrogate pair shows as two.
std::string Utf8(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        char16_t c = text.GetAt(i);
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return out;
}

std::string Hex(int32_t value) {
    // The longest result, "0x" with eight digits and the terminator, takes 11 bytes. The cast
    // prints negative values as their 32-bit pattern, so -1 reads 0xFFFFFFFF.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%X", static_cast<unsigned>(value));
    return buffer;
}

// A sub-panel of the dialog: a window of its own whose host panel comes from its view resource.
// It stands in for the palette implementation, which the framework builds later; the dialog's
// implementation creates its controls with the dialog's and deletes the window with it.
class PageWindow;

// Apart from building its panel and passing resizes on through ResizeOwner, the page reacts to
// nothing: the remaining hooks are empty or answer 0 or an empty title.
class PageImpl : public IxWindowImpl {
public:
    // Defined further down, because the body calls GetResourceId on the owner and PageWindow is
    // only forward-declared at this point.
    explicit PageImpl(PageWindow *owner);
    ~PageImpl() override;

    IxWindow *GetOwner() const override;
    void CreateControls() override {
        // The panel is looked up by the current locale, the plug-in id and the page's resource id,
        // so that id must name a view in kViews. m_panel keeps hold of it for as long as this
        // object uses it as host object.
        m_panel.reset(static_cast<IControlView *>(
            CreateObject(nullptr, RsrcSpec(WLocaleSetting::GetLocale(), kPlugInId, kViewRsrcType, m_resourceId),
                         IControlView::kDefaultIID)));
        SetHostObject(m_panel.get());
    }
    void InitControls() override {}
    void OnControlEvent(int32_t, int32_t) override {}
    void OnOk() override {}
    void OnCancel() override {}
    void GetSizeLimits() override {}
    void OnResize(int32_t width, int32_t height) override { ResizeOwner(width, height); }
    void UpdateControls() override {}
    void OnActivate() override {}
    void OnDeactivate() override {}
    int32_t GetActionState(int32_t) override { return 0; }
    void DoAction(int32_t, int32_t) override {}
    int32_t CanAcceptDrag(const ZTRealPoint &, IxStorageReader &) override { return 0; }
    int32_t DragOver(const ZTRealPoint &, IxStorageReader &, int32_t &) override { return 0; }
    void Drop(const ZTRealPoint &, IxStorageReader &) override {}
    int32_t GetDragData(int32_t, IxStorageWriter &) override { return 0; }
    void DragLeave(IxStorageReader &) override {}
    void LoadSettings(ZTWConfig &) override {}
    void SaveSettings(ZTWConfig &) override {}
    void SetTitle(const ZTWString &) override {}
    ZTWString GetTitle() override { return ZTWString(); }

private:
    PageWindow *m_owner;
    int32_t m_resourceId;
    InterfacePtr<IControlView> m_panel;
};

class PageWindow : public IxWindow {
public:
    // PageImpl's constructor already asks this window for its resource id. That works because
    // m_resourceId is declared, and so initialised, before m_impl; swapping the two members would
    // hand it an indeterminate value.
    PageWindow(int32_t windowId, int32_t resourceId, int32_t titleTextId)
        : IxWindow(titleTextId, -1), m_windowId(windowId), m_resourceId(resourceId), m_impl(new PageImpl(this)) {}
    // The implementation goes first, while this is still a complete PageWindow, since its
    // destructor passes the window to RemoveWindow.
    ~PageWindow() override { delete m_impl; }

    int32_t GetWindowId() override { return m_windowId; }
    // Names the dialog as parent by id; the page holds no pointer to the dialog object.
    int32_t GetParentWindowId() override { return kDialogId; }
    int32_t GetResourceId() override { return m_resourceId; }
    IxWindowImpl *GetImpl() const override { return m_impl; }
    int32_t GetWindowKind() override { return 3; }
    int32_t IsShown() override { return 0; }

private:
    int32_t m_windowId;
    int32_t m_resourceId;
    PageImpl *m_impl;
};

// Creating the implementation is what registers the window, which is why CreateControls can create
// a PageWindow without storing the pointer. With no window manager present, registration is
// skipped.
PageImpl::PageImpl(PageWindow *owner) : m_owner(owner), m_resourceId(owner->GetResourceId()) {
    if (IxWindowManager *windows = IxWindowManager::Get())
        (void)windows->AddWindow(owner);
}

PageImpl::~PageImpl() {
    // Members are destroyed after this body, so the host object is detached here, before m_panel
    // lets go of the panel.
    SetHostObject(nullptr);
    if (IxWindowManager *windows = IxWindowManager::Get())
        windows->RemoveWindow(m_owner);
}

IxWindow *PageImpl::GetOwner() const {
    return m_owner;
}

// The dialog with every simple control kind.
class AllControlsDialog : public IxDialog {
public:
    AllControlsDialog() : IxDialog(kDialogId, kDialogView, -1, 0) {}

    // Builds all the controls first, then the radio buttons, tabs, page windows and frame
    // bindings, and attaches last. InitControls, Read and Frames rely on the pointers set here.
    void CreateControls() override {
        ok = new IxButton(this, 0x602, kTextOk);
        cancel = new IxButton(this, 0x603, kTextCancel);
        apply = new IxButton(this, kApply, -1);
        check = new IxCheckBox(this, kCheck, kTextCheck);
        number = new IxEdit(this, kNumber, 0);
        password = new IxPWEdit(this, kPassword);
        label = new IxStaticText(this, kLabel, -1);
        group = new IxRadioGroup(this, kGroup, kTextGroupTitle);
        popup = new IxPopup(this, kPopup);
        picture = new IxImageButton(this, kPicture, kTextTip, -1);
        split = new IxSplitBar(this, kSplit);
        rider = new IxRider(this, kRider);
        // The two buttons cover both sources of a caption: the first has a text id that GetText
        // answers, while the second passes -1 and has its text, "Dark", in the view resource.
        group->AddButton(kRadioA, kTextRadioA);
        group->AddButton(kRadioB, -1);
        rider->AddTab(kPageOne);
        rider->AddTab(kPageTwo);
        // The pages are windows of their own: the dialog's implementation sets them up next.
        new PageWindow(kPageOne, kPageOneView, kTextPageOne);
        // The second page has neither a title id nor a text in its view, unlike the first, which
        // has both.
        new PageWindow(kPageTwo, kPageTwoView, -1);
        // Only these six controls get a binding, and Frames lists the same six. A control bound
        // here must be added there for its layout to show in the tests.
        apply->SetFrameBinding(kIxBindRight | kIxBindBottom);
        number->SetFrameBinding(kIxBindLeft | kIxBindRight);
        popup->SetFrameBinding(kIxCentreHorizontally);
        picture->SetFrameBinding(kIxBindBottom);
        split->SetFrameBinding(kIxBindLeft | kIxBindRight | kIxCentreVertically);
        rider->SetFrameBinding(kIxBindLeft | kIxBindRight | kIxBindTop | kIxBindBottom);
        IxControl *all[] = {ok, cancel, apply, check, number, password, label, group, popup, picture, split, rider};
        for (IxControl *control : all) {
            // A nonzero answer ends the dialog at the first control that fails, leaving the later
            // ones unattached. The report then names the widget and the error: error 5 on the
            // check box gives "attach 0xAD7A2 0x5".
            if (int32_t error = control->Attach()) {
                Note("attach " + Hex(control->GetWidgetId()) + " " + Hex(error));
                EndDialog();
                return;
            }
        }
    }
    // These starting values are what Read shows when the scripted user changes nothing, so tests
    // that compare its text depend on them.
    void InitControls() override {
        check->SetChecked(1);
        number->SetMode(1);
        number->SetMaxLength(8);
        number->SetText(u"42");
        password->SetText(u"OK");
        label->SetText(u"Name:");
        label->SetAlignment(1);
        group->SetSelected(kRadioB);
        LBArray2 colours;
        (void)colours.Add(ZTWString(u"Red"), 1);
        (void)colours.Add(ZTWString(u":-"), 0);
        (void)colours.Add(ZTWString(u"Green"), 2);
        (void)colours.Add(ZTWString(u"Blue"), 3);
        // The 2 fits "Green" both as its zero-based position and as the number added with it, so
        // this selection alone doesn't show which of them SetItems goes by.
        popup->SetItems(colours, 2);
        picture->SetValue(20130);
        split->SetRange(40, 60);
    }
    // The event is noted before the page is switched, so its line precedes whatever ShowTab
    // causes. Event 1 on the apply button reads "event 0xAD7A1 1". From any tab other than the
    // first page, the button goes to the first page.
    void OnControlEvent(int32_t widgetId, int32_t event) override {
        Note("event " + Hex(widgetId) + " " + std::to_string(event));
        // The apply button shows the other page at once.
        if (widgetId == kApply)
            rider->ShowTab(rider->GetCurrentTab() == kPageOne ? kPageTwo : kPageOne);
    }
    // The limits enclose the 400 by 300 frame of the view, leaving room to both shrink and grow
    // the dialog.
    void GetSizeLimits() override {
        m_minWidth = 200;
        m_minHeight = 150;
        m_maxWidth = 800;
        m_maxHeight = 600;
    }
    void OnResize(int32_t width, int32_t height) override {
        Note("resize " + std::to_string(width) + " " + std::to_string(height));
    }
    // The values are read before EndDialog, while the dialog is still running. OK therefore leaves
    // two lines, "ok" and the values, whereas cancelling leaves only "cancel".
    void OnOk() override {
        Note("ok");
        Note(Read());
        EndDialog();
    }
    void OnCancel() override {
        Note("cancel");
        EndDialog();
    }

    // Every control's value as the dialog reads it, and every control's frame.
    std::string Read() {
        // One string serves the OK button, the number and the password in turn, so each must be
        // copied into the output before the next GetText.
        ZTWString text;
        std::string out;
        ok->GetText(text);
        out += "ok=" + Utf8(text);
        out += " check=" + std::to_string(check->IsChecked());
        number->GetText(text);
        // The results of GetInt and GetDouble are ignored. Starting from 0 means a conversion that
        // leaves its argument untouched prints as 0.
        int32_t asInt = 0;
        double asDouble = 0;
        number->GetInt(asInt);
        number->GetDouble(asDouble);
        char value[32];
        // %g keeps six significant digits and drops trailing zeros: 42 prints as "42", but 1234567
        // as "1.23457e+06".
        std::snprintf(value, sizeof value, "%g", asDouble);
        out += " number=" + Utf8(text) + " int=" + std::to_string(asInt) + " double=" + value;
        password->GetText(text);
        out += " password=" + Utf8(text);
        out += " radio=" + Hex(group->GetSelected());
        out += " popup=" + std::to_string(popup->GetSelectedIndex()) + "/" + std::to_string(popup->GetCount());
        out += " picture=" + std::to_string(picture->GetValue());
        out += " tab=" + Hex(rider->GetCurrentTab()) + "/" + std::to_string(rider->GetTabCount());
        // Asks the tab control about each page instead of relying on GetCurrentTab, so the two
        // answers can be compared. The second page is asked first: 2 or 1 names the selected page,
        // 0 means neither.
        out +=
            " shown=" + std::to_string(rider->IsTabSelected(kPageTwo) ? 2 : (rider->IsTabSelected(kPageOne) ? 1 : 0));
        return out;
    }
    std::string Frames() {
        std::string out;
        IxControl *laid[] = {apply, number, popup, picture, split, rider};
        for (IxControl *control : laid) {
            // Each entry has the form id=left,top,right,bottom, with a space between entries. A
            // frame of 300 240 380 260 on the apply button gives "0xAD7A1=300,240,380,260".
            int32_t l = 0, t = 0, r = 0, b = 0;
            control->GetFrame(l, t, r, b);
            out += (out.empty() ? "" : " ") + Hex(control->GetWidgetId()) + "=" + std::to_string(l) + "," +
                   std::to_string(t) + "," + std::to_string(r) + "," + std::to_string(b);
        }
        return out;
    }

    // The pointers are null until CreateControls has run. Read and Frames use them unchecked, so
    // neither may be called earlier.
    IxButton *ok = nullptr;
    IxButton *cancel = nullptr;
    IxButton *apply = nullptr;
    IxCheckBox *check = nullptr;
    IxEdit *number = nullptr;
    IxPWEdit *password = nullptr;
    IxStaticText *label = nullptr;
    IxRadioGroup *group = nullptr;
    IxPopup *popup = nullptr;
    IxImageButton *picture = nullptr;
    IxSplitBar *split = nullptr;
    IxRider *rider = nullptr;
};

// Set only while ControlsTestRun is inside DoModal. It points at a dialog on that function's
// stack, so it must not outlive the call.
AllControlsDialog *g_open = nullptr;

class ControlsPlugin : public IxPlugin {
public:
    ControlsPlugin() : IxPlugin(IxPlugin::PluginId, ZTWString(u"VESK CS"), ZTWString(u"CS")) {}
    // The dialog's texts by id.
    int32_t GetText(int32_t textId, ZTWString &out) override {
        switch (textId) {
        case kTextOk:
            out = u"OK";
            return 0;
        case kTextCancel:
            out = u"Cancel";
            return 0;
        case kTextCheck:
            out = u"Keep";
            return 0;
        case kTextGroupTitle:
            out = u"Colour";
            return 0;
        case kTextRadioA:
            out = u"Light";
            return 0;
        case kTextTip:
            out = u"Place picture";
            return 0;
        case kTextPageOne:
            out = u"General";
            return 0;
        default:
            // Ids that are not the dialog's own go to the framework's lookup, whose result is
            // passed on unchanged.
            return IxPlugin::GetText(textId, out);
        }
    }
};

// Being a global, it boots the framework when the library is loaded. Objects in one source file
// are constructed in order of definition and destroyed in reverse, so gViews must stay below it to
// find the start-up rows already walked.
TestPlugInBoot<ControlsPlugin> gBoot;

// The plug-in's resources: the system's implementations and classes, and the dialog's views.
struct ViewResources {
    ViewResources() {
        // Works on a copy of the registry and replaces only the view resource, keeping the
        // system's implementations and classes. kViews has static storage, so the pointer the
        // lambda returns stays valid.
        InPlugInResources resources = InPlugInRegistry();
        resources.viewResource = [] { return kViews; };
        ZTHookSlotAccess::Fill(InPlugInResourcesSlot, resources);
    }
};

ViewResources gViews;

} // namespace

extern "C" {

// Runs the dialog modally (the test has scripted the user's actions); answers DoModal's result.
int32_t ControlsTestRun(int32_t *result) {
    // The caller gets two answers: DoModal's error as the return value, and the dialog's own
    // result through the pointer, which must not be null and is written even after an error.
    AllControlsDialog dialog;
    g_open = &dialog;
    const int32_t error = dialog.DoModal();
    // Cleared before the dialog goes out of scope, so later calls to ControlsTestRead and
    // ControlsTestFrames answer "closed".
    g_open = nullptr;
    *result = dialog.GetResult();
    return error;
}

// What the dialog reported so far, each line ended by a newline; the report starts afresh.
const char *ControlsTestTakeReport() {
    // The static string keeps the returned characters alive until the next call, which overwrites
    // them. A moved-from string has no guaranteed content, hence the explicit clear of g_report.
    static std::string taken;
    taken = std::move(g_report);
    g_report.clear();
    return taken.c_str();
}

// While the dialog runs: its values and its laid-out frames as the framework reads them.
const char *ControlsTestRead() {
    // Has its own buffer, separate from that of ControlsTestFrames, so a test can hold both
    // results at once. Each pointer is good only until the same function is called again.
    static std::string read;
    read = g_open ? g_open->Read() : std::string("closed");
    return read.c_str();
}
const char *ControlsTestFrames() {
    static std::string frames;
    frames = g_open ? g_open->Frames() : std::string("closed");
    return frames.c_str();
}

} // extern "C"
