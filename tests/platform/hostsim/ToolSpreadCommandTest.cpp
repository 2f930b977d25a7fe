// Making a spread the one a layout view shows, and finding the spread under a pasteboard point.
#include <gtest/gtest.h>

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "tests/support/HostDriver.h"

namespace ToolSpreadCommandTest {

TEST(ToolSpreadCommand, ASpreadOfTheDocumentBecomesTheViewsAndAnythingElseFails) {
    testsupport::HostDriver host;
    IDataBase *doc = host.NewDocument("spreads");
    ASSERT_NE(doc, nullptr);
    const UID first = host.Spreads(doc)[0];
    const UID second = host.AddSpread(doc, 2);
    ASSERT_NE(second, kInvalidUID);
    InterfacePtr<IControlView> view(static_cast<IControlView *>(CreateObject(0x7F0035, IControlView::kDefaultIID)));
    ASSERT_TRUE(view);
    // The view begins on the first spread, so the first case below has to change something to
    // pass.
    hostsim::ui::ShowSpread(view.get(), UIDRef(doc, first));
    InterfacePtr<IDragParentInfo> data(view.get(), IDragParentInfo::kDefaultIID);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetCurrentParent(kInvalidUID), host.LayerOf(doc, 0));

    // The cases run in order on one view, and shown is the spread expected after each. The two
    // that fail leave the second spread in place, so the last case really has to switch back.
    struct Case {
        const char *what;
        UID item;
        bool withView;
        bool succeeds;
        UID shown;
    } cases[] = {
        {"a spread of the document", second, true, true, second},
        {"no view", first, false, false, second},
        {"a layer is no spread", host.LayerOf(doc, 0), true, false, second},
        {"back to the first", first, true, true, first},
    };
    for (const Case &c : cases) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_50B));
        InterfacePtr<ICmdViewTarget> target(cmd.get(), ICmdViewTarget::kDefaultIID);
        ASSERT_TRUE(cmd && target);
        // The view is handed over through its IDragParentInfo interface, and null stands for no
        // view.
        target->Set(UIDRef(doc, doc->GetRootUID()), c.withView ? static_cast<IPMUnknown *>(data.get()) : nullptr);
        UIDList items(doc);
        items.Append(c.item);
        cmd->SetItemList(items);
        EXPECT_EQ(CmdUtils::ProcessCommand(cmd.get()) == kSuccess, c.succeeds) << c.what;
        EXPECT_EQ(data->GetCurrentSpread().GetUID(), c.shown) << c.what;
        // A failing case may leave the global error code set, which must not carry over into the
        // next command.
        ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    }
    // New items go onto the first layer of the spread shown.
    EXPECT_EQ(data->GetCurrentParent(kInvalidUID), host.LayerOf(doc, 0));
    hostsim::ui::ShowSpread(view.get(), UIDRef(doc, second));
    // The parent for new items follows the spread shown, here the first layer of the second
    // spread.
    EXPECT_EQ(data->GetCurrentParent(kInvalidUID), host.LayerOf(doc, 1));
    // While the second spread is shown, asking with the first gives no parent.
    EXPECT_EQ(data->GetCurrentParent(first), kInvalidUID);

    InterfacePtr<IViewSpreadRoutines> spreads(
        static_cast<IViewSpreadRoutines *>(UtilsBoss::QueryUtils(IViewSpreadRoutines::kDefaultIID)));
    ASSERT_TRUE(spreads);
    // The test points are taken from the second spread's real bounds, so they don't depend on
    // where it is placed. Vertical values grow downwards: Bottom() - 10 is inside the spread,
    // Bottom() + 5000 is below both, where no spread is found.
    const PMRect lower = hostsim::HostLayout::GetPasteboardBounds(doc, second);
    EXPECT_EQ(spreads->GetSpreadAt(doc, PMPoint(10, 10)), first);
    EXPECT_EQ(spreads->GetSpreadAt(doc, PMPoint(lower.Left() + 10, lower.Bottom() - 10)), second);
    EXPECT_EQ(spreads->GetSpreadAt(doc, PMPoint(lower.Left() + 10, lower.Bottom() + 5000)), kInvalidUID);
}

} // namespace ToolSpreadCommandTest
