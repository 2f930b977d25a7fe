// A place on the layout kept with the XPress-style tables: a point, a name and two numbers,
// stored as tagged values (x 1, y 2, first number 3, name 4, second number 5), each only when
// it differs from its default.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class IxLayoutPosition : public ZTStruct {
public:
    IxLayoutPosition();
    IxLayoutPosition(const IxLayoutPosition &other);
    IxLayoutPosition &operator=(const IxLayoutPosition &other);
    ~IxLayoutPosition() override;

    bool operator==(const IxLayoutPosition &other) const;
    bool operator!=(const IxLayoutPosition &other) const { return !(*this == other); }

    // Every field to its default.
    [[nodiscard]] int32_t Clear() override;
    // Equal to a fresh value.
    bool IsEmpty() const override;
    // Tags outside 1 to 5 are skipped; a failure clears the value and is returned.
    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override;
    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override;

    double GetX() const { return m_x; }
    void SetX(double x) { m_x = x; }
    double GetY() const { return m_y; }
    void SetY(double y) { m_y = y; }
    int32_t GetFirstNumber() const { return m_first; }
    void SetFirstNumber(int32_t number) { m_first = number; }
    const ZTWString &GetName() const { return m_name; }
    void SetName(const ZTWString &name) { m_name = name; }
    int32_t GetSecondNumber() const { return m_second; }
    void SetSecondNumber(int32_t number) { m_second = number; }

private:
    double m_x = 0.0;
    double m_y = 0.0;
    int32_t m_first = 0;
    ZTWString m_name;
    int32_t m_second = 0;
};
