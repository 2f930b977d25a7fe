// The saved box frame: a box kept as one blob of its value, over a box double of the host kind.
#include "base/core/stream/ZTBuffer.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/storage/IxSavedBoxFrameSlug.h"
#include "ix/storage/IxStorageType.h"
#include "tests/ix/objects/BoxDouble.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace ix_saved_box_frame_slug_test {

std::string Hex(const ZTBuffer &buffer) {
    std::string out;
    char byte[4];
    for (int32_t i = 0; i < buffer.GetSize(); ++i) {
        std::snprintf(byte, sizeof(byte), i == 0 ? "%02X" : " %02X", buffer.GetData()[i]);
        out += byte;
    }
    return out;
}

int32_t NumberOf(const IxBox &box) {
    return boxdouble::Of<1>(box.GetImpl()).value.number;
}

class IxSavedBoxFrameSlugTest : public ::testing::Test {
protected:
    testsupport::ScopedSetting<int32_t> m_kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> m_host{IxBoxHostSlot, boxdouble::BoxFamily<1>};
};

TEST_F(IxSavedBoxFrameSlugTest, WithoutBoxIsDefaultAndWritesTheTypeAlone) {
    IxSavedBoxFrameSlug slug;
    EXPECT_EQ(IxStorageType::SavedBoxFrameSlug, slug.GetType());
    EXPECT_TRUE(slug.IsDefault());
    ASSERT_EQ(0, slug.Write());
    EXPECT_EQ("00 00 00 05", Hex(slug.GetBuffer()));
}

TEST_F(IxSavedBoxFrameSlugTest, BoxRoundTripsThroughItsBlob) {
    IxBox box;
    boxdouble::Of<1>(box.GetImpl()).value.number = 0x1234;
    IxSavedBoxFrameSlug slug;
    ASSERT_EQ(0, slug.SetBox(box));
    EXPECT_FALSE(slug.IsDefault());
    ASSERT_EQ(0, slug.Write());
    const std::string bytes = Hex(slug.GetBuffer());
    EXPECT_EQ("00 00 00 05", bytes.substr(0, 11));
    EXPECT_GT(slug.GetBuffer().GetSize(), 8);

    IxSavedBoxFrameSlug back;
    back.GetBuffer() = slug.GetBuffer();
    ASSERT_EQ(0, back.Read());
    ASSERT_NE(nullptr, back.GetBox());
    EXPECT_EQ(1, back.GetBox()->GetLibType());
    EXPECT_EQ(0x1234, NumberOf(*back.GetBox()));
    EXPECT_TRUE(back.IsEqual(slug));
}

TEST_F(IxSavedBoxFrameSlugTest, ReadingReusesTheOwnedBoxCleared) {
    IxBox stored;
    boxdouble::Of<1>(stored.GetImpl()).value.number = 7;
    IxSavedBoxFrameSlug source;
    ASSERT_EQ(0, source.SetBox(stored));
    ASSERT_EQ(0, source.Write());

    IxBox mine;
    boxdouble::Of<1>(mine.GetImpl()).value.number = 99;
    boxdouble::Of<1>(mine.GetImpl()).name = ZTWString(u"left over");
    IxSavedBoxFrameSlug slug;
    ASSERT_EQ(0, slug.SetBox(mine));
    IxBox *before = slug.GetBox();
    slug.GetBuffer() = source.GetBuffer();
    ASSERT_EQ(0, slug.Read());
    EXPECT_EQ(before, slug.GetBox());
    EXPECT_EQ(7, NumberOf(*slug.GetBox()));
    // Cleared before the read: nothing of the old value survives.
    EXPECT_TRUE(slug.GetBox()->GetName().IsEmpty());
}

TEST_F(IxSavedBoxFrameSlugTest, WritingWithoutBoxKeepsTheBytesItWasGiven) {
    IxBox stored;
    boxdouble::Of<1>(stored.GetImpl()).value.number = 3;
    IxSavedBoxFrameSlug source;
    ASSERT_EQ(0, source.SetBox(stored));
    ASSERT_EQ(0, source.Write());

    IxSavedBoxFrameSlug passOn;
    passOn.GetBuffer() = source.GetBuffer();
    ASSERT_EQ(0, passOn.Write());
    EXPECT_EQ(Hex(source.GetBuffer()), Hex(passOn.GetBuffer()));
}

TEST_F(IxSavedBoxFrameSlugTest, WithoutAModelForTheCurrentKindReadingFails) {
    IxBox stored;
    IxSavedBoxFrameSlug source;
    ASSERT_EQ(0, source.SetBox(stored));
    ASSERT_EQ(0, source.Write());

    m_kind.Set(IxHostKind::XPress); // no box model of that kind here
    IxSavedBoxFrameSlug slug;
    slug.GetBuffer() = source.GetBuffer();
    EXPECT_EQ(0x70019, slug.Read());
}

TEST_F(IxSavedBoxFrameSlugTest, ComparesByItsBoxes) {
    IxSavedBoxFrameSlug none;
    IxSavedBoxFrameSlug alsoNone;
    EXPECT_TRUE(none.IsEqual(alsoNone));

    IxBox a;
    boxdouble::Of<1>(a.GetImpl()).value.number = 1;
    IxSavedBoxFrameSlug withA;
    ASSERT_EQ(0, withA.SetBox(a));
    EXPECT_FALSE(withA.IsEqual(none));
    EXPECT_FALSE(none.IsEqual(withA));

    IxSavedBoxFrameSlug copy(withA);
    ASSERT_NE(withA.GetBox(), copy.GetBox());
    EXPECT_TRUE(copy.IsEqual(withA));
    boxdouble::Of<1>(copy.GetBox()->GetImpl()).value.number = 2;
    EXPECT_FALSE(copy.IsEqual(withA));

    copy = none;
    EXPECT_EQ(nullptr, copy.GetBox());
    EXPECT_TRUE(copy.IsDefault());
}

} // namespace ix_saved_box_frame_slug_test
