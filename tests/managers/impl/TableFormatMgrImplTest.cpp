// The table-format cache asked about templates it never opened: every read answers that the
// format is not known (or an empty list) without a query, and nothing is inserted or copied
// into such a template.
#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTObjectBlob.h"
#include "managers/impl/ITableFormatMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/RegistryFixture.h"

#include <gtest/gtest.h>

namespace table_format_mgr_impl_test {

class TableFormatMgrImplTest : public mgrtest::RegistryOnRecordingCursor {
protected:
    void SetUp() override {
        RegistryOnRecordingCursor::SetUp();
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
    ZTWStringWR object(&text);
    LBArray2 list;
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
    text = ZTWString(u"new");
    EXPECT_EQ(formats->InsertFormat(ZTWString(u"Totals"), tpl, tbmKeyObj(3), 0, object, inserted),
              VESKNGERR_TBF_NOTFOUND);
    EXPECT_EQ(inserted.tbfkeyi, 0);

    EXPECT_TRUE(cursor.statements.empty());
    EXPECT_EQ(formats->GetFormatCount(), 0);
    EXPECT_EQ(formats->CloseTemplate(tpl), 0);
}

TEST_F(TableFormatMgrImplTest, OneCachePerLoginAndNoClone) {
    EXPECT_EQ(formats->Clone(), nullptr);
    EXPECT_EQ(formats->HashValue(), 4844);
}

} // namespace table_format_mgr_impl_test
