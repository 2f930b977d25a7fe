// The module framework: start-up makes the modules whose maker slots are filled, in the factory
// table's order; the lifecycle loops walk them in registration order; the handles find a module
// at the moment of use and answer its contract or null.
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModTable.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModTablePtr.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleFactory.h"
#include "app/core/ModuleHooks.h"
#include "app/core/ModuleIds.h"
#include "app/core/ModuleMakerSlots.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxUIDRef.h"
#include "tests/support/ConfigModuleDouble.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TableModuleDouble.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace module_framework_test {

// Runs ModuleFactory and ModuleHooks against test modules that log each hook into g_calls and
// answer from g_answers: a test makes modules, sets answers, runs a loop and compares the log. A
// module enters the manager's list when it is constructed, and the manager is reached through the
// session slot, Session and then g_manager, so the tests can use bare new. The fixture gives each
// test a new manager and emptied maker slots, so slots must be filled before the factory is
// called. Code that replaces the fixture's manager has to update g_manager as well.
IxModuleManager *g_manager = nullptr;
// What the modules saw, in order: "<id> <hook>".
std::vector<std::string> g_calls;
// Answers of the hooks, by module id and hook name; 0 when not listed.
std::map<std::pair<int32_t, std::string>, int32_t> g_answers;
// The module the given maker was handed.
ModVeskLayoutBase *g_given = nullptr;
// A made-up address that is compared and passed on but not dereferenced here, so no application
// object is needed.
VeskLayoutAppImpl *const kApp = reinterpret_cast<VeskLayoutAppImpl *>(uintptr_t{0x1000});

// The lambda reads g_manager at each call, so a test can swap the manager or set it to null
// without filling the session slot again.
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_manager; };
    return data;
}

// Hooks with a result go through Note, which can be told to fail; hooks without one go through
// Record. The overrides need no state of their own, because the id from the base class identifies
// the module in the log.
class RecordingModule : public ModVeskLayoutBase {
public:
    explicit RecordingModule(int32_t id) : ModVeskLayoutBase(id) {}

    // A wrong application changes the logged text, so the comparison of g_calls fails, and an
    // answer prepared for "Init" is no longer found.
    int32_t Init() override {
        // The application is stored before Init runs.
        return Note(GetApp() == kApp ? "Init" : "Init without app");
    }
    int32_t LateStartHook() override { return Note("LateStartHook"); }
    int32_t PrepareQuit() override { return Note("PrepareQuit"); }
    int32_t CreatePalettes() override { return Note("CreatePalettes"); }
    int32_t StartHook() override { return Note("StartHook"); }
    int32_t ReadConfiguration() override { return Note("ReadConfiguration"); }
    void Logout() override { Record("Logout"); }
    void LoadState(ConfigW &) override { Record("LoadState"); }
    void SaveState(ConfigW &) override { Record("SaveState"); }
    void FillFeatureTable(IxPaletteSetConfig &) override { Record("FillFeatureTable"); }
    // The id 77 matches the reference that the CheckDocument case passes in; another document
    // would show up in the log as a different text.
    int32_t CheckDocument(const IxUIDRef &document, ZTObjArr &, ZTObjArr &) override {
        return Note(document.GetId() == 77 ? "CheckDocument" : "CheckDocument of another document");
    }

protected:
    // Logs before it looks up the answer, so the module that stops a loop is itself in the log.
    // With {1002, "StartHook"} set to 0x70042, it logs "1002 StartHook" and returns 0x70042.
    int32_t Note(const std::string &hook) {
        g_calls.push_back(std::to_string(GetModuleId()) + " " + hook);
        auto found = g_answers.find({GetModuleId(), hook});
        return found == g_answers.end() ? 0 : found->second;
    }
    // Does not consult g_answers: an answer set for "Logout" has no effect, since that hook has no
    // result to return.
    void Record(const std::string &hook) { g_calls.push_back(std::to_string(GetModuleId()) + " " + hook); }
};

// Test doubles of two contracts, and a module registered under ModConfig's id that does not
// implement its contract.
class FakeModConfig : public RecordingModule, public testsupport::ConfigModuleDouble {
public:
    FakeModConfig() : RecordingModule(ModuleIds::kModConfig) {}
};

// The first base supplies the id and the registration, the second the contract that ModTablePtr
// asks for.
class FakeModTable : public RecordingModule, public testsupport::TableModuleDouble {
public:
    FakeModTable() : RecordingModule(ModuleIds::kModTable) {}
};

class NotAContract : public RecordingModule {
public:
    NotAContract() : RecordingModule(ModuleIds::kModConfig) {}
};

// Taking the id as a template argument leaves a constructor without parameters, which Make needs.
template <int32_t Id> class Plain : public RecordingModule {
public:
    Plain() : RecordingModule(Id) {}
};

// Counts what the makers made.
int32_t g_made = 0;
// Counts in the constructor, because making a module calls no hook and so leaves no trace in
// g_calls.
template <int32_t Id> class Counted : public Plain<Id> {
public:
    Counted() { ++g_made; }
};

// Registers a module while the Init loop runs, as ModCompUI::Init makes its helper.
class MakesHelperOnInit : public RecordingModule {
public:
    MakesHelperOnInit() : RecordingModule(ModuleIds::kModCompUI) {}
    int32_t Init() override {
        // Joins the end of the list that the Init loop is walking, so the loop reaches it only if
        // it does not fix the count beforehand.
        new Plain<ModuleIds::kEditComponentHelperUI>();
        return RecordingModule::Init();
    }
};

// Instantiations serve as plain makers. The nothrow new turns a failed allocation into null, the
// answer that the factory reports as ZTErr::ALLOCERR.
template <class M> ModVeskLayoutBase *Make() {
    return new (std::nothrow) M();
}
// Stands for a maker that failed. This differs from an empty slot, which is skipped without an
// error.
ModVeskLayoutBase *MakeNothing() {
    return nullptr;
}
// Keeps its argument in g_given so that the test can compare it by address with the registered
// table module.
ModVeskLayoutBase *MakeTableUI(ModVeskLayoutBase *given) {
    g_given = given;
    return new (std::nothrow) Plain<ModuleIds::kModTableUI>();
}

class ModuleFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        g_answers.clear();
        g_given = nullptr;
        g_made = 0;
        manager = std::make_unique<IxModuleManager>();
        // Must follow each change of manager, since Session hands out this raw pointer and not the
        // one the fixture owns.
        g_manager = manager.get();
        // Whatever start-up filled, each test starts from an empty factory table.
        for (int32_t i = 0; i < kModuleFactoryRowCount; ++i) {
            const ModuleFactoryRow &row = kModuleFactoryRows[i];
            // A row has one of the two slot pointers set, so a null maker means that givenMaker
            // can be dereferenced. The guards are stored in the fixture to last for the whole
            // test, in two vectors because the slot types differ.
            if (row.maker)
                plain.push_back(std::make_unique<testsupport::ScopedSlot<ModuleMaker>>(*row.maker));
            else
                given.push_back(std::make_unique<testsupport::ScopedSlot<GivenModuleMaker>>(*row.givenMaker));
        }
    }
    void TearDown() override {
        // g_manager still holds the old address during the reset and is cleared right after it, so
        // no later lookup gets a dangling pointer.
        manager.reset();
        g_manager = nullptr;
    }

    // Keeps the manager's list order, so one comparison checks which modules were made and in what
    // sequence.
    std::vector<int32_t> RegisteredIds() const {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < manager->GetCount(); ++i)
            ids.push_back(manager->GetAt(i)->GetModuleId());
        return ids;
    }

    std::unique_ptr<IxModuleManager> manager;
    // Installed when the fixture is constructed, ahead of SetUp, so lookups already go through
    // Session when the first module is made.
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    std::vector<std::unique_ptr<testsupport::ScopedSlot<ModuleMaker>>> plain;
    std::vector<std::unique_ptr<testsupport::ScopedSlot<GivenModuleMaker>>> given;
};

TEST_F(ModuleFrameworkTest, TheTableHoldsEveryMadeModuleOnceInTheStartUpOrder) {
    // The core list begins with the settings module and ends with export, the user-interface list
    // follows from the context module to the sections module, then the automat.
    ASSERT_EQ(kModuleFactoryRowCount, 49);
    EXPECT_STREQ(kModuleFactoryRows[0].className, "ModConfig");
    EXPECT_STREQ(kModuleFactoryRows[17].className, "ModExport");
    EXPECT_STREQ(kModuleFactoryRows[18].className, "ModContext");
    EXPECT_STREQ(kModuleFactoryRows[47].className, "ModSectionUI");
    EXPECT_STREQ(kModuleFactoryRows[48].className, "ModAutomatOld");
    std::map<int32_t, int32_t> seen;
    for (int32_t i = 0; i < kModuleFactoryRowCount; ++i) {
        const ModuleFactoryRow &row = kModuleFactoryRows[i];
        // The map starts a new id at 0 and the postfix increment yields the old value, so a second
        // row with the same id yields 1 and fails.
        EXPECT_EQ(seen[row.moduleId]++, 0) << row.className;
        EXPECT_NE(row.moduleId, ModuleIds::kEditComponentHelperUI) << "made by ModCompUI, not by start-up";
        // Demands exactly one maker slot per row: with both null or both set, the two sides
        // differ.
        EXPECT_EQ(row.maker == nullptr, row.givenMaker != nullptr) << row.className;
        // Rows 0 to 17 are core, 18 to 47 user interface and 48 the last list: 18 + 30 + 1 = 49.
        EXPECT_EQ(row.list, i < 18   ? ModuleList::Core
                            : i < 48 ? ModuleList::UserInterface
                                     : ModuleList::After)
            << row.className;
    }
    EXPECT_EQ(&ModTableUIMakerSlot, kModuleFactoryRows[27].givenMaker);
    // givenId names the module whose object is handed to the row's maker, so that module's row has
    // to come earlier in the table.
    EXPECT_EQ(kModuleFactoryRows[27].givenId, ModuleIds::kModTable);
}

TEST_F(ModuleFrameworkTest, FilledSlotsAreMadeInTableOrderAndEmptyOnesSkipped) {
    // Filled out of order, and with holes: the automat, a user-interface module, two core ones.
    ZTHookSlotAccess::Fill(ModAutomatOldMakerSlot, &Make<Plain<ModuleIds::kModAutomatOld>>);
    ZTHookSlotAccess::Fill(ModDokuUIMakerSlot, &Make<Plain<ModuleIds::kModDokuUI>>);
    ZTHookSlotAccess::Fill(ModExportMakerSlot, &Make<Plain<ModuleIds::kModExport>>);
    ZTHookSlotAccess::Fill(ModConfigMakerSlot, &Make<FakeModConfig>);
    // The other 45 of the 49 slots are empty, and the result is still 0.
    ASSERT_EQ(ModuleFactory::CreateModules(), 0);
    EXPECT_EQ(RegisteredIds(), (std::vector<int32_t>{ModuleIds::kModConfig, ModuleIds::kModExport,
                                                     ModuleIds::kModDokuUI, ModuleIds::kModAutomatOld}));
}

TEST_F(ModuleFrameworkTest, TheTableUserInterfaceModuleIsHandedTheTableModuleMadeBeforeIt) {
    ZTHookSlotAccess::Fill(ModTableUIMakerSlot, &MakeTableUI);
    // A missing table module is no error for the factory: the result is 0 and g_given stays null.
    ASSERT_EQ(ModuleFactory::CreateModules(), 0);
    EXPECT_EQ(g_given, nullptr) << "no table module was made";
    // Drops what the first run registered; otherwise the count below would include it. The
    // ModTableUI slot keeps its maker for the second run.
    manager = std::make_unique<IxModuleManager>();
    g_manager = manager.get();

    ZTHookSlotAccess::Fill(ModTableMakerSlot, &Make<FakeModTable>);
    ASSERT_EQ(ModuleFactory::CreateModules(), 0);
    ASSERT_EQ(manager->GetCount(), 2);
    EXPECT_EQ(g_given, manager->GetAt(0));
    EXPECT_EQ(g_given->GetModuleId(), ModuleIds::kModTable);
}

TEST_F(ModuleFrameworkTest, AMakerOutOfMemoryEndsTheChainWithTheModulesMadeSoFarRegistered) {
    struct Case {
        ZTHookSlot<ModuleMaker> *failing;
        std::vector<int32_t> registered;
    };
    // Each list is what precedes the failing slot in the table. If the context maker fails,
    // settings and table are registered, while debug and automat are not tried.
    const Case cases[] = {
        {&ModTableMakerSlot, {ModuleIds::kModConfig}},
        {&ModContextMakerSlot, {ModuleIds::kModConfig, ModuleIds::kModTable}},
        {&ModAutomatOldMakerSlot,
         {ModuleIds::kModConfig, ModuleIds::kModTable, ModuleIds::kModContext, ModuleIds::kModDebug}},
    };
    for (const Case &c : cases) {
        manager = std::make_unique<IxModuleManager>();
        g_manager = manager.get();
        // The slots are filled again for each case, because the previous one left MakeNothing in
        // one of them.
        ZTHookSlotAccess::Fill(ModConfigMakerSlot, &Make<FakeModConfig>);
        ZTHookSlotAccess::Fill(ModTableMakerSlot, &Make<FakeModTable>);
        ZTHookSlotAccess::Fill(ModContextMakerSlot, &Make<Plain<ModuleIds::kModContext>>);
        ZTHookSlotAccess::Fill(ModAutomatOldMakerSlot, &Make<Plain<ModuleIds::kModAutomatOld>>);
        ZTHookSlotAccess::Fill(ModDebugMakerSlot, &Make<Plain<ModuleIds::kModDebug>>);
        // Has to come after the other fills, as it overwrites one of them.
        ZTHookSlotAccess::Fill(*c.failing, &MakeNothing);
        EXPECT_EQ(ModuleFactory::CreateModules(), ZTErr::ALLOCERR) << c.failing->Name();
        EXPECT_EQ(RegisteredIds(), c.registered) << c.failing->Name();
    }
}

TEST_F(ModuleFrameworkTest, TheUserInterfaceListAnswersOneOrZeroAsTheStartUpChainExpects) {
    // Here 1 means success, the reverse of CreateModules, where 0 does. A list of empty slots
    // counts as success too.
    EXPECT_EQ(ModuleFactory::CreateUIModules(nullptr), 1);
    ZTHookSlotAccess::Fill(ModLogMakerSlot, &Make<Plain<ModuleIds::kModLog>>);
    ZTHookSlotAccess::Fill(ModBatchMakerSlot, &MakeNothing);
    ZTHookSlotAccess::Fill(ModCorrMakerSlot, &Make<Plain<ModuleIds::kModCorr>>);
    // The log module is made, the batch maker fails, and the correction module after it is not
    // tried. What was made before the failure stays registered.
    EXPECT_EQ(ModuleFactory::CreateUIModules(nullptr), 0);
    EXPECT_EQ(RegisteredIds(), (std::vector<int32_t>{ModuleIds::kModLog}));
}

TEST_F(ModuleFrameworkTest, HandlesAnswerTheRegisteredContractOrNull) {
    EXPECT_EQ(ModConfigPtr().Get(), nullptr);
    auto *wrong = new NotAContract();
    EXPECT_EQ(ModConfigPtr().Get(), nullptr) << "registered under the id, but not the contract";
    // Deleting a module takes it out of the manager. Left in place, it would remain the first
    // match for the id and hide the real one.
    delete wrong;
    auto *config = new FakeModConfig();
    auto *second = new FakeModConfig();
    // The cast moves the pointer to the contract base inside the object, which is the address the
    // handle answers.
    EXPECT_EQ(ModConfigPtr().Get(), static_cast<IModConfig *>(config)) << "the first registered of the id";
    EXPECT_FALSE(ModTablePtr());
    delete config;
    EXPECT_EQ(ModConfigPtr().Get(), static_cast<IModConfig *>(second));
    // Without a module manager every handle is null.
    g_manager = nullptr;
    EXPECT_FALSE(ModConfigPtr());
    g_manager = manager.get();
    // The second module stayed registered all along; only the way to the manager was cut.
    EXPECT_TRUE(ModConfigPtr());
}

TEST_F(ModuleFrameworkTest, InitStoresTheAppFirstStopsAtTheFirstErrorAndReachesModulesMadeDuringTheLoop) {
    new Plain<ModuleIds::kModConfig>();
    new MakesHelperOnInit();
    new Plain<ModuleIds::kModDebug>();
    ASSERT_EQ(ModuleHooks::Init(kApp), 0);
    // The helper (1047) comes last although it was made during the Init of 1005, since it was
    // registered behind 1038.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"1013 Init", "1005 Init", "1038 Init", "1047 Init"}));

    g_calls.clear();
    g_answers[{ModuleIds::kModCompUI, "Init"}] = 0x70042;
    EXPECT_EQ(ModuleHooks::Init(kApp), 0x70042);
    // The error code comes back unchanged, and the modules registered behind 1005 are not called.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"1013 Init", "1005 Init"}));
}

TEST_F(ModuleFrameworkTest, EachLoopStopsAtTheFirstNonZeroCodeOrCallsEveryModule) {
    struct Case {
        const char *hook;
        // The lambdas bring calls with different parameters and results to one signature. Those
        // for loops without a code return 0.
        int32_t (*run)();
        bool stops;
    };
    const Case cases[] = {
        {"LateStartHook", [] { return ModuleHooks::LateStartHook(); }, true},
        {"PrepareQuit", [] { return ModuleHooks::PrepareQuit(); }, true},
        {"CreatePalettes", [] { return ModuleHooks::CreatePalettes(); }, true},
        {"StartHook", [] { return ModuleHooks::StartHook(); }, true},
        {"ReadConfiguration", [] { return ModuleHooks::ReadConfiguration(); }, true},
        {"Logout",
         [] {
             ModuleHooks::Logout();
             return 0;
         },
         false},
        {"CheckDocument",
         [] {
             ZTObjArr rules, results;
             ModuleHooks::CheckDocument(IxUIDRef(1, 77), rules, results);
             return 0;
         },
         false},
    };
    // The ids run 1013, 1002, 1004, so the expected log can only come from registration order, not
    // from sorting by id.
    new Plain<ModuleIds::kModConfig>();
    new Plain<ModuleIds::kModDoku>();
    new Plain<ModuleIds::kModComp>();
    for (const Case &c : cases) {
        g_calls.clear();
        g_answers.clear();
        // The middle module fails, which tells the two kinds of loop apart: a stopping one logs
        // two calls, the other three.
        g_answers[{ModuleIds::kModDoku, c.hook}] = 0x70042;
        const int32_t err = c.run();
        const std::string hook = std::string(" ") + c.hook;
        std::vector<std::string> expected{"1013" + hook, "1002" + hook};
        if (!c.stops)
            expected.push_back("1004" + hook);
        EXPECT_EQ(err, c.stops ? 0x70042 : 0) << c.hook;
        EXPECT_EQ(g_calls, expected) << c.hook;
    }
}

TEST_F(ModuleFrameworkTest, TheLoginProgressAdvancesOncePerModuleAsked) {
    new Plain<ModuleIds::kModConfig>();
    new Plain<ModuleIds::kModDoku>();
    new Plain<ModuleIds::kModComp>();
    g_answers[{ModuleIds::kModDoku, "ReadConfiguration"}] = 5;
    int32_t steps = 0;
    EXPECT_EQ(ModuleHooks::ReadConfiguration([&steps] { ++steps; }), 5);
    // The step is also taken for the module that fails: settings and 1002 make two, and 1004 is
    // not asked.
    EXPECT_EQ(steps, 2);
}

TEST_F(ModuleFrameworkTest, StateAndFeatureLoopsAskNoModuleWithoutAnIniConfiguration) {
    new Plain<ModuleIds::kModConfig>();
    new Plain<ModuleIds::kModColor>();
    IxPaletteSetConfig table;
    ModuleHooks::LoadState(nullptr);
    ModuleHooks::SaveState(nullptr);
    ModuleHooks::FillFeatureTable(nullptr, table);
    EXPECT_TRUE(g_calls.empty());

    ConfigW ini("module-framework-test-unused");
    ModuleHooks::LoadState(&ini);
    ModuleHooks::SaveState(&ini);
    ModuleHooks::FillFeatureTable(&ini, table);
    // The calls are grouped by loop, two modules in each of three. The ini decides whether
    // FillFeatureTable runs at all, though the hook itself receives only the table.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"1013 LoadState", "1044 LoadState", "1013 SaveState", "1044 SaveState",
                                                 "1013 FillFeatureTable", "1044 FillFeatureTable"}));
}

TEST_F(ModuleFrameworkTest, WithoutAModuleManagerNothingIsMadeOrCalled) {
    g_manager = nullptr;
    ZTHookSlotAccess::Fill(ModConfigMakerSlot, &Make<Counted<ModuleIds::kModConfig>>);
    ZTHookSlotAccess::Fill(ModLogMakerSlot, &Make<Counted<ModuleIds::kModLog>>);
    EXPECT_EQ(ModuleFactory::CreateModules(), 0);
    // With no manager the list still answers 1, so start-up does not take this for a failure.
    EXPECT_EQ(ModuleFactory::CreateUIModules(nullptr), 1);
    EXPECT_EQ(g_made, 0) << "a module made without a manager would be owned by nobody";
    // Constructed while there is no manager, so it is in no list: the loops pass it by, and the
    // test must delete it itself.
    auto *orphan = new Plain<ModuleIds::kModDoku>();
    EXPECT_EQ(ModuleHooks::Init(kApp), 0);
    EXPECT_EQ(ModuleHooks::StartHook(), 0);
    EXPECT_TRUE(g_calls.empty());
    delete orphan;
    g_manager = manager.get();
}

} // namespace module_framework_test
