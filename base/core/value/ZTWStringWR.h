#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;
class ZTWString;

// Stores one wide string as a structure: member 1 holds it as wide text. Reading also takes an
// 8-bit text in member 0, converted with the code page.
class ZTWStringWR : public ZTStruct {
public:
    // The target is the caller's and must outlive the wrapper.
    explicit ZTWStringWR(ZTWString *target, int32_t codePage = 0);
    ~ZTWStringWR() override;

    // Empties the target.
    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // The result of the last read.
    int32_t GetStatus() const { return m_status; }

private:
    int32_t m_status = 0;
    ZTWString *m_target;
    int32_t m_codePage;
};
