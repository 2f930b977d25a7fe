// ZTExecutor2: runs a program that ZTParser2 compiled. Every value is a text; operators and
// functions read it as a number, a boolean ("True"/"False") or plain text. A caller derives
// from it to supply variables (GetVariable) and the aggregate functions (CallFunction), runs
// the compiled formula and reads the variable "result".
#pragma once

#include <cstdint>

#include "base/core/container/TrEntry2Table.h"
#include "base/core/string/ZTWString.h"

class LBArray2;
class ZTNumber;

class ZTExecutor2 {
public:
    ZTExecutor2();
    virtual ~ZTExecutor2();

    ZTExecutor2(const ZTExecutor2 &) = delete;
    ZTExecutor2 &operator=(const ZTExecutor2 &) = delete;

    // Slot 1: clears the error and the variables and restores the two separators; the zero
    // texts stay.
    virtual void Reset();
    // Slot 2: the value of a variable (names are case-insensitive); 0x7009C when none.
    virtual int32_t GetVariable(ZTWString name, ZTWString &out);
    // Slot 3: assigns or declares a variable; 0 or 0x70019.
    virtual int32_t SetVariable(ZTWString name, const ZTWString &value);
    // Slot 4: count, sum, min, max and average with their argument values (key 0 each). The
    // base has no data to aggregate: out is empty.
    virtual int32_t CallFunction(ZTWString name, const LBArray2 &args, ZTWString &out);

    // Runs the program; returns the error field. An error stays until Reset, so a later
    // Execute returns it again without running.
    int32_t Execute(const LBArray2 &program);
    int32_t GetError() const { return m_error; }

private:
    int32_t m_error = 0;
    TrEntry2Table m_variables;

public:
    // Output format of trimnums, set by callers before Execute.
    ZTWString decimalSeparator;
    ZTWString groupSeparator;
    ZTWString zeroIntegerText;  // stands for a zero integer part when not empty
    ZTWString zeroFractionText; // stands for a zero fraction when not empty

private:
    void Assignment(const LBArray2 &program, int32_t &p);
    void Evaluate(const LBArray2 &program, int32_t &p, ZTWString &out);
    void EvaluateOperator(const LBArray2 &program, int32_t &p, int32_t code, ZTWString &out);
    void EvaluateFunction(const LBArray2 &program, int32_t &p, int32_t code, ZTWString &out);
    // Evaluates into out and parses it as a number; false (after reporting) when it is none.
    bool EvaluateNumber(const LBArray2 &program, int32_t &p, ZTWString &out, ZTNumber &number);
    // Reports the code with the text of entry p as context; 0 does nothing.
    void Report(const LBArray2 &program, int32_t p, int32_t code);
    ZTWString TrimNumbers(const ZTWString &text, const ZTWString &group, const ZTWString &decimal) const;

    int32_t m_depth = 0;
};
