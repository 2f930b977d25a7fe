// The bullet character of a paragraph (kind 21): the two numbers the host's bullet attribute
// holds, carried as they are.
#pragma once

#include "ix/objects/IxAttribute.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InAttributeBulletCharacter : public IxAttribute {
public:
    explicit InAttributeBulletCharacter(int32_t id = 0);
    ~InAttributeBulletCharacter() override;

    int32_t Clear() override;
    bool IsEmpty() const override;
    // A failed read keeps the numbers read before the failure.
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;
    IxAttribute *Clone() const override;
    // Ids, then the first number, then the second.
    int32_t Compare(const IxAttribute &other) const override;

    int32_t GetFirst() const { return m_first; }
    void SetFirst(int32_t value) { m_first = value; }
    int32_t GetSecond() const { return m_second; }
    void SetSecond(int32_t value) { m_second = value; }

private:
    enum : int16_t { kFirst = 101, kSecond = 102 };

    int32_t m_first = 0;
    int32_t m_second = 0;
};

// The factory's maker for type 21, filled in at start-up.
IxAttribute *MakeInAttributeBulletCharacter(int32_t id);
