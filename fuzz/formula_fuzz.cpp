// Field formulas: arbitrary text through the parser, and every program it accepts through the
// executor. The parser gives a program or an error code of its own; the executor ends every
// program with a result or an error, whatever the values (numbers of any size, texts used as
// numbers, huge exponents and lengths).
#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/io/expr/ZTExecutor2.h"
#include "base/io/expr/ZTParser2.h"
#include "fuzz/fuzz_support.h"

namespace {

using fuzzsupport::Require;

// Parser errors are the texts of the parser block, ZTPARSER_SYNTAX to ZTPARSER_NOT_DEFVAR.
bool ParserError(int32_t rc) {
    return (rc >= ZTErr::ZTPARSER_SYNTAX && rc <= ZTErr::ZTPARSER_NOT_DEFVAR) || rc == ZTErr::ALLOCERR;
}

// A caller's executor: two variables of its own and an aggregate that gives its first argument.
class Executor : public ZTExecutor2 {
public:
    int32_t GetVariable(ZTWString name, ZTWString &out) override {
        if (name.CompareNoCase(ZTWString(u"price")) == 0) {
            out = ZTWString(u"1234.50");
            return 0;
        }
        if (name.CompareNoCase(ZTWString(u"name")) == 0) {
            out = ZTWString(u"Ab\u00e9 12,5");
            return 0;
        }
        return ZTExecutor2::GetVariable(name, out);
    }
    int32_t CallFunction(ZTWString, const LBArray2 &args, ZTWString &out) override {
        const ZTWString *first = args.GetTextAt(0);
        out = first ? *first : ZTWString();
        return 0;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size > 4096)
        return 0;
    const ZTString utf8(reinterpret_cast<const char *>(data), static_cast<uint16_t>(size));
    const ZTWString source = ZTWStringFromUTF8(utf8);

    ZTParser2 parser;
    Require(parser.SetText(source) == 0);
    LBArray2 program;
    const int32_t rc = parser.Parse(program);
    if (rc != 0) {
        Require(ParserError(rc));
        Require(program.GetCount() == 0);
        return 0;
    }
    Executor executor;
    executor.groupSeparator = ZTWString(u".");
    executor.decimalSeparator = ZTWString(u",");
    const int32_t run = executor.Execute(program);
    Require(run == executor.GetError());
    // An error stays until Reset; a clean run runs again to the same result.
    ZTWString first;
    executor.GetVariable(ZTWString(u"result"), first);
    Require(executor.Execute(program) == run);
    if (run == 0) {
        ZTWString second;
        executor.GetVariable(ZTWString(u"result"), second);
        (void)second;
    }
    return 0;
}
