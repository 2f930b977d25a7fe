/*
 * Checks how the host reports what is in front: an open dialog as the active context, and a
 * document's layout window as the front object. Dialogs are built from a view resource that each
 * test registers first, then opened and closed to see the answer change. The same context test is
 * also reached from the framework through the routines in IxEventHostRoutinesSlot.
 */
#include "host/core/InPaletteUtils.h"

#include "host/document/documents/common/InDocUtils.h"
#include "ix/window/IxPalleteUtils.h"

#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/WLocaleSetting.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace in_palette_utils_test {

constexpr PluginID kPlugIn = 0xAD200;
constexpr RsrcID kView = 20001;

TEST(InPaletteUtilsTest, TheActiveContextIsAnOpenDialogThatIsNotOfTypeTwo) {
    testsupport::HostDriver host;
    host.AddViewResource(kPlugIn, "view 20001\ndialog 0xAD100 frame 0 0 200 100 text \"Context\"\n");
    EXPECT_EQ(InPaletteUtils::TestActiveContext(), 0);
    IWindow *window = host.OpenDialog(kPlugIn, kView);
    ASSERT_NE(window, nullptr) << ::testing::PrintToString(host.UIErrors());
    EXPECT_EQ(InPaletteUtils::TestActiveContext(), 1);
    window->Close();
    EXPECT_EQ(InPaletteUtils::TestActiveContext(), 0);

    InterfacePtr<IDialogMgr> manager(host.Session(), IDialogMgr::kDefaultIID);
    // Built from the same view resource as the dialog above, with 2 as its type, so the type
    // accounts for the answer 0 although the dialog is open.
    IWindow *typeTwo =
        manager->CreateNewDialog(RsrcSpec(WLocaleSetting::GetLocale(), kPlugIn, kViewRsrcType, kView), 2, 0, 0);
    ASSERT_NE(typeTwo, nullptr);
    typeTwo->Open(kInvalidWidgetID);
    EXPECT_EQ(InPaletteUtils::TestActiveContext(), 0);
    typeTwo->Close();
}

// The framework's facade and the idle delivery reach the context test through the host routines.
TEST(InPaletteUtilsTest, TheFrameworkSeesTheDialogInFrontThroughTheHostRoutines) {
    testsupport::HostDriver host;
    host.AddViewResource(kPlugIn, "view 20001\ndialog 0xAD100 frame 0 0 200 100 text \"Context\"\n");
    IWindow *window = host.OpenDialog(kPlugIn, kView);
    ASSERT_NE(window, nullptr) << ::testing::PrintToString(host.UIErrors());
    {
        // The dialog is open, yet the answer is 0 while the slot is empty: the framework learns of
        // it only through the routines. The block ends this slot object before the filled one is
        // made.
        testsupport::ScopedSlot<IxEventHostRoutines> empty(IxEventHostRoutinesSlot);
        EXPECT_EQ(IxPalleteUtils::IsBlockingWindowInFront(), 0);
    }
    testsupport::ScopedSlot<IxEventHostRoutines> slot(IxEventHostRoutinesSlot, InDocEventHostRoutines);
    EXPECT_EQ(IxPalleteUtils::IsBlockingWindowInFront(), 1);
    window->Close();
    // The routines are still in place, so this 0 comes from closing the dialog.
    EXPECT_EQ(IxPalleteUtils::IsBlockingWindowInFront(), 0);
}

TEST(InPaletteUtilsTest, TheFrontObjectIsTheFrontDocumentsLayoutWindow) {
    testsupport::HostDriver host;
    EXPECT_EQ(InPaletteUtils::TestFrontObject(), 0);
    IDataBase *doc = hostsim::HostDocuments::Get().New("front");
    // A document without a window does not count; the answer turns to 1 only after AddWindow.
    EXPECT_EQ(InPaletteUtils::TestFrontObject(), 0);
    ASSERT_NE(hostsim::HostDocuments::Get().AddWindow(doc), nullptr);
    EXPECT_EQ(InPaletteUtils::TestFrontObject(), 1);
}

} // namespace in_palette_utils_test
