// The remembered properties of one component kind in the INI file: the name travels in the code
// page the remembered text is written with, and a record with an empty number is no answer.
#include "base/core/misc/ConfigW.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTConfigSection.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "modules/components/CompPropertySetting.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace comp_property_setting_test {

// Reads the raw record from the section the setting is expected to use. The default is empty, so a
// missing key and an empty value look the same here.
std::string Stored(ZTConfig &ini, const char *key) {
    ZTConfigSection scope(ini, "PalEditCompGeneralProp");
    ZTString value;
    ini.GetString(key, value, "");
    return value.GetText();
}

TEST(CompPropertySettingTest, TheNameIsWrittenInItsCodePageAndAnEmptyNumberIsNoAnswer) {
    testsupport::TempFolder folder{"vesk-comp-property"};
    ASSERT_TRUE(folder.Ok());
    ConfigW ini((folder.Path() + "/ZI6.ini").c_str());
    const ZTWString name(u"\u0141\u00f3d\u017a \u0416");
    const std::string written = ZTWideToString(name, 1000).GetText();
    // If both pages gave the same bytes, the comparison of the stored record would pass whichever
    // page Save used.
    ASSERT_NE(written, std::string(ZTWideToString(name, 0).GetText())) << "the fixture tells the pages apart";

    CompPropertySetting kind(CompPropertySetting::ModeReadFromDocument);
    kind.SetKey(3);
    kind.name = name;
    kind.category = 12;
    kind.docTemplate = 34;
    kind.channel = 1;
    kind.local = 1;
    kind.Save(ini);
    // Seven fields parted by colons: the name, 12 for the category, 34 for the template, 1 and 1
    // for channel and local, and two the test never sets, which come out as 0.
    EXPECT_EQ(Stored(ini, "Ele_LT_Property_Pict"), written + ":12:34:1:1:0:0");

    struct Case {
        const char *stored;
        int32_t valid;
    } cases[] = {
        {"Shelf:12:34:1:1:0:0", 1},
        {"Shelf:12::1:1:0:0", 0},
        {"Shelf:12:34:1:1:0:", 0},
        {"Shelf:12:34:1:1:0", 0},
        {"", 0},
    };
    for (const Case &c : cases) {
        {
            // The inner block closes this section before Load runs, so Load has to find the
            // section by itself.
            ZTConfigSection scope(ini, "PalEditCompGeneralProp");
            ini.SetString("Ele_LT_Property_Pict", c.stored[0] ? c.stored : nullptr);
        }
        CompPropertySetting read(CompPropertySetting::ModeReadFromDocument);
        // Key 3 selects the same record that Save wrote above; the key must be set before loading.
        read.SetKey(3);
        read.Load(ini);
        EXPECT_EQ(read.valid, c.valid) << c.stored;
    }
}

} // namespace comp_property_setting_test
