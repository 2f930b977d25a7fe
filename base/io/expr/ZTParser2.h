// ZTParser2: checks a formula text and compiles it into a token list in prefix order. A
// program is a sequence of assignments "$(name) = expression;"; the list that Parse fills is
// what ZTExecutor2 runs. Field definitions compile their formula once and run it many times.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/io/expr/ZTParser2Function.h"

#include <cstdint>


class LBArray2;

// Token codes: the key of every entry of a compiled program.
namespace ZTTok {
constexpr int32_t NONE = 0; // a character that starts no token ("!" or "|" alone)
constexpr int32_t LITERAL = 1;
constexpr int32_t VARIABLE = 1000;
constexpr int32_t AGGREGATE = 2000; // count, sum, min, max, average
constexpr int32_t SUBSTRING = 2001;
constexpr int32_t FIND = 2002;
constexpr int32_t LENGTH = 2003;
constexpr int32_t TRIMNUMS = 2004;
constexpr int32_t ROUND = 2005;
constexpr int32_t NUMBER = 2006;
constexpr int32_t INSERT = 2007;
constexpr int32_t GETVAR = 2008;
constexpr int32_t ASSIGN = 4001;
constexpr int32_t PLUS = 4002;
constexpr int32_t MINUS = 4003;
constexpr int32_t TIMES = 4004;
constexpr int32_t DIVIDE = 4005;
constexpr int32_t POWER = 4006;
constexpr int32_t LESS = 4007;
constexpr int32_t GREATER = 4008;
constexpr int32_t CONDITION = 4009;
constexpr int32_t CONCAT = 4010;
constexpr int32_t EQUAL = 4011;
constexpr int32_t NOTEQUAL = 4012;
constexpr int32_t NEGATE = 4013; // unary minus, emitted by the parser only
constexpr int32_t LESSEQUAL = 4014;
constexpr int32_t GREATEREQUAL = 4015;
constexpr int32_t AND = 4016;
constexpr int32_t OR = 4017;
constexpr int32_t SEMICOLON = 5001;
constexpr int32_t OPEN = 5002;
constexpr int32_t CLOSE = 5003;
constexpr int32_t COMMA = 5004;
constexpr int32_t COLON = 5005;
constexpr int32_t START = 5007;
constexpr int32_t END = 5008;
} // namespace ZTTok

// Rows of the function table, the last with an empty name that matches nothing.
constexpr int32_t ZTPARSER2_FUNCTION_COUNT = 14;
const ZTParser2Function &ZTParser2FunctionAt(int32_t i);
// The first row whose name equals the lower-case name (user-locale comparison); -1 when none.
int32_t ZTParser2FindFunction(const ZTWString &lowerName);

class ZTParser2 {
public:
    ZTParser2() = default;
    virtual ~ZTParser2();

    ZTParser2(const ZTParser2 &) = delete;
    ZTParser2 &operator=(const ZTParser2 &) = delete;

    // Slot 1: empties the source text.
    virtual void Reset();

    // Reset, then keeps the source; always 0.
    int32_t SetText(const ZTWString &source);
    const ZTWString &GetText() const { return m_source; }

    // Compiles the source into out: 0, or the error code with out left empty. A list that
    // cannot grow gives 0x70019 rather than a truncated program.
    int32_t Parse(LBArray2 &out);

private:
    ZTWString m_source;
};
