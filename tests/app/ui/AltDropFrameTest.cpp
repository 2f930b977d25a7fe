// A drop held with Alt over a text frame: the text tool comes on and the insertion point goes to
// the text under the mouse, as the host's front layout view finds it.
#include "app/ui/AltDropFrame.h"

#include "host/core/InLayoutFacadeRoutines.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "ix/core/IxUtils.h"
#include "ix/core/IxUtilsHost.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "platform/hostsim/model/documents/HostFrontView.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/HostQueries.h"
#include "platform/hostsim/ui/HostSelection.h"
#include "platform/hostsim/ui/HostTextSelection.h"
#include "platform/hostsim/ui/HostTools.h"
#include "tests/host/document/DocEventSession.h"
#include "tests/host/ui/dialogs/DialogHost.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace alt_drop_frame_test {

constexpr ClassID kToolKind = 0x1D010, kSelectionTool = 0x1D010;
int16_t g_keys = 0;

class AltDropFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        doc = host.host.NewDocument("alt-drop");
        ASSERT_NE(doc, nullptr);
        const UID layer = host.host.LayerOf(doc, 0);
        frame = host.host.TextFrame(doc, layer, PMRect(0, 100, 300, 400));
        story = host.host.StoryOf(doc, frame);
        ASSERT_TRUE(host.host.SetStoryText(doc, story, u"Some words to drop into."));
        hostsim::ui::HostTools::Get().SetActiveTool(kToolKind, kSelectionTool);
        keys.getModifierKeys = [] { return g_keys; };
        // The pasteboard's origin at (500, 300) on the screen.
        view =
            InterfacePtr<IControlView>(static_cast<IControlView *>(CreateObject(0x7F0035, IControlView::kDefaultIID)));
        ASSERT_TRUE(view);
        view->Init(0x7F35, PMRect(0, 0, 600, 600), 0);
        hostsim::ui::ShowSpread(view.get(), UIDRef(doc, host.host.Spreads(doc)[0]));
        hostsim::HostFrontView::Set(view.get(), PMPoint(500, 300));
    }
    void TearDown() override {
        hostsim::HostFrontView::Set(nullptr, PMPoint());
        if (InterfacePtr<ISelectionManager> manager(hostsim::ui::ActiveSelection(), ISelectionManager::kDefaultIID);
            manager)
            manager->DeselectAll();
    }
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    // The screen point over the frame's inner coordinates (x, y).
    PMPoint Screen(double x, double y) const {
        InterfacePtr<IItemBoundsSpace> geometry(
            static_cast<IItemBoundsSpace *>(doc->Instantiate(frame, IItemBoundsSpace::kDefaultIID)));
        const PMRect box = geometry->GetInnerBounds();
        double px = x, py = box.Top() + y;
        geometry->GetInnerToPasteboardMatrix().Transform(px, py);
        return PMPoint(500 + px, 300 + py);
    }

    dialoghost::DialogHost host;
    doctest_support::DocEventSession session;
    IDataBase *doc = nullptr;
    UID frame = kInvalidUID, story = kInvalidUID;
    IxUtilsHost keys;
    InterfacePtr<IControlView> view;
};

// Characters are 6 units wide: the mouse a third across the fourth character puts the insertion
// point before it; without Alt nothing is taken and the selection stays.
TEST_F(AltDropFrameTest, TheInsertionPointGoesToTheTextUnderTheMouse) {
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, keys};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> stories{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> caret{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    const auto selection = [] {
        IxUIDRef shownIn, selected;
        int32_t start = -1, end = -1, total = 0;
        const int32_t got = InTextUtils::GetTextSelection(shownIn, selected, start, end, total);
        return std::make_tuple(got, selected, start, end);
    };
    const auto before = selection();

    hostsim::ui::SetCursorPosition(Screen(3 * 6 + 2, 6));
    g_keys = 0;
    IxUIDRef target;
    EXPECT_FALSE(AltDropFrameUnderCursor(target)) << "no Alt, no frame";
    EXPECT_EQ(selection(), before);

    g_keys = 0x40;
    ASSERT_TRUE(AltDropFrameUnderCursor(target));
    EXPECT_EQ(target, H(frame));
    EXPECT_EQ(selection(), std::make_tuple(1, H(story), 3, 3)) << "at the text under the mouse";
    // Further along the same line, past the middle of the ninth character.
    hostsim::ui::SetCursorPosition(Screen(8 * 6 + 4, 6));
    ASSERT_TRUE(AltDropFrameUnderCursor(target));
    EXPECT_EQ(selection(), std::make_tuple(1, H(story), 9, 9));
    g_keys = 0;
}

} // namespace alt_drop_frame_test
