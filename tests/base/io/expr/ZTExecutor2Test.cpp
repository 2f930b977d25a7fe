/*
 * Runs formula programs end to end: source text is parsed into a token list, an executor runs the
 * list, and the variable result is read back as text. Compile, RunOn and Evaluate form that path;
 * RunOn takes the executor from the caller, so variables and a kept error carry over between runs,
 * while Evaluate starts a new one each time. Other tests fill the token list by hand to reach
 * malformed or very deep shapes, or derive from the executor to supply variables and aggregates.
 * The last ones check error logging and behaviour when allocations fail.
 */
#include "base/io/expr/ZTExecutor2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/expr/ZTParser2.h"
#include "platform/sys/Memory.h"
#include "tests/base/io/expr/ExprTestSupport.h"

namespace zt_executor2_test {

using exprtest::Str;
using exprtest::Tokens;

// The assertion leaves only this function when parsing fails; the caller goes on with whatever the
// list holds, and the test is marked as failed. The source is narrowed character by character for
// the message, which suits ASCII formulas.
void Compile(const std::u16string &source, LBArray2 &list) {
    ZTParser2 parser;
    parser.SetText(ZTWString(source.c_str()));
    ASSERT_EQ(parser.Parse(list), 0) << std::string(source.begin(), source.end());
}

// Runs a program and reads "result"; the error of the run, or the lookup's error.
struct Outcome {
    int32_t rc = 0;
    std::u16string result;
};

// The look-up is made after a failed run too, but its code is used only when the run itself gave
// 0, so the first error is the one reported.
Outcome RunOn(ZTExecutor2 &executor, const std::u16string &source) {
    LBArray2 list;
    Compile(source, list);
    Outcome outcome;
    outcome.rc = executor.Execute(list);
    ZTWString value;
    const int32_t lookup = executor.GetVariable(ZTWString(u"result"), value);
    if (outcome.rc == 0)
        outcome.rc = lookup;
    outcome.result = Str(value);
    return outcome;
}

Outcome Evaluate(const std::u16string &expression) {
    ZTExecutor2 executor;
    return RunOn(executor, u"$(result) = " + expression + u";");
}

struct ValueCase {
    const char16_t *expression;
    const char16_t *value;
};

// Lets PrintToString show the formula in failure messages; GoogleTest finds it because it stands
// in the namespace of the type.
std::ostream &operator<<(std::ostream &os, const ValueCase &c) {
    const std::u16string e(c.expression);
    return os << std::string(e.begin(), e.end());
}

void ExpectValues(const std::vector<ValueCase> &cases) {
    for (const ValueCase &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        const Outcome outcome = Evaluate(c.expression);
        EXPECT_EQ(outcome.rc, 0);
        EXPECT_EQ(outcome.result, c.value);
    }
}

// Results are compared as text, so formatting counts as much as value: 2.0 + 1 must give 3, not
// 3.0. In "a" & 1 + 1 the sum is formed before the join, giving a2. A comma in a text is accepted
// as decimal mark, so "1,5" + 1 is 2.5. 0.1 + 0.2 shows the double's error, with 22 digits after
// the point, rather than a rounded 0.3.
TEST(FormulaValue, Arithmetic) {
    ExpectValues({// Integers stay integers; a fraction anywhere, and every quotient, goes through doubles.
                  ValueCase{u"1 + 2", u"3"}, ValueCase{u"1.5 + 1", u"2.5"}, ValueCase{u"2.0 + 1", u"3"},
                  ValueCase{u"7 / 2", u"3.5"}, ValueCase{u"6 / 2", u"3"}, ValueCase{u"10 - 4", u"6"},
                  ValueCase{u"3 * 4", u"12"}, ValueCase{u"1.5 * 2", u"3"}, ValueCase{u"1 - 2 + 3", u"2"},
                  ValueCase{u"0.1 + 0.2", u"0.3000000000000000444089"}, ValueCase{u"1 / 8", u"0.125"},
                  // A quotient by zero is written as the infinity or the undefined value it is.
                  ValueCase{u"7 / 0", u"inf"}, ValueCase{u"-7 / 0", u"-inf"}, ValueCase{u"0 / 0", u"nan"},
                  ValueCase{u"\"1,5\" + 1", u"2.5"},
                  // "+" of a text concatenates; an empty text is the number 0.
                  ValueCase{u"\"a\" + 1", u"a1"}, ValueCase{u"\"\" + 5", u"5"}, ValueCase{u"\"\" + \"\"", u"0"},
                  ValueCase{u"\"a\" & 1 + 1", u"a2"},
                  // Unary minus works on the number's normal text.
                  ValueCase{u"-3", u"-3"}, ValueCase{u"-(-3)", u"3"}, ValueCase{u"5 - -3", u"8"},
                  ValueCase{u"-\"007\"", u"-7"}, ValueCase{u"-\"+5\"", u"-5"}, ValueCase{u"-\"1.50\"", u"-1.5"},
                  // Integer results are exact beyond 32 bits; beyond 64 bits they go through doubles.
                  ValueCase{u"2147483647 + 1", u"2147483648"}, ValueCase{u"-2147483648 - 1", u"-2147483649"},
                  ValueCase{u"65536 * 65536", u"4294967296"}, ValueCase{u"3000000000 - 1", u"2999999999"},
                  ValueCase{u"9223372036854775807 + 1", u"9223372036854775808"},
                  // No negative zero.
                  ValueCase{u"-0", u"0"}, ValueCase{u"-(0.0)", u"0"}, ValueCase{u"0 * -1.5", u"0"},
                  ValueCase{u"-1.5 + 1.5", u"0"}});
}

// The exponent takes in a following sum: 2^3+1 is 2^4, so 16. 2^62 still fits a signed 64-bit
// integer; 2^63 and 2^64 do not, but doubles hold powers of two exactly, so their digits are still
// right. The sign follows the parity of even a huge exponent: 2000000001 is odd, so (-2) raised to
// it gives -inf.
TEST(FormulaValue, Powers) {
    ExpectValues({ValueCase{u"2^3", u"8"}, ValueCase{u"2^3+1", u"16"}, ValueCase{u"1.5^2", u"2.25"},
                  ValueCase{u"1.5^3", u"3.375"}, ValueCase{u"(-2)^3", u"-8"}, ValueCase{u"2^1", u"2"},
                  // A power of 0 is 1, a negative power the reciprocal.
                  ValueCase{u"2^0", u"1"}, ValueCase{u"0^0", u"1"}, ValueCase{u"2.5^0", u"1"},
                  ValueCase{u"2^-1", u"0.5"}, ValueCase{u"2^-2", u"0.25"}, ValueCase{u"0^-1", u"inf"},
                  // Large results and huge exponents end quickly.
                  ValueCase{u"2^62", u"4611686018427387904"}, ValueCase{u"2^63", u"9223372036854775808"},
                  ValueCase{u"2^64", u"18446744073709551616"}, ValueCase{u"(-2)^63", u"-9223372036854775808"},
                  ValueCase{u"1^2000000000", u"1"}, ValueCase{u"(-1)^2000000001", u"-1"},
                  ValueCase{u"0.5^2000000000", u"0"}, ValueCase{u"2^99999999999", u"inf"},
                  ValueCase{u"(-2)^2000000001", u"-inf"}});
}

// 1 and 1.0 are different texts but equal numbers, hence False for == and True for <=. Quoted
// numbers count as numbers as well: "10" < "9" is False, where a text comparison would say True. A
// conditional in the last branch nests to the right, so False ? 1 : True ? 3 : 4 gives 3.
TEST(FormulaValue, Comparisons) {
    ExpectValues({// == and != compare texts; < and the others compare numbers as numbers, texts as texts.
                  ValueCase{u"1 == 1.0", u"False"}, ValueCase{u"1 != 1.0", u"True"},
                  ValueCase{u"\"ab\" == \"ab\"", u"True"}, ValueCase{u"1 < 1.0", u"False"},
                  ValueCase{u"1 <= 1.0", u"True"}, ValueCase{u"2 >= 3", u"False"},
                  ValueCase{u"\"10\" < \"9\"", u"False"}, ValueCase{u"\"b\" > \"a\"", u"True"},
                  ValueCase{u"\"apple\" < \"banana\"", u"True"}, ValueCase{u"\"a\" >= \"a\"", u"True"},
                  ValueCase{u"True && False", u"False"}, ValueCase{u"True && True", u"True"},
                  ValueCase{u"False || True", u"True"}, ValueCase{u"False || False", u"False"},
                  ValueCase{u"1 < 2 && 2 < 3", u"True"}, ValueCase{u"1 < 2 ? \"yes\" : \"no\"", u"yes"},
                  ValueCase{u"False ? 1 : 2", u"2"}, ValueCase{u"False ? 1 : True ? 3 : 4", u"3"}});
}

// Positions count from 0. substring gives an empty text for a start below 0 or at or past the end,
// and cuts the length at the end; 1 plus 2147483647 exceeds 32 bits, so the end must not be found
// by adding the two in that width. insert moves a position outside the text to the nearer end. The
// base class answers aggregates such as sum with an empty text.
TEST(FormulaValue, Functions) {
    // Rounding by digits avoids the double's error: 1.005 is stored slightly below its value and
    // would round to 1.00, but its text gives 1.01. A carry may lengthen the number, as in 9.96 to
    // 10.0, and a result of zero drops its minus sign. A negative scale acts as 0. number rounds
    // to whole units first: 12.5 becomes 13 units, so 0.13.
    ExpectValues({ValueCase{u"substring(\"abcdef\", 2, 3)", u"cde"}, ValueCase{u"substring(\"abc\", 1, 10)", u"bc"},
                  ValueCase{u"substring(\"abc\", 3, 1)", u""}, ValueCase{u"substring(\"abc\", -1, 1)", u""},
                  ValueCase{u"substring(\"abc\", 0, 0)", u""}, ValueCase{u"substring(\"abc\", 2147483647, 5)", u""},
                  ValueCase{u"substring(\"abc\", 1, 2147483647)", u"bc"}, ValueCase{u"find(\"abcabc\", \"c\")", u"2"},
                  ValueCase{u"find(\"abc\", \"x\")", u"-1"}, ValueCase{u"find(\"abc\", \"\")", u"0"},
                  ValueCase{u"length(\"abc\")", u"3"}, ValueCase{u"length(\"\")", u"0"},
                  ValueCase{u"insert(\"abc\", \"X\", 1)", u"aXbc"}, ValueCase{u"insert(\"abc\", \"X\", -5)", u"Xabc"},
                  ValueCase{u"insert(\"abc\", \"X\", 10)", u"abcX"}, ValueCase{u"sum(1) & count(2)", u""},
                  // round works on the value's own text, half away from zero.
                  ValueCase{u"round(1.25, 1)", u"1.3"}, ValueCase{u"round(-9.96, 1)", u"-10.0"},
                  ValueCase{u"round(9.96, 1)", u"10.0"}, ValueCase{u"round(12, 2)", u"12.00"},
                  ValueCase{u"round(2.5, 0)", u"3"}, ValueCase{u"round(1.5, 3)", u"1.500"},
                  ValueCase{u"round(1.234, -1)", u"1"}, ValueCase{u"round(99.5, 0)", u"100"},
                  ValueCase{u"round(-0.5, 0)", u"-1"}, ValueCase{u"round(1.005, 2)", u"1.01"},
                  ValueCase{u"round(\"007.50\", 1)", u"7.5"}, ValueCase{u"round(0.5, 0)", u"1"},
                  ValueCase{u"round(\".5\", 0)", u"1"}, ValueCase{u"round(\"-.5\", 1)", u"-0.5"},
                  ValueCase{u"round(-0.001, 2)", u"0.00"},
                  // number reads the digits as units of 10^-scale.
                  ValueCase{u"number(12345, 2)", u"123.45"}, ValueCase{u"number(5, 2)", u"0.05"},
                  ValueCase{u"number(-125, 1)", u"-12.5"}, ValueCase{u"number(12, -3)", u"12"},
                  ValueCase{u"number(12.5, 2)", u"0.13"}});
}

// Bases such as 2 or 0.5 soon reach infinity or 0, so a loop over the exponent could stop early. A
// base this close to 1 does not, and one multiplication per unit of the exponent would take two
// billion steps.
TEST(FormulaValue, HugeExponentNearOneIsComputedNotLooped) {
    const Outcome outcome = Evaluate(u"1.0000001^2000000000");
    ASSERT_EQ(outcome.rc, 0);
    // About 7.2e86, a whole double: 87 digits without a point.
    EXPECT_EQ(outcome.result.size(), 87u);
    EXPECT_EQ(outcome.result.substr(0, 2), u"72");
    EXPECT_EQ(outcome.result.find(u'.'), std::u16string::npos);
}

struct ErrorCase {
    const char16_t *expression;
    int32_t code;
};

std::ostream &operator<<(std::ostream &os, const ErrorCase &c) {
    const std::u16string e(c.expression);
    return os << std::string(e.begin(), e.end());
}

TEST(FormulaError, StopsWithTheCode) {
    // A fraction where a whole number is needed has its own code, distinct from that of a text
    // that is no number. True || "true" fails although the left side already decides, so the right
    // operand is checked too. 40000 lies outside the scales that round and number accept.
    const ErrorCase cases[] = {
        ErrorCase{u"\"a\" - 1", ZTErr::NUM_TYPMIS},
        ErrorCase{u"1 - \"a\"", ZTErr::NUM_TYPMIS},
        ErrorCase{u"\"a\" * 2", ZTErr::NUM_TYPMIS},
        ErrorCase{u"2 / \"a\"", ZTErr::NUM_TYPMIS},
        ErrorCase{u"-\"x\"", ZTErr::NUM_TYPMIS},
        ErrorCase{u"\"x\" ^ 2", ZTErr::NUM_TYPMIS},
        ErrorCase{u"2 ^ \"x\"", ZTErr::NUM_TYPMIS},
        ErrorCase{u"2 ^ 1.5", ZTErr::ZTPARSER_EXP_INTEGER},
        ErrorCase{u"substring(\"abc\", 1.5, 1)", ZTErr::ZTPARSER_EXP_INTEGER},
        ErrorCase{u"substring(\"abc\", \"x\", 1)", ZTErr::NUM_TYPMIS},
        ErrorCase{u"insert(\"abc\", \"x\", 0.5)", ZTErr::ZTPARSER_EXP_INTEGER},
        ErrorCase{u"round(\"abc\", 1)", ZTErr::NUM_TYPMIS},
        ErrorCase{u"round(1.5, 0.5)", ZTErr::ZTPARSER_EXP_INTEGER},
        ErrorCase{u"round(1.5, 40000)", ZTErr::ZTPARSER_OUT_OFRANGE},
        ErrorCase{u"number(\"abc\", 1)", ZTErr::NUM_TYPMIS},
        ErrorCase{u"number(1, 40000)", ZTErr::ZTPARSER_OUT_OFRANGE},
        ErrorCase{u"1 && True", ZTErr::ZTPARSER_EXP_BOOLEAN},
        ErrorCase{u"True || \"true\"", ZTErr::ZTPARSER_EXP_BOOLEAN},
        ErrorCase{u"1 ? 2 : 3", ZTErr::ZTPARSER_EXP_BOOLEAN},
        // Both branches run: an unknown variable in the branch not taken stops the run.
        ErrorCase{u"True ? 1 : $(nope)", ZTErr::ZTPARSER_NOT_DEFVAR},
        ErrorCase{u"$(nope)", ZTErr::ZTPARSER_NOT_DEFVAR},
        ErrorCase{u"getvar(\"nope\")", ZTErr::ZTPARSER_NOT_DEFVAR},
    };
    for (const ErrorCase &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        ZTExecutor2 executor;
        LBArray2 list;
        Compile(u"$(result) = " + std::u16string(c.expression) + u";", list);
        EXPECT_EQ(executor.Execute(list), c.code);
        EXPECT_EQ(executor.GetError(), c.code);
        ZTWString value;
        // The error comes before the assignment completes, so result was never created; the
        // look-up reports that, not the kept error.
        EXPECT_EQ(executor.GetVariable(ZTWString(u"result"), value), ZTErr::ZTPARSER_NOT_DEFVAR);
    }
}

TEST(FormulaVariables, PersistAcrossRunsAndIgnoreCase) {
    ZTExecutor2 executor;
    // $(empty) as a statement of its own defines the variable with an empty text, so the second
    // run can read it without an error.
    EXPECT_EQ(RunOn(executor, u"$(Price) = 10; $(empty); $(result) = $(PRICE) + 1;").result, u"11");
    const Outcome second =
        RunOn(executor, u"$(result) = $(price) & \"|\" & $(EMPTY) & \"|\" & getvar(\"pr\" & \"ice\");");
    EXPECT_EQ(second.rc, 0);
    EXPECT_EQ(second.result, u"10||10");
    ZTWString value;
    ASSERT_EQ(executor.SetVariable(ZTWString(u"price"), ZTWString(u"20")), 0);
    ASSERT_EQ(executor.GetVariable(ZTWString(u"Price"), value), 0);
    EXPECT_EQ(Str(value), u"20");
}

TEST(FormulaVariables, AnErrorIsKeptUntilReset) {
    ZTExecutor2 executor;
    const Outcome failed = RunOn(executor, u"$(a) = 5; $(result) = $(nope); $(b) = 6;");
    EXPECT_EQ(failed.rc, ZTErr::ZTPARSER_NOT_DEFVAR);
    ZTWString value;
    // Assignments before the error stay; the ones after it never ran.
    EXPECT_EQ(executor.GetVariable(ZTWString(u"a"), value), 0);
    EXPECT_EQ(Str(value), u"5");
    EXPECT_EQ(executor.GetVariable(ZTWString(u"b"), value), ZTErr::ZTPARSER_NOT_DEFVAR);

    // A further run returns the old error without running.
    LBArray2 good;
    // Compiled once and executed twice: the same list runs after the Reset, so its first refusal
    // comes from the kept error alone.
    Compile(u"$(c) = 7;", good);
    EXPECT_EQ(executor.Execute(good), ZTErr::ZTPARSER_NOT_DEFVAR);
    EXPECT_EQ(executor.GetVariable(ZTWString(u"c"), value), ZTErr::ZTPARSER_NOT_DEFVAR);

    // Clears the error and the variables together, so a is gone before the same list runs.
    executor.Reset();
    EXPECT_EQ(executor.GetVariable(ZTWString(u"a"), value), ZTErr::ZTPARSER_NOT_DEFVAR);
    EXPECT_EQ(executor.Execute(good), 0);
    EXPECT_EQ(executor.GetVariable(ZTWString(u"c"), value), 0);
    EXPECT_EQ(Str(value), u"7");
}

TEST(FormulaVariables, ResetRestoresSeparatorsAndKeepsZeroTexts) {
    ZTExecutor2 executor;
    EXPECT_EQ(Str(executor.decimalSeparator), u",");
    EXPECT_EQ(Str(executor.groupSeparator), u".");
    EXPECT_TRUE(executor.zeroIntegerText.IsEmpty());
    EXPECT_TRUE(executor.zeroFractionText.IsEmpty());
    // Values other than the defaults, so that Reset visibly restores the separators and leaves the
    // two zero texts as set.
    executor.decimalSeparator = u".";
    executor.groupSeparator = u"'";
    executor.zeroIntegerText = u"-";
    executor.zeroFractionText = u"--";
    executor.Reset();
    EXPECT_EQ(Str(executor.decimalSeparator), u",");
    EXPECT_EQ(Str(executor.groupSeparator), u".");
    EXPECT_EQ(Str(executor.zeroIntegerText), u"-");
    EXPECT_EQ(Str(executor.zeroFractionText), u"--");
}

struct TrimCase {
    const char16_t *text;
    const char16_t *group;        // input group separator
    const char16_t *decimal;      // input decimal separator
    const char16_t *outDecimal;   // null: the default
    const char16_t *outGroup;     // null: the default
    const char16_t *zeroInteger;  // null: none
    const char16_t *zeroFraction; // null: none
    const char16_t *expected;
};

std::ostream &operator<<(std::ostream &os, const TrimCase &c) {
    const std::u16string e(c.text);
    return os << std::string(e.begin(), e.end());
}

TEST(TrimNumbers, RewritesEveryValidNumber) {
    // A run is first checked against the input separators and then written with the output ones:
    // 1,234.50 becomes 1.234,50. Ungrouped 1234567 gains separators, but 5,5 and 12,34.5 have
    // groups that are not three digits long and stay as they are. The zero fraction text follows
    // the decimal separator in 12,- yet stands directly after an integer in 12-.
    const TrimCase cases[] = {
        TrimCase{u"from 1,234.50 on", u",", u".", nullptr, nullptr, nullptr, nullptr, u"from 1.234,50 on"},
        TrimCase{u"1,234.5", u",", u".", nullptr, nullptr, nullptr, nullptr, u"1.234,5"},
        TrimCase{u"12 and 7", u",", u".", nullptr, nullptr, nullptr, nullptr, u"12 and 7"},
        TrimCase{u"0.5", u",", u".", nullptr, nullptr, nullptr, nullptr, u"0,5"},
        TrimCase{u"0.5", u",", u".", nullptr, nullptr, u"\u2013", nullptr, u"\u2013,5"},
        TrimCase{u"1234567", u",", u".", nullptr, nullptr, nullptr, nullptr, u"1.234.567"},
        TrimCase{u"123456.25", u",", u".", u".", u"'", nullptr, nullptr, u"123'456.25"},
        TrimCase{u"1234.5", u",", u".", nullptr, u"", nullptr, nullptr, u"1234,5"},
        // Runs that are no number in the input format are copied.
        TrimCase{u"1,234,567", u",", u".", nullptr, nullptr, nullptr, nullptr, u"1,234,567"},
        TrimCase{u"costs 12.", u",", u".", nullptr, nullptr, nullptr, nullptr, u"costs 12."},
        TrimCase{u"5,5", u",", u".", nullptr, nullptr, nullptr, nullptr, u"5,5"},
        TrimCase{u"1.2.3", u",", u".", nullptr, nullptr, nullptr, nullptr, u"1.2.3"},
        TrimCase{u"12,34.5", u",", u".", nullptr, nullptr, nullptr, nullptr, u"12,34.5"},
        TrimCase{u"a , b", u",", u".", nullptr, nullptr, nullptr, nullptr, u"a , b"},
        // Zero fraction text: in place of a zero fraction, and after an integer run.
        TrimCase{u"12.00", u",", u".", nullptr, nullptr, nullptr, u"-", u"12,-"},
        TrimCase{u"12.50", u",", u".", nullptr, nullptr, nullptr, u"-", u"12,50"},
        TrimCase{u"12", u",", u".", nullptr, nullptr, nullptr, u"-", u"12-"},
        // German input to the default output, and input separators of several characters.
        TrimCase{u"1.234,5", u".", u",", nullptr, nullptr, nullptr, nullptr, u"1.234,5"},
        TrimCase{u"9'234 dec 75", u"'", u" dec ", nullptr, nullptr, nullptr, nullptr, u"9.234,75"},
    };
    for (const TrimCase &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        ZTExecutor2 executor;
        // Null leaves the executor's default, which is not the same as an empty text: an empty
        // group separator turns grouping off, as in 1234,5.
        if (c.outDecimal)
            executor.decimalSeparator = c.outDecimal;
        if (c.outGroup)
            executor.groupSeparator = c.outGroup;
        if (c.zeroInteger)
            executor.zeroIntegerText = c.zeroInteger;
        if (c.zeroFraction)
            executor.zeroFractionText = c.zeroFraction;
        executor.SetVariable(ZTWString(u"t"), ZTWString(c.text));
        executor.SetVariable(ZTWString(u"g"), ZTWString(c.group));
        executor.SetVariable(ZTWString(u"s"), ZTWString(c.decimal));
        const Outcome outcome = RunOn(executor, u"$(result) = trimnums($(t), $(g), $(s));");
        EXPECT_EQ(outcome.rc, 0);
        EXPECT_EQ(outcome.result, c.expected);
    }
}

// Supplies variables and aggregates the way a field executor does.
class FieldExecutor : public ZTExecutor2 {
public:
    // Answers price itself and hands every other name to the base class, where assigned variables
    // live; without that RunOn could not read result.
    int32_t GetVariable(ZTWString name, ZTWString &out) override {
        if (name.EqualsText(u"price")) {
            out = u"12.5";
            return 0;
        }
        return ZTExecutor2::GetVariable(name, out);
    }
    // Keeps a running list of names but only the latest call's arguments. The code returned for
    // max must travel through the executor unchanged.
    int32_t CallFunction(ZTWString name, const LBArray2 &args, ZTWString &out) override {
        calls.push_back(Str(name));
        arguments = exprtest::TokensOf(args);
        if (name.EqualsText(u"max"))
            return 0x7ABCD;
        out = u"42";
        return 0;
    }

    std::vector<std::u16string> calls;
    Tokens arguments;
};

TEST(FormulaOverrides, DerivedVariablesAndAggregates) {
    FieldExecutor executor;
    EXPECT_EQ(RunOn(executor, u"$(result) = $(price) * 2;").result, u"25");
    // Both aggregates answer 42, hence 84. Names are recorded in lower case although the formula
    // writes SUM and Average, and the arguments kept are those of Average, the later call.
    const Outcome sum = RunOn(executor, u"$(result) = SUM($(price) & \"x\") + Average(1);");
    EXPECT_EQ(sum.rc, 0);
    EXPECT_EQ(sum.result, u"84");
    EXPECT_EQ(executor.calls, (std::vector<std::u16string>{u"sum", u"average"}));
    EXPECT_EQ(executor.arguments, (Tokens{{0, u"1"}}));

    // A derived function's own code stops the run like any error.
    const Outcome max = RunOn(executor, u"$(result) = max(1);");
    EXPECT_EQ(max.rc, 0x7ABCD);
    EXPECT_EQ(executor.GetError(), 0x7ABCD);
}

struct ListCase {
    const char *name;
    Tokens tokens;
    int32_t code;
};

TEST(MalformedList, IsRefused) {
    // Well-formed lists start with a 5007 entry and a literal, then hold statements in prefix
    // order: the operator, then its operands, with the assigned name coming first after "=". The
    // refused rows break that shape, end too early or name an unknown function; an empty list is
    // simply nothing to run and gives 0.
    const ListCase cases[] = {
        ListCase{"empty", {}, 0},
        ListCase{"no_header", {{1, u"x"}}, ZTErr::ZTPARSER_SYNTAX},
        ListCase{"header_without_literal", {{5007, u"EOF"}, {1000, u"x"}}, ZTErr::ZTPARSER_SYNTAX},
        ListCase{"header_only", {{5007, u"EOF"}}, ZTErr::ZTPARSER_SYNTAX},
        ListCase{"statement_without_assign", {{5007, u"EOF"}, {1, u"1"}, {1, u"x"}}, ZTErr::ZTPARSER_SYNTAX},
        ListCase{"value_missing", {{5007, u"EOF"}, {1, u"1"}, {4001, u"="}, {1000, u"a"}}, ZTErr::ZTPARSER_SYNTAX},
        ListCase{"operand_missing",
                 {{5007, u"EOF"}, {1, u"1"}, {4001, u"="}, {1000, u"a"}, {4002, u"+"}, {1, u"1"}},
                 ZTErr::ZTPARSER_SYNTAX},
        ListCase{"punctuation_as_value",
                 {{5007, u"EOF"}, {1, u"1"}, {4001, u"="}, {1000, u"a"}, {5001, u";"}, {5008, u"EOF"}},
                 ZTErr::ZTPARSER_SYNTAX},
        ListCase{"unknown_aggregate",
                 {{5007, u"EOF"}, {1, u"1"}, {4001, u"="}, {1000, u"a"}, {2000, u"median"}, {1, u"1"}, {5008, u"EOF"}},
                 ZTErr::ZTPARSER_SYNTAX},
        // The end token ends the run; what follows it is never read.
        ListCase{"stops_at_end", {{5007, u"EOF"}, {1, u"1"}, {5008, u"EOF"}, {77, u"junk"}}, 0},
    };
    for (const ListCase &c : cases) {
        SCOPED_TRACE(c.name);
        LBArray2 list;
        exprtest::Fill(list, c.tokens);
        ZTExecutor2 executor;
        EXPECT_EQ(executor.Execute(list), c.code);
    }
}

// Builds a sum of ones in prefix order: the plus signs first, then one operand more than there are
// operators. Chain(2) holds + + 1 1 1, which gives 3. Each further plus is the first operand of
// the one before it, so the nesting is as deep as the operator count.
Tokens Chain(int32_t operators) {
    Tokens tokens{{5007, u"EOF"}, {1, u"1"}, {4001, u"="}, {1000, u"result"}};
    tokens.insert(tokens.end(), static_cast<size_t>(operators), {4002, u"+"});
    tokens.insert(tokens.end(), static_cast<size_t>(operators) + 1, {1, u"1"});
    tokens.push_back({5008, u"EOF"});
    return tokens;
}

TEST(FormulaDepth, LongChainsRunAndEndlessOnesStop) {
    LBArray2 list;
    ZTExecutor2 executor;
    // 1990 nested operators must still run, adding up 1991 ones; 5000 must be refused, so the
    // depth limit has to lie between the two.
    exprtest::Fill(list, Chain(1990));
    ASSERT_EQ(executor.Execute(list), 0);
    ZTWString value;
    executor.GetVariable(ZTWString(u"result"), value);
    EXPECT_EQ(Str(value), u"1991");

    // Nested deeper than any formula is refused before the stack runs dry.
    executor.Reset();
    exprtest::Fill(list, Chain(5000));
    EXPECT_EQ(executor.Execute(list), ZTErr::ZTPARSER_SYNTAX);
}

TEST(FormulaReporting, LogsTheEntryWhereEvaluationStopped) {
    // The handler is passed to nobody; being alive during the runs is enough for it to receive
    // their errors.
    exprtest::RecordingHandler handler;
    EXPECT_EQ(Evaluate(u"1 & $(nope) & 2").rc, ZTErr::ZTPARSER_NOT_DEFVAR);
    EXPECT_EQ(Evaluate(u"2 ^ 1.5").rc, ZTErr::ZTPARSER_EXP_INTEGER);
    EXPECT_EQ(handler.log,
              (std::vector<std::string>{"ZTExecutor2 error: text of 7009C", "ZTExecutor2 error: text of 70097"}));
    // The detail names the entry at fault, the variable or the exponent, not the whole formula.
    EXPECT_EQ(handler.details, (std::vector<std::string>{"expression 'nope'", "expression '1.5'"}));
}

TEST(FormulaMemory, AVariableTableThatCannotGrowReportsIt) {
    LBArray2 list;
    // Compiled before any allocation is made to fail, so the parser's allocations do not use up
    // the count.
    Compile(u"$(a) = 1; $(b) = 2; $(c) = 3; $(d) = 4; $(e) = 5; $(f) = 6; $(g) = 7; $(h) = 8; $(i) = 9;", list);
    bool failed = false;
    bool succeeded = false;
    // Each round lets one more allocation through. At least one run must end in ALLOCERR and a
    // later one must succeed; any other code fails the assertion below.
    for (long ok = 0; ok < 100 && !succeeded; ++ok) {
        ZTExecutor2 executor;
        int32_t rc = 0;
        {
            psys::ScopedAllocFailure failure(ok);
            rc = executor.Execute(list);
        }
        if (rc == ZTErr::ALLOCERR) {
            failed = true;
            continue;
        }
        // A run that says it succeeded has every variable under its own name.
        ASSERT_EQ(rc, 0) << ok;
        succeeded = true;
        const char16_t *names[] = {u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i"};
        // The names a to i hold the values 1 to 9, so a table that lost an entry or mixed up names
        // while growing shows here.
        for (int32_t k = 0; k < 9; ++k) {
            ZTWString value;
            ASSERT_EQ(executor.GetVariable(ZTWString(names[k]), value), 0) << k;
            EXPECT_EQ(Str(value), std::u16string(1, static_cast<char16_t>(u'1' + k)));
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_TRUE(succeeded);
}

} // namespace zt_executor2_test
