// The rules of the client's own document check for a check mode: the rule configurations that
// the central configuration names for the mode, or else the rules switched on in the central
// configuration, read through the mode's value map.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/crmData.h"
#include "managers/domain/checks/DocumentCheckConfigMgrImpl.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace document_check_rules_test {

using Setting = std::pair<std::string, std::string>; // "Section/Key", value

struct Case {
    const char *what;
    const char16_t *mode;
    std::vector<Setting> settings;
    std::vector<int32_t> rules;
    // The demo database names a rule configuration for the save and the open check; the other
    // cases start without them.
    bool demoModes = false;
};

const std::vector<int32_t> kOnDemandDefaults = {100, 200, 202, 203, 204, 205, 201, 208, 209, 210, 212, 300,
                                                301, 302, 303, 304, 305, 403, 402, 400, 401, 500, 800};

std::vector<int32_t> OnDemandWith(std::vector<std::pair<size_t, int32_t>> inserts) {
    std::vector<int32_t> out = kOnDemandDefaults;
    for (auto it = inserts.rbegin(); it != inserts.rend(); ++it)
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(it->first), it->second);
    return out;
}

class RuleIds : public domaindoubles::DomainSession, public ::testing::WithParamInterface<Case> {
protected:
    void BeforeLogin() override {
        if (!GetParam().demoModes)
            Sql("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'DocumentCheck' AND cnftagc IN "
                "('DocumentCheckModeBeforeSave', 'DocumentCheckModeAfterOpen')");
        // The demo's scale limits switch the scaling rule on; the cases name their own.
        Sql("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Images' AND cnftagc IN ('MinScale', 'MaxScale')");
        for (const Setting &s : GetParam().settings) {
            const size_t slash = s.first.find('/');
            const std::string section = s.first.substr(0, slash), key = s.first.substr(slash + 1);
            if (section == "Admin" && key == "Customer")
                Sql("UPDATE cnf SET cnfvalc = '" + s.second +
                    "' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
            else
                Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', '" + section + "', '" + key +
                    "', '" + s.second + "')");
        }
    }

    std::vector<int32_t> Rules(const char16_t *mode, int32_t expected = 0) {
        auto *checks = MadeManager<DocumentCheckConfigMgrImpl>(IDocumentCheckConfigMgr::kInterfaceId);
        EXPECT_NE(checks, nullptr);
        std::vector<int32_t> out;
        if (!checks)
            return out;
        ZTObjArr rules;
        // Whatever was in the array goes first.
        rules.Add(crmKeyObj(1));
        EXPECT_EQ(checks->GetRuleIds(ZTWString(mode), rules), expected);
        // Rule keys, whether a configuration or the switches chose them: the modules look for keys.
        for (int32_t i = 0; i < rules.GetCount(); ++i) {
            if (const auto *key = dynamic_cast<const crmKeyObj *>(rules.GetAt(i)))
                out.push_back(key->crmkeyi);
            else
                ADD_FAILURE() << "entry " << i << " is no rule key";
        }
        return out;
    }
};

TEST_P(RuleIds, AreListedInTheModulesOrder) {
    EXPECT_EQ(Rules(GetParam().mode), GetParam().rules);
}

const char16_t *const kOnDemand = u"DocumentCheckModeOnDemand";
const char16_t *const kBeforeSave = u"documentcheckmodebeforesave"; // case is ignored
const char16_t *const kAfterOpen = u"DocumentCheckModeAfterOpen";

INSTANTIATE_TEST_SUITE_P(
    Switches, RuleIds,
    ::testing::Values(
        Case{"OnDemandDefaults", kOnDemand, {}, kOnDemandDefaults}, Case{"BeforeSaveDefaults", kBeforeSave, {}, {}},
        Case{"AfterOpenDefaults", kAfterOpen, {}, {}},
        Case{"UnknownModeRunsAll", u"SomeOtherMode", {}, kOnDemandDefaults},
        // The edition's own rule runs before saving only.
        Case{"DunkaBeforeSave", kBeforeSave, {{"Admin/Customer", "Dunka"}}, {207}},
        Case{"DunkaOnDemand", kOnDemand, {{"Admin/Customer", "Dunka"}}, kOnDemandDefaults},
        Case{"DunkaAfterOpen", kAfterOpen, {{"Admin/Customer", "Dunka"}}, {}},
        Case{"BrastowOnDemand", kOnDemand, {{"Admin/Customer", "Brastow"}}, OnDemandWith({{10, 211}})},
        Case{"BrastowSwitchedOff",
             kOnDemand,
             {{"Admin/Customer", "Brastow"}, {"DocumentCheck/BrastowModifiedCompsFromPIMImport", "Nein"}},
             kOnDemandDefaults},
        Case{"UpperCaseSBeforeSave", kBeforeSave, {{"DocumentCheck/TextOverflow", "S"}}, {200}},
        Case{"UpperCaseSAfterOpen", kAfterOpen, {{"DocumentCheck/TextOverflow", "S"}}, {}},
        Case{"BothModes",
             kAfterOpen,
             {{"DocumentCheck/TextOverflow", "b"}, {"DocumentCheck/BoxEmpty", "o"}},
             {200, 800}},
        Case{"OffOnDemand",
             kOnDemand,
             {{"DocumentCheck/Corrections", "no"}, {"DocumentCheck/BoxEmpty", "0"}, {"DocumentCheck/PriceEmpty", "N"}},
             {200, 202, 203, 204, 205, 201, 208, 209, 210, 212, 300, 301, 302, 303, 304, 305, 403, 402, 400, 500}},
        Case{"TableYesBeforeSave", kBeforeSave, {{"DocumentCheck/Table", "Yes"}}, {600}},
        Case{"TableYesOnDemand", kOnDemand, {{"DocumentCheck/Table", "Yes"}}, OnDemandWith({{1, 600}})},
        Case{"UpdateFromOriginal", kAfterOpen, {{"Components/UpdateFromOriginal", "j"}}, {206}},
        Case{"MinScaleAfterOpen", kAfterOpen, {{"Images/MinScale", "25"}}, {305}},
        Case{"ScaleEqualBeforeSave", kBeforeSave, {{"Images/ScaleEqual", "s"}}, {305}}),
    [](const auto &info) { return std::string(info.param.what); });

INSTANTIATE_TEST_SUITE_P(
    Configurations, RuleIds,
    ::testing::Values(
        // Two configurations, one of them in two catalogue types, rules shared between them:
        // each rule once, in the order first met.
        Case{"NamedTwice",
             u"DocumentCheckModeBeforeSave",
             {{"DocumentCheck/DocumentCheckModeBeforeSave", " Layout rules , Picture rules,Missing rules"},
              {"DocumentCheck/TextOverflow", "b"}},
             {12500101, 12500102, 12500104, 12500103}},
        // Names are compared with case.
        Case{"OtherCase",
             kAfterOpen,
             {{"DocumentCheck/DocumentCheckModeAfterOpen", "picture rules"}, {"DocumentCheck/TextOverflow", "b"}},
             {200}},
        // A configuration that does not exist leaves the choice to the switches.
        Case{"Missing",
             kAfterOpen,
             {{"DocumentCheck/DocumentCheckModeAfterOpen", "Missing rules"}, {"DocumentCheck/TextOverflow", "o"}},
             {200}},
        // The demo's own choice for the two modes.
        Case{"DemoBeforeSave", u"DocumentCheckModeBeforeSave", {}, {12500101, 12500102, 12500104}, true},
        Case{"DemoAfterOpen", kAfterOpen, {}, {12500101, 12500103}, true},
        Case{"DemoOnDemand", kOnDemand, {}, kOnDemandDefaults, true}),
    [](const auto &info) { return std::string(info.param.what); });

} // namespace document_check_rules_test
