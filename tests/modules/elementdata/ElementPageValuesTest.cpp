// The element property list's page range and numeric cells: typed values are checked against the
// document's pages and the row's other end, and a number outside its column's range is refused
// instead of wrapping.
#include "modules/elementdata/ElementPageValues.h"

#include "base/core/object/ZTErrors.h"
#include "datamodel/proData.h"
#include "modules/components/CompErrors.h"

#include <gtest/gtest.h>

namespace element_page_values_test {

using elementdata::ReadLeadingNumber;
using elementdata::SetPageFrom;
using elementdata::SetPageTo;

TEST(ElementPageValuesTest, TheLeadingNumberIsReadIntoItsColumnsWidthOrRefused) {
    const struct {
        const char16_t *text;
        int32_t rc;
        int16_t value; // out as it stands afterwards; 99 stays on a refusal
    } cases16[] = {
        {u"  42 pages", 0, 42},  {u"-17", 0, -17}, {u"+8", 0, 8},         {u"abc", 0, 0},
        {u"", 0, 0},             {u"-", 0, 0},     {u"32767", 0, 32767},  {u"-32768", 0, -32768},
        {u"32768", ZTErr::ZTPARSER_OUT_OFRANGE, 99}, {u"70000", ZTErr::ZTPARSER_OUT_OFRANGE, 99},
        {u"-40000", ZTErr::ZTPARSER_OUT_OFRANGE, 99},
    };
    for (const auto &c : cases16) {
        int16_t out = 99;
        EXPECT_EQ(ReadLeadingNumber(ZTWString(c.text), out), c.rc);
        EXPECT_EQ(out, c.value);
    }
    int32_t wide = 7;
    EXPECT_EQ(ReadLeadingNumber(ZTWString(u"70000"), wide), 0);
    EXPECT_EQ(wide, 70000);
    EXPECT_EQ(ReadLeadingNumber(ZTWString(u"4294967297"), wide), ZTErr::ZTPARSER_OUT_OFRANGE);
    EXPECT_EQ(wide, 70000) << "a 64-bit reading would have wrapped it to 1";
}

// A document of pages 10 to 20; each case types into a row covering 12 to 15.
TEST(ElementPageValuesTest, ARangeOutsideTheDocumentOrReversedIsRefusedOnTheTypedValue) {
    const struct {
        bool from;
        const char16_t *text;
        int32_t rc;
        int32_t first, last; // the row afterwards
    } cases[] = {
        {true, u"11", 0, 11, 15},
        {true, u"15", 0, 15, 15},
        {true, u"16", CompErr::PAGE_RANGE_INVALID, 12, 15},
        {true, u"5", CompErr::PAGE_RANGE_INVALID, 12, 15},   // before the document's first page
        {true, u"25", CompErr::PAGE_RANGE_INVALID, 12, 15},
        {false, u"18", 0, 12, 18},
        {false, u"12", 0, 12, 12},
        {false, u"11", CompErr::PAGE_RANGE_INVALID, 12, 15},
        {false, u"25", CompErr::PAGE_RANGE_INVALID, 12, 15}, // after the document's last page
        {false, u"99999999999", CompErr::PAGE_RANGE_INVALID, 12, 15},
    };
    for (const auto &c : cases) {
        proData row;
        row.prosnei = 12;
        row.prosnli = 15;
        const int32_t rc = c.from ? SetPageFrom(row, ZTWString(c.text), 10, 20) : SetPageTo(row, ZTWString(c.text), 10, 20);
        EXPECT_EQ(rc, c.rc) << (c.from ? "from " : "to ") << testing::PrintToString(std::u16string(c.text));
        EXPECT_EQ(row.prosnei, c.first);
        EXPECT_EQ(row.prosnli, c.last);
    }
    // Without a document (pages 0 to 0) no range above 0 is valid.
    proData row;
    EXPECT_EQ(SetPageTo(row, ZTWString(u"3"), 0, 0), CompErr::PAGE_RANGE_INVALID);
    EXPECT_EQ(SetPageFrom(row, ZTWString(u"0"), 0, 0), 0);
}

} // namespace element_page_values_test
