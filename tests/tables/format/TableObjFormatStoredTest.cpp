// A table object format stored as the blob of a table-format row on the demo database and read
// back through the table-format manager.
#include "datamodel/tbfData.h"
#include "datamodel/tbmData.h"
#include "datamodel/vgbData.h"
#include "managers/impl/ITableFormatMgr.h"
#include "tables/format/TabObjFmtVariantTexts.h"
#include "tables/format/TableObjFormat.h"
#include "tests/support/DemoSession.h"
#include "tests/tables/matrix/MatrixStreams.h"

#include <gtest/gtest.h>

namespace TableObjFormatStoredTest {

using demosession::BackEnd;
using demosession::W;
using matrixstreams::WrittenBy;

class TableObjFormatStored : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        formats = static_cast<ITableFormatMgr *>(factory->GetManager(ITableFormatMgr::kInterfaceId));
        ASSERT_NE(formats, nullptr);
    }
    void TearDown() override {
        if (formats)
            formats->Release();
        DemoSession::TearDown();
    }

    ITableFormatMgr *formats = nullptr;
};

TEST_F(TableObjFormatStored, AFormatReadsBackFromItsRowOnlyAsATableObjectFormat) {
    TableObjFormat format;
    format.BlockCount = 0x10002;
    format.TableBeginText = u"<aic:table cols=\"%C\">";
    auto *line = new TabObjFmtLine;
    line->LineId = 0x20001;
    ASSERT_EQ(AddVariantText(line->RowTexts, 1, u"<aic:row alt/>"), 0);
    auto *group = new TabObjFmtCellGroup;
    group->Key = 3;
    auto *cell = new TabObjFmtCell;
    ASSERT_EQ(cell->FieldIds.Add(TableFieldId(12, 0x20001, 1)), 0);
    ASSERT_EQ(cell->FixedTexts.Add(u"\u00e0 "), 0);
    ASSERT_EQ(cell->FixedTexts.Add(u""), 0);
    ASSERT_EQ(group->Cells.Append(cell), 0);
    ASSERT_EQ(line->CellGroups.Append(group), 0);
    ASSERT_EQ(format.BodyLines.Append(line), 0);

    ASSERT_EQ(formats->OpenTemplate(vgbKeyObj(2401)), 0) << log.All();
    tbfKeyObj key;
    ASSERT_EQ(formats->InsertFormat(W("Grid"), vgbKeyObj(2401), tbmKeyObj(2411), 1, format, key), 0) << log.All();

    TableObjFormat loaded;
    ASSERT_EQ(formats->LoadFormat(vgbKeyObj(2401), key, 1, loaded), 0) << log.All();
    EXPECT_EQ(WrittenBy(loaded), WrittenBy(format));
    EXPECT_FALSE(loaded.IsEmpty());

    // Asked as a text table format, the row gives nothing: the format stays as it was.
    TableObjFormat other;
    other.BlockCount = 7;
    ASSERT_EQ(formats->LoadFormat(vgbKeyObj(2401), key, 0, other), 0) << log.All();
    EXPECT_EQ(other.BlockCount, 7);
    EXPECT_TRUE(other.IsEmpty());
}

} // namespace TableObjFormatStoredTest
