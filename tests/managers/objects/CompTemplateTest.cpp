// Component templates of the shop flyer on the demo database: tracked setters and the switch
// mode, deletion marks and copies, content and thumbnail through the blob and thumbnail managers,
// the images they use, the assignments of a group template, and the selector of templates.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/bloData.h"
#include "datamodel/bvwData.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/proxies/ClientBvwMgr.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LImageUse.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/TemplateDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace comp_template_test {

using namespace templatedoubles;

// Sorting makes the comparisons independent of the order in which keys are returned. Duplicates
// stay, so a key listed twice fails the test.
std::vector<int32_t> Keys(const ZTKeyArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    std::sort(out.begin(), out.end());
    return out;
}

// The length comes from strlen, so the closing zero is not stored: "layout" becomes six bytes.
ZTBinary Bytes(const char *text) {
    ZTBinary out;
    out.SetData(text, static_cast<uint32_t>(std::strlen(text)));
    return out;
}

// The data has no closing zero, so the string has to be built from the stored size.
std::string Content(const ZTBinary &bytes) {
    return std::string(reinterpret_cast<const char *>(bytes.GetData()), size_t(bytes.GetSize()));
}

// The tests compare state numbers throughout: 1 is a template as built from its row, 2 a changed
// one, 3 a new one not yet stored and 4 one marked deleted. Object stores are reached by number
// through short-lived ObjectMgr instances; those with the same number on the same model see the
// same objects.
class CompTemplateTest : public TemplateSession {
protected:
    // Each call builds a separate object from the demo row, owned by the caller, so changes to one
    // do not show in another made with the same key.
    std::unique_ptr<CompTemplate> Make(int32_t key, int32_t variantType, int32_t set = 1) {
        return std::make_unique<CompTemplate>(model, TemplateRow(key, variantType), set);
    }
    // The image keys of the template's stored usages.
    std::set<int32_t> StoredImages(int32_t key) {
        ZTObjArr rows;
        // A non-fatal check is needed because the function returns a value, and the fatal ones
        // work only in functions returning void. The query goes to the database, while Use looks
        // in the object store; comparing the two tells a stored usage from one merely held in
        // memory.
        EXPECT_EQ(ClientBvwMgr(factory).LoadByComponentTemplate(kypKeyObj(key, 0), rows), 0);
        std::set<int32_t> out;
        for (int32_t i = 0; i < rows.GetCount(); ++i)
            out.insert(static_cast<const bvwData *>(rows.GetAt(i))->bvwbldkeyi);
        return out;
    }
    // The lookup is fixed to the price box in variant type 0. It gives null when the store has no
    // such usage, and the pointer is borrowed, so the caller must not delete it.
    LImageUse *Use(int32_t image) {
        ObjectMgr store(model, 4701);
        return dynamic_cast<LImageUse *>(store.Find(bvwKeyObj(kPriceBox, 1, 0, image)));
    }
};

TEST_F(CompTemplateTest, RowAndSetters) {
    auto box = Make(kPriceBox, 0);
    EXPECT_EQ(box->GetClassId(), 4532);
    EXPECT_EQ(box->HashValue(), kPriceBox);
    EXPECT_EQ(box->GetSetNumber(), 1);
    EXPECT_EQ(box->GetState(), 1);
    EXPECT_TRUE(box->IsKindOneUnlinked());
    EXPECT_FALSE(Make(kHeadline, kNorth)->IsKindOneUnlinked());
    double width = 0, height = 0;
    box->GetSize(width, height);
    EXPECT_DOUBLE_EQ(width, 100.0);
    EXPECT_DOUBLE_EQ(height, 50.0);

    // Equal values, outside indexes and the overflow text leave the state.
    box->SetName(W("Price box"));
    box->SetFlags(0);
    box->SetRasterCategoryKey(0);
    box->SetLinkValue(3, 9);
    box->SetLinkValue(-1, 9);
    box->SetLinkValue(1, 0);
    // The text is taken into the row, yet the state stays 1: this setter does not count as a
    // change.
    EXPECT_EQ(box->SetOverflowText(W("more")), 0);
    EXPECT_EQ(S(box->GetData().kypovrc), "more");
    EXPECT_EQ(box->GetState(), 1);
    // Valid indexes run from 0 to 2, where index 2 is the column kyplf3i. Reading outside them
    // gives 0, and the value 9 written to index 3 above went nowhere.
    EXPECT_EQ(box->GetLinkValue(3), 0);

    struct Case {
        void (*change)(CompTemplate &);
        bool (*check)(const kypData &);
    };
    const Case cases[] = {
        {[](CompTemplate &t) { t.SetName(W("Price boxes")); },
         [](const kypData &r) { return S(r.kypbezc) == "Price boxes"; }},
        {[](CompTemplate &t) { t.SetFlags(0x20); }, [](const kypData &r) { return r.kypflgi == 0x20; }},
        {[](CompTemplate &t) { t.SetRasterCategoryKey(8400050); },
         [](const kypData &r) { return r.kyprakkeyi == 8400050; }},
        {[](CompTemplate &t) { t.SetLinkValue(2, 4); },
         [](const kypData &r) { return r.kyplf3i == 4 && r.kyplf1i == 0; }},
    };
    for (const Case &c : cases) {
        // Every case needs its own template. Once a state is 2 it would hide a later setter that
        // forgets to mark the change.
        auto fresh = Make(kPriceBox, 0);
        c.change(*fresh);
        EXPECT_TRUE(c.check(fresh->GetData()));
        EXPECT_EQ(fresh->GetState(), 2);
        EXPECT_EQ(fresh->GetLinkValue(2), fresh->GetData().kyplf3i);
    }
}

TEST_F(CompTemplateTest, SwitchModes) {
    // The stored switches: (1, 1, 0), (0, 1, 0), (1, 0, 1).
    EXPECT_EQ(Make(kPriceBox, 0)->GetSwitchMode(), 1);
    EXPECT_EQ(Make(kHeadline, kNorth)->GetSwitchMode(), 2);
    EXPECT_EQ(Make(kBriefing, kSouth)->GetSwitchMode(), 3);
    EXPECT_EQ(Make(kGroup, 0)->GetSwitchMode(), 0);

    struct Case {
        int32_t mode;
        int16_t p, i, b;
    };
    // Each mode stands for one combination of the three switches, listed here in the order p, i,
    // b. Mode 3, for example, sets p and b and clears i.
    for (const Case &c : {Case{0, 0, 0, 0}, Case{1, 1, 1, 0}, Case{2, 0, 1, 0}, Case{3, 1, 0, 1}}) {
        auto box = Make(kPriceBox, 0);
        box->SetSwitchMode(c.mode);
        const kypData &row = box->GetData();
        EXPECT_EQ(box->GetSwitchMode(), c.mode);
        EXPECT_EQ(std::make_tuple(row.kyppfls, row.kypifls, row.kypbfls), std::make_tuple(c.p, c.i, c.b)) << c.mode;
        // The price box starts in mode 1, so setting mode 1 leaves state 1, while modes 0, 2 and 3
        // lead to state 2.
        EXPECT_EQ(box->GetState(), c.mode == 1 ? 1 : 2) << "only a different mode is a change";
    }
    // A mode outside 0 to 3 changes nothing.
    auto box = Make(kPriceBox, 0);
    box->SetSwitchMode(4);
    EXPECT_EQ(box->GetSwitchMode(), 1);
    EXPECT_EQ(box->GetState(), 1);
}

TEST_F(CompTemplateTest, DeletionMarksAndCopies) {
    struct Case {
        int32_t before;
        int32_t marks;
    };
    // The case with two marks checks that the second one does not overwrite the remembered state.
    // If it did, 4 would be remembered and undeleting would give 4 instead of 1.
    for (const Case &c : {Case{3, 1}, Case{1, 2}, Case{2, 1}}) {
        auto box = Make(kPriceBox, 0);
        // The state is set directly, past the setters, so that new and changed templates can be
        // tried without building them.
        box->State().SetState(c.before);
        for (int32_t i = 0; i < c.marks; ++i)
            box->SetDeleted(1);
        EXPECT_EQ(box->GetState(), 4);
        box->SetDeleted(0);
        EXPECT_EQ(box->GetState(), c.before) << c.before << "/" << c.marks;
    }
    // Undeleting a template that is not deleted keeps its changes.
    auto changed = Make(kPriceBox, 0);
    changed->SetFlags(1);
    changed->SetDeleted(0);
    EXPECT_EQ(changed->GetState(), 2);

    // A copy takes the set number and the state, not the state kept by a deletion.
    changed->SetSetNumber(0);
    // At this point the template remembers state 2 for an undelete. The copy takes over state 4
    // but remembers nothing, so undeleting the copy gives 0, not 2.
    changed->SetDeleted(1);
    std::unique_ptr<CompTemplate> copy(static_cast<CompTemplate *>(changed->Clone()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetSetNumber(), 0);
    EXPECT_EQ(copy->GetState(), 4);
    // References are not copied: a clone starts with a count of 0.
    EXPECT_EQ(copy->GetCount(), 0);
    copy->SetDeleted(0);
    EXPECT_EQ(copy->GetState(), 0);
    CompTemplate assigned(model, TemplateRow(kHeadline, kNorth), 1);
    // Assignment replaces the identity as well, so the object built from the headline row ends up
    // with the key of the price box.
    assigned = *changed;
    EXPECT_EQ(assigned.GetKey().kypkeyi, kPriceBox);
    EXPECT_EQ(assigned.GetSetNumber(), 0);
    EXPECT_EQ(assigned.GetState(), 4);
}

TEST_F(CompTemplateTest, ContentThroughTheBlobCache) {
    using Key = domaindoubles::BlobMgr::Key;
    // The content is placed in the blob manager's double, whose counter gets records how often a
    // load reaches it. The second read below must come from the cache and leave the counter at 1.
    doubles->blobs->stored[Key{kPriceBox, 1, 0}] = Bytes("layout");
    auto box = Make(kPriceBox, 0);

    // Not cached yet: loaded once, then read.
    ZTBinary content = Bytes("old");
    EXPECT_EQ(box->ReadContentBinary(content), 0);
    EXPECT_EQ(Content(content), "layout");
    EXPECT_EQ(doubles->blobs->gets, 1);
    EXPECT_EQ(box->ReadContentBinary(content), 0);
    EXPECT_EQ(doubles->blobs->gets, 1) << "a cached blob is not loaded again";

    // No second content: success and nothing read.
    ZTBinary second = Bytes("old");
    EXPECT_EQ(box->ReadSecondContentBinary(second), 0);
    EXPECT_EQ(second.GetSize(), 0);
    EXPECT_EQ(box->ReadSecondContent(second), 0);
    // For the layout content the missing blob is an error.
    ZTBinary none;
    EXPECT_EQ(Make(kHeadline, kNorth)->ReadContent(none), VESKNGERR_BLO_NOTFOUND);

    // Writing: the store flag follows the state; a failed write leaves the state.
    doubles->blobs->writeError = 0x7001F;
    EXPECT_EQ(box->WriteSecondContent(Bytes("notes")), 0x7001F);
    EXPECT_EQ(box->GetState(), 1);
    doubles->blobs->writeError = 0;
    auto fresh = Make(kGroup, 0);
    // State 3 means that the template has no stored row yet, so the write must report it as not
    // existing. The state stays 3 afterwards: a new template with new content is still new,
    // whereas the unchanged box below goes from 1 to 2.
    fresh->State().SetState(3);
    EXPECT_EQ(fresh->WriteSecondContent(Bytes("notes")), 0);
    EXPECT_EQ(doubles->blobs->lastExists, 0);
    EXPECT_EQ(fresh->GetState(), 3);
    EXPECT_EQ(box->WriteSecondContent(Bytes("notes")), 0);
    EXPECT_EQ(doubles->blobs->lastExists, 1);
    EXPECT_EQ(box->GetState(), 2);
    EXPECT_EQ(box->ReadSecondContentBinary(second), 0);
    EXPECT_EQ(Content(second), "notes");

    // An empty second content marks the cached blob deleted.
    bloData row;
    // The row is built to match the key under which the template looks up its second content. With
    // another object key or type the write below would not find this blob and its state would not
    // change.
    row.bloobjkeyi = kPriceBox;
    row.blotyps = 6;
    auto *cached = new LBlob(model, row, 1);
    ObjectMgr blobStore(model, 4655);
    // The store must accept the blob before the write below can find it there. The test keeps the
    // plain pointer to read the state later and does not delete the object.
    ASSERT_EQ(blobStore.Add(cached->GetKey(), cached), 0);
    EXPECT_EQ(box->WriteSecondContent(ZTBinary()), 0);
    EXPECT_EQ(cached->GetState(), 4);
}

TEST_F(CompTemplateTest, ContentAndThumbnail) {
    auto box = Make(kPriceBox, 0);
    ZTBitMapRef picture;
    ZTBinary stored;
    // One call delivers both the decoded picture, 3 by 2 pixels, and the stored bytes. The single
    // reads below must agree with it.
    EXPECT_EQ(box->ReadThumbnailBoth(picture, stored), 0);
    int32_t width = 0, height = 0;
    picture.GetSize(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(3, 2));
    EXPECT_GT(stored.GetSize(), 0);
    ZTBinary blob;
    EXPECT_EQ(box->ReadThumbnailBlob(blob), 0);
    EXPECT_EQ(blob.GetSize(), stored.GetSize());
    ZTBitMapRef again;
    EXPECT_EQ(box->ReadThumbnail(again), 0);
    EXPECT_FALSE(again.IsEmpty());

    // The thumbnail is written only after the content.
    doubles->blobs->writeError = 0x7001F;
    // The failing content write ends the call before the thumbnail is touched, and the state stays
    // 1. When both writes succeed the template counts as changed.
    EXPECT_EQ(box->WriteContentAndThumbnail(Bytes("layout"), picture), 0x7001F);
    EXPECT_EQ(box->GetState(), 1);
    doubles->blobs->writeError = 0;
    EXPECT_EQ(box->WriteContentAndThumbnail(Bytes("layout"), picture), 0);
    EXPECT_EQ(box->GetState(), 2);
    auto headline = Make(kHeadline, kNorth);
    // Writing just the thumbnail also marks the template as changed, without any content being
    // written.
    EXPECT_EQ(headline->WriteThumbnail(picture), 0);
    EXPECT_EQ(headline->GetState(), 2);
    ZTBitMapRef written;
    EXPECT_EQ(headline->ReadThumbnail(written), 0);
    written.GetSize(width, height);
    EXPECT_EQ(std::make_pair(width, height), std::make_pair(3, 2));

    for (ZTBitMapRef *ref : {&picture, &again, &written}) {
        ref->Release();
        ref->Detach();
    }
}

TEST_F(CompTemplateTest, ImageKeys) {
    auto box = Make(kPriceBox, 0);
    // Two references are taken so that the count can be followed into the image usages: those
    // taken into the store below must show 2 as well.
    box->AddRef();
    box->AddRef();
    ZTKeyArr images;
    // A stray key is placed in the list to show that GetImageKeys replaces the contents instead of
    // appending.
    images.Add(1);
    ASSERT_EQ(box->GetImageKeys(images), 0);
    EXPECT_EQ(Keys(images), (std::vector<int32_t>{8400201, 8400202}));
    ASSERT_NE(Use(8400201), nullptr);
    EXPECT_EQ(Use(8400201)->GetCount(), 2) << "a usage taken into the store counts the template's uses";

    // The same list changes nothing.
    ASSERT_EQ(box->SetImageKeys(images), 0);
    EXPECT_EQ(box->GetState(), 1);

    // One image leaves, one comes: the new usage is stored at once.
    ZTKeyArr next;
    next.Add(8400202);
    next.Add(8400205);
    // The list goes from {8400201, 8400202} to {8400202, 8400205}. The image that leaves is merely
    // marked deleted, the one that stays is untouched, and the new one gets a usage that is
    // already stored and therefore in state 1.
    ASSERT_EQ(box->SetImageKeys(next), 0);
    EXPECT_EQ(box->GetState(), 2);
    EXPECT_EQ(Use(8400201)->GetState(), 4);
    ASSERT_NE(Use(8400205), nullptr);
    EXPECT_EQ(Use(8400205)->GetState(), 1);
    EXPECT_EQ(Use(8400205)->GetCount(), 2);
    // The database still holds three images because 8400201 is so far only marked in memory.
    // GetImageKeys skips marked usages and lists two.
    EXPECT_EQ(StoredImages(kPriceBox), (std::set<int32_t>{8400201, 8400202, 8400205}));
    ASSERT_EQ(box->GetImageKeys(images), 0);
    EXPECT_EQ(Keys(images), (std::vector<int32_t>{8400202, 8400205}));

    // An image that comes back revives its usage.
    ASSERT_EQ(box->SetImageKeys(next), 0);
    next.Add(8400201);
    ASSERT_EQ(box->SetImageKeys(next), 0);
    // The row was never removed from the database, so taking back the mark is enough and the usage
    // returns to state 1.
    EXPECT_EQ(Use(8400201)->GetState(), 1);
}

// The uses of the same template key in another variant type belong to that template.
TEST_F(CompTemplateTest, ImagesOfTheOwnVariantTypeOnly) {
    // The sibling shares the template key but has variant type north, and it sits in the same
    // store the box searches. The box must filter by its own variant type or 8400299 would appear
    // in its list.
    auto *sibling = new LImageUse(model, bvwKeyObj(kPriceBox, 1, kNorth, 8400299));
    ObjectMgr store(model, 4701);
    ASSERT_EQ(store.Add(sibling->GetKey(), sibling), 0);
    auto box = Make(kPriceBox, 0);
    ZTKeyArr images;
    ASSERT_EQ(box->GetImageKeys(images), 0);
    EXPECT_EQ(Keys(images), (std::vector<int32_t>{8400201, 8400202}));
    // The same image is now given to the box itself. It needs a usage of its own in variant type
    // 0, and the existing one of the sibling must not be taken for it.
    images.Add(8400299);
    ASSERT_EQ(box->SetImageKeys(images), 0);
    EXPECT_EQ(StoredImages(kPriceBox), (std::set<int32_t>{8400201, 8400202, 8400299}));
    ASSERT_NE(Use(8400299), nullptr);
    EXPECT_EQ(box->GetState(), 2);
}

TEST_F(CompTemplateTest, ImageThatCannotBeStoredIsNotKept) {
    // The trigger makes each insert into bvw fail, while reading the existing usages still works.
    Sql("CREATE TRIGGER no_usage BEFORE INSERT ON bvw BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    auto box = Make(kPriceBox, 0);
    ZTKeyArr images;
    images.Add(8400201);
    // The new list would drop 8400202 and add 8400206. As the insert fails, neither may happen:
    // the final list still has 8400202, and the state stays 1.
    images.Add(8400206);
    EXPECT_NE(box->SetImageKeys(images), 0);
    EXPECT_EQ(Use(8400206), nullptr);
    EXPECT_EQ(box->GetState(), 1);
    ASSERT_EQ(box->GetImageKeys(images), 0);
    EXPECT_EQ(Keys(images), (std::vector<int32_t>{8400201, 8400202}));
}

TEST_F(CompTemplateTest, GroupAssignments) {
    LoadAssignments();
    auto group = Make(kGroup, 0);
    group->AddRef();
    // The order of the targets matters, because each one's place becomes its number: the headline
    // gets 0 and the loose box 1.
    ZTObjArr targets;
    targets.Add(kypKeyObj(kHeadline, kNorth));
    targets.Add(kypKeyObj(kLooseBox, 0));
    ASSERT_EQ(group->SetAssignments(targets, 0, W("new")), 0);
    // The variant types are asked for once, for the flyer, even though there are two targets.
    EXPECT_EQ(types->calls, (std::vector<std::string>{"type keys 8400001"}));

    // The variant-specific target in every variant type of the flyer.
    struct Case {
        int32_t variant, target, state, number;
        const char *text;
    };
    const Case cases[] = {
        {kNorth, kHeadline, 2, 0, "new"}, // kept, moved to the first place
        {kSouth, kHeadline, 3, 0, "new"}, // made
        {0, kLooseBox, 3, 1, "new"},      // a generic target once
        {0, kPriceBox, 4, 0, "group"},    // no longer assigned
    };
    for (const Case &c : cases) {
        // The lookup also finds assignments marked deleted. That is how the price box can be
        // checked: it has state 4 and still its old number and text, because a dropped assignment
        // is only marked.
        ComponentAssignment *found = FindAssignment(kGroup, c.variant, c.target);
        ASSERT_NE(found, nullptr) << c.variant << "/" << c.target;
        EXPECT_EQ(found->GetState(), c.state) << c.variant << "/" << c.target;
        EXPECT_EQ(found->GetNumber(0), c.number) << c.variant << "/" << c.target;
        EXPECT_EQ(S(found->GetText(0)), c.text) << c.variant << "/" << c.target;
    }
    // A target tied to a variant type is spread over the variant types and must not be filed under
    // 0 as well.
    EXPECT_EQ(FindAssignment(kGroup, 0, kHeadline), nullptr);
    // The group was referenced once before the call, and the assignment made for the south takes
    // over that count.
    EXPECT_EQ(FindAssignment(kGroup, kSouth, kHeadline)->GetCount(), 1);

    // Assigning the price box again brings its assignment back.
    targets.Add(kypKeyObj(kPriceBox, 0));
    // The price box is now third in the list, so its number becomes 2. Its assignment leaves state
    // 4 for 2 rather than 1, since number and text differ from the stored ones.
    ASSERT_EQ(group->SetAssignments(targets, 0, W("again")), 0);
    ComponentAssignment *back = FindAssignment(kGroup, 0, kPriceBox);
    EXPECT_EQ(back->GetState(), 2);
    EXPECT_EQ(back->GetNumber(0), 2);
    EXPECT_EQ(S(back->GetText(0)), "again");

    // Without document template there are no variant types to spread over.
    auto loose = Make(kLooseBox, 0);
    ZTObjArr one;
    one.Add(kypKeyObj(kHeadline, kNorth));
    // The call succeeds without making an assignment, neither for the north nor a generic one
    // under 0.
    ASSERT_EQ(loose->SetAssignments(one, 0, W("x")), 0);
    EXPECT_EQ(FindAssignment(kLooseBox, kNorth, kHeadline), nullptr);
    EXPECT_EQ(FindAssignment(kLooseBox, 0, kHeadline), nullptr);

    // A failing variant-type list stops before anything changes.
    types->failure = 0x7001F;
    EXPECT_EQ(group->SetAssignments(one, 0, W("y")), 0x7001F);
    // The text is still the one from the last successful call, not "y", so the failed call left
    // the assignments alone.
    EXPECT_EQ(S(FindAssignment(kGroup, kNorth, kHeadline)->GetText(0)), "again");
}

TEST_F(CompTemplateTest, Selector) {
    LoadCompTemplates(kFlyer, 1);
    LoadCompTemplates(kLoose, 1);
    // One template is marked deleted in the cache before any selection. It must stay out of every
    // result except the one that asks for deleted templates.
    FindCompTemplate(kGroupNorth, kNorth, 1)->SetDeleted(1);
    auto select = [this](const CompTemplateSelector &selector) {
        ObjectMgr store(model, CompTemplate::kEditingCache);
        ZTObjArr keys;
        // The keys are returned as selected, without sorting them here, so each comparison also
        // checks the order by name.
        EXPECT_EQ(store.Select(selector, keys, 1), 0);
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(static_cast<const kypKeyObj *>(keys.GetAt(i))->kypkeyi);
        return out;
    };
    using V = std::vector<int32_t>;
    // Ordered by name: Briefing south, Group, Group north, Headline north, Loose box, Price box.
    EXPECT_EQ(select(CompTemplateSelector(0, 0, 0, 0)), (V{kBriefing, kGroup, kHeadline, kLooseBox, kPriceBox}));
    // A variant type also lets generic templates through: the group and the price box appear for
    // north and south alike, the headline only for north and the briefing only for south. The
    // loose box belongs to another document template.
    EXPECT_EQ(select(CompTemplateSelector(kFlyer, 0, 0, kNorth)), (V{kGroup, kHeadline, kPriceBox}));
    EXPECT_EQ(select(CompTemplateSelector(kFlyer, 0, 0, kSouth)), (V{kBriefing, kGroup, kPriceBox}));
    EXPECT_EQ(select(CompTemplateSelector(0, 8400060, 0, 0)), (V{kHeadline}));
    EXPECT_EQ(select(CompTemplateSelector(0, 0, kGroup, 0)), (V{kGroup}));
    EXPECT_EQ(select(CompTemplateSelector(kFlyer, 0, W("Price box"))), (V{kPriceBox}));
    // The name is compared with its case, so the lower-case spelling finds nothing.
    EXPECT_EQ(select(CompTemplateSelector(kFlyer, 0, W("price box"))), (V{}));

    struct Case {
        int16_t type, link;
        int32_t raster, exactFolder, includeDeleted;
        V want;
    };
    // Link 0 and link 1 split the templates of type 1 into two groups, and link 2 returns both
    // together. Raster 0 sets no filter, while -1 asks for templates without a raster category.
    // With the exact folder switched on, folder 0 no longer means any folder, so the headline,
    // which lies in 8400060, drops out.
    const Case cases[] = {
        {1, 0, 0, 0, 0, V{kLooseBox, kPriceBox}},
        {1, 1, 0, 0, 0, V{kHeadline}},
        {1, 2, 0, 0, 0, V{kHeadline, kLooseBox, kPriceBox}},
        {4, 0, 0, 0, 0, V{kGroup}},
        {4, 0, 0, 0, 1, V{kGroup, kGroupNorth}},
        {0, 0, -1, 0, 0, V{kBriefing, kLooseBox, kPriceBox}},
        {0, 0, 8400050, 0, 0, V{kGroup, kHeadline}},
        {0, 0, 0, 1, 0, V{kBriefing, kGroup, kLooseBox, kPriceBox}},
    };
    for (const Case &c : cases) {
        // A new selector for each case keeps the settings of one case from carrying over into the
        // next.
        CompTemplateSelector selector(0, 0, 0, 0);
        selector.SetType(c.type, c.link);
        selector.SetRasterCategory(c.raster);
        selector.SetExactFolder(c.exactFolder);
        selector.SetIncludeDeleted(c.includeDeleted);
        EXPECT_EQ(select(selector), c.want) << c.type << "/" << c.link << "/" << c.raster;
    }

    // Equal names order by key.
    CompTemplateSelector order(0, 0, 0, 0);
    CompTemplate a(model, TemplateRow(kPriceBox, 0), 1);
    CompTemplate b(model, TemplateRow(kLooseBox, 0), 1);
    // The second template takes the name of the first, so the keys alone decide. The results -1
    // and 1 for swapped arguments, and 0 for the same object, show that the order is consistent.
    b.SetName(W("Price box"));
    EXPECT_EQ(order.Compare(&a, &b), -1);
    EXPECT_EQ(order.Compare(&b, &a), 1);
    EXPECT_EQ(order.Compare(&a, &a), 0);
}

} // namespace comp_template_test
