// The section colours' configuration, read at login from the central configuration of a copy of
// the demo database: the two switches, the base name and the map from document to element fields
// with the pairs it passes over; and the names of the element-specific swatches.
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "modules/sections/sections/ModSectionColor.h"
#include "tests/modules/support/FactoryApp.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mod_section_color_test {

class ModSectionColorTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        app = std::make_unique<modtest::FactoryApp>(factory);
        module.SetApp(app.get());
    }
    void Key(const char *tag, const char *value) {
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Document' AND cnftagc = '") + tag +
            "'");
        if (value)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Document', '") +
                tag + "', '" + value + "')");
    }
    void Read() {
        ClientCentralConfigMgr(factory).Clear();
        ASSERT_EQ(module.ReadConfiguration(), 0);
    }
    // The map as "D=E" pairs in key order.
    std::string Map() const {
        std::string out;
        const ZTKeyArr &keys = module.GetFieldMap().GetKeys();
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            int32_t value = 0;
            EXPECT_EQ(module.GetFieldMap().Lookup(keys.GetAt(i), value), 1);
            out += (out.empty() ? "" : ",") + std::to_string(keys.GetAt(i)) + "=" + std::to_string(value);
        }
        return out;
    }
    std::unique_ptr<modtest::FactoryApp> app;
    ModSectionColor module;
};

TEST_F(ModSectionColorTest, TheFieldMapTakesOnlyPairsOfFieldNumbersAndOnlyWithBothSwitchesOn) {
    Read();
    EXPECT_EQ(module.GetSectionColors(), 0) << "off without the keys";
    EXPECT_EQ(module.GetElementSectionColors(), 0);
    EXPECT_EQ(Map(), "");

    Key("SectionColors", "1");
    Key("SectionColorsBaseName", "Section");
    struct Case {
        const char *elements, *pairs, *want;
    } cases[] = {
        {"1", "1=3; 2 = 5 ;7=11", "1=3,2=5"},
        {"1", " 3 = 4 ;;5=5;0=1;4=", "3=4,5=5"},
        {"1", "2=3;2=4;x=1;10=10;=2;6", "2=4,10=10"},
        {"0", "1=3", ""},
        {"1", "", ""},
    };
    for (const Case &c : cases) {
        Key("ElementSectionColors", c.elements);
        Key("SectionColorDocFieldToEleField", c.pairs);
        Read();
        EXPECT_EQ(Map(), c.want) << c.pairs;
        EXPECT_EQ(module.GetSectionColors(), 1);
    }
    EXPECT_EQ(module.GetBaseName(), ZTWString(u"Section"));
    EXPECT_EQ(module.MakeSectionSwatchName(2), ZTWString(u"Section2"));
    ElementSectionColorInfo info(proKeyObj(4711, 1), module.GetBaseName());
    EXPECT_EQ(info.MakeSwatchName(2), ZTWString(u"Section2_4711"));
    EXPECT_EQ(info.GetColorName(2), ZTWString());
    ASSERT_EQ(info.SetColorName(2, ZTWString(u"Red")), 0);
    ASSERT_EQ(info.SetColorName(2, ZTWString(u"Blue")), 0);
    EXPECT_EQ(info.GetColors().GetCount(), 1) << "a number's entry is replaced";
    EXPECT_EQ(info.GetColorName(2), ZTWString(u"Blue"));

    // Logging out forgets everything read.
    module.Logout();
    EXPECT_EQ(module.GetSectionColors(), 0);
    EXPECT_EQ(Map(), "");
    EXPECT_TRUE(module.GetBaseName().IsEmpty());
}

} // namespace mod_section_color_test
