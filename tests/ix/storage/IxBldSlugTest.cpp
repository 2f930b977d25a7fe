// The image slug: its exact bytes and the records of its earlier versions, which end after the
// version and after the file name.
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "ix/storage/IxBldSlug.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace ix_bld_slug_test {

using testsupport::U;
using testsupport::W;

std::string Hex(const ZTBuffer &buffer, int32_t count = -1) {
    std::string out;
    char byte[4];
    const int32_t n = count < 0 ? buffer.GetSize() : count;
    for (int32_t i = 0; i < n; ++i) {
        std::snprintf(byte, sizeof(byte), i == 0 ? "%02X" : " %02X", buffer.GetData()[i]);
        out += byte;
    }
    return out;
}

// key 17, type 2, version 3, image name "Ab", empty file name, job key 0.
constexpr const char *kRecord = "00 00 00 01 00 00 00 11 00 02 00 03 00 00 00 02 00 41 00 62 00 00 00 00 00 00 00 00";

IxBldSlug Sample() {
    const ZTWString name = W(u"Ab");
    return IxBldSlug(17, 2, 3, &name, nullptr, 0);
}

// The first n bytes of the sample record in a slug, read back.
int32_t ReadCut(IxBldSlug &slug, int32_t n) {
    IxBldSlug full = Sample();
    EXPECT_EQ(0, full.Write());
    EXPECT_EQ(0, slug.GetBuffer().SetData(full.GetBuffer().GetData(), n));
    return slug.Read();
}

TEST(IxBldSlugTest, WritesTheSixMembersInOrder) {
    IxBldSlug slug = Sample();
    EXPECT_FALSE(slug.IsDefault());
    ASSERT_EQ(0, slug.Write());
    EXPECT_EQ(kRecord, Hex(slug.GetBuffer()));

    IxBldSlug back;
    back.GetBuffer() = slug.GetBuffer();
    ASSERT_EQ(0, back.Read());
    EXPECT_EQ(17, back.GetImageKey());
    EXPECT_EQ(2, back.GetImageType());
    EXPECT_EQ(3, back.GetVersion());
    EXPECT_EQ(u"Ab", U(back.GetImageName()));
    EXPECT_TRUE(back.GetFileName().IsEmpty());
    EXPECT_EQ(0, back.GetJobKey());

    const ZTWString file = W(u"a.tif");
    IxBldSlug full(-1, 1, 1, nullptr, &file, 0x7FFFFFFF);
    ASSERT_EQ(0, full.Write());
    EXPECT_EQ("00 00 00 01 FF FF FF FF 00 01 00 01 00 00 00 00 00 00 00 05 00 61 00 2E 00 74 00 69 00 66 7F FF FF FF",
              Hex(full.GetBuffer()));
}

TEST(IxBldSlugTest, EarlierVersionsReadWithTheirMissingMembersAtDefault) {
    struct Case {
        const char *what;
        int32_t bytes;
        int32_t rc;
        const char16_t *imageName;
    };
    const Case cases[] = {
        {"first version: ends after the version", 12, 0, u""},
        {"cut inside the image name", 18, 0, u""},
        {"the file name missing", 20, ZTErr::SQL_BLSTRUCT, u"Ab"},
        {"second version: ends after the file name", 24, 0, u"Ab"},
        {"the job key cut", 26, 0, u"Ab"},
        {"cut inside the version", 11, ZTErr::SQL_BLSTRUCT, u""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A slug that held other values before: a shorter record must not keep them.
        const ZTWString old = W(u"old");
        IxBldSlug slug(1, 1, 1, &old, &old, 99);
        EXPECT_EQ(c.rc, ReadCut(slug, c.bytes));
        if (c.rc != 0)
            continue;
        EXPECT_EQ(17, slug.GetImageKey());
        EXPECT_EQ(3, slug.GetVersion());
        EXPECT_EQ(c.imageName, U(slug.GetImageName()));
        EXPECT_TRUE(slug.GetFileName().IsEmpty());
        EXPECT_EQ(0, slug.GetJobKey());
    }
}

TEST(IxBldSlugTest, DefaultMeansEveryMemberAtItsDefault) {
    EXPECT_TRUE(IxBldSlug().IsDefault());
    EXPECT_FALSE(IxBldSlug(0, 0, 0, nullptr, nullptr, 1).IsDefault());
    const ZTWString file = W(u"f");
    EXPECT_FALSE(IxBldSlug(0, 0, 0, nullptr, &file, 0).IsDefault());
    EXPECT_FALSE(IxBldSlug(0, 0, 1).IsDefault());
}

TEST(IxBldSlugTest, ARecordOfAnotherKindIsRefused) {
    IxBldSlug slug = Sample();
    const uint8_t other[] = {0, 0, 0, 2, 0, 0, 0, 0};
    ASSERT_EQ(0, slug.GetBuffer().SetData(other, sizeof(other)));
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, slug.Read());
    EXPECT_EQ(17, slug.GetImageKey());
}

} // namespace ix_bld_slug_test
