// A custom control of a plug-in on the headless host: the plug-in's dialog with a control panel and
// its drawing area, made from the plug-in's view resource, drawn by the host's update pass; and a
// list-like control whose widgets the system's create data makes, in a palette window, driven by
// the event driver, with a split bar beside it.

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "host/ui/custom/IInCreateData.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/ui/CairoPort.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace host_custom_control_test {

using hostsim::ui::DrawOp;
using Lines = std::vector<std::string>;

Lines Texts(const std::vector<DrawOp> &ops) {
    Lines out;
    for (const DrawOp &op : ops)
        out.push_back(op.ToString());
    return out;
}

class HostCustomControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(host.LoadPlugIn(HOST_CUSTOM_PLUGIN), "");
        window = host.OpenDialog(0xAD200, 20201);
        ASSERT_NE(window, nullptr) << ::testing::PrintToString(host.UIErrors());
        // The update pass and the recording know the dialog's window while the test runs: the
        // object at the top of the control's parents.
        IPMUnknown *top = host.Widget(0xAD7E3);
        for (IPMUnknown *up = top; up;) {
            top = up;
            InterfacePtr<IWidgetParent> link(up, IWidgetParent::kDefaultIID);
            up = link ? link->GetParent() : nullptr;
        }
        screen = top;
        host.Drawing().AddWindow(screen);
    }
    void TearDown() override {
        if (screen)
            host.Drawing().RemoveWindow(screen);
        if (window && window->IsOpen())
            window->Close();
    }
    // The one blit of the control's drawing area, its offscreen recording.
    Lines DrawnArea() {
        host.Drawing().DrawWidget(host.Widget(0xAD7E3), SysRect{});
        Lines nested;
        int32_t blits = 0;
        const std::vector<DrawOp> all = host.TakeDrawing(screen);
        for (const DrawOp &op : all) {
            if (op.name == "blit") {
                ++blits;
                nested = Texts(op.nested);
            }
        }
        EXPECT_EQ(blits, 1) << ::testing::PrintToString(Texts(all));
        return nested;
    }

    testsupport::HostDriver host;
    IWindow *window = nullptr;
    IPMUnknown *screen = nullptr;
};

TEST_F(HostCustomControlTest, ThePlugInsGridIsDrawnOffscreenAndFramed) {
    const Lines ops = DrawnArea();
    ASSERT_FALSE(ops.empty());
    const auto has = [&](const std::string &line) { return std::find(ops.begin(), ops.end(), line) != ops.end(); };
    // The header's first title in bold, left-aligned in its cell at the control's place in the
    // window; the sort marker right after it.
    EXPECT_TRUE(has("selectfont 2 10 \"Tahoma\"")) << ::testing::PrintToString(ops);
    auto title = std::find(ops.begin(), ops.end(), "show 10 40 3 1 0 0 \"H00\"");
    ASSERT_NE(title, ops.end());
    EXPECT_EQ(Lines(title + 1, title + 8), (Lines{"selectfont 0 10 \"Tahoma\"", "newpath", "moveto 50 29",
                                                  "lineto 58 29", "lineto 54 25", "lineto 50 29", "fill"}));
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const std::string &s) { return s.rfind("show ", 0) == 0; }), 12);
    // The striped row and the sort marker.
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const std::string &s) { return s.rfind("rectfill ", 0) == 0; }),
              3);
    // The border around the area, its right and bottom sides one unit inside.
    const auto &c = hostsim::ui::kInterfaceColors[9];
    const std::string borderColor = DrawOp{"setrgbcolor", {c.red, c.green, c.blue}, {}, {}}.ToString();
    ASSERT_GE(ops.size(), 11u);
    EXPECT_EQ(Lines(ops.end() - 11, ops.end()),
              (Lines{borderColor, "moveto 10 20", "lineto 160 20", "moveto 10 120", "lineto 10 20", "moveto 159 20",
                     "lineto 159 119", "moveto 10 119", "lineto 159 119", "stroke", "grestore"}));
}

// The system's drawing area, bars and status text, made by the panel's create data, in a palette's
// window at (100, 50) on the screen; the panel sits at (10, 20) in it.
class PaletteCustomControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(host.LoadPlugIn(HOST_CUSTOM_PLUGIN), "");
        window = host.NewWindow(PMRect(100, 50, 500, 350));
        ASSERT_NE(window, nullptr);
        InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(0xAD7E4, IControlView::kDefaultIID)));
        InterfacePtr<IPanelControlData> children(window, IPanelControlData::kDefaultIID);
        ASSERT_TRUE(view && children);
        view->Init(0xAD7E5, PMRect(10, 20, 170, 140), 0);
        children->AddWidget(view.get(), -1, 0);
        panel = view.get();
        InterfacePtr<IInCreateData> create(panel, IInCreateData::kDefaultIID);
        ASSERT_TRUE(create);
        created = create->CreateWidgets();
        area = Child(0xAD003);
        ASSERT_NE(area, nullptr);
        // What a concrete provider does when it takes over: link the area's generic provider.
        // The provider's type lives in the plug-in, which links it.
        auto link = Export<int32_t (*)(IPMUnknown *)>("CustomTestLinkArea");
        ASSERT_NE(link, nullptr);
        ASSERT_EQ(link(area), 1);
    }
    IControlView *Child(WidgetID id) {
        InterfacePtr<IPanelControlData> children(panel, IPanelControlData::kDefaultIID);
        return children ? children->FindWidget(id, 9999) : nullptr;
    }
    static SysPoint At(double x, double y) { return SysPoint{int32_t(x), int32_t(y)}; }
    template <class F> static F Export(const char *name) {
        void *handle = dlopen(HOST_CUSTOM_PLUGIN, RTLD_NOW | RTLD_NOLOAD);
        auto f = handle ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr;
        if (handle)
            dlclose(handle);
        return f;
    }
    std::string Offers() {
        auto take = Export<const char *(*)()>("CustomTestTakeOffers");
        return take ? take() : "no export";
    }

    testsupport::HostDriver host;
    IPMUnknown *window = nullptr;
    IControlView *panel = nullptr;
    IControlView *area = nullptr;
    int32_t created = -1;
};

TEST_F(PaletteCustomControlTest, TheCreateDataLaysOutTheSystemsWidgets) {
    EXPECT_EQ(created, 0);
    struct Case {
        WidgetID id;
        PMRect frame;
    };
    for (const Case &c : {Case{0xAD003, PMRect(10, 20, 170, 140)}, Case{0xAD001, PMRect(10, 130, 160, 140)},
                          Case{0xAD002, PMRect(160, 20, 170, 130)}, Case{0xAD00C, PMRect(0, 0, 0, 0)}}) {
        IControlView *w = Child(c.id);
        ASSERT_NE(w, nullptr) << c.id;
        const PMRect f = w->GetFrame();
        EXPECT_NEAR(f.Left(), c.frame.Left(), 1e-8) << c.id;
        EXPECT_NEAR(f.Top(), c.frame.Top(), 1e-8) << c.id;
        EXPECT_NEAR(f.Right(), c.frame.Right(), 1e-8) << c.id;
        EXPECT_NEAR(f.Bottom(), c.frame.Bottom(), 1e-8) << c.id;
    }
    InterfacePtr<IPanelControlData> children(panel, IPanelControlData::kDefaultIID);
    std::vector<WidgetID> ids;
    for (int32_t k = 0; k < children->Length(); ++k)
        ids.push_back(children->GetWidget(k)->GetWidgetID());
    EXPECT_EQ(ids, (std::vector<WidgetID>{0xAD003, 0xAD001, 0xAD002, 0xAD00C}));
    // The in-place editing panel went to the panel's parent.
    InterfacePtr<IPanelControlData> top(window, IPanelControlData::kDefaultIID);
    EXPECT_NE(top->FindWidget(0xAD005, 9999), nullptr);
    InterfacePtr<IInCreateData> create(panel, IInCreateData::kDefaultIID);
    EXPECT_EQ(create->CreateWidgets(), 0) << "nothing left to make";
}

// The records of a drawing without its text: the cairo replay's text leaves font caches behind.
std::vector<DrawOp> Shapes(const std::vector<DrawOp> &ops) {
    std::vector<DrawOp> out;
    for (const DrawOp &op : ops) {
        if (op.name == "show" || op.name == "selectfont")
            continue;
        out.push_back(op);
        out.back().nested = Shapes(op.nested);
    }
    return out;
}

// The area's offscreen recording and the rest of what the panel drew into the window.
struct Drawn {
    Lines area;
    Lines rest;
};

Drawn Split(const std::vector<DrawOp> &ops) {
    Drawn out;
    for (const DrawOp &op : ops) {
        if (op.name == "blit") {
            EXPECT_TRUE(out.area.empty()) << "one blit";
            out.area = Texts(op.nested);
        } else {
            out.rest.push_back(op.ToString());
        }
    }
    return out;
}

TEST_F(PaletteCustomControlTest, TheGridIsDrawnOffscreenAtItsPlaceInThePalette) {
    host.Drawing().DrawWidget(panel, SysRect{});
    const std::vector<DrawOp> all = host.TakeDrawing(window);
    const Drawn drawn = Split(all);
    const Lines &ops = drawn.area;
    ASSERT_FALSE(ops.empty());
    const auto at = [&](const std::string &line) { return std::find(ops.begin(), ops.end(), line); };
    // The whole area erased first, in window coordinates: the panel's (10, 20) plus the area's.
    EXPECT_EQ(ops.front(), "erase 708611 20 40 180 160");
    // The body first: the striped row, the dashed frame of cell (1, 1) with its dash reset.
    auto frame = at("setdash 1 2 0");
    ASSERT_NE(frame, ops.end()) << ::testing::PrintToString(ops);
    EXPECT_EQ(Lines(frame, frame + 5),
              (Lines{"setdash 1 2 0", "setlinewidth 1", "rectstroke 70 60 120 80", "setlinewidth 1", "setdash 0 0"}));
    EXPECT_NE(at("rectfill 20 80 70 100"), ops.end());
    // Then the header band erased and its bold titles, the sort marker right after the first.
    auto header = at("erase 708611 20 40 180 60");
    auto title = at("show 20 60 3 1 0 0 \"H00\"");
    ASSERT_NE(header, ops.end());
    ASSERT_NE(title, ops.end());
    EXPECT_LT(at("show 120 120 3 1 0 0 \"R32\""), header) << "the body before the header";
    EXPECT_EQ(Lines(header + 1, title + 8),
              (Lines{"selectfont 2 10 \"Tahoma\"", "show 20 60 3 1 0 0 \"H00\"", "selectfont 0 10 \"Tahoma\"",
                     "newpath", "moveto 60 49", "lineto 68 49", "lineto 64 45", "lineto 60 49", "fill"}));
    EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const std::string &l) { return l.rfind("show ", 0) == 0; }), 12);
    // A colour is set only when it changes.
    std::string colour;
    for (const std::string &l : ops) {
        if (l.rfind("setrgbcolor ", 0) != 0)
            continue;
        EXPECT_NE(l, colour) << "set twice in a row";
        colour = l;
    }
    // The grid's line colour (its lines left to the provider, which draws none), then the border.
    const auto &c = hostsim::ui::kInterfaceColors[9];
    const std::string border = DrawOp{"setrgbcolor", {c.red, c.green, c.blue}, {}, {}}.ToString();
    ASSERT_GE(ops.size(), 14u);
    EXPECT_EQ(Lines(ops.end() - 14, ops.end()),
              (Lines{"erase 708611 20 40 20 160", "setrgbcolor 0.75 0.75 0.75", "stroke", border, "moveto 20 40",
                     "lineto 180 40", "moveto 20 160", "lineto 20 40", "moveto 179 40", "lineto 179 159",
                     "moveto 20 159", "lineto 179 159", "stroke", "grestore"}));
    EXPECT_EQ(at("dim 20 40 180 160 0.5"), ops.end());
    // The bars and the status text, drawn by the host after the area; the panel draws the status
    // text once more over its status frame.
    EXPECT_EQ(drawn.rest, (Lines{"widget 708609 20 150 170 160", "widget 708610 170 40 180 150",
                                 "widget 708620 10 20 10 20", "widget 708620 10 20 10 20"}));

    // The replay for people to look at.
    testsupport::TempFolder folder;
    const std::string png = folder.Path() + "/control.png";
    EXPECT_TRUE(hostsim::ui::WriteRecordingPNG(Shapes(all), 400, 300, png));
    std::ifstream in(png, std::ios::binary);
    char head[8] = {};
    in.read(head, 8);
    EXPECT_EQ(std::string(head + 1, 3), "PNG");
}

TEST_F(PaletteCustomControlTest, ADisabledPanelDimsTheWholeGridAfterItsContent) {
    panel->Disable(0);
    host.Drawing().DrawWidget(panel, SysRect{});
    const Lines ops = Split(host.TakeDrawing(window)).area;
    auto dim = std::find(ops.begin(), ops.end(), "dim 20 40 180 160 0.5");
    ASSERT_NE(dim, ops.end()) << ::testing::PrintToString(ops);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), *dim), 1);
    // After the grid's lines, before the area's own border.
    EXPECT_EQ(*(dim - 1), "setrgbcolor 0.75 0.75 0.75");
    EXPECT_EQ(ops.end() - dim, 13);
}

TEST_F(PaletteCustomControlTest, PressesAndWheelTurnsAreOfferedPartByPart) {
    // Window points are screen points less (100, 50).
    struct Case {
        const char *what;
        SysPoint at;
        bool wheel;
        const char *offers;
    };
    const Case cases[] = {
        // Inside body cell (1, 0): its column strip, its row strip, the cell twice, the body, the end.
        {"cell", At(145, 120), false,
         "down 3 -1 0 22 42 68 158\ndown 1 1 -1 22 62 178 78\ndown 6 1 0 22 62 68 78\ndown 7 1 0 22 62 68 78\n"
         "down 7 -1 -1 20 60 180 160\ndown 0 -1 -1 20 60 180 160\n"},
        // On the border right of column 0 in the header row: the border names column 1.
        {"border", At(170, 100), true,
         "wheel 4 -1 1 68 40 72 160\nwheel 1 0 -1 22 42 178 58\nwheel 7 -1 -1 20 60 180 160\n"
         "wheel 0 -1 -1 20 60 180 160\n"},
        // Below the last row: a column strip, no row, no cell.
        {"below", At(195, 180), false,
         "down 3 -1 1 72 42 118 158\ndown 7 -1 -1 20 60 180 160\ndown 0 -1 -1 20 60 180 160\n"},
        // On the border below row 1: it names row 2.
        {"row border", At(145, 130), false,
         "down 3 -1 0 22 42 68 158\ndown 2 2 -1 20 78 180 82\ndown 7 -1 -1 20 60 180 160\n"
         "down 0 -1 -1 20 60 180 160\n"},
        // Outside the control: no handler hears it.
        {"outside", At(300, 200), true, ""},
    };
    for (const Case &c : cases) {
        const bool16 taken = c.wheel ? host.Wheel(c.at, -120) : host.Press(c.at);
        EXPECT_EQ(taken, 0) << c.what << ": the provider declines";
        EXPECT_EQ(Offers(), c.offers) << c.what;
        (void)host.Release(c.at);
        (void)Offers();
    }
}

TEST_F(PaletteCustomControlTest, ATakenPressFollowsTheDragOutsideUntilTheRelease) {
    // Cell (3, 1) takes the press: nothing after the cell is offered.
    EXPECT_NE(host.Press(At(195, 160)), 0);
    EXPECT_EQ(Offers(), "down 3 -1 1 72 42 118 158\ndown 1 3 -1 22 102 178 118\ndown 6 3 1 72 102 118 118\n");
    // Far outside the control the drag still comes, as the whole event only.
    (void)host.Drag(At(300, 300));
    EXPECT_EQ(Offers(), "drag 0 -1 -1 20 60 180 160\n");
    (void)host.Release(At(300, 300));
    EXPECT_EQ(Offers(), "up 0 -1 -1 20 60 180 160\n");
    (void)host.Drag(At(195, 160));
    EXPECT_EQ(Offers(), "") << "the gesture ended with the release";
}

TEST_F(PaletteCustomControlTest, TheVerticalBarScrollsTheRowsAndRedrawsOnlyOnAChange) {
    InterfacePtr<IObserver> observer(panel, IObserver::kDefaultIID);
    ASSERT_TRUE(observer);
    observer->AutoAttach();
    (void)host.Drawing().TakeInvalidations();
    InterfacePtr<ICounterControlData> bar(Child(0xAD002), ICounterControlData::kDefaultIID);
    ASSERT_TRUE(bar);
    bar->SetMaximum(3);
    const auto areaRedraws = [&] {
        int32_t n = 0;
        for (const hostsim::ui::Invalidation &i : host.Drawing().TakeInvalidations()) {
            if (i.widget == 0xAD003) {
                ++n;
                EXPECT_NEAR(i.rect.Left(), 10, 1e-8);
                EXPECT_NEAR(i.rect.Top(), 20, 1e-8);
                EXPECT_NEAR(i.rect.Right(), 170, 1e-8);
                EXPECT_NEAR(i.rect.Bottom(), 140, 1e-8);
            }
        }
        return n;
    };
    bar->SetValue(1, 1, 1);
    EXPECT_EQ(areaRedraws(), 1);
    bar->SetValue(1, 1, 1);
    EXPECT_EQ(areaRedraws(), 0) << "the same value";
    bar->SetValue(2, 1, 1);
    EXPECT_EQ(areaRedraws(), 1);
    // Two rows up: row 3 right under the header, the header where it was.
    // The update pass draws the window the area made dirty.
    EXPECT_EQ(host.RunUpdatePass(), 1);
    const Lines ops = Split(host.TakeDrawing(window)).area;
    const auto has = [&](const std::string &l) { return std::find(ops.begin(), ops.end(), l) != ops.end(); };
    EXPECT_TRUE(has("show 20 80 3 1 0 0 \"R30\""));
    EXPECT_TRUE(has("show 20 60 3 1 0 0 \"H00\""));
    EXPECT_FALSE(has("show 20 80 3 1 0 0 \"R10\""));
    EXPECT_FALSE(has("show 20 60 3 1 0 0 \"R10\""));
}

// A split bar beside the control in the same palette window: a parent (180, 0, 400, 300) in the
// window, the bar at (100, 0, 104, 300) in it with margins 20 and 30.
TEST_F(PaletteCustomControlTest, ASplitBarBesideItDragsWithinItsMargins) {
    InterfacePtr<IPanelControlData> top(window, IPanelControlData::kDefaultIID);
    InterfacePtr<IControlView> parent(static_cast<IControlView *>(CreateObject(0xAD7E8, IControlView::kDefaultIID)));
    InterfacePtr<IControlView> bar(static_cast<IControlView *>(CreateObject(0xAD7E6, IControlView::kDefaultIID)));
    InterfacePtr<IObserver> watcher(static_cast<IObserver *>(CreateObject(0xAD7E9, IObserver::kDefaultIID)));
    ASSERT_TRUE(parent && bar && watcher);
    parent->Init(0xAD7EB, PMRect(180, 0, 400, 300), 0);
    top->AddWidget(parent.get(), -1, 0);
    bar->Init(0xAD7EC, PMRect(100, 0, 104, 300), 0);
    InterfacePtr<IPanelControlData>(parent.get(), IPanelControlData::kDefaultIID)->AddWidget(bar.get(), -1, 0);
    InterfacePtr<ISplitterData> margins(bar.get(), ISplitterData::kDefaultIID);
    ASSERT_TRUE(margins);
    margins->SetPoint(PMPoint(20, 30));
    InterfacePtr<ISubject> subject(bar.get(), ISubject::kDefaultIID);
    subject->AttachObserver(watcher.get(), 0x60E, IObserver::kDefaultIID);

    struct Step {
        SysPoint at;
        double left;
        const char *heard;
    };
    // Screen x = 100 (window) + 180 (parent) + x in the parent.
    (void)host.Press(At(382, 100));
    EXPECT_EQ(Offers(), "");
    const Step steps[] = {
        {At(432, 200), 150, "changed 0x76A 0x60E\n"}, // 50 to the right, the vertical movement ignored
        {At(900, 100), 186, "changed 0x76A 0x60E\n"}, // its right side stops at 220 - 30
        {At(950, 100), 186, ""},                      // nothing moves, nothing is reported
        {At(0, 100), 20, "changed 0x76A 0x60E\n"},    // the leading margin
    };
    for (const Step &s : steps) {
        (void)host.Drag(s.at);
        EXPECT_NEAR(bar->GetFrame().Left(), s.left, 1e-8) << s.at.h;
        EXPECT_NEAR(bar->GetFrame().Right(), s.left + 4, 1e-8) << s.at.h;
        EXPECT_EQ(Offers(), s.heard) << s.at.h;
    }
    (void)host.Release(At(0, 100));
    EXPECT_EQ(Offers(), "notify\n") << "released where the bar already is";
    subject->DetachObserver(watcher.get(), 0x60E, IObserver::kDefaultIID);
}

} // namespace host_custom_control_test
