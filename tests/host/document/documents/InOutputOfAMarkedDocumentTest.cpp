// Output of one document that holds text with a mark, a placed image and overset text: the PDF
// export with a named style, a failed export over a stale file, and a JPEG snapshot of the image.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "base/core/string/ZTUtf8.h"
#include "host/core/InLimitUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/documents/output/InExportUtils.h"
#include "host/ui/snapshots/InSnapShotUtils.h"
#include "ix/core/IxExportUtils.h"
#include "ix/core/IxTexts.h"
#include "platform/hostsim/io/PdfExport.h"
#include "platform/hostsim/model/graphics/HostImages.h"
#include "platform/hostsim/sdk/CAlert.h"
#include "platform/sys/FileSystem.h"
#include "tests/host/ImageFiles.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPdf.h"

namespace in_output_of_a_marked_document_test {

using hostsim::PdfExport;
using markhost::MarkHost;

constexpr int32_t kMarkType = 2;

// The constructor body runs after the member initializers, so story keeps the UID that Document
// writes through the pointer. The ASSERT macros of gtest cannot be used in a constructor, so a
// failed step here is recorded and the test goes on.
struct MarkedDocument {
    MarkedDocument() {
        db = marks.Document(u"Price list: socks 4.99", &story);
        // Counted from 0, the mark starts at 18, after "Price list: " (12) and "socks " (6), and
        // its 4 characters cover "4.99".
        EXPECT_EQ(MarkHost::CreateMark(db, story, kMarkType, 18, 4, MarkHost::Record({1, 2, 3})), 0);
        auto &driver = marks.host.driver;
        const UID layer = driver.LayerOf(db);
        hosttest::WriteTiff(folder.Local("photo.tif"), 16, 8, 72);
        std::string why;
        imageFrame = driver.Frame(db, layer, PMRect(100, 650, 172, 686));
        image = hostsim::HostImages::MakeContent(db, folder.Local("photo.tif"), imageFrame, why);
        EXPECT_NE(image, kInvalidUID) << why;
        // Overset text makes the host warn while it exports.
        const UID small = driver.TextFrame(db, layer, PMRect(300, 700, 330, 712));
        EXPECT_TRUE(driver.SetStoryText(db, driver.StoryOf(db, small), u"far too long for the frame"));
        hostsim::PdfStyleValues quality;
        quality.name = u"[High Quality]";
        quality.bleedTop = 3;
        quality.bleedLeft = 5;
        quality.cropMarks = true;
        quality.markLength = 18;
        quality.markOffset = 6;
        EXPECT_TRUE(PdfExport::AddStyle(quality));
    }
    IxPdfExportSettings Settings(const std::string &name, const char16_t *style) {
        IxPdfExportSettings settings;
        std::u16string text;
        EXPECT_TRUE(psys::MapToWindowsPath(folder.Local(name), text));
        EXPECT_EQ(settings.SetPath(ZTWString(text.c_str()), 3), 0);
        settings.SetStyleName(ZTWString(style));
        return settings;
    }
    IxUIDRef Document() const { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    std::string LastText() {
        ZTWString text;
        InExportUtils::GetLastPdfExportText(text);
        return std::string(ZTWStringToUTF8(text).GetText());
    }
    bool Exists(const std::string &name) { return std::ifstream(folder.Local(name)).good(); }

    // Declared before marks and so destroyed after it: photo.tif, which the document links to, is
    // still there while the host goes away.
    testsupport::TempFolder folder;
    MarkHost marks;
    IDataBase *db = nullptr;
    UID story = kInvalidUID, imageFrame = kInvalidUID, image = kInvalidUID;
};

struct Bitmap {
    // Runs at the end of each loop round, and also when an ASSERT leaves the test early, so no
    // round hands its bitmap to the next.
    ~Bitmap() {
        ref.Release();
        ref.Detach();
    }
    ZTBitMapRef ref;
};

TEST(InOutputOfAMarkedDocumentTest, ANamedStyleWritesTheSheetsAndEveryChangedSettingComesBack) {
    MarkedDocument t;
    ASSERT_EQ(MarkHost::Marks(t.db, t.story, kMarkType).size(), 1u);
    const UIDRef document(t.db, t.db->GetRootUID());
    // The name must find the style with or without its brackets. The second round also exports
    // over the first round's file.
    for (const char16_t *given : {u"High Quality", u"[High Quality]"}) {
        // Alerts, the document flag and the text limit get known values before the export, so the
        // checks after it can tell whether they came back.
        CAlert::SetShowAlerts(true);
        ASSERT_TRUE(InDocData::SetFlag(document, InDocData::kObserverSuppressed, false));
        InLimitUtils::IgnoreTextLimit::SetIgnore(0);
        ASSERT_EQ(InExportUtils::ExportPdf(t.Document(), t.Settings("marked.pdf", given)), 0);

        const std::string file = t.folder.Local("marked.pdf");
        EXPECT_TRUE(testsupport::QpdfCheck(file));
        EXPECT_EQ(testsupport::QpdfPageCount(file), 1);
        // Crop marks: offset + 20 on every side beyond the bleed (left 5, top 3).
        EXPECT_EQ(testsupport::PageSizes(file).front(), std::make_pair(595 + 31 + 26, 842 + 29 + 26));
        EXPECT_EQ(t.LastText(), "[High Quality]");
        // The bleed read back includes the room for the marks: 6 + 20 = 26, plus 5 gives 31 on the
        // left, plus 3 gives 29 at the top. Right and bottom have no bleed of their own and get
        // 26, which makes the page 652 by 897.
        EXPECT_DOUBLE_EQ(InExportUtils::GetLastPdfBleedLeft(), 31);
        EXPECT_DOUBLE_EQ(InExportUtils::GetLastPdfBleedTop(), 29);

        // The overset warning came while the export ran and stayed unshown.
        const auto alerts = t.marks.host.driver.TakeAlerts();
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_FALSE(alerts[0].shown);
        EXPECT_TRUE(CAlert::GetShowAlerts());
        // Starts as true, so the false checked below must come from GetFlag.
        bool flag = true;
        ASSERT_TRUE(InDocData::GetFlag(document, InDocData::kObserverSuppressed, flag));
        EXPECT_FALSE(flag);
        EXPECT_EQ(InLimitUtils::IgnoreTextLimit::GetIgnore(), 0);
    }
    // The export left the content alone.
    EXPECT_EQ(MarkHost::Marks(t.db, t.story, kMarkType).size(), 1u);
    EXPECT_EQ(hostsim::HostImages::GetLinkStatus(t.db, t.image), hostsim::HostImages::kLinkCurrent);
}

TEST(InOutputOfAMarkedDocumentTest, AFailedExportOverAStaleFileLeavesNothingThatLooksLikeOutput) {
    MarkedDocument t;
    {
        // The inner scope closes the stream, so the stale text is written out before the export
        // begins.
        std::ofstream stale(t.folder.Local("marked.pdf"));
        stale << "stale output of an earlier run";
    }
    // Makes the coming export fail. ExportPdf reports PDF_CREATE, not the 0x1234 set here, and
    // neither the old text nor a partial file may remain.
    PdfExport::NextFault() = {0x1234, true};
    EXPECT_EQ(InExportUtils::ExportPdf(t.Document(), t.Settings("marked.pdf", u"High Quality")), IxErr::PDF_CREATE);
    EXPECT_FALSE(t.Exists("marked.pdf"));
    (void)t.marks.host.driver.TakeAlerts();
}

TEST(InOutputOfAMarkedDocumentTest, TheImageFramesSnapshotDecodesAtTheResolutionAskedFor) {
    MarkedDocument t;
    for (int32_t high : {0, 1}) {
        Bitmap bitmap;
        ASSERT_EQ(InSnapShotUtils::SnapshotItem(UIDRefToIxUIDRef(UIDRef(t.db, t.imageFrame)), bitmap.ref, high), 0);
        int32_t w = 0, h = 0;
        bitmap.ref.GetSize(w, h);
        // The size follows the frame, 72 by 36 points, not the 16 by 8 pixels of the image. With 0
        // a point gives one pixel; with 1 the scale is 200 pixels to 72 points, so 36 points give
        // 100.
        EXPECT_EQ(std::make_pair(w, h), high ? std::make_pair(200, 100) : std::make_pair(72, 36));
    }
}

} // namespace in_output_of_a_marked_document_test
