// Where a fetched column goes: the column's type code, its null flag and the caller's
// variable of that type.
#pragma once

#include <cstdint>

class ZTColumnBind {
public:
    // Column type codes of the table records.
    enum : int32_t {
        TypeShort = 1,
        TypeLong = 2,
        TypeFloat = 3,
        TypeDouble = 4,
        TypeString = 5,
        TypeDate = 6,
        TypeTime = 7,
        TypeDateTime = 8,
        TypeBlob = 9,
        TypeMemo = 10,
        TypeNumber = 12,
        TypeWString = 14,
    };

    ZTColumnBind() = default;
    // The variable must be of the type the code names; it is not owned.
    ZTColumnBind(int32_t type, void *variable) : m_type(type), m_variable(variable) {}

    // A set flag also clears the variable.
    void SetNull(int32_t flag);
    // Puts the empty value into the variable by its type: 1 and 2 zero, 4 a zero double,
    // 5 and 14 an empty text, 8 the null date, 9 and 10 cleared, 12 an empty number. Other
    // types, and a bind without a variable, are left as they are.
    void ClearVariable();

    int32_t GetType() const { return m_type; }
    int32_t IsNull() const { return m_null; }
    void *GetVariable() const { return m_variable; }

private:
    int32_t m_type = 0;
    int32_t m_null = 0;
    void *m_variable = nullptr;
};
