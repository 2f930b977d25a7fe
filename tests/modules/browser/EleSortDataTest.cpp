// The position numbering list over the autumn flyer of the demo database: its elements grouped
// by page range, numbered by their classes, moved and renumbered.
#include "modules/browser/EleSortData.h"

#include "base/core/container/ZTDynArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "tests/managers/domain/OpenDocuments.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace ele_sort_data_test {

constexpr int32_t kFlyer = 610;

std::string Narrow(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out.push_back(static_cast<char>(text.GetText()[i]));
    return out;
}

class EleSortDataTest : public opendocuments::OpenDocumentSession {
protected:
    void SetUp() override {
        OpenDocumentSession::SetUp();
        if (HasFatalFailure())
            return;
        flyer = Open(kFlyer);
        ASSERT_NE(flyer, nullptr);
    }
    void TearDown() override {
        if (flyer)
            flyer->Release();
        OpenDocumentSession::TearDown();
    }
    static void AddRange(ZTDynArr &ranges, int32_t first, int32_t last) {
        EleSortPageRange range{first, last};
        ASSERT_EQ(ranges.Add(&range), 0);
    }
    // "key name old/new page" of each row of the shown group.
    static std::vector<std::string> Rows(EleSortData &list) {
        std::vector<std::string> rows;
        for (int32_t i = 0; i < list.GetRowCount(); ++i) {
            const int32_t key = list.GetRowKey(i);
            std::string row;
            for (int32_t column : {EleSortData::kPosition, EleSortData::kId, EleSortData::kName,
                                   EleSortData::kOldNumber, EleSortData::kNewNumber, EleSortData::kPage})
                row += Narrow(list.GetCellText(column, key)) + "|";
            rows.push_back(row);
        }
        return rows;
    }

    Document *flyer = nullptr;
};

// The flyer's pumpkins lie on page 1, its raster offer on page 2.
constexpr int32_t kRasterOffer = 11500201, kPumpkins = 21300010;

TEST_F(EleSortDataTest, GroupsFollowThePageRangesAndTakeEachElementOnce) {
    EleSortData list(factory, 0);
    ASSERT_EQ(list.DefineColumns(), 0);
    ZTDynArr ranges(sizeof(EleSortPageRange), 2);
    AddRange(ranges, 2, 2);
    AddRange(ranges, 1, 2);
    ASSERT_EQ(list.Load(*flyer, ranges), 0) << log.All();
    ASSERT_EQ(list.GetGroups().GetCount(), 2);
    EXPECT_EQ(list.GetCurrentGroup(), -1);
    EXPECT_EQ(list.GetRowCount(), 0);
    EXPECT_EQ(list.GetSortInfo(0), nullptr);

    ASSERT_EQ(list.ShowGroup(0), 0);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"1|11500201|Raster offer|1|1|2|"}));
    // The second range holds both pages, but the raster offer belongs to the first group already.
    ASSERT_EQ(list.ShowGroup(1), 0);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"1|21300010|Pumpkins|1|1|1|"}));
    ASSERT_NE(list.GetSortInfo(0), nullptr);
    EXPECT_EQ(list.GetSortInfo(0)->m_element.GetData().prokeyi, kPumpkins);
    EXPECT_EQ(list.GetSortInfo(1), nullptr);
    // A key not in the shown group has empty cells.
    EXPECT_EQ(Narrow(list.GetCellText(EleSortData::kName, kRasterOffer)), "");

    // A later load appends its groups; a page range spanning pages is written "first - last".
    Element *pumpkins = elements->FindElement(proKeyObj(kPumpkins, flyer->GetKavKeyValue()), 0);
    ASSERT_NE(pumpkins, nullptr);
    pumpkins->SetPageRange(2, 3);
    ZTDynArr all(sizeof(EleSortPageRange), 1);
    AddRange(all, 1, 999);
    ASSERT_EQ(list.Load(*flyer, all), 0);
    ASSERT_EQ(list.GetGroups().GetCount(), 3);
    ASSERT_EQ(list.ShowGroup(2), 0);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"1|11500201|Raster offer|1|1|2|", "2|21300010|Pumpkins|2|2|2 - 3|"}));
    list.Reset();
    EXPECT_EQ(list.GetGroups().GetCount(), 0);
    EXPECT_EQ(list.GetRowCount(), 0);
}

TEST_F(EleSortDataTest, NumbersFollowTheNumberingClasses) {
    // Class 0 counts in digits, 1 in letters, 2 takes no number ("-") and is skipped by the count.
    const struct {
        int16_t first, second;
        std::string numbers;
    } cases[] = {
        {0, 0, "1,2"},
        {1, 1, "A,B"},
        {2, 0, "-,1"},
        {0, 1, "1,A"},
    };
    for (const auto &c : cases) {
        for (const auto &[key, type] : {std::pair{kRasterOffer, c.first}, std::pair{kPumpkins, c.second}}) {
            Element *element = elements->FindElement(proKeyObj(key, flyer->GetKavKeyValue()), 0);
            ASSERT_NE(element, nullptr);
            proData row = element->GetData();
            row.proptys = type;
            ZTDiscard(element->SetData(row), "the row's new class is checked below");
            ASSERT_EQ(element->GetData().proptys, type);
        }
        EleSortData list(factory, 0);
        ASSERT_EQ(list.DefineColumns(), 0);
        ZTDynArr ranges(sizeof(EleSortPageRange), 1);
        AddRange(ranges, 1, 2);
        ASSERT_EQ(list.Load(*flyer, ranges), 0);
        ASSERT_EQ(list.ShowGroup(0), 0);
        std::string numbers;
        for (int32_t i = 0; i < list.GetRowCount(); ++i)
            numbers += (i ? "," : "") + Narrow(list.GetCellText(EleSortData::kNewNumber, list.GetRowKey(i)));
        EXPECT_EQ(numbers, c.numbers) << c.first << " " << c.second;
    }
}

TEST_F(EleSortDataTest, MovingARowRenumbersTheGroupAndKeepsTheOldNumbers) {
    EleSortData list(factory, 0);
    ASSERT_EQ(list.DefineColumns(), 0);
    ZTDynArr ranges(sizeof(EleSortPageRange), 1);
    AddRange(ranges, 1, 2);
    ASSERT_EQ(list.Load(*flyer, ranges), 0);
    ASSERT_EQ(list.ShowGroup(0), 0);
    ASSERT_EQ(list.MoveRow(0, 0), 0);
    EXPECT_EQ(list.HasChanges(), 0);

    ASSERT_EQ(list.MoveRow(1, 0), 0);
    EXPECT_EQ(list.HasChanges(), 1);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"1|21300010|Pumpkins|2|1|1|", "2|11500201|Raster offer|1|2|2|"}));
    // The group itself holds the new order, for the numbering after the dialog.
    const ZTKeyArr *group = list.GetGroups().GetAt(0);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetCount(), 2);
    EXPECT_EQ(group->GetAt(0), kPumpkins);
    EXPECT_EQ(group->GetAt(1), kRasterOffer);
    // Moves beyond the rows are refused without change.
    ASSERT_EQ(list.MoveRow(0, 5), 0);
    EXPECT_EQ(group->GetAt(0), kPumpkins);
    // Renumbering the whole group with the old numbers makes them equal.
    ASSERT_EQ(list.Renumber(0, -1, 1), 0);
    EXPECT_EQ(Rows(list), (std::vector<std::string>{"1|21300010|Pumpkins|1|1|1|", "2|11500201|Raster offer|2|2|2|"}));
}

TEST_F(EleSortDataTest, GlobalMarkTellsElementsInEveryVariant) {
    EleSortData list(factory, 0);
    ASSERT_EQ(list.DefineColumns(), 0);
    ZTDynArr ranges(sizeof(EleSortPageRange), 1);
    AddRange(ranges, 1, 2);
    ASSERT_EQ(list.Load(*flyer, ranges), 0);
    ASSERT_EQ(list.ShowGroup(0), 0);
    // Both elements of the flyer exist in each of its variants.
    for (int32_t key : {kRasterOffer, kPumpkins}) {
        ASSERT_NE(list.GetCellGraphic(EleSortData::kGlobal, key), nullptr);
        EXPECT_EQ(list.GetLastMark(), list.Dot()) << key;
        EXPECT_EQ(list.GetCellGraphic(EleSortData::kName, key), nullptr);
    }
    Element *pumpkins = elements->FindElement(proKeyObj(kPumpkins, flyer->GetKavKeyValue()), 0);
    ASSERT_NE(pumpkins, nullptr);
    const auto variants = [](std::initializer_list<int32_t> keys) {
        ZTObjArr out;
        for (int32_t key : keys)
            EXPECT_EQ(out.Add(kavKeyObj(key)), 0);
        return out;
    };
    const struct {
        std::initializer_list<int32_t> document, element;
        int32_t inAll;
    } cases[] = {
        {{110, 111}, {110, 111}, 1}, {{110, 111}, {111, 112, 110}, 1}, {{110, 111}, {110}, 0},
        {{110, 111}, {110, 112}, 0}, {{110}, {}, 0},                   {{}, {}, 1},
    };
    for (const auto &c : cases) {
        EleSortInfo info(*pumpkins);
        info.SetVariantCoverage(variants(c.document), variants(c.element));
        EXPECT_EQ(info.m_inAllVariants, c.inAll) << c.document.size() << " " << c.element.size();
    }
    EXPECT_EQ(list.GetColumnTitleId(EleSortData::kOldNumber), (6 << 16) | 2393);
    // The field columns end in their number 1 to 10.
    const std::string field10 = Narrow(list.GetColumnTitle(EleSortData::kFirstField + 9));
    EXPECT_EQ(field10.substr(field10.size() - 2), "10");
    EXPECT_EQ(list.GetColumnFlags(EleSortData::kPosition), 0x20B);
}

} // namespace ele_sort_data_test
