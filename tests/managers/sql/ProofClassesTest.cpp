// Style sheets and raw proofs. The key condition of the raw-proof query is cut into IN lists of
// 255 and refused when it would outgrow an 8-bit text; long key lists are queried in several
// statements whose rows are merged in page order. On the stand-in Oracle client the page
// order itself and the style sheet inserts.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/kvtData.h"
#include "datamodel/rpdData.h"
#include "datamodel/stlData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimpleRpdMgr.h"
#include "managers/sql/SimpleStlMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace proof_classes_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;

ZTObjArr Proofs(int32_t first, int32_t count) {
    ZTObjArr keys;
    for (int32_t i = 0; i < count; ++i)
        keys.Add(rpdKeyObj(first + i));
    return keys;
}

size_t Occurrences(const std::string &text, const std::string &part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(ProofClassesTest, KeyConditionGroupsOf255) {
    struct Case {
        int32_t keys;
        size_t groups;
    };
    for (const Case &c : {Case{0, 0}, Case{2, 1}, Case{255, 1}, Case{256, 2}, Case{510, 2}}) {
        SCOPED_TRACE(c.keys);
        SimpleRpdMgr mgr(nullptr, nullptr);
        ZTString condition;
        ASSERT_EQ(mgr.BuildKeyCondition(Proofs(1, c.keys), condition), 0);
        const std::string text(condition.GetText(), condition.GetLength());
        EXPECT_EQ(Occurrences(text, "rpdkeyi IN ("), c.groups);
        EXPECT_EQ(Occurrences(text, ")"), c.groups);
        EXPECT_EQ(Occurrences(text, " OR "), c.groups > 0 ? c.groups - 1 : 0);
    }
    SimpleRpdMgr mgr(nullptr, nullptr);
    ZTString condition;
    ASSERT_EQ(mgr.BuildKeyCondition(Proofs(5, 2), condition), 0);
    EXPECT_EQ(std::string(condition.GetText(), condition.GetLength()), "rpdkeyi IN (5, 6)");
    // 6,000 ten-digit keys need more than 65,523 characters: refused, not cut.
    EXPECT_EQ(mgr.BuildKeyCondition(Proofs(1000000000, 6000), condition), ZTErr::ARR_OVERFL);
    EXPECT_EQ(condition.GetLength(), 0);
}

// A run that fails leaves the rows the runs before it read in the lists, with its code.
TEST(ProofClassesTest, AFailingRunKeepsTheRowsReadBeforeIt) {
    RecordingCursor recording;
    recording.Queue(Reply{{Row{int64_t{1000000001}, int64_t{50}, int64_t{30}, int64_t{7}}}});
    recording.Queue(Reply{{}, 0, 0x70002});
    SimpleRpdMgr mgr(&recording, nullptr);
    ZTObjArr keys;
    ZTKeyArr documents;
    ZTKeyArr documents2;
    EXPECT_EQ(mgr.LoadInDocumentOrder(Proofs(1000000000, 9000), keys, documents, documents2), 0x70002);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<rpdKeyObj *>(keys.GetAt(0))->rpdkeyi, 1000000001);
    EXPECT_EQ(documents.GetCount(), 1);
    EXPECT_EQ(documents2.GetCount(), 1);
}

// 9,000 ten-digit keys make three statements, each a whole text below the limit and holding
// its keys; the rows of the runs come back in one page order.
TEST(ProofClassesTest, LongKeyListsAreSplitIntoWholeStatements) {
    RecordingCursor recording;
    recording.Queue(Reply{{Row{int64_t{1000000001}, int64_t{50}, int64_t{30}, int64_t{7}}}});
    recording.Queue(Reply{{Row{int64_t{1000004001}, int64_t{51}, int64_t{10}, int64_t{7}}}});
    recording.Queue(Reply{{Row{int64_t{1000008001}, int64_t{50}, int64_t{30}, int64_t{2}}}});
    SimpleRpdMgr mgr(&recording, nullptr);
    ZTObjArr keys;
    ZTKeyArr documents;
    ZTKeyArr documents2;
    ASSERT_EQ(mgr.LoadInDocumentOrder(Proofs(1000000000, 9000), keys, documents, documents2), 0);
    ASSERT_EQ(recording.statements.size(), 3u);
    size_t listed = 0;
    for (const auto &statement : recording.statements) {
        EXPECT_LE(statement.sql.size(), static_cast<size_t>(ZTStringMaxLength));
        EXPECT_EQ(statement.sql.substr(statement.sql.size() - 30), " ORDER BY doksnei, rpdkavkeyi ");
        listed += Occurrences(statement.sql, "100000"); // every key starts so
    }
    EXPECT_EQ(listed, 9000u);
    std::vector<int32_t> order;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        order.push_back(static_cast<rpdKeyObj *>(keys.GetAt(i))->rpdkeyi);
    EXPECT_EQ(order, (std::vector<int32_t>{1000004001, 1000008001, 1000000001}));
    ASSERT_EQ(documents.GetCount(), 2);
    EXPECT_EQ(documents.GetAt(0), 51);
    EXPECT_EQ(documents2.GetAt(1), 50);
}

class ProofClassesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {};

// Two raw proofs of one document come in variant order, the document once in each array.
TEST_F(ProofClassesDatabaseTest, RawProofsInPageOrder) {
    for (auto [doc, page] : {std::pair{50, 30}, std::pair{51, 10}}) {
        dokData dok;
        dok.dokkeyi = doc;
        dok.doksnei = page;
        Put(dok);
        dvaData dva;
        dva.dvakeyi = doc + 100;
        dva.dvadokkeyi = doc;
        Put(dva);
    }
    for (auto [key, doc, variant] : {std::tuple{1, 50, 8}, std::tuple{2, 50, 7}, std::tuple{3, 51, 7}}) {
        rpdData rpd;
        rpd.rpdkeyi = key;
        rpd.rpddvakeyi = doc + 100;
        rpd.rpdkavkeyi = variant;
        Put(rpd);
    }
    SimpleRpdMgr mgr(cursor.get(), nullptr);
    ZTObjArr keys;
    ZTKeyArr documents;
    ZTKeyArr documents2;
    ZTObjArr asked = Proofs(1, 3);
    asked.Add(rpdKeyObj(1));
    ASSERT_EQ(mgr.LoadInDocumentOrder(asked, keys, documents, documents2), 0) << m_log.All();
    std::vector<int32_t> order;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        order.push_back(static_cast<rpdKeyObj *>(keys.GetAt(i))->rpdkeyi);
    EXPECT_EQ(order, (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(documents.GetCount(), 2);
    EXPECT_EQ(documents2.GetCount(), 2);
    ASSERT_EQ(mgr.LoadInDocumentOrder(ZTObjArr(), keys, documents, documents2), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(documents.GetCount(), 0);
}

TEST_F(ProofClassesDatabaseTest, StyleSheetInserts) {
    SimpleStlMgr mgr(cursor.get(), nullptr);
    stlData row;
    EXPECT_EQ(mgr.Insert(row), VESKNGERR_VGB_NOT_IN_DB);
    row.stlvgbkeyi = 9;
    ZTObjArr types;
    for (int32_t t : {5, 6, 7})
        types.Add(kvtKeyObj(t));
    ZTObjArr keys;
    ASSERT_EQ(mgr.InsertForVariantTypes(row, types, keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 3);
    std::vector<int32_t> drawn;
    for (int32_t i = 0; i < 3; ++i)
        drawn.push_back(static_cast<stlKeyObj *>(keys.GetAt(i))->stlkeyi);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(std::unique(drawn.begin(), drawn.end()), drawn.end());
    row.stlkeyi = 500;
    row.stlkvtkeyi = 5;
    ASSERT_EQ(mgr.Insert(row), 0);
    EXPECT_EQ(mgr.Insert(row), ZTErr::SQL_NOUNIQ);
    ZTObjArr loaded;
    ASSERT_EQ(mgr.LoadKeysByTemplate(vgbKeyObj(9), loaded), 0);
    EXPECT_EQ(loaded.GetCount(), 4);
    ASSERT_EQ(mgr.DeleteByTemplate(vgbKeyObj(9)), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM stl"), 0);
}

} // namespace proof_classes_test
