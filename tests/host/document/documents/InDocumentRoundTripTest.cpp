// A document made through the document utilities, with pages inserted, a section numbered from 5,
// tagged ruler guides and bleed guides, saved into a temporary folder, closed and opened again: its
// pages, sections and guides are as they were. Deleting a page outside the pages deletes nothing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/io/file/ZTWPath.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/pages/InGuideUtils.h"
#include "host/document/documents/pages/InPageRefUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/model/documents/HostLayers.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/sys/FileSystem.h"
#include "tests/host/document/documents/GuideCommandHost.h"
#include "tests/support/HostDriver.h"
#include "tests/support/TempFolder.h"

namespace in_document_round_trip_test {

constexpr int16_t kVertical = 0, kHorizontal = 1;

// What the test compares before and after the file: pages per spread, the sections and every
// guide of every spread and page.
struct Snapshot {
    std::vector<size_t> pagesPerSpread;
    std::vector<std::pair<int32_t, int32_t>> sections;
    std::vector<std::vector<std::pair<double, int32_t>>> guides;
    bool operator==(const Snapshot &) const = default;
};

class InDocumentRoundTripTest : public testing::Test {
protected:
    InDocumentRoundTripTest() { guidecommandhost::RegisterGuideCommands(host.Host()); }

    Snapshot Take(IDataBase *db) {
        Snapshot s;
        const UIDRef doc(db, db->GetRootUID());
        std::vector<UIDRef> owners;
        for (UID spread : host.Spreads(db)) {
            s.pagesPerSpread.push_back(host.Pages(db, spread).size());
            owners.emplace_back(db, spread);
            for (UID page : host.Pages(db, spread))
                owners.emplace_back(db, page);
        }
        InterfacePtr<IDocSectionRoster> list(
            static_cast<IDocSectionRoster *>(db->Instantiate(db->GetRootUID(), IDocSectionRoster::kDefaultIID)));
        for (int32_t i = 0; list && i < list->GetSectionCount(); ++i) {
            InterfacePtr<IDocSectionRoster> section(static_cast<IDocSectionRoster *>(
                db->Instantiate(list->GetNthSection(i), IDocSectionRoster::kDefaultIID)));
            UID page = kInvalidUID;
            section->GetFirstPage(page);
            s.sections.emplace_back(InPageRefUtils::GetPageIndex(doc, UIDRef(db, page)), section->GetFirstPageNumber());
        }
        for (const UIDRef &owner : owners) {
            const bool isPage = InPageRefUtils::GetPageIndex(doc, owner) >= 0;
            std::vector<std::pair<double, int32_t>> guides;
            for (int16_t orientation : {kVertical, kHorizontal}) {
                const int32_t n = isPage ? InGuideUtils::CountPageGuides(owner, orientation, 0)
                                         : InGuideUtils::CountSpreadGuides(owner, orientation, 0);
                for (int32_t k = 0; k < n; ++k) {
                    IxGuideInfo info;
                    EXPECT_EQ(isPage ? InGuideUtils::GetPageGuide(owner, orientation, k, info)
                                     : InGuideUtils::GetSpreadGuide(owner, orientation, k, info),
                              0);
                    guides.emplace_back(info.GetPosition(), info.GetTag());
                }
            }
            s.guides.push_back(guides);
        }
        return s;
    }

    testsupport::HostDriver host;
    testsupport::TempFolder folder{"roundtrip"};
};

TEST_F(InDocumentRoundTripTest, PagesSectionsAndGuidesComeBackFromTheSavedFile) {
    IxUIDRef handle;
    ASSERT_EQ(InDocUtils::NewDocument(612, 792, 2, handle), 0);
    ASSERT_FALSE(handle.IsNull());
    const UIDRef doc = IxUIDRefToUIDRef(handle);
    IDataBase *db = doc.GetDataBase();
    ASSERT_NE(hostsim::HostLayers::AddLayer(db, u"Guides"), kInvalidUID);

    // Pages: one more at the front of the second spread, then a section of three pages from 5.
    ASSERT_EQ(InPageRefUtils::InsertPage(doc, UIDRef(db, host.Spreads(db)[1]), 0, UIDRef()), 0);
    ASSERT_EQ(InPageRefUtils::AppendSection(doc, 5, 7, UIDRef()), 0);
    ASSERT_EQ(InPageRefUtils::GetPageCount(doc), 6);

    // Tagged guides on a page and on a spread, an untagged one, and bleed guides.
    const UIDRef page = InPageRefUtils::GetPageAt(doc, 4);
    const UIDRef last = InPageRefUtils::GetSpreadOfPage(doc, 4);
    ASSERT_EQ(InGuideUtils::CreatePageGuide(page, kHorizontal, IxGuideInfo(72, 11)), 0);
    ASSERT_EQ(InGuideUtils::CreatePageGuide(page, kVertical, IxGuideInfo(36.6, 12)), 0);
    ASSERT_EQ(InGuideUtils::CreateSpreadGuide(last, kVertical, IxGuideInfo(-20, 0)), 0);
    ASSERT_EQ(InGuideUtils::CreateBleedingEdgeGuides(last, 1, IxGuideInfo(8.5, 3)), 0);
    ASSERT_EQ(InGuideUtils::CreateBleedingEdgeGuides(InPageRefUtils::GetSpreadOfPage(doc, 0), 0, IxGuideInfo(3, 3)), 0);

    const Snapshot before = Take(db);
    ASSERT_EQ(before.sections, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {3, 5}}));
    ASSERT_EQ(before.pagesPerSpread, (std::vector<size_t>{1, 2, 3}));
    size_t guides = 0;
    for (const auto &owned : before.guides)
        guides += owned.size();
    // Two page guides, one spread guide, three bleed guides on the last spread and four on the first.
    ASSERT_EQ(guides, 10u);

    std::u16string text;
    ASSERT_TRUE(psys::MapToWindowsPath(folder.Local("roundtrip.indd"), text));
    const ZTWPath path(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE);
    ASSERT_EQ(InDocUtils::SaveDocumentAs(handle, path), 0);
    ASSERT_EQ(InDocUtils::CloseDocument(handle), 0);
    EXPECT_FALSE(host.IsOpen(db));

    IxUIDRef reopened;
    ASSERT_EQ(InDocUtils::OpenDocument(path, reopened, 1), 0);
    IDataBase *again = IxUIDRefToUIDRef(reopened).GetDataBase();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Take(again), before);

    // Page -1 and the page after the last delete nothing.
    const UIDRef reopenedDoc(again, again->GetRootUID());
    for (int32_t index : {-1, InPageRefUtils::GetPageCount(reopenedDoc)})
        EXPECT_EQ(InPageRefUtils::DeletePage(reopenedDoc, index), 0x90002) << index;
    EXPECT_EQ(Take(again), before);
}

} // namespace in_document_round_trip_test
