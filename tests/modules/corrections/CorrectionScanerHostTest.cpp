// The scans of correction marks in a host document: mark and number boxes by their slugs, text
// marks in stories threaded through several frames, the filters, and the lookup of one correction.
#include "base/core/container/ZTObjHashTable.h"
#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InSlugUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KorSlug.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "modules/corrections/CorrectionCommands.h"
#include "modules/corrections/CorrectionScaner.h"
#include "modules/corrections/DocCorrection.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace correction_scaner_host_test {

using markhost::MarkHost;
using storagetest::StorageHost;

// Object keys and types that the slugs and text marks below carry. Both variants go with kPage and
// only the component goes with kComp, so a filter on the type alone keeps the two variants
// together; it takes the object key to tell them apart.
constexpr int32_t kVariant = 5100, kOtherVariant = 5200, kComponent = 5300;
constexpr int16_t kPage = 160, kComp = 180;

// What a scan found of one correction: its keys, items, and text range.
struct Found {
    int32_t objectKey, objectType;
    std::vector<UID> items;
    UID story;
    int32_t start, length;
    // Member-wise equality, with the item vectors compared in order: a scan that returned the same
    // boxes in another sequence would not compare equal.
    bool operator==(const Found &) const = default;
};

// Fixture with one document that holds box corrections 11 to 14 and text corrections 21 to 23.
// GoogleTest builds a new fixture object for each test and runs SetUp on it, so marks deleted in
// one test are there again in the next. The helpers turn scan results into plain values that can
// be compared and read after the scan's own table is gone.
class CorrectionScanerHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The call also fills in the UID of the first story. A null document ends SetUp here, and
        // GoogleTest then skips the test body, so no test works on a null doc.
        doc = marks.Document(u"pears and apples, ripe pears\r", &first);
        ASSERT_NE(doc, nullptr);
        layer = marks.host.driver.LayerOf(doc);
        // A second story through two frames.
        frameA = marks.host.driver.TextFrame(doc, layer, PMRect(0, 620, 200, 680));
        frameB = marks.host.driver.TextFrame(doc, layer, PMRect(220, 620, 420, 680));
        ASSERT_TRUE(marks.host.driver.ThreadFrames(doc, frameA, frameB));
        // Looked up only after the frames are threaded, so that the UID is that of the story
        // running through both frames.
        second = marks.host.driver.StoryOf(doc, frameA);
        ASSERT_TRUE(marks.host.driver.SetStoryText(doc, second, u"plums and figs\r"));
        // Correction 11: a circle with its number box; 12 a box of another variant; 13 a
        // component's; 14 a mark box whose number box is grouped with it.
        circle = marks.host.driver.Frame(doc, layer, PMRect(10, 700, 24, 714));
        number = marks.host.driver.TextFrame(doc, layer, PMRect(4, 695, 16, 705));
        other = marks.host.driver.Frame(doc, layer, PMRect(40, 700, 54, 714));
        comp = marks.host.driver.Frame(doc, layer, PMRect(70, 700, 84, 714));
        g1 = marks.host.driver.Frame(doc, layer, PMRect(100, 700, 114, 714));
        g2 = marks.host.driver.Frame(doc, layer, PMRect(100, 720, 114, 734));
        // The group puts two marked boxes one level deeper than the others, so a scan has to go
        // into groups to find correction 14.
        marks.host.driver.Group(doc, {g1, g2});
        // The second argument is the correction key, the last two are the object key and type.
        // Circle and number box carry equal slugs, and the scan is expected to gather both under
        // key 11.
        Slug(circle, KorSlug(0, 11, kVariant, kPage));
        Slug(number, KorSlug(0, 11, kVariant, kPage));
        // Same type as the boxes of 11 but a different object key: a filter on kPage keeps 12, a
        // filter on kVariant drops it.
        Slug(other, KorSlug(1, 12, kOtherVariant, kPage));
        Slug(comp, KorSlug(1, 13, kComponent, kComp));
        Slug(g1, KorSlug(6, 14, kVariant, kPage));
        Slug(g2, KorSlug(6, 14, kVariant, kPage));
        // Text marks: 21 twice in the first story (the later one wins), 22 in the second story's
        // text, 23 a component's.
        Mark(first, 0, 5, CorrectionMark(4, 21, kVariant, kPage));
        // Offsets count from the start of the story: 0 to 4 is the first "pears", 23 to 27 the
        // last one. Both carry key 21, so one scan meets the same key twice.
        Mark(first, 23, 5, CorrectionMark(4, 21, kVariant, kPage));
        Mark(first, 10, 6, CorrectionMark(5, 23, kComponent, kComp));
        // Characters 10 to 13 of "plums and figs" are "figs", the end of the text that runs
        // through the two frames.
        Mark(second, 10, 4, CorrectionMark(5, 22, kVariant, kPage));
    }
    IxUIDRef H(UID uid) const { return StorageHost::Handle(doc, uid); }
    IxUIDRef Doc() const { return H(doc->GetRootUID()); }
    UID Uid(const IxUIDRef &ref) const { return IxUIDRefToUIDRef(ref).GetUID(); }
    // A failed assertion leaves only this helper, not its caller; it still marks the test as
    // failed. The same goes for Mark.
    void Slug(UID item, KorSlug slug) { ASSERT_EQ(InSlugUtils::WriteSlug(H(item), slug), 0); }
    void Mark(UID story, int32_t start, int32_t length, CorrectionMark mark) {
        ASSERT_EQ(IxMarkTextUtils::CreateMark(H(story), start, length, mark), 0);
    }
    Found Of(const DocCorrection &c) const {
        // A box correction has an empty story handle. It is reported as kInvalidUID without being
        // resolved, which is why the expected values for boxes name kInvalidUID and a range of 0,
        // 0.
        Found f{c.objectKey, c.objectType, {}, c.story == IxUIDRef() ? kInvalidUID : Uid(c.story), c.textStart,
                c.textLength};
        for (int32_t i = 0; i < c.items.GetCount(); ++i)
            f.items.push_back(Uid(*c.items.GetAt(i)));
        return f;
    }
    // Keys of an unfiltered scan, in ascending order because Run returns a std::map. The expected
    // lists can therefore be written sorted, whatever order the scan met the marks in.
    template <class Scan> std::vector<int32_t> Keys() {
        std::vector<int32_t> out;
        for (const auto &[key, found] : Run<Scan>(0, 0, 0))
            out.push_back(key);
        return out;
    }
    // Writes a slug on the document's root that names kVariant as its variant. Callers wrap this
    // in ASSERT_NO_FATAL_FAILURE, since the assertion inside would not stop them by itself.
    void MakeDatabaseDocument() {
        DokSlug slug(4100, kVariant, 4300, 4400, 1);
        ASSERT_EQ(InSlugUtils::WriteSlug(Doc(), slug), 0);
    }
    // Takes ownership of the command: it must come from new and must not be used after the call.
    // The result code is saved before the delete. Anything a command needs besides its target has
    // to be set beforehand.
    int32_t Run(IxCommand *command) {
        command->SetTarget(Doc());
        const int32_t rc = command->Do();
        delete command;
        return rc;
    }
    // Runs one scan over the whole document; 0 for key, object or type leaves that filter open.
    // The checks are EXPECT and not ASSERT because GoogleTest's fatal assertions cannot be used in
    // a function that returns a value.
    template <class Scan> std::map<int32_t, Found> Run(int32_t key, int32_t object, int32_t type) {
        ZTObjHashTable map;
        Scan scan(&map, key, object, type);
        EXPECT_EQ(scan.ScanDocument(Doc()), 0);
        // The entries are copied into Found values because the hash table is local and ends with
        // this call.
        std::map<int32_t, Found> out;
        for (ZTObject *o = map.FirstEntry(); o; o = map.NextEntry()) {
            auto *c = dynamic_cast<DocCorrection *>(o);
            EXPECT_NE(c, nullptr);
            // A failed EXPECT does not stop the loop, so the null check is still needed before the
            // entry is read.
            if (c)
                out[c->key.korkeyi] = Of(*c);
        }
        return out;
    }

    MarkHost marks;
    // Each member pairs an Ix slot with the In routines meant to serve it. They are declared after
    // marks, so they are constructed after it and destroyed before it.
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    // Set by SetUp and never deleted by the fixture.
    IDataBase *doc = nullptr;
    UID first = kInvalidUID, second = kInvalidUID, layer = kInvalidUID, frameA = kInvalidUID,
        frameB = kInvalidUID, circle = kInvalidUID, number = kInvalidUID, other = kInvalidUID,
        comp = kInvalidUID, g1 = kInvalidUID, g2 = kInvalidUID;
};

TEST_F(CorrectionScanerHostTest, BoxScansCollectSlugItemsPerCorrectionThroughTheFilters) {
    const auto all = Run<CorrectionScaner>(0, 0, 0);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all.at(11), (Found{kVariant, kPage, {circle, number}, kInvalidUID, 0, 0})) << "mark and number box";
    EXPECT_EQ(all.at(12).items, std::vector<UID>{other});
    EXPECT_EQ(all.at(13).objectType, kComp);
    EXPECT_EQ(all.at(14).items, (std::vector<UID>{g1, g2})) << "group members one by one";

    // Every row is one scan: three filter values and the keys that must remain. The filters
    // combine, so key 12 alone finds the box, while key 12 with kVariant finds nothing, because
    // that box belongs to kOtherVariant.
    const struct {
        const char *what;
        int32_t key, object, type;
        std::vector<int32_t> keys;
    } filters[] = {
        {"the document's own", 0, kVariant, kPage, {11, 14}},
        {"pages' only", 0, 0, kPage, {11, 12, 14}},
        {"components' only", 0, 0, kComp, {13}},
        {"one key", 12, 0, 0, {12}},
        {"a key of another object", 12, kVariant, 0, {}},
    };
    for (const auto &f : filters) {
        std::vector<int32_t> got;
        for (const auto &[key, found] : Run<CorrectionScaner>(f.key, f.object, f.type))
            got.push_back(key);
        EXPECT_EQ(got, f.keys) << f.what;
    }
}

TEST_F(CorrectionScanerHostTest, TextScansWalkWholeStoriesAndKeepTheLastMarkFound) {
    const auto all = Run<TextCorrectionScaner>(0, 0, 0);
    // Four marks give three entries, as the two marks of 21 share one.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.at(21).story, first);
    EXPECT_EQ(std::make_tuple(all.at(21).start, all.at(21).length), std::make_tuple(23, 5)) << "the later mark";
    // Two marks were met but one item is kept: the later mark replaces the earlier entry's data,
    // whereas boxes of one key add up.
    EXPECT_EQ(all.at(21).items.size(), 1u);
    // The second story's mark lies in text its second frame may show; either frame reports it,
    // and the entry names the last frame visited.
    EXPECT_EQ(all.at(22).story, second);
    EXPECT_EQ(std::make_tuple(all.at(22).start, all.at(22).length), std::make_tuple(10, 4));
    ASSERT_EQ(all.at(22).items.size(), 1u);
    EXPECT_TRUE(all.at(22).items[0] == frameA || all.at(22).items[0] == frameB);
    EXPECT_EQ(all.at(23).objectType, kComp);

    const auto own = Run<TextCorrectionScaner>(0, kVariant, kPage);
    EXPECT_EQ(own.size(), 2u);
    EXPECT_EQ(own.count(23), 0u) << "the component's mark is left out";

    // Of different stories the story handles alone decide.
    DocCorrection early(korKeyObj(1, 0)), late(korKeyObj(2, 0));
    early.story = H(first);
    late.story = H(second);
    early.textStart = 50;
    const int32_t byStory = DocCorrectionComparator().Compare(&early, &late);
    EXPECT_NE(byStory, 0);
    // Only the sign is compared, because the test does not presume which of the two story handles
    // sorts first.
    EXPECT_EQ(byStory < 0, H(first).Compare(H(second)) < 0);
}

TEST_F(CorrectionScanerHostTest, FindingOneCorrectionLooksForTheFormAsked) {
    // Filled with values no correction in the fixture has, so that a lookup that fails but still
    // writes to its output would show up. The last argument of FindDocCorrection chooses the form:
    // true for a text mark, false for boxes.
    DocCorrection found(korKeyObj(99, 0), 7, 8);
    EXPECT_FALSE(FindDocCorrection(Doc(), 11, found, true)) << "11 has no text mark";
    EXPECT_EQ(found.key.korkeyi, 99) << "not found: untouched";
    EXPECT_EQ(found.objectKey, 7);
    EXPECT_FALSE(FindDocCorrection(Doc(), 77, found, false));
    EXPECT_EQ(found.key.korkeyi, 99);

    ASSERT_TRUE(FindDocCorrection(Doc(), 11, found, false));
    EXPECT_EQ(Of(found), (Found{kVariant, kPage, {circle, number}, kInvalidUID, 0, 0}));
    EXPECT_FALSE(found.IsTextMark());
    // The same object is used again, so this also checks that a text result replaces the box
    // result left from 11, including what IsTextMark reports.
    ASSERT_TRUE(FindDocCorrection(Doc(), 22, found, true));
    EXPECT_EQ(found.key.korkeyi, 22);
    EXPECT_EQ(Of(found).story, second);
    EXPECT_TRUE(found.IsTextMark());
    EXPECT_FALSE(FindDocCorrection(Doc(), 22, found, false)) << "no box of 22";
}

TEST_F(CorrectionScanerHostTest, DeletingAllMarksTakesTheDocumentVariantsOwnAndNothingElse) {
    const std::u16string text = MarkHost::Text(doc, first);
    // Without the document slug the command succeeds and deletes nothing; all seven corrections
    // must still be there.
    EXPECT_EQ(Run(new CmdDeleteAllCorrFromDoc), 0) << "not a database document";
    EXPECT_EQ(Keys<CorrectionScaner>(), (std::vector<int32_t>{11, 12, 13, 14}));
    EXPECT_EQ(Keys<TextCorrectionScaner>(), (std::vector<int32_t>{21, 22, 23}));

    ASSERT_NO_FATAL_FAILURE(MakeDatabaseDocument());
    EXPECT_EQ(Run(new CmdDeleteAllCorrFromDoc), 0);
    EXPECT_EQ(Keys<CorrectionScaner>(), (std::vector<int32_t>{12, 13})) << "another variant's and a component's stay";
    const auto left = Run<TextCorrectionScaner>(0, 0, 0);
    EXPECT_EQ(left.count(22), 0u);
    ASSERT_EQ(left.count(23), 1u) << "the component's text mark stays";
    EXPECT_EQ(std::make_tuple(left.at(23).start, left.at(23).length), std::make_tuple(10, 6));
    // Key 21 had marks at 0 and 23, and a scan reports the one at 23. The test accepts that the
    // mark at 0 stays or goes, but the one at 23 must be gone.
    if (left.count(21))
        EXPECT_NE(left.at(21).start, 23) << "the mark found is removed";
    EXPECT_EQ(MarkHost::Text(doc, first), text) << "the text itself is untouched";
}

TEST_F(CorrectionScanerHostTest, DeletingChosenCorrectionsGoneFromTheDatabaseRemovesBoxesAndTextMarks) {
    ZTObjArr keys;
    ASSERT_EQ(keys.Add(korKeyObj(11, 0)), 0);
    ASSERT_EQ(keys.Add(korKeyObj(22, 0)), 0);
    // 13 belongs to the component. Its removal shows that deletion by key does not depend on the
    // object, unlike the deletion of all marks.
    ASSERT_EQ(keys.Add(korKeyObj(13, 0)), 0);
    // Without a session no correction is found: each key loses both forms of marks.
    auto *command = new CmdDeleteCorrFromDoc(nullptr);
    ASSERT_EQ(command->SetKeys(keys), 0);
    EXPECT_EQ(Run(command), 0);
    EXPECT_EQ(Keys<CorrectionScaner>(), (std::vector<int32_t>{12, 14}));
    EXPECT_EQ(Keys<TextCorrectionScaner>(), (std::vector<int32_t>{21, 23}));
}

TEST(DocCorrectionTest, CopiesResetsAndOrdersByStoryThenStartThenLength) {
    DocCorrection a(korKeyObj(5, 3), 100, 160);
    ASSERT_EQ(a.items.Add(IxUIDRef()), 0);
    a.textStart = 4;
    a.textLength = 2;
    DocCorrection copy(a);
    EXPECT_EQ(copy.key.korkeyi, 5);
    EXPECT_EQ(copy.key.korsdskeyi, 3);
    EXPECT_EQ(copy.items.GetCount(), 1);
    EXPECT_EQ(copy.textLength, 2);
    std::unique_ptr<ZTObject> clone(a.Clone());
    EXPECT_EQ(clone->HashValue(), a.HashValue());
    EXPECT_EQ(clone->GetClassId(), 9036);
    ASSERT_EQ(copy.Assign(copy), 0);
    EXPECT_EQ(copy.items.GetCount(), 1) << "self-assignment keeps everything";
    // Reset empties the items and the text range but keeps the object key and type, here 100 and
    // 160.
    copy.Reset();
    EXPECT_EQ(std::make_tuple(copy.items.GetCount(), copy.textStart, copy.textLength, copy.objectKey, copy.objectType),
              std::make_tuple(0, 0, 0, 100, 160));
    DocCorrection b(korKeyObj(6, 0));
    ASSERT_EQ(b.Assign(a), 0);
    EXPECT_EQ(b.key.korkeyi, 5);

    DocCorrectionComparator order;
    DocCorrection x(korKeyObj(1, 0)), y(korKeyObj(2, 0));
    // Neither story is set, so start and length decide: 4 against 4 is a tie, then 3 is less than
    // 5.
    x.textStart = y.textStart = 4;
    x.textLength = 3;
    y.textLength = 5;
    EXPECT_LT(order.Compare(&x, &y), 0) << "same story and start: by length";
    EXPECT_GT(order.Compare(&y, &x), 0);
    y.textLength = 3;
    // Equal although the keys are 1 and 2: the correction key plays no part in this order.
    EXPECT_EQ(order.Compare(&x, &y), 0);
    y.textStart = 1;
    EXPECT_GT(order.Compare(&x, &y), 0) << "by start";
}

} // namespace correction_scaner_host_test
