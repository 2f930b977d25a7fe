// The document update: which steps run in which order under the document's flags, the modules'
// switches, the customer edition and the update flag; how a failing step stops the rest but the
// brackets and the context; its progress; and the conditions as a loaded document of the demo
// database and its central configuration give them.
#include "app/contracts/ConfigData.h"
#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModExport.h"
#include "app/core/CmdSetColor2White.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/LBArray.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTString.h"
#include "datamodel/aquData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "modules/fields/CmdFeaturePoints.h"
#include "modules/compcmds/CmdAutoGroupComponent.h"
#include "modules/compcmds/CmdAutoPlace.h"
#include "modules/compcmds/CmdSaveAllComps.h"
#include "modules/compcmds/CmdShowHideCompBoxes.h"
#include "modules/compcmds/CmdUpdateCopytexts.h"
#include "modules/documents/CmdUpdateDoc.h"
#include "managers/impl/IDocumentRightsMgr.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/AutomatOldModuleDouble.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/ConfigModuleDouble.h"
#include "tests/support/DemoSession.h"
#include "modules/export/ModExport.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace cmd_update_doc_test {

using Step = CmdUpdateDoc::Step;
using Conditions = CmdUpdateDoc::Conditions;

constexpr int32_t kFlyer = 610;

class UpdateApp : public VeskLayoutAppImpl {
public:
    explicit UpdateApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }

private:
    DataModelFactory *m_factory;
};

// The update with its conditions scripted and its steps recorded, each answering its scripted
// code (0 unless given).
class RecordedUpdate : public CmdUpdateDoc {
public:
    using CmdUpdateDoc::CmdUpdateDoc;
    Conditions given;
    std::map<Step, int32_t> answers;
    std::vector<Step> ran;

protected:
    int32_t ReadConditions(Conditions &conditions) override {
        conditions = given;
        return 0;
    }
    int32_t RunStep(Step step) override {
        ran.push_back(step);
        const auto answer = answers.find(step);
        return answer == answers.end() ? 0 : answer->second;
    }
};

// The colour step as the update runs it; every other step is recorded only.
class ColourUpdate : public RecordedUpdate {
public:
    using RecordedUpdate::RecordedUpdate;

protected:
    int32_t RunStep(Step step) override {
        if (step != Step::SetColor2White)
            return RecordedUpdate::RunStep(step);
        ran.push_back(step);
        return CmdUpdateDoc::RunStep(step);
    }
};

// What the command path was handed, answering the scripted code.
struct HandedCommand {
    int32_t count = 0;
    int32_t kind = 0;
    int32_t flags = -1;
    int16_t plain = -1;
    int32_t answer = 0;
};
HandedCommand g_handed;

int32_t TakeCommand(const IxUIDRef &, IxCommand *command, int16_t plain) {
    ++g_handed.count;
    g_handed.kind = command->GetKind();
    g_handed.plain = plain;
    if (const auto *colours = dynamic_cast<const CmdSetColor2White *>(command))
        g_handed.flags = colours->GetFlags();
    delete command;
    return g_handed.answer;
}

IxModuleManager *g_updateModules = nullptr;

IxSessionData UpdateSession() {
    IxSessionData data;
    data.moduleManager = [] { return g_updateModules; };
    return data;
}

// The percentages the update shows, and its begin and end.
class RecordedProgress : public ZTNotify {
public:
    int32_t Notify(const char *, int16_t value) override {
        values.push_back(value);
        return 0;
    }
    int16_t GetShowLevel() override { return 2; }
    void Show(int32_t) override {}
    void Hide() override {}
    void SetHostBarFlag(int32_t) override {}
    int32_t WasCancelled() override { return 0; }
    std::vector<int16_t> values;
};

// Every condition that lets a step run.
Conditions AllOn() {
    Conditions c;
    c.deleteMasters = c.recovered = c.saveComponents = c.assetKeys = c.fileManager = 1;
    c.placementRules = c.priceLabelExchange = c.updatePlaceholders = c.automaticComponents = 1;
    c.autoPlace = c.updateImages = c.resolveOverflow = c.contextDiffers = c.autoGroup = 1;
    c.outputOptions = 0;
    return c;
}

std::string Names(const std::vector<Step> &steps) {
    std::string out;
    for (Step step : steps)
        out += std::to_string(static_cast<int32_t>(step)) + " ";
    return out;
}

class CmdUpdateDocTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        app = std::make_unique<UpdateApp>(factory);
        // The flyer's document object as the open builds it, before anything is loaded into it.
        owned.reset(new Document(ObjectModel(), dvfKeyObj(kFlyer), kavKeyObj(110), kavKeyObj(110)));
        ASSERT_NE(owned, nullptr);
        document = owned.get();
    }
    void TearDown() override {
        owned.reset();
        app.reset();
        EditorSession::TearDown();
    }
    // A fresh update of the document (the host runs it as a command of its own; here it
    // is done in place, so the nested commands are the recorded steps).
    std::unique_ptr<RecordedUpdate> Update(const Conditions &given, int32_t update = 1) {
        auto command = std::make_unique<RecordedUpdate>(app.get());
        command->SetDocument(document);
        command->SetUpdate(update);
        command->given = given;
        return command;
    }
    std::unique_ptr<UpdateApp> app;
    std::unique_ptr<Document> owned;
    Document *document = nullptr;
};

// With every switch on, every step of the default edition runs once, in the update's order; the
// edition steps only in their edition.
TEST_F(CmdUpdateDocTest, EveryStepRunsInOrderAndTheEditionStepsOnlyInTheirEdition) {
    const std::vector<Step> common = {Step::DeleteMasterSpreads,
                                      Step::HandleRecoveredDocument,
                                      Step::HideAssetKeys,
                                      Step::ApplyPlacementRules,
                                      Step::CheckComponentSlugs,
                                      Step::ExchangePriceLabels,
                                      Step::PreloadImages,
                                      Step::SwitchFilesOff,
                                      Step::UpdateAllComps,
                                      Step::UpdateAutoComps,
                                      Step::UpdateAllCopytexts,
                                      Step::AutoPlace,
                                      Step::UpdateAllCompsOrder,
                                      Step::UpdateAllFields,
                                      Step::UpdateTables,
                                      Step::UpdateAllImages,
                                      Step::SwitchFilesOn,
                                      Step::EnlargeAutoComps,
                                      Step::ResolveOverflow,
                                      Step::ShowHideCompBoxes,
                                      Step::SetContextDocument,
                                      Step::ShowAssetKeys,
                                      Step::SetColor2White,
                                      Step::SaveAllComps,
                                      Step::AutoGroup};
    struct Case {
        int16_t customer;
        Step extra;
        Step after; // the extra step comes right after this one
    } cases[] = {
        {12, Step::UpdateReducedPrices, Step::CheckComponentSlugs},
        {16, Step::DornafelUpdate, Step::UpdateTables},
        {9, Step::UpdateFeaturePoints, Step::EnlargeAutoComps},
        {14, Step::SetAutoHyphenation, Step::EnlargeAutoComps},
    };
    auto none = Update(AllOn());
    ASSERT_EQ(none->Do(), 0);
    EXPECT_EQ(Names(none->ran), Names(common));
    for (const Case &c : cases) {
        Conditions given = AllOn();
        given.customer = c.customer;
        auto command = Update(given);
        ASSERT_EQ(command->Do(), 0);
        std::vector<Step> want = common;
        for (size_t i = 0; i < want.size(); ++i)
            if (want[i] == c.after) {
                want.insert(want.begin() + static_cast<std::ptrdiff_t>(i) + 1, c.extra);
                break;
            }
        EXPECT_EQ(Names(command->ran), Names(want)) << "customer " << c.customer;
    }
    // The reduced prices also need the right to update the placeholders.
    Conditions noRight = AllOn();
    noRight.customer = 12;
    noRight.updatePlaceholders = 0;
    auto command = Update(noRight);
    ASSERT_EQ(command->Do(), 0);
    EXPECT_EQ(Names(command->ran), Names(common));
}

// The switches that leave single steps out, the update flag 0, and what each leaves standing.
TEST_F(CmdUpdateDocTest, SwitchesAndTheUpdateFlagLeaveOutTheirStepsOnly) {
    struct Case {
        const char *what;
        void (*change)(Conditions &);
        int32_t update;
        std::vector<Step> gone;
    } cases[] = {
        {"no update",
         [](Conditions &) {},
         0,
         {Step::ApplyPlacementRules, Step::ExchangePriceLabels, Step::PreloadImages, Step::UpdateAllComps,
          Step::UpdateAutoComps, Step::UpdateAllCopytexts, Step::AutoPlace, Step::UpdateAllCompsOrder,
          Step::UpdateAllFields, Step::UpdateTables, Step::UpdateAllImages, Step::EnlargeAutoComps,
          Step::ShowHideCompBoxes, Step::SetColor2White, Step::SaveAllComps}},
        {"offline document",
         [](Conditions &c) { c.offline = 1; },
         1,
         {Step::HandleRecoveredDocument, Step::CheckComponentSlugs}},
        {"debug documents queued",
         [](Conditions &c) { c.debugQueued = 1; },
         1,
         {Step::UpdateAllComps, Step::UpdateAllCopytexts}},
        {"automation", [](Conditions &c) { c.automation = 1; }, 1, {Step::UpdateAutoComps, Step::AutoGroup}},
        {"component boxes as they are", [](Conditions &c) { c.outputOptions = 0x07; }, 1, {Step::ShowHideCompBoxes}},
        {"colours as they are", [](Conditions &c) { c.outputOptions = 0x30; }, 1, {Step::SetColor2White}},
        {"the default output options",
         [](Conditions &c) { c.outputOptions = 0x37; },
         1,
         {Step::ShowHideCompBoxes, Step::SetColor2White}},
        {"no image right: the file switches still bracket",
         [](Conditions &c) { c.updateImages = 0; },
         1,
         {Step::UpdateAllImages}},
        {"no file manager", [](Conditions &c) { c.fileManager = 0; }, 1, {Step::SwitchFilesOff, Step::SwitchFilesOn}},
        {"no asset keys", [](Conditions &c) { c.assetKeys = 0; }, 1, {Step::HideAssetKeys, Step::ShowAssetKeys}},
        {"not a recovered document", [](Conditions &c) { c.recovered = 0; }, 1, {Step::HandleRecoveredDocument}},
        {"no components to save", [](Conditions &c) { c.saveComponents = 0; }, 1, {Step::SaveAllComps}},
        {"context already the document's", [](Conditions &c) { c.contextDiffers = 0; }, 1, {Step::SetContextDocument}},
        {"no automatic components",
         [](Conditions &c) { c.automaticComponents = 0; },
         1,
         {Step::UpdateAutoComps, Step::EnlargeAutoComps}},
    };
    auto all = Update(AllOn());
    ASSERT_EQ(all->Do(), 0);
    for (const Case &c : cases) {
        Conditions given = AllOn();
        c.change(given);
        auto command = Update(given, c.update);
        ASSERT_EQ(command->Do(), 0) << c.what;
        std::vector<Step> want;
        for (Step step : all->ran)
            if (std::find(c.gone.begin(), c.gone.end(), step) == c.gone.end())
                want.push_back(step);
        EXPECT_EQ(Names(command->ran), Names(want)) << c.what;
    }
}

// The recovered document's handling marks the document for saving its components; the save at
// the end follows that mark although the document was not marked when the update began.
class RecoveringUpdate : public RecordedUpdate {
public:
    using RecordedUpdate::RecordedUpdate;
    Document *marks = nullptr;

protected:
    int32_t RunStep(Step step) override {
        if (step == Step::HandleRecoveredDocument && marks)
            marks->SetMarked(8, 1);
        return RecordedUpdate::RunStep(step);
    }
};

TEST_F(CmdUpdateDocTest, TheComponentsAreSavedWhenTheRecoveredDocumentsHandlingMarksThem) {
    for (const int32_t recovered : {1, 0}) {
        document->SetMarked(8, 0);
        RecoveringUpdate command(app.get());
        command.SetDocument(document);
        command.given = AllOn();
        command.given.recovered = recovered;
        command.given.saveComponents = 0;
        command.marks = document;
        ASSERT_EQ(command.Do(), 0);
        const bool saved = std::find(command.ran.begin(), command.ran.end(), Step::SaveAllComps) != command.ran.end();
        EXPECT_EQ(saved, recovered == 1) << recovered;
    }
    document->SetMarked(8, 0);
}

// A failing step ends every later step but the file switches and the context, and is the
// result; in the first three steps a later success replaces an earlier failure.
TEST_F(CmdUpdateDocTest, AFailureStopsTheRestButTheBracketsAndTheContext) {
    auto command = Update(AllOn());
    command->answers[Step::UpdateAllComps] = 0x70011;
    EXPECT_EQ(command->Do(), 0x70011);
    const std::vector<Step> want = {Step::DeleteMasterSpreads, Step::HandleRecoveredDocument, Step::HideAssetKeys,
                                    Step::ApplyPlacementRules, Step::CheckComponentSlugs,     Step::ExchangePriceLabels,
                                    Step::PreloadImages,       Step::SwitchFilesOff,          Step::UpdateAllComps,
                                    Step::SwitchFilesOn,       Step::SetContextDocument};
    EXPECT_EQ(Names(command->ran), Names(want));

    auto early = Update(AllOn());
    early->answers[Step::DeleteMasterSpreads] = 0x90002;
    EXPECT_EQ(early->Do(), 0);
    EXPECT_EQ(early->ran.back(), Step::AutoGroup);

    auto last = Update(AllOn());
    last->answers[Step::HideAssetKeys] = 0x90002;
    EXPECT_EQ(last->Do(), 0x90002);
    EXPECT_EQ(Names(last->ran), Names({Step::DeleteMasterSpreads, Step::HandleRecoveredDocument, Step::HideAssetKeys,
                                       Step::SwitchFilesOff, Step::SwitchFilesOn, Step::SetContextDocument}));
}

// The colour step hands the colour command to the command path, nested, with the document's
// output options as its mode; its failure is the update's and stops the component save.
TEST_F(CmdUpdateDocTest, TheColourStepRunsTheColourCommandWithTheOutputOptions) {
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &TakeCommand};
    struct Case {
        int32_t options;
        int32_t answer;
    } cases[] = {{0x17, 0}, {0x27, 0}, {0x00, 0x90005}};
    for (const Case &c : cases) {
        g_handed = HandedCommand();
        g_handed.answer = c.answer;
        Conditions given = AllOn();
        given.outputOptions = c.options;
        auto update = std::make_unique<ColourUpdate>(app.get());
        update->SetDocument(document);
        update->given = given;
        EXPECT_EQ(update->Do(), c.answer) << c.options;
        EXPECT_EQ(g_handed.count, 1) << c.options;
        EXPECT_EQ(g_handed.kind, CmdSetColor2White::kKind) << c.options;
        EXPECT_EQ(g_handed.flags, c.options);
        EXPECT_EQ(g_handed.plain, 1);
        const bool saved = std::find(update->ran.begin(), update->ran.end(), Step::SaveAllComps) != update->ran.end();
        EXPECT_EQ(saved, c.answer == 0) << c.options;
    }
}

// The update's steps as it runs them, each reached alone.
class StepUpdate : public CmdUpdateDoc {
public:
    using CmdUpdateDoc::CmdUpdateDoc;
    int32_t Run(Step step) { return RunStep(step); }
};

// What the command path was handed, by class.
std::vector<std::string> g_nested;
int32_t NameCommand(const IxUIDRef &, IxCommand *command, int16_t plain) {
    const char *name = dynamic_cast<CmdUpdateAllCopytexts *>(command)    ? "CmdUpdateAllCopytexts"
                       : dynamic_cast<CmdAutoPlace *>(command)           ? "CmdAutoPlace"
                       : dynamic_cast<CmdShowHideCompBoxes *>(command)   ? "CmdShowHideCompBoxes"
                       : dynamic_cast<CmdSaveAllComps *>(command)        ? "CmdSaveAllComps"
                       : dynamic_cast<CmdAutoGroupComponent *>(command)  ? "CmdAutoGroupComponent"
                       : dynamic_cast<CmdUpdateFeaturePoints *>(command) ? "CmdUpdateFeaturePoints"
                                                                         : "other";
    std::string entry = name;
    if (const auto *group = dynamic_cast<CmdAutoGroupComponent *>(command))
        for (int32_t i = 0; i < group->GetKinds().GetCount(); ++i)
            entry += " " + std::to_string(group->GetKinds().GetAt(i));
    g_nested.push_back(entry + (plain == 1 ? "" : " (not nested)"));
    delete command;
    return 0;
}

// The components module as far as the recovered-document step asks it.
class RecoveringComponents : public IxModule, public testsupport::CompModuleDouble {
public:
    RecoveringComponents() : IxModule(1004) {}
    int32_t HandleRecoveredDocument(const IxUIDRef &, Document &documentObject) override {
        handed.push_back(&documentObject);
        return answer;
    }
    std::vector<Document *> handed;
    int32_t answer = 0;
};

// The steps whose work is a component command (or the feature points') hand the command path one
// such command, nested;
// the automatic grouping takes the kinds of "Components"/"AutoGroupOnOpen". The recovered
// document goes to the components module, whose answer is the step's; without the module the
// step does nothing.
TEST_F(CmdUpdateDocTest, TheComponentStepsRunTheirCommandsAndTheRecoveredDocumentGoesToTheComponentsModule) {
    Sql("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = 'Components' AND cnftagc = 'AutoGroupOnOpen'");
    Sql("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Components', 'AutoGroupOnOpen', "
        "'1,3')");
    ClientCentralConfigMgr(factory).Clear();
    StepUpdate update(app.get());
    update.SetDocument(document);
    const std::pair<Step, const char *> steps[] = {
        {Step::UpdateAllCopytexts, "CmdUpdateAllCopytexts"}, {Step::AutoPlace, "CmdAutoPlace"},
        {Step::ShowHideCompBoxes, "CmdShowHideCompBoxes"},   {Step::SaveAllComps, "CmdSaveAllComps"},
        {Step::AutoGroup, "CmdAutoGroupComponent 1 3"},      {Step::UpdateFeaturePoints, "CmdUpdateFeaturePoints"},
    };
    {
        testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &NameCommand};
        for (const auto &[step, name] : steps) {
            g_nested.clear();
            EXPECT_EQ(update.Run(step), 0) << name;
            EXPECT_EQ(g_nested, std::vector<std::string>{name});
        }
    }

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, UpdateSession};
    IxModuleManager modules;
    g_updateModules = &modules;
    EXPECT_EQ(update.Run(Step::HandleRecoveredDocument), 0);
    {
        RecoveringComponents components;
        components.answer = 0xE0018;
        EXPECT_EQ(update.Run(Step::HandleRecoveredDocument), 0xE0018);
        EXPECT_EQ(components.handed, std::vector<Document *>{document});
    }
    g_updateModules = nullptr;
}

// The pictures module as the asset-key steps meet it: what it was told, and its answer.
class KeyPictures : public IxModule, public testsupport::PictModuleDouble {
public:
    KeyPictures() : IxModule(1009) {}
    int32_t ShowImageKeys(const IxUIDRef &) override { return Called("show"); }
    int32_t HideImageKeys(const IxUIDRef &) override { return Called("hide"); }
    int32_t Called(const char *what) {
        calls.emplace_back(what);
        return answer;
    }
    std::vector<std::string> calls;
    int32_t answer = 0;
};

// The update hides the asset keys before its work and shows them again after it through the
// pictures module, whose error it takes; without the module both steps do nothing.
TEST_F(CmdUpdateDocTest, TheAssetKeyStepsHideAndShowTheKeysThroughThePicturesModule) {
    StepUpdate update(app.get());
    update.SetDocument(document);
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, UpdateSession};
    IxModuleManager modules;
    g_updateModules = &modules;
    EXPECT_EQ(update.Run(Step::HideAssetKeys), 0);
    EXPECT_EQ(update.Run(Step::ShowAssetKeys), 0);
    {
        KeyPictures pictures;
        EXPECT_EQ(update.Run(Step::HideAssetKeys), 0);
        EXPECT_EQ(update.Run(Step::ShowAssetKeys), 0);
        pictures.answer = 0x70019;
        EXPECT_EQ(update.Run(Step::ShowAssetKeys), 0x70019);
        EXPECT_EQ(pictures.calls, (std::vector<std::string>{"hide", "show", "show"}));
    }
    g_updateModules = nullptr;
}

// The pictures module as the image step meets it: what the document command was run with.
class UpdatingPictures : public IxModule, public testsupport::PictModuleDouble {
public:
    UpdatingPictures() : IxModule(1009) {}
    int32_t RunUpdateAllImages(const IxUIDRef &, const int32_t *variantKey, int32_t reload, int32_t skipPreload,
                               int32_t keepUnchanged) override {
        runs.push_back({variantKey ? *variantKey : -1, reload, skipPreload, keepUnchanged});
        return answer;
    }
    struct Run {
        int32_t variant, reload, skipPreload, keepUnchanged;
        bool operator==(const Run &) const = default;
    };
    std::vector<Run> runs;
    int32_t answer = 0;
};

// The automat while it runs a job of the kind given.
class JobAutomat : public IxModule, public testsupport::AutomatOldModuleDouble {
public:
    explicit JobAutomat(int16_t kind) : IxModule(1022) { job.aqujobs = kind; }
    int32_t IsAutomationMode() const override { return 1; }
    int32_t IsBusy() const override { return 1; }
    int32_t AutomatIsActive() const override { return 1; }
    const aquData *GetCurrentJobRow() const override { return &job; }
    aquData job;
};

// The settings module with the user's settings given.
class UserSettings : public IxModule, public testsupport::ConfigModuleDouble {
public:
    UserSettings() : IxModule(1013) {}
    ConfigData *GetConfigData() override { return &data; }
    ConfigData data;
};

// The image step runs the pictures module's document command with the variant file, skipping the
// preload the update made; a job of kind 28 or 29 reloads every box, the user's "ReduceLoad"
// keeps current boxes; the module's code is the step's, and without the module nothing runs.
TEST_F(CmdUpdateDocTest, TheImageStepRunsThePicturesModulesDocumentCommandWithTheJobsAndUsersSwitches) {
    StepUpdate update(app.get());
    update.SetDocument(document);
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, UpdateSession};
    IxModuleManager modules;
    g_updateModules = &modules;
    EXPECT_EQ(update.Run(Step::UpdateAllImages), 0);
    {
        UpdatingPictures pictures;
        EXPECT_EQ(update.Run(Step::UpdateAllImages), 0);
        ASSERT_EQ(app->SetAutomationMode(1), 0);
        struct Case {
            int16_t kind;
            int32_t reload;
        } kinds[] = {{28, 1}, {29, 1}, {11, 0}};
        for (const Case &c : kinds) {
            JobAutomat automat(c.kind);
            EXPECT_EQ(update.Run(Step::UpdateAllImages), 0) << c.kind;
        }
        EXPECT_EQ(app->SetAutomationMode(0), 1) << "the mode it replaces";
        {
            UserSettings settings;
            settings.data.ReduceLoad = 1;
            EXPECT_EQ(update.Run(Step::UpdateAllImages), 0);
        }
        pictures.answer = 0xE0063;
        EXPECT_EQ(update.Run(Step::UpdateAllImages), 0xE0063);
        using Run = UpdatingPictures::Run;
        EXPECT_EQ(pictures.runs, (std::vector<Run>{{kFlyer, 0, 1, 0},
                                                   {kFlyer, 1, 1, 0},
                                                   {kFlyer, 1, 1, 0},
                                                   {kFlyer, 0, 1, 0},
                                                   {kFlyer, 0, 1, 1},
                                                   {kFlyer, 0, 1, 0}}));
        // A document without a variant file gets the command as the other creators make it.
        pictures.runs.clear();
        pictures.answer = 0;
        Document element(ObjectModel(), dvfKeyObj(0), kavKeyObj(110), kavKeyObj(110));
        update.SetDocument(&element);
        EXPECT_EQ(update.Run(Step::UpdateAllImages), 0);
        EXPECT_EQ(pictures.runs, (std::vector<Run>{{-1, 0, 0, 0}}));
        update.SetDocument(document);
    }
    g_updateModules = nullptr;
}

// Every message of the colour step reaches the export's report list, in order; without the
// export module they go nowhere.
TEST_F(CmdUpdateDocTest, TheColourMessagesGoToTheExportReport) {
    LBArray messages;
    ASSERT_EQ(messages.Add(ZTString("Frame 3 kept its colour"), 0x90011), 0);
    ASSERT_EQ(messages.Add(ZTString("Table 1 not changed"), 0x90012), 0);
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, UpdateSession};
    IxModuleManager modules;
    g_updateModules = &modules;
    CmdUpdateDoc::ReportColourMessages(messages);
    {
        ModExport exporter;
        EXPECT_EQ(exporter.IsReportEmpty(), 1);
        CmdUpdateDoc::ReportColourMessages(messages);
        std::vector<std::string> report;
        for (const ZTString &text : exporter.GetReportTexts())
            report.emplace_back(text.GetText());
        EXPECT_EQ(report, (std::vector<std::string>{"Frame 3 kept its colour", "Table 1 not changed"}));
        EXPECT_EQ(exporter.IsReportEmpty(), 0);
    }
    g_updateModules = nullptr;
}

// The progress: begun and ended once, the first step shown at once, each further step one
// twenty-second more, never beyond 100.
TEST_F(CmdUpdateDocTest, TheProgressShowsEachStepAndEnds) {
    for (int32_t masters : {0, 1}) {
        Conditions given = AllOn();
        given.deleteMasters = masters;
        RecordedProgress progress;
        auto command = Update(given);
        command->SetProgress(&progress);
        ASSERT_EQ(command->Do(), 0);
        EXPECT_EQ(progress.GetLevel(), 0);
        ASSERT_EQ(progress.values.size(), static_cast<size_t>(22 + masters)) << masters;
        for (size_t i = 0; i < progress.values.size(); ++i) {
            const int32_t want = static_cast<int32_t>(i + 1) * 100 / 22;
            EXPECT_EQ(progress.values[i], want > 100 ? 100 : want) << masters << " step " << i;
        }
    }
}

// The conditions as the flyer's document object and the central configuration give them: the document's
// flags, "Placement"/"Auto", "Components"/"AutoGroupOnOpen"; no module is there, so none of their
// switches is on.
class ReadUpdate : public CmdUpdateDoc {
public:
    using CmdUpdateDoc::CmdUpdateDoc;
    int32_t Read(Conditions &c) { return ReadConditions(c); }
};

// Document rights that grant the placeholders and answer the images as told.
class ImageRights : public domaindoubles::Double<IDocumentRightsMgr> {
public:
    using Double::Double;
    int32_t MayUpdatePlaceHolders(const dokKeyObj &, int32_t *) override { return 1; }
    int32_t MayUpdateImages(const dokKeyObj &document) override {
        asked = document.dokkeyi;
        return images;
    }
    int32_t images = 0, asked = -1;
};

TEST_F(CmdUpdateDocTest, TheConditionsComeFromTheDocumentAndTheCentralConfiguration) {
    auto setKey = [&](const char *section, const char *key, const char *value) {
        Sql(std::string("DELETE FROM cnf WHERE cnfnamc = 'VESK' AND cnfsecc = '") + section + "' AND cnftagc = '" +
            key + "'");
        if (value)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', '") + section +
                "', '" + key + "', '" + value + "')");
        ClientCentralConfigMgr(factory).Clear();
    };
    ReadUpdate command(app.get());
    command.SetDocument(document);
    Conditions c;
    ASSERT_EQ(command.Read(c), 0);
    EXPECT_EQ(c.deleteMasters, 0);
    EXPECT_EQ(c.recovered, 0);
    EXPECT_EQ(c.saveComponents, 0);
    EXPECT_EQ(c.autoPlace, 0);
    EXPECT_EQ(c.autoGroup, 0);
    EXPECT_EQ(c.outputOptions, 0x37);

    document->SetMarked(9, 1);
    document->SetMarked(4, 1);
    document->SetMarked(8, 1);
    setKey("Placement", "Auto", "1");
    setKey("Components", "AutoGroupOnOpen", "Group by article");
    Conditions marked;
    ASSERT_EQ(command.Read(marked), 0);
    EXPECT_EQ(marked.deleteMasters, 1);
    EXPECT_EQ(marked.recovered, 1);
    EXPECT_EQ(marked.saveComponents, 1);
    EXPECT_EQ(marked.autoPlace, 1);
    EXPECT_EQ(marked.autoGroup, 1);
    EXPECT_EQ(marked.offline, 0);
    for (int32_t off : {marked.placementRules, marked.priceLabelExchange, marked.automaticComponents,
                        marked.resolveOverflow, marked.debugQueued, marked.assetKeys, marked.contextDiffers})
        EXPECT_EQ(off, 0);
    document->SetMarked(9, 0);
    document->SetMarked(4, 0);
    document->SetMarked(8, 0);

    // The images are updated as the document right on them says, whatever the placeholders' right.
    auto *rights = new ImageRights(factory);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IDocumentRightsMgr::kInterfaceId, rights), 0);
    for (const int32_t granted : {1, 0}) {
        rights->images = granted;
        rights->asked = -1;
        Conditions read;
        ASSERT_EQ(command.Read(read), 0);
        EXPECT_EQ(read.updateImages, granted);
        EXPECT_EQ(read.updatePlaceholders, 1);
        EXPECT_EQ(rights->asked, document->GetDokKey().dokkeyi);
    }
}

// The components module with rule-based placement on.
class RulePlacingComponents : public IxModule, public testsupport::CompModuleDouble {
public:
    RulePlacingComponents() : IxModule(1004) {}
    int32_t IsRuleBasedPlacement() const override { return 1; }
};

// The placement rules apply to a variant laid out on its document's template, not merely to the
// document's main variant.
TEST_F(CmdUpdateDocTest, ThePlacementRulesNeedTheVariantOnItsDocumentsTemplate) {
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, UpdateSession};
    IxModuleManager modules;
    g_updateModules = &modules;
    const auto read = [&](const char *what) {
        RulePlacingComponents components;
        DocumentMgr documents(factory);
        EXPECT_EQ(documents.LoadDocumentModel(dvfKeyObj(kFlyer)), 0) << what;
        Document *loaded = documents.FindDocument(dvfKeyObj(kFlyer));
        Conditions c;
        if (loaded) {
            EXPECT_TRUE(loaded->IsMainVariant()) << what;
            ReadUpdate command(app.get());
            command.SetDocument(loaded);
            EXPECT_EQ(command.Read(c), 0) << what;
            EXPECT_EQ(documents.UnloadDocument(dvfKeyObj(kFlyer)), 0) << what;
        }
        return loaded ? c.placementRules : -1;
    };
    EXPECT_EQ(read("the flyer's main variant on its template"), 1);
    Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES "
        "(21300009, 21300000, 0, 'Autumn flyer, second template', 1, NULL, 0)");
    Sql("UPDATE dok SET dokvgbkeyi = 21300009 WHERE dokkeyi = 1100");
    EXPECT_EQ(read("the main variant on another template"), 0);
    g_updateModules = nullptr;
}

} // namespace cmd_update_doc_test
