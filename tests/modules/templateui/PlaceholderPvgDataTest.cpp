// The placeholder settings' grid: the key texts of field ids, the row order with umlauts folded,
// and on a copy of the demo database the cells edited per variant type and stored at save (a
// row emptied of its four values deletes its placeholder template).
#include "base/core/container/LBArray64.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/pvgData.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/PlhTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/PlhTemplateMgr.h"
#include "modules/templateui/PalPlaceholderTemplateSet.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace placeholder_pvg_data_test {

constexpr uint64_t Id(uint32_t code, uint32_t extension) {
    return (static_cast<uint64_t>(extension) << 32) | code;
}

TEST(PlaceholderFieldKeyText, TheCodesCharactersThenTheExtensionInBase90) {
    const struct {
        uint64_t id;
        const char *text;
    } cases[] = {
        {Id(0x3244, 0), "2D"},
        {Id(0x3244, 1234), "2D!!!.a"},
        {Id(0x4100, 0), "A"},       // a zero low byte is left out
        {Id(0x0041, 0), "A"},       // and a zero high byte
        {Id(0x4142, 89), "AB!!!!z"}, // the highest digit
        {Id(0x4142, 90), "AB!!!\"!"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(testsupport::Narrow(PlaceholderFieldKeyText(c.id)), c.text) << std::hex << c.id;
}

TEST(PlaceholderFieldKeyText, UmlautsSortAsTheirTwoLetterForms) {
    EXPECT_EQ(testsupport::Narrow(FoldUmlauts(ZTWString(u"\u00C4rger \u00F6l \u00DFtra\u00DFe"))), "Aerger oel sstrasse");
    PlaceholderPvgData grid(nullptr);
    ASSERT_EQ(grid.Setup(vgbKeyObj(), kvtKeyObj()), 0);
    LBArray64 fields;
    for (const char16_t *name : {u"Affe", u"\u00E4rger", u"Abend", u"Zebra", u"\u00DCbel", u"Uhr"})
        ASSERT_EQ(fields.Add(ZTWString(name), static_cast<int64_t>(fields.GetCount() + 1)), 0);
    ASSERT_EQ(grid.ShowFields(fields), 0);
    std::vector<std::u16string> order;
    for (int32_t i = 0; i < grid.GetRowCount(); ++i) {
        const ZTWString text = grid.GetCellText(PlaceholderPvgData::kNameColumn, grid.GetRowKey(i));
        order.emplace_back(text.GetText(), size_t(text.GetLength()));
    }
    EXPECT_EQ(order, (std::vector<std::u16string>{u"Abend", u"\u00E4rger", u"Affe", u"\u00DCbel", u"Uhr", u"Zebra"}))
        << "\"Uebel\" before \"Uhr\", \"aerger\" between \"Abend\" and \"Affe\"";
}

class PlaceholderPvgDataTest : public demosession::EditorSession {
protected:
    static constexpr int32_t kTemplate = 12200010, kNorth = 12200002;
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc, pvgpvgc, pvgprec, pvgposc, pvgsepc) VALUES "
            "(12200010, 12200002, 'AB', 'old', '', '', ''), (12200010, 0, 'AC', 'for all', '', '', ''), "
            "(12200010, 12200002, 'ZZ', 'hidden', ';', '', '')");
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTemplate), 1, nullptr, &docTemplate), 0)
            << log.All();
    }
    void TearDown() override {
        if (docTemplate)
            ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(kTemplate), 1), "the test's copy goes");
        EditorSession::TearDown();
    }
    const PlhTemplate *Stored(int32_t variantType, const char16_t *field) {
        return PlhTemplateMgr(factory).GetPlhTemplate(pvgKeyObj(kTemplate, variantType, ZTWString(field)), 1, 0);
    }
    DocTemplate *docTemplate = nullptr;
};

// A cell of a field without a row of the variant type makes one with that value alone; the row
// for all variant types is not shown for north; emptied rows go at save.
TEST_F(PlaceholderPvgDataTest, EditedCellsBecomeThePlaceholderTemplatesOfTheVariantType) {
    PlaceholderPvgData grid(factory);
    ASSERT_EQ(grid.Setup(vgbKeyObj(kTemplate), kvtKeyObj(kNorth)), 0) << log.All();
    LBArray64 fields;
    ASSERT_EQ(fields.Add(ZTWString(u"Price"), static_cast<int64_t>(Id(0x3244, 0))), 0);
    ASSERT_EQ(fields.Add(ZTWString(u"Name"), static_cast<int64_t>(Id(0x4142, 0))), 0);
    ASSERT_EQ(fields.Add(ZTWString(u"Code"), static_cast<int64_t>(Id(0x4143, 0))), 0);
    ASSERT_EQ(grid.ShowFields(fields), 0);
    // Rows by key: 0 Price, 1 Name (AB), 2 Code (AC).
    EXPECT_EQ(testsupport::Narrow(grid.GetCellText(PlaceholderPvgData::kDummyColumn, 1)), "old");
    EXPECT_EQ(testsupport::Narrow(grid.GetCellText(PlaceholderPvgData::kDummyColumn, 2)), "")
        << "the row for all variant types is not shown as north's";
    ASSERT_EQ(grid.SetCellText(PlaceholderPvgData::kPrefixColumn, 0, ZTWString(u"EUR ")), 0);
    ASSERT_EQ(grid.SetCellText(PlaceholderPvgData::kDummyColumn, 1, ZTWString()), 0);
    EXPECT_EQ(testsupport::Narrow(grid.GetCellText(PlaceholderPvgData::kPrefixColumn, 0)), "EUR ");
    ASSERT_EQ(grid.Save(), 0) << log.All();
    const PlhTemplate *made = Stored(kNorth, u"2D");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(testsupport::Narrow(made->GetData().pvgprec), "EUR ");
    EXPECT_EQ(testsupport::Narrow(made->GetData().pvgpvgc), "") << "only the edited value";
    EXPECT_EQ(Stored(kNorth, u"AB"), nullptr) << "emptied: deleted";
    ASSERT_NE(Stored(0, u"AC"), nullptr) << "the row for all untouched";
}

// Back to the values for all: the variant type's values of the shown fields, or of all fields,
// are emptied; the values for all variant types stay.
TEST_F(PlaceholderPvgDataTest, ResettingEmptiesTheVariantTypesShownOrAllValues) {
    const auto values = [](const PlaceholderPvgData &grid) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < grid.GetPvgRows().GetCount(); ++i)
            if (const auto *row = dynamic_cast<const pvgData *>(grid.GetPvgRows().GetAt(i));
                row && row->pvgvgbkeyi == 12200010 && row->pvgfldc.GetLength() == 2)
                out.push_back(std::to_string(row->pvgkvtkeyi) + "/" + testsupport::Narrow(row->pvgfldc) + ":" +
                              testsupport::Narrow(row->pvgpvgc) + testsupport::Narrow(row->pvgprec));
        std::sort(out.begin(), out.end());
        return out;
    };
    for (const int32_t shownOnly : {1, 0}) {
        SCOPED_TRACE(shownOnly);
        PlaceholderPvgData grid(factory);
        ASSERT_EQ(grid.Setup(vgbKeyObj(kTemplate), kvtKeyObj(kNorth)), 0) << log.All();
        LBArray64 fields;
        ASSERT_EQ(fields.Add(ZTWString(u"Name"), static_cast<int64_t>(Id(0x4142, 0))), 0);
        ASSERT_EQ(fields.Add(ZTWString(u"Code"), static_cast<int64_t>(Id(0x4143, 0))), 0);
        ASSERT_EQ(grid.ShowFields(fields), 0);
        grid.ClearVariantValues(shownOnly);
        EXPECT_EQ(values(grid), shownOnly ? (std::vector<std::string>{"0/AC:for all", "12200002/AB:",
                                                                      "12200002/ZZ:hidden;"})
                                          : (std::vector<std::string>{"0/AC:for all", "12200002/AB:", "12200002/ZZ:"}));
    }
}

} // namespace placeholder_pvg_data_test
