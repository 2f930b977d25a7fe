// A document's pages reached through the framework's handles: numbering, deleting a range of
// pages from the back, finding pages and their layout position.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "host/core/InPageUtils.h"
#include "host/document/documents/common/InPageDocUtils.h"
#include "base/io/file/ZTWPath.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "tests/support/ScopedSlot.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace in_page_utils_document_pages_test {

class InPageUtilsDocumentPagesTest : public testing::Test {
protected:
    // A document of eight pages: spreads of 1, 3 and 4 pages.
    void SetUp() override {
        db = host.NewDocument("eight");
        ASSERT_NE(host.AddSpread(db, 3), kInvalidUID);
        ASSERT_NE(host.AddSpread(db, 4), kInvalidUID);
        doc = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
        original = AllPages();
        ASSERT_EQ(original.size(), 8u);
    }
    std::vector<UID> AllPages() {
        std::vector<UID> pages;
        for (UID spread : host.Spreads(db))
            for (UID page : host.Pages(db, spread))
                pages.push_back(page);
        return pages;
    }
    std::vector<UID> Original(std::initializer_list<size_t> indexes) const {
        std::vector<UID> out;
        for (size_t i : indexes)
            out.push_back(original[i]);
        return out;
    }

    testsupport::HostDriver host;
    IDataBase *db = nullptr;
    IxUIDRef doc;
    std::vector<UID> original;
};

TEST_F(InPageUtilsDocumentPagesTest, TheNumberRangeFollowsTheFirstSectionsStart) {
    EXPECT_EQ(InPageDocUtils::GetPageCount(doc), 8);
    ASSERT_EQ(InPageDocUtils::SetFirstPageNumber(doc, 3), 0);
    int32_t first = 0;
    int32_t last = 0;
    ASSERT_EQ(InPageDocUtils::GetPageNumberRange(doc, first, last), 0);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 10);
    // The host's refusal comes back unchanged.
    EXPECT_EQ(InPageDocUtils::SetFirstPageNumber(doc, 0), 0x90002);

    // A new section of four pages numbered from 20 at the end.
    ASSERT_EQ(InPageDocUtils::AddSectionPages(doc, 20, 23, IxUIDRef()), 0);
    EXPECT_EQ(InPageDocUtils::GetPageCount(doc), 12);
    IxLayObjInfo info;
    ASSERT_EQ(InPageDocUtils::GetPagePositionAt(doc, 8, info), 0);
    EXPECT_EQ(info.GetPageIndex(), 0);
    EXPECT_EQ(InPageDocUtils::AddSectionPages(doc, 8, 7, IxUIDRef()), 0x90002);
    EXPECT_EQ(InPageDocUtils::GetPageCount(doc), 12);
}

// The document's first page number is its first section's, whatever later sections number; the
// framework's page range starts there.
TEST_F(InPageUtilsDocumentPagesTest, TheFirstPageNumberIsTheFirstSectionsAndStartsTheFrameworksRange) {
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    int32_t number = -1;
    ASSERT_EQ(InPageDocUtils::GetFirstPageNumber(doc, number), 0);
    EXPECT_EQ(number, 1);
    ASSERT_EQ(InPageDocUtils::SetFirstPageNumber(doc, 3), 0);
    ASSERT_EQ(InPageDocUtils::AddSectionPages(doc, 20, 23, IxUIDRef()), 0);
    ASSERT_EQ(InPageDocUtils::GetFirstPageNumber(doc, number), 0);
    EXPECT_EQ(number, 3);
    int32_t first = 0, last = 0;
    ASSERT_EQ(IxPageUtils::GetPageNumbers(doc, first, last), 0);
    EXPECT_EQ(std::make_pair(first, last), std::make_pair(3, 14));
    // No document: no section, and the number is 0.
    number = 7;
    EXPECT_EQ(InPageDocUtils::GetFirstPageNumber(IxUIDRef(), number), 0x90002);
    EXPECT_EQ(number, 0);
    first = last = 7;
    EXPECT_EQ(IxPageUtils::GetPageNumbers(IxUIDRef(), first, last), 0x90002);
    EXPECT_EQ(std::make_pair(first, last), std::make_pair(0, 0));
}

TEST_F(InPageUtilsDocumentPagesTest, DeletingARangeGoesFromTheBackAndStopsAtTheFirstError) {
    ASSERT_EQ(InPageDocUtils::DeletePages(doc, 3, 5), 0);
    EXPECT_EQ(AllPages(), Original({0, 1, 2, 6, 7}));
    // Last below first deletes nothing.
    EXPECT_EQ(InPageDocUtils::DeletePages(doc, 2, 1), 0);
    EXPECT_EQ(AllPages(), Original({0, 1, 2, 6, 7}));
    // Index 5 is past the five pages left: the first step fails and no page goes.
    EXPECT_EQ(InPageDocUtils::DeletePages(doc, 3, 5), 0x90002);
    EXPECT_EQ(AllPages(), Original({0, 1, 2, 6, 7}));
}

TEST_F(InPageUtilsDocumentPagesTest, PagesAreFoundByIndexAndTheirPositionRead) {
    IxUIDRef page;
    InPageDocUtils::GetPage(page, doc, 5);
    EXPECT_EQ(IxUIDRefToUIDRef(page).GetUID(), original[5]);
    EXPECT_EQ(InPageDocUtils::GetPageIndex(doc, page), 5);
    EXPECT_GT(InPageDocUtils::GetPageWidth(doc), 0.0);
    EXPECT_GT(InPageDocUtils::GetPageHeight(doc), 0.0);

    IxLayObjInfo at;
    ASSERT_EQ(InPageDocUtils::GetPagePositionAt(doc, 5, at), 0);
    IxLayObjInfo direct;
    ASSERT_EQ(InPageUtils::GetPagePosition(page, direct), 0);
    EXPECT_EQ(IxUIDRefToUIDRef(at.GetPage()).GetUID(), original[5]);
    EXPECT_EQ(at.GetPageNum(), 6);
    EXPECT_EQ(at.GetPageNum(), direct.GetPageNum());
    EXPECT_EQ(at.GetSpread(), direct.GetSpread());
    // The third spread holds pages 4 to 7: page 5 is its second.
    EXPECT_EQ(at.GetPageIndex(), 1);

    // Outside the pages: an error and the record as it was.
    IxLayObjInfo untouched;
    EXPECT_EQ(InPageDocUtils::GetPagePositionAt(doc, 8, untouched), 0x90002);
    EXPECT_EQ(untouched.GetPageNum(), IxLayObjInfo().GetPageNum());
    EXPECT_EQ(untouched.GetPage(), IxUIDRef());
}

TEST_F(InPageUtilsDocumentPagesTest, TheLiveAreaLiesInsideThePagesMarginsInThePageSize) {
    {
        InterfacePtr<IPageMarginValues> margins(
            static_cast<IPageMarginValues *>(db->Instantiate(original[0], IPageMarginValues::kDefaultIID)));
        ASSERT_TRUE(margins);
        margins->SetMargins(PMRect(10, 20, 30, 40));
    }
    const double width = InPageDocUtils::GetPageWidth(doc);
    const double height = InPageDocUtils::GetPageHeight(doc);
    ASSERT_GT(width, 80.0);
    ASSERT_GT(height, 80.0);

    ZTRealRect margins;
    EXPECT_EQ(InPageDocUtils::GetPageMargins(UIDRefToIxUIDRef(UIDRef(db, original[0])), margins), 0);
    EXPECT_EQ(margins, ZTRealRect(10, 20, 30, 40));
    ZTRealRect area(1, 1, 1, 1);
    ASSERT_EQ(InPageDocUtils::GetFirstPageLiveArea(doc, area), 0);
    EXPECT_EQ(area, ZTRealRect(10, 20, width - 30, height - 40));
    // Another page keeps the margins a new page has.
    ASSERT_EQ(InPageDocUtils::GetPageLiveArea(UIDRefToIxUIDRef(UIDRef(db, original[5])), area), 0);
    EXPECT_EQ(area, ZTRealRect(36, 36, width - 36, height - 36));

    // Without a page: an error and an empty area; the margins stay as they were.
    area = ZTRealRect(1, 1, 1, 1);
    EXPECT_EQ(InPageDocUtils::GetPageLiveArea(IxUIDRef(), area), 0x90002);
    EXPECT_EQ(area, ZTRealRect());
    EXPECT_EQ(InPageDocUtils::GetPageMargins(IxUIDRef(), margins), 0);
    EXPECT_EQ(margins, ZTRealRect(10, 20, 30, 40));

    // The margins are saved with the document.
    testsupport::TempFolder folder("margins");
    std::u16string text;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("margins.indd"), text));
    const ZTWPath path(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
    ASSERT_EQ(InDocUtils::SaveDocumentAs(doc, path), 0);
    ASSERT_EQ(InDocUtils::CloseDocument(doc), 0);
    IxUIDRef reopened;
    ASSERT_EQ(InDocUtils::OpenDocument(path, reopened, 1), 0);
    ASSERT_EQ(InPageDocUtils::GetFirstPageLiveArea(reopened, area), 0);
    EXPECT_EQ(area, ZTRealRect(10, 20, width - 30, height - 40));
    EXPECT_EQ(InDocUtils::CloseDocument(reopened), 0);
}

} // namespace in_page_utils_document_pages_test
