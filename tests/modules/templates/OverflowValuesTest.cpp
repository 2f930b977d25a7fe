// The overflow settings' numbers as the editor checks them: decimal commas and points alike, in
// any locale, and in the same way as the components' overflow rule reads the stored text.
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "modules/components/OverflowRule.h"
#include "modules/templates/OverflowValues.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace overflow_values_test {

using testsupport::Widen;

OverflowStepValues Step(const char *minimum, const char *maximum, bool enabled = true) {
    OverflowStepValues step;
    step.minimum = Widen(minimum);
    step.maximum = Widen(maximum);
    step.bothEnabled = enabled;
    return step;
}

TEST(OverflowValuesTest, ACommaIsTheDecimalPointInAnyLocaleAndTheCheckAgreesWithTheRule) {
    // A locale whose decimal point is a comma must not change the reading.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    const struct {
        const char *text;
        double want;
    } numbers[] = {{"10,5", 10.5}, {"10.5", 10.5}, {" 3", 3.0}, {"7mm", 7.0}, {"mm", 0.0}, {"", 0.0}, {"-2,25", -2.25}};
    for (const auto &n : numbers)
        EXPECT_DOUBLE_EQ(ReadOverflowNumber(Widen(n.text)), n.want) << n.text << (german ? " (comma locale)" : "");

    const struct {
        const char *name;
        OverflowStepValues first, second;
        bool want;
    } cases[] = {
        {"10,5 to 10.2 is out of order", Step("10,5", "10.2"), Step("", ""), false},
        {"equal values pass", Step("10", "10,0"), Step("", ""), true},
        {"20 to 10 in step 2", Step("1", "2"), Step("20", "10"), false},
        {"a step whose maximum is not in use is not compared", Step("20", "10", false), Step("", ""), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsOverflowInOrder(c.first, c.second), c.want);
        // The stored text as the components read it: the same order.
        const std::string stored = "2;" + testsupport::Narrow(c.first.minimum) + ";" +
                                   testsupport::Narrow(c.first.maximum) + ";5;" +
                                   testsupport::Narrow(c.second.minimum) + ";" +
                                   testsupport::Narrow(c.second.maximum) + ";";
        const OverflowRule rule{ZTString(stored.c_str())};
        if (c.first.bothEnabled)
            EXPECT_EQ(rule.a1 <= rule.a2, ReadOverflowNumber(c.first.minimum) <= ReadOverflowNumber(c.first.maximum));
        EXPECT_EQ(rule.b1 <= rule.b2, ReadOverflowNumber(c.second.minimum) <= ReadOverflowNumber(c.second.maximum));
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

} // namespace overflow_values_test
