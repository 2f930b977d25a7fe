// The price reduction's bands: read per catalogue type from the section "HarnwoldPriceReduction"
// for the raster categories of type 2 it names, chosen by reduction, cached for one catalogue
// type; and the component row after a template exchange.
#include "base/core/container/ZTKeyArr.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/komData.h"
#include "modules/components/HWPriceReduction.h"
#include "tests/modules/support/CentralConfigFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace price_reduction_test {

rakData Category(int32_t key, const char16_t *name, int16_t type) {
    rakData row;
    row.rakkeyi = key;
    row.rakktykeyi = 7;
    row.rakbezc = ZTWString(name);
    row.raktyps = type;
    return row;
}

// "category lower..upper template" of every band, in order.
std::vector<std::string> Describe(const ZTObjArr &bands) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < bands.GetCount(); ++i) {
        const auto *band = static_cast<const HWReducedPriceConfig *>(bands.GetAt(i));
        std::string name;
        for (int32_t c = 0; c < band->GetTemplateName().GetLength(); ++c)
            name += static_cast<char>(band->GetTemplateName().GetAt(c));
        out.push_back(std::to_string(band->GetKeyValue()) + " " + std::to_string(band->GetLowerBound()) + ".." +
                      std::to_string(band->GetUpperBound()) + " " + name + (band->IsAlignRight() ? " right" : ""));
    }
    return out;
}

class PriceReductionTest : public modtest::CentralConfigFixture {
protected:
    // The bands the rows give for the categories "Reduced" (40, type 2), "Other" (41, type 2),
    // "Text" (42, type 1) and "reduced" (43, type 2).
    std::vector<std::string> BandsOf(const std::vector<std::vector<const char16_t *>> &entries) {
        std::vector<std::vector<const char16_t *>> rows;
        for (const auto &e : entries)
            rows.push_back({u"HarnwoldPriceReduction", e[0], e[1]});
        Configure(rows);
        ZTWConfig *central = nullptr;
        EXPECT_EQ(config->GetSection("VESK", central, 0), 0);
        if (!central)
            return {"no section"};
        central->SetSectionA("HarnwoldPriceReduction", 0);
        ZTObjArr categories;
        categories.Add(Category(42, u"Text", 1));
        categories.Add(Category(40, u"Reduced", 2));
        categories.Add(Category(43, u"reduced", 2));
        categories.Add(Category(41, u"Other", 2));
        bands.Reset(0);
        EXPECT_EQ(HWPriceReduction::ReadBands(*central, categories, bands), 0);
        return Describe(bands);
    }
    ZTObjArr bands;
};

TEST_F(PriceReductionTest, TheLevelsOfACategoryGiveItsBandsUpTo100) {
    EXPECT_EQ(BandsOf({{u"Categories", u" Reduced , Other"},
                       {u"Reduced_Levels", u"60, 30"},
                       {u"Reduced_AlignRight", u"1"},
                       {u"Reduced_Level1_Template", u"Low"},
                       {u"Reduced_Level2_Template", u"Middle"},
                       {u"Reduced_Level3_Template", u"High"},
                       {u"Other_Levels", u"100,50"},
                       {u"Other_Level1_Template", u"Half"},
                       {u"Other_Level2_Template", u"Full"}}),
              (std::vector<std::string>{"40 -1..30 Low right", "40 30..60 Middle right", "40 60..100 High right",
                                        "41 -1..50 Half", "41 50..100 Full"}));
}

TEST_F(PriceReductionTest, ABadListOrLevelLeavesCategoriesWithoutBands) {
    struct Case {
        const char *what;
        std::vector<std::vector<const char16_t *>> rows;
        std::vector<std::string> bands;
    };
    const std::vector<Case> cases = {
        {"an empty name spoils the list",
         {{u"Categories", u"Reduced,,Other"}, {u"Reduced_Levels", u"30"}, {u"Reduced_Level1_Template", u"Low"}},
         {}},
        {"a level above 100",
         {{u"Categories", u"Reduced,Other"},
          {u"Reduced_Levels", u"30,101"},
          {u"Reduced_Level1_Template", u"Low"},
          {u"Other_Levels", u"20"},
          {u"Other_Level1_Template", u"Cheap"}},
         {"41 -1..20 Cheap"}},
        {"a level that is no number", {{u"Categories", u"Reduced"}, {u"Reduced_Levels", u"3a"}}, {}},
        {"an empty level", {{u"Categories", u"Reduced"}, {u"Reduced_Levels", u"30,"}}, {}},
        {"names compare exactly, of layout-object categories only",
         {{u"Categories", u"REDUCED,Text"},
          {u"REDUCED_Levels", u"30"},
          {u"REDUCED_Level1_Template", u"Low"},
          {u"Text_Levels", u"30"},
          {u"Text_Level1_Template", u"Low"}},
         {}},
        {"no levels", {{u"Categories", u"Reduced"}, {u"Reduced_Level1_Template", u"Low"}}, {}},
        {"a first level without template leaves the next band above 0",
         {{u"Categories", u"Reduced"}, {u"Reduced_Levels", u"30"}, {u"Reduced_Level2_Template", u"High"}},
         {"40 0..100 High"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BandsOf(c.rows), c.bands) << c.what;
}

TEST_F(PriceReductionTest, AReductionFallsIntoTheFirstBandOfItsCategoryThatTakesIt) {
    // The bands of the reduction are those the loaded configuration holds.
    ASSERT_EQ(BandsOf({{u"Categories", u"Reduced"},
                       {u"Reduced_Levels", u"30,60"},
                       {u"Reduced_Level1_Template", u"Low"},
                       {u"Reduced_Level2_Template", u"Middle"},
                       {u"Reduced_Level3_Template", u"High"}})
                  .size(),
              3u);
    cursor.Queue(mgrtest::Reply{{{int64_t{40}, int64_t{7}, std::string("Reduced"), int64_t{1}, int64_t{2}, int64_t{100},
                                  int64_t{50}, int64_t{0}}}});
    HWPriceReduction reduction(nullptr, &factory);
    ASSERT_EQ(reduction.LoadBands(ktyKeyObj(7)), 0);
    ASSERT_EQ(reduction.GetBands().GetCount(), 3);
    struct Case {
        int32_t category;
        int32_t reduction;
        const char16_t *name;
    };
    for (const Case &c : {Case{40, 0, u"Low"}, Case{40, 30, u"Low"}, Case{40, 31, u"Middle"}, Case{40, 60, u"Middle"},
                          Case{40, 61, u"High"}, Case{40, 100, u"High"}, Case{40, 101, nullptr}, Case{40, -1, nullptr},
                          Case{41, 31, nullptr}}) {
        const HWReducedPriceConfig *band = reduction.ChooseBand(c.category, c.reduction);
        if (!c.name) {
            EXPECT_EQ(band, nullptr) << c.category << " " << c.reduction;
            continue;
        }
        ASSERT_NE(band, nullptr) << c.category << " " << c.reduction;
        EXPECT_EQ(band->GetTemplateName().Compare(c.name), 0) << c.reduction;
    }
}

TEST_F(PriceReductionTest, TheBandsAreACacheOfOneCatalogueTypeAndAFailedReadLeavesNone) {
    Configure({{u"HarnwoldPriceReduction", u"Categories", u"Reduced,Other"},
               {u"HarnwoldPriceReduction", u"Reduced_Levels", u"30"},
               {u"HarnwoldPriceReduction", u"Reduced_Level1_Template", u"Low"},
               {u"HarnwoldPriceReduction", u"Reduced_Level2_Template", u"High"},
               {u"HarnwoldPriceReduction", u"Other_Levels", u"50"},
               {u"HarnwoldPriceReduction", u"Other_Level1_Template", u"Half"}});
    const mgrtest::Row reduced{int64_t{40}, int64_t{7}, std::string("Reduced"), int64_t{1}, int64_t{2}, int64_t{100},
                               int64_t{50}, int64_t{0}};
    const mgrtest::Row other{int64_t{41}, int64_t{8},   std::string("Other"), int64_t{1},
                             int64_t{2},  int64_t{100}, int64_t{50},          int64_t{0}};
    HWPriceReduction reduction(nullptr, &factory);
    ZTKeyArr keys;

    cursor.Queue(mgrtest::Reply{{reduced}});
    ASSERT_EQ(reduction.GetCategoryKeys(ktyKeyObj(7), keys), 0);
    ASSERT_EQ(keys.GetCount(), 1) << "two bands of one category give its key once";
    EXPECT_EQ(keys.GetAt(0), 40);
    const size_t read = cursor.statements.size();
    ASSERT_EQ(reduction.GetCategoryKeys(ktyKeyObj(7), keys), 0);
    EXPECT_EQ(cursor.statements.size(), read) << "the same catalogue type is not read again";
    EXPECT_EQ(keys.GetCount(), 1);

    cursor.Queue(mgrtest::Reply{{other}});
    ASSERT_EQ(reduction.GetCategoryKeys(ktyKeyObj(8), keys), 0);
    EXPECT_GT(cursor.statements.size(), read) << "another catalogue type is read";
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(keys.GetAt(0), 41);
    EXPECT_EQ(reduction.GetCatalogType().ktykeyi, 8);

    mgrtest::Reply failing;
    failing.executeError = 0x30001;
    cursor.Queue(failing);
    EXPECT_NE(reduction.GetCategoryKeys(ktyKeyObj(7), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(reduction.GetBands().GetCount(), 0);
    EXPECT_EQ(reduction.GetCatalogType().ktykeyi, 0) << "the next call reads again";
    cursor.Queue(mgrtest::Reply{{reduced}});
    ASSERT_EQ(reduction.GetCategoryKeys(ktyKeyObj(7), keys), 0);
    EXPECT_EQ(keys.GetCount(), 1);
}

TEST(PriceReductionValuesTest, TheReductionIsTheIntegerValueOfThePriceText) {
    struct Case {
        const char16_t *text;
        int32_t value;
        bool inRange;
    };
    for (const Case &c :
         {Case{u"31", 31, true}, Case{u" 30 ", 30, true}, Case{u"31,5", 31, true}, Case{u"100", 100, true},
          Case{u"101", 101, false}, Case{u"-1", -1, false}, Case{u"", 0, true}, Case{u"99999999999", 0, false}}) {
        int32_t value = 7;
        const bool inRange = HWPriceReduction::ReductionOfText(ZTWString(c.text), value);
        EXPECT_EQ(inRange, c.inRange) << testing::PrintToString(std::u16string(c.text));
        if (c.inRange)
            EXPECT_EQ(value, c.value);
    }
}

TEST(PriceReductionValuesTest, AnExchangedTemplateKeepsTheRightEdgeWhenAsked) {
    struct Case {
        int32_t alignRight;
        int32_t newWidth;
        int32_t left;
    };
    // 100 pt wide at 200 pt from the left; the new template is 10 pt wider.
    const int32_t wider = (100 + 10) * 65536;
    for (const Case &c : {Case{1, wider, 200 * 65536 - 655360}, Case{0, wider, 200 * 65536},
                          Case{1, 100 * 65536, 200 * 65536}, Case{1, 0, 200 * 65536}}) {
        komData row;
        row.komkypkeyi = 5;
        row.komwidi = 100 * 65536;
        row.komheii = 20 * 65536;
        row.kompoxi = 200 * 65536;
        row.komvnrs = 3;
        HWPriceReduction::ExchangeRow(row, 9, c.newWidth, 30 * 65536, c.alignRight);
        EXPECT_EQ(row.kompoxi, c.left) << c.alignRight << " " << c.newWidth;
        EXPECT_EQ(row.komkypkeyi, 9);
        EXPECT_EQ(row.komwidi, c.newWidth);
        EXPECT_EQ(row.komheii, 30 * 65536);
        EXPECT_EQ(row.komvnrs, 4);
    }
}

} // namespace price_reduction_test
