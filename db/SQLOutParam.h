// A caller's output parameter of a stored-procedure call: the cursor writes the value of the
// parameter into the caller's variable after the call.
#pragma once

#include <cstdint>

class SQLOutParam {
public:
    SQLOutParam() = default;
    // kind: 1 int16_t, 2 int32_t, 4 double, 5 ZTString, 8 ZTDatum, 9 ZTBlob, 10 ZTMemo,
    // 12 ZTNumber, 14 ZTWString; target: the caller's variable of that kind (not owned).
    SQLOutParam(int32_t kind, void *target) : m_kind(kind), m_target(target) {}

    // Stores the flag; a set flag also empties the target.
    void SetNull(int32_t flag);
    // Resets the target to the empty value of its kind; other kinds are left alone.
    void Clear();

    int32_t GetKind() const { return m_kind; }
    int32_t IsNull() const { return m_null; }
    void *GetTarget() const { return m_target; }

private:
    int32_t m_kind = 0;
    int32_t m_null = 0;
    void *m_target = nullptr;
};
