/*
 * Runs a program of tokens in prefix order, where an operator or function stands before its
 * operands, and stores the results of its assignments as named variables. Execute finds the
 * assignments; each calls Evaluate, which moves the shared position p onto the next token and
 * recurses through the operator and function handlers until the operands are used up. Values are
 * texts, parsed as numbers only where an operation wants one. An error is kept in m_error, makes
 * pending evaluations return early and blocks further runs until Reset; variables also last until
 * then.
 */
#include "base/io/expr/ZTExecutor2.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/core/container/LBArray2.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTNumber.h"
#include "base/io/expr/ZTParser2.h"

namespace {

// Depth of operands inside operands that one run evaluates. Evaluation recurses, and a long
// chain of operators must end in an error rather than run the stack dry.
constexpr int32_t kMaxDepth = 2000;
// Largest digit count of round and number: the largest scale a ZTNumber keeps.
constexpr int32_t kMaxDigits = 0x7FFF;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Parses a value the way every operator does: a fresh number, so that the scale learned is
// the number of fraction digits after trailing zeros are dropped. 0 when it is a number.
int32_t ParseNumber(const ZTWString &value, ZTNumber &number) {
    number.Clear();
    // The 8-bit form would be cut, and a cut text is not the value.
    if (value.GetLength() > ZTStringMaxLength)
        return ZTErr::NUM_TYPMIS;
    return number.SetText(ZTWideToString(value, ZTCodePageMerged));
}

bool IsNumber(const ZTWString &value, ZTNumber &number) {
    return ParseNumber(value, number) == 0;
}

// Widens plain ASCII and cuts it at 399 units. The longest text from FormatDouble fits: a sign,
// 309 integer digits, the point and 22 decimals make 333.
ZTWString FromAscii(const char *text, int32_t n) {
    char16_t units[400];
    if (n > 399)
        n = 399;
    for (int32_t i = 0; i < n; ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
    return ZTWString(units, n);
}

ZTWString FormatInt64(int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters. to_chars writes no terminator,
    // so the length comes from the returned pointer.
    char text[24];
    const auto res = std::to_chars(text, text + sizeof text, value);
    return FromAscii(text, static_cast<int32_t>(res.ptr - text));
}

// A zero written with a sign ("-0", "-0.00") loses the sign: numbers have no negative zero.
void DropNegativeZero(ZTWString &text) {
    if (text.GetAt(0) != u'-' || text.GetLength() < 2)
        return;
    // Needs at least one zero digit, so "-." is left alone, and any other digit ends the check, so
    // "-0.01" keeps its sign.
    bool zero = false;
    for (int32_t i = 1; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        if (c == u'0')
            zero = true;
        else if (c != u'.')
            return;
    }
    if (zero)
        text.Delete(0, 1);
}

// Trims a decimal text: trailing zeros of a fraction (and a bare point), then leading zeros,
// keeping a zero before the point and the last character. Works on [begin, end).
template <class Unit> void TrimRange(const Unit *text, int32_t &begin, int32_t &end) {
    bool point = false;
    for (int32_t i = begin; i < end; ++i)
        if (text[i] == '.')
            point = true;
    // Trailing zeros may go only behind a point: "100.500" becomes "100.5" and "100.00" becomes
    // "100", but "100" must stay as it is.
    if (point) {
        while (end > begin && text[end - 1] == '0')
            --end;
        if (end > begin && text[end - 1] == '.')
            --end;
    }
    // "007" becomes "7", "00.5" becomes "0.5" and "000" becomes "0". A sign in front stops this
    // loop at once, so "-007" keeps its zeros.
    while (end - begin > 1 && text[begin] == '0' && text[begin + 1] != '.')
        ++begin;
}

ZTWString TrimText(const ZTWString &text) {
    int32_t begin = 0;
    int32_t end = text.GetLength();
    TrimRange(text.GetText(), begin, end);
    return text.Mid(begin, end - begin);
}

// "%.22f", trimmed. The decimal point is always ".".
ZTWString FormatDouble(double value) {
    if (std::isnan(value))
        return ZTWString(u"nan");
    if (std::isinf(value))
        return ZTWString(value < 0 ? u"-inf" : u"inf");
    char text[400];
    // 22 decimals show the binary value behind a fraction: the double nearest 0.1 prints as
    // 0.1000000000000000055511. A tiny negative value prints as "-0.000..."; it is trimmed to "-0"
    // first and then loses the sign.
    const auto res = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 22);
    int32_t begin = 0;
    int32_t end = res.ec == std::errc() ? static_cast<int32_t>(res.ptr - text) : 0;
    TrimRange(text, begin, end);
    ZTWString out = FromAscii(text + begin, end - begin);
    DropNegativeZero(out);
    return out;
}

double DoubleOf(const ZTNumber &number) {
    double value = 0;
    number.GetDouble(value);
    return value;
}

// base^n for n >= 1 by repeated multiplication; past 64 factors the rest is one pow, so a
// huge exponent costs no time.
double DoublePower(double base, uint32_t n) {
    // With n = 100 the loop collects 64 factors, and at i = 64 one pow supplies the other 36.
    double value = base;
    for (uint32_t i = 1; i < n; ++i) {
        if (i == 64) {
            value *= std::pow(base, static_cast<double>(n - i));
            break;
        }
        value *= base;
    }
    return value;
}

// Exact base^n for n >= 1; false when it leaves the 64-bit range.
bool IntegerPower(int64_t base, uint32_t n, int64_t &out) {
    // The bases 0, 1 and -1 never overflow, so in the loop below they would run through all n
    // factors; they are answered directly.
    if (base == 0 || base == 1) {
        out = base;
        return true;
    }
    if (base == -1) {
        out = (n & 1) ? -1 : 1;
        return true;
    }
    // |base| >= 2 overflows within 63 factors.
    int64_t value = base;
    // On overflow out stays untouched and the caller turns to doubles.
    for (uint32_t i = 1; i < n; ++i)
        if (__builtin_mul_overflow(value, base, &value))
            return false;
    out = value;
    return true;
}

// Rounds the value's own text half away from zero to n fraction digits (n >= 0).
ZTWString RoundText(const ZTWString &text, int32_t n) {
    // Works on the digits, not on a double, so "2.675" rounded to 2 places gives "2.68": the point
    // is taken out ("2675"), the 5 carries into the 7, the rest is cut ("268") and the point is
    // put back.
    ZTWString v = TrimText(text);
    // ".5" rounds like "0.5": the carry needs a digit in front of the point.
    const int32_t signLength = (v.GetAt(0) == u'-' || v.GetAt(0) == u'+') ? 1 : 0;
    if (v.GetAt(signLength) == u'.')
        v.InsertChar(u'0', signLength);

    // Without a point there is nothing to round, only zeros to add: "12" with n = 2 becomes
    // "12.00".
    const int32_t d = v.FindChar(u'.');
    if (d < 0) {
        if (n > 0) {
            v.AppendChar(u'.');
            ZTWString zeros;
            zeros.Fill(n, u'0');
            v.Append(zeros);
        }
        return v;
    }
    // With the point gone, i is the number of characters to keep, sign included: d stand before
    // the point and n behind it.
    int32_t i = d + n;
    for (int32_t at = v.FindChar(u'.'); at >= 0; at = v.FindChar(u'.'))
        v.Delete(at, 1);
    // Trimming may have removed zeros the result needs: "2.50" with n = 2 arrives as "25", is
    // filled to "250" and ends as "2.50".
    if (v.GetLength() < i) {
        ZTWString zeros;
        zeros.Fill(i - v.GetLength(), u'0');
        v.Append(zeros);
    }
    if (i > 0 && i < v.GetLength()) {
        const char16_t next = v.GetAt(i);
        if (next >= u'5' && next <= u'9') {
            // The carry runs left, turning each 9 into 0 until a smaller digit takes the one. A
            // sign also ends the walk, with the carry still open.
            int32_t j = i - 1;
            bool carry = true;
            for (; j >= 0; --j) {
                const char16_t c = v.GetAt(j);
                if (c >= u'0' && c <= u'8') {
                    v.SetAt(static_cast<char16_t>(c + 1), j);
                    carry = false;
                    break;
                }
                if (c != u'9')
                    break;
                v.SetAt(u'0', j);
            }
            // Past the first digit (only a sign or nothing before it): a new leading "1".
            if (carry && j <= 0) {
                // "-9.96" with n = 1 is "-996" here; both nines become 0, j stops on the sign, and
                // the new 1 goes behind it: "-1006". One more character is then kept, which gives
                // "-100" and finally "-10.0".
                v.InsertChar(u'1', j + 1);
                ++i;
            }
        }
        v.Delete(i, v.GetLength() - i);
    }
    if (n > 0) {
        // Counted from the right end, because a carry may have added a digit on the left.
        const int32_t at = v.GetLength() - n;
        v.InsertChar(u'.', at);
        if (at == 0)
            v.InsertChar(u'0', 0);
    }
    // Rounding can leave a signed zero: "-0.004" with n = 2 is cut to "-0.00" and becomes "0.00".
    DropNegativeZero(v);
    return v;
}

// An empty text counts as all zeros. TrimNumbers relies on this for a number that has no integer
// part or no decimals.
bool AllZeros(const ZTWString &digits) {
    for (int32_t i = 0; i < digits.GetLength(); ++i)
        if (digits.GetAt(i) != u'0')
            return false;
    return true;
}

// The digit text read as a value is 1000 or more.
bool AtLeastThousand(const ZTWString &digits) {
    // Leading zeros do not count: "0999" has three digits and stays below, "01000" has four.
    int32_t i = 0;
    while (i < digits.GetLength() && digits.GetAt(i) == u'0')
        ++i;
    return digits.GetLength() - i >= 4;
}

// Whether a run of number characters is a number in the input format; k receives the count
// of decimals, -1 for none.
bool ValidNumberRun(const ZTWString &run, const ZTWString &group, const ZTWString &decimal, int32_t &k) {
    k = -1;
    // With "." as group and "," as decimal separator, "1.234,56" gives a = 1, b = 5 and two
    // decimals. An empty separator is treated as absent from the run.
    const int32_t a = group.IsEmpty() ? -1 : run.Find(group);
    const int32_t b = decimal.IsEmpty() ? -1 : run.Find(decimal);
    if (a < 0 && b < 0)
        return true;
    const int32_t n = run.GetLength();
    if (n == 1)
        return false;
    // One group separator at most is accepted, so "1.234.567" is not a number here and TrimNumbers
    // copies it unchanged. The decimal separator is held to the same limit.
    if (a >= 0 && run.Find(group, a + group.GetLength()) >= 0)
        return false;
    if (b >= 0 && run.Find(decimal, b + decimal.GetLength()) >= 0)
        return false;
    // A group separator alone needs exactly three characters behind it: "1.234" passes, "1.23"
    // does not.
    if (b < 0)
        return n - (a + group.GetLength()) == 3;
    k = n - (b + decimal.GetLength());
    // Without a group separator some decimal must follow, so "12," is refused.
    if (a < 0)
        return k > 0;
    // The group separator must come first, with three characters between it and the decimal
    // separator.
    return a < b && b - a == group.GetLength() + 3;
}

bool ContainsDigit(const ZTWString &text) {
    for (int32_t i = 0; i < text.GetLength(); ++i)
        if (IsDigit(text.GetAt(i)))
            return true;
    return false;
}

// Variable names are kept in upper case. Upper-casing a shared text copies it; false when that
// copy could not be made, so that no value is filed under a name it lost.
bool UpperName(ZTWString &name) {
    // Noted beforehand, because an empty result means a failed copy only for a name that had
    // characters.
    const bool empty = name.IsEmpty();
    name.MakeUpper();
    return empty || !name.IsEmpty();
}

// Keeps a depth count for as long as an evaluation runs.
class DepthGuard {
public:
    explicit DepthGuard(int32_t &depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    // A copy would lower the same counter a second time when it is destroyed.
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    int32_t &m_depth;
};

} // namespace

ZTExecutor2::ZTExecutor2() : decimalSeparator(u","), groupSeparator(u".") {}

ZTExecutor2::~ZTExecutor2() = default;

// Needed before a run after an error, since Execute returns a stored error at once. The separators
// return to their defaults, while zeroIntegerText and zeroFractionText keep their values.
void ZTExecutor2::Reset() {
    m_error = 0;
    m_variables.Reset(0);
    decimalSeparator = u",";
    groupSeparator = u".";
}

// The name is taken by value, so the upper-casing does not reach the caller's text. An unknown
// name is an error and leaves out unchanged.
int32_t ZTExecutor2::GetVariable(ZTWString name, ZTWString &out) {
    if (!UpperName(name))
        return ZTErr::ALLOCERR;
    const int32_t i = m_variables.FindFrom(name);
    if (i < 0)
        return ZTErr::ZTPARSER_NOT_DEFVAR;
    out = m_variables.GetToAt(i);
    return 0;
}

int32_t ZTExecutor2::SetVariable(ZTWString name, const ZTWString &value) {
    if (!UpperName(name))
        return ZTErr::ALLOCERR;
    const int32_t i = m_variables.FindFrom(name);
    // A known name has its value replaced in place, so it stays a single entry.
    if (i >= 0) {
        m_variables.SetToAt(i, value);
        return 0;
    }
    return m_variables.Set(name, value);
}

// This implementation ignores name and arguments: the call succeeds with an empty result.
int32_t ZTExecutor2::CallFunction(ZTWString, const LBArray2 &, ZTWString &out) {
    out.Empty();
    return 0;
}

int32_t ZTExecutor2::Execute(const LBArray2 &program) {
    if (m_error != 0)
        return m_error;
    const int32_t count = program.GetCount();
    int32_t p = 0;
    if (count > 0) {
        // A program that is not empty opens with START and a literal; both are checked and then
        // skipped.
        if (program.GetKeyAt(0) != ZTTok::START) {
            Report(program, 0, ZTErr::ZTPARSER_SYNTAX);
            return m_error;
        }
        if (program.GetKeyAt(1) != ZTTok::LITERAL) {
            Report(program, 1, ZTErr::ZTPARSER_SYNTAX);
            return m_error;
        }
        p = 2;
    }
    // For START, LITERAL, ASSIGN, the name, PLUS and two literals, Assignment begins at p = 2 and
    // leaves p at 6, the last token it used. The step after it reaches the END at 7. Running out
    // of tokens ends the program as END does.
    while (m_error == 0 && p < count) {
        const int32_t code = program.GetKeyAt(p);
        if (code == ZTTok::END)
            break;
        if (code == ZTTok::ASSIGN) {
            Assignment(program, p);
            ++p;
        } else {
            // p does not move here; the reported error is what ends the loop.
            Report(program, p, ZTErr::ZTPARSER_SYNTAX);
        }
    }
    return m_error;
}

void ZTExecutor2::Assignment(const LBArray2 &program, int32_t &p) {
    if (program.GetKeyAt(p) != ZTTok::ASSIGN) {
        Report(program, p, ZTErr::ZTPARSER_SYNTAX);
        return;
    }
    ++p;
    const ZTWString name = *program.GetTextAt(p);
    ZTWString value;
    Evaluate(program, p, value);
    if (m_error != 0)
        return;
    // Report ignores the code 0, so a result can be handed over without a test.
    Report(program, p, SetVariable(name, value));
}

void ZTExecutor2::Report(const LBArray2 &program, int32_t p, int32_t code) {
    // Success must return before the assignment at the end, or it would wipe out an error already
    // stored.
    if (code == 0)
        return;
    // The error text names the token p stands on, which is often the last operand read rather than
    // the operator. Without a handler the code is still stored, only nothing is logged.
    if (SubErrHand *handler = SubErrHand::GetInstance()) {
        ZTString detail("expression '");
        detail += ZTWideToString(*program.GetTextAt(p), ZTCodePageMerged);
        detail += "'";
        handler->SetErrorText(detail, code);
        ZTString message;
        handler->GetMessage(code, message, nullptr);
        ZTString line("ZTExecutor2 error: ");
        line += message;
        handler->WriteLogA(line);
    }
    m_error = code;
}

// Leaves the evaluated text in out and its parsed form in number. When the result is false the
// error is already stored, so callers just return.
bool ZTExecutor2::EvaluateNumber(const LBArray2 &program, int32_t &p, ZTWString &out, ZTNumber &number) {
    Evaluate(program, p, out);
    if (m_error != 0)
        return false;
    const int32_t rc = ParseNumber(out, number);
    Report(program, p, rc);
    return rc == 0;
}

void ZTExecutor2::Evaluate(const LBArray2 &program, int32_t &p, ZTWString &out) {
    if (m_error != 0)
        return;
    // Steps first and reads afterwards, so on return p stands on the last token used and the next
    // operand can be evaluated without any adjustment.
    ++p;
    if (m_depth >= kMaxDepth) {
        Report(program, p, ZTErr::ZTPARSER_SYNTAX);
        return;
    }
    DepthGuard guard(m_depth);
    // The range tests below need the codes from AGGREGATE to GETVAR to be functions and those from
    // PLUS to OR to be operators. A new token must lie in the right range and get a case in its
    // handler, or it ends in a syntax error.
    const int32_t code = program.GetKeyAt(p);
    if (code == ZTTok::LITERAL) {
        out = *program.GetTextAt(p);
    } else if (code == ZTTok::VARIABLE) {
        Report(program, p, GetVariable(*program.GetTextAt(p), out));
    } else if (code >= ZTTok::AGGREGATE && code <= ZTTok::GETVAR) {
        EvaluateFunction(program, p, code, out);
    } else if (code >= ZTTok::PLUS && code <= ZTTok::OR) {
        EvaluateOperator(program, p, code, out);
    } else {
        Report(program, p, ZTErr::ZTPARSER_SYNTAX);
    }
}

// The operands are evaluated left to right, and each call moves p past one of them, so these calls
// cannot be swapped or left out.
void ZTExecutor2::EvaluateOperator(const LBArray2 &program, int32_t &p, int32_t code, ZTWString &out) {
    ZTWString a;
    ZTWString b;
    ZTNumber na;
    ZTNumber nb;
    switch (code) {
    case ZTTok::PLUS: {
        Evaluate(program, p, a);
        Evaluate(program, p, b);
        if (m_error != 0)
            return;
        // Two numbers are added, anything else is joined: "2" and "3" give "5", "2" and "x" give
        // "2x". CONCAT joins in both cases and gives "23" for the first pair.
        if (!IsNumber(a, na) || !IsNumber(b, nb)) {
            out = a + b;
            return;
        }
        int64_t x = 0;
        int64_t y = 0;
        int64_t r = 0;
        // Integers add exactly; a sum beyond 64 bits, or any fraction, goes through doubles.
        if (na.GetScale() == 0 && nb.GetScale() == 0 && na.GetInt64(x) == 0 && nb.GetInt64(y) == 0 &&
            !__builtin_add_overflow(x, y, &r))
            out = FormatInt64(r);
        else
            out = FormatDouble(DoubleOf(na) + DoubleOf(nb));
        return;
    }
    case ZTTok::MINUS:
    case ZTTok::TIMES:
    case ZTTok::DIVIDE: {
        // A first operand that is no number stops the operation before the second one is
        // evaluated.
        if (!EvaluateNumber(program, p, a, na) || !EvaluateNumber(program, p, b, nb))
            return;
        int64_t x = 0;
        int64_t y = 0;
        int64_t r = 0;
        // Division is kept out of the integer path, so 7 / 2 gives "3.5"; 6 / 3 still comes out as
        // "2" after trimming.
        if (code != ZTTok::DIVIDE && na.GetScale() == 0 && nb.GetScale() == 0 && na.GetInt64(x) == 0 &&
            nb.GetInt64(y) == 0 &&
            !(code == ZTTok::MINUS ? __builtin_sub_overflow(x, y, &r) : __builtin_mul_overflow(x, y, &r))) {
            out = FormatInt64(r);
            return;
        }
        const double dx = DoubleOf(na);
        const double dy = DoubleOf(nb);
        out = FormatDouble(code == ZTTok::MINUS ? dx - dy : (code == ZTTok::TIMES ? dx * dy : dx / dy));
        return;
    }
    case ZTTok::POWER: {
        Evaluate(program, p, a);
        Evaluate(program, p, b);
        if (m_error != 0)
            return;
        // rc keeps the first failure: base, then exponent, then an exponent with decimals. An
        // exponent written "3.0" passes, because its trailing zero does not count in the scale.
        int32_t rc = ParseNumber(a, na);
        if (rc == 0)
            rc = ParseNumber(b, nb);
        if (rc == 0 && nb.GetScale() != 0)
            rc = ZTErr::ZTPARSER_EXP_INTEGER;
        if (rc != 0) {
            Report(program, p, rc);
            return;
        }
        int32_t n = 0;
        nb.GetLong(n);
        // An exponent of 0 gives 1 for every base, 0 included.
        if (n == 0) {
            out = u"1";
            return;
        }
        // Negated as unsigned, because the smallest int32_t has no positive counterpart in its own
        // type: -2147483648 gives 2147483648.
        const uint32_t m = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
        int64_t x = 0;
        int64_t r = 0;
        if (n > 0 && na.GetScale() == 0 && na.GetInt64(x) == 0 && IntegerPower(x, m, r)) {
            out = FormatInt64(r);
            return;
        }
        // Negative exponents take the reciprocal: 2 to the power of -2 computes 4 and then 1 / 4,
        // "0.25".
        const double value = DoublePower(DoubleOf(na), m);
        out = FormatDouble(n > 0 ? value : 1.0 / value);
        return;
    }
    case ZTTok::LESS:
    case ZTTok::GREATER:
    case ZTTok::LESSEQUAL:
    case ZTTok::GREATEREQUAL: {
        Evaluate(program, p, a);
        Evaluate(program, p, b);
        if (m_error != 0)
            return;
        int32_t order = 0;
        // Numbers compare by value, so "10" is greater than "9". If either side is no number both
        // are compared as texts.
        if (IsNumber(a, na) && IsNumber(b, nb)) {
            const double x = DoubleOf(na);
            const double y = DoubleOf(nb);
            order = x < y ? -1 : (x > y ? 1 : 0);
        } else {
            order = a.Compare(b);
        }
        const bool holds = code == ZTTok::LESS        ? order < 0
                           : code == ZTTok::GREATER   ? order > 0
                           : code == ZTTok::LESSEQUAL ? order <= 0
                                                      : order >= 0;
        out = holds ? u"True" : u"False";
        return;
    }
    case ZTTok::CONDITION: {
        // Both branches always run, so an error in the branch not taken still stops the run.
        Evaluate(program, p, a);
        Evaluate(program, p, b);
        if (m_error != 0)
            return;
        if (a.EqualsText(u"True")) {
            // The branch not taken is still evaluated, which also moves p to the end of the
            // condition; otherwise its tokens would be read as the next operand.
            ZTWString dropped;
            Evaluate(program, p, dropped);
            if (m_error == 0)
                out = b;
        } else if (a.EqualsText(u"False")) {
            Evaluate(program, p, out);
        } else {
            Report(program, p, ZTErr::ZTPARSER_EXP_BOOLEAN);
        }
        return;
    }
    case ZTTok::CONCAT:
        Evaluate(program, p, a);
        Evaluate(program, p, b);
        if (m_error == 0)
            out = a + b;
        return;
    // Equality compares the texts, not the numbers: "1" and "1.0" are not equal here, although
    // LESSEQUAL and GREATEREQUAL both hold for them.
    case ZTTok::EQUAL:
    case ZTTok::NOTEQUAL:
        Evaluate(program, p, a);
        Evaluate(program, p, b);
        if (m_error == 0)
            out = (a == b) == (code == ZTTok::EQUAL) ? u"True" : u"False";
        return;
    case ZTTok::NEGATE: {
        if (!EvaluateNumber(program, p, a, na))
            return;
        // The sign is changed in the number's text, so no digit passes through a double. A zero
        // gets no sign.
        ZTWString text = na.GetWText();
        if (text.GetAt(0) == u'-')
            text.Delete(0, 1);
        else if (text.GetAt(0) == u'+')
            text.SetAt(u'-', 0);
        else if (!AllZeros(text))
            text.InsertChar(u'-', 0);
        out = text;
        return;
    }
    case ZTTok::AND:
    case ZTTok::OR: {
        auto isBoolean = [](const ZTWString &v) { return v.EqualsText(u"True") || v.EqualsText(u"False"); };
        Evaluate(program, p, a);
        if (m_error != 0)
            return;
        if (!isBoolean(a)) {
            Report(program, p, ZTErr::ZTPARSER_EXP_BOOLEAN);
            return;
        }
        // The second operand is evaluated even when the first already settles the result, because
        // p has to pass it and its type is checked too.
        Evaluate(program, p, b);
        if (m_error != 0)
            return;
        if (!isBoolean(b)) {
            Report(program, p, ZTErr::ZTPARSER_EXP_BOOLEAN);
            return;
        }
        const bool x = a.EqualsText(u"True");
        const bool y = b.EqualsText(u"True");
        out = (code == ZTTok::AND ? (x && y) : (x || y)) ? u"True" : u"False";
        return;
    }
    default:
        Report(program, p, ZTErr::ZTPARSER_SYNTAX);
        return;
    }
}

void ZTExecutor2::EvaluateFunction(const LBArray2 &program, int32_t &p, int32_t code, ZTWString &out) {
    if (code == ZTTok::AGGREGATE) {
        const ZTWString name = *program.GetTextAt(p);
        // The function is named by the token's text, and its table row says how many operands to
        // take from the program. A wrong count would shift p for everything that follows.
        const int32_t row = ZTParser2FindFunction(name);
        if (row < 0) {
            Report(program, p, ZTErr::ZTPARSER_SYNTAX);
            return;
        }
        LBArray2 args;
        for (int32_t i = 0; i < ZTParser2FunctionAt(row).args; ++i) {
            ZTWString value;
            Evaluate(program, p, value);
            if (m_error != 0)
                return;
            if (args.Add(value, 0) != 0) {
                Report(program, p, ZTErr::ALLOCERR);
                return;
            }
        }
        Report(program, p, CallFunction(name, args, out));
        return;
    }

    ZTWString args[3];
    // The table rows must follow the order of the token codes from SUBSTRING on, and no built-in
    // may take more than the three arguments the array holds.
    const int32_t count = ZTParser2FunctionAt(code - ZTTok::SUBSTRING).args;
    for (int32_t i = 0; i < count; ++i) {
        Evaluate(program, p, args[i]);
        if (m_error != 0)
            return;
    }
    // An integer argument: a number without decimals.
    auto integer = [&](const ZTWString &value, int32_t &result) {
        ZTNumber number;
        int32_t rc = ParseNumber(value, number);
        if (rc == 0 && number.GetScale() > 0)
            rc = ZTErr::ZTPARSER_EXP_INTEGER;
        if (rc != 0) {
            Report(program, p, rc);
            return false;
        }
        number.GetLong(result);
        return true;
    };

    switch (code) {
    case ZTTok::SUBSTRING: {
        int32_t start = 0;
        int32_t length = 0;
        if (!integer(args[1], start) || !integer(args[2], length))
            return;
        // Positions count from 0, and a length past the end is cut: "abcdef" with start 4 and
        // length 5 gives "ef". The sum is taken in 64 bits because a large length could overflow
        // 32.
        const int32_t size = args[0].GetLength();
        if (start < 0 || length <= 0 || start >= size)
            out.Empty();
        else if (static_cast<int64_t>(start) + length <= size)
            out = args[0].Mid(start, length);
        else
            out = args[0].Mid(start);
        return;
    }
    case ZTTok::FIND:
        // An empty search text counts as found at position 0; a text that does not occur gives a
        // negative number.
        out = FormatInt64(args[1].IsEmpty() ? 0 : args[0].Find(args[1]));
        return;
    case ZTTok::LENGTH:
        out = FormatInt64(args[0].GetLength());
        return;
    case ZTTok::TRIMNUMS:
        out = TrimNumbers(args[0], args[1], args[2]);
        return;
    case ZTTok::ROUND: {
        // The parsed number only proves that the argument is one. The rounding runs on the
        // argument's text, and a negative digit count is treated as 0.
        ZTNumber value;
        const int32_t rc = ParseNumber(args[0], value);
        if (rc != 0) {
            Report(program, p, rc);
            return;
        }
        int32_t digits = 0;
        if (!integer(args[1], digits))
            return;
        if (digits > kMaxDigits) {
            Report(program, p, ZTErr::ZTPARSER_OUT_OFRANGE);
            return;
        }
        out = RoundText(args[0], digits < 0 ? 0 : digits);
        return;
    }
    case ZTTok::NUMBER: {
        ZTNumber value;
        const int32_t rc = ParseNumber(args[0], value);
        if (rc != 0) {
            Report(program, p, rc);
            return;
        }
        int32_t scale = 0;
        if (!integer(args[1], scale))
            return;
        if (scale < 0)
            scale = 0;
        // The digits are an amount of 10^-scale units. A value with decimals moves its
        // point the same way and is then rounded to the scale.
        const ZTString text = value.GetText();
        // FindChar returns an unsigned position with npos for a miss; -1 stands for that from here
        // on.
        const uint16_t found = text.FindChar('.');
        const int32_t point = found == ZTString::npos ? -1 : found;
        const int32_t decimals = point < 0 ? 0 : text.GetLength() - point - 1;
        // The casts to 16 bits below rely on this limit.
        if (scale + decimals > kMaxDigits) {
            Report(program, p, ZTErr::ZTPARSER_OUT_OFRANGE);
            return;
        }
        // Without a point the digits are scaled directly: "12345" with scale 2 gives 123.45.
        if (point < 0) {
            value.SetScaled(text, static_cast<uint16_t>(scale), 0);
            out = value.GetWText();
            return;
        }
        // "123.45" with scale 1 becomes the digits "12345" with scale 1 + 2, which is 12.345, and
        // then 12.3 at the wanted scale.
        ZTString digits = text;
        digits.Delete(static_cast<uint16_t>(point), 1);
        ZTNumber shifted;
        shifted.SetScaled(digits, static_cast<uint16_t>(scale + decimals), 0);
        ZTNumber rounded;
        rounded.SetPrecisionScale(0, static_cast<int16_t>(scale));
        rounded.SetText(shifted.GetText());
        out = rounded.GetWText();
        return;
    }
    case ZTTok::INSERT: {
        int32_t position = 0;
        if (!integer(args[2], position))
            return;
        out = args[0];
        out.Insert(args[1], position < 0 ? 0 : position);
        return;
    }
    case ZTTok::GETVAR:
        // The name is itself a computed value here, whereas a VARIABLE token carries it in its
        // text.
        Report(program, p, GetVariable(args[0], out));
        return;
    default:
        Report(program, p, ZTErr::ZTPARSER_SYNTAX);
        return;
    }
}

// Rewrites the numbers inside a text from the given separators to the members' separators and
// copies the rest. With "," and "." given and the default members, "Sum 1,234.50 net" becomes "Sum
// 1.234,50 net" as long as the two zero texts are empty.
ZTWString ZTExecutor2::TrimNumbers(const ZTWString &text, const ZTWString &group, const ZTWString &decimal) const {
    auto isNumberChar = [&](char16_t c) { return IsDigit(c) || group.FindChar(c) >= 0 || decimal.FindChar(c) >= 0; };
    ZTWString out;
    const int32_t size = text.GetLength();
    int32_t i = 0;
    while (i < size) {
        int32_t j = i;
        while (j < size && !isNumberChar(text.GetAt(j)))
            ++j;
        out.Append(text.Mid(i, j - i));
        int32_t k = j;
        while (k < size && isNumberChar(text.GetAt(k)))
            ++k;
        i = k;
        // No number character was found, so i is already at the end and the loop finishes.
        if (k == j)
            continue;
        const ZTWString run = text.Mid(j, k - j);
        int32_t decimals = -1;
        // A run may be mere punctuation or a number with a full stop behind it, such as "5."; it
        // is copied as it stands.
        if (!ContainsDigit(run) || !ValidNumberRun(run, group, decimal, decimals)) {
            out.Append(run);
            continue;
        }
        ZTWString digits;
        for (int32_t n = 0; n < run.GetLength(); ++n)
            if (IsDigit(run.GetAt(n)))
                digits.AppendChar(run.GetAt(n));
        // The digits are split by the count of decimals. For ",5" nothing is left in front, and
        // the integer part is empty.
        int32_t integerLength = digits.GetLength();
        if (decimals >= 0)
            integerLength = decimals < integerLength ? integerLength - decimals : 0;
        const ZTWString integerPart = digits.Mid(0, integerLength);
        const ZTWString fraction = decimals >= 0 ? digits.Mid(integerLength) : ZTWString();

        if (AllZeros(integerPart) && !zeroIntegerText.IsEmpty()) {
            out.Append(zeroIntegerText);
        } else if (AtLeastThousand(integerPart) && !groupSeparator.IsEmpty()) {
            // A separator before every group of three digits counted from the right.
            const int32_t n = integerPart.GetLength();
            // The first group takes what is left over: 7 digits start with 1, while 6 start with a
            // full 3, so no separator comes first.
            const int32_t head = n % 3 == 0 ? 3 : n % 3;
            out.Append(integerPart.Mid(0, head));
            for (int32_t at = head; at < n; at += 3) {
                out.Append(groupSeparator);
                out.Append(integerPart.Mid(at, 3));
            }
        } else {
            out.Append(integerPart);
        }
        if (decimals >= 0)
            out.Append(decimalSeparator);
        // A number without decimals has an empty fraction, so zeroFractionText is appended to it
        // as well, without the decimal separator.
        if (!zeroFractionText.IsEmpty() && AllZeros(fraction))
            out.Append(zeroFractionText);
        else
            out.Append(fraction);
    }
    return out;
}
