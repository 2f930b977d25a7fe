// The fields module at start-up and at login: the start-up table makes it under its id with its
// contract, and it reads its settings from the central configuration "VESK" the registry holds.
#include "app/contracts/IModField.h"
#include "app/core/ModuleMakerSlots.h"
#include "modules/fields/ModField.h"
#include "plugin/VeskStartup.h"
#include "tests/modules/support/CentralConfigFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mod_field_central_test {

TEST(ModFieldStartupTest, StartUpMakesTheFieldsModuleWithItsContract) {
    VeskStartup();
    ModuleMaker maker = ModFieldMakerSlot.Get();
    VeskShutdown();
    ASSERT_NE(maker, nullptr);
    // Made outside the host's session, as the module tests make it.
    std::unique_ptr<ModVeskLayoutBase> made(maker());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetModuleId(), 1011);
    EXPECT_NE(dynamic_cast<IModField *>(made.get()), nullptr);
}

std::u16string U(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

using ModFieldCentralTest = modtest::CentralConfigFixture;

TEST_F(ModFieldCentralTest, TheSettingsAndTheReplacementTableComeFromTheCentralConfiguration) {
    Configure({{u"Placeholder", u"EmptyString", u"&#32;"},
               {u"Placeholder", u"ArticleOrderStartsWith", u"A1"},
               {u"Placeholder", u"CharUppercase", u"J"},
               {u"PlaceholderFormat", u"b", u"B"},
               {u"PlaceholderFormat", u"a", u"A"},
               {u"PlaceholderFormat", u"c", u"C"},
               {u"PlaceholderFormat", u"ReplacementOrder", u"{c}{x}"},
               {u"Features", u"AlternativeFieldTranslations", u"1"}});
    ModField fields(&factory);
    ASSERT_EQ(fields.ReadFieldSettings(), 0);
    EXPECT_EQ(U(fields.GetEmptyString()), u" ");
    EXPECT_EQ(U(fields.GetArticleOrderStartsWith()), u"A");
    EXPECT_EQ(fields.GetCharUppercase(), 1);
    EXPECT_EQ(fields.GetAlternativeFieldTranslations(), 1);
    const _TrEntry2Arr &table = fields.GetReplacements();
    std::vector<std::u16string> order;
    for (int32_t i = 0; i < table.GetCount(); ++i)
        order.push_back(U(table.GetAt(i).from) + u"=" + U(table.GetAt(i).to));
    EXPECT_EQ(order, (std::vector<std::u16string>{u"c=C", u"b=B", u"a=A"}));
    // The login's read never fails on the settings.
    EXPECT_EQ(fields.ReadConfiguration(), 0);
}

} // namespace mod_field_central_test
