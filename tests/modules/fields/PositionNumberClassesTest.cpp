// The names of the position-number classes from the shipped texts, in the user's language, and
// the order in which the class list offers them.
#include "modules/fields/PositionNumberClasses.h"

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace position_number_classes_test {

using shippedtexts::Entries;
using shippedtexts::ShippedMessages;

// Builds the string from pointer and length, so a wrong length shows up as a mismatch. The return
// code is checked with EXPECT because ASSERT needs a function that returns void.
std::u16string Name(int32_t numberingClass) {
    ZTWString text;
    EXPECT_EQ(GetPositionNumberClassText(numberingClass, text), 0);
    return std::u16string(text.GetText(), size_t(text.GetLength()));
}

TEST(PositionNumberClasses, NamesByClass) {
    ShippedMessages texts(3);
    ASSERT_EQ(texts.loaded, 0);
    const struct {
        int32_t numberingClass;
        std::u16string name;
    } cases[] = {{0, u"numeric"},    {1, u"alpha"},  {2, u"<none>"}, {3, u"numeric, new"},
                 {4, u"alpha, new"}, {5, u"<none>"}, {-1, u"<none>"}};
    // Numbers outside 0 to 4 are no error: 5 and -1 return 0 and share the name of class 2.
    for (const auto &c : cases)
        EXPECT_EQ(Name(c.numberingClass), c.name) << c.numberingClass;
}

TEST(PositionNumberClasses, ListOffersNoneFirstInEveryLanguage) {
    const struct {
        int32_t language;
        Entries entries;
    } cases[] = {
        {3, {{2, u"<none>"}, {0, u"numeric"}, {3, u"numeric, new"}, {1, u"alpha"}, {4, u"alpha, new"}}},
        {2, {{2, u"<keine>"}, {0, u"numerisch"}, {3, u"numerisch, neu"}, {1, u"alpha"}, {4, u"alpha, neu"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // Built anew in each round, because the names follow the language of the loaded texts.
        ShippedMessages texts(c.language);
        ASSERT_EQ(texts.loaded, 0);
        LBArray2 list;
        // The fill has to empty the list first: a surviving entry 99 would break the comparison.
        // The expected keys run 2, 0, 3, 1, 4 in both languages, so neither key nor name sets the
        // order.
        list.Add(ZTWString(u"stale"), 99);
        EXPECT_EQ(FillPositionNumberClassList(list), 0);
        EXPECT_EQ(shippedtexts::Read(list), c.entries);
    }
}

} // namespace position_number_classes_test
