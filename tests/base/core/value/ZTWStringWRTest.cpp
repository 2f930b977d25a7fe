// The wide-text record: its one member written as wide text, read back from either form, and a
// member of no known form refused.
#include "base/core/value/ZTWStringWR.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tests/base/core/value/ZTTagStreamTestUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zt_wstring_wr_test {

using tagtest::BytesReader;
using tagtest::Written;

std::string Stream(const std::function<int32_t(ZTTagWriter &)> &members) {
    return Written([&](ZTTagWriter &w) {
        const int32_t rc = members(w);
        return rc ? rc : w.WriteEnd();
    });
}

TEST(ZTWStringWR, TheTextGoesAsWideTextAndComesBack) {
    ZTWString text(u"Zeile \u00e4");
    ZTWStringWR written(&text);
    const std::string bytes = Stream([&](ZTTagWriter &w) { return written.WriteValues(w); });
    EXPECT_EQ(bytes, Stream([&](ZTTagWriter &w) { return w.WriteWString(1, text); }));

    ZTWString read(u"old");
    ZTWStringWR into(&read);
    BytesReader in(bytes);
    ZTTagReader reader(in);
    EXPECT_EQ(into.ReadValues(reader), 1);
    EXPECT_EQ(into.GetStatus(), 0);
    EXPECT_TRUE(read == text);
}

TEST(ZTWStringWR, EachFormOfMemberReadsAsItsOwn) {
    struct Case {
        const char *name;
        std::function<int32_t(ZTTagWriter &)> members;
        bool target;
        int32_t rc;
        std::u16string text;
    };
    const Case cases[] = {
        {"eight-bit text", [](ZTTagWriter &w) { return w.WriteString(0, ZTString("abc")); }, true, 1, u"abc"},
        {"the later member wins",
         [](ZTTagWriter &w) {
             const int32_t rc = w.WriteString(0, ZTString("abc"));
             return rc ? rc : w.WriteWString(1, ZTWString(u"xyz"));
         },
         true, 1, u"xyz"},
        {"an unknown member", [](ZTTagWriter &w) { return w.WriteLong(2, 5); }, true, ZTErr::SQL_BLSTRUCT, u""},
        {"no target passes every member over", [](ZTTagWriter &w) { return w.WriteLong(2, 5); }, false, 1, u""},
    };
    for (const Case &c : cases) {
        ZTWString read(u"old");
        ZTWStringWR into(c.target ? &read : nullptr);
        BytesReader in(Stream(c.members));
        ZTTagReader reader(in);
        EXPECT_EQ(into.ReadValues(reader), c.rc) << c.name;
        EXPECT_EQ(into.GetStatus(), c.rc == 1 ? 0 : c.rc) << c.name;
        if (c.target)
            EXPECT_TRUE(read == ZTWString(c.text.c_str())) << c.name;
        else
            EXPECT_TRUE(read == ZTWString(u"old")) << c.name;
    }
}

} // namespace zt_wstring_wr_test
