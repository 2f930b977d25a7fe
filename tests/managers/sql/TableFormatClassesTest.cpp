// Table matrices and formats. On the stand-in Oracle client: the two stored shapes of a format
// (normalising, completing missing variant rows from the default type's row), the switch to
// infos above 50 rows, copies under one new key, the whole-format delete and the equivalent
// format of another template. On the recording cursor: a loader that rewrites rows does it in
// one transaction, so a failed rewrite is rolled back, and a variant update renames the format
// in the same transaction.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/tbfData.h"
#include "datamodel/tbfInfoData.h"
#include "datamodel/tbmData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimpleTbfMgr.h"
#include "managers/sql/SimpleTbmMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace table_format_classes_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

Pairs FormatsAndTypes(const ZTObjArr &rows) {
    Pairs out;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *r = static_cast<const tbfData *>(rows.GetAt(i));
        out.emplace_back(r->tbfkeyi, r->tbfkvtkeyi);
    }
    return out;
}

Row TbfRow(int64_t format, int64_t type, int64_t tpl) {
    Row row(static_cast<size_t>(tbfData().ColumnCount()), int64_t{0});
    row[0] = format;
    row[1] = type;
    row[2] = tpl;
    row[4] = std::string("Format");
    row[6] = std::monostate{};
    return row;
}

// A format stored for one of two variant types is completed; the insert fails, and the
// transaction the loader opened is rolled back with the failure returned and nothing answered.
TEST(TableFormatClassesTest, FailedRewriteOfALoaderIsRolledBack) {
    RecordingCursor cursor;
    cursor.Queue(Reply{{TbfRow(40, 5, 9)}});
    cursor.Queue(Reply{{Row{int64_t{5}}, Row{int64_t{6}}}});
    cursor.Queue(Reply{{Row{int64_t{5}}}});
    Reply failing;
    failing.executeError = 0x7000A;
    cursor.Queue(failing);
    SimpleTbfMgr mgr(&cursor, nullptr);
    ZTObjArr rows;
    EXPECT_EQ(mgr.LoadFormat(tbfKeyObj(40, 0), rows), 0x7000A);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_EQ(cursor.events, (std::vector<std::string>{"BEGIN", "ROLLBACK"}));
    ASSERT_EQ(cursor.statements.size(), 4u);
    EXPECT_EQ(cursor.statements[3].sql.rfind("INSERT INTO tbf", 0), 0u);

    // Inside the caller's transaction the loader neither begins nor ends one.
    RecordingCursor inside;
    inside.inTransaction = true;
    inside.Queue(Reply{{TbfRow(40, 5, 9)}});
    inside.Queue(Reply{{Row{int64_t{5}}, Row{int64_t{6}}}});
    inside.Queue(Reply{{Row{int64_t{5}}}});
    SimpleTbfMgr nested(&inside, nullptr);
    ASSERT_EQ(nested.LoadFormat(tbfKeyObj(40, 0), rows), 0);
    EXPECT_TRUE(inside.events.empty());
    EXPECT_EQ(FormatsAndTypes(rows), (Pairs{{40, 5}, {40, 6}}));
}

TEST(TableFormatClassesTest, VariantUpdateRenamesTheFormatInOneTransaction) {
    RecordingCursor cursor;
    SimpleTbfMgr mgr(&cursor, nullptr);
    tbfData row;
    row.tbfkeyi = 40;
    row.tbfkvtkeyi = 5;
    row.tbfvgbkeyi = 9;
    row.tbfbezc = ZTWString(u"renamed");
    ASSERT_EQ(mgr.Update(row), 0);
    ASSERT_EQ(cursor.statements.size(), 2u);
    EXPECT_EQ(cursor.statements[1].sql, "UPDATE /*+ INDEX(tbf pk_tbf) */ tbf SET tbfbezc = :2 WHERE tbfkeyi = :1");
    EXPECT_EQ(cursor.statements[1].binds, (std::vector<std::string>{"int 40", "text 'renamed'"}));
    EXPECT_EQ(cursor.events, (std::vector<std::string>{"BEGIN", "COMMIT"}));
}

class TableFormatClassesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // Catalogue type 3 with the given variant types and default type; template 9 of it.
    void CatalogType(std::vector<int32_t> types, int32_t preferred, int32_t defaultTemplate = 9) {
        ktyData kty;
        kty.ktykeyi = 3;
        kty.ktykvtkeyi = preferred;
        kty.ktyvgbkeyi = defaultTemplate;
        Put(kty);
        for (int32_t t : types) {
            kvtData kvt;
            kvt.kvtkeyi = t;
            kvt.kvtktykeyi = 3;
            Put(kvt);
        }
        for (int32_t tpl : {9, 10}) {
            vgbData vgb;
            vgb.vgbkeyi = tpl;
            vgb.vgbktykeyi = 3;
            Put(vgb);
        }
    }
    void Format(int32_t key, int32_t type, int32_t tpl = 9, const char16_t *name = u"Format", int16_t kind = 1) {
        tbfData row;
        row.tbfkeyi = key;
        row.tbfkvtkeyi = type;
        row.tbfvgbkeyi = tpl;
        row.tbfbezc = ZTWString(name);
        row.tbftyps = kind;
        row.tbftbmkeyi = type * 100 + key; // tells the copies apart from their source
        Put(row);
    }
    Pairs Stored() {
        ZTObjArr rows;
        GenericDBMgr plain(cursor.get(), nullptr);
        tbfData pattern;
        pattern.tbfvgbkeyi = 9;
        EXPECT_EQ(plain.LoadMatching(pattern, rows), 0);
        Pairs out = FormatsAndTypes(rows);
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(TableFormatClassesDatabaseTest, NormalizeKeepsOneOfTheTwoShapes) {
    struct Case {
        const char *name;
        std::vector<int32_t> types;
        Pairs stored;
        Pairs expected;
    };
    const std::vector<Case> cases = {
        {"one variant type: every row general", {5}, {{40, 5}, {41, 0}}, {{40, 0}, {41, 0}}},
        {"three types: general row of a split format goes",
         {5, 6, 7},
         {{40, 0}, {40, 5}, {41, 0}},
         {{40, 5}, {41, 0}}},
        {"no types: only foreign variant rows go", {}, {{40, 0}, {41, 8}}, {{40, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM tbf");
        Sql("DELETE FROM kvt");
        Sql("DELETE FROM kty");
        Sql("DELETE FROM vgb");
        CatalogType(c.types, 0);
        for (auto [format, type] : c.stored)
            Format(format, type);
        SimpleTbfMgr mgr(cursor.get(), nullptr);
        ASSERT_EQ(mgr.NormalizeTemplate(vgbKeyObj(9)), 0) << m_log.All();
        EXPECT_EQ(Stored(), c.expected);
    }
}

// Types 1, 2, 3 with default 3: the format stored for 1 and 3 gains 2, copied from its type-3
// row, in the array (sorted) and in the table. With one type left the format becomes general.
TEST_F(TableFormatClassesDatabaseTest, CompleteVariantsFillsFromTheDefaultType) {
    CatalogType({1, 2, 3}, 3);
    Format(40, 1);
    Format(40, 3);
    SimpleTbfMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadFormat(tbfKeyObj(40, 0), rows), 0) << m_log.All();
    EXPECT_EQ(FormatsAndTypes(rows), (Pairs{{40, 1}, {40, 2}, {40, 3}}));
    EXPECT_EQ(static_cast<tbfData *>(rows.GetAt(1))->tbftbmkeyi, 340);
    EXPECT_EQ(Stored(), (Pairs{{40, 1}, {40, 2}, {40, 3}}));

    Sql("DELETE FROM kvt WHERE kvtkeyi <> 2");
    ASSERT_EQ(mgr.LoadByTemplate(vgbKeyObj(9), rows), 0) << m_log.All();
    EXPECT_EQ(FormatsAndTypes(rows), (Pairs{{40, 0}}));
    EXPECT_EQ(Stored(), (Pairs{{40, 0}}));

    ZTObjArr general;
    tbfData plain;
    plain.tbfkeyi = 1;
    plain.tbfvgbkeyi = 9;
    ASSERT_EQ(general.Add(plain), 0);
    EXPECT_EQ(mgr.CompleteVariants(general, 1), 0);
    EXPECT_EQ(FormatsAndTypes(general), (Pairs{{1, 0}}));
}

TEST_F(TableFormatClassesDatabaseTest, ManyRowsAnswerInfosOnePerFormat) {
    CatalogType({}, 0);
    for (int32_t f = 1; f <= 50; ++f)
        Format(f, 0);
    SimpleTbfMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByTemplate(vgbKeyObj(9), rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 50);
    EXPECT_NE(dynamic_cast<tbfData *>(rows.GetAt(0)), nullptr);
    Format(51, 0);
    ASSERT_EQ(mgr.LoadByTemplate(vgbKeyObj(9), rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 51);
    EXPECT_NE(dynamic_cast<tbfInfoData *>(rows.GetAt(0)), nullptr);
}

// A format of three variant rows is copied to template 10 as three rows under one new key.
TEST_F(TableFormatClassesDatabaseTest, CopiesShareOneNewKeyAndDeletesTakeTheWholeFormat) {
    CatalogType({5, 6, 7}, 5);
    for (int32_t t : {5, 6, 7})
        Format(40, t);
    SimpleTbfMgr mgr(cursor.get(), nullptr);
    ZTObjArr copies;
    ASSERT_EQ(mgr.CopyFormat(tbfKeyObj(40, 0), vgbKeyObj(10), copies), 0) << m_log.All();
    ASSERT_EQ(copies.GetCount(), 3);
    const int32_t key = static_cast<tbfData *>(copies.GetAt(0))->tbfkeyi;
    EXPECT_NE(key, 40);
    EXPECT_EQ(Count("SELECT count(*) FROM tbf WHERE tbfvgbkeyi = 10 AND tbfkeyi = " + std::to_string(key)), 3);

    ASSERT_EQ(mgr.DeleteByKey(tbfKeyObj(40, 6)), 0);
    EXPECT_EQ(Stored(), (Pairs{{40, 5}, {40, 7}}));
    ASSERT_EQ(mgr.DeleteByKey(tbfKeyObj(40, 0)), 0);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(mgr.CopyFormat(tbfKeyObj(40, 0), vgbKeyObj(10), copies), VESKNGERR_TBF_NOT_IN_DB);
}

// The target template lacks the format; the catalogue type's default template has one of the
// same name and type. Without any match the name still comes back and the key is 0.
TEST_F(TableFormatClassesDatabaseTest, EquivalentFormatFallsBackToTheDefaultTemplate) {
    CatalogType({}, 0, 9);
    Format(40, 0, 9, u"Prices");
    Format(41, 0, 9, u"Prices", 2);
    Format(50, 0, 10, u"Lonely");
    SimpleTbfMgr mgr(cursor.get(), nullptr);
    ZTWString name;
    tbfKeyObj found;
    ASSERT_EQ(mgr.FindEquivalent(tbfKeyObj(41, 0), vgbKeyObj(10), name, found), 0) << m_log.All();
    EXPECT_EQ(name, ZTWString(u"Prices"));
    EXPECT_EQ(found.tbfkeyi, 41);
    ASSERT_EQ(mgr.FindEquivalent(tbfKeyObj(50, 0), vgbKeyObj(9), name, found), 0);
    EXPECT_EQ(name, ZTWString(u"Lonely"));
    EXPECT_EQ(found.tbfkeyi, 0);
    EXPECT_EQ(mgr.FindEquivalent(tbfKeyObj(99, 0), vgbKeyObj(9), name, found), VESKNGERR_TBF_NOT_IN_DB);
}

TEST_F(TableFormatClassesDatabaseTest, MatricesOfACatalogType) {
    CatalogType({}, 0);
    SimpleTbmMgr tbm(cursor.get(), nullptr);
    tbmData matrix;
    matrix.tbmktykeyi = 3;
    matrix.tbmbezc = ZTWString(u"Matrix");
    tbmKeyObj key;
    ASSERT_EQ(tbm.Insert(matrix, key), 0) << m_log.All();
    ASSERT_NE(key.tbmkeyi, 0);
    Format(40, 0);
    Sql("UPDATE tbf SET tbftbmkeyi = " + std::to_string(key.tbmkeyi));
    ZTObjArr names;
    ASSERT_EQ(tbm.LoadTemplateNames(key, names), 0) << m_log.All();
    ASSERT_EQ(names.GetCount(), 1);
    EXPECT_EQ(static_cast<KeyNameData *>(names.GetAt(0))->_nKey, 9);
    tbmData loaded;
    EXPECT_EQ(tbm.LoadByKey(tbmKeyObj(key.tbmkeyi + 100), loaded), VESKNGERR_TBM_NOT_IN_DB);
    matrix.tbmkeyi = key.tbmkeyi + 100;
    EXPECT_EQ(tbm.Update(matrix), ZTErr::SQL_NOUPD);
    ASSERT_EQ(tbm.DeleteByCatalogType(ktyKeyObj(3)), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM tbm"), 0);
}

} // namespace table_format_classes_test
