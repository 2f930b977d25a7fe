/*
 * Writes real TIFF and PDF files, places them into frames through ImportFile and ImportImage, and
 * checks what the document holds afterwards. The fixture supplies the document, a temporary folder
 * for the files and lookups for graphics and children. Tests pass in a frame and a file, then
 * compare the result code, the returned handle and the frame's content. A failing ImportFile must
 * leave no graphic behind and give a null handle.
 */
#include "host/core/InLayoutUtils.h"

#include <string>
#include <vector>

#include "platform/hostsim/model/graphics/HostImages.h"
#include "tests/host/ImageFiles.h"
#include "tests/host/TextDocFixture.h"
#include "tests/support/ErrorRecorder.h"
#include "tests/support/TempFolder.h"

namespace in_layout_utils_import_test {

class InLayoutUtilsImportTest : public testing::Test {
protected:
    UIDRef Ref(UID uid) const { return UIDRef(t.doc, uid); }
    UID Frame(double x) { return t.driver.Frame(t.doc, t.layer, PMRect(x, 500, x + 100, 600)); }
    std::string Tiff(const std::string &name) {
        const std::string path = folder.Local(name);
        hosttest::WriteTiff(path, 30, 60, 72);
        return path;
    }
    // Every placed graphic of the document.
    std::vector<UID> Graphics() {
        // The walk starts at kInvalidUID and ends when NextUID returns it again. Graphics outside
        // a frame count too, so a leftover import shows up even when the frame is empty.
        std::vector<UID> found;
        for (UID uid = t.doc->NextUID(kInvalidUID); uid != kInvalidUID; uid = t.doc->NextUID(uid)) {
            const ClassID cls = t.doc->GetClass(uid);
            if (cls == hostid::kClass_1702 || cls == hostid::kClass_2501 || cls == hostid::kClass_660F)
                found.push_back(uid);
        }
        return found;
    }
    std::vector<UID> Children(UID uid) { return hostsim::HostLayout::GetChildren(t.doc, uid); }

    hosttest::TextDoc t;
    testsupport::TempFolder folder{"image74"};
};

TEST_F(InLayoutUtilsImportTest, AnImportedFileBecomesTheFramesContentWithItsLink) {
    const std::string pdf = folder.Local("page.pdf");
    hosttest::WritePdf(pdf, 200, 100);
    struct Case {
        std::string file;
        ClassID cls;
        PMRect bounds;
    };
    // Declared outside the loop because the undo checks need the last frame, the one that holds
    // the PDF.
    UID target = kInvalidUID;
    for (const Case &c : {Case{Tiff("a.tif"), hostid::kClass_1702, PMRect(0, 0, 30, 60)},
                          Case{pdf, hostid::kClass_2501, PMRect(0, 0, 200, 100)}}) {
        // A new frame for each case lets the child list be compared with exactly one item.
        target = Frame(200);
        UIDRef item;
        ASSERT_EQ(InLayoutUtils::ImportFile(Ref(target), IDFile(c.file), &item), 0) << c.file;
        EXPECT_EQ(t.doc->GetClass(item.GetUID()), c.cls);
        EXPECT_EQ(Children(target), std::vector<UID>{item.GetUID()});
        InterfacePtr<IContentBoundsSource> bounds(
            static_cast<IContentBoundsSource *>(t.doc->Instantiate(item.GetUID(), IContentBoundsSource::kDefaultIID)));
        PMRect r;
        bounds->GetContentBounds(r);
        EXPECT_EQ(r, c.bounds) << c.file;
        EXPECT_EQ(hostsim::HostImages::GetLinkPath(t.doc, item.GetUID()), c.file);
        EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.doc, item.GetUID()), hostsim::HostImages::kLinkCurrent);
    }
    // Undo takes the content out of the frame, then the import.
    const size_t placed = Graphics().size();
    // placed is 2 here, the TIFF and the PDF. The first undo empties the PDF's frame, the second
    // removes the PDF graphic and leaves 1.
    ASSERT_TRUE(t.driver.Undo(t.doc));
    EXPECT_TRUE(Children(target).empty());
    ASSERT_TRUE(t.driver.Undo(t.doc));
    EXPECT_EQ(Graphics().size() + 1, placed);
}

TEST_F(InLayoutUtilsImportTest, AFileThatCannotBeImportedLeavesNothing) {
    const UID frame = Frame(0);
    // Starts non-null, so the null handle expected after the first case must come from ImportFile.
    UIDRef item(t.doc, 42);
    struct Case {
        std::string file;
        int32_t result;
    };
    const std::string text = folder.Local("notes.txt");
    std::FILE *f = std::fopen(text.c_str(), "w");
    std::fputs("no image", f);
    // Closing flushes the text to disk before the import reads it.
    std::fclose(f);
    // An empty path has its own code, 0x9000F; a missing file and one that holds no image share
    // 0x90005.
    for (const Case &c : {Case{"", 0x9000F}, Case{folder.Local("missing.tif"), 0x90005}, Case{text, 0x90005}}) {
        EXPECT_EQ(InLayoutUtils::ImportFile(Ref(frame), IDFile(c.file), &item), c.result) << c.file;
        EXPECT_EQ(item, UIDRef(nullptr, kInvalidUID));
    }
    EXPECT_TRUE(Graphics().empty());
    EXPECT_TRUE(Children(frame).empty());
}

TEST_F(InLayoutUtilsImportTest, AnImportThatCannotGoIntoTheFrameIsRemovedAndReported) {
    const UID frame = Frame(0);
    // While this command class fails, the graphic cannot enter the frame and ImportFile has to
    // take it out of the document again. The result goes back to kSuccess right after the call, so
    // the failure covers just that import.
    t.driver.SetCommandClassResult(hostid::kClass_2C19, kFailure);
    UIDRef item(t.doc, 42);
    EXPECT_EQ(InLayoutUtils::ImportFile(Ref(frame), IDFile(Tiff("a.tif")), &item), 0x90005);
    t.driver.SetCommandClassResult(hostid::kClass_2C19, kSuccess);
    EXPECT_EQ(item, UIDRef(nullptr, kInvalidUID));
    EXPECT_TRUE(Graphics().empty());
}

TEST_F(InLayoutUtilsImportTest, TheImportServicePlacesIntoTheFrameWhenAsked) {
    const UID frame = Frame(0);
    UIDRef item;
    ASSERT_EQ(InLayoutUtils::ImportImage(Ref(frame), IDFile(Tiff("a.tif")), &item), 0);
    EXPECT_EQ(t.doc->GetClass(item.GetUID()), hostid::kClass_1702);
    EXPECT_EQ(Children(frame), std::vector<UID>{item.GetUID()});

    // An unreadable file cannot be prepared.
    EXPECT_EQ(InLayoutUtils::ImportImage(Ref(Frame(200)), IDFile(folder.Local("missing.tif")), &item), 0xA0006);
    // item still held the TIFF from the first call, so a null handle here shows that the failed
    // call cleared it.
    EXPECT_EQ(item, UIDRef(nullptr, kInvalidUID));
}

TEST_F(InLayoutUtilsImportTest, AFileWithoutAURIFailsTheFirstPreconditionAndSaysSo) {
    // The recorder must exist before the call so that it can collect the message.
    testsupport::HexErrorRecorder log;
    UIDRef item(t.doc, 42);
    // A default IDFile is not the same as one built from an empty string: here the precondition
    // gives 0x90002, while ImportFile answers 0x9000F to the empty string.
    EXPECT_EQ(InLayoutUtils::ImportImage(Ref(Frame(0)), IDFile(), &item), 0x90002);
    EXPECT_EQ(item, UIDRef(nullptr, kInvalidUID));
    EXPECT_EQ(log.Detail(0x90002), "ImportImage: Precondition 1 failed");
    EXPECT_EQ(log.Count("message 90002: ImportImage: Precondition 1 failed"), 1) << log.All();
}

} // namespace in_layout_utils_import_test
