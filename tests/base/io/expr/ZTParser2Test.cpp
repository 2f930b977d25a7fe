/*
 * Feeds source texts to the expression parser and compares the resulting flat token list, in which
 * an operator stands before its operands, with lists written by hand. Compile runs a new parser on
 * one text, Program puts the fixed header and end around the expected statement tokens, and
 * TokensOf makes the real list comparable. Rejected sources must return a code and leave the list
 * empty, whatever it held before. Further tests cover nesting depth, token push-back, the function
 * table, reuse of one parser, error reports and failing allocations.
 */
#include "base/io/expr/ZTParser2.h"
#include "base/io/expr/ZTParser2Token.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "tests/base/io/expr/ExprTestSupport.h"

namespace zt_parser2_test {

using exprtest::Token;
using exprtest::Tokens;

// The start and end tokens share the text "EOF", so only their type codes tell them apart.
const Token kStart{ZTTok::START, u"EOF"};
// This literal follows the start token in every compiled program, even when the source is empty.
const Token kOne{ZTTok::LITERAL, u"1"};
const Token kEnd{ZTTok::END, u"EOF"};

Token Lit(const std::u16string &text) {
    return {ZTTok::LITERAL, text};
}
Token Var(const std::u16string &name) {
    return {ZTTok::VARIABLE, name};
}
// Operator and function codes are written as plain numbers in the cases. The text alone is not
// enough: "-" is 4003 between two operands and 4013 as a sign.
Token Op(int32_t code, const std::u16string &text) {
    return {code, text};
}
// An assignment is an operator like the others: it comes first, then the variable, then the value.
// The closing ";" leaves no token in the list.
const Token kAssign{ZTTok::ASSIGN, u"="};

// A new parser for each call keeps state from leaking between sources. The list belongs to the
// caller and may be reused, because Parse replaces its content. The ZTWString is a temporary that
// is gone before Parse runs, so the parser cannot depend on that object.
int32_t Compile(const std::u16string &source, LBArray2 &out) {
    ZTParser2 parser;
    parser.SetText(ZTWString(source.c_str()));
    return parser.Parse(out);
}

// A whole program: the header, the statements' tokens and the end.
Tokens Program(const Tokens &body) {
    // A body of n tokens gives n + 3 in all: an empty source compiles to 3 tokens and "$(a) = 1;"
    // to 6.
    Tokens all{kStart, kOne};
    all.insert(all.end(), body.begin(), body.end());
    all.push_back(kEnd);
    return all;
}

// The body leaves out the header and the end, which Program adds when the lists are compared.
struct CompileCase {
    const char16_t *source;
    Tokens body;
};

// Cuts each UTF-16 unit to one char, so text outside ASCII does not survive. That is enough here,
// as the result only labels failures and is never compared.
std::string Narrow(const std::u16string &text) {
    return std::string(text.begin(), text.end());
}

// The list holds no brackets, so the order alone carries the grouping. "1-2+3" becomes + - 1 2 3:
// the "+" takes the result of "- 1 2" as its first operand and 3 as its second, which means
// (1-2)+3. A reader can rebuild this because each code has a fixed number of operands: two for
// "+", one for the sign 4013, three for "?" and for substring.
TEST(ParserCompiles, ToThePrefixList) {
    // The cases also fix the precedence. In "1 & 2 + 3 * 4" the "&" comes first in the list, so it
    // binds loosest and "*" tightest. "2^3+1" groups as 2^(3+1), and "a ? b : c ? d : e" puts the
    // second "?" in the last operand of the first.
    const CompileCase cases[] = {
        // Nothing to run: only the header and the end.
        CompileCase{u"", {}},
        CompileCase{u" \t\r\n /* a comment ; $(x) = */ \n", {}},
        CompileCase{u"$(a) = 1 + 2;", {kAssign, Var(u"a"), Op(4002, u"+"), Lit(u"1"), Lit(u"2")}},
        // Left-associative chains put the last operator first.
        CompileCase{u"$(a)=1-2+3;",
                    {kAssign, Var(u"a"), Op(4002, u"+"), Op(4003, u"-"), Lit(u"1"), Lit(u"2"), Lit(u"3")}},
        // The exponent is a whole relational expression.
        CompileCase{u"$(a) = 2^3+1;",
                    {kAssign, Var(u"a"), Op(4006, u"^"), Lit(u"2"), Op(4002, u"+"), Lit(u"3"), Lit(u"1")}},
        CompileCase{u"$(r) = $(a) ? $(b) : $(c) ? $(d) : $(e);",
                    {kAssign, Var(u"r"), Op(4009, u"?"), Var(u"a"), Var(u"b"), Op(4009, u"?"), Var(u"c"), Var(u"d"),
                     Var(u"e")}},
        CompileCase{u"$(r) = 1 & 2 + 3 * 4;",
                    {kAssign, Var(u"r"), Op(4010, u"&"), Lit(u"1"), Op(4002, u"+"), Lit(u"2"), Op(4004, u"*"),
                     Lit(u"3"), Lit(u"4")}},
        CompileCase{u"$(r) = 1 == 2 && 3 != 4 || 5 <= 6;",
                    {kAssign, Var(u"r"), Op(4017, u"||"), Op(4016, u"&&"), Op(4011, u"=="), Lit(u"1"), Lit(u"2"),
                     Op(4012, u"!="), Lit(u"3"), Lit(u"4"), Op(4014, u"<="), Lit(u"5"), Lit(u"6")}},
        CompileCase{u"$(r) = 1 < 2 == 3 >= 4;",
                    {kAssign, Var(u"r"), Op(4011, u"=="), Op(4007, u"<"), Lit(u"1"), Lit(u"2"), Op(4015, u">="),
                     Lit(u"3"), Lit(u"4")}},
        CompileCase{u"$(r) = 8 / 4 > 1;",
                    {kAssign, Var(u"r"), Op(4008, u">"), Op(4005, u"/"), Lit(u"8"), Lit(u"4"), Lit(u"1")}},
        // Signs: "-" becomes the unary minus, "+" disappears; a sign before a bracket is fine.
        CompileCase{u"$(a) = 5 - -3;", {kAssign, Var(u"a"), Op(4003, u"-"), Lit(u"5"), Op(4013, u"-"), Lit(u"3")}},
        CompileCase{u"$(a) = +4;", {kAssign, Var(u"a"), Lit(u"4")}},
        CompileCase{u"$(a) = -(-3);", {kAssign, Var(u"a"), Op(4013, u"-"), Op(4013, u"-"), Lit(u"3")}},
        CompileCase{u"$(a) = (1 + 2) * 3;",
                    {kAssign, Var(u"a"), Op(4004, u"*"), Op(4002, u"+"), Lit(u"1"), Lit(u"2"), Lit(u"3")}},
        // "$(a);" declares the variable with an empty value.
        CompileCase{u"$(a);", {kAssign, Var(u"a"), Lit(u"")}},
        // Names as written; a tab does not end one, an empty one is allowed.
        CompileCase{u"$(a\tb) = $();", {kAssign, Var(u"a\tb"), Var(u"")}},
        // Function names in any case; the list holds the lower-case name.
        CompileCase{u"$(s) = SubString(\"abc\", 1, 2);",
                    {kAssign, Var(u"s"), Op(2001, u"substring"), Lit(u"abc"), Lit(u"1"), Lit(u"2")}},
        CompileCase{u"$(s) = SUM($(x) + 1) & Length(\"\");",
                    {kAssign, Var(u"s"), Op(4010, u"&"), Op(2000, u"sum"), Op(4002, u"+"), Var(u"x"), Lit(u"1"),
                     Op(2003, u"length"), Lit(u"")}},
        CompileCase{u"$(s) = find(trimnums(\"a\", \",\", \".\"), getvar(\"x\"));",
                    {kAssign, Var(u"s"), Op(2002, u"find"), Op(2004, u"trimnums"), Lit(u"a"), Lit(u","), Lit(u"."),
                     Op(2008, u"getvar"), Lit(u"x")}},
        // Literals: True and False are words of their own; a backslash takes the next character.
        CompileCase{u"$(t) = True;", {kAssign, Var(u"t"), Lit(u"True")}},
        CompileCase{u"$(t) = \"a\\\"b\\\\c\\n\";", {kAssign, Var(u"t"), Lit(u"a\"b\\cn")}},
        CompileCase{u"$(t) = 12.50;", {kAssign, Var(u"t"), Lit(u"12.50")}},
        // Statements on several lines with comments between the tokens.
        CompileCase{u"$(a) = 1;\r\n/* next */ $(b) /* */ = $(a)\n;",
                    {kAssign, Var(u"a"), Lit(u"1"), kAssign, Var(u"b"), Var(u"a")}},
    };
    for (const CompileCase &c : cases) {
        SCOPED_TRACE(Narrow(c.source));
        LBArray2 out;
        // A rejected source ends the whole test, since there is no list worth comparing. A wrong
        // list is only noted and the loop goes on to the next case.
        ASSERT_EQ(Compile(c.source, out), 0);
        EXPECT_EQ(exprtest::TokensOf(out), Program(c.body));
    }
}

TEST(ParserCompiles, VariableNameEndsAtEveryTerminator) {
    // A name runs to the first terminator, which must be the closing bracket.
    LBArray2 out;
    // The blank ends the name after "Price", and the "n" found next is not the closing bracket. In
    // the next source "+" ends the name in the same way.
    EXPECT_EQ(Compile(u"$(Price net) = 1;", out), ZTErr::ZTPARSER_EXP_CBRACKET);
    EXPECT_EQ(Compile(u"$(a+b) = 1;", out), ZTErr::ZTPARSER_EXP_CBRACKET);
    // A dot, square brackets and digits do not end a name, so "a.b[1]" stays one variable token.
    ASSERT_EQ(Compile(u"$(a.b[1]) = 1;", out), 0);
    EXPECT_EQ(exprtest::TokensOf(out), Program({kAssign, Var(u"a.b[1]"), Lit(u"1")}));
}

// The code is the value Parse returns, which is the last error set and not necessarily the first
// one met.
struct ErrorCase {
    const char16_t *source;
    int32_t code;
};

// Several cases differ only in where the text stops. "(1;" keeps the bracket error, while "(1"
// also lacks the ";" and ends with that error instead. Where an expression is complete but more
// text follows, the parser asks for ";": "1 == 2 == 3" stops after the first comparison, because
// equality does not chain, and "1 ! 2" stops after 1, because a lone "!" is no operator.
TEST(ParserRejects, WithTheCodeAndAnEmptyList) {
    const ErrorCase cases[] = {
        // A missing ";" at the end, also after another error.
        ErrorCase{u"$(a) = 1", ZTErr::ZTPARSER_EXP_DOTCCOMA},
        ErrorCase{u"$(a) = ", ZTErr::ZTPARSER_EXP_DOTCCOMA},
        ErrorCase{u"$(a) = (1", ZTErr::ZTPARSER_EXP_DOTCCOMA},
        ErrorCase{u"$(a) = 1 2;", ZTErr::ZTPARSER_EXP_DOTCCOMA},
        ErrorCase{u"$(a) = 1 == 2 == 3;", ZTErr::ZTPARSER_EXP_DOTCCOMA},
        ErrorCase{u"$(a) = 1 ! 2;", ZTErr::ZTPARSER_EXP_DOTCCOMA},
        ErrorCase{u"$(a) = 1 | 2;", ZTErr::ZTPARSER_EXP_DOTCCOMA},
        // Strings.
        ErrorCase{u"$(a) = \"ab\ncd\";", ZTErr::ZTPARSER_EXP_QUOTE},
        ErrorCase{u"$(a) = \"ab\\\r\";", ZTErr::ZTPARSER_EXP_QUOTE},
        ErrorCase{u"$(a) = \"abc", ZTErr::ZTPARSER_EXP_QUOTE},
        ErrorCase{u"$(a) = \"abc\\", ZTErr::ZTPARSER_EXP_QUOTE},
        // Numbers and words.
        ErrorCase{u"$(a) = 1.2.3;", ZTErr::ZTPARSER_SYNTAX},
        ErrorCase{u"$(a) = .5;", ZTErr::ZTPARSER_SYNTAX},
        ErrorCase{u"$(a) = true;", ZTErr::ZTPARSER_SYNTAX},
        ErrorCase{u"$(a) = median(1);", ZTErr::ZTPARSER_SYNTAX},
        ErrorCase{u"$(a) = sum\t(1);", ZTErr::ZTPARSER_SYNTAX},
        ErrorCase{u"$(a) = #;", ZTErr::ZTPARSER_SYNTAX},
        ErrorCase{u"$(a) = {1};", ZTErr::ZTPARSER_SYNTAX},
        ErrorCase{u"$(a) = \u00e41;", ZTErr::ZTPARSER_SYNTAX},
        // One sign only; an operand where an operator's operand is missing.
        ErrorCase{u"$(a) = --3;", ZTErr::ZTPARSER_SYNTAX},
        ErrorCase{u"$(a) = + -3;", ZTErr::ZTPARSER_SYNTAX},
        ErrorCase{u"$(a) = );", ZTErr::ZTPARSER_SYNTAX},
        ErrorCase{u"$(a) = 1 + ;", ZTErr::ZTPARSER_SYNTAX},
        ErrorCase{u"$(a) = ();", ZTErr::ZTPARSER_SYNTAX},
        // Brackets, colons and commas.
        ErrorCase{u"$(a) = (1;", ZTErr::ZTPARSER_EXP_CBRACKET},
        ErrorCase{u"$(a) = 1 ? 2 3;", ZTErr::ZTPARSER_EXP_DOUBLEDOT},
        ErrorCase{u"$(a) = length 1;", ZTErr::ZTPARSER_EXP_OBRACKET},
        ErrorCase{u"$(a) = substring(\"a\", 1);", ZTErr::ZTPARSER_EXP_COMA},
        ErrorCase{u"$(a) = length(\"a\", 1);", ZTErr::ZTPARSER_EXP_CBRACKET},
        ErrorCase{u"$a = 1;", ZTErr::ZTPARSER_EXP_OBRACKET},
        ErrorCase{u"$(a b) = 1;", ZTErr::ZTPARSER_EXP_CBRACKET},
        ErrorCase{u"$(a", ZTErr::ZTPARSER_EXP_CBRACKET},
        // Statements.
        ErrorCase{u"$(a) = 1;;", ZTErr::ZTPARSER_SYNTAX},
        ErrorCase{u"1;", ZTErr::ZTPARSER_SYNTAX},
        ErrorCase{u"$(a) 1;", ZTErr::ZTPARSER_SYNTAX},
        ErrorCase{u"$(a)", ZTErr::ZTPARSER_SYNTAX},
        ErrorCase{u"$(a) = 1; /* open", ZTErr::ZTPARSER_SYNTAX},
    };
    for (const ErrorCase &c : cases) {
        SCOPED_TRACE(Narrow(c.source));
        LBArray2 out;
        // The list starts with an entry, so a count of 0 afterwards proves that Parse emptied it
        // and did not merely add nothing.
        out.Add(ZTWString(u"left over"), 7);
        ZTParser2 parser;
        const ZTWString source(c.source);
        // The source is a named value here because it is compared with GetText after the failed
        // parse.
        parser.SetText(source);
        EXPECT_EQ(parser.Parse(out), c.code);
        EXPECT_EQ(out.GetCount(), 0);
        // The source stays for another try.
        EXPECT_EQ(parser.GetText(), source);
    }
}

TEST(ParserNesting, DeepNestingIsRefusedNotOverflowed) {
    // Brackets nest as deep as any formula needs; a thousand levels give an error, not a crash.
    for (const int32_t depth : {100, 1000}) {
        std::u16string source = u"$(a) = ";
        source.append(depth, u'(');
        source += u"1";
        source.append(depth, u')');
        source += u";";
        LBArray2 out;
        EXPECT_EQ(Compile(source, out), depth == 100 ? 0 : ZTErr::ZTPARSER_SYNTAX) << depth;
    }
    // Conditionals nest without any bracket: in 1?1:1?1:1 each new "?" sits in the last operand of
    // the one before, so this text is 1000 levels deep and has to meet a depth limit too.
    std::u16string chain = u"$(a) = 1";
    for (int i = 0; i < 1000; ++i)
        chain += u"?1:1";
    chain += u";";
    LBArray2 out;
    EXPECT_EQ(Compile(chain, out), ZTErr::ZTPARSER_SYNTAX);
    // Long flat chains are loops, not nesting.
    std::u16string flat = u"$(a) = 1";
    // The same number of operators in a left-associative chain adds no depth, so it must compile.
    for (int i = 0; i < 1000; ++i)
        flat += u"+1";
    flat += u";";
    ASSERT_EQ(Compile(flat, out), 0);
    // 2 header tokens, "=" and the variable, 1000 plus signs, 1001 literals and the end make 2006.
    EXPECT_EQ(out.GetCount(), 2 + 2 + 1000 + 1001 + 1);
}

TEST(ParserTokens, LongLiteralsAreKeptWhole) {
    // Token texts have no fixed limit: a long text or name compiles unchanged.
    const std::u16string text(500, u'x');
    const std::u16string name(200, u'n');
    LBArray2 out;
    // The 30-digit number is larger than a 64-bit integer can hold. It passes unchanged because a
    // literal stays text in the list and is not converted.
    ASSERT_EQ(Compile(u"$(" + name + u") = \"" + text + u"\" & 123456789012345678901234567890;", out), 0);
    EXPECT_EQ(exprtest::TokensOf(out),
              Program({kAssign, Var(name), Op(4010, u"&"), Lit(text), Lit(u"123456789012345678901234567890")}));
}

// The fields are set by hand to look like a token just read: 5 characters were taken and the
// position is now 12. PushBack goes back to 12 - 5 = 7, where the token began, and clears the text
// and the taken count. The type stays as it was.
TEST(ParserTokens, PushBackRereadsTheSameToken) {
    ZTParser2Token token;
    token.text = u"abc";
    token.type = 1000;
    token.position = 12;
    token.taken = 5;
    token.PushBack();
    EXPECT_EQ(token.position, 7);
    EXPECT_EQ(token.taken, 0);
    EXPECT_TRUE(token.text.IsEmpty());
    EXPECT_EQ(token.type, 1000);
    // Reset goes further than PushBack: type, error and position all return to 0, so reading would
    // start at the beginning of the text.
    token.error = 3;
    token.Reset();
    EXPECT_EQ(token.type, 0);
    EXPECT_EQ(token.error, 0);
    EXPECT_EQ(token.position, 0);
}

// The result is an index into the table, so 0 is a hit and only -1 means that the name was not
// found. The comparison is exact, and "Sum" is therefore missed.
TEST(ParserFunctions, TableIsSearchedInOrder) {
    EXPECT_EQ(ZTParser2FindFunction(ZTWString(u"substring")), 0);
    EXPECT_EQ(ZTParser2FindFunction(ZTWString(u"average")), 12);
    EXPECT_EQ(ZTParser2FindFunction(ZTWString(u"")), -1);
    EXPECT_EQ(ZTParser2FindFunction(ZTWString(u"Sum")), -1); // callers lower-case first
    // Index 0 is substring, as found above, and its 3 arguments agree with the compile case that
    // passes a text and two numbers.
    EXPECT_EQ(ZTParser2FunctionAt(0).args, 3);
    EXPECT_EQ(ZTParser2FunctionAt(4).code, ZTTok::ROUND);
    // An index without a function gives an entry with code 0.
    EXPECT_EQ(ZTParser2FunctionAt(99).code, 0);
}

// One parser is used throughout, unlike in Compile, to show that nothing from an earlier text or
// error reaches the next parse.
TEST(ParserState, ResetAndSetTextReplaceTheSource) {
    ZTParser2 parser;
    LBArray2 out;
    parser.SetText(ZTWString(u"$(a) = 1"));
    EXPECT_EQ(parser.Parse(out), ZTErr::ZTPARSER_EXP_DOTCCOMA);
    parser.SetText(ZTWString(u"$(a) = 1;"));
    // The earlier error must not stick: the corrected text returns 0 on the same parser and list.
    EXPECT_EQ(parser.Parse(out), 0);
    EXPECT_EQ(out.GetCount(), 6);
    parser.Reset();
    EXPECT_TRUE(parser.GetText().IsEmpty());
    // After Reset the source is empty, which is still a valid program. The six tokens of the
    // previous parse must be replaced by the bare header and end.
    EXPECT_EQ(parser.Parse(out), 0);
    EXPECT_EQ(exprtest::TokensOf(out), Program({}));
}

TEST(ParserReporting, LogsEveryErrorWithTheLineBeforeThePosition) {
    // The handler is not passed to the parser, so it has to exist before the first Compile to
    // record its reports.
    exprtest::RecordingHandler handler;
    LBArray2 out;
    // The bracket error is reported, then replaced by the missing ";" at the end of the text.
    EXPECT_EQ(Compile(u"$(a) = 1;\r\n  $(b) = (2", out), ZTErr::ZTPARSER_EXP_DOTCCOMA);
    // Both errors are reported in the order they occur, although Parse returns only the second.
    EXPECT_EQ(handler.log,
              (std::vector<std::string>{"ZTParser2 error: text of 70093", "ZTParser2 error: text of 70095"}));
    // The detail shows one line of the source with its leading blanks. The finished statement on
    // the line above is not part of it.
    EXPECT_EQ(handler.details, (std::vector<std::string>{"expression '  $(b) = (2'", "expression '  $(b) = (2'"}));

    // The handler keeps adding to its lists, so they are emptied before the second source.
    handler.log.clear();
    handler.details.clear();
    // The lines are split by a plain "\n" this time, without "\r". This text also lacks its ";",
    // yet the bad character gives a single report and its code is the one returned.
    EXPECT_EQ(Compile(u"$(a) = \"ok\";\n$(b) = 1 + #", out), ZTErr::ZTPARSER_SYNTAX);
    EXPECT_EQ(handler.log, (std::vector<std::string>{"ZTParser2 error: text of 70090"}));
    EXPECT_EQ(handler.details, (std::vector<std::string>{"expression '$(b) = 1 + #'"}));
}

TEST(ParserMemory, AFullListFailsTheParseInsteadOfTruncatingIt) {
    // Two statements with a function call, several operators and a declaration make allocations
    // fail at many different points of the parse.
    const ZTWString source(u"$(total) = substring(\"abcdef\", 1, 2) & $(x) * 3 + 4;\n$(y);");
    LBArray2 expected;
    ZTParser2 parser;
    parser.SetText(source);
    // This parse runs without failures and supplies the reference list. The same parser then
    // serves all attempts, so a failed one must not spoil the next.
    ASSERT_EQ(parser.Parse(expected), 0);
    const Tokens whole = exprtest::TokensOf(expected);

    // Every allocation in turn fails: the parse either succeeds completely or reports 0x70019
    // with an empty list, never a shortened program.
    bool failed = false;
    bool succeeded = false;
    // Each round lets one more allocation succeed, and the first complete parse ends the loop. The
    // limit of 200 only stops a parse that never succeeds, which the last check then reports.
    for (long ok = 0; ok < 200 && !succeeded; ++ok) {
        LBArray2 out;
        int32_t rc = 0;
        {
            // The inner block ends the failure mode before the checks, because comparing lists and
            // building messages need memory too.
            psys::ScopedAllocFailure failure(ok);
            rc = parser.Parse(out);
        }
        if (rc == 0) {
            EXPECT_EQ(exprtest::TokensOf(out), whole) << ok;
            succeeded = true;
        } else {
            EXPECT_EQ(rc, ZTErr::ALLOCERR) << ok;
            EXPECT_EQ(out.GetCount(), 0) << ok;
            failed = true;
        }
    }
    // Without this check the test could pass without a single failed allocation, if the very first
    // round succeeded.
    EXPECT_TRUE(failed);
    EXPECT_TRUE(succeeded);
}

} // namespace zt_parser2_test
