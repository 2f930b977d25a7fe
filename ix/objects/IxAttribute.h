// A typed attribute: what it is (its id: host ids, XPress-style ids, or 0xAD1A0 + storage type
// for stored data) and how its value is held (its type, fixed by the class). Text formatting,
// graphic settings, style definitions and marks travel between the layout models and the
// interchange formats as lists of these. Attributes are never copied; Clone makes a new one.
// They are made with new (std::nothrow) and released with delete, through the library's
// allocator, so that every model's attribute lives and dies the same way.
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTStruct.h"
#include "base/io/file/NonCopyable.h"

#include <cstddef>
#include <cstdint>
#include <new>

class ZTTagWriter;

// The factory's type codes.
namespace IxAttributeType {
constexpr int32_t Font = 1;
constexpr int32_t Char = 2;
constexpr int32_t Short = 3;
constexpr int32_t Long = 4;
constexpr int32_t Double = 5;
constexpr int32_t IdName = 6;
constexpr int32_t Tabs = 7;
constexpr int32_t Point = 8;
constexpr int32_t Color = 9;
constexpr int32_t Buffer = 10;
constexpr int32_t Gradient = 11;
constexpr int32_t TableGradient = 12;
constexpr int32_t XpTabSpec = 13;
constexpr int32_t XpHidden = 14;
constexpr int32_t DashStroke = 15;
constexpr int32_t StripeStroke = 16;
constexpr int32_t NestedStyles = 17;
constexpr int32_t DashedValues = 18;
constexpr int32_t XpColor = 19;
constexpr int32_t GradientStops = 20;
constexpr int32_t BulletCharacter = 21;
} // namespace IxAttributeType

class IxAttribute : public ZTStruct, public zentavia::NonCopyable {
public:
    // Slot 0.
    ~IxAttribute() override;

    // Slot 1: the value to its zero state; the id stays.
    [[nodiscard]] int32_t Clear() override = 0;
    // Slot 2: 1 when the value equals a fresh attribute of the same id.
    bool IsEmpty() const override = 0;
    // Slots 3 to 6 are the blob's (read, write, stream length, checksum).
    // Slot 7: clears, then reads up to the end code (1); a failure clears and is returned.
    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override = 0;
    // Slot 8: the id under tag 1, then the value.
    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override;
    // Slot 9: a new attribute of the same class, id and value; null when memory fails.
    virtual IxAttribute *Clone() const = 0;
    // Slot 10: the difference of the ids when they differ, else the order of the values
    // (negative, 0, positive).
    virtual int32_t Compare(const IxAttribute &other) const = 0;

    int32_t GetId() const { return m_id; }
    void SetId(int32_t id) { m_id = id; }
    int32_t GetType() const { return m_type; }

    // A new attribute of the type's class with the id. 0x70019 when memory fails and for a
    // type no library has made known; out is null then.
    [[nodiscard]] static int32_t CreateAttribute(int32_t type, int32_t id, IxAttribute *&out);
    [[nodiscard]] static int32_t CreateAttribute(int32_t type, IxAttribute *&out);

    static void *operator new(std::size_t size, const std::nothrow_t &) noexcept;
    static void operator delete(void *block) noexcept;
    static void operator delete(void *block, const std::nothrow_t &) noexcept;

protected:
    IxAttribute(int32_t type, int32_t id) : m_id(id), m_type(type) {}

    // The id part of Compare: the difference of the ids (its sign when it does not fit), 0
    // when they are equal; then the classes' order when the types differ.
    int32_t CompareHead(const IxAttribute &other) const;

    // The read loop of every attribute: tag 1 is the id, every other tag goes to member
    // (tag, reader) -> 0 or an error. Clears first and again on a failure; 1 at the end.
    template <class Member> [[nodiscard]] int32_t ReadTags(ZTTagReader &reader, Member &&member);

    int32_t m_id;
    const int32_t m_type;

private:
    [[nodiscard]] int32_t ReadId(ZTTagReader &reader);
};

template <class Member> int32_t IxAttribute::ReadTags(ZTTagReader &reader, Member &&member) {
    ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    const int32_t rc =
        ZTMemberLoop::Loop(reader, [&](int16_t tag) { return tag == 1 ? ReadId(reader) : member(tag, reader); });
    if (rc != 1)
        ZTDiscard(Clear(), "clearing before a copy or a destructor cannot fail");
    return rc;
}
