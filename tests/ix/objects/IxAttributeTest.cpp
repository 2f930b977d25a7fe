// The basic attributes: their stored form byte for byte, what reading accepts and refuses,
// clones and the order of values.
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeChar.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"
#include "platform/sys/Memory.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace ix_attribute_test {

using testsupport::U;
using testsupport::W;

std::string Hex(IxAttribute &attribute) {
    ZTBuffer buffer;
    ZTBufferWriter writer(buffer);
    EXPECT_EQ(0, attribute.Write(writer));
    std::string out;
    char byte[4];
    for (int32_t i = 0; i < buffer.GetSize(); ++i) {
        std::snprintf(byte, sizeof(byte), i == 0 ? "%02X" : " %02X", buffer.GetData()[i]);
        out += byte;
    }
    return out;
}

ZTBuffer Bytes(const std::string &hex) {
    ZTBuffer buffer;
    int32_t n = 0;
    for (size_t i = 0; i + 1 < hex.size(); i += 3) {
        const uint8_t byte = static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16));
        EXPECT_EQ(0, buffer.Write(&byte, n++, 1));
    }
    return buffer;
}

int32_t ReadHex(IxAttribute &attribute, const std::string &hex) {
    ZTBuffer buffer = Bytes(hex);
    ZTBufferReader reader(buffer);
    return attribute.Read(reader);
}

struct Case {
    const char *what;
    std::function<IxAttribute *()> make; // a filled attribute
    const char *bytes;
};

IxAttribute *Filled(IxAttribute *attribute, const std::function<void(IxAttribute &)> &fill) {
    fill(*attribute);
    return attribute;
}

// The id under tag 1 always, the value only when it is not zero; the end marker 6F FF.
const Case kCases[] = {
    {"double zero holds only its id", [] { return new (std::nothrow) IxAttributeDouble(6915); },
     "30 01 00 00 1B 03 6F FF"},
    {"double in the stream's number text",
     [] {
         return Filled(new (std::nothrow) IxAttributeDouble(6915),
                       [](IxAttribute &a) { static_cast<IxAttributeDouble &>(a).SetValue(12.0); });
     },
     "30 01 00 00 1B 03 40 03 00 05 31 2E 32 65 31 6F FF"},
    {"negative double",
     [] {
         return Filled(new (std::nothrow) IxAttributeDouble(5),
                       [](IxAttribute &a) { static_cast<IxAttributeDouble &>(a).SetValue(-0.25); });
     },
     "30 01 00 00 00 05 40 03 00 07 2D 32 2E 35 65 2D 31 6F FF"},
    {"character",
     [] {
         return Filled(new (std::nothrow) IxAttributeChar(5),
                       [](IxAttribute &a) { static_cast<IxAttributeChar &>(a).SetValue(200); });
     },
     "30 01 00 00 00 05 10 03 C8 6F FF"},
    {"short, big-endian",
     [] {
         return Filled(new (std::nothrow) IxAttributeShort(3),
                       [](IxAttribute &a) { static_cast<IxAttributeShort &>(a).SetValue(-2); });
     },
     "30 01 00 00 00 03 20 03 FF FE 6F FF"},
    {"long, big-endian",
     [] {
         return Filled(new (std::nothrow) IxAttributeLong(7),
                       [](IxAttribute &a) { static_cast<IxAttributeLong &>(a).SetValue(0x01020304); });
     },
     "30 01 00 00 00 07 30 03 01 02 03 04 6F FF"},
    {"negative id", [] { return new (std::nothrow) IxAttributeLong(-2); }, "30 01 FF FF FF FE 6F FF"},
    {"id-name with number and name",
     [] {
         return Filled(new (std::nothrow) IxAttributeIdName(517), [](IxAttribute &a) {
             static_cast<IxAttributeIdName &>(a).SetNumber(9);
             static_cast<IxAttributeIdName &>(a).SetName(W(u"Ab"));
         });
     },
     "30 01 00 00 02 05 30 65 00 00 00 09 90 66 00 00 00 02 00 41 00 62 6F FF"},
    {"id-name with the name alone",
     [] {
         return Filled(new (std::nothrow) IxAttributeIdName(1),
                       [](IxAttribute &a) { static_cast<IxAttributeIdName &>(a).SetName(W(u"\u00e9")); });
     },
     "30 01 00 00 00 01 90 66 00 00 00 01 00 E9 6F FF"},
    {"point with x alone",
     [] {
         return Filled(new (std::nothrow) IxAttributePoint(1),
                       [](IxAttribute &a) { static_cast<IxAttributePoint &>(a).SetPoint(1.5, 0.0); });
     },
     "30 01 00 00 00 01 40 65 00 03 31 2E 35 6F FF"},
    {"point with y alone",
     [] {
         return Filled(new (std::nothrow) IxAttributePoint(1),
                       [](IxAttribute &a) { static_cast<IxAttributePoint &>(a).SetPoint(0.0, 2.0); });
     },
     "30 01 00 00 00 01 40 66 00 02 32 2E 6F FF"},
    {"buffer: count, then the bytes",
     [] {
         return Filled(new (std::nothrow) IxAttributeBuffer(2), [](IxAttribute &a) {
             ZTBuffer bytes;
             const uint8_t data[] = {0xAB, 0xCD};
             EXPECT_EQ(0, bytes.SetData(data, 2));
             static_cast<IxAttributeBuffer &>(a).SetBuffer(bytes);
         });
     },
     "30 01 00 00 00 02 30 65 00 00 00 02 70 66 00 00 00 02 AB CD 6F FF"},
    {"empty buffer", [] { return new (std::nothrow) IxAttributeBuffer(2); }, "30 01 00 00 00 02 6F FF"},
};

TEST(IxAttributeTest, StoredFormIsExactAndReadsBack) {
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<IxAttribute> attribute(c.make());
        ASSERT_TRUE(attribute);
        EXPECT_EQ(c.bytes, Hex(*attribute));

        IxAttribute *fresh = nullptr;
        ASSERT_EQ(0, IxAttribute::CreateAttribute(attribute->GetType(), fresh));
        std::unique_ptr<IxAttribute> back(fresh);
        ASSERT_EQ(0, ReadHex(*back, c.bytes));
        EXPECT_EQ(attribute->GetId(), back->GetId());
        EXPECT_EQ(0, back->Compare(*attribute));
        EXPECT_EQ(attribute->IsEmpty(), back->IsEmpty());
    }
}

TEST(IxAttributeTest, ZeroDoubleReadsBackAsZero) {
    IxAttributeDouble attribute(1);
    attribute.SetValue(3.5);
    ASSERT_EQ(0, ReadHex(attribute, "30 01 00 00 1B 03 6F FF"));
    EXPECT_EQ(6915, attribute.GetId());
    EXPECT_EQ(0.0, attribute.GetValue());
    EXPECT_TRUE(attribute.IsEmpty());
}

TEST(IxAttributeTest, NumberAttributesRefuseUnknownTagsAndSkipTagTwo) {
    IxAttributeShort attribute(3);
    // The value comes first, so the refusal has to clear what was read.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(attribute, "30 01 00 00 00 03 20 03 00 05 20 07 00 01 6F FF"));
    EXPECT_EQ(0, attribute.GetValue());

    ASSERT_EQ(0, ReadHex(attribute, "30 01 00 00 00 03 20 02 00 01 20 03 00 05 6F FF"));
    EXPECT_EQ(5, attribute.GetValue());

    IxAttributeBuffer buffer(2);
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(buffer, "30 01 00 00 00 02 30 09 00 00 00 01 6F FF"));
    EXPECT_TRUE(buffer.IsEmpty());
}

TEST(IxAttributeTest, NameAndPointAttributesSkipUnknownTags) {
    IxAttributeIdName name;
    ASSERT_EQ(0, ReadHex(name, "30 01 00 00 00 04 30 07 00 00 00 01 30 65 00 00 00 09 6F FF"));
    EXPECT_EQ(4, name.GetId());
    EXPECT_EQ(9, name.GetNumber());

    IxAttributePoint point;
    ASSERT_EQ(0, ReadHex(point, "30 01 00 00 00 04 30 07 00 00 00 01 40 66 00 01 32 6F FF"));
    EXPECT_EQ(0.0, point.GetX());
    EXPECT_EQ(2.0, point.GetY());
}

TEST(IxAttributeTest, BufferBytesNeedAPositiveCountThatTheDataHolds) {
    IxAttributeBuffer buffer(2);
    // Bytes without a count before them are passed over.
    ASSERT_EQ(0, ReadHex(buffer, "30 01 00 00 00 02 70 66 00 00 00 02 AB CD 6F FF"));
    EXPECT_TRUE(buffer.IsEmpty());
    // A count beyond the stored bytes is a damaged structure, not a large allocation.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT,
              ReadHex(buffer, "30 01 00 00 00 02 30 65 7F 00 00 00 70 66 00 00 00 02 AB CD 6F FF"));
    EXPECT_TRUE(buffer.IsEmpty());
    // A smaller count takes the first bytes.
    ASSERT_EQ(0, ReadHex(buffer, "30 01 00 00 00 02 30 65 00 00 00 01 70 66 00 00 00 02 AB CD 6F FF"));
    ASSERT_EQ(1, buffer.GetBuffer().GetSize());
    EXPECT_EQ(0xAB, buffer.GetBuffer().GetData()[0]);
}

TEST(IxAttributeTest, ACutValueFailsAndClears) {
    IxAttributeLong attribute(7);
    attribute.SetValue(4);
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(attribute, "30 01 00 00 00 07 30 03 01 02"));
    EXPECT_EQ(0, attribute.GetValue());
}

TEST(IxAttributeTest, ClonesKeepClassIdAndValueAndAreIndependent) {
    IxAttributeBuffer buffer(12);
    const uint8_t data[] = {1, 2, 3};
    ZTBuffer bytes;
    ASSERT_EQ(0, bytes.SetData(data, 3));
    buffer.SetBuffer(bytes);
    std::unique_ptr<IxAttribute> copy(buffer.Clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(IxAttributeType::Buffer, copy->GetType());
    EXPECT_EQ(12, copy->GetId());
    EXPECT_EQ(0, copy->Compare(buffer));
    // Reading into the clone must not change the block it shares with the original.
    ASSERT_EQ(0, ReadHex(*copy, "30 01 00 00 00 0C 30 65 00 00 00 03 70 66 00 00 00 03 09 09 09 6F FF"));
    EXPECT_EQ(1, buffer.GetBuffer().GetData()[0]);
    EXPECT_NE(0, copy->Compare(buffer));

    IxAttributeIdName name(3);
    name.SetName(W(u"Blue"));
    name.SetNumber(4);
    std::unique_ptr<IxAttribute> nameCopy(name.Clone());
    ASSERT_TRUE(nameCopy);
    EXPECT_EQ(u"Blue", U(static_cast<IxAttributeIdName &>(*nameCopy).GetName()));
    EXPECT_EQ(4, static_cast<IxAttributeIdName &>(*nameCopy).GetNumber());
}

TEST(IxAttributeTest, CloneReportsExhaustedMemoryAsNull) {
    IxAttributeLong attribute(1);
    psys::ScopedAllocFailure failing;
    EXPECT_EQ(nullptr, attribute.Clone());
}

TEST(IxAttributeTest, CompareOrdersByIdThenValue) {
    IxAttributeLong a(10), b(13);
    EXPECT_EQ(-3, a.Compare(b));
    EXPECT_EQ(3, b.Compare(a));
    IxAttributeLong low(INT32_MIN), high(INT32_MAX);
    EXPECT_LT(low.Compare(high), 0);
    EXPECT_GT(high.Compare(low), 0);

    IxAttributeShort s1(1), s2(1);
    s1.SetValue(5);
    s2.SetValue(-2);
    EXPECT_EQ(7, s1.Compare(s2));

    IxAttributeDouble d1(1), d2(1);
    d1.SetValue(0.1);
    d2.SetValue(0.2);
    EXPECT_EQ(-1, d1.Compare(d2));
    EXPECT_EQ(1, d2.Compare(d1));
    d2.SetValue(0.1);
    EXPECT_EQ(0, d1.Compare(d2));

    IxAttributePoint p1(1), p2(1);
    p1.SetPoint(1.0, 9.0);
    p2.SetPoint(2.0, 0.0);
    EXPECT_LT(p1.Compare(p2), 0);
    p2.SetPoint(1.0, 10.0);
    EXPECT_LT(p1.Compare(p2), 0);
    EXPECT_GT(p2.Compare(p1), 0);

    IxAttributeIdName n1(1), n2(1);
    n1.SetName(W(u"Alpha"));
    n2.SetName(W(u"Beta"));
    n1.SetNumber(99);
    EXPECT_LT(n1.Compare(n2), 0);
}

TEST(IxAttributeTest, FactoryMakesEveryBasicTypeAndRefusesUnknownOnes) {
    const int32_t basic[] = {IxAttributeType::Char,   IxAttributeType::Short,  IxAttributeType::Long,
                             IxAttributeType::Double, IxAttributeType::IdName, IxAttributeType::Point,
                             IxAttributeType::Buffer};
    for (int32_t type : basic) {
        IxAttribute *attribute = nullptr;
        ASSERT_EQ(0, IxAttribute::CreateAttribute(type, 77, attribute)) << type;
        std::unique_ptr<IxAttribute> owned(attribute);
        EXPECT_EQ(type, attribute->GetType());
        EXPECT_EQ(77, attribute->GetId());
        EXPECT_TRUE(attribute->IsEmpty());
    }
    IxAttributeLong sentinel;
    for (int32_t type : {0, 22, -1}) {
        IxAttribute *attribute = &sentinel;
        EXPECT_EQ(ZTErr::ALLOCERR, IxAttribute::CreateAttribute(type, 1, attribute)) << type;
        EXPECT_EQ(nullptr, attribute);
    }
    IxAttribute *attribute = nullptr;
    {
        psys::ScopedAllocFailure failing;
        EXPECT_EQ(ZTErr::ALLOCERR, IxAttribute::CreateAttribute(IxAttributeType::Long, 1, attribute));
    }
    EXPECT_EQ(nullptr, attribute);
}

} // namespace ix_attribute_test
