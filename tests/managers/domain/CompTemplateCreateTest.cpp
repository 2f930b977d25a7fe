// New component templates of the variant flyer: the rows of every variant type with layout,
// thumbnail and template assignments written in one transaction, then cached for the editor.
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/kypData.h"
#include "datamodel/tczData.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/session/DBTransaction.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/domain/CompTemplateVariantsSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace comp_template_create_test {

using namespace comp_template_variants;
using demosession::W;

// Drives creation through the client proxy and checks the result twice, once in the database
// tables and once in the editing caches. Create supplies a fixed layout and passes the rest
// through, while StoredAssignments and CachedAssignments turn both sides into the same set of
// tuples so they can be compared directly. The failure cases look for leftover rows, and the last
// test calls the manager without the proxy inside a transaction of its own.
class CompTemplateCreate : public VariantFlyerSession {
protected:
    // Leaves kypkeyi as a fresh kypData has it, so the writer picks the key; a test that wants a
    // collision sets it afterwards. The variant type given here counts only when the list passed
    // to Create is empty.
    kypData NewRow(const char *name, int32_t variantType = 0, int32_t docTemplate = kFlyer) {
        kypData row;
        row.kypvgbkeyi = docTemplate;
        row.kypkvtkeyi = variantType;
        row.kypbezc = W(name);
        row.kyptyps = 1;
        row.kypwidi = 65536 * 30;
        return row;
    }
    // The layout is the same for every call, so tests can compare stored content with the bytes of
    // "layout". The preview is received and dropped. Omitted pointers reach the proxy as null,
    // which means no thumbnail and no assignments.
    int32_t Create(const kypData &row, const ZTObjArr &types, ZTObjArr &keys, const ZTBinary *thumbnail = nullptr,
                   const ZTObjArr *targets = nullptr, const ZTWString *text = nullptr) {
        ZTBitMapRef preview;
        return ClientCompTemplateMgr(factory).CreateCompTemplate(row, types, Binary("layout"), keys, preview, thumbnail,
                                                                 targets, text);
    }
    // Stored assignments of an owner as (variant, target, position, text).
    std::set<std::tuple<int32_t, int32_t, int32_t, std::string>> StoredAssignments(int32_t owner) {
        std::set<std::tuple<int32_t, int32_t, int32_t, std::string>> out;
        // Rows come back as one string, fields split by ':' and rows by ';'. For example
        // "1:2:0:a;3:4:1:b" yields (1, 2, 0, "a") and (3, 4, 1, "b"). The order of the rows does
        // not matter because they end up in a set.
        const std::string rows = Text("SELECT group_concat(tczvarkeyi || ':' || tcztobkeyi || ':' || tczlf1i || ':' || "
                                      "tcztf1c, ';') FROM tcz WHERE tcztyps = 320 AND tczcobkeyi = " +
                                      std::to_string(owner));
        size_t start = 0;
        while (start < rows.size()) {
            size_t end = rows.find(';', start);
            // The last row has no ';' behind it. In a 15-character string with its only ';' at 7,
            // the second row starts at 8, ends at 15, and start becomes 16, which ends the loop.
            if (end == std::string::npos)
                end = rows.size();
            const std::string one = rows.substr(start, end - start);
            int32_t variant = 0, target = 0, position = 0;
            // Room for the 63 characters the format admits plus the terminator. Reading stops at a
            // blank, so assignment texts in these tests must be single words without ';'.
            char text[64] = {};
            sscanf(one.c_str(), "%d:%d:%d:%63s", &variant, &target, &position, text);
            out.emplace(variant, target, position, text);
            start = end + 1;
        }
        return out;
    }
    std::set<std::tuple<int32_t, int32_t, int32_t, std::string>> CachedAssignments(int32_t owner) {
        std::set<std::tuple<int32_t, int32_t, int32_t, std::string>> out;
        ObjectMgr store(model, 4714);
        ZTObjArr keys;
        // EXPECT rather than ASSERT, since a fatal assertion can only be used in a function
        // returning void.
        EXPECT_EQ(store.Select(ComponentAssignmentSelector(model, owner, 0, 320, 0), keys, 0), 0);
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            auto *assignment = dynamic_cast<ComponentAssignment *>(store.Find(*keys.GetAt(i)));
            // The owner is checked on the object itself, so a selected entry that is absent, of
            // another class or of another owner is left out of the comparison.
            if (assignment && assignment->GetKey().tczcobkeyi == owner)
                out.emplace(assignment->GetKey().tczvarkeyi, assignment->GetKey().tcztobkeyi,
                            assignment->GetData().tczlf1i, demosession::S(assignment->GetData().tcztf1c));
        }
        return out;
    }
};

TEST_F(CompTemplateCreate, OneNewKeyForEveryVariantTypeWithLayoutAndThumbnailCachedUnchanged) {
    ZTObjArr keys;
    const ZTBinary thumbnail = Binary("thumb");
    ASSERT_EQ(Create(NewRow("Coupon"), VariantTypes({kNine, kFive, kSeven}), keys, &thumbnail), 0) << log.All();

    ASSERT_EQ(keys.GetCount(), 3);
    const int32_t k = KeysOf(keys)[0].first;
    EXPECT_NE(k, 0);
    // One key is shared by all rows, and the returned keys follow the order of the requested
    // types, not a sorted one.
    EXPECT_EQ(KeysOf(keys), (std::vector<std::pair<int32_t, int32_t>>{{k, kNine}, {k, kFive}, {k, kSeven}}));
    EXPECT_EQ(Count("kyp", "kypkeyi = " + std::to_string(k) + " AND kypbezc = 'Coupon'"), "3");
    for (int32_t variant : {kNine, kFive, kSeven}) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(BlobHex(k, 1, variant), Hex("layout"));
        EXPECT_EQ(ThumbnailHex(k, variant), Hex("thumb"));
        CompTemplate *cached = Cached(k, variant);
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(cached->GetState(), 1);
        EXPECT_EQ(cached->GetSetNumber(), 1);
        EXPECT_EQ(demosession::S(cached->GetData().kypbezc), "Coupon");
    }
    EXPECT_EQ(Count("tcz", "tczcobkeyi = " + std::to_string(k)), "0");
}

TEST_F(CompTemplateCreate, EmptyVariantTypeListWritesTheRowsOwnVariantTypeWithoutThumbnail) {
    // Covers both a generic row (0) and a variant-specific one.
    for (int32_t own : {0, kSeven}) {
        SCOPED_TRACE(own);
        const std::string name = "Single " + std::to_string(own);
        ZTObjArr keys;
        ASSERT_EQ(Create(NewRow(name.c_str(), own), ZTObjArr(), keys), 0) << log.All();
        ASSERT_EQ(keys.GetCount(), 1);
        const auto [k, variant] = KeysOf(keys)[0];
        EXPECT_EQ(variant, own);
        EXPECT_EQ(Count("kyp", "kypbezc = '" + name + "'"), "1");
        EXPECT_EQ(BlobHex(k, 1, own), Hex("layout"));
        EXPECT_EQ(Count("thn", "thnobjkeyi = " + std::to_string(k)), "0");
        EXPECT_NE(Cached(k, own), nullptr);
    }
}

// Targets: the teaser in variant types 5 and 7 (named by its variant-5 row) and the generic stamp.
TEST_F(CompTemplateCreate, AssignmentsFanOutOverTheTargetsVariantsOnlyForAGenericNewTemplate) {
    struct Case {
        const char *name;
        std::vector<int32_t> types;
        int32_t own;
        std::set<std::tuple<int32_t, int32_t, int32_t, std::string>> expected;
    };
    // The position is the target's index in the list. With no types and own variant 0, the teaser
    // spreads to its variants 5 and 7 though only its variant-5 row was named, and the generic
    // stamp stays at 0. With types 5 and 9 each new row takes both targets under its own variant,
    // giving 2 x 2 = 4 assignments, even for variant 9, which the teaser lacks.
    const Case cases[] = {
        {"Generic group", {}, 0, {{kFive, kTeaser, 0, "pair"}, {kSeven, kTeaser, 0, "pair"}, {0, kStamp, 1, "pair"}}},
        {"Five group", {kFive}, kFive, {{kFive, kTeaser, 0, "pair"}, {kFive, kStamp, 1, "pair"}}},
        {"Five nine group",
         {kFive, kNine},
         0,
         {{kFive, kTeaser, 0, "pair"},
          {kFive, kStamp, 1, "pair"},
          {kNine, kTeaser, 0, "pair"},
          {kNine, kStamp, 1, "pair"}}},
    };
    ZTObjArr targets;
    targets.Add(kypKeyObj(kTeaser, kFive));
    targets.Add(kypKeyObj(kStamp, 0));
    const ZTWString text = W("pair");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ZTObjArr types;
        for (int32_t t : c.types)
            types.Add(kvtKeyObj(t));
        ZTObjArr keys;
        ASSERT_EQ(Create(NewRow(c.name, c.own), types, keys, nullptr, &targets, &text), 0) << log.All();
        // Any returned key will do, as the rows differ only in variant type.
        const int32_t k = KeysOf(keys)[0].first;
        EXPECT_EQ(StoredAssignments(k), c.expected);
        // The cached assignments mirror exactly the stored rows, positions included.
        EXPECT_EQ(CachedAssignments(k), c.expected);
    }
}

TEST_F(CompTemplateCreate, MissingDocumentTemplateWritesNothing) {
    ZTObjArr keys;
    EXPECT_EQ(Create(NewRow("Orphan", 0, 10300099), VariantTypes({kFive}), keys), VESKNGERR_VGB_NOTFOUND);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(Count("kyp", "kypbezc = 'Orphan'"), "0");
}

// The teaser exists in variant type 5: its second row collides after (teaser, 9) was written.
TEST_F(CompTemplateCreate, AFailingRowRollsBackWhatTheWriterWrote) {
    kypData row = NewRow("Teaser again");
    row.kypkeyi = kTeaser;
    ZTObjArr keys;
    // Variant 9 must come before 5: in the reverse order the collision would strike first and
    // there would be nothing to roll back.
    EXPECT_EQ(Create(row, VariantTypes({kNine, kFive}), keys), ZTErr::SQL_NOUNIQ);
    EXPECT_EQ(Count("kyp", "kypkeyi = " + std::to_string(kTeaser) + " AND kypkvtkeyi = " + std::to_string(kNine)), "0");
    EXPECT_EQ(BlobHex(kTeaser, 1, kNine), "");
    // Caching follows a successful write, so the failed one leaves no object behind.
    EXPECT_EQ(Cached(kTeaser, kNine), nullptr);
}

TEST_F(CompTemplateCreate, InsideTheCallersTransactionTheWriterLeavesCommitAndRollbackToIt) {
    DataBaseMgr session(factory);
    DBTransaction *outer = session.BeginTransaction();
    ASSERT_NE(outer, nullptr);
    ZTObjArr keys;
    ZTBitMapRef preview;
    // Called on the manager itself because the proxy used by Create would also cache the new rows.
    ASSERT_EQ(manager->InsertCompTemplateRows(NewRow("Joined"), VariantTypes({kFive}), Binary("layout"), keys, preview,
                                              nullptr, nullptr, nullptr),
              0);
    ASSERT_EQ(keys.GetCount(), 1);
    // Not cached by the writer.
    EXPECT_EQ(Cached(KeysOf(keys)[0].first, kFive), nullptr);
    // Ending with 1 rolls back, and the 0 returned says that this worked. The row and its layout
    // must both vanish, which shows the writer had not committed by itself.
    EXPECT_EQ(session.EndTransaction(outer, 1), 0);
    EXPECT_EQ(Count("kyp", "kypbezc = 'Joined'"), "0");
    // The key list is still filled after the rollback, so it can name the row whose layout must be
    // gone.
    EXPECT_EQ(BlobHex(KeysOf(keys)[0].first, 1, kFive), "");
}

} // namespace comp_template_create_test
