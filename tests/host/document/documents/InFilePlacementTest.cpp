// The plain placement of a file by its path and the line-graphic wait, through the framework's
// facades on the headless host.
#include <string>

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/file/ZTWPath.h"
#include "host/document/documents/layobj/InFilePlacement.h"
#include "host/core/InLayoutUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxSessionSettings.h"
#include "platform/hostsim/model/documents/PageItemCommands.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "tests/host/ImageFiles.h"
#include "tests/host/TextDocFixture.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowsPath.h"

namespace in_file_placement_test {

// The members are built in the order they stand and torn down in reverse, so the two facade slots
// are filled after the document exists and are let go before the folder and the document. The
// slots make IxLayObjUtils reach the host routines; a test that wants a facade without a host puts
// an empty ScopedSlot over one of them.
class InFilePlacementTest : public testing::Test {
protected:
    // Makes a frame 100 wide and 100 high: Frame(0) spans 0 to 100 across and 500 to 600 down.
    UID Frame(double x) { return t.driver.Frame(t.doc, t.layer, PMRect(x, 500, x + 100, 600)); }
    IxUIDRef Handle(UID uid) { return UIDRefToIxUIDRef(UIDRef(t.doc, uid)); }
    std::string Tiff(const std::string &name, int width, int height) {
        const std::string path = folder.Local(name);
        hosttest::WriteTiff(path, width, height, 72, "rgb", {});
        return path;
    }
    // Turns a local path into the platform form that PlaceFileByPath is given here. Expected link
    // paths are compared with the plain local path instead, so the two forms must not be mixed up.
    static std::string Platform(const std::string &file) {
        return ZTWStringToUTF8(testsupport::PathOf(file).GetPathText(ZTWPath::PLATFORM_PATH_TYPE)).GetText();
    }
    static ZTWString Wide(const std::string &utf8) { return ZTWStringFromUTF8(ZTString(utf8.c_str())); }
    // Reads the host's model directly rather than a facade, so it also works while a slot is
    // empty. The UID doubles as the image's identity: the same UID before and after a call means
    // the content was not replaced.
    UID Content(UID frame) {
        const auto children = hostsim::HostLayout::GetChildren(t.doc, frame);
        return children.empty() ? kInvalidUID : children.front();
    }
    // The result code is checked with EXPECT because gtest's ASSERT macros return without a value
    // and so do not compile in a function that returns a string.
    std::string Linked(UID frame) {
        ZTWString path;
        EXPECT_EQ(IxLayObjUtils::GetImagePath(Handle(frame), path), 0);
        return ZTWStringToUTF8(path).GetText();
    }

    hosttest::TextDoc t;
    testsupport::TempFolder folder{"place-by-path"};
    testsupport::ScopedSlot<IxLayObjFacadeHost> slot{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> images{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines()};
};

TEST_F(InFilePlacementTest, TheFileIsPlacedAndItsLinkPathIsTheFilesLocalPath) {
    const UID frame = Frame(0);
    const std::string file = Tiff("plain.tif", 40, 20);
    ASSERT_EQ(IxLayObjUtils::PlaceFileByPath(Handle(frame), Wide(Platform(file))), 0);
    ASSERT_NE(Content(frame), kInvalidUID);
    EXPECT_EQ(hostsim::HostImages::GetLinkPath(t.doc, Content(frame)), file);
    EXPECT_EQ(IxLayObjUtils::HasGraphicContent(Handle(frame)), 1);
    // The link path reads back as the file's local path, not as the platform text it was given:
    // a caller comparing it with a path of its own compares local paths.
    EXPECT_EQ(Linked(frame), file);
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, Content(frame)), hostsim::HostImages::kLinkCurrent);
}

TEST_F(InFilePlacementTest, AnotherFileReplacesTheFramesContent) {
    const UID frame = Frame(0);
    const std::string first = Tiff("first.tif", 40, 20), second = Tiff("second.tif", 10, 10);
    ASSERT_EQ(IxLayObjUtils::PlaceFileByPath(Handle(frame), Wide(Platform(first))), 0);
    ASSERT_EQ(IxLayObjUtils::PlaceFileByPath(Handle(frame), Wide(Platform(second))), 0);
    // One child after two placements shows that the second file took the first one's place and was
    // not added beside it.
    EXPECT_EQ(hostsim::HostLayout::GetChildren(t.doc, frame).size(), 1u);
    EXPECT_EQ(Linked(frame), second);
}

TEST_F(InFilePlacementTest, TheFileTheFrameShowsAlreadyIsLeftWithItsScale) {
    const UID frame = Frame(0);
    const std::string file = Tiff("same.tif", 40, 20);
    ASSERT_EQ(IxLayObjUtils::PlaceFileByPath(Handle(frame), Wide(Platform(file))), 0);
    const UID content = Content(frame);
    // The two factors differ from each other and from 1, so a fresh placement, a reset scale or
    // swapped axes would each show in the checks below.
    ASSERT_EQ(IxLayObjUtils::SetImageScale(Handle(frame), 0.5, 0.25), 0);
    ASSERT_EQ(IxLayObjUtils::PlaceFileByPath(Handle(frame), Wide(Platform(file))), 0);
    EXPECT_EQ(Content(frame), content);
    EXPECT_NEAR(hostsim::PageItemPlacement::GetMatrixToParent(t.doc, content).GetXScale(), 0.5, 1e-9);
    EXPECT_NEAR(hostsim::PageItemPlacement::GetMatrixToParent(t.doc, content).GetYScale(), 0.25, 1e-9);
}

TEST_F(InFilePlacementTest, WhatCannotBePlacedIsRefusedAndTheFrameKeepsItsContent) {
    const UID frame = Frame(0);
    const std::string file = Tiff("kept.tif", 40, 20);
    ASSERT_EQ(IxLayObjUtils::PlaceFileByPath(Handle(frame), Wide(Platform(file))), 0);
    const UID content = Content(frame);
    // Each row names the frame the call is aimed at, which is not the one checked afterwards: the
    // loop looks at the first frame every time, so the rows for the text frame and the null
    // reference also prove that it is not touched by mistake.
    const struct {
        const char *what;
        IxUIDRef frame;
        ZTWString path;
        int32_t want;
    } cases[] = {
        {"missing file", Handle(frame), Wide(Platform(folder.Local("missing.tif"))), ZTErr::FILE_NOTFOUND},
        {"no path", Handle(frame), ZTWString(), InErr::IMAGEUPDATE_INVALID_LINK},
        {"a text frame", Handle(t.frameA), Wide(Platform(file)), InErr::UNKNOWN_ERROR},
        {"no frame", IxUIDRef(), Wide(Platform(file)), InErr::UNKNOWN_ERROR},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(IxLayObjUtils::PlaceFileByPath(c.frame, c.path), c.want) << c.what;
        EXPECT_EQ(Content(frame), content) << c.what;
        EXPECT_EQ(Linked(frame), file) << c.what;
    }
    // From here to the end of the test the facade has no host, and the call reports ALLOCERR. Even
    // the file that the frame shows already, which returned 0 in the test above, is refused now.
    testsupport::ScopedSlot<IxLayObjFacadeHost> none{IxLayObjFacadeSlot};
    EXPECT_EQ(IxLayObjUtils::PlaceFileByPath(Handle(frame), Wide(Platform(file))), ZTErr::ALLOCERR);
    EXPECT_EQ(Content(frame), content);
}

TEST_F(InFilePlacementTest, TheLineGraphicWaitIsKeptByTheHostLayer) {
    // Declared first and so released last, after the empty slot further down is gone.
    testsupport::ScopedSetting wait(IxSettings().lineGraphicWait);
    IxLayObjUtils::SetLineGraphicWait(250);
    EXPECT_EQ(InLayoutUtils::GetLineGraphicWait(), 250);
    // Zero is stored like any other value, and it gives the last check something to tell apart
    // from both 250 and 900.
    IxLayObjUtils::SetLineGraphicWait(0);
    EXPECT_EQ(InLayoutUtils::GetLineGraphicWait(), 0);
    // Without the host the value stays.
    testsupport::ScopedSlot<IxLayObjFacadeHost> none{IxLayObjFacadeSlot};
    IxLayObjUtils::SetLineGraphicWait(900);
    EXPECT_EQ(InLayoutUtils::GetLineGraphicWait(), 0);
}

} // namespace in_file_placement_test
