// The assigned images of an element or article over a stand-in source and view: the collection
// order and captions, the media-type filter of customer edition 13 with its newest-first order,
// hidden images, single-image failures, the selection across loads, the queries the palette
// asks, and the cell size under the information lines.
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTImageList.h"
#include "base/core/object/ZTErrors.h"
#include "modules/pictures/PictErrors.h"
#include "modules/picturesui/models/AssignImagesImageListData.h"
#include "tests/modules/picturesui/AssignedImagesFakes.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace assign_images_image_list_data_test {

using namespace vesk::modPict;
using namespace assigned_images_fakes;
using testsupport::Narrow;

class AssignImagesImageListDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillDemo(source);
        list.SetView(&view);
    }
    int32_t LoadElement(int32_t reload = 1, int32_t showAll = 0) {
        return list.LoadAssignments(proKeyObj(kElement, kVariant), artKeyObj(0, 0), reload, showAll);
    }
    std::vector<std::string> Captions() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(Narrow(list.GetImageAt(i)->GetCaption()));
        return out;
    }
    std::vector<int32_t> Selected() {
        ZTKeyArr keys;
        EXPECT_EQ(list.GetSelectedImageKeys(keys), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(keys.GetAt(i));
        return out;
    }

    Source source;
    FakeView view;
    AssignImagesImageListData list{source};
};

TEST_F(AssignImagesImageListDataTest, AnElementListsEachImageOnceInCollectionOrderWithItsSourceInTheCaption) {
    ASSERT_EQ(LoadElement(), 0);
    // The article's assignment comes first, so image 101 keeps its "A" caption; the hidden
    // image is shown to a user who may see every image.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"A2, kettle", "G, teapot", "E, cup", "3, saucer", "spoon",
                                                    "hidden"}));
    ZTKeyArr shown;
    ASSERT_EQ(list.GetShownImageKeys(shown), 0);
    EXPECT_EQ(shown.GetCount(), 6);
    EXPECT_EQ(shown.GetAt(0), 101);

    ASSERT_EQ(list.LoadAssignments(proKeyObj(0, 0), artKeyObj(kArticle, kVariant), 1, 0), 0);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"2, kettle", "spoon"}));
}

TEST_F(AssignImagesImageListDataTest, HiddenAndForbiddenImagesAreLeftOut) {
    source.maySeeAll = false;
    source.forbidden = {103};
    ASSERT_EQ(LoadElement(), 0);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"A2, kettle", "G, teapot", "3, saucer", "spoon"}));
}

TEST_F(AssignImagesImageListDataTest, TheThumbnailsAreGivenBackWhenTheListIsEmptiedAndForImagesLeftOut) {
    ZTBitMap *held = new ZTBitMap;
    ZTBitMapRef record;
    record.Attach(held);
    source.thumbnail = held;
    source.maySeeAll = false;
    ASSERT_EQ(LoadElement(), 0);
    ASSERT_EQ(list.GetCount(), 5) << "the hidden image is left out";
    // The record's count and one per listed image, however often the cells are drawn.
    for (int i = 0; i < 3; ++i)
        static_cast<void>(list.GetItem(0));
    EXPECT_LE(held->GetRefCount(), 1 + 5 + 1) << "the record, the images, the cell";
    EXPECT_GE(held->GetRefCount(), 1 + 5);
    list.ClearAssignments();
    source.thumbnail = nullptr;
    EXPECT_LE(held->GetRefCount(), 2) << "the record and at most the cell";
    record.Release();
    record.Detach();
}

TEST_F(AssignImagesImageListDataTest, CustomerEditionFiltersMediaTypesExactlyAndShowsPlainNamesNewestFirst) {
    source.customer = true;
    struct Case {
        const char16_t *types;
        int32_t showAll;
        std::vector<std::string> captions;
    };
    const std::vector<Case> cases = {
        // "JPEG " is not "JPEG": the listed names are not trimmed.
        {u"TIFF,JPEG", 0, {"saucer", "cup", "kettle", "hidden"}},
        {u"", 0, {"teapot", "saucer", "cup", "kettle", "hidden", "spoon"}},
        {u"TIFF,JPEG", 1, {"teapot", "saucer", "cup", "kettle", "hidden", "spoon"}},
    };
    for (const Case &c : cases) {
        source.visibleTypes = c.types;
        ASSERT_EQ(LoadElement(1, c.showAll), 0);
        EXPECT_EQ(Captions(), c.captions) << Narrow(ZTWString(c.types)) << " show all " << c.showAll;
        EXPECT_EQ(list.IsCustomerEdition(), 1);
    }
}

TEST_F(AssignImagesImageListDataTest, AnImageThatCannotBeReadIsReportedAndTheOthersStayListed) {
    source.images[103].failure = PictErr::ASSET_EXPIRED;
    source.images[105].failure = PictErr::ASSET_DELETED;
    EXPECT_EQ(LoadElement(), PictErr::ASSET_EXPIRED);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"A2, kettle", "G, teapot", "3, saucer", "hidden"}));

    // A deleted image disappears without an error; a failing collection empties the list.
    source.images[103].failure = 0;
    EXPECT_EQ(LoadElement(), 0);
    EXPECT_EQ(list.GetCount(), 5);
    source.collectAnswer = ZTErr::ALLOCERR;
    EXPECT_EQ(LoadElement(), ZTErr::ALLOCERR);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(AssignImagesImageListDataTest, TheSelectionFollowsTheImagesAcrossReloadsAndIsDroppedForAnotherObject) {
    ASSERT_EQ(LoadElement(), 0);
    ZTKeyArr wanted;
    ZTDiscard(wanted.Add(104), "a test list");
    ZTDiscard(wanted.Add(999), "not listed");
    ASSERT_EQ(list.SelectImages(wanted), 0);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{104}));

    // The same keys without reload change nothing.
    const int32_t collects = source.collects;
    ASSERT_EQ(LoadElement(0), 0);
    EXPECT_EQ(source.collects, collects);

    // A reload finds the image again at its new place.
    source.elementAssignments.DeleteAt(0);
    ASSERT_EQ(LoadElement(1), 0);
    EXPECT_EQ(Selected(), (std::vector<int32_t>{104}));
    EXPECT_EQ(view.selected, (std::set<int32_t>{2}));

    ASSERT_EQ(list.LoadAssignments(proKeyObj(0, 0), artKeyObj(kArticle, kVariant), 0, 0), 0);
    EXPECT_TRUE(Selected().empty());

    // Logged out, the list empties even with keys.
    source.loggedIn = false;
    ASSERT_EQ(LoadElement(), 0);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(AssignImagesImageListDataTest, TheQueriesOfThePaletteReadTheCollectedAssignments) {
    ASSERT_EQ(LoadElement(), 0);
    // Image 101 is shown through its article assignment; its element-type assignments are the
    // element's own one.
    view.selected = {0, 1};
    ZTObjArr assignments;
    ASSERT_EQ(list.GetSelectedAssignments(1, assignments), 0);
    ASSERT_EQ(assignments.GetCount(), 1);
    const auto &own = static_cast<const bozKeyObj &>(*assignments.GetAt(0));
    EXPECT_EQ(own.bozbldkeyi, 101);
    EXPECT_EQ(own.bozobjkeyi, kElement);
    ASSERT_EQ(list.GetSelectedAssignments(2, assignments), 0);
    ASSERT_EQ(assignments.GetCount(), 1);
    EXPECT_EQ(static_cast<const bozKeyObj &>(*assignments.GetAt(0)).bozobjkeyi, kArticle);

    struct At {
        int32_t index;
        int16_t type;
        int32_t image;
    };
    for (const At &at : std::vector<At>{{-1, 1, 0}, {6, 1, 0}, {0, 1, 0}, {0, 2, 101}, {1, 1, 0}, {3, 1, 104}}) {
        const bozKeyObj key = list.GetAssignmentKeyAt(at.index, at.type);
        EXPECT_EQ(key.bozbldkeyi, at.image) << "index " << at.index << " type " << at.type;
    }

    EXPECT_TRUE(list.HasElementAssignment(proKeyObj(kElement, kVariant)));
    EXPECT_TRUE(list.HasArticleAssignment(artKeyObj(kArticle, kVariant)));
    EXPECT_FALSE(list.HasArticleAssignment(artKeyObj(kArticle + 1, kVariant)));
    ZTKeyArr images;
    ZTDiscard(images.Add(103), "a test list");
    EXPECT_TRUE(list.IsAssignedAs(images, 1));
    EXPECT_FALSE(list.IsAssignedAs(images, 2));
}

TEST(AssignedThumbCellTest, TheCellGrowsByTwelveForEachInformationLine) {
    struct Case {
        int32_t size, lines;
        int16_t width, height;
    };
    for (const Case &c : std::vector<Case>{{100, 3, 100, 136}, {80, 0, 80, 80}, {120, 1, 120, 132}}) {
        const AssignedCellSize cell = AssignedThumbCell(c.size, c.lines);
        EXPECT_EQ(cell.width, c.width);
        EXPECT_EQ(cell.height, c.height) << c.size << " with " << c.lines;
    }
}

} // namespace assign_images_image_list_data_test
