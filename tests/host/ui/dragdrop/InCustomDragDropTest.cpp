// Rows of a list box dragged on the headless host: onto a document's layout view, where the first
// receiver that takes the payload is asked its size and gets the drop, and onto the plug-in's
// window; drags without the plug-in's flavour or with a stale payload are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "host/core/IxPluginImpl.h"
#include "host/ui/custom/IInCreateData.h"
#include "host/ui/common/IInWindowDataProvider.h"
#include "host/ui/dragdrop/InCustomDropSuite.h"
#include "ix/core/IxDocDragReceiver.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "ix/storage/IxReader.h"
#include "ix/storage/IxStorageData.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/sdk/VirtualKeyState.h"
#include "platform/hostsim/ui/HostQueries.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "platform/sys/FileSystem.h"
#include "tests/host/ui/dialogs/DialogHost.h"

namespace in_custom_drag_drop_test {

using Log = std::vector<std::string>;

constexpr const char kViews[] = "view 20001\n"
                                "dialog 0xAD100 class 0xAD0F0 frame 0 0 400 300\n"
                                "  panel 0xAD7F6 class 0xAD001 frame 10 20 210 180\n"
                                "  panel 0xAD005 class 0xAD0F4 frame 0 0 0 0\n"
                                "  button 0x602 frame 300 260 380 290 text \"OK\"\n";

std::string At(const char *what, const ZTRealPoint &p) {
    return std::string(what) + " " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y));
}

// A dialog whose list box drags a record of type 27 and which takes drops below y 200.
class Dialog : public IxDialog {
public:
    Dialog() : IxDialog(0xAD100, 20001, -1, 0) {}
    int32_t GetDragData(int32_t source, IxStorageWriter &data) override {
        if (source != 0xAD7F6)
            return 0;
        IxStorageData record(27);
        return data.Write(record) == 0 ? 1 : 0;
    }
    int32_t CanAcceptDrag(const ZTRealPoint &point, IxStorageReader &data) override {
        log.push_back(At("accept?", point) + " type " + std::to_string(data.GetType()));
        return 1;
    }
    int32_t DragOver(const ZTRealPoint &point, IxStorageReader &, int32_t &cursor) override {
        cursor = 380;
        return point.y > 200 ? 1 : 0;
    }
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override {
        log.push_back(At("drop", point) + " type " + std::to_string(data.GetType()) + Files(data));
    }
    // The entries of a file list (type 7): " key path" each.
    static std::string Files(IxStorageReader &data) {
        class FileList : public IxStorageData {
        public:
            FileList() : IxStorageData(7) {}
            int32_t ReadMembers(IxReader &reader) override {
                int32_t count = 0;
                int32_t rc = reader.ReadInt(count);
                for (int32_t i = 0; rc == 0 && i < count; ++i) {
                    int32_t key = 0;
                    ZTWString path;
                    rc = reader.ReadInt(key);
                    rc = rc ? rc : reader.ReadWString(path);
                    text += " " + std::to_string(key) + " " + ZTWStringToUTF8(path).GetText();
                }
                return rc;
            }
            std::string text;
        } files;
        if (data.GetType() != 7)
            return std::string();
        return data.Read(files) == 0 ? files.text : " unreadable";
    }
    void DragLeave(IxStorageReader &) override { log.push_back("leave"); }
    Log log;
};

// A document receiver that takes records of type 27 and reports a size when asked.
class Receiver : public IxDocDragReceiver {
public:
    Receiver(const char *name, Log &log, ZTRealPoint size, int32_t type = 27)
        : m_name(name), m_log(log), m_size(size), m_type(type) {}
    int32_t CanAccept(const ZTRealPoint &, IxStorageReader &reader) override { return reader.GetType() == m_type; }
    int32_t CanDropAt(const ZTRealPoint &, IxStorageReader &reader, int32_t &cursor) override {
        cursor = 390;
        return reader.GetType() == m_type;
    }
    int32_t OnDrop(const ZTRealPoint &point, IxStorageReader &) override {
        m_log.push_back(At((m_name + " drop").c_str(), point));
        return 0;
    }
    int32_t GetDropSize(IxStorageReader &, ZTRealPoint &size) override {
        m_log.push_back(m_name + " size");
        size = m_size;
        return 1;
    }

private:
    std::string m_name;
    Log &m_log;
    ZTRealPoint m_size;
    int32_t m_type;
};

class InCustomDragDropTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.AddViews(kViews);
        ASSERT_EQ(host.plugin.GetImpl()->Start(), 0);
        // The document's layout view, in a window of its own at (600, 100) on the screen.
        page = host.host.NewWindow(PMRect(600, 100, 1000, 500));
        ASSERT_NE(page, nullptr);
        InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(0x7F0035, IControlView::kDefaultIID)));
        ASSERT_TRUE(view);
        view->Init(0x7F35, PMRect(0, 0, 400, 400), 0);
        InterfacePtr<IPanelControlData>(page, IPanelControlData::kDefaultIID)->AddWidget(view.get(), -1, 0);
        layoutView = view.get();
    }
    void TearDown() override { (void)host.plugin.GetImpl()->Stop(); }

    // Runs the body in the open dialog with its list box made, then closes it.
    template <class Body> void InDialog(Body body) {
        host.Step([&](IWindow *window) {
            IControlView *list = dialoghost::Widget(window, 0xAD7F6);
            ASSERT_NE(list, nullptr);
            InterfacePtr<IInCreateData> create(list, IInCreateData::kDefaultIID);
            ASSERT_TRUE(create && create->CreateWidgets() == 0);
            IPMUnknown *shown = host.host.UseDialogWindow();
            ASSERT_NE(shown, nullptr);
            const PMRect frame = InterfacePtr<IControlView>(shown, IControlView::kDefaultIID)->GetFrame();
            origin = SysPoint{int32_t(frame.Left()), int32_t(frame.Top())};
            InterfacePtr<IPanelControlData> children(list, IPanelControlData::kDefaultIID);
            area = children->FindWidget(0xAD003, 9999);
            ASSERT_NE(area, nullptr);
            body(window);
            dialoghost::Click(window, 0x602);
        });
        EXPECT_EQ(dialog.DoModal(), 0);
    }
    // A dialog point on the screen.
    SysPoint InWindow(int32_t x, int32_t y) const { return SysPoint{origin.h + x, origin.v + y}; }
    hostsim::ui::DragOutcome DragTo(std::vector<SysPoint> moves, bool drop = true) {
        return host.host.DragAndDrop(area, InWindow(50, 60), std::move(moves), drop);
    }

    dialoghost::DialogHost host;
    Dialog dialog;
    IPMUnknown *page = nullptr;
    IControlView *layoutView = nullptr;
    IControlView *area = nullptr;
    SysPoint origin{};
    Log log;
};

TEST_F(InCustomDragDropTest, ARowOnAPageGoesToTheFirstReceiverThatTakesIt) {
    new Receiver("first", log, ZTRealPoint(40, 20));
    new Receiver("second", log, ZTRealPoint(10, 10));
    InDialog([&](IWindow *) {
        const hostsim::ui::DragOutcome done = DragTo({SysPoint{700, 200}, SysPoint{750, 260}});
        EXPECT_TRUE(done.started);
        EXPECT_TRUE(done.accepted);
        EXPECT_TRUE(done.dropped);
    });
    // Asked once for the size on entering, the drop at the last point in the view's coordinates.
    EXPECT_EQ(log, (Log{"first size", "first drop 150 160"}));
    EXPECT_TRUE(IxPluginImpl::GetSharedBuffer()->IsEmpty()) << "the drop ends the payload";
}

// Files dragged from the desktop come as the plug-in's file list (storage type 7), each path with
// a key counted from 1, onto a page as onto a window; with no receiver for them the page refuses.
TEST_F(InCustomDragDropTest, FilesFromTheDesktopArriveAsTheFileList) {
    const std::vector<std::string> files = {"/desk/photo one.png", "/desk/caf\xC3\xA9.jpg"};
    std::u16string mapped;
    const std::string first = psys::MapToWindowsPath(files[0], mapped) ? ZTWStringToUTF8(ZTWString(mapped.c_str(),
                                                                             int32_t(mapped.size()))).GetText()
                                                                       : files[0];
    const auto drop = [&](SysPoint at) {
        InterfacePtr<IDragDataObject> data(hostsim::ui::MakeFileDrag(files));
        hostsim::ui::DragPlan plan;
        plan.moves = {at};
        plan.data = data.get();
        return hostsim::ui::RunDrag(plan);
    };
    InDialog([&](IWindow *) {
        EXPECT_FALSE(drop(SysPoint{700, 200}).accepted) << "no receiver takes files";
        new Receiver("files", log, ZTRealPoint(10, 10), 7);
        EXPECT_TRUE(drop(SysPoint{700, 200}).dropped);
        EXPECT_TRUE(drop(InWindow(300, 250)).dropped);
        EXPECT_TRUE(IxPluginImpl::GetSharedBuffer()->IsEmpty()) << "the drop ends the payload";
    });
    EXPECT_EQ(log, (Log{"files size", "files drop 100 100"}));
    ASSERT_EQ(dialog.log.size(), 2u);
    EXPECT_EQ(dialog.log[0], "accept? 300 250 type 7");
    EXPECT_EQ(dialog.log[1].rfind("drop 300 250 type 7 1 " + first + " 2 ", 0), 0u) << dialog.log[1];
    EXPECT_NE(dialog.log[1].find("caf\xC3\xA9.jpg"), std::string::npos) << dialog.log[1];
}

// A receiver that notes where the mouse is when the drop reaches it.
class CursorReceiver : public IxDocDragReceiver {
public:
    explicit CursorReceiver(PMPoint &seen) : m_seen(seen) {}
    int32_t CanAccept(const ZTRealPoint &, IxStorageReader &) override { return 1; }
    int32_t CanDropAt(const ZTRealPoint &, IxStorageReader &, int32_t &) override { return 1; }
    int32_t OnDrop(const ZTRealPoint &, IxStorageReader &) override {
        m_seen = GetCursorPosition();
        return 0;
    }
    int32_t GetDropSize(IxStorageReader &, ZTRealPoint &) override { return 0; }

private:
    PMPoint &m_seen;
};

// The mouse follows the drag, so the receiver finds it at the drop point; afterwards it is back
// where it was.
TEST_F(InCustomDragDropTest, TheMouseIsAtTheDropPointWhenTheDropArrives) {
    PMPoint seen(-1, -1);
    new CursorReceiver(seen);
    hostsim::ui::SetCursorPosition(PMPoint(5, 7));
    InDialog([&](IWindow *) { EXPECT_TRUE(DragTo({SysPoint{700, 200}, SysPoint{760, 270}}).dropped); });
    EXPECT_EQ(seen.X(), 760);
    EXPECT_EQ(seen.Y(), 270);
    EXPECT_EQ(GetCursorPosition().X(), 5);
    EXPECT_EQ(GetCursorPosition().Y(), 7);
}

TEST_F(InCustomDragDropTest, TheOutlineFollowsTheMouseAndIsErasedBeforeTheDrop) {
    new Receiver("first", log, ZTRealPoint(40, 20));
    InDialog([&](IWindow *) {
        (void)hostsim::ui::TakeFeedback(layoutView);
        EXPECT_TRUE(DragTo({SysPoint{700, 200}, SysPoint{750, 260}}).dropped);
    });
    // The 40 x 20 outline centred on the mouse, corners from the left bottom; erasing draws the
    // emptied path once more before the feedback ends.
    EXPECT_EQ(hostsim::ui::TakeFeedback(layoutView),
              (Log{"begin 100 100", "draw 100 100 [ 80,110 120,110 120,90 80,90 closed]", "erase 100 100",
                   "draw 150 160 [ 130,170 170,170 170,150 130,150 closed]", "erase 150 160", "draw 150 160",
                   "redraw 1 0", "end 0 0", "invalidate 0 1", "update", "refresh 1"}));
    EXPECT_EQ(log, (Log{"first size", "first drop 150 160"}));
}

TEST_F(InCustomDragDropTest, WithoutASizeOrWithCommandTypeZeroTheOutlineDoesNotStay) {
    struct Case {
        ZTRealPoint size;
        int32_t commandType;
        Log feedback;
        Log received;
    };
    const Case cases[] = {
        // No width: nothing drawn, the drop still made.
        {ZTRealPoint(0, 20), 1, {"invalidate 0 1", "update", "refresh 1"}, {"first size", "first drop 100 100"}},
        // Command type 0: the outline is erased, no receiver gets the drop.
        {ZTRealPoint(40, 20),
         0,
         {"begin 100 100", "draw 100 100 [ 80,110 120,110 120,90 80,90 closed]", "erase 100 100", "draw 100 100",
          "redraw 1 0", "end 0 0"},
         {"first size"}},
    };
    InDialog([&](IWindow *) {
        for (const Case &c : cases) {
            Log received;
            auto *receiver = new Receiver("first", received, c.size);
            (void)hostsim::ui::TakeFeedback(layoutView);
            hostsim::ui::DragPlan plan;
            plan.source = area;
            plan.from = InWindow(50, 60);
            plan.moves = {SysPoint{700, 200}};
            plan.commandType = c.commandType;
            EXPECT_TRUE(hostsim::ui::RunDrag(plan).dropped);
            EXPECT_EQ(hostsim::ui::TakeFeedback(layoutView), c.feedback) << "command type " << c.commandType;
            EXPECT_EQ(received, c.received) << "command type " << c.commandType;
            delete receiver;
        }
    });
}

TEST_F(InCustomDragDropTest, TheDropGoesToTheSnappedPointOfTheLastMove) {
    new Receiver("first", log, ZTRealPoint(40, 20));
    IDataBase *document = host.host.OpenDocument();
    ASSERT_NE(document, nullptr);
    std::vector<UID> spreads = host.host.Spreads(document);
    if (spreads.empty())
        spreads.push_back(host.host.AddSpread(document, 1));
    ASSERT_NE(spreads.front(), kInvalidUID);
    hostsim::ui::ShowSpread(layoutView, UIDRef(document, spreads.front()));
    hostsim::ui::SetSnapGrid(25);
    InDialog([&](IWindow *) { EXPECT_TRUE(DragTo({SysPoint{700, 200}, SysPoint{760, 262}}).dropped); });
    // The mouse at (160, 162) in the view; the grid of 25 takes it to (150, 150).
    EXPECT_EQ(log, (Log{"first size", "first drop 150 150"}));
    hostsim::ui::SetSnapGrid(0);
}

TEST_F(InCustomDragDropTest, WithoutSnappingTheDropIsKeptOnTheSpreadsPages) {
    new Receiver("first", log, ZTRealPoint(40, 20));
    IDataBase *document = host.host.OpenDocument();
    ASSERT_NE(document, nullptr);
    std::vector<UID> spreads = host.host.Spreads(document);
    if (spreads.empty())
        spreads.push_back(host.host.AddSpread(document, 1));
    hostsim::ui::ShowSpread(layoutView, UIDRef(document, spreads.front()));
    InterfacePtr<ISpreadPageRoster> pages(
        static_cast<ISpreadPageRoster *>(document->Instantiate(spreads.front(), ISpreadPageRoster::kDefaultIID)));
    ASSERT_TRUE(pages);
    PMRect bounds;
    pages->GetPagesBounds(bounds, 0);
    // A view larger than the pages; the mouse right of and below them.
    const int32_t x = int32_t(bounds.Right()) + 30, y = int32_t(bounds.Bottom()) + 20;
    InterfacePtr<IControlView>(page, IControlView::kDefaultIID)->SetFrame(PMRect(600, 100, 1400, 1100), 0);
    layoutView->SetFrame(PMRect(0, 0, 800, 1000), 0);
    ASSERT_LT(x, 800);
    ASSERT_LT(y, 1000);
    InDialog([&](IWindow *) { EXPECT_TRUE(DragTo({SysPoint{600 + x, 100 + y}}).dropped); });
    EXPECT_EQ(log, (Log{"first size", At("first drop", ZTRealPoint(bounds.Right(), bounds.Bottom()))}));
}

TEST_F(InCustomDragDropTest, WithTheSecondSpreadShownTheDropLandsInItsPlace) {
    new Receiver("first", log, ZTRealPoint(40, 20));
    IDataBase *document = host.host.OpenDocument();
    ASSERT_NE(document, nullptr);
    std::vector<UID> spreads = host.host.Spreads(document);
    while (spreads.size() < 2) {
        ASSERT_NE(host.host.AddSpread(document, 1), kInvalidUID);
        spreads = host.host.Spreads(document);
    }
    const PMRect first = hostsim::HostLayout::GetPasteboardBounds(document, spreads.front()),
                 second = hostsim::HostLayout::GetPasteboardBounds(document, spreads[1]);
    ASSERT_GT(second.Top() - first.Top(), 400) << "the spreads lie one below the other";
    // The mouse path of the first test, with the second spread shown: the view shows it where it
    // shows the first, so (150, 160) in the view is that far from the second spread's corner.
    hostsim::ui::ShowSpread(layoutView, UIDRef(document, spreads[1]));
    InDialog([&](IWindow *) { EXPECT_TRUE(DragTo({SysPoint{700, 200}, SysPoint{750, 260}}).dropped); });
    EXPECT_EQ(log, (Log{"first size", At("first drop", ZTRealPoint(150 + second.Left() - first.Left(),
                                                                    160 + second.Top() - first.Top()))}));
}

TEST_F(InCustomDragDropTest, OverThePageTheSourceShowsTheReceiversCursor) {
    new Receiver("first", log, ZTRealPoint(40, 20));
    InDialog([&](IWindow *window) {
        (void)host.host.TakeCursors();
        (void)DragTo({SysPoint{700, 200}}, false);
        InterfacePtr<IInWindowDataProvider> provider(window->GetDialogPanel(), IInWindowDataProvider::kDefaultIID);
        EXPECT_EQ(provider->GetDragCursor().cursorId, 390);
        EXPECT_EQ(host.host.TakeCursors(), (std::vector<int32_t>{390}));
    });
    EXPECT_EQ(log, (Log{"first size"})) << "cancelled: nothing dropped";
}

TEST_F(InCustomDragDropTest, DragsWithoutTheFlavourOrWithAStalePayloadAreRefused) {
    new Receiver("first", log, ZTRealPoint(40, 20));
    InDialog([&](IWindow *) {
        // A drag of someone else's: no flavour of the plug-in.
        InterfacePtr<IDragDataObject> foreign(hostsim::ui::MakeDrag(0));
        hostsim::ui::DragPlan plan;
        plan.source = area;
        plan.from = InWindow(50, 60);
        plan.moves = {SysPoint{700, 200}};
        plan.data = foreign.get();
        plan.skipWrite = true;
        EXPECT_FALSE(hostsim::ui::RunDrag(plan).accepted);
        // The flavour without this process's payload id: a drag of another instance.
        foreign->GetFlavorList(1)->AddFlavor(0x5850, 0);
        EXPECT_FALSE(hostsim::ui::RunDrag(plan).accepted);
        // A real drag, dropped; its data used again finds no payload.
        InterfacePtr<IDragDataObject> used(hostsim::ui::MakeDrag(0));
        plan.data = used.get();
        plan.skipWrite = false;
        EXPECT_TRUE(hostsim::ui::RunDrag(plan).dropped);
        plan.skipWrite = true;
        EXPECT_FALSE(hostsim::ui::RunDrag(plan).accepted) << "the payload ended with its drop";
    });
    EXPECT_EQ(log, (Log{"first size", "first drop 100 100"}));
}

TEST_F(InCustomDragDropTest, TheDialogTakesARowWithItsCursorsAndItsDrop) {
    // After each move, while the dialog still holds the drag: what it logged and the cursor shown.
    std::vector<std::pair<size_t, size_t>> seen;
    InDialog([&](IWindow *) {
        (void)host.host.TakeCursors();
        // Over the dialog's panel: above y 200 the dialog refuses the point, below it takes it.
        hostsim::ui::DragPlan plan;
        plan.source = area;
        plan.from = InWindow(50, 60);
        plan.moves = {InWindow(300, 100), InWindow(300, 250)};
        plan.afterMove = [&](size_t move) { seen.emplace_back(move, dialog.log.size()); };
        const hostsim::ui::DragOutcome done = hostsim::ui::RunDrag(plan);
        EXPECT_TRUE(done.dropped);
        EXPECT_EQ(host.host.TakeCursors(), (std::vector<int32_t>{370, 372, 380}));
    });
    EXPECT_EQ(dialog.log, (Log{"accept? 300 100 type 27", "drop 300 250 type 27"}));
    // Once per move, in order, each before the drop.
    EXPECT_EQ(seen, (std::vector<std::pair<size_t, size_t>>{{0, 1}, {1, 1}}));
}

TEST_F(InCustomDragDropTest, ACancelledDragLeavesTheDialog) {
    InDialog([&](IWindow *) { (void)DragTo({InWindow(300, 100)}, false); });
    EXPECT_EQ(dialog.log, (Log{"accept? 300 100 type 27", "leave"}));
}

TEST_F(InCustomDragDropTest, TheDataExchangeServesThePlugInFlavourOnly) {
    const ClassID cls = hostsim::ui::ExchangeClassFor(0x5850);
    ASSERT_NE(cls, 0u) << "the plug-in's handler is registered for its flavour";
    EXPECT_EQ(hostsim::ui::ExchangeClassFor(0x5851), 0u);
    InterfacePtr<IDataExchangeHandler> handler(
        static_cast<IDataExchangeHandler *>(CreateObject(cls, IDataExchangeHandler::kDefaultIID)));
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->SpareAnswer(), 0);
    InterfacePtr<IDragDataObject> drag(hostsim::ui::MakeDrag(0));
    EXPECT_FALSE(handler->CanInternalizeData(drag.get()).CanDo());
    drag->GetFlavorList(1)->AddFlavor(0x5851, 0);
    EXPECT_FALSE(handler->CanInternalizeData(drag.get()).CanDo()) << "another flavour";
    drag->GetFlavorList(1)->AddFlavor(0x5850, 0);
    const DataExchangeResponse response = handler->CanInternalizeData(drag.get());
    EXPECT_TRUE(response.CanDo());
    EXPECT_EQ(response.GetFlavor(), 0x5850);
}

InterfacePtr<IPMUnknown> NewSelection(ClassID cls) {
    return InterfacePtr<IPMUnknown>(static_cast<IPMUnknown *>(CreateObject(cls, InCustomDropSuite::kDefaultIID)));
}

TEST_F(InCustomDragDropTest, TheDropSuiteSetsTheCaretOfEveryTextPartOfTheSelection) {
    InterfacePtr<IPMUnknown> selection = NewSelection(0x7F0E60);
    InterfacePtr<IPMUnknown> text1 = NewSelection(0x7F0E61), text2 = NewSelection(0x7F0E61);
    InterfacePtr<IPMUnknown> layout = NewSelection(0x7F0E62);
    ASSERT_TRUE(selection && text1 && text2 && layout);
    InterfacePtr<InCustomDropSuite> suite(selection.get(), InCustomDropSuite::kDefaultIID);
    RangeData caret(7, 7);

    // An empty selection: no caret to set, and setting one reaches nobody.
    EXPECT_EQ(suite->CanSetCaret(), 0);
    suite->SetCaretState(2, &caret);
    EXPECT_EQ(hostsim::ui::CaretOf(text1.get()).calls, 0);

    hostsim::ui::SetSelection(selection.get(), {layout.get()});
    EXPECT_EQ(suite->CanSetCaret(), 0) << "a layout selection has no caret";
    hostsim::ui::SetSelection(selection.get(), {text1.get(), layout.get(), text2.get()});
    EXPECT_EQ(suite->CanSetCaret(), 1);
    suite->SetCaretState(2, &caret);
    for (IPMUnknown *part : {text1.get(), text2.get()}) {
        const hostsim::ui::CaretRecord record = hostsim::ui::CaretOf(part);
        EXPECT_EQ(record.calls, 1);
        EXPECT_EQ(record.state, 2);
        EXPECT_EQ(record.range.Start(), 7);
        EXPECT_EQ(record.range.End(), 7);
        EXPECT_EQ(record.idleResets, 1) << "the idle reset follows the caret";
    }
    hostsim::ui::SetSelection(selection.get(), {});
}

} // namespace in_custom_drag_drop_test
