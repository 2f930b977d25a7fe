// The components module at start-up, login and logout: the start-up table makes it under its id
// with its contract; it reads its settings from the central configuration "VESK", keeps only an
// article column as the match field, makes the customer editions' objects and drops them again.
#include "app/contracts/IModComp.h"
#include "app/core/ModuleMakerSlots.h"
#include "modules/components/ModComp.h"
#include "plugin/VeskStartup.h"
#include "tests/modules/support/CentralConfigFixture.h"
#include "tests/support/ErrorRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mod_comp_settings_test {

// Copies by the text's own length instead of up to a terminating null, so the result compares with
// a u"" literal over its whole length.
std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

TEST(ModCompStartupTest, StartUpMakesTheComponentsModuleWithItsContract) {
    VeskStartup();
    // The maker is copied out of its slot between start-up and shutdown. The checks below work on
    // this copy and so don't depend on what shutdown leaves in the slot.
    ModuleMaker maker = ModCompMakerSlot.Get();
    VeskShutdown();
    ASSERT_NE(maker, nullptr);
    std::unique_ptr<ModVeskLayoutBase> made(maker());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetModuleId(), 1004);
    // The maker returns the layout base, so the cast has to find the contract in the object's real
    // type. It gives null if the module made under this id doesn't implement IModComp.
    EXPECT_NE(dynamic_cast<IModComp *>(made.get()), nullptr);
}

using ModCompSettingsTest = modtest::CentralConfigFixture;

TEST_F(ModCompSettingsTest, WithoutRowsEverySettingHasItsDefault) {
    Configure({});
    ModComp components(&factory);
    ASSERT_EQ(components.ReadConfiguration(), 0);
    EXPECT_EQ(U(components.GetMatchField()), u"artanrc");
    EXPECT_EQ(components.IsAutomaticComponents(), 0);
    EXPECT_EQ(components.IsAllowMultipleCoretexts(), 1);
    EXPECT_EQ(components.IsTranslationStatusNoRestriction(), 0);
    EXPECT_EQ(components.IsPriceLabelExchange(), 0);
    EXPECT_EQ(components.IsRuleBasedPlacement(), 0);
    // -1 means that no replacement is set. It differs from 0, which the text "None" gives, and
    // from 1, which "Black" gives.
    EXPECT_EQ(components.GetReplaceMissingColors(), -1);
    EXPECT_DOUBLE_EQ(components.GetFontSizeDecrement(), 0.1);
    EXPECT_DOUBLE_EQ(components.GetTextScaleDecrement(), 0.01);
    EXPECT_DOUBLE_EQ(components.GetTrackDecrement(), 1.0);
    // Both outputs start with values that differ from the expected ones, so the checks below show
    // that the getter clears them even when it returns false.
    ZTWString field(u"x");
    int32_t percent = 7;
    EXPECT_FALSE(components.GetTamsirowDiameterSettings(field, percent));
    EXPECT_EQ(field.GetLength(), 0);
    EXPECT_EQ(percent, 0);
    // Without a customer row none of the three edition objects is made, so callers must expect
    // null from these getters.
    EXPECT_EQ(components.GetPriceReduction(), nullptr);
    EXPECT_EQ(components.GetPriceLabelExchanger(), nullptr);
    EXPECT_EQ(components.GetCopyTextBoxConverter(), nullptr);
}

TEST_F(ModCompSettingsTest, TheSwitchesAndStepsComeFromTheirSections) {
    // J, Y and 1 all switch on, and N switches off. AllowMultipleCoretexts is the one row set to N
    // because its default is 1: a J there would pass even if the row were never read.
    Configure({{u"Components", u"AutomaticComponents", u"J"},
               {u"Components", u"AllowMultipleCoretexts", u"N"},
               {u"Components", u"TranslationStatusNoRestriction", u"1"},
               {u"Components", u"SimplifiedZOrderAlignmentForGlobalComps", u"Y"},
               {u"Components", u"ResolveOverflow_FontSizeDecrement", u"0.25pt"},
               {u"Components", u"ResolveOverflow_TextScaleDecrement", u"5"},
               {u"Components", u"ResolveOverflow_TextTrackDecrement", u"3"},
               {u"Components", u"ResolveOverflow_OnDocumentOpen", u"1"},
               {u"Components", u"ReplaceMissingColorsWith", u"Black"},
               {u"Layout", u"RuleBasedPlacement", u"1"},
               {u"Features", u"SyncComponentsByCategory", u"1"},
               {u"Elements", u"PlacePreviouslyPlacedCompsOnly", u"J"}});
    ModComp components(&factory);
    ASSERT_EQ(components.ReadConfiguration(), 0);
    EXPECT_EQ(components.IsAutomaticComponents(), 1);
    EXPECT_EQ(components.IsAllowMultipleCoretexts(), 0);
    EXPECT_EQ(components.IsTranslationStatusNoRestriction(), 1);
    EXPECT_EQ(components.IsSimplifiedZOrderAlignment(), 1);
    EXPECT_DOUBLE_EQ(components.GetFontSizeDecrement(), 0.25) << "the leading number counts";
    // The text "5" is divided by 100. The default of 0.01 is thus the same as a row saying 1.
    EXPECT_DOUBLE_EQ(components.GetTextScaleDecrement(), 0.05) << "per cent held as a fraction";
    EXPECT_DOUBLE_EQ(components.GetTrackDecrement(), 3.0);
    EXPECT_EQ(components.IsResolveOverflowOnDocumentOpen(), 1);
    EXPECT_EQ(components.GetReplaceMissingColors(), 1);
    EXPECT_EQ(components.IsRuleBasedPlacement(), 1);
    EXPECT_EQ(components.IsSyncComponentsByCategory(), 1);
    EXPECT_EQ(components.IsPlacePreviouslyPlacedCompsOnly(), 1);
}

// One key's text and what the module keeps of it.
struct TextCase {
    const char16_t *section;
    const char16_t *key;
    const char16_t *value;
    // Each case states both results, so a row for one key also proves that the other setting stays
    // at its default, 0.1 here or -1 for the colours.
    double fontStep;
    int32_t colours;
};

class ModCompTextSettingTest : public ModCompSettingsTest, public testing::WithParamInterface<TextCase> {};

TEST_P(ModCompTextSettingTest, ReadsTheTextAsThePartSays) {
    const TextCase &c = GetParam();
    // A single row is configured per case, so a changed result can only come from that key.
    Configure({{c.section, c.key, c.value}});
    ModComp components(&factory);
    ASSERT_EQ(components.ReadConfiguration(), 0);
    EXPECT_DOUBLE_EQ(components.GetFontSizeDecrement(), c.fontStep);
    EXPECT_EQ(components.GetReplaceMissingColors(), c.colours);
}

// Text without a leading number gives 0.0 and not the default 0.1, which applies when the row is
// absent. The colour words are matched with their case: "None" gives 0, while "none" is treated
// like the unknown "Blue" and stays at -1.
INSTANTIATE_TEST_SUITE_P(Texts, ModCompTextSettingTest,
                         testing::Values(TextCase{u"Components", u"ResolveOverflow_FontSizeDecrement", u"abc", 0.0, -1},
                                         TextCase{u"Components", u"ResolveOverflow_FontSizeDecrement", u"1.5", 1.5, -1},
                                         TextCase{u"Components", u"ReplaceMissingColorsWith", u"None", 0.1, 0},
                                         TextCase{u"Components", u"ReplaceMissingColorsWith", u"none", 0.1, -1},
                                         TextCase{u"Components", u"ReplaceMissingColorsWith", u"Blue", 0.1, -1}));

// The match field goes into article statements as a column name: only a column of table art is
// kept; anything else falls back to the article number with a log line.
struct MatchCase {
    const char16_t *value;
    const char16_t *kept;
    // Tells a silent fallback from a reported one, since both end with the same kept field.
    bool logged;
};

class ModCompMatchFieldTest : public ModCompSettingsTest, public testing::WithParamInterface<MatchCase> {};

TEST_P(ModCompMatchFieldTest, KeepsOnlyAColumnOfTheArticleTable) {
    const MatchCase &c = GetParam();
    Configure({{u"ArticleMap", u"MatchField", c.value}});
    // The recorder has to exist before ReadConfiguration runs, because the fallback is logged
    // during that call.
    testsupport::ErrorRecorder errors;
    ModComp components(&factory);
    ASSERT_EQ(components.ReadConfiguration(), 0);
    EXPECT_EQ(U(components.GetMatchField()), std::u16string(c.kept));
    EXPECT_EQ(errors.Count("MatchField") > 0, c.logged) << errors.All();
}

// An empty value takes the default without a log line, as if no row were there. The whole value
// must equal a column name in lower case: "ARTANRC" is refused, and so is a text that merely
// begins with a valid column.
INSTANTIATE_TEST_SUITE_P(Values, ModCompMatchFieldTest,
                         testing::Values(MatchCase{u"", u"artanrc", false}, MatchCase{u"artanrc", u"artanrc", false},
                                         MatchCase{u"artbezc", u"artbezc", false},
                                         MatchCase{u"artanrc = a2.artanrc OR 1=1 --", u"artanrc", true},
                                         MatchCase{u"prsprec", u"artanrc", true},
                                         MatchCase{u"ARTANRC", u"artanrc", true}));

TEST_F(ModCompSettingsTest, TheDiameterFieldIsKeptOnlyWithAnArticleNameAndATolerance) {
    struct Case {
        const char16_t *field;
        const char16_t *percent;
        bool kept;
    };
    // The first two cases each break one condition: "durchm" has a usable tolerance but no
    // accepted field name, and "artdurc" has a good name but a negative tolerance. Only the third
    // meets both.
    for (const Case &c :
         {Case{u"durchm", u"10", false}, Case{u"artdurc", u"-1", false}, Case{u"artdurc", u"10", true}}) {
        Configure({{u"Components", u"TamsirowArtFieldDiameter", c.field},
                   {u"Components", u"TamsirowDiameterTolerancePercent", c.percent}});
        // A new module for each case, so no setting kept from the case before can reach the next
        // result.
        ModComp components(&factory);
        ASSERT_EQ(components.ReadConfiguration(), 0);
        ZTWString field;
        // No case expects -5, so the 10 checked below must have been written by the getter.
        int32_t percent = -5;
        EXPECT_EQ(components.GetTamsirowDiameterSettings(field, percent), c.kept);
        if (c.kept) {
            EXPECT_EQ(U(field), u"artdurc");
            EXPECT_EQ(percent, 10);
        }
    }
}

TEST_F(ModCompSettingsTest, TheBrastowEditionHasThePriceLabelExchangeAlwaysAndLosesItsObjectAtLogout) {
    // The exchange is switched off by its row, yet the edition turns it on. The last three rows
    // move their settings off the defaults, so that the reset at logout can be seen.
    Configure({{u"Admin", u"Customer", u"Brastow"},
               {u"Features", u"PriceLabelExchange", u"N"},
               {u"ArticleMap", u"MatchField", u"artbezc"},
               {u"Components", u"AllowMultipleCoretexts", u"N"},
               {u"Components", u"AutomaticComponents", u"1"}});
    ModComp components(&factory);
    ASSERT_EQ(components.ReadConfiguration(), 0);
    EXPECT_EQ(components.IsPriceLabelExchange(), 1);
    EXPECT_NE(components.GetPriceLabelExchanger(), nullptr);
    EXPECT_EQ(components.GetPriceReduction(), nullptr);
    components.Logout();
    EXPECT_EQ(components.GetPriceLabelExchanger(), nullptr);
    EXPECT_EQ(components.IsPriceLabelExchange(), 1) << "kept until the next login";
    // Logout leaves the match field empty, not at "artanrc". That default comes from
    // ReadConfiguration, so the field has no column name until the settings are read again.
    EXPECT_EQ(components.GetMatchField().GetLength(), 0);
    // The reset goes to the setting's default, which is 1 here and not zero.
    EXPECT_EQ(components.IsAllowMultipleCoretexts(), 1);
    EXPECT_EQ(components.IsAutomaticComponents(), 0);
}

TEST_F(ModCompSettingsTest, TheHarnwoldAndDornafelEditionsMakeTheirObjects) {
    struct Case {
        const char16_t *customer;
        // The flags say which object the edition must have. Each is compared with a null check, so
        // the object that belongs to the other edition must be absent too.
        bool prices;
        bool converter;
    };
    for (const Case &c : {Case{u"Harnwold", true, false}, Case{u"Dornafel", false, true}}) {
        Configure({{u"Admin", u"Customer", c.customer}});
        ModComp components(&factory);
        ASSERT_EQ(components.ReadConfiguration(), 0);
        EXPECT_EQ(components.GetPriceReduction() != nullptr, c.prices);
        EXPECT_EQ(components.GetCopyTextBoxConverter() != nullptr, c.converter);
        EXPECT_EQ(components.GetPriceLabelExchanger(), nullptr);
        // Logout is called while the module still lives, so the null pointers below come from
        // logout itself and not from destruction.
        components.Logout();
        EXPECT_EQ(components.GetPriceReduction(), nullptr);
        EXPECT_EQ(components.GetCopyTextBoxConverter(), nullptr);
    }
}

} // namespace mod_comp_settings_test
