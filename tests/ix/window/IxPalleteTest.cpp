// Palettes and sub-panels: what they answer themselves and what they ask their implementation.
#include "ix/window/IxPallete.h"

#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ix_pallete_test {

// Points at a vector owned by the running test. Note does nothing while it is null, so the
// recording host also works without a log.
std::vector<std::string> *gLog = nullptr;
struct Impl {
    int32_t windowId, resourceId, parentId;
};

void Note(const std::string &what) {
    if (gLog)
        gLog->push_back(what);
}

// The handle given to the palette is really a heap-allocated Impl that keeps the three ids create
// received. The other routines cast the handle back to Impl, and destroy deletes it, so creating
// and destroying must stay a pair.
IxWindowHost RecordingHost() {
    IxWindowHost host;
    host.createPallete = [](IxPallete *, int32_t windowId, int32_t resourceId, int32_t parentId) {
        Note("create " + std::to_string(windowId) + " " + std::to_string(resourceId) + " " + std::to_string(parentId));
        return reinterpret_cast<IxWindowImpl *>(new Impl{windowId, resourceId, parentId});
    };
    host.destroy = [](IxWindowImpl *impl) {
        Note("destroy");
        delete reinterpret_cast<Impl *>(impl);
    };
    host.palleteWindowId = [](IxWindowImpl *impl) { return reinterpret_cast<Impl *>(impl)->windowId; };
    host.palleteResourceId = [](IxWindowImpl *impl) { return reinterpret_cast<Impl *>(impl)->resourceId; };
    host.palleteParentWindowId = [](IxWindowImpl *impl) { return reinterpret_cast<Impl *>(impl)->parentId; };
    host.isShown = [](IxWindowImpl *) { return 1; };
    host.showPanel = [](IxWindowImpl *) { Note("show"); };
    host.hidePanel = [](IxWindowImpl *) { Note("hide"); };
    // Answers 5 so that a palette passing the host's result on could not be mistaken for one that
    // answers 0 by itself.
    host.doModal = [](IxWindowImpl *) {
        Note("modal");
        return 5;
    };
    return host;
}

TEST(IxPalleteTest, APaletteForwardsToItsImplementationAndIsNeverModal) {
    std::vector<std::string> log;
    gLog = &log;
    testsupport::ScopedSlot<IxWindowHost> slot{IxWindowHostSlot, RecordingHost()};
    {
        IxPallete palette(0xAD4DA, 20010, 0, 2, 0x20004, 7);
        EXPECT_EQ(palette.GetWindowId(), 0xAD4DA);
        EXPECT_EQ(palette.GetResourceId(), 20010);
        EXPECT_EQ(palette.GetParentWindowId(), 0);
        EXPECT_EQ(palette.GetWindowKind(), 2);
        EXPECT_EQ(palette.GetConfigId(), 7);
        EXPECT_EQ(palette.GetTitleTextId(), 0x20004);
        EXPECT_EQ(palette.IsShown(), 1);
        EXPECT_NE(palette.GetImpl(), nullptr);
        // The host's modal run is never asked for.
        EXPECT_EQ(palette.DoModal(), 0);
        palette.ShowPanel();
        palette.HidePanel();
    }
    // Checked after the block so that the palette's destructor has already logged "destroy". The
    // ids are logged in decimal, 0xAD4DA as 709850. A call to the modal routine would have added
    // "modal" before "show".
    EXPECT_EQ(log, (std::vector<std::string>{"create 709850 20010 0", "show", "hide", "destroy"}));

    // A sub-panel of a dialog never shows or hides a host panel of its own.
    log.clear();
    {
        // The parent id that is not 0 makes this a sub-panel, so ShowPanel and HidePanel below
        // leave no entry between "create" and "destroy".
        IxPallete page(0xAD501, 20011, 0xAD500, 3, -1, -1);
        EXPECT_EQ(page.GetParentWindowId(), 0xAD500);
        EXPECT_EQ(page.GetWindowKind(), 3);
        page.ShowPanel();
        page.HidePanel();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"create 709889 20011 709888", "destroy"}));
    // The vector is a local of this test, so the global must not keep pointing at it.
    gLog = nullptr;
}

TEST(IxPalleteTest, WithoutImplementationEveryQueryAnswersZero) {
    // The slot holds a host without routines, so the constructor gets no implementation and the
    // ids passed to it are not answered later.
    testsupport::ScopedSlot<IxWindowHost> slot{IxWindowHostSlot};
    IxPallete palette(0xAD4DA, 20010, 0, 2, -1, 7);
    EXPECT_EQ(palette.GetImpl(), nullptr);
    EXPECT_EQ(palette.GetWindowId(), 0);
    EXPECT_EQ(palette.GetResourceId(), 0);
    EXPECT_EQ(palette.IsShown(), 0);
    // These two calls have no result to compare. The test expects them to return normally although
    // there is no implementation to forward to.
    palette.ShowPanel();
    palette.OnDataLanguage(3);
}

} // namespace ix_pallete_test
