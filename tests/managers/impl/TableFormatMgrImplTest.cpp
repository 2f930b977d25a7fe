// The table-format cache asked about templates it never opened: every read answers that the
// format is not known (or an empty list) without a query, and nothing is inserted or copied
// into such a template. And the row that serves a variant type the format has no row for,
// with the format rows given by a stand-in of the table-format manager.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTWStringWR.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/tbfData.h"
#include "datamodel/vgbData.h"
#include "db/ClassKeyObj.h"
#include "managers/impl/ITbfMgr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTObjectBlob.h"
#include "managers/impl/ITableFormatMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/OperationCases.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace table_format_mgr_impl_test {

// Holds the table-format cache as the registry hands it out. The first tests use it with no
// template opened; the derived fixture further down replaces the manager that feeds it with rows.
class TableFormatMgrImplTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
        // Without this check a failed base SetUp would go on to use the registry.
        if (HasFatalFailure())
            return;
        formats = Manager<ITableFormatMgr>();
        ASSERT_NE(formats, nullptr);
    }

    ITableFormatMgr *formats = nullptr;
};

TEST_F(TableFormatMgrImplTest, TemplateNeverOpenedIsAnsweredWithoutAQuery) {
    const vgbKeyObj tpl(9);
    const tbfKeyObj format(5, 2);
    ZTWString text(u"kept");
    // The wrapper works on text itself, so whatever a call does to the format object can be seen
    // in text.
    ZTWStringWR object(&text);
    LBArray2 list;
    // The list is filled beforehand so that the count of 0 after the call proves that it was
    // emptied, and not merely left alone.
    list.Add(ZTWString(u"stale"), 1);
    EXPECT_EQ(formats->ListFormats(tpl, kvtKeyObj(2), -1, list), 0);
    EXPECT_EQ(list.GetCount(), 0);
    list.Add(ZTWString(u"stale"), 1);
    EXPECT_EQ(formats->ListFormatsOfMatrix(tpl, tbmKeyObj(3), kvtKeyObj(2), 0, list), 0);
    EXPECT_EQ(list.GetCount(), 0);

    EXPECT_EQ(formats->LoadFormat(tpl, format, 0, object), VESKNGERR_TBF_NOTFOUND);
    EXPECT_TRUE(text.IsEmpty()); // a failed load clears the format object
    ZTWString name(u"x");
    EXPECT_EQ(formats->GetFormatName(tpl, format, name), VESKNGERR_TBF_NOTFOUND);
    EXPECT_TRUE(name.IsEmpty());
    // This and the other results are preset to values other than 0. Each failing read has to reset
    // its result, so a caller who ignores the return code sees 0 and not the value of an earlier
    // call.
    int32_t all = -1;
    EXPECT_EQ(formats->IsFormatForAllVariants(tpl, format, all), VESKNGERR_TBF_NOTFOUND);
    EXPECT_EQ(all, 0);
    int16_t kind = -1;
    EXPECT_EQ(formats->GetFormatType(tpl, format, kind), VESKNGERR_TBF_NOTFOUND);
    EXPECT_EQ(kind, 0);
    tbmKeyObj matrix(7);
    EXPECT_EQ(formats->GetFormatMatrix(tpl, format, matrix), VESKNGERR_TBF_NOTFOUND);
    EXPECT_EQ(matrix.tbmkeyi, 0);

    tbfKeyObj resolved(4, 4);
    EXPECT_EQ(formats->ResolveFormat(format, tpl, resolved), VESKNGERR_TBF_NOTFOUND);
    EXPECT_EQ(resolved.tbfkeyi, 0);
    tbfKeyObj inserted(4, 4);
    // The failed LoadFormat above emptied text, so it gets new content for the insert to have
    // something to store.
    text = ZTWString(u"new");
    EXPECT_EQ(formats->InsertFormat(ZTWString(u"Totals"), tpl, tbmKeyObj(3), 0, object, inserted),
              VESKNGERR_TBF_NOTFOUND);
    EXPECT_EQ(inserted.tbfkeyi, 0);

    // Covers all the calls above, since the statements are never cleared in this test.
    // CloseTemplate comes after it and is checked only for its return code: closing a template
    // that is not open succeeds.
    EXPECT_TRUE(cursor.statements.empty());
    EXPECT_EQ(formats->GetFormatCount(), 0);
    EXPECT_EQ(formats->CloseTemplate(tpl), 0);
}

TEST_F(TableFormatMgrImplTest, OneCachePerLoginAndNoClone) {
    // Code that clones managers through their common interface has to expect null from this one.
    EXPECT_EQ(formats->Clone(), nullptr);
    EXPECT_EQ(formats->HashValue(), 4844);
}

// Template 9 of project type 3 holds format 50 with rows for the variant types 5 and 9 only, each
// with its own content.
class StandinTbfMgr : public ITbfMgr {
public:
    // Answers with the id of the real interface, the same one it is registered under below.
    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return nullptr; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }

    // This read and the next ignore their key and give the same two rows, so the cache gets the
    // same rows whichever of them it calls.
    int32_t LoadFormatRows(const tbfKeyObj &, ZTObjArr &rows) override { return Rows(rows); }
    int32_t LoadTemplateFormats(const vgbKeyObj &, ZTObjArr &rows) override { return Rows(rows); }
    // From here on the operations answer 0 and do nothing, leaving their results untouched. A test
    // that reaches one of them would see success without any effect, so it needs a real body
    // first.
    int32_t LoadFormatRow(const tbfKeyObj &, tbfData &) override { return 0; }
    int32_t InsertFormatRow(tbfData &, tbfKeyObj &) override { return 0; }
    int32_t UpdateFormatRow(const tbfData &) override { return 0; }
    int32_t RenameFormatRows(const KeyNameData &) override { return 0; }
    int32_t ReplaceByCommonRow(const tbfData &) override { return 0; }
    int32_t SplitIntoVariantRows(const tbfData &) override { return 0; }
    int32_t CopyFormatRows(const tbfKeyObj &, const vgbKeyObj &, ZTObjArr &) override { return 0; }
    int32_t CopyFormatListRows(const ZTObjArr &, const vgbKeyObj &, ZTObjArr &) override { return 0; }
    int32_t CopyTemplateFormatRows(const vgbKeyObj &, const vgbKeyObj &) override { return 0; }
    int32_t DeleteByTbm(const tbmKeyObj &) override { return 0; }
    int32_t DeleteByTemplate(const vgbKeyObj &) override { return 0; }
    int32_t DeleteFormatRows(const tbfKeyObj &) override { return 0; }
    int32_t FindSameNamedFormat(const tbfKeyObj &, const vgbKeyObj &, ZTWString &, tbfKeyObj &) override { return 0; }

private:
    static int32_t Rows(ZTObjArr &rows) {
        // The rows replace what the array held, so the caller ends up with exactly two.
        rows.Reset(0);
        // The content names the type of its row, so the text that is served tells which row was
        // chosen. There is deliberately no row for type 7, although the template is opened with
        // that type.
        for (const auto &[type, text] : std::vector<std::pair<int32_t, const char16_t *>>{{5, u"five"}, {9, u"nine"}}) {
            tbfData row;
            row.tbfkeyi = 50;
            row.tbfkvtkeyi = type;
            row.tbfvgbkeyi = 9;
            row.tbfbezc = ZTWString(u"Prices");
            ZTWString content(text);
            ZTWStringWR object(&content);
            // The content goes into the blob through the same kind of wrapper that Served later
            // reads it with; another format here would not load there.
            if (int32_t rc = WriteObjectToBlob(object, row.tbftbfb))
                return rc;
            if (int32_t rc = rows.Add(row))
                return rc;
        }
        return 0;
    }
};

class VariantRowChoiceTest : public TableFormatMgrImplTest {
protected:
    void SetUp() override {
        TableFormatMgrImplTest::SetUp();
        if (HasFatalFailure())
            return;
        factory.GetRegistry()->Remove(ClassKeyObj(ITbfMgr::kInterfaceId));
        ASSERT_EQ(factory.RegisterManager(ITbfMgr::kInterfaceId, new StandinTbfMgr), 0);
    }

    // Opens template 9 of project type 3 (its own main template) with variant types 5, 7 and 9
    // and the given default type, then reads format 50 for the variant type.
    std::string Served(int32_t defaultType, int32_t type) {
        cursor.Queue(mgrtest::RowsOf(vgbData(), {{{"vgbkeyi", int64_t(9)}, {"vgbktykeyi", int64_t(3)}}}));
        cursor.Queue(mgrtest::RowsOf(
            ktyData(), {{{"ktykeyi", int64_t(3)}, {"ktyvgbkeyi", int64_t(9)}, {"ktykvtkeyi", int64_t(defaultType)}}}));
        cursor.Queue(mgrtest::RowsOf(kvtData(), {{{"kvtkeyi", int64_t(5)}, {"kvtktykeyi", int64_t(3)}},
                                                 {{"kvtkeyi", int64_t(7)}, {"kvtktykeyi", int64_t(3)}},
                                                 {{"kvtkeyi", int64_t(9)}, {"kvtktykeyi", int64_t(3)}}}));
        // EXPECT and not ASSERT, because a fatal assertion can be used only in functions that
        // return void.
        EXPECT_EQ(formats->OpenTemplate(vgbKeyObj(9)), 0);
        ZTWString text;
        ZTWStringWR object(&text);
        EXPECT_EQ(formats->LoadFormat(vgbKeyObj(9), tbfKeyObj(50, type), 0, object), 0);
        // Narrows each UTF-16 unit to one char, which is enough for the plain ASCII contents
        // "five" and "nine".
        return std::string(text.GetText(), text.GetText() + text.GetLength());
    }
};

TEST_F(VariantRowChoiceTest, ATypeWithoutRowGetsTheRowOfTheDefaultType) {
    // Type 7 has no row and the default type 9 has one, so "nine" is served. Falling back to the
    // smallest type at once would give "five".
    EXPECT_EQ(Served(9, 7), "nine");
}

TEST_F(VariantRowChoiceTest, WithoutARowOfTheDefaultTypeTheSmallestTypeServes) {
    // Here the default type is 7 itself, which has no row either. Of the remaining types 5 and 9
    // the smaller one serves, hence "five".
    EXPECT_EQ(Served(7, 7), "five");
}

TEST_F(VariantRowChoiceTest, ARowOfTheTypeItselfServesFirst) {
    // Both type 5 and the default type 9 have rows. "nine" here would mean that the default type
    // had been preferred to the requested one.
    EXPECT_EQ(Served(9, 5), "five");
}

} // namespace table_format_mgr_impl_test
