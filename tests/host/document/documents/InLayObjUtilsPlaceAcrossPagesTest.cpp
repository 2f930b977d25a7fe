// Layout objects placed across the pages of a document: relative pages from a base page with the
// last page as the limit, a point choosing the base page, new items behind given ones, object
// style colours through the replacement handler, and a page item replaced by a layout object.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InLayoutUtils.h"
#include "host/core/InPageUtils.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InStoryUtils.h"
#include "host/document/documents/common/InStoryDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/layout/InObjectStyle.h"
#include "host/values/layout/InPageItem.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "tests/host/StoryRangeDoc.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/host/values/layout/PageItemFixtures.h"
#include "tests/support/ScopedSlot.h"

namespace in_lay_obj_utils_place_across_pages_test {

// Four pages on three spreads (1, 2 and 1 pages).
struct FourPages : hosttest::StoryRangeDoc {
    FourPages() {
        EXPECT_NE(host.AddSpread(doc, 2), kInvalidUID);
        EXPECT_NE(host.AddSpread(doc, 1), kInvalidUID);
        for (UID spread : host.Spreads(doc))
            for (UID page : host.Pages(doc, spread))
                pages.push_back(page);
        EXPECT_EQ(pages.size(), 4u);
    }
    ZTRealPoint Origin(int32_t page) const {
        ZTRealPoint origin;
        EXPECT_EQ(InLayoutUtils::GetPageOrigin(Ref(pages[size_t(page)]), origin), 0);
        return origin;
    }
    // The 0-based page an item lies on and its top-left corner on that page.
    int32_t PageOf(const IxUIDRef &item) const {
        IxLayObjInfo info;
        EXPECT_EQ(InPageUtils::GetItemPageInfo(item, 0, info, 0), 0);
        return info.GetPageNum() - 1;
    }
    ZTRealPoint OnPage(const IxUIDRef &item) const {
        ZTRealRect bounds;
        EXPECT_EQ(InLayoutUtils::GetItemBounds(item, bounds), 0);
        const ZTRealPoint origin = Origin(PageOf(item));
        return ZTRealPoint(bounds.left - origin.x, bounds.top - origin.y);
    }
    std::vector<UID> pages;
};

// Two frames on relative pages 0 and 1.
IxLayObjInImpl TwoPages() {
    IxLayObjInImpl layObj;
    EXPECT_EQ(layObj.pageItems.AddCopy(pageitemfixtures::Frame(1, 10, 20, 60, 50, 0)), 0);
    EXPECT_EQ(layObj.pageItems.AddCopy(pageitemfixtures::Frame(2, 30, 40, 90, 80, 1)), 0);
    return layObj;
}

void ExpectAt(const FourPages &t, const IxUIDRef &item, int32_t page, double x, double y) {
    EXPECT_EQ(t.PageOf(item), page);
    const ZTRealPoint at = t.OnPage(item);
    EXPECT_NEAR(at.x, x, 1e-6);
    EXPECT_NEAR(at.y, y, 1e-6);
}

TEST(InLayObjUtilsPlaceAcrossPagesTest, RelativePagesFollowTheBasePageUpToTheLast) {
    struct Case {
        int32_t pageIndex;
        int32_t first, second;
    };
    const Case cases[] = {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 3}, {9, 3, 3}, {-4, 0, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pageIndex);
        FourPages t;
        IxLayObjInImpl layObj = TwoPages();
        IxUIDRefList created;
        ASSERT_EQ(InLayObjDocUtils::PutLayObjIntoDoc(t.Document(), layObj, 0, c.pageIndex, nullptr, nullptr, nullptr,
                                                     &created, nullptr),
                  0);
        ASSERT_EQ(created.GetCount(), 2);
        ExpectAt(t, *created.GetAt(0), c.first, 10, 20);
        ExpectAt(t, *created.GetAt(1), c.second, 30, 40);
    }
}

TEST(InLayObjUtilsPlaceAcrossPagesTest, APointChoosesTheBasePageAndTakesTheFirstPagesCorner) {
    FourPages t;
    IxLayObjInImpl layObj = TwoPages();
    // Page 1 is the first page of the second spread; the page index asked for does not count.
    const ZTRealPoint origin = t.Origin(1);
    const ZTRealPoint point(origin.x + 100, origin.y + 120);
    IxUIDRefList created;
    ASSERT_EQ(
        InLayObjDocUtils::PutLayObjIntoDoc(t.Document(), layObj, 0, 3, &point, nullptr, nullptr, &created, nullptr), 0);
    ASSERT_EQ(created.GetCount(), 2);
    ExpectAt(t, *created.GetAt(0), 1, 100, 120);
    ExpectAt(t, *created.GetAt(1), 2, 30, 40);
}

TEST(InLayObjUtilsPlaceAcrossPagesTest, NewItemsGoBehindTheListedItemOfTheirSpread) {
    FourPages t;
    // The fixture's text frame lies on page 0; a second frame on page 1.
    const UID other =
        t.host.Frame(t.doc, t.host.LayerOf(t.doc, 1), PMRect(t.Origin(1).x + 5, 5, t.Origin(1).x + 50, 50));
    ASSERT_NE(other, kInvalidUID);
    IxUIDRefList behind;
    ASSERT_EQ(behind.Add(t.Ref(other)), 0);
    ASSERT_EQ(behind.Add(t.Ref(t.frame)), 0);
    IxLayObjInImpl layObj = TwoPages();
    IxUIDRefList created;
    ASSERT_EQ(
        InLayObjDocUtils::PutLayObjIntoDoc(t.Document(), layObj, 0, 0, nullptr, &behind, nullptr, &created, nullptr),
        0);
    ASSERT_EQ(created.GetCount(), 2);
    EXPECT_LT(InLayObjUtils::GetStackPosition(*created.GetAt(0)), InLayObjUtils::GetStackPosition(t.Ref(t.frame)));
    EXPECT_LT(InLayObjUtils::GetStackPosition(*created.GetAt(1)), InLayObjUtils::GetStackPosition(t.Ref(other)));

    // Without a list new items go in front.
    IxLayObjInImpl again = TwoPages();
    ASSERT_EQ(
        InLayObjDocUtils::PutLayObjIntoDoc(t.Document(), again, 0, 0, nullptr, nullptr, nullptr, &created, nullptr), 0);
    EXPECT_GT(InLayObjUtils::GetStackPosition(*created.GetAt(0)), InLayObjUtils::GetStackPosition(t.Ref(t.frame)));
}

TEST(InLayObjUtilsPlaceAcrossPagesTest, TheBehindItemIsTakenOnThePageTheItemGoesTo) {
    // A layout object whose first page is its relative page 1, put from page index 0: base page 1.
    // Its items go to pages 1 and 2, both on the second spread; page 3 is the third spread.
    FourPages t;
    const UID second =
        t.host.Frame(t.doc, t.host.LayerOf(t.doc, 1), PMRect(t.Origin(1).x + 5, 5, t.Origin(1).x + 50, 50));
    // The third spread's listed item lies in front of two others there.
    for (int32_t k = 0; k < 2; ++k)
        ASSERT_NE(t.host.Frame(t.doc, t.host.LayerOf(t.doc, 2), PMRect(t.Origin(3).x, 60, t.Origin(3).x + 9, 69)),
                  kInvalidUID);
    const UID third =
        t.host.Frame(t.doc, t.host.LayerOf(t.doc, 2), PMRect(t.Origin(3).x + 5, 5, t.Origin(3).x + 50, 50));
    ASSERT_NE(second, kInvalidUID);
    ASSERT_NE(third, kInvalidUID);
    IxUIDRefList behind;
    ASSERT_EQ(behind.Add(t.Ref(third)), 0);
    ASSERT_EQ(behind.Add(t.Ref(second)), 0);
    IxLayObjInImpl layObj;
    ASSERT_EQ(layObj.pageItems.AddCopy(pageitemfixtures::Frame(1, 10, 20, 60, 50, 1)), 0);
    ASSERT_EQ(layObj.pageItems.AddCopy(pageitemfixtures::Frame(2, 30, 40, 90, 80, 2)), 0);
    IxUIDRefList created;
    ASSERT_EQ(
        InLayObjDocUtils::PutLayObjIntoDoc(t.Document(), layObj, 0, 0, nullptr, &behind, nullptr, &created, nullptr),
        0);
    ASSERT_EQ(created.GetCount(), 2);
    // Page 1 + 2 would name the third spread's item for an item that lies on the second spread.
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.PageOf(*created.GetAt(i)), 1 + i);
        EXPECT_LT(InLayObjUtils::GetStackPosition(*created.GetAt(i)), InLayObjUtils::GetStackPosition(t.Ref(second)));
    }
}

// Colour values and their writer, as the start-up table gives them.
struct Colours {
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    testsupport::ScopedSlot<IxAttributeMaker> colors{InAttributeColorMakerSlot, MakeInAttributeColor};
};

TEST(InLayObjUtilsPlaceAcrossPagesTest, TheHandlerReplacesTheObjectStylesColoursOnTheNewItem) {
    for (const bool withHandler : {false, true}) {
        SCOPED_TRACE(withHandler);
        FourPages t;
        Colours colours;
        IxLayObjInImpl layObj;
        InPageItem item = pageitemfixtures::Frame(1, 10, 20, 60, 50);
        item.objectStyleName = ZTWString(u"Boxed");
        ASSERT_EQ(layObj.pageItems.AddCopy(item), 0);
        InObjectStyle style;
        style.name = ZTWString(u"Boxed");
        ASSERT_EQ(style.graphicAttributes.SetFillColor(ZTWString(u"Paper")), 0);
        ASSERT_EQ(layObj.objectStyles.AddCopy(style), 0);
        IxLayObjReplaceHandler names;
        ASSERT_EQ(names.AddReplacement(IxLayObjReplaceHandler::ColorKind, ZTWString(u"Paper"), ZTWString(u"Black")), 0);
        IxUIDRefList created;
        ASSERT_EQ(InLayObjDocUtils::PutLayObjIntoDoc(t.Document(), layObj, 0, 0, nullptr, nullptr, nullptr, &created,
                                                     withHandler ? &names : nullptr),
                  0);
        ASSERT_EQ(created.GetCount(), 1);
        ZTWString fill;
        int16_t none = 0;
        double tint = 0;
        (void)InLayObjUtils::GetFillColor(*created.GetAt(0), fill, none, tint, 0);
        EXPECT_EQ(fill == ZTWString(u"Black"), withHandler);
    }
}

// A document whose items keep the plug-in's slugs, with the layout-object model of the host kind.
struct SlugDoc {
    SlugDoc() {
        doc = storage.driver.NewDocument("replace");
        layer = storage.driver.LayerOf(doc);
    }
    IxUIDRef Ref(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    IxUIDRef Document() const { return Ref(doc->GetRootUID()); }
    storagetest::StorageHost storage;
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    // The stacking bookkeeping files the items behind which new ones go by their parents.
    testsupport::ScopedSlot<IxLayObjUtilsHost> placing{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    IDataBase *doc = nullptr;
    UID layer = kInvalidUID;
};

TEST(InLayObjUtilsPlaceAcrossPagesTest, AReplacedFreeItemLeavesItsPlaceStackingAndName) {
    SlugDoc t;
    const UID back = t.storage.driver.Frame(t.doc, t.layer, PMRect(10, 10, 20, 20));
    const UID old = t.storage.driver.Frame(t.doc, t.layer, PMRect(40, 60, 90, 100));
    const UID front = t.storage.driver.Frame(t.doc, t.layer, PMRect(200, 200, 220, 220));
    ASSERT_NE(back, kInvalidUID);
    ASSERT_NE(old, kInvalidUID);
    ASSERT_NE(front, kInvalidUID);
    IxBoxNameSlug name(ZTWString(u"Headline"), 0);
    ASSERT_EQ(InSlugUtils::WriteSlug(t.Ref(old), name), 0);
    ZTRealRect oldBounds;
    ASSERT_EQ(InLayoutUtils::GetItemBounds(t.Ref(old), oldBounds), 0);

    IxLayObj layObj(1);
    auto *impl = static_cast<IxLayObjInImpl *>(layObj.GetImpl());
    ASSERT_NE(impl, nullptr);
    ASSERT_EQ(impl->pageItems.AddCopy(pageitemfixtures::Frame(1, 0, 0, 30, 30)), 0);
    IxUIDRefList created;
    ASSERT_EQ(InLayObjDocUtils::ReplaceBoxByLayObj(t.Document(), t.Ref(old), layObj, nullptr, &created, nullptr), 0);
    ASSERT_EQ(created.GetCount(), 1);
    const IxUIDRef made = *created.GetAt(0);
    ZTRealRect bounds;
    ASSERT_EQ(InLayoutUtils::GetItemBounds(made, bounds), 0);
    EXPECT_NEAR(bounds.left, oldBounds.left, 1e-6);
    EXPECT_NEAR(bounds.top, oldBounds.top, 1e-6);
    EXPECT_NEAR(bounds.right - bounds.left, 30, 1e-6);
    // Between the item that was behind the old one and the one that was in front of it.
    EXPECT_LT(InLayObjUtils::GetStackPosition(made), InLayObjUtils::GetStackPosition(t.Ref(front)));
    EXPECT_GT(InLayObjUtils::GetStackPosition(made), InLayObjUtils::GetStackPosition(t.Ref(back)));
    IxBoxNameSlug read;
    ASSERT_EQ(InSlugUtils::ReadSlug(made, read), 1);
    EXPECT_EQ(read.GetName(), ZTWString(u"Headline"));
    IxUIDRefList items;
    (void)InLayObjUtils::GetDocumentItems(t.Document(), items, 0);
    EXPECT_EQ(items.GetCount(), 3);
    EXPECT_LT(items.Find(t.Ref(old)), 0);
}

TEST(InLayObjUtilsPlaceAcrossPagesTest, AReplacedAnchoredItemLeavesItsTextPosition) {
    hosttest::StoryRangeDoc t;
    IxLayObjInImpl anchored;
    ASSERT_EQ(anchored.pageItems.AddCopy(pageitemfixtures::Frame(1, 0, 0, 20, 20)), 0);
    IxUIDRefList items;
    ASSERT_EQ(InStoryDocUtils::PutIntoDocImpl(anchored, t.Ref(t.story), 5, nullptr, &items), 0);
    ASSERT_EQ(items.GetCount(), 1);
    const IxUIDRef old = *items.GetAt(0);

    IxLayObj layObj(1);
    auto *impl = static_cast<IxLayObjInImpl *>(layObj.GetImpl());
    ASSERT_NE(impl, nullptr);
    ASSERT_EQ(impl->pageItems.AddCopy(pageitemfixtures::Frame(1, 0, 0, 30, 10)), 0);
    IxUIDRefList created;
    ASSERT_EQ(InLayObjDocUtils::ReplaceBoxByLayObj(t.Document(), old, layObj, nullptr, &created, nullptr), 0);
    ASSERT_EQ(created.GetCount(), 1);
    IxUIDRef frame;
    int32_t position = -1;
    InLayObjUtils::GetAnchorFrame(frame, *created.GetAt(0), position);
    EXPECT_EQ(frame, t.Ref(t.frame));
    EXPECT_EQ(position, 5);
    EXPECT_FALSE(t.doc->IsValidUID(IxUIDRefToUIDRef(old).GetUID()));
    // One anchor in the text: the old one went with its item.
    const std::u16string text = t.host.StoryText(t.doc, t.story);
    EXPECT_EQ(std::count(text.begin(), text.end(), u'\xFFFC'), 1);
}

} // namespace in_lay_obj_utils_place_across_pages_test
