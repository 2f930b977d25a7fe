// One tab stop of a paragraph: its kind, the character a character-aligned stop aligns on,
// two leader (fill) characters and its position in points.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class XpTabAttrib : public ZTStruct {
public:
    explicit XpTabAttrib(int16_t alignment = 0, int32_t alignOnChar = 0, uint16_t firstLeader = 0,
                         uint16_t secondLeader = 0, double position = 0.0);
    XpTabAttrib(const XpTabAttrib &other);
    ~XpTabAttrib() override;
    XpTabAttrib &operator=(const XpTabAttrib &) = delete;

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    XpTabAttrib &Assign(const XpTabAttrib &other);
    bool Equals(const XpTabAttrib &other) const;
    // By alignment, align-on character, first and second leader (differences of the values),
    // then position (this one's greater gives a positive result).
    int32_t Compare(const XpTabAttrib &other) const;

    int16_t GetAlignment() const { return m_alignment; }
    void GetAlignOnChar(int32_t &character) const { character = m_alignOnChar; }
    void GetLeader(uint16_t &first, uint16_t &second) const {
        first = m_firstLeader;
        second = m_secondLeader;
    }
    void SetLeader(uint16_t first, uint16_t second) {
        m_firstLeader = first;
        m_secondLeader = second;
    }
    double GetPosition() const { return m_position; }

private:
    enum : uint16_t {
        kTagAlignment = 601,
        kTagAlignOnCharByte = 602, // older form
        kTagLeaders = 603,         // older form: first leader in the high byte
        kTagPosition = 604,
        kTagAlignOnChar = 605,
        kTagFirstLeader = 606,
        kTagSecondLeader = 607,
    };

    int16_t m_alignment;
    int32_t m_alignOnChar;
    uint16_t m_firstLeader;
    uint16_t m_secondLeader;
    double m_position;
};
