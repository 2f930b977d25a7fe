// The price-label exchange's configuration (the section by edition, the categories of every
// catalogue type, the saving columns and their placeholder codes, the suffix) and its rules:
// savings in hundredths, their comparison, and the pairing of normal and label templates.
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "modules/components/CompErrors.h"
#include "modules/components/PriceLabelExchanger.h"
#include "tests/modules/support/CentralConfigFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace price_label_rules_test {

std::string N(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i)
        out += static_cast<char>(text.GetAt(i));
    return out;
}

TEST(PriceLabelRulesTest, TheSavingColumnsHaveTheirPlaceholderCodes) {
    struct Case {
        const char *column;
        int32_t index;
        int32_t code;
    };
    for (const Case &c : {Case{"prsprsc", 4, 255}, Case{"prsvf1c", 5, 'K'}, Case{"prsvf3c", 7, 'M'},
                          Case{"prsvf10c", 14, 'T'}, Case{"prsvf11c", 15, '0'}, Case{"prsvf20c", 24, '9'},
                          Case{"prsimpc", 25, 255}, Case{"PRSVF1C", -1, 255}, Case{"", -1, 255}}) {
        const int32_t index = PriceLabelExchanger::ColumnOfName(ZTString(c.column));
        EXPECT_EQ(index, c.index) << c.column;
        EXPECT_EQ(PriceLabelExchanger::FieldCodeOfColumn(index), c.code) << c.column;
    }
}

TEST(PriceLabelRulesTest, SavingsCountInHundredthsWithTheTemplatesSeparator) {
    struct Case {
        const char16_t *text;
        const char16_t *separator;
        int32_t hundredths;
        bool takesPart;
        int64_t value;
    };
    for (const Case &c :
         {Case{u"12,5", u",", 1, true, 1250}, Case{u"12", u",", 1, true, 1200}, Case{u"9,99", u",", 1, true, 999},
          Case{u"10", u",", 1, true, 1000}, Case{u"9.99", u".", 1, true, 999}, Case{u"12,345", u",", 1, true, 1234},
          Case{u"15", u",", 0, true, 15}, Case{u"15,5", u",", 0, true, 15}, Case{u"", u",", 1, false, 0}}) {
        int64_t value = -1;
        const bool takesPart =
            PriceLabelExchanger::SavingOfText(ZTWString(c.text), ZTWString(c.separator), c.hundredths, value);
        EXPECT_EQ(takesPart, c.takesPart) << N(ZTWString(c.text));
        EXPECT_EQ(value, c.value) << N(ZTWString(c.text));
    }
}

TEST(PriceLabelRulesTest, TheLargestSavingWinsAndAnyOtherValueDiffers) {
    struct Case {
        std::vector<int64_t> values;
        int32_t differs;
        int64_t largest;
        int16_t largestPrice;
    };
    for (const Case &c : {Case{{1000, 999}, 1, 1000, 1}, Case{{500, 500, 500}, 0, 500, 1}, Case{{300, 700}, 1, 700, 2},
                          Case{{200}, 0, 200, 1}}) {
        PriceLabelExchanger::SavingComparison comparison;
        for (size_t i = 0; i < c.values.size(); ++i)
            comparison.Take(c.values[i], prsKeyObj(77, 19, static_cast<int16_t>(i + 1)));
        EXPECT_EQ(comparison.differs, c.differs) << c.values.size();
        EXPECT_EQ(comparison.largest, c.largest);
        EXPECT_EQ(comparison.largestPrice.prsnums, c.largestPrice);
        EXPECT_EQ(comparison.largestPrice.prsartkeyi, 77);
    }
}

TEST(PriceLabelRulesTest, TheSuffixPairsANormalTemplateWithItsLabelTemplate) {
    struct Case {
        const char16_t *name;
        int32_t role;
        const char *partner;
    };
    for (const Case &c :
         {Case{u"Saving", 0, "Saving_PL"}, Case{u"Saving_PL", 1, "Saving"}, Case{u"Sav_PLing", -1, ""}}) {
        ZTWString partner(u"x");
        EXPECT_EQ(PriceLabelExchanger::TemplateRole(ZTWString(c.name), ZTWString(u"_PL"), partner), c.role)
            << N(ZTWString(c.name));
        EXPECT_EQ(N(partner), c.partner);
    }
}

class PriceLabelConfigTest : public modtest::CentralConfigFixture {
protected:
    static mgrtest::Row Category(int64_t key, int64_t type, const char *name) {
        return {key, type, std::string(name), int64_t{1}, int64_t{2}, int64_t{100}, int64_t{50}, int64_t{0}};
    }
    // Two catalogue types; "Price label" is a category of both.
    void QueueCategories() {
        const mgrtest::Row first{int64_t{1}, int64_t{0},         int64_t{0},     int64_t{0},
                                 int64_t{0}, std::string("One"), std::string("")};
        const mgrtest::Row second{int64_t{2}, int64_t{0},         int64_t{0},     int64_t{0},
                                  int64_t{0}, std::string("Two"), std::string("")};
        cursor.Queue(mgrtest::Reply{{first, second}});
        cursor.Queue(mgrtest::Reply{{Category(50, 1, "Price label"), Category(51, 1, "Price Label")}});
        cursor.Queue(mgrtest::Reply{{Category(52, 2, "Price label")}});
    }
};

TEST_F(PriceLabelConfigTest, TheBrastowEditionReadsItsOwnSectionAndBecomesActive) {
    Configure({{u"Admin", u"Customer", u"Brastow"},
               {u"BrastowPriceLabel", u"CategoryName", u"Price label"},
               {u"BrastowPriceLabel", u"AbsoluteSavingField", u"prsvf3c"},
               {u"BrastowPriceLabel", u"PercentualSavingField", u"prsvf12c"},
               {u"BrastowPriceLabel", u"TemplateNameSuffix", u"_PL"},
               {u"BrastowPriceLabel", u"ShowMessage", u"1"}});
    QueueCategories();
    PriceLabelExchanger exchanger(nullptr, &factory);
    ASSERT_EQ(exchanger.ReadConfiguration(), 0);
    EXPECT_EQ(exchanger.IsActive(), 1);
    ASSERT_EQ(exchanger.GetCategories().GetCount(), 2);
    EXPECT_EQ(exchanger.IsPriceLabelCategory(50), 1);
    EXPECT_EQ(exchanger.IsPriceLabelCategory(52), 1);
    EXPECT_EQ(exchanger.IsPriceLabelCategory(51), 0) << "names compare with their case";
    EXPECT_EQ(exchanger.GetAbsoluteCode(), 'M');
    EXPECT_EQ(exchanger.GetPercentageCode(), '1');
    EXPECT_EQ(N(exchanger.GetSuffix()), "_PL");
    EXPECT_EQ(exchanger.IsShowMessage(), 1);
    const size_t read = cursor.statements.size();
    EXPECT_EQ(exchanger.ReadConfiguration(), 0);
    EXPECT_EQ(cursor.statements.size(), read) << "an active exchanger reads nothing again";
}

TEST_F(PriceLabelConfigTest, AnIncompleteConfigurationLeavesItInactiveWithItsCode) {
    struct Case {
        const char *what;
        std::vector<std::vector<const char16_t *>> rows;
        bool categories;
        int32_t result;
    };
    const std::vector<Case> cases = {
        {"another edition reads the section PriceLabelExchange",
         {{u"BrastowPriceLabel", u"CategoryName", u"Price label"},
          {u"BrastowPriceLabel", u"TemplateNameSuffix", u"_PL"}},
         false,
         CompErr::PRICE_LABEL_CONFIG_INCOMPLETE},
        {"no suffix",
         {{u"PriceLabelExchange", u"CategoryName", u"Price label"},
          {u"PriceLabelExchange", u"AbsoluteSavingField", u"prsvf3c"}},
         true,
         CompErr::PRICE_LABEL_CONFIG_INCOMPLETE},
        {"no category of that name",
         {{u"PriceLabelExchange", u"CategoryName", u"Saving"}, {u"PriceLabelExchange", u"TemplateNameSuffix", u"_PL"}},
         true,
         CompErr::PRICE_LABEL_CATEGORY_NOT_FOUND},
    };
    for (const Case &c : cases) {
        Configure(c.rows);
        if (c.categories)
            QueueCategories();
        PriceLabelExchanger exchanger(nullptr, &factory);
        EXPECT_EQ(exchanger.ReadConfiguration(), c.result) << c.what;
        EXPECT_EQ(exchanger.IsActive(), 0) << c.what;
    }
}

} // namespace price_label_rules_test
