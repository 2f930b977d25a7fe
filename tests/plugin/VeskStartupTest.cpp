// The system's start-up: the generated table fills every slot it lists with its provider, once,
// in the table's order, and shutdown empties them again; the generator refuses a table that
// names a slot or provider twice, fills a slot twice or leaves a declared slot out.
#include "base/core/misc/ZTHookSlot.h"
#include "managers/impl/ElementSearchServices.h"
#include "managers/impl/UiSetServiceCall.h"
#include "managers/objects/FieldDef.h"
#include "managers/session/DBLoginHelper.h"
#include "managers/registry/RegistrationList.h"
#include "managers/config/VariantScopes.h"
#include "managers/sql/SqlVariantScopes.h"
#include "modules/fields/FieldValueForms.h"
#include "managers/objects/PositionNumbers.h"
#include "plugin/VeskStartup.h"
#include "services/net/LoginParamAuthorization.h"
#include "services/soap/WebServiceRegistration.h"
#include "tables/data/LayProTableData.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

extern char **environ;

namespace vesk_startup_test {

class VeskStartupTest : public ::testing::Test {
protected:
    void TearDown() override { VeskShutdown(); }
};

TEST_F(VeskStartupTest, FillsEverySlotOfTheTableAndShutdownEmptiesThem) {
    EXPECT_FALSE(FieldTextFormatterSlot.IsFilled());
    EXPECT_EQ(GetSqlVariantScopes(), nullptr);
    VeskStartup();
    EXPECT_EQ(FieldTextFormatterSlot.Get(), &DisplayFieldText);
    EXPECT_EQ(FieldTextParserSlot.Get(), &StoreFieldText);
    EXPECT_EQ(FieldValueFormatterSlot.Get(), &DisplayStoredValue);
    EXPECT_EQ(LoginAuthorizationSlot.Get(), LoginParamCheck());
    EXPECT_EQ(GetSqlVariantScopes(), RegistryVariantScopes());
    EXPECT_NE(GetElementSearchServices().buildWordIndexQuery, nullptr);
    EXPECT_EQ(GetUiSetServiceCall(), &CallUiSetService);
    EXPECT_GT(ObjectManagerMakersSlot.Get().count, 0);
    EXPECT_GT(DomainManagerMakersSlot.Get().count, 0);
    EXPECT_EQ(PositionNumberTextSlot.Get(), &FormatPositionNumber);

    VeskShutdown();
    EXPECT_FALSE(FieldTextFormatterSlot.IsFilled());
    EXPECT_EQ(FieldTextFormatterSlot.Get(), nullptr);
    EXPECT_EQ(LoginAuthorizationSlot.Get(), nullptr);
    EXPECT_EQ(GetSqlVariantScopes(), nullptr);
    EXPECT_EQ(GetElementSearchServices().buildWordIndexQuery, nullptr);
    EXPECT_EQ(ObjectManagerMakersSlot.Get().makers, nullptr);
}

TEST_F(VeskStartupTest, RowsAreWalkedInOrderAndFillEachSlotOnce) {
    int32_t count = 0;
    const ZTStartupRow *rows = VeskStartupRows(count);
    ASSERT_GT(count, 0);
    std::set<std::string> slots, providers;
    for (int32_t i = 0; i < count; ++i) {
        EXPECT_TRUE(slots.insert(rows[i].slot).second) << rows[i].slot;
        EXPECT_TRUE(providers.insert(rows[i].provider).second) << rows[i].provider;
        if (i > 0) {
            EXPECT_LT(rows[i - 1].order, rows[i].order) << rows[i].slot;
        }
    }
    EXPECT_EQ(slots.count(FieldTextFormatterSlot.Name()), 1u);
}

TEST_F(VeskStartupTest, ASecondStartLeavesTheSlotsAsTheyAre) {
    VeskStartup();
    testsupport::ScopedSlot<FieldTextFormatter> formatter(FieldTextFormatterSlot, nullptr);
    VeskStartup();
    EXPECT_EQ(FieldTextFormatterSlot.Get(), nullptr) << "started already: nothing is filled again";
}

TEST(ScopedSlotTest, PutsBackWhatTheSlotHeld) {
    ASSERT_FALSE(FieldTextParserSlot.IsFilled());
    {
        testsupport::ScopedSlot parser(FieldTextParserSlot, &StoreFieldText);
        EXPECT_TRUE(FieldTextParserSlot.IsFilled());
        EXPECT_EQ(FieldTextParserSlot.Get(), &StoreFieldText);
        parser.Clear();
        EXPECT_FALSE(FieldTextParserSlot.IsFilled());
    }
    EXPECT_FALSE(FieldTextParserSlot.IsFilled());
    EXPECT_EQ(FieldTextParserSlot.Get(), nullptr);
}

// The generator on tables written by the tests, over a small source tree of their own.
class StartupGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.Ok());
        m_root = m_folder.Path();
        std::filesystem::create_directories(m_root + "/low");
        std::filesystem::create_directories(m_root + "/high/part");
        Write("low/Slots.h", "extern ZTHookSlot<int> OneSlot;\nextern ZTHookSlot<int> TwoSlot;\n");
        Write("high/part/Providers.h", "int MakeOne();\nint MakeTwo();\n");
    }

    void Write(const std::string &name, const std::string &text) {
        std::ofstream(m_root + "/" + name, std::ios::binary) << text;
    }
    std::string Read(const std::string &name) {
        std::ifstream in(m_root + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Runs the generator on the table text without a shell; the exit status, its error output in
    // `errors`.
    int Run(const std::string &table, std::string &errors) {
        Write("hooks.list", table);
        const std::string out = m_root + "/out/Table.cpp", log = m_root + "/errors.txt";
        std::vector<std::string> argv = {VESK_PYTHON,
                                         "-S",
                                         std::string(VESK_SOURCE_DIR) + "/tools/startup_gen.py",
                                         "--table",
                                         m_root + "/hooks.list",
                                         "--root",
                                         m_root,
                                         "--out",
                                         out,
                                         "--scan",
                                         "low",
                                         "high"};
        std::vector<char *> pointers;
        for (std::string &a : argv)
            pointers.push_back(a.data());
        pointers.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        int status = -1;
        if (posix_spawnp(&pid, VESK_PYTHON, &actions, nullptr, pointers.data(), environ) == 0)
            waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
        errors = Read("errors.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    testsupport::TempFolder m_folder{"vesk-startup-gen"};
    std::string m_root;
};

const char kSlots[] = "slot OneSlot low/Slots.h\nslot TwoSlot low/Slots.h\n";

TEST_F(StartupGeneratorTest, WritesTheRowsByOrder) {
    std::string errors;
    ASSERT_EQ(Run(std::string(kSlots) + "fill 20 TwoSlot MakeTwo high_part high/part/Providers.h\n"
                                        "fill 10 OneSlot MakeOne high_part high/part/Providers.h\n",
                  errors),
              0)
        << errors;
    const std::string text = Read("out/Table.cpp");
    const size_t one = text.find("{\"OneSlot\", \"MakeOne\", \"high_part\", 10,");
    const size_t two = text.find("{\"TwoSlot\", \"MakeTwo\", \"high_part\", 20,");
    ASSERT_NE(one, std::string::npos) << text;
    ASSERT_NE(two, std::string::npos) << text;
    EXPECT_LT(one, two);
    EXPECT_NE(text.find("#include \"low/Slots.h\""), std::string::npos);
    EXPECT_NE(text.find("kVeskStartupRowCount = 2;"), std::string::npos);
}

TEST_F(StartupGeneratorTest, RefusesTablesThatBreakItsRules) {
    const std::string fillOne = "fill 10 OneSlot MakeOne high_part high/part/Providers.h\n";
    const struct {
        const char *what;
        std::string table;
        const char *error;
    } cases[] = {
        {"a slot filled twice", kSlots + fillOne + "fill 20 OneSlot MakeTwo high_part high/part/Providers.h\n",
         "hooks.list:4: slot OneSlot is filled already (line 3)"},
        {"a slot listed twice", kSlots + std::string("slot OneSlot low/Slots.h\n"), "slot OneSlot listed twice"},
        {"an order used twice", kSlots + fillOne + "fill 10 TwoSlot MakeTwo high_part high/part/Providers.h\n",
         "order 10 is used already"},
        {"a provider named twice", kSlots + fillOne + "fill 20 TwoSlot MakeOne high_part high/part/Providers.h\n",
         "provider MakeOne is named already"},
        {"a fill of no listed slot",
         kSlots + std::string("fill 10 ThreeSlot MakeOne high_part high/part/Providers.h\n"),
         "ThreeSlot is no listed slot"},
        {"a declared slot left out", "slot OneSlot low/Slots.h\n", "low/Slots.h: slot TwoSlot is not listed"},
        {"a slot its header does not declare", kSlots + std::string("slot OtherSlot low/Slots.h\n"),
         "low/Slots.h does not declare slot OtherSlot"},
        {"a provider its header does not declare",
         kSlots + std::string("fill 10 OneSlot MakeThree high_part high/part/Providers.h\n"),
         "does not declare MakeThree"},
        {"a header outside the provider's library",
         kSlots + std::string("fill 10 OneSlot MakeOne other high/part/Providers.h\n"),
         "high/part/Providers.h is not a header of library other"},
        {"a line of no known kind", kSlots + std::string("fill OneSlot MakeOne\n"), "expected 'slot NAME HEADER'"},
    };
    for (const auto &c : cases) {
        std::string errors;
        EXPECT_EQ(Run(c.table, errors), 1) << c.what;
        EXPECT_NE(errors.find(c.error), std::string::npos) << c.what << ": " << errors;
    }
}

} // namespace vesk_startup_test
