#include "base/core/misc/ZTSystemDescription.h"

#include "base/core/string/ZTWString.h"
#include "platform/sys/Settings.h"

#include <gtest/gtest.h>

#include <string>

namespace zt_system_description_test {

std::u16string Describe() {
    ZTWString text(u"stale");
    EXPECT_EQ(ZTGetSystemDescription(text), 0);
    return std::u16string(text.GetText(), static_cast<std::size_t>(text.GetLength()));
}

class SystemDescription : public ::testing::Test {
protected:
    // An override left in place would also reach the test that describes the real machine.
    void TearDown() override { psys::ClearSettingOverride("SYSTEM_VERSION"); }
};

TEST_F(SystemDescription, NamesTheVersionByProductType) {
    // A record holds version, product type, architecture and an optional service pack, split by
    // bars. Version 6.0 is Vista with type 1 but Server 2008 with type 3; x64 is added to the
    // name, x86 is not.
    const struct {
        const char *record;
        const char16_t *expected;
    } cases[] = {
        {"6.1.7601|1|x64|Service Pack 1", u"Windows 7 x64, Vers. 6.1 Build 7601 Service Pack 1"},
        {"6.0.6002|1|x86|", u"Windows Vista, Vers. 6.0 Build 6002"},
        {"6.2.9200|1|x64", u"Windows 8 x64, Vers. 6.2 Build 9200"},
        {"6.0.6001|3|x86|", u"Windows Server 2008, Vers. 6.0 Build 6001"},
        {"6.1.7600|2|x64|", u"Server 2008 R2 x64, Vers. 6.1 Build 7600"},
        {"5.0.2195|1|x86|Service Pack 4", u"Windows 2000, Vers. 5.0 Build 2195 Service Pack 4"},
        {"5.1.2600|1|x86|", u"Windows XP, Vers. 5.1 Build 2600"},
        {"5.2.3790|1|x64|", u"Windows XP x64, Vers. 5.2 Build 3790"},
        {"5.0.2195|3|x86|", u"Windows Server, Vers. 5.0 Build 2195"},
        {"5.2.3790|3|x86|SP2", u"Server 2003, Vers. 5.2 Build 3790 SP2"},
        {"5.1.2600|3|x86|", u"Windows ???, Vers. 5.1 Build 2600"}, // no server of that number
        {"6.3.9600|1|x86|", u"Windows ???, Vers. 6.3 Build 9600"}, // newer than the names known
        {"6.1.7601|0|x86|", u"Windows ???, Vers. 6.1 Build 7601"}, // not a known product type
        {"10.0.19045|1|x64|", u"Windows ??? x64, Vers. 10.0 Build 19045"},
    };
    for (const auto &c : cases) {
        psys::SetSettingOverride("SYSTEM_VERSION", c.record);
        EXPECT_EQ(Describe(), c.expected) << c.record;
    }
}

TEST_F(SystemDescription, WithoutASettingDescribesThisMachine) {
    const std::u16string text = Describe();
    // This machine is no Windows of a known product type; the text still has its fixed shape.
    EXPECT_EQ(text.rfind(u"Windows ???", 0), 0u);
    EXPECT_NE(text.find(u", Vers. "), std::u16string::npos);
    EXPECT_NE(text.find(u" Build "), std::u16string::npos);
}

} // namespace zt_system_description_test
