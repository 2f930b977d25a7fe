// The framework's small slugs: the name, overflow and box-name slugs, and the type numbers the
// stored records carry.
#include "base/core/stream/ZTBuffer.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxMarkType.h"
#include "ix/storage/IxNameSlug.h"
#include "ix/storage/IxOverflowSlug.h"
#include "ix/storage/IxStorageType.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace ix_framework_slugs_test {

using testsupport::U;
using testsupport::W;

std::string Hex(const ZTBuffer &buffer) {
    std::string out;
    char byte[4];
    for (int32_t i = 0; i < buffer.GetSize(); ++i) {
        std::snprintf(byte, sizeof(byte), i == 0 ? "%02X" : " %02X", buffer.GetData()[i]);
        out += byte;
    }
    return out;
}

TEST(IxFrameworkSlugsTest, NameSlugStoresItsName) {
    IxNameSlug slug(W(u"Logo"));
    EXPECT_FALSE(slug.IsDefault());
    ASSERT_EQ(0, slug.Write());
    EXPECT_EQ("00 00 00 02 00 00 00 04 00 4C 00 6F 00 67 00 6F", Hex(slug.GetBuffer()));
    IxNameSlug back;
    EXPECT_TRUE(back.IsDefault());
    back.GetBuffer() = slug.GetBuffer();
    ASSERT_EQ(0, back.Read());
    EXPECT_EQ(u"Logo", U(back.GetName()));
}

TEST(IxFrameworkSlugsTest, OverflowSlugIsItsTypeAlone) {
    IxOverflowSlug on(1);
    EXPECT_FALSE(on.IsDefault());
    ASSERT_EQ(0, on.Write());
    EXPECT_EQ("00 00 00 03", Hex(on.GetBuffer()));
    EXPECT_TRUE(IxOverflowSlug(0).IsDefault());

    // The state is not stored: a slug read back keeps its own.
    IxOverflowSlug back(0);
    back.GetBuffer() = on.GetBuffer();
    ASSERT_EQ(0, back.Read());
    EXPECT_EQ(0, back.GetState());
}

TEST(IxFrameworkSlugsTest, BoxNameSlugStoresNameThenCount) {
    EXPECT_TRUE(IxBoxNameSlug(W(u""), 5).IsDefault());
    IxBoxNameSlug slug(W(u"B"), -2);
    EXPECT_FALSE(slug.IsDefault());
    ASSERT_EQ(0, slug.Write());
    EXPECT_EQ("00 00 00 04 00 00 00 01 00 42 FF FE", Hex(slug.GetBuffer()));
    IxBoxNameSlug back;
    back.GetBuffer() = slug.GetBuffer();
    ASSERT_EQ(0, back.Read());
    EXPECT_EQ(u"B", U(back.GetName()));
    EXPECT_EQ(-2, back.GetCount());

    // Without its count the record is cut.
    IxBoxNameSlug cut;
    ASSERT_EQ(0, cut.GetBuffer().SetData(slug.GetBuffer().GetData(), 10));
    EXPECT_NE(0, cut.Read());
}

TEST(IxFrameworkSlugsTest, TypeNumbersAreTheStoredOnes) {
    EXPECT_EQ(IxStorageType::BldSlug, 1);
    EXPECT_EQ(IxStorageType::SavedBoxFrameSlug, 5);
    EXPECT_EQ(IxStorageType::LaoInstSlug, 27);
    EXPECT_EQ(IxStorageType::RafInstSlug, 31);
    EXPECT_EQ(IxStorageType::OfflineComponentSlug, 43);
    EXPECT_EQ(IxMarkType::KomMark, 1);
    EXPECT_EQ(IxMarkType::SpellMark, 9);
    EXPECT_EQ(IxStorageType::NameSlug, IxNameSlug().GetType());
    EXPECT_EQ(IxStorageType::BoxNameSlug, IxBoxNameSlug().GetType());
}

} // namespace ix_framework_slugs_test
