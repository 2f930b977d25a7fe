// A global component's placement brought from the other project variant's open document: the
// target takes the source's frame on the same page below the next component it holds, keeps the
// slug, and loses a placement the source no longer has; placements of different templates and a
// source that is not open are left alone.
#include "app/core/SlugMarkInventory.h"
#include "base/core/container/ZTObjArr.h"
#include "host/core/InLayObjUtils.h"
#include "host/core/InSlugUtils.h"
#include "host/document/documents/layobj/InAttributeWriters.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/values/records/DokSlug.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/sql/VeskNGErrors.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "modules/compcmds/CmdAlignCompsFromOtherDvf.h"
#include "modules/compcmds/ComponentCommandMakers.h"
#include "tests/modules/compcmds/PlacedComponentHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace align_comps_host_test {

using placedcomponenthost::kComponent;
using placedcomponenthost::kFile;
using placedcomponenthost::kNorth;
constexpr int32_t kGlobal = 3002;
constexpr int32_t kSouthFile = 601, kSouth = 100;

class AlignCompsHostTest : public placedcomponenthost::PlacedComponentHost {
protected:
    void SetUp() override {
        PlacedComponentHost::SetUp();
        if (HasFatalFailure())
            return;
        DokSlug own(1001, 60, kFile, kNorth, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(Target(), own), 0);
        UID story = kInvalidUID;
        southDb = marks.Document(u"South", &story);
        DokSlug south(1001, 60, kSouthFile, kSouth, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(South(), south), 0);
        const IxUIDRef southPage = UIDRefToIxUIDRef(
            UIDRef(southDb, marks.host.driver.Pages(southDb, marks.host.driver.Spreads(southDb)[0])[0]));
        ASSERT_EQ(InLayoutUtils::GetPageOrigin(southPage, southOrigin), 0);
        IxUIDRef open;
        ASSERT_EQ(SlugMarkInventory::FindOpenDocumentByDvfKey(dvfKeyObj(kSouthFile), open), 1);
        ASSERT_TRUE(open == South());
        Register(new Document(model, dvfKeyObj(kFile), kavKeyObj(kNorth), kavKeyObj(kNorth)));
        southDocument = Register(new Document(model, dvfKeyObj(kSouthFile), kavKeyObj(kSouth), kavKeyObj(kSouth)));
    }
    IxUIDRef South() const { return UIDRefToIxUIDRef(UIDRef(southDb, southDb->GetRootUID())); }
    // Placed in the south document, whose database object records it.
    IxUIDRef PlaceInSouth(const komKeyObj &key, double x) { return Place(key, x, South(), southOrigin, southDocument); }
    int32_t Align(int32_t stackingFromDatabase, const dvfKeyObj &source = dvfKeyObj(kSouthFile),
                  const dvfKeyObj &target = dvfKeyObj(kFile)) {
        ZTObjArr keys;
        EXPECT_EQ(keys.Add(komKeyObj(kGlobal, 0)), 0);
        CmdAlignCompsFromOtherDvf align(app.get());
        align.SetFiles(source, target);
        EXPECT_EQ(align.SetComponents(keys), 0);
        align.SetStackingFromDatabase(stackingFromDatabase);
        align.SetTarget(Target());
        return align.Do();
    }
    // The global component's placement in the target: its x from the page's corner, -1 when not placed.
    double PlacedX(DocComponent &found) {
        if (components.FindDocComponent(Target(), komKeyObj(kGlobal, 0), found, 0) != 1)
            return -1;
        ZTRealRect bounds;
        EXPECT_EQ(InLayoutUtils::GetItemBounds(*found.PageItems.GetAt(0), bounds), 0);
        return bounds.left - origin.x;
    }
    void Template(const IxUIDRef &item, int32_t kypkey) {
        KomSlug slug;
        ASSERT_EQ(IxSlugUtils::GetSlug(item, slug), 1);
        slug.kypkey = kypkey;
        ASSERT_EQ(IxSlugUtils::SetSlugOnItems(item, slug), 0);
    }

    // Frames read from a document carry their colours back into the other.
    testsupport::ScopedSlot<InGraphicAttributePutFn> writer{InGraphicAttributePutSlot, InWriteGraphicAttribute};
    testsupport::ScopedSlot<CompCommandMakers> makers{CompCommandMakersSlot, ComponentCommandMakers};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    IDataBase *southDb = nullptr;
    Document *southDocument = nullptr; // the model's
    ZTRealPoint southOrigin;
};

// The local headline lies below the global tag in the target, above it in the source. The source's
// placement replaces the target's at the source's position and goes below the headline, whose
// target row the walk finds through the source's row of the other variant.
TEST_F(AlignCompsHostTest, TheSourcesPlacementReplacesTheTargetsBelowTheNextComponent) {
    const IxUIDRef headline = Place(10);
    const IxUIDRef oldTag = Place(komKeyObj(kGlobal, 0), 40);
    ASSERT_FALSE(headline.IsNull());
    ASSERT_FALSE(oldTag.IsNull());
    ASSERT_FALSE(PlaceInSouth(komKeyObj(kGlobal, 0), 90).IsNull());
    ASSERT_FALSE(PlaceInSouth(komKeyObj(kComponent, kSouth), 10).IsNull());
    ASSERT_GT(IxLayObjUtils::GetStackPosition(oldTag), IxLayObjUtils::GetStackPosition(headline));

    // Another template on one side: nothing happens.
    DocComponent found;
    ASSERT_EQ(components.FindDocComponent(South(), komKeyObj(kGlobal, 0), found, 0), 1);
    const IxUIDRef sourceTag = *found.PageItems.GetAt(0);
    Template(sourceTag, 55);
    ASSERT_EQ(Align(0), 0);
    EXPECT_DOUBLE_EQ(PlacedX(found), 40);
    Template(sourceTag, 0);

    // A source variant file without an open document changes nothing either.
    ASSERT_EQ(Align(0, dvfKeyObj(602)), 0);
    EXPECT_DOUBLE_EQ(PlacedX(found), 40);

    (void)Changed();
    ASSERT_EQ(Align(0), 0);
    EXPECT_EQ(Changed(), 1);
    EXPECT_DOUBLE_EQ(PlacedX(found), 90);
    ASSERT_EQ(found.PageItems.GetCount(), 1);
    const IxUIDRef tag = *found.PageItems.GetAt(0);
    EXPECT_FALSE(tag == oldTag) << "the old frame is gone";
    KomSlug slug;
    ASSERT_EQ(IxSlugUtils::GetSlug(tag, slug), 1);
    EXPECT_EQ(slug.komkey, kGlobal);
    EXPECT_EQ(slug.kavkey, 0);
    EXPECT_LT(IxLayObjUtils::GetStackPosition(tag), IxLayObjUtils::GetStackPosition(headline))
        << "the stacking anchor is kept";
    // The headline itself is not touched.
    ASSERT_EQ(components.FindDocComponent(Target(), komKeyObj(kComponent, kNorth), found, 0), 1);
    EXPECT_TRUE(*found.PageItems.GetAt(0) == headline);
}

// No longer placed in the source, the global component leaves the target, with the database's
// stacking order as with the walk.
TEST_F(AlignCompsHostTest, AComponentTheSourceNoLongerHoldsLeavesTheTarget) {
    ASSERT_FALSE(Place(komKeyObj(kGlobal, 0), 40).IsNull());
    DocComponent found;
    ASSERT_EQ(Align(1), 0);
    EXPECT_EQ(PlacedX(found), -1);
}

// A target variant file without a loaded document: the placement both documents hold is still
// brought over from the source, only the variant file's bookkeeping is left out.
TEST_F(AlignCompsHostTest, ATargetWithoutItsDocumentStillTakesTheSourcesPlacement) {
    constexpr int32_t kUnloadedFile = 699;
    ASSERT_FALSE(Place(komKeyObj(kGlobal, 0), 40).IsNull());
    ASSERT_FALSE(PlaceInSouth(komKeyObj(kGlobal, 0), 90).IsNull());
    DocComponent found;
    (void)Changed();
    ASSERT_EQ(Align(0, dvfKeyObj(kSouthFile), dvfKeyObj(kUnloadedFile)), 0);
    EXPECT_DOUBLE_EQ(PlacedX(found), 90);
    EXPECT_EQ(Changed(), 1);
}

// A variant file of the north variant, in a document of its own, that no loaded document stands
// for: a placement the source lacks cannot be given up there, and the command says so instead of
// passing for done, leaves the placement and posts no change.
class UnloadedTargetHostTest : public AlignCompsHostTest {
protected:
    void BeforeLogin() override {
        Sql("INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (699, 999999, 101, "
            "'Elsewhere', 0)");
        Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) VALUES (699, 699, 101, "
            "NULL, '', 1)");
    }
};

TEST_F(UnloadedTargetHostTest, APlacementTheTargetCannotGiveUpIsReported) {
    ASSERT_FALSE(Place(komKeyObj(kGlobal, 0), 40).IsNull());
    DocComponent found;
    (void)Changed();
    EXPECT_EQ(Align(0, dvfKeyObj(kSouthFile), dvfKeyObj(699)), VESKNGERR_DVF_NOTFOUND);
    EXPECT_DOUBLE_EQ(PlacedX(found), 40) << "left as it was";
    EXPECT_EQ(Changed(), 0);
}

// Placed only in the source, it is put into the target at the source's position. With the order
// from the database, its source stacking becomes its order in the target's project variant first;
// without it the order is left alone.
TEST_F(AlignCompsHostTest, AComponentOnlyTheSourceHoldsIsAddedToTheTarget) {
    ASSERT_FALSE(PlaceInSouth(komKeyObj(kComponent, kSouth), 10).IsNull());
    ASSERT_FALSE(PlaceInSouth(komKeyObj(kGlobal, 0), 70).IsNull());
    DocComponent inSource;
    ASSERT_EQ(components.FindDocComponent(South(), komKeyObj(kGlobal, 0), inSource, 0), 1);
    const int32_t sourceStacking = IxLayObjUtils::GetStackPositionAbove(inSource.PageItems);
    LComponent *global = doubles->components->FindComponent(komKeyObj(kGlobal, 0), 1);
    ASSERT_NE(global, nullptr);
    // The placement in the source stored its stacking there; the target's variant has its own.
    ASSERT_EQ(global->SetOrder(kNorth, sourceStacking + 7), 0);
    const int32_t before = global->GetOrder(kNorth);
    ASSERT_GT(sourceStacking, 0);
    ASSERT_NE(before, sourceStacking);

    DocComponent found;
    ASSERT_EQ(Align(0), 0);
    EXPECT_DOUBLE_EQ(PlacedX(found), 70);
    EXPECT_EQ(global->GetOrder(kNorth), before);

    ASSERT_EQ(Align(1), 0);
    EXPECT_DOUBLE_EQ(PlacedX(found), 70);
    EXPECT_EQ(global->GetOrder(kNorth), sourceStacking);
}

// A placement made of a group of two frames: in the target the group itself carries the
// component's slug, as its members do, as any placement of the component has it.
TEST_F(AlignCompsHostTest, AGroupedPlacementCarriesTheSlugOnTheGroupAsOnItsMembers) {
    const UID layer = marks.host.driver.LayerOf(southDb);
    const UID left = marks.host.driver.Frame(
        southDb, layer, PMRect(southOrigin.x + 80, southOrigin.y + 60, southOrigin.x + 110, southOrigin.y + 90));
    const UID right = marks.host.driver.Frame(
        southDb, layer, PMRect(southOrigin.x + 120, southOrigin.y + 60, southOrigin.x + 150, southOrigin.y + 90));
    const UID group = marks.host.driver.Group(southDb, {left, right});
    ASSERT_NE(group, kInvalidUID);
    const komData row = doubles->components->FindComponent(komKeyObj(kGlobal, 0), 1)->GetData();
    KomSlug slug(row.komkeyi, row.komprokeyi, 0, 0, row.komtyps, row.komvnrs);
    ASSERT_EQ(IxSlugUtils::SetSlugOnItems(UIDRefToIxUIDRef(UIDRef(southDb, group)), slug), 0);
    KomSlug read;
    ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(UIDRefToIxUIDRef(UIDRef(southDb, group)), read), 0)
        << "the source's group itself has none";

    ASSERT_EQ(Align(0), 0);
    DocComponent found;
    ASSERT_EQ(components.FindDocComponent(Target(), komKeyObj(kGlobal, 0), found, 0), 1);
    ASSERT_EQ(found.PageItems.GetCount(), 2);
    IxUIDRefList outer;
    InLayObjUtils::GetOutermostItems(found.PageItems, outer);
    ASSERT_EQ(outer.GetCount(), 1);
    const IxUIDRef placedGroup = *outer.GetAt(0);
    EXPECT_FALSE(placedGroup == *found.PageItems.GetAt(0)) << "the members and their group";
    for (const IxUIDRef &each : {placedGroup, *found.PageItems.GetAt(0), *found.PageItems.GetAt(1)}) {
        KomSlug carried;
        ASSERT_EQ(IxSlugUtils::GetSlugUnchecked(each, carried), 1);
        EXPECT_EQ(carried.komkey, kGlobal);
        EXPECT_EQ(carried.kavkey, 0);
        EXPECT_EQ(carried.komtype, row.komtyps);
    }
}

} // namespace align_comps_host_test

namespace align_comps_host_test {

// The global tag as a copy-text box placed in both documents: the source's box holds a global
// copy text, the target's a copy text of its own variant that the source's variant lacks. The
// target's new box holds both texts, each with its mark, and the old box is gone.
TEST_F(AlignCompsHostTest, ACopyTextBoxKeepsTheTargetsOwnCopyTextsBesideTheSources) {
    constexpr int32_t kGlobalText = 3201, kOwnText = 3202;
    auto add = [&](int32_t key, int32_t variant, int16_t type) {
        komData row;
        row.komkeyi = key;
        row.komkavkeyi = variant;
        row.komprokeyi = placedcomponenthost::kElement;
        row.komtyps = type;
        row.komvnrs = 1;
        row.kombezc = ZTWString(u"Text");
        doubles->components->components.emplace(std::make_pair(key, variant), new LComponent(model, row));
    };
    add(kGlobalText, 0, 1);
    add(kOwnText, kNorth, 1);
    LComponent &box = *doubles->components->FindComponent(komKeyObj(kGlobal, 0), 1);
    komData boxRow = box.GetData();
    boxRow.komtyps = 4;
    ASSERT_EQ(box.SetData(boxRow, 1), 0);

    // A text frame with the box's slug and one marked copy text, in a document.
    auto boxIn = [&](IDataBase *in, const std::u16string &text, int32_t component, int32_t variant, double x) {
        ZTRealPoint corner;
        const IxUIDRef page =
            UIDRefToIxUIDRef(UIDRef(in, marks.host.driver.Pages(in, marks.host.driver.Spreads(in)[0])[0]));
        EXPECT_EQ(InLayoutUtils::GetPageOrigin(page, corner), 0);
        const UID frame =
            marks.host.driver.TextFrame(in, marks.host.driver.LayerOf(in),
                                        PMRect(corner.x + x, corner.y + 300, corner.x + x + 200, corner.y + 340));
        const UID storyUid = marks.host.driver.StoryOf(in, frame);
        EXPECT_TRUE(marks.host.driver.SetStoryText(in, storyUid, text));
        KomMark mark(component, placedcomponenthost::kElement, variant, 1);
        EXPECT_EQ(IxMarkTextUtils::CreateMark(UIDRefToIxUIDRef(UIDRef(in, storyUid)), 0,
                                              static_cast<int32_t>(text.size()), mark),
                  0);
        KomSlug slug(kGlobal, placedcomponenthost::kElement, 0, 0, 4, 1);
        EXPECT_EQ(IxSlugUtils::SetSlugOnItems(UIDRefToIxUIDRef(UIDRef(in, frame)), slug), 0);
        return frame;
    };
    const UID oldBox = boxIn(db, u"Pears", kOwnText, kNorth, 20);
    (void)boxIn(southDb, u"Apples", kGlobalText, 0, 60);

    ASSERT_EQ(Align(0), 0);
    DocComponent found;
    ASSERT_EQ(components.FindDocComponent(Target(), komKeyObj(kGlobal, 0), found, 0), 1);
    ASSERT_EQ(found.PageItems.GetCount(), 1);
    const UID newBox = IxUIDRefToUIDRef(*found.PageItems.GetAt(0)).GetUID();
    EXPECT_NE(newBox, oldBox);
    const UID story = marks.host.driver.StoryOf(db, newBox);
    const std::string text = testsupport::Narrow(ZTWString(marks.host.driver.StoryText(db, story).c_str()));
    EXPECT_NE(text.find("Apples"), std::string::npos) << text;
    EXPECT_NE(text.find("Pears"), std::string::npos) << text;
    std::vector<std::string> marked;
    int32_t position = 0, start = 0, end = 0;
    KomMark mark;
    while (IxMarkTextUtils::GetNextMark(UIDRefToIxUIDRef(UIDRef(db, story)), position, start, end, mark) &&
           end > position) {
        position = end;
        marked.push_back(std::to_string(mark.komkey) + "/" + std::to_string(mark.kavkey) + " " +
                         text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
    }
    std::sort(marked.begin(), marked.end());
    EXPECT_EQ(marked, (std::vector<std::string>{"3201/0 Apples", "3202/101 Pears"}));
}

} // namespace align_comps_host_test
