#include "base/io/expr/ZTParser2.h"
#include "base/io/expr/ZTParser2Function.h"
#include "base/io/expr/ZTParser2Token.h"

#include "base/core/container/LBArray2.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"

namespace {

const ZTParser2Function kFunctions[ZTPARSER2_FUNCTION_COUNT] = {
    {u"substring", ZTTok::SUBSTRING, 3}, {u"find", ZTTok::FIND, 2},
    {u"length", ZTTok::LENGTH, 1},       {u"trimnums", ZTTok::TRIMNUMS, 3},
    {u"round", ZTTok::ROUND, 2},         {u"number", ZTTok::NUMBER, 2},
    {u"insert", ZTTok::INSERT, 3},       {u"getvar", ZTTok::GETVAR, 1},
    {u"count", ZTTok::AGGREGATE, 1},     {u"sum", ZTTok::AGGREGATE, 1},
    {u"min", ZTTok::AGGREGATE, 1},       {u"max", ZTTok::AGGREGATE, 1},
    {u"average", ZTTok::AGGREGATE, 1},   {u"", 0, 0},
};

// Nesting of sub-expressions (brackets, branches, exponents, arguments) that one parse
// accepts. The rules recurse, and a formula from outside must not run the stack dry.
constexpr int32_t kMaxNesting = 256;

bool Contains(const char16_t *set, char16_t c) {
    for (; *set; ++set)
        if (*set == c)
            return true;
    return false;
}

bool IsWhite(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool IsOperatorChar(char16_t c) {
    return c != 0 && Contains(u"=+-*/^<>?&;(),:!|", c);
}

// The end of the text (read as 0) ends a name too. Tab does not.
bool IsNameTerminator(char16_t c) {
    return c == 0 || c == u'\r' || c == u'\n' || Contains(u" ;,+-!=<>&|/*^=(){}?:", c);
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// One Parse call: the token record, the source and the list being filled.
class _ZTParser2Run {
public:
    _ZTParser2Run(const ZTWString &source, LBArray2 &out)
        : m_source(source), m_length(source.GetLength()), m_out(out) {}

    int32_t Run();

private:
    using Rule = void (_ZTParser2Run::*)();

    // Counts one level of nesting for as long as a rule runs.
    class Nesting {
    public:
        explicit Nesting(_ZTParser2Run &run) : m_run(run) {
            if (++m_run.m_depth > kMaxNesting && m_run.m_tok.error == 0)
                m_run.Report(ZTErr::ZTPARSER_SYNTAX);
        }
        ~Nesting() { --m_run.m_depth; }
        Nesting(const Nesting &) = delete;
        Nesting &operator=(const Nesting &) = delete;

    private:
        _ZTParser2Run &m_run;
    };

    bool AtEnd() const { return m_tok.position >= m_length; }
    char16_t Peek(int32_t ahead) const { return m_source.GetAt(m_tok.position + ahead); }
    char16_t Take() {
        const char16_t c = Peek(0);
        ++m_tok.position;
        ++m_tok.taken;
        return c;
    }
    // Grows the token text geometrically; a text that cannot grow stops the parse.
    void Keep(char16_t c);

    void Next();
    void ReadOperator(char16_t c);
    void ReadString();
    void ReadVariable();
    void ReadNumber(char16_t first);
    void ReadIdentifier(char16_t first);

    void Report(int32_t code);
    bool Proceed() const { return m_tok.error == 0 && m_tok.type != ZTTok::END; }
    void Emit(int32_t code, const ZTWString &text);
    void Emit(int32_t code, const char16_t *text);
    void EmitAt(int32_t mark, int32_t code, const ZTWString &text);

    void Program();
    void Statement();
    void Expression();
    void Conditional();
    void Chain(Rule operand, int32_t op1, int32_t op2);
    void OrLevel() { Chain(&_ZTParser2Run::AndLevel, ZTTok::OR, ZTTok::OR); }
    void AndLevel() { Chain(&_ZTParser2Run::Equality, ZTTok::AND, ZTTok::AND); }
    void Equality();
    void Relational();
    void Concatenation() { Chain(&_ZTParser2Run::Additive, ZTTok::CONCAT, ZTTok::CONCAT); }
    void Additive() { Chain(&_ZTParser2Run::Multiplicative, ZTTok::PLUS, ZTTok::MINUS); }
    void Multiplicative() { Chain(&_ZTParser2Run::Power, ZTTok::TIMES, ZTTok::DIVIDE); }
    void Power();
    void Unary();
    void Primary();
    void Atom();

    const ZTWString &m_source;
    const int32_t m_length;
    LBArray2 &m_out;
    ZTParser2Token m_tok;
    int32_t m_depth = 0;
};

void _ZTParser2Run::Keep(char16_t c) {
    ZTWString &text = m_tok.text;
    const int32_t length = text.GetLength();
    if (text.GetCapacity() <= length)
        text.Reserve(length < 16 ? 32 : length * 2);
    text.AppendChar(c);
    if (text.GetLength() != length + 1)
        Report(ZTErr::ALLOCERR);
}

void _ZTParser2Run::Next() {
    if (m_tok.error != 0 || m_tok.type == ZTTok::END)
        return;
    m_tok.type = ZTTok::NONE;
    m_tok.text.Empty();
    m_tok.taken = 0;

    for (;;) {
        if (AtEnd()) {
            m_tok.type = ZTTok::END;
            m_tok.text = u"EOF";
            return;
        }
        const char16_t c = Peek(0);
        if (IsWhite(c)) {
            Take();
        } else if (c == u'/' && Peek(1) == u'*') {
            Take();
            Take();
            while (!(Peek(0) == u'*' && Peek(1) == u'/')) {
                if (AtEnd()) {
                    Report(ZTErr::ZTPARSER_SYNTAX);
                    return;
                }
                Take();
            }
            Take();
            Take();
        } else {
            break;
        }
    }

    const char16_t c = Take();
    if (IsOperatorChar(c))
        ReadOperator(c);
    else if (c == u'"')
        ReadString();
    else if (c == u'$')
        ReadVariable();
    else if (IsDigit(c))
        ReadNumber(c);
    else if (IsLetter(c))
        ReadIdentifier(c);
    else
        Report(ZTErr::ZTPARSER_SYNTAX);
}

void _ZTParser2Run::ReadOperator(char16_t c) {
    Keep(c);
    // One or two characters: the second only when it makes the longer operator.
    auto pair = [this](char16_t second, int32_t both, int32_t single) {
        if (Peek(0) == second) {
            Keep(Take());
            m_tok.type = both;
        } else {
            m_tok.type = single;
        }
    };
    switch (c) {
    case u'=':
        pair(u'=', ZTTok::EQUAL, ZTTok::ASSIGN);
        break;
    case u'<':
        pair(u'=', ZTTok::LESSEQUAL, ZTTok::LESS);
        break;
    case u'>':
        pair(u'=', ZTTok::GREATEREQUAL, ZTTok::GREATER);
        break;
    case u'&':
        pair(u'&', ZTTok::AND, ZTTok::CONCAT);
        break;
    case u'|':
        pair(u'|', ZTTok::OR, ZTTok::NONE);
        break;
    case u'!':
        pair(u'=', ZTTok::NOTEQUAL, ZTTok::NONE);
        break;
    case u'+':
        m_tok.type = ZTTok::PLUS;
        break;
    case u'-':
        m_tok.type = ZTTok::MINUS;
        break;
    case u'*':
        m_tok.type = ZTTok::TIMES;
        break;
    case u'/':
        m_tok.type = ZTTok::DIVIDE;
        break;
    case u'^':
        m_tok.type = ZTTok::POWER;
        break;
    case u';':
        m_tok.type = ZTTok::SEMICOLON;
        break;
    case u'(':
        m_tok.type = ZTTok::OPEN;
        break;
    case u')':
        m_tok.type = ZTTok::CLOSE;
        break;
    case u',':
        m_tok.type = ZTTok::COMMA;
        break;
    case u'?':
        m_tok.type = ZTTok::CONDITION;
        break;
    case u':':
        m_tok.type = ZTTok::COLON;
        break;
    default:
        break;
    }
}

void _ZTParser2Run::ReadString() {
    for (;;) {
        if (AtEnd()) {
            Report(ZTErr::ZTPARSER_EXP_QUOTE);
            return;
        }
        char16_t c = Take();
        if (c == u'"')
            break;
        if (c == u'\\') {
            // A backslash takes the next character as it is; there are no escape letters.
            if (AtEnd()) {
                Report(ZTErr::ZTPARSER_EXP_QUOTE);
                return;
            }
            c = Take();
        }
        if (c == u'\r' || c == u'\n') {
            Report(ZTErr::ZTPARSER_EXP_QUOTE);
            return;
        }
        Keep(c);
        if (m_tok.error != 0)
            return;
    }
    m_tok.type = ZTTok::LITERAL;
}

void _ZTParser2Run::ReadVariable() {
    if (Peek(0) != u'(') {
        Report(ZTErr::ZTPARSER_EXP_OBRACKET);
        return;
    }
    Take();
    while (!IsNameTerminator(Peek(0)) && m_tok.error == 0)
        Keep(Take());
    if (m_tok.error != 0)
        return;
    if (Peek(0) != u')') {
        Report(ZTErr::ZTPARSER_EXP_CBRACKET);
        return;
    }
    Take();
    m_tok.type = ZTTok::VARIABLE;
}

void _ZTParser2Run::ReadNumber(char16_t first) {
    Keep(first);
    int32_t points = 0;
    while ((IsDigit(Peek(0)) || Peek(0) == u'.') && m_tok.error == 0) {
        if (Peek(0) == u'.')
            ++points;
        Keep(Take());
    }
    if (m_tok.error != 0)
        return;
    if (points > 1) {
        Report(ZTErr::ZTPARSER_SYNTAX);
        return;
    }
    m_tok.type = ZTTok::LITERAL;
}

void _ZTParser2Run::ReadIdentifier(char16_t first) {
    Keep(first);
    while (!IsNameTerminator(Peek(0)) && m_tok.error == 0)
        Keep(Take());
    if (m_tok.error != 0)
        return;
    if (m_tok.text.EqualsText(u"True") || m_tok.text.EqualsText(u"False")) {
        m_tok.type = ZTTok::LITERAL;
        return;
    }
    const ZTWString lower = m_tok.text.Lower();
    if (lower.IsEmpty()) {
        Report(ZTErr::ALLOCERR);
        return;
    }
    const int32_t i = ZTParser2FindFunction(lower);
    if (i < 0) {
        Report(ZTErr::ZTPARSER_SYNTAX);
        return;
    }
    m_tok.type = kFunctions[i].code;
    m_tok.text = kFunctions[i].name;
    if (m_tok.text.IsEmpty())
        Report(ZTErr::ALLOCERR);
}

void _ZTParser2Run::Report(int32_t code) {
    m_tok.error = code;
    if (code == 0)
        return;
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return;
    // The current line up to the read position says where the formula went wrong.
    const int32_t end = m_tok.position < m_length ? m_tok.position : m_length;
    int32_t start = end;
    while (start > 0 && m_source.GetAt(start - 1) != u'\r' && m_source.GetAt(start - 1) != u'\n')
        --start;
    ZTString detail("expression '");
    detail += ZTWideToString(m_source.Mid(start, end - start), ZTCodePageMerged);
    detail += "'";
    handler->SetErrorText(detail, code);
    ZTString message;
    handler->GetMessage(code, message, nullptr);
    ZTString line("ZTParser2 error: ");
    line += message;
    handler->WriteLogA(line);
}

void _ZTParser2Run::Emit(int32_t code, const ZTWString &text) {
    if (m_tok.error == 0 && m_out.Add(text, code) != 0)
        Report(ZTErr::ALLOCERR);
}

// A fixed entry text; a text that could not be made stops the parse like a full list.
void _ZTParser2Run::Emit(int32_t code, const char16_t *text) {
    const ZTWString made(text);
    if (made.IsEmpty() && text[0] != 0)
        Report(ZTErr::ALLOCERR);
    Emit(code, made);
}

void _ZTParser2Run::EmitAt(int32_t mark, int32_t code, const ZTWString &text) {
    if (m_tok.error == 0 && m_out.InsertAt(mark, text, code) != 0)
        Report(ZTErr::ALLOCERR);
}

void _ZTParser2Run::Program() {
    Next();
    while (Proceed()) {
        if (m_tok.type == ZTTok::VARIABLE)
            Statement();
        else
            Report(ZTErr::ZTPARSER_SYNTAX);
    }
}

void _ZTParser2Run::Statement() {
    const ZTWString name = m_tok.text;
    Next();
    if (m_tok.error != 0)
        return;
    if (m_tok.type == ZTTok::SEMICOLON) {
        // "$(a);" declares the variable with an empty value.
        Emit(ZTTok::ASSIGN, u"=");
        Emit(ZTTok::VARIABLE, name);
        Emit(ZTTok::LITERAL, u"");
        Next();
        return;
    }
    if (m_tok.type != ZTTok::ASSIGN) {
        Report(ZTErr::ZTPARSER_SYNTAX);
        return;
    }
    Emit(ZTTok::ASSIGN, m_tok.text);
    Emit(ZTTok::VARIABLE, name);
    Expression();
    Next();
    if (m_tok.error != 0)
        return;
    if (m_tok.type != ZTTok::SEMICOLON) {
        Report(ZTErr::ZTPARSER_EXP_DOTCCOMA);
        return;
    }
    Next();
}

void _ZTParser2Run::Expression() {
    Next();
    Conditional();
    // The end of the text after an expression is a missing ";", whatever went wrong before.
    if (m_tok.type == ZTTok::END)
        Report(ZTErr::ZTPARSER_EXP_DOTCCOMA);
    m_tok.PushBack();
}

void _ZTParser2Run::Conditional() {
    if (!Proceed())
        return;
    Nesting nesting(*this);
    const int32_t mark = m_out.GetCount();
    OrLevel();
    if (!Proceed() || m_tok.type != ZTTok::CONDITION)
        return;
    EmitAt(mark, ZTTok::CONDITION, m_tok.text);
    Next();
    Conditional();
    if (m_tok.error != 0)
        return;
    if (m_tok.type != ZTTok::COLON) {
        Report(ZTErr::ZTPARSER_EXP_DOUBLEDOT);
        return;
    }
    Next();
    Conditional();
}

// Left-associative levels: the operators go in front of all operands, the last one first,
// so a - b + c becomes "+", "-", a, b, c.
void _ZTParser2Run::Chain(Rule operand, int32_t op1, int32_t op2) {
    if (!Proceed())
        return;
    const int32_t mark = m_out.GetCount();
    (this->*operand)();
    while (Proceed() && (m_tok.type == op1 || m_tok.type == op2)) {
        EmitAt(mark, m_tok.type, m_tok.text);
        Next();
        (this->*operand)();
    }
}

void _ZTParser2Run::Equality() {
    if (!Proceed())
        return;
    const int32_t mark = m_out.GetCount();
    Relational();
    if (Proceed() && (m_tok.type == ZTTok::EQUAL || m_tok.type == ZTTok::NOTEQUAL)) {
        EmitAt(mark, m_tok.type, m_tok.text);
        Next();
        Relational();
    }
}

void _ZTParser2Run::Relational() {
    if (!Proceed())
        return;
    Nesting nesting(*this);
    const int32_t mark = m_out.GetCount();
    Concatenation();
    if (!Proceed())
        return;
    const int32_t op = m_tok.type;
    if (op == ZTTok::LESS || op == ZTTok::GREATER || op == ZTTok::LESSEQUAL || op == ZTTok::GREATEREQUAL) {
        EmitAt(mark, op, m_tok.text);
        Next();
        Concatenation();
    }
}

// The exponent is a whole relational expression: 2^3+1 is 2^(3+1).
void _ZTParser2Run::Power() {
    if (!Proceed())
        return;
    const int32_t mark = m_out.GetCount();
    Unary();
    if (Proceed() && m_tok.type == ZTTok::POWER) {
        EmitAt(mark, ZTTok::POWER, m_tok.text);
        Next();
        Relational();
    }
}

void _ZTParser2Run::Unary() {
    if (!Proceed())
        return;
    if (m_tok.type == ZTTok::MINUS) {
        Emit(ZTTok::NEGATE, u"-");
        Next();
    } else if (m_tok.type == ZTTok::PLUS) {
        Next();
    }
    Primary();
}

void _ZTParser2Run::Primary() {
    if (!Proceed())
        return;
    if (m_tok.type != ZTTok::OPEN) {
        Atom();
        return;
    }
    Next();
    Conditional();
    if (m_tok.error != 0)
        return;
    if (m_tok.type != ZTTok::CLOSE) {
        Report(ZTErr::ZTPARSER_EXP_CBRACKET);
        return;
    }
    Next();
}

void _ZTParser2Run::Atom() {
    if (!Proceed())
        return;
    const int32_t type = m_tok.type;
    if (type == ZTTok::LITERAL || type == ZTTok::VARIABLE) {
        Emit(type, m_tok.text);
        Next();
        return;
    }
    if (type < ZTTok::AGGREGATE || type > ZTTok::GETVAR) {
        Report(ZTErr::ZTPARSER_SYNTAX);
        return;
    }
    const int32_t i = ZTParser2FindFunction(m_tok.text);
    if (i < 0) {
        Report(ZTErr::ZTPARSER_SYNTAX);
        return;
    }
    Emit(type, m_tok.text);
    Next();
    if (m_tok.error != 0)
        return;
    if (m_tok.type != ZTTok::OPEN) {
        Report(ZTErr::ZTPARSER_EXP_OBRACKET);
        return;
    }
    const int32_t args = kFunctions[i].args;
    for (int32_t k = 0; k < args; ++k) {
        Expression();
        Next();
        if (m_tok.error != 0)
            return;
        if (k + 1 < args && m_tok.type != ZTTok::COMMA) {
            Report(ZTErr::ZTPARSER_EXP_COMA);
            return;
        }
        if (k + 1 == args && m_tok.type != ZTTok::CLOSE) {
            Report(ZTErr::ZTPARSER_EXP_CBRACKET);
            return;
        }
    }
    Next();
}

int32_t _ZTParser2Run::Run() {
    if (m_out.Reset(0) != 0) {
        Report(ZTErr::ALLOCERR);
        return m_tok.error;
    }
    Emit(ZTTok::START, u"EOF");
    Emit(ZTTok::LITERAL, u"1");
    Program();
    Emit(ZTTok::END, u"EOF");
    if (m_tok.error != 0)
        m_out.Reset(0);
    return m_tok.error;
}

} // namespace

const ZTParser2Function &ZTParser2FunctionAt(int32_t i) {
    if (i < 0 || i >= ZTPARSER2_FUNCTION_COUNT)
        i = ZTPARSER2_FUNCTION_COUNT - 1;
    return kFunctions[i];
}

int32_t ZTParser2FindFunction(const ZTWString &lowerName) {
    for (int32_t i = 0; i < ZTPARSER2_FUNCTION_COUNT; ++i) {
        // The empty last row ends the table; it matches nothing.
        if (kFunctions[i].name[0] == 0)
            break;
        if (lowerName.Compare(kFunctions[i].name) == 0)
            return i;
    }
    return -1;
}

ZTParser2::~ZTParser2() = default;

void ZTParser2::Reset() {
    m_source.Empty();
}

int32_t ZTParser2::SetText(const ZTWString &source) {
    Reset();
    m_source = source;
    return 0;
}

int32_t ZTParser2::Parse(LBArray2 &out) {
    _ZTParser2Run run(m_source, out);
    return run.Run();
}
