// The owned attribute list: its stored form, the factory's slots for the models' attribute
// classes, the set and get operations and the list helpers.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeArr.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxAttributeStorage.h"
#include "platform/sys/Memory.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace ix_attribute_storage_test {

using testsupport::ScopedSlot;
using testsupport::U;
using testsupport::W;

std::string Hex(ZTStruct &value) {
    ZTBuffer buffer;
    ZTBufferWriter writer(buffer);
    EXPECT_EQ(0, value.Write(writer));
    std::string out;
    char byte[4];
    for (int32_t i = 0; i < buffer.GetSize(); ++i) {
        std::snprintf(byte, sizeof(byte), i == 0 ? "%02X" : " %02X", buffer.GetData()[i]);
        out += byte;
    }
    return out;
}

int32_t ReadHex(ZTStruct &value, const std::string &hex) {
    ZTBuffer buffer;
    int32_t n = 0;
    for (size_t i = 0; i + 1 < hex.size(); i += 3) {
        const uint8_t byte = static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16));
        EXPECT_EQ(0, buffer.Write(&byte, n++, 1));
    }
    ZTBufferReader reader(buffer);
    return value.Read(reader);
}

// A colour as a layout model would define one: a name under tag 101.
class ModelColor : public IxAttribute {
public:
    explicit ModelColor(int32_t id) : IxAttribute(IxAttributeType::Color, id) {}
    int32_t Clear() override {
        name.Empty();
        return 0;
    }
    bool IsEmpty() const override { return name.IsEmpty(); }
    int32_t ReadValues(ZTTagReader &reader) override {
        return ReadTags(reader, [this](int16_t tag, ZTTagReader &tags) {
            return tag == 101 ? tags.ReadWString(name) : tags.SkipValue();
        });
    }
    int32_t WriteValues(ZTTagWriter &writer) override {
        int32_t rc = IxAttribute::WriteValues(writer);
        return rc == 0 && !name.IsEmpty() ? writer.WriteWString(101, name) : rc;
    }
    IxAttribute *Clone() const override {
        auto *copy = new (std::nothrow) ModelColor(m_id);
        if (copy)
            copy->name = name;
        return copy;
    }
    int32_t Compare(const IxAttribute &other) const override {
        if (int32_t head = CompareHead(other))
            return head;
        return name.Compare(static_cast<const ModelColor &>(other).name);
    }
    ZTWString name;
};

IxAttribute *MakeModelColor(int32_t id) {
    return new (std::nothrow) ModelColor(id);
}

// Version 1, then per attribute its type and its nested values.
constexpr const char *kStored = "20 66 00 01 "
                                "30 64 00 00 00 04 60 65 30 01 00 00 00 07 30 03 00 00 00 01 6F FF "
                                "30 64 00 00 00 05 60 65 30 01 00 00 1B 03 40 03 00 03 31 2E 35 6F FF "
                                "6F FF";

TEST(IxAttributeStorageTest, StoredFormIsExactAndReadsBack) {
    IxAttributeStorage storage;
    EXPECT_TRUE(storage.IsEmpty());
    EXPECT_EQ("20 66 00 01 6F FF", Hex(storage));
    EXPECT_EQ(0, storage.SetLong(7, 1));
    EXPECT_EQ(0, storage.SetDouble(6915, 1.5));
    EXPECT_FALSE(storage.IsEmpty());
    EXPECT_EQ(kStored, Hex(storage));

    IxAttributeStorage back;
    ASSERT_EQ(0, ReadHex(back, kStored));
    ASSERT_EQ(2, back.GetList().GetCount());
    EXPECT_EQ(0, CompareAttributeLists(back.GetList(), storage.GetList()));
    EXPECT_EQ(0, CompareAttributeLists(storage.GetList(), back.GetList()));
    EXPECT_EQ(storage.GetChecksum(), back.GetChecksum());
}

TEST(IxAttributeStorageTest, ReadingSkipsUnknownTagsAndRefusesUnknownTypes) {
    IxAttributeStorage storage;
    // An unknown tag and a version that is not checked.
    ASSERT_EQ(0, ReadHex(storage, "20 66 00 07 30 09 00 00 00 01 "
                                  "30 64 00 00 00 04 60 65 30 01 00 00 00 07 30 03 00 00 00 01 6F FF 6F FF"));
    ASSERT_EQ(1, storage.GetList().GetCount());
    EXPECT_EQ(7, storage.GetList().GetAttribute(0)->GetId());

    // A type no library has made known: the list is emptied.
    EXPECT_EQ(ZTErr::ALLOCERR, ReadHex(storage, "20 66 00 01 30 64 00 00 00 09 60 65 30 01 00 00 00 07 6F FF 6F FF"));
    EXPECT_EQ(0, storage.GetList().GetCount());

    // A damaged nested attribute fails the whole list.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT,
              ReadHex(storage, "20 66 00 01 30 64 00 00 00 04 60 65 30 01 00 00 00 07 30 07 00 00 00 01 6F FF 6F FF"));
    EXPECT_EQ(0, storage.GetList().GetCount());
}

TEST(IxAttributeStorageTest, TheModelsAttributeClassesComeThroughTheirSlot) {
    IxAttribute *attribute = nullptr;
    {
        ScopedSlot<IxAttributeMaker> empty(InAttributeColorMakerSlot);
        EXPECT_EQ(ZTErr::ALLOCERR, IxAttribute::CreateAttribute(IxAttributeType::Color, 3, attribute));
        EXPECT_EQ(nullptr, attribute);
    }
    ScopedSlot<IxAttributeMaker> filled(InAttributeColorMakerSlot, MakeModelColor);
    EXPECT_EQ(&InAttributeColorMakerSlot, IxAttributeMakerSlotOf(IxAttributeType::Color));
    EXPECT_EQ(nullptr, IxAttributeMakerSlotOf(IxAttributeType::Long));

    IxAttributeStorage storage;
    ASSERT_EQ(0, storage.Create(IxAttributeType::Color, 6913, attribute));
    static_cast<ModelColor *>(attribute)->name = W(u"Red");
    const std::string stored = Hex(storage);
    EXPECT_EQ("20 66 00 01 30 64 00 00 00 09 60 65 30 01 00 00 1B 01 90 65 00 00 00 03 00 52 00 65 00 64 6F FF 6F FF",
              stored);

    IxAttributeStorage back;
    ASSERT_EQ(0, ReadHex(back, stored));
    ASSERT_EQ(1, back.GetList().GetCount());
    auto *color = static_cast<ModelColor *>(back.Find(6913));
    ASSERT_NE(nullptr, color);
    EXPECT_EQ(u"Red", U(color->name));
}

TEST(IxAttributeStorageTest, SettersFindOrCreateAndLeaveOtherTypesAlone) {
    IxAttributeStorage storage;
    EXPECT_EQ(0, storage.SetShort(1, 4));
    EXPECT_EQ(0, storage.SetShort(1, 5));
    EXPECT_EQ(0, storage.SetPoint(2, 1.0, 2.0));
    EXPECT_EQ(0, storage.SetIdName(3, W(u"Body")));
    ASSERT_EQ(3, storage.GetList().GetCount());
    EXPECT_EQ(5, static_cast<IxAttributeShort *>(storage.Find(1))->GetValue());
    EXPECT_EQ(2.0, static_cast<IxAttributePoint *>(storage.Find(2))->GetY());
    EXPECT_EQ(u"Body", U(static_cast<IxAttributeIdName *>(storage.Find(3))->GetName()));

    // Id 1 holds a short: setting a double there changes nothing and still answers 0.
    EXPECT_EQ(0, storage.SetDouble(1, 9.5));
    EXPECT_EQ(3, storage.GetList().GetCount());
    EXPECT_EQ(5, static_cast<IxAttributeShort *>(storage.Find(1))->GetValue());
    double value = 7.0;
    EXPECT_EQ(0, storage.GetDouble(1, value));
    EXPECT_EQ(0.0, value);

    EXPECT_EQ(0, storage.SetDouble(4, 0.25));
    EXPECT_EQ(1, storage.GetDouble(4, value));
    EXPECT_EQ(0.25, value);

    EXPECT_EQ(0, storage.Clear());
    EXPECT_TRUE(storage.IsEmpty());
}

TEST(IxAttributeStorageTest, CreateReportsExhaustedMemoryAndKeepsTheList) {
    IxAttributeStorage storage;
    EXPECT_EQ(0, storage.SetLong(1, 1));
    IxAttribute *attribute = nullptr;
    {
        psys::ScopedAllocFailure failing;
        EXPECT_EQ(ZTErr::ALLOCERR, storage.Create(IxAttributeType::Long, 2, attribute));
    }
    EXPECT_EQ(nullptr, attribute);
    EXPECT_EQ(1, storage.GetList().GetCount());
}

TEST(IxAttributeStorageTest, CompareAttributeListsLooksUpEachAttributeOfTheOther) {
    IxAttributeStorage full, subset;
    EXPECT_EQ(0, full.SetLong(1, 10));
    EXPECT_EQ(0, full.SetDouble(2, 0.5));
    EXPECT_EQ(0, subset.SetDouble(2, 0.5));
    EXPECT_EQ(0, CompareAttributeLists(full.GetList(), subset.GetList()));
    EXPECT_EQ(-1, CompareAttributeLists(subset.GetList(), full.GetList()));

    // Same id, other type: missing.
    IxAttributeStorage otherType;
    EXPECT_EQ(0, otherType.SetShort(2, 1));
    EXPECT_EQ(-1, CompareAttributeLists(full.GetList(), otherType.GetList()));

    // A differing value gives the attributes' own order.
    EXPECT_EQ(0, subset.SetDouble(2, 0.75));
    EXPECT_EQ(-1, CompareAttributeLists(full.GetList(), subset.GetList()));
}

TEST(IxAttributeStorageTest, CloneHelpersAppendCopies) {
    IxAttributeStorage source;
    EXPECT_EQ(0, source.SetLong(1, 10));
    EXPECT_EQ(0, source.SetLong(2, 20));
    EXPECT_EQ(0, source.SetLong(3, 30));

    IxAttributeArr all;
    ASSERT_EQ(0, CloneAttributeList(source.GetList(), all));
    ASSERT_EQ(3, all.GetCount());
    EXPECT_NE(source.GetList().GetAttribute(0), all.GetAttribute(0));
    EXPECT_EQ(0, CompareAttributeLists(all, source.GetList()));

    ZTKeyArr ids;
    ASSERT_EQ(0, ids.Add(3));
    ASSERT_EQ(0, ids.Add(1));
    IxAttributeArr some;
    ASSERT_EQ(0, CloneAttributesWithIds(source.GetList(), ids, some));
    ASSERT_EQ(2, some.GetCount());
    EXPECT_EQ(1, some.GetAttribute(0)->GetId());
    EXPECT_EQ(3, some.GetAttribute(1)->GetId());

    IxAttributeArr failed;
    {
        psys::ScopedAllocFailure failing(1);
        EXPECT_EQ(ZTErr::ALLOCERR, CloneAttributeList(source.GetList(), failed));
    }
    EXPECT_LT(failed.GetCount(), 3);

    EXPECT_EQ(source.GetList().GetAttribute(1), FindAttributeById(source.GetList(), 2));
    EXPECT_EQ(nullptr, FindAttribute(source.GetList(), 2, IxAttributeType::Double));
    EXPECT_EQ(nullptr, FindAttributeById(source.GetList(), 4));
}

} // namespace ix_attribute_storage_test
