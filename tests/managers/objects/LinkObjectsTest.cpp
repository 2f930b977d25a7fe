// Overlay links, multimedia links and image uses made from the rows the real table managers read
// from the demo database: geometry, row changes and deletion states, and which links and uses
// their selectors pick and in what order.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/bvwData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "datamodel/proData.h"
#include "managers/objects/ImageUsage.h"
#include "managers/objects/ImageUsageArr.h"
#include "managers/objects/LImageUseSelector.h"
#include "managers/objects/MultyMediaLinkSelector.h"
#include "managers/objects/OverlayLinkSelector.h"
#include "managers/proxies/ClientLovMgr.h"
#include "managers/proxies/ClientMlkMgr.h"
#include "managers/objects/LImageUse.h"
#include "managers/objects/MultyMediaLink.h"
#include "managers/objects/OverlayLink.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace link_objects_test {

using demosession::S;

// Each test starts from rows loaded through the client managers and then works on objects built
// from them in memory. The helpers report a failed load with EXPECT, because the ASSERT macros
// only work in functions returning void. A test therefore carries on after a failed load, with a
// default row or an empty map.
class LinkObjectsTest : public domaindoubles::DomainSession {
protected:
    // The row is returned by value, so a test can alter its fields freely and load the same key
    // again for an untouched row.
    lovData Overlay(int32_t lovkeyi) {
        ClientLovMgr rows(factory);
        lovData row;
        EXPECT_EQ(rows.LoadByKey(lovKeyObj(lovkeyi), row), 0) << log.All();
        return row;
    }
    // The demo element's multimedia links of every variant, by image.
    std::map<int32_t, mlkData> Media() {
        ClientMlkMgr rows(factory);
        ZTKeyArr elements;
        elements.Add(7800200);
        ZTObjArr found;
        EXPECT_EQ(rows.LoadByProList(elements, 0, found), 0) << log.All();
        std::map<int32_t, mlkData> out;
        for (int32_t i = 0; i < found.GetCount(); ++i) {
            const auto *row = static_cast<const mlkData *>(found.GetAt(i));
            // The row is copied, so the map does not depend on the list, which ends with this
            // function. The image key is the map key, so two links to one image would collapse
            // into one entry.
            out[row->mlkbldkeyi] = *row;
        }
        return out;
    }
};

ZTObjArr Elements(std::initializer_list<std::pair<int32_t, int32_t>> keys) {
    ZTObjArr out;
    for (const auto &[element, variant] : keys)
        out.Add(proKeyObj(element, variant));
    return out;
}

// The expected numbers are exact in binary floating point, so plain EXPECT_EQ is enough here. A
// value such as 0.1 would need a tolerance.
TEST_F(LinkObjectsTest, OverlayGeometryFromFixedPointColumns) {
    const OverlayLink video(factory, Overlay(7800600));
    // None of the expected results is 0, so an output argument left unwritten fails its check.
    double x = 0, y = 0, width = 0, height = 0;
    int32_t page = 0;
    video.GetPosition(x, y, page);
    video.GetSize(width, height);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, -0.5);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(width, 2.0);
    EXPECT_EQ(height, 1.5);
    EXPECT_EQ(video.Hash(), 7800600);
    EXPECT_EQ(video.GetClassId(), 4581);

    // A negative page number keeps its sign.
    lovData row = Overlay(7800602);
    row.lovsnrs = -3;
    // The comma operator runs GetPosition first and then yields page as the value to compare. The
    // outer parentheses keep the macro from splitting the expression at its commas.
    EXPECT_EQ((OverlayLink(factory, row).GetPosition(x, y, page), page), -3);
}

// One link goes through states 1, 2, 4 and 2 again, so each block depends on the one before it. In
// these tests 1 is an unchanged row, 2 a changed one, 3 a new one and 4 a deleted one.
TEST_F(LinkObjectsTest, RowChangesAndDeletionOfLinks) {
    OverlayLink link(factory, Overlay(7800601));
    ASSERT_EQ(link.GetState(), 1);
    // The row is loaded afresh, so equality has to be decided by the column values and not by the
    // identity of the row object.
    link.SetData(Overlay(7800601));
    EXPECT_EQ(link.GetState(), 1) << "an equal row changes nothing";

    lovData moved = Overlay(7800601);
    moved.lovkeyi = 7800609; // only the key differs
    link.SetData(moved);
    EXPECT_EQ(link.GetState(), 2);
    lovData out;
    EXPECT_EQ(link.GetData(out), 0);
    EXPECT_EQ(out.lovkeyi, 7800609);
    EXPECT_EQ(S(out.lovbezc), "Coast map");

    // Deleting twice and undoing once brings the state from before the deletion back.
    link.SetDeleted(1);
    EXPECT_EQ(link.GetState(), 4);
    // The second deletion must not overwrite the remembered state. If it saved the current 4 in
    // place of 2, the undo below would leave the link deleted.
    link.SetDeleted(1);
    link.SetDeleted(0);
    EXPECT_EQ(link.GetState(), 2);

    // A new link ends deleted too; undoing gives it back as new.
    OverlayLink fresh(factory, Overlay(7800600));
    // A link built from a row starts in state 1, so the state for a new link has to be set by
    // hand.
    fresh.State().SetState(3);
    fresh.SetDeleted(1);
    EXPECT_EQ(fresh.GetState(), 4);
    fresh.SetDeleted(0);
    EXPECT_EQ(fresh.GetState(), 3);

    // A copy keeps the row and both states; its count starts at 0.
    link.AddRef();
    link.SetDeleted(1);
    std::unique_ptr<ZTObject> copy(link.Clone());
    auto *copied = static_cast<OverlayLink *>(copy.get());
    EXPECT_EQ(copied->GetCount(), 0);
    EXPECT_EQ(copied->GetState(), 4);
    // The copy needs the saved state as well as the current one, since without it undoing the
    // deletion on the copy could not return to 2.
    EXPECT_EQ(copied->GetSavedState(), 2);
    EXPECT_EQ(copied->GetData().lovkeyi, 7800609);
}

TEST_F(LinkObjectsTest, OverlaySelectorCases) {
    OverlayLink all(factory, Overlay(7800600));   // element 7800200, every variant
    OverlayLink coast(factory, Overlay(7800601)); // element 7800200, variant 7800101
    OverlayLink paddle(factory, Overlay(7800602));
    // This link has the same row as the first one, so a different answer for the two can only come
    // from the deletion.
    OverlayLink gone(factory, Overlay(7800600));
    gone.SetDeleted(1);

    struct Case {
        const char *what;
        ZTObjArr keys;
        // A 0 in key or variant leaves that filter off.
        int32_t key, variant, includeDeleted;
        std::vector<int32_t> expected; // of all, coast, paddle, gone
    };
    // A link matches when its element is listed and it is either valid for every variant or tied
    // to the listed one. With {7800200, 7800101} both the first link and the coast link match. The
    // variant filter 7800100 then drops the coast link, which belongs to 7800101, and keeps the
    // link for every variant.
    Case cases[] = {
        {"empty list", Elements({}), 0, 0, 0, {0, 0, 0, 0}},
        {"element in the base variant", Elements({{7800200, 7800100}}), 0, 0, 0, {1, 0, 0, 0}},
        {"element in the coast variant", Elements({{7800200, 7800101}}), 0, 0, 0, {1, 1, 0, 0}},
        {"both elements", Elements({{7800201, 7800100}, {7800200, 7800101}}), 0, 0, 0, {1, 1, 1, 0}},
        {"key filter", Elements({{7800200, 7800101}}), 7800601, 0, 0, {0, 1, 0, 0}},
        {"variant filter", Elements({{7800200, 7800101}}), 0, 7800100, 0, {1, 0, 0, 0}},
        {"deleted included", Elements({{7800200, 7800100}}), 0, 0, 1, {1, 0, 0, 1}},
    };
    for (Case &c : cases) {
        // A new selector for each case keeps the filters of one case from leaking into the next.
        OverlayLinkSelector selector(c.keys);
        selector.keyFilter = c.key;
        selector.variantFilter = c.variant;
        selector.includeDeleted = c.includeDeleted;
        const std::vector<int32_t> got = {selector.Match(&all), selector.Match(&coast), selector.Match(&paddle),
                                          selector.Match(&gone)};
        EXPECT_EQ(got, c.expected) << c.what;
    }

    // Another class with the same key values is never an overlay link.
    OverlayLinkSelector selector(Elements({{7800200, 7800100}}));
    const proKeyObj lookalike(7800600, 0);
    EXPECT_EQ(selector.Match(&lookalike), 0);
    EXPECT_EQ(selector.Match(nullptr), 0);
    EXPECT_EQ(selector.Compare(&all, &coast), -1);
    EXPECT_EQ(selector.Compare(&coast, &all), 1);
    // Both links hold the same row and differ only in state, so deletion has no influence on the
    // order.
    EXPECT_EQ(selector.Compare(&all, &gone), 0);
}

TEST_F(LinkObjectsTest, MultimediaLinksStateAndNumber) {
    const std::map<int32_t, mlkData> media = Media();
    // The check stops the test early, since at() throws when a key is absent. It also notices two
    // links that share an image and so fell together in the map.
    ASSERT_EQ(media.size(), 2u);
    MultyMediaLink clip(factory, media.at(7800700));
    EXPECT_EQ(clip.Hash(), 1) << "the link type";
    EXPECT_EQ(clip.GetClassId(), 4574);

    clip.SetData(media.at(7800700));
    clip.SetNumber(2);
    EXPECT_EQ(clip.GetState(), 1) << "the same row and number change nothing";
    clip.SetDeleted(1);
    EXPECT_EQ(clip.GetState(), 4);
    // Undoing returns to 1 and not to 2, so a deletion that was taken back leaves no change
    // behind.
    clip.SetDeleted(0);
    EXPECT_EQ(clip.GetState(), 1);
    clip.SetNumber(5);
    EXPECT_EQ(clip.GetState(), 2);
    EXPECT_EQ(clip.GetData().mlknums, 5);

    MultyMediaLink other(factory, media.at(7800701));
    // The target was loaded from another row in state 1, so both the image key and the state 2
    // must have come from the assignment.
    other = clip;
    EXPECT_EQ(other.GetData().mlkbldkeyi, 7800700);
    EXPECT_EQ(other.GetState(), 2);
}

TEST_F(LinkObjectsTest, MultimediaSelectorCasesAndOrder) {
    const std::map<int32_t, mlkData> media = Media();
    MultyMediaLink clip(factory, media.at(7800700)); // every variant, type 1, number 2
    MultyMediaLink map(factory, media.at(7800701));  // coast variant, type 2, number 1

    struct Case {
        const char *what;
        ZTObjArr keys;
        int16_t type;
        int32_t typeValue, variant;
        std::vector<int32_t> expected; // clip, map
    };
    // Here -1 as type and 0 as type value or variant switch the filter off. The type value is
    // compared with the link's hash, which is its link type, so 1 picks the clip alone, just as
    // type 2 picks the map alone.
    Case cases[] = {
        {"empty list", Elements({}), -1, 0, 0, {0, 0}},
        {"base variant", Elements({{7800200, 7800100}}), -1, 0, 0, {1, 0}},
        {"coast variant", Elements({{7800200, 7800101}}), -1, 0, 0, {1, 1}},
        {"link type 2", Elements({{7800200, 7800101}}), 2, 0, 0, {0, 1}},
        {"hash value 1", Elements({{7800200, 7800101}}), -1, 1, 0, {1, 0}},
        {"variant key", Elements({{7800200, 7800101}}), -1, 0, 7800100, {1, 0}},
        {"other element", Elements({{7800201, 7800100}}), -1, 0, 0, {0, 0}},
    };
    for (Case &c : cases) {
        MultyMediaLinkSelector selector(c.keys, c.type);
        selector.typeValue = c.typeValue;
        selector.variantKey = c.variant;
        EXPECT_EQ((std::vector<int32_t>{selector.Match(&clip), selector.Match(&map)}), c.expected) << c.what;
    }
    MultyMediaLinkSelector selector(Elements({{7800200, 7800101}}));
    EXPECT_EQ(selector.linkType, -1);
    map.SetDeleted(1);
    EXPECT_EQ(selector.Match(&map), 0);
    selector.includeDeleted = 1;
    EXPECT_EQ(selector.Match(&map), 1);

    // By link type first, then by number.
    EXPECT_EQ(selector.Compare(&clip, &map), -1);
    MultyMediaLink second(factory, media.at(7800700));
    second.SetNumber(1);
    // Both links have type 1, so the numbers decide: 2 comes after 1.
    EXPECT_EQ(selector.Compare(&clip, &second), 1);
    EXPECT_EQ(selector.Compare(&second, &second), 0);
}

// These uses are built from keys alone, given as object, usage type, variant and image. The class
// of the key passed to a selector decides the usage type it looks for: 1 for a template key, 0 for
// a component key.
TEST_F(LinkObjectsTest, ImageUsesFromKeysAndTheirSelectors) {
    // A component-template use in variant type 7 and a component use in catalogue variant 100.
    LImageUse templateUse(factory, bvwKeyObj(2489, 1, 7, 4000));
    EXPECT_EQ(templateUse.GetData().bvwbldkeyi, 4000);
    EXPECT_EQ(templateUse.GetData().bvwtyps, 1);
    EXPECT_EQ(templateUse.GetState(), 1);
    EXPECT_EQ(templateUse.Hash(), 2489);
    LImageUse componentUse(factory, bvwKeyObj(3000, 0, 100, 4000));

    LImageUseSelector ofTemplate(kypKeyObj(2489, 0));
    EXPECT_EQ(ofTemplate.Match(&templateUse), 1) << "the variant of a template's use is not tested";
    EXPECT_EQ(ofTemplate.Match(&componentUse), 0);
    LImageUseSelector ofComponent(komKeyObj(3000, 101));
    EXPECT_EQ(ofComponent.Match(&componentUse), 0) << "another catalogue variant";
    // A variant of 0 in a component key accepts every catalogue variant, while 101 above rejected
    // the use in 100.
    LImageUseSelector anyVariant(komKeyObj(3000, 0));
    EXPECT_EQ(anyVariant.Match(&componentUse), 1);
    componentUse.SetDeleted(1);
    EXPECT_EQ(anyVariant.Match(&componentUse), 0);
    anyVariant.includeDeleted = 1;
    EXPECT_EQ(anyVariant.Match(&componentUse), 1);
    // By usage type before the object key.
    EXPECT_EQ(anyVariant.Compare(&componentUse, &templateUse), -1);

    // Assign takes every member; a copy starts with the state it had.
    bvwData row;
    row.bvwobjkeyi = 3001;
    row.bvwtyps = 0;
    row.bvwkavkeyi = 100;
    row.bvwbldkeyi = 4001;
    // The last argument is the state. The use was in state 1 until now, so the 2 read from the
    // copy shows that Assign and Clone both carry it.
    templateUse.Assign(bvwKeyObj(3001, 0, 100, 4001), row, 0, 2);
    std::unique_ptr<ZTObject> copy(templateUse.Clone());
    const auto *copied = static_cast<const LImageUse *>(copy.get());
    EXPECT_EQ(copied->GetKey().bvwobjkeyi, 3001);
    EXPECT_EQ(copied->GetData().bvwbldkeyi, 4001);
    EXPECT_EQ(copied->GetState(), 2);
}

TEST(ImageUsageRecords, DefaultsAndMemberwiseCopies) {
    ImageUsageArr usages;
    ImageUsage first;
    EXPECT_EQ(first.componentType, -1);
    EXPECT_EQ(first.firstPage, -1);
    EXPECT_EQ(first.lastPage, -1);
    EXPECT_EQ(first.kind, 0);
    EXPECT_TRUE(first.pageLabel.IsEmpty());
    first.kind = 2;
    first.imageName = demosession::W("Tulips");
    first.catalogName = demosession::W("[Spring]");
    first.templateKey = 2489;
    first.pageLabel = demosession::W("S. 4");
    ASSERT_EQ(usages.Add(first), 0);
    ASSERT_EQ(usages.Add(ImageUsage()), 0);
    // The source is an element of the same array. The default record in slot 1 is replaced, so
    // both slots must pass the checks below.
    usages.SetAt(1, usages.GetAt(0));
    ImageUsageArr copy;
    ASSERT_EQ(copy.CopyFrom(usages), 0);
    // Changing the source record after it was added shows that the arrays hold their own text.
    first.imageName = demosession::W("changed");
    ASSERT_EQ(copy.GetCount(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(copy.GetAt(i).kind, 2);
        EXPECT_EQ(demosession::S(copy.GetAt(i).imageName), "Tulips");
        EXPECT_EQ(demosession::S(copy.GetAt(i).catalogName), "[Spring]");
        EXPECT_EQ(demosession::S(copy.GetAt(i).pageLabel), "S. 4");
        EXPECT_EQ(copy.GetAt(i).templateKey, 2489);
        EXPECT_EQ(copy.GetAt(i).componentType, -1);
    }
}

} // namespace link_objects_test
