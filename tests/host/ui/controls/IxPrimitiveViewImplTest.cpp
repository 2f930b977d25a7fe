// The primitive view's implementation as the control routines make it: it listens to nothing,
// and without its widget adding and clearing answer their defaults.
#include "host/ui/controls/IxPrimitiveViewImpl.h"

#include <gtest/gtest.h>

#include "ix/window/IxPrimitiveRect.h"
#include "ix/window/IxPrimitiveView.h"
#include "tests/host/ui/controls/ControlsHost.h"

namespace ix_primitive_view_impl_test {

using controlshost::ControlsHost;

TEST(IxPrimitiveViewImplTest, TheViewGetsItsImplementationWhichListensToNothing) {
    ControlsHost f;
    // The dialog owns it; no widget of that id exists.
    auto *view = new IxPrimitiveView(f.dialog, 4711);
    auto *impl = dynamic_cast<IxPrimitiveViewImpl *>(view->GetImpl());
    ASSERT_NE(impl, nullptr);
    EXPECT_EQ(impl->GetControl(), view);
    EXPECT_EQ(view->Attach(), 0);
    EXPECT_EQ(impl->GetListenerCount(), 0);
    impl->Init();
    IxPrimitiveRect rect(10, 10);
    EXPECT_EQ(view->AddPrimitive(&rect), 0);
    view->Clear();
}

} // namespace ix_primitive_view_impl_test
