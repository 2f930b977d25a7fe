#include "host/values/scheme/InValueWriter.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/stream/ZTWriter.h"
#include "host/values/scheme/InMatrix.h"
#include "host/values/scheme/InValueReader.h"
#include "ix/objects/IxUIDRef.h"
#include "tests/host/values/ValueBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace in_value_writer_test {

using valuebytes::WriteHex;

// Records what it is given and fails the one write of the given number.
class FailingWriter : public ZTWriter {
public:
    explicit FailingWriter(int failAt) : m_failAt(failAt) {}
    int32_t Write(const void *src, uint16_t count) override {
        if (++m_calls == m_failAt)
            return 0x7000A;
        bytes.append(static_cast<const char *>(src), count);
        return 0;
    }
    std::string bytes;

private:
    int m_failAt;
    int m_calls = 0;
};

// A value with a host reference and a UID, as styles and layers have them.
class WithRefs : public ZTStruct {
public:
    int32_t Clear() override { return 0; }
    int32_t ReadValues(ZTTagReader &reader) override {
        return InValueReader::ReadValues(*this, reader, [&](int16_t) { return InValueReader::kUnknownMember; });
    }
    int32_t WriteValues(ZTTagWriter &writer) override {
        InValueWriter out(writer);
        out.Short(1, 5, true);
        out.Ref(2, ref);
        out.Uid(3, uid);
        return m_error = out.GetResult();
    }
    IxUIDRef ref;
    int32_t uid = 0;
};

TEST(InValueWriterTest, TheFirstFailingMemberStopsTheRestAndStaysInTheValue) {
    InMatrix m;
    m.SetXScale(2.0);
    m.SetYScale(3.0);
    m.SetXTranslation(4.0);
    FailingWriter writer(2);
    EXPECT_EQ(m.Write(writer), 0x7000A);
    EXPECT_EQ(m.GetError(), 0x7000A);
    // Only the x scale went out: neither the translation nor the end marker followed.
    EXPECT_EQ(writer.bytes, std::string("\x40\x03\x00\x02\x32\x2e", 6));
}

TEST(InValueWriterTest, HostReferencesGoByTheirUidAndStayOutOfTheChecksum) {
    WithRefs a;
    a.ref = IxUIDRef(0x1234, 0x51);
    a.uid = 9;
    EXPECT_EQ(WriteHex(a), "20 01 00 05 30 02 00 00 00 51 30 03 00 00 00 09 6f ff");
    WithRefs b;
    b.ref = IxUIDRef(0x99, 0x77);
    b.uid = 12;
    WithRefs none;
    EXPECT_NE(WriteHex(a), WriteHex(b));
    EXPECT_EQ(a.GetChecksum(), b.GetChecksum());
    EXPECT_EQ(a.GetChecksum(), none.GetChecksum());
    // The checksum pass is over once GetChecksum returns.
    EXPECT_EQ(a.GetChecksumPass(), 0);
    EXPECT_EQ(WriteHex(a), "20 01 00 05 30 02 00 00 00 51 30 03 00 00 00 09 6f ff");
}

} // namespace in_value_writer_test
