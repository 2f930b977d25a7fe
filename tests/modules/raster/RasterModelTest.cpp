// The raster model without the host: the stored element-layout and page-layout contexts, the
// instance key, the placed-layout records, the orders the commands sort by, the component flags
// and the fixed-point conversion.
#include "app/contracts/ElementLayoutContext.h"
#include "app/contracts/RasterPageContext.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "datamodel/pruData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "modules/raster/model/DocRasterCategory.h"
#include "modules/raster/model/DocRasterElement.h"
#include "modules/raster/model/LayoutInstance.h"
#include "modules/raster/model/RasterOrderings.h"
#include "modules/raster/model/RasterUnits.h"
#include "tests/support/ModuleMessageRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace raster_model_test {

// Carries only the serialized buffer across, so whatever `to` holds afterwards was decoded by its
// own Read() and not copied member by member. ASSERT_EQ needs a void function and returns from
// this helper alone: after a failure here the calling test still runs on, and its later
// expectations fail as well.
template <class Record> void RoundTrip(Record &from, Record &to) {
    ASSERT_EQ(from.Write(), 0);
    to.GetBuffer() = from.GetBuffer();
    ASSERT_EQ(to.Read(), 0);
}

// Builds the context that the page-layout tests vary; the fields are added in the order given,
// which lets a caller produce the same set in another order. The check inside the loop has to be
// an EXPECT, because a function that returns a value cannot contain an ASSERT.
RasterPageContext PageContext(std::vector<std::pair<int32_t, int16_t>> fields) {
    RasterPageContext context;
    context.m_templateKey = vgbKeyObj(12);
    context.m_templateFlag = 1;
    // The second column is deliberately nonzero: it is the part that gets lost on storing, so a
    // comparison with a context that was read back must reset it to 0 first.
    context.m_folderKey = hirKeyObj(40, 7);
    context.m_layoutKey = rasKeyObj(301);
    for (const auto &[layout, number] : fields)
        EXPECT_EQ(context.m_fieldKeys.Add(rfpKeyObj(layout, number)), 0);
    return context;
}

TEST(RasterContextTest, ThePageLayoutContextRoundTripsAndComparesFieldsInAnyOrder) {
    // Two fields share layout 301 and differ by number alone, so a key that lost its number on the
    // way would show up.
    RasterPageContext written = PageContext({{301, 1}, {301, 9999}, {302, 4}});
    RasterPageContext read;
    RoundTrip(written, read);
    EXPECT_EQ(read.m_templateKey.vgbkeyi, 12);
    EXPECT_EQ(read.m_templateFlag, 1);
    EXPECT_EQ(read.m_layoutKey.raskeyi, 301);
    ASSERT_EQ(read.m_fieldKeys.GetCount(), 3);
    // The collection hands out base objects, so the cast also checks that Read() rebuilt real
    // rfpKeyObj entries.
    const auto *last = dynamic_cast<const rfpKeyObj *>(read.m_fieldKeys.GetAt(2));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->rfpraskeyi, 302);
    EXPECT_EQ(last->rfprfns, 4);
    // Only hirkeyi of the folder is stored: the written context differs from its reading in
    // memory, and equals it once the folder's second column is dropped.
    EXPECT_EQ(read.m_folderKey.hirvarkeyi, 0);
    // The folder's second column, 7 against 0, is the one difference here, which shows that the
    // comparison looks at the whole folder key and not just at its stored part.
    EXPECT_TRUE(read.Differs(written));
    written.m_folderKey.hirvarkeyi = 0;
    EXPECT_TRUE(read.IsSameAs(written));

    // The same three fields, rotated. The folder column is zeroed so that field order is the one
    // thing being tested; with 7 left in place the contexts would differ for another reason.
    RasterPageContext reordered = PageContext({{302, 4}, {301, 1}, {301, 9999}});
    reordered.m_folderKey.hirvarkeyi = 0;
    EXPECT_TRUE(reordered.IsSameAs(read));
    RasterPageContext fewer = PageContext({{302, 4}, {301, 1}});
    fewer.m_folderKey.hirvarkeyi = 0;
    EXPECT_TRUE(fewer.Differs(read));
    RasterPageContext cleared = read;
    cleared.Clear();
    EXPECT_TRUE(cleared.IsSameAs(RasterPageContext()));
}

// The stored form: each raster field's page-layout key is followed by its number, and a stored
// context of that form reads back field by field.
TEST(RasterContextTest, ThePageLayoutContextStoresEachFieldsLayoutFollowedByItsNumber) {
    // After the type tag come template key 12, template flag 1, folder 40 and layout 301, then the
    // field count 2 and the pairs (301, 1) and (302, 4). Layouts are written as Int and numbers as
    // Short, so changing a width or the order makes contexts already stored unreadable.
    const std::vector<uint8_t> stored = testsupport::PayloadBytes()
                                            .Int(RasterPageContext::kStorageType)
                                            .Int(12)
                                            .Int(1)
                                            .Int(40)
                                            .Int(301)
                                            .Int(2)
                                            .Int(301)
                                            .Short(1)
                                            .Int(302)
                                            .Short(4);
    RasterPageContext written = PageContext({{301, 1}, {302, 4}});
    ASSERT_EQ(written.Write(), 0);
    const ZTBuffer &buffer = written.GetBuffer();
    EXPECT_EQ(std::vector<uint8_t>(buffer.GetData(), buffer.GetData() + buffer.GetSize()), stored);

    // Reading starts from the hand-built bytes and not from the written buffer, so an error made
    // alike in Write() and Read() cannot cancel itself out.
    RasterPageContext read;
    ASSERT_EQ(read.GetBuffer().SetData(stored.data(), static_cast<int32_t>(stored.size())), 0);
    ASSERT_EQ(read.Read(), 0);
    ASSERT_EQ(read.m_fieldKeys.GetCount(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        const auto *key = dynamic_cast<const rfpKeyObj *>(read.m_fieldKeys.GetAt(i));
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->rfpraskeyi, i == 0 ? 301 : 302);
        EXPECT_EQ(key->rfprfns, i == 0 ? 1 : 4);
    }
}

TEST(RasterContextTest, TheElementLayoutContextRoundTripsAndComparesComponentsInAnyOrder) {
    ElementLayoutContext written;
    written.m_templateKey = vgbKeyObj(12);
    written.m_editFlag = 1;
    written.m_folderKey = hirKeyObj(41, 0);
    written.m_layoutKey = rafKeyObj(77);
    for (int32_t component : {5, 6, 8})
        ASSERT_EQ(written.m_componentKeys.Add(rkpKeyObj(component)), 0);
    ElementLayoutContext read;
    RoundTrip(written, read);
    EXPECT_TRUE(read == written);
    EXPECT_EQ(read.GetTemplateKey().vgbkeyi, 12);
    EXPECT_EQ(read.GetFolderKey().hirkeyi, 41);
    EXPECT_EQ(read.GetElementLayoutKey().rafkeyi, 77);

    ElementLayoutContext reordered = written;
    // The copy already carries components 5, 6 and 8, so they have to go before the same three are
    // added in a new order.
    reordered.m_componentKeys.Reset(0);
    for (int32_t component : {8, 5, 6})
        ASSERT_EQ(reordered.m_componentKeys.Add(rkpKeyObj(component)), 0);
    EXPECT_TRUE(reordered == read);
    // One extra component is enough to break the equality that held a line earlier: order is
    // ignored, the set itself is not.
    ASSERT_EQ(reordered.m_componentKeys.Add(rkpKeyObj(9)), 0);
    EXPECT_TRUE(reordered != read);
    ElementLayoutContext otherFlag = written;
    otherFlag.m_editFlag = 0;
    EXPECT_TRUE(otherFlag != read);
}

TEST(RasterModelTest, TheInstanceKeyOrdersByClassThenNumberAndClonesItsNumber) {
    const LayoutInstance three(3);
    const LayoutInstance four(4);
    EXPECT_LT(three.Compare(four), 0);
    EXPECT_GT(four.Compare(three), 0);
    EXPECT_EQ(three.Compare(LayoutInstance(3)), 0);
    EXPECT_EQ(three.HashValue(), 3);
    // A key of another class with the same number 3. Just inequality is asserted, so the test does
    // not fix which class sorts first.
    const rafKeyObj other(3);
    EXPECT_NE(three.Compare(other), 0);
    // Clone() returns a raw pointer that the caller owns, hence the unique_ptr.
    std::unique_ptr<ZTObject> copy(four.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(four));
}

TEST(RasterModelTest, APlacedElementLayoutUnitesItsBoundsAndKeepsTheLowestPage) {
    DocRasterElement element(7, rafKeyObj(77));
    EXPECT_EQ(element.m_lowestPage, DocRasterElement::kNoPage);
    EXPECT_TRUE(element.m_bounds.IsZero());
    // The first bounds are taken as they are, even away from the origin.
    element.AddBounds(ZTRealRect(100, 50, 200, 80));
    EXPECT_EQ(element.m_bounds, ZTRealRect(100, 50, 200, 80));
    // The union takes the smaller of the first two coordinates and the larger of the last two:
    // min(100, 150) = 100, min(50, 20) = 20, max(200, 260) = 260, max(80, 60) = 80.
    element.AddBounds(ZTRealRect(150, 20, 260, 60));
    EXPECT_EQ(element.m_bounds, ZTRealRect(100, 20, 260, 80));
    // The first call replaces kNoPage, the second must not raise the page again from 3 to 5.
    element.LowerPage(3);
    element.LowerPage(5);
    EXPECT_EQ(element.m_lowestPage, 3);
    // Set before cloning, so that the copy is checked for the field key too.
    element.m_fieldKey = rfpKeyObj(301, 2);
    std::unique_ptr<ZTObject> copy(element.Clone());
    const auto *clone = dynamic_cast<const DocRasterElement *>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->HashValue(), 7);
    EXPECT_EQ(clone->m_bounds, element.m_bounds);
    EXPECT_EQ(clone->m_lowestPage, 3);
    EXPECT_EQ(clone->m_fieldKey.rfprfns, 2);
    EXPECT_EQ(clone->m_layoutKey.rafkeyi, 77);
}

TEST(RasterModelTest, APlacedComponentHashesByTemplateElseByComponentAndColoursByKind) {
    DocRasterCategory category;
    category.m_componentKey = rkpKeyObj(55);
    EXPECT_EQ(category.HashValue(), rkpKeyObj(55).Hash());
    // The component key 55 is still set, yet the template key now decides the hash.
    category.m_templateKey = kypKeyObj(9, 0);
    EXPECT_EQ(category.HashValue(), kypKeyObj(9, 0).Hash());
    // Kinds 3 and 5 share a colour, and so do 4 and 0; each kind is first mapped to a state and
    // the state then to its colour name.
    const std::vector<std::pair<int16_t, std::u16string>> kinds = {
        {1, u"Yellow"}, {2, u"Magenta"}, {3, u"Cyan"}, {5, u"Cyan"}, {4, u"White"}, {0, u"White"}};
    for (const auto &[kind, color] : kinds)
        EXPECT_EQ(std::u16string(DocRasterCategory::StateColorName(DocRasterCategory::StateOfTemplateKind(kind))),
                  color)
            << "kind " << kind;
}

TEST(RasterOrderingTest, ElementLayoutsSortInReadingOrderAndComponentsBackToFront) {
    std::vector<std::unique_ptr<DocRasterElement>> elements;
    // Instance 3 starts highest, at 10. Instances 1 and 2 both start at 50, so their left edges,
    // 200 and 10, decide. The expected order is therefore 3, 2, 1.
    const std::vector<ZTRealRect> bounds = {{200, 50, 300, 90}, {10, 50, 100, 90}, {0, 10, 50, 40}};
    for (size_t i = 0; i < bounds.size(); ++i) {
        elements.push_back(std::make_unique<DocRasterElement>(int32_t(i + 1), rafKeyObj(1)));
        elements.back()->AddBounds(bounds[i]);
    }
    const RasterElementOrderSelector reading;
    // These pointers are borrowed; `elements` keeps ownership and must outlive the sorted list.
    std::vector<const ZTObject *> order = {elements[0].get(), elements[1].get(), elements[2].get()};
    std::sort(order.begin(), order.end(),
              [&](const ZTObject *a, const ZTObject *b) { return reading.Compare(a, b) < 0; });
    std::vector<int32_t> instances;
    for (const ZTObject *o : order)
        instances.push_back(static_cast<const DocRasterElement *>(o)->m_instance);
    EXPECT_EQ(instances, (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(reading.Compare(elements[0].get(), elements[0].get()), 0);

    DocRasterCategory front, back, empty;
    front.m_zPosition = 4;
    back.m_zPosition = -2;
    // By its number alone this component would sort behind the other two; having no items
    // overrides that position.
    empty.m_zPosition = -100;
    // One default item is enough to make a component count as filled, so that its own z position
    // is used.
    ASSERT_EQ(front.m_items.Add(IxUIDRef()), 0);
    ASSERT_EQ(back.m_items.Add(IxUIDRef()), 0);
    const RasterCategoryZOrderSelector stacking;
    EXPECT_LT(stacking.Compare(&back, &front), 0);
    EXPECT_GT(stacking.Compare(&front, &back), 0);
    // A component without items stands behind none: it counts as the highest position.
    EXPECT_GT(stacking.Compare(&empty, &front), 0);
    EXPECT_LT(stacking.Compare(&back, &empty), 0);
}

TEST(RasterOrderingTest, FieldNumbersCompareForRowsAndKeysAlikeAndEqualOnesGiveOne) {
    const ZTRfpFieldNumberComparator byNumber;
    const rfpKeyObj two(301, 2), otherTwo(302, 2), nine(301, 9999);
    // A data row and a key both carry the number, and the comparator accepts either on each side.
    rfpData row;
    row.rfprfns = 5;
    EXPECT_EQ(byNumber.Compare(&two, &nine), -1);
    EXPECT_EQ(byNumber.Compare(&nine, &two), 1);
    // Equal numbers are never equal: the first counts as greater in both orders.
    EXPECT_EQ(byNumber.Compare(&two, &otherTwo), 1);
    EXPECT_EQ(byNumber.Compare(&otherTwo, &two), 1);
    EXPECT_EQ(byNumber.Compare(&row, &two), 1);
    EXPECT_EQ(byNumber.Compare(&two, &row), -1);

    std::vector<rfpKeyObj> keys;
    for (int16_t n : {7, 3, 3, 9999, 1, 7, 2})
        keys.emplace_back(301, n);
    // The pointers refer into `keys`, so they are collected once it is completely filled; adding a
    // key later could reallocate the vector and leave them dangling.
    std::vector<const ZTObject *> sorted;
    for (const rfpKeyObj &key : keys)
        sorted.push_back(&key);
    // Equal numbers give 1 both ways, so "< 0" is false both ways and std::sort treats them as
    // equivalent. A test for "> 0" would be true both ways and break the strict ordering that
    // std::sort requires.
    std::sort(sorted.begin(), sorted.end(),
              [&](const ZTObject *a, const ZTObject *b) { return byNumber.Compare(a, b) < 0; });
    std::vector<int16_t> numbers;
    for (const ZTObject *o : sorted)
        numbers.push_back(static_cast<const rfpKeyObj *>(o)->rfprfns);
    EXPECT_EQ(numbers, (std::vector<int16_t>{1, 2, 3, 3, 7, 7, 9999}));

    pruData alpha, beta;
    alpha.prubezc = ZTWString(u"Alpha");
    beta.prubezc = ZTWString(u"Beta");
    // Unlike the field-number comparator, this one returns 0 for equal names.
    const RuleNameComparator byName;
    EXPECT_LT(byName.Compare(&alpha, &beta), 0);
    EXPECT_GT(byName.Compare(&beta, &alpha), 0);
    EXPECT_EQ(byName.Compare(&alpha, &alpha), 0);
}

TEST(RasterModelTest, ComponentFlagsAreTestedAsAWholeMaskAndToggledOnlyWhenTheyDiffer) {
    rkpData row;
    row.rkpflgi = 0x5;
    EXPECT_TRUE(HasRasterComponentFlags(row, 0x1));
    EXPECT_TRUE(HasRasterComponentFlags(row, 0x5));
    // Mask 0x3 needs bits 0x1 and 0x2, and 0x5 has just the first, so a partial match counts as no
    // match.
    EXPECT_FALSE(HasRasterComponentFlags(row, 0x3));
    SetRasterComponentFlags(row, 0x2, 1);
    EXPECT_EQ(row.rkpflgi, 0x7);
    // Repeating the call must leave 0x7 alone; an unconditional toggle would flip bit 0x2 back and
    // give 0x5.
    SetRasterComponentFlags(row, 0x2, 1);
    EXPECT_EQ(row.rkpflgi, 0x7);
    SetRasterComponentFlags(row, 0x4, 0);
    EXPECT_EQ(row.rkpflgi, 0x3);
    // The same holds for clearing: bit 0x4 is already gone, and toggling it again would bring back
    // 0x7.
    SetRasterComponentFlags(row, 0x4, 0);
    EXPECT_EQ(row.rkpflgi, 0x3);
}

TEST(RasterUnitsTest, FixedPointValuesConvertToPointsAndMillimetres) {
    // The low 16 bits are the fraction, so 65536 is one point, and 12.25 points become 12.25 *
    // 65536 = 802816.
    EXPECT_DOUBLE_EQ(RasterUnits::ToPoints(65536), 1.0);
    EXPECT_DOUBLE_EQ(RasterUnits::ToPoints(-32768), -0.5);
    EXPECT_EQ(RasterUnits::FromPoints(1.0), 65536);
    EXPECT_EQ(RasterUnits::FromPoints(12.25), 802816);
    EXPECT_EQ(RasterUnits::FromPoints(RasterUnits::ToPoints(123457)), 123457);
    // 1e9 points would need about 6.5e13 units, far beyond 32 bits, so the result stops at the
    // largest int32 value.
    EXPECT_EQ(RasterUnits::FromPoints(1e9), 0x7FFFFFFF);
    // One millimetre is 72 / 25.4 = 2.83464567 points, which makes 28.3464567 points 10 mm. The
    // text has two decimals, also for zero, and keeps the sign.
    const std::vector<std::pair<int32_t, std::u16string>> shown = {
        {RasterUnits::FromPoints(28.3464567), u"10.00 mm"},
        {RasterUnits::FromPoints(2.83464567 * 12.5), u"12.50 mm"},
        {0, u"0.00 mm"},
        {-RasterUnits::FromPoints(2.83464567), u"-1.00 mm"},
    };
    for (const auto &[fixed, text] : shown)
        EXPECT_EQ(std::u16string(RasterUnits::FixedAsMillimetres(fixed).GetText()), text) << fixed;
    // An oversized length gives 0 here, whereas FromPoints() stops at its limit.
    EXPECT_DOUBLE_EQ(RasterUnits::PointsToMillimetres(1e12), 0.0);
}

} // namespace raster_model_test
