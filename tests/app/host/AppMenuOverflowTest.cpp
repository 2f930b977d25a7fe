// "Resolve overflow and underflow" on a host document: the components module is asked once per
// selected text thread, through the thread's last frame; other selected items are passed over.
#include "app/core/AppMenuEventReceiver.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleIds.h"
#include "host/core/InLayoutFacadeRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutFacadeSlot.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <vector>

namespace app_menu_overflow_test {

using storagetest::StorageHost;

// Runs the menu's overflow command on a four-item selection and checks which frames reach the
// components module. The session data gives out a module manager through this pointer, which the
// test aims at its own local manager. The module double records each frame id it is handed, so the
// test can compare the calls with the expected threads.
IxModuleManager *g_modules = nullptr;
IxSessionData Session() {
    IxSessionData data;
    // The lambda captures nothing and reads the global at each call, so it follows whatever the
    // test has set by then.
    data.moduleManager = [] { return g_modules; };
    return data;
}

class OverflowComponents : public ModVeskLayoutBase, public testsupport::CompModuleDouble {
public:
    OverflowComponents() : ModVeskLayoutBase(ModuleIds::kModComp) {}
    // Records only the frame, in call order. The count pointer may be null, so it is checked
    // before zero is written.
    int32_t ResolveTextOverflow(const IxUIDRef &, const IxUIDRef &frame, int32_t *count) override {
        frames.push_back(frame.GetId());
        if (count)
            *count = 0;
        return 0;
    }
    std::vector<int64_t> frames;
};

TEST(AppMenuOverflowTest, EachSelectedThreadIsResolvedOnceThroughItsLastFrame) {
    StorageHost host;
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> threads{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxLayoutFacadeHost> layout{IxLayoutFacadeSlot, InLayoutFacadeRoutines};
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    IxModuleManager modules;
    g_modules = &modules;
    IDataBase *doc = host.driver.NewDocument("overflow");
    ASSERT_NE(doc, nullptr);
    const UID layer = host.driver.LayerOf(doc);
    const UID first = host.driver.TextFrame(doc, layer, PMRect(0, 0, 100, 40));
    const UID middle = host.driver.TextFrame(doc, layer, PMRect(0, 50, 100, 90));
    const UID last = host.driver.TextFrame(doc, layer, PMRect(0, 100, 100, 140));
    const UID alone = host.driver.TextFrame(doc, layer, PMRect(200, 0, 300, 40));
    const UID picture = host.driver.Frame(doc, layer, PMRect(200, 100, 300, 140));
    // Two links make one chain, first to middle to last, so a call for any of the three should
    // name last.
    ASSERT_TRUE(host.driver.ThreadFrames(doc, first, middle));
    ASSERT_TRUE(host.driver.ThreadFrames(doc, middle, last));
    IxUIDRefList selection;
    // The chain is selected twice, through first and middle, while last itself is left out. The
    // picture frame has no text, and alone is a thread of one frame.
    for (UID uid : {first, picture, middle, alone})
        ASSERT_EQ(selection.Add(StorageHost::Handle(doc, uid)), 0);
    ASSERT_EQ(IxLayoutUtils::SetSelection(selection), 0);

    AppMenuEventReceiver menu(nullptr);
    const IxUIDRef document = StorageHost::Handle(doc, doc->GetRootUID());
    // Runs before the double exists. The result is 0 here as well as below, so only the recorded
    // frames show that the module was reached.
    EXPECT_EQ(menu.ResolveSelectedOverflow(document), 0) << "without the components module nothing happens";
    {
        OverflowComponents components;
        ASSERT_EQ(menu.ResolveSelectedOverflow(document), 0);
        // Four selected items give two calls: first leads to last, picture is skipped, middle
        // repeats a thread already handled, and alone is its own last frame. The vector comparison
        // also fixes the order.
        EXPECT_EQ(components.frames, (std::vector<int64_t>{last, alone}));
    }
    // The manager is a local of this test, so the global pointer is cleared before it goes out of
    // scope here.
    g_modules = nullptr;
}

} // namespace app_menu_overflow_test
