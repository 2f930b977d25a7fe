// Pages and sections of a document on host references: pages found by a clamped index, the spread
// of a page, deleting pages (an index outside the pages deletes nothing), numbering, new pages and
// new sections, and sections that come back from the saved file.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/io/file/ZTWPath.h"
#include "host/core/InPageUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/pages/InPageRefUtils.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/cmd/CommandProcessor.h"
#include "platform/hostsim/model/documents/DocumentSetupValues.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/documents/HostViews.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/FileSystem.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace in_page_ref_utils_test {

class InPageRefUtilsTest : public testing::Test {
protected:
    static UIDRef Root(IDataBase *db) { return UIDRef(db, db->GetRootUID()); }
    std::vector<UID> AllPages(IDataBase *db) {
        std::vector<UID> pages;
        for (UID spread : host.Spreads(db))
            for (UID page : host.Pages(db, spread))
                pages.push_back(page);
        return pages;
    }
    // A document with spreads of 1, 2 and 2 pages.
    IDataBase *FivePages() {
        IDataBase *db = host.NewDocument("pages");
        EXPECT_NE(host.AddSpread(db, 2), kInvalidUID);
        EXPECT_NE(host.AddSpread(db, 2), kInvalidUID);
        return db;
    }
    // Each section's first page index and first number.
    std::vector<std::pair<int32_t, int32_t>> Sections(IDataBase *db) {
        std::vector<std::pair<int32_t, int32_t>> out;
        InterfacePtr<IDocSectionRoster> list(
            static_cast<IDocSectionRoster *>(db->Instantiate(db->GetRootUID(), IDocSectionRoster::kDefaultIID)));
        for (int32_t i = 0; list && i < list->GetSectionCount(); ++i) {
            InterfacePtr<IDocSectionRoster> section(static_cast<IDocSectionRoster *>(
                db->Instantiate(list->GetNthSection(i), IDocSectionRoster::kDefaultIID)));
            UID page = kInvalidUID;
            section->GetFirstPage(page);
            out.emplace_back(InPageRefUtils::GetPageIndex(Root(db), UIDRef(db, page)), section->GetFirstPageNumber());
        }
        return out;
    }

    testsupport::HostDriver host;
};

TEST_F(InPageRefUtilsTest, PagesAreFoundByClampedIndexAndSpreadsByPageIndex) {
    IDataBase *db = FivePages();
    const UIDRef doc = Root(db);
    const std::vector<UID> pages = AllPages(db);
    ASSERT_EQ(InPageRefUtils::GetPageCount(doc), 5);
    const struct {
        int32_t index;
        size_t page;
    } cases[] = {{-5, 0}, {0, 0}, {3, 3}, {4, 4}, {1000, 4}};
    for (const auto &c : cases) {
        EXPECT_EQ(InPageRefUtils::GetPageAt(doc, c.index).GetUID(), pages[c.page]) << c.index;
        EXPECT_EQ(InPageRefUtils::GetPageIndex(doc, UIDRef(db, pages[c.page])), static_cast<int32_t>(c.page));
    }
    const std::vector<UID> spreads = host.Spreads(db);
    EXPECT_EQ(InPageRefUtils::GetSpreadOfPage(doc, 0).GetUID(), spreads[0]);
    EXPECT_EQ(InPageRefUtils::GetSpreadOfPage(doc, -1).GetUID(), spreads[0]) << "the walk stops at the first spread";
    EXPECT_EQ(InPageRefUtils::GetSpreadOfPage(doc, 2).GetUID(), spreads[1]);
    EXPECT_EQ(InPageRefUtils::GetSpreadOfPage(doc, 4).GetUID(), spreads[2]);
    EXPECT_EQ(InPageRefUtils::GetSpreadOfPage(doc, 5).GetDataBase(), nullptr);
    EXPECT_EQ(InPageRefUtils::GetSpreadOfPage(doc, 5).GetUID(), kInvalidUID);
    EXPECT_EQ(InPageRefUtils::GetPageIndex(doc, UIDRef(db, spreads[0])), -1);
    EXPECT_EQ(InPageRefUtils::GetPageCount(UIDRef()), 0);
    EXPECT_EQ(InPageRefUtils::GetPageAt(UIDRef(), 0).GetDataBase(), nullptr);
}

TEST_F(InPageRefUtilsTest, DeletingAPageOutsideThePagesDeletesNothing) {
    IDataBase *db = FivePages();
    const UIDRef doc = Root(db);
    const std::vector<UID> before = AllPages(db);
    for (int32_t index : {-1, 5, 1000}) {
        EXPECT_EQ(InPageRefUtils::DeletePage(doc, index), 0x90002) << index;
        EXPECT_EQ(AllPages(db), before) << index;
    }
    // The named page goes, and only it.
    ASSERT_EQ(InPageRefUtils::DeletePage(doc, 2), 0);
    std::vector<UID> expected = before;
    expected.erase(expected.begin() + 2);
    EXPECT_EQ(AllPages(db), expected);
    // The only page of a spread goes with its spread, as the user deletes a spread.
    const size_t spreads = hostsim::HostLayout::GetSpreads(db).size();
    EXPECT_EQ(InPageRefUtils::DeletePage(doc, 0), 0);
    expected.erase(expected.begin());
    EXPECT_EQ(AllPages(db), expected);
    EXPECT_EQ(hostsim::HostLayout::GetSpreads(db).size(), spreads - 1);
}

TEST_F(InPageRefUtilsTest, NumberingNewPagesAndSectionsAndWhatTheSavedFileKeeps) {
    IxUIDRef handle;
    ASSERT_EQ(InDocUtils::NewDocument(612, 792, 2, handle), 0);
    ASSERT_FALSE(handle.IsNull());
    const UIDRef doc = IxUIDRefToUIDRef(handle);
    IDataBase *db = doc.GetDataBase();
    int32_t first = -1, last = -1;
    ASSERT_EQ(InPageRefUtils::GetPageNumberRange(doc, first, last), 0);
    EXPECT_EQ(std::make_pair(first, last), std::make_pair(1, 2));
    EXPECT_EQ(InPageRefUtils::SetFirstPageNumber(doc, 0), 0x90002);
    ASSERT_EQ(InPageRefUtils::SetFirstPageNumber(doc, 5), 0);
    ASSERT_EQ(InPageRefUtils::GetPageNumberRange(doc, first, last), 0);
    EXPECT_EQ(std::make_pair(first, last), std::make_pair(5, 6));

    // A page at the front of the second spread, then a new section of four pages numbered from 20.
    const UIDRef second(db, host.Spreads(db)[1]);
    ASSERT_EQ(InPageRefUtils::InsertPage(doc, second, 0, UIDRef()), 0);
    EXPECT_EQ(InPageRefUtils::InsertPage(doc, second, 9, UIDRef()), 0x90002);
    EXPECT_EQ(InPageRefUtils::GetPageCount(doc), 3);
    ASSERT_EQ(InPageRefUtils::AppendSection(doc, 20, 23, UIDRef()), 0);
    EXPECT_EQ(InPageRefUtils::GetPageCount(doc), 7);
    EXPECT_EQ(host.Pages(db, host.Spreads(db).back()).size(), 4u);
    const std::vector<std::pair<int32_t, int32_t>> sections = {{0, 5}, {3, 20}};
    EXPECT_EQ(Sections(db), sections);
    EXPECT_EQ(InPageRefUtils::AppendSection(doc, 8, 7, UIDRef()), 0x90002);

    testsupport::TempFolder folder("pages");
    std::u16string text;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("sections.indd"), text));
    const ZTWPath path(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
    ASSERT_EQ(InDocUtils::SaveDocumentAs(handle, path), 0);
    ASSERT_EQ(InDocUtils::CloseDocument(handle), 0);
    IxUIDRef reopened;
    ASSERT_EQ(InDocUtils::OpenDocument(path, reopened, 1), 0);
    IDataBase *again = IxUIDRefToUIDRef(reopened).GetDataBase();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(InPageRefUtils::GetPageCount(Root(again)), 7);
    EXPECT_EQ(Sections(again), sections);

    // Deleting the first page of a section moves the section to the next page.
    ASSERT_EQ(InPageRefUtils::DeletePage(Root(again), 3), 0);
    const std::vector<std::pair<int32_t, int32_t>> moved = {{0, 5}, {3, 20}};
    EXPECT_EQ(Sections(again), moved);
    EXPECT_EQ(InPageRefUtils::GetPageCount(Root(again)), 6);

    // A section based on a master shows it behind each of its pages.
    const UID master = hostsim::HostViews::AddMasterSpread(again, u"B-Master", 2);
    ASSERT_NE(master, kInvalidUID);
    ASSERT_EQ(InPageRefUtils::AppendSection(Root(again), 30, 31, UIDRef(again, master)), 0);
    const std::vector<UID> added = host.Pages(again, host.Spreads(again).back());
    ASSERT_EQ(added.size(), 2u);
    for (const UID page : added) {
        IxUIDRef shown;
        InPageUtils::GetMasterOfPage(shown, UIDRefToIxUIDRef(UIDRef(again, page)));
        EXPECT_EQ(IxUIDRefToUIDRef(shown).GetUID(), master) << "page " << page;
    }
}

// The pages a page insert or a longer page range adds show the master given with it; the pages
// there before keep theirs.
TEST_F(InPageRefUtilsTest, PagesAddedToASpreadOrByALongerRangeShowTheMasterGivenWithThem) {
    IxUIDRef handle;
    ASSERT_EQ(InDocUtils::NewDocument(612, 792, 2, handle), 0);
    const UIDRef doc = IxUIDRefToUIDRef(handle);
    IDataBase *db = doc.GetDataBase();
    ASSERT_NE(db, nullptr);
    const UID master = hostsim::HostViews::AddMasterSpread(db, u"B-Master", 1);
    ASSERT_NE(master, kInvalidUID);
    const auto masterOf = [db](UID page) {
        IxUIDRef shown;
        InPageUtils::GetMasterOfPage(shown, UIDRefToIxUIDRef(UIDRef(db, page)));
        return IxUIDRefToUIDRef(shown).GetUID();
    };
    const std::vector<UID> before = AllPages(db);
    ASSERT_EQ(before.size(), 2u);
    const UID kept[] = {masterOf(before[0]), masterOf(before[1])};
    ASSERT_NE(kept[0], master);
    ASSERT_EQ(InPageRefUtils::InsertPage(doc, UIDRef(db, host.Spreads(db)[0]), 1, UIDRef(db, master)), 0);
    ASSERT_EQ(InPageRefUtils::SetPageRange(doc, 1, 5, UIDRef(db, master)), 0);
    const std::vector<UID> after = AllPages(db);
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[2], before[1]);
    const UID expected[] = {kept[0], master, kept[1], master, master};
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(masterOf(after[i]), expected[i]) << "page " << i;
}

// Sees the page commands as the host gets them: the bounds of new pages and the new spread's value 0x530.
class PageCommandWatch final : public ICommandInterceptor {
public:
    PageCommandWatch() { hostsim::CommandProcessor::Get().InstallInterceptor(this); }
    ~PageCommandWatch() { hostsim::CommandProcessor::Get().RemoveInterceptor(this); }
    IPMUnknown *QueryInterface(PMIID) const override { return nullptr; }
    void AddRef() const override {}
    void Release() const override {}
    int32_t InterceptCommand(ICommand *command) override {
        // The host's own page changes (of a new spread, say) name no spread in their data.
        if (InterfacePtr<IPageCmdData> pages(command, IPageCmdData::kDefaultIID);
            pages && pages->GetSpread().GetDataBase())
            pageBounds.push_back(pages->GetPageBounds());
        if (InterfacePtr<INewSpreadPlaceCmdData> place(command, INewSpreadPlaceCmdData::kDefaultIID); place)
            spreadValues.push_back(place->Get());
        return 0;
    }
    int32_t Install() override { return 0; }
    void Uninstall() override {}
    std::vector<std::vector<PMRect>> pageBounds;
    std::vector<int32_t> spreadValues;
};

// New pages, in a spread or in a new section's spread, are made with the document's page size
// (612 by 792 here, not the host's default size).
TEST_F(InPageRefUtilsTest, NewPagesAndSectionsTakeTheDocumentsPageSize) {
    PageCommandWatch watch;
    IxUIDRef handle;
    ASSERT_EQ(InDocUtils::NewDocument(612, 792, 2, handle), 0);
    const UIDRef doc = IxUIDRefToUIDRef(handle);
    IDataBase *db = doc.GetDataBase();
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(InPageRefUtils::InsertPage(doc, UIDRef(db, host.Spreads(db)[0]), 1, UIDRef()), 0);
    ASSERT_EQ(InPageRefUtils::AppendSection(doc, 20, 22, UIDRef()), 0);
    ASSERT_EQ(InPageRefUtils::InsertSection(doc, -1, 30, 31, UIDRef()), 0);
    const std::vector<UID> pages = AllPages(db);
    ASSERT_EQ(pages.size(), 8u);
    for (size_t i = 0; i < pages.size(); ++i) {
        InterfacePtr<IItemBoundsSpace> page(
            static_cast<IItemBoundsSpace *>(db->Instantiate(pages[i], IItemBoundsSpace::kDefaultIID)));
        ASSERT_TRUE(page);
        EXPECT_NEAR(page->GetInnerBounds().Width(), 612, 1e-9) << "page " << i;
        EXPECT_NEAR(page->GetInnerBounds().Height(), 792, 1e-9) << "page " << i;
    }
    EXPECT_NEAR(InPageRefUtils::GetPageWidth(doc), 612, 1e-9);
    // The new page is named by one rectangle of the page size; each new spread gets -1 in 0x530.
    EXPECT_EQ(watch.spreadValues, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(watch.pageBounds, (std::vector<std::vector<PMRect>>{{PMRect(0, 0, 612, 792)}}));
    EXPECT_EQ(Sections(db), (std::vector<std::pair<int32_t, int32_t>>{{0, 30}, {2, 1}, {5, 20}}));
    // A section the host would not number is refused before its spread is made, so no pages stay
    // behind without it.
    EXPECT_EQ(InPageRefUtils::AppendSection(doc, 0, 2, UIDRef()), 0x90002);
    EXPECT_EQ(InPageRefUtils::InsertSection(doc, 0, -3, 1, UIDRef()), 0x90002);
    EXPECT_EQ(AllPages(db).size(), 8u);
}

// Told after each change, the document keeps its sections in step with its pages: a page put
// before the first page takes the first section over, and a section whose pages a shorter range
// takes away goes with them.
TEST_F(InPageRefUtilsTest, TheDocumentToldOfAChangeKeepsItsSectionsInStepWithItsPages) {
    using Starts = std::vector<std::pair<int32_t, int32_t>>;
    IxUIDRef handle;
    ASSERT_EQ(InDocUtils::NewDocument(612, 792, 2, handle), 0);
    const UIDRef doc = IxUIDRefToUIDRef(handle);
    IDataBase *db = doc.GetDataBase();
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(InPageRefUtils::SetFirstPageNumber(doc, 5), 0);
    ASSERT_EQ(InPageRefUtils::InsertPage(doc, UIDRef(db, host.Spreads(db)[0]), 0, UIDRef()), 0);
    EXPECT_EQ(Sections(db), (Starts{{0, 5}}));
    // The first section starts at the first page again, so it takes a new number.
    ASSERT_EQ(InPageRefUtils::SetFirstPageNumber(doc, 9), 0);
    int32_t first = 0, last = 0;
    ASSERT_EQ(InPageRefUtils::GetPageNumberRange(doc, first, last), 0);
    EXPECT_EQ(std::make_pair(first, last), std::make_pair(9, 11));

    // A section of three pages with a page put before its first one, then a range of four pages,
    // which takes the section's pages from the end of the last spread.
    ASSERT_EQ(InPageRefUtils::AppendSection(doc, 20, 22, UIDRef()), 0);
    ASSERT_EQ(InPageRefUtils::InsertPage(doc, UIDRef(db, host.Spreads(db).back()), 0, UIDRef()), 0);
    EXPECT_EQ(Sections(db), (Starts{{0, 9}, {4, 20}}));
    ASSERT_EQ(InPageRefUtils::SetPageRange(doc, 9, 12, UIDRef()), 0);
    EXPECT_EQ(InPageRefUtils::GetPageCount(doc), 4);
    EXPECT_EQ(Sections(db), (Starts{{0, 9}}));
    ASSERT_EQ(InPageRefUtils::GetPageNumberRange(doc, first, last), 0);
    EXPECT_EQ(std::make_pair(first, last), std::make_pair(9, 12));
}

TEST_F(InPageRefUtilsTest, APageRangeRenumbersAndSetsThePageCountAndARefusedCountIsReported) {
    IxUIDRef handle;
    ASSERT_EQ(InDocUtils::NewDocument(612, 792, 2, handle), 0);
    const UIDRef doc = IxUIDRefToUIDRef(handle);
    ASSERT_NE(doc.GetDataBase(), nullptr);
    // The setup command is given the document's setup values back: a new page count changes none.
    hostsim::DocumentSetupValues values;
    values.a = 2;
    values.c = 70000;
    values.d = 5;
    values.first = PMRect(1, 2, 3, 4);
    values.firstFlag = 1;
    values.second = PMRect(5, 6, 7, 8);
    values.secondFlag = 2;
    ASSERT_TRUE(hostsim::SetDocumentSetupValues(doc.GetDataBase(), values));
    const auto setupValues = [&doc] {
        InterfacePtr<IDocPageSetup> setup(
            static_cast<IDocPageSetup *>(doc.GetDataBase()->Instantiate(doc.GetUID(), IDocPageSetup::kDefaultIID)));
        const PMRect a = setup->GetFirstSetupRect(), b = setup->GetSecondSetupRect();
        return std::vector<double>{static_cast<double>(setup->GetSetupValueA()),
                                   static_cast<double>(setup->GetSetupValueC()),
                                   static_cast<double>(setup->GetSetupValueD()),
                                   a.Left(),
                                   a.Top(),
                                   a.Right(),
                                   a.Bottom(),
                                   static_cast<double>(setup->GetFirstSetupRectFlag()),
                                   b.Left(),
                                   b.Top(),
                                   b.Right(),
                                   b.Bottom(),
                                   static_cast<double>(setup->GetSecondSetupRectFlag())};
    };
    const std::vector<double> kept = setupValues();
    EXPECT_EQ(kept, (std::vector<double>{2, 70000, 5, 1, 2, 3, 4, 1, 5, 6, 7, 8, 2}));
    const struct {
        int32_t first, last;
        int32_t code;
        int32_t rangeFirst, rangeLast;
    } cases[] = {
        {5, 6, 0, 5, 6},        // the same count: numbering only
        {7, 10, 0, 7, 10},      // two pages more at the end
        {0, 3, 0, 7, 10},       // no range: nothing changes
        {9, 8, 0, 7, 10},       // likewise
        {7, 7, 0x90005, 7, 10}, // the host cannot take the first spread's page: its failure comes back
        {3, 5, 0, 3, 5},        // one page less
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
        EXPECT_EQ(InPageRefUtils::SetPageRange(doc, c.first, c.last, UIDRef()), c.code);
        int32_t first = 0, last = 0;
        ASSERT_EQ(InPageRefUtils::GetPageNumberRange(doc, first, last), 0);
        EXPECT_EQ(std::make_pair(first, last), std::make_pair(c.rangeFirst, c.rangeLast));
        EXPECT_EQ(InDocUtils::GetPageCount(handle), c.rangeLast - c.rangeFirst + 1);
        EXPECT_EQ(setupValues(), kept);
    }
    EXPECT_EQ(InPageRefUtils::GetPageWidth(doc), 612);
    EXPECT_EQ(InPageRefUtils::GetPageHeight(doc), 792);
    EXPECT_EQ(InPageRefUtils::GetPageWidth(UIDRef()), 0.0);
    EXPECT_EQ(InDocUtils::GetPageCount(IxUIDRef()), 0);
}

} // namespace in_page_ref_utils_test

namespace in_page_ref_utils_test {

// The page list's value is the page's side, 0 for a left page: a spread's only page is a right
// one, a spread of several starts on the left.
TEST_F(InPageRefUtilsTest, ThePageListValueIsThePagesSideAndNoneOutsideThePages) {
    IDataBase *db = FivePages();
    const struct {
        int32_t index;
        uint16_t value;
    } cases[] = {{-1, 0xFFFF}, {0, 1}, {1, 0}, {2, 1}, {3, 0}, {4, 1}, {5, 0xFFFF}, {1000, 0xFFFF}};
    for (const auto &c : cases)
        EXPECT_EQ(InPageRefUtils::GetPageListFlag(Root(db), c.index), c.value) << c.index;
    EXPECT_EQ(InPageRefUtils::GetPageListFlag(UIDRef(), 0), 0xFFFF);
}

// A page's side value: 0 on a left page, counted from 1 in a spread that starts on the right and
// from 0 in one that starts on the left; a spread of three pages gives 0, 1, 2.
TEST_F(InPageRefUtilsTest, APagePositionCarriesThePagesSideInItsSpread) {
    IDataBase *db = FivePages();
    ASSERT_NE(host.AddSpread(db, 3), kInvalidUID);
    const std::vector<UID> pages = AllPages(db);
    ASSERT_EQ(pages.size(), 8u);
    const int16_t sides[] = {1, 0, 1, 0, 1, 0, 1, 2};
    const int32_t inSpread[] = {0, 0, 1, 0, 1, 0, 1, 2};
    for (size_t i = 0; i < pages.size(); ++i) {
        IxLayObjInfo info;
        ASSERT_EQ(InPageUtils::GetPagePosition(UIDRefToIxUIDRef(UIDRef(db, pages[i])), info), 0);
        EXPECT_EQ(info.GetPagePos(), sides[i]) << i;
        EXPECT_EQ(info.GetPageIndex(), inSpread[i]) << i;
        EXPECT_EQ(info.GetPageNum(), static_cast<int32_t>(i) + 1) << i;
    }
}

// A master's page is on its spread but nowhere in the document's page list: its position names
// the master spread and the place in it, with page number 0.
TEST_F(InPageRefUtilsTest, AMastersPagePositionNamesItsSpreadWithPageNumberZero) {
    IDataBase *db = FivePages();
    const UID master = hostsim::HostViews::AddMasterSpread(db, u"A-Master", 2);
    ASSERT_NE(master, kInvalidUID);
    const std::vector<UID> pages = hostsim::HostLayout::GetPages(db, master);
    ASSERT_EQ(pages.size(), 2u);
    for (int32_t i = 0; i < 2; ++i) {
        IxLayObjInfo info;
        const IxUIDRef page = UIDRefToIxUIDRef(UIDRef(db, pages[static_cast<size_t>(i)]));
        ASSERT_EQ(InPageUtils::GetPagePosition(page, info), 0) << i;
        EXPECT_EQ(IxUIDRefToUIDRef(info.GetSpread()).GetUID(), master) << i;
        EXPECT_EQ(IxUIDRefToUIDRef(info.GetPage()).GetUID(), pages[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(info.GetPageIndex(), i);
        EXPECT_EQ(info.GetPageNum(), 0) << i;
    }
}

TEST_F(InPageRefUtilsTest, AnInsertedSectionGoesAfterTheGivenSpreadAndARefusedOneChangesNothing) {
    IDataBase *db = FivePages();
    const UIDRef doc = Root(db);
    ASSERT_EQ(host.Spreads(db).size(), 3u);
    ASSERT_EQ(InPageRefUtils::InsertSection(doc, 2, 30, 31, UIDRef()), 0);
    ASSERT_EQ(host.Spreads(db).size(), 4u);
    EXPECT_EQ(host.Pages(db, host.Spreads(db).back()).size(), 2u);
    const std::vector<std::pair<int32_t, int32_t>> sections = {{0, 1}, {5, 30}};
    EXPECT_EQ(Sections(db), sections);
    // Pages in the wrong order or a place past the last spread are refused and change nothing.
    EXPECT_EQ(InPageRefUtils::InsertSection(doc, 3, 9, 8, UIDRef()), 0x90002);
    EXPECT_EQ(InPageRefUtils::InsertSection(doc, 9, 40, 41, UIDRef()), 0x90002);
    EXPECT_EQ(host.Spreads(db).size(), 4u);
    EXPECT_EQ(Sections(db), sections);
    // After the first spread: the new spread is second, the sections after it move on.
    ASSERT_EQ(InPageRefUtils::InsertSection(doc, 0, 40, 41, UIDRef()), 0);
    ASSERT_EQ(host.Spreads(db).size(), 5u);
    EXPECT_EQ(host.Pages(db, host.Spreads(db)[1]).size(), 2u);
    EXPECT_EQ(Sections(db), (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {1, 40}, {7, 30}}));
}

} // namespace in_page_ref_utils_test
