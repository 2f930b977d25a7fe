// The two price editions on a copy of the demo database. The price reduction: an element whose
// main price is reduced by 31 per cent with the levels 30,60 takes the second band, and its
// reduced-price component gets that band's template inside its stored layout, keeping its box
// name and its right edge. The price-label exchange: prices with different savings put a
// price-label component on the label template, its saving placeholder bound to the price that
// saves most; equal savings put it back on the normal one.
#include "app/core/CompCommandSeam.h"
#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxCommand.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/objects/IxUIDRefList.h"
#include "app/contracts/DocComponent.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/FieldModuleDouble.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "datamodel/vgbData.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/records/PlhMark.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxStory.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "modules/components/HWPriceReduction.h"
#include "modules/components/PriceLabelExchanger.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SqliteFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

namespace edition_prices_demo_test {

// The flyer's template and variant, its element "Fruit stand" (main price: article 18902002,
// number 1; the article has the prices 1 and 2), and the rows the tests add.
constexpr int32_t kTemplate = 7700001, kVariant = 18900200, kFruitStand = 18901000, kArticle = 18902002;
// Keys of the rows the price reduction adds: one category, its two templates and the component
// that starts on the first of them.
constexpr int32_t kReducedCategory = 17300001, kUpTo30 = 17300011, kUpTo60 = 17300012, kReduced = 17300021;
constexpr int32_t kLabelCategory = 17300002, kSaving = 17300031, kSavingLabel = 17300032, kLabel = 17300041;
// Positions and widths in the rows are whole numbers with 65536 units to the point, so 100 pt is
// stored as 6553600. The layouts built below use plain points instead.
constexpr int32_t kPoint = 65536;

// The document routine is a lambda without captures and can't reach the fixture, so the loaded
// document is handed over through this global. It is null except between a successful load and
// TearDown.
Document *g_stand = nullptr;
std::vector<std::u16string> g_told;
// Keeps a copy of the message text and answers Ok at once, so a message never waits for a user.
// The list outlives a single test, which is why tests clear it before they count.
int32_t Told(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_told.emplace_back(text.GetText(), static_cast<size_t>(text.GetLength()));
    return IxAlertOk;
}

// The update a placed component's exchange asks for: the document and keys it was made for, and
// the result its run answers.
struct UpdateRun {
    Document *document = nullptr;
    std::vector<int32_t> keys;
    int32_t runs = 0;
    int32_t result = 0;
};
// Tests assign a fresh UpdateRun before each step. MakeUpdate only appends keys, so without that
// the keys of an earlier step would still be in the list.
UpdateRun g_update;

class UpdateRecorder : public IxCommand {
public:
    UpdateRecorder() : IxCommand(ZTWString(u"Update components"), 0) {}
    // Changes no document: it counts the run and answers the result the test has chosen, which
    // lets a test play a failed or cancelled update.
    int32_t Do() override {
        ++g_update.runs;
        return g_update.result;
    }
    int32_t Undo() override { return 0; }
    int32_t Redo() override { return 0; }
};

// Document and keys are noted when the command is made, runs only when it is executed, so a
// command made but never run would show keys with a count of 0. The cast is unchecked: the list
// must hold komKeyObj entries. The new command belongs to the caller, here RunHere.
IxCommand *MakeUpdate(IModuleApp *, Document &document, const ZTObjArr &components) {
    g_update.document = &document;
    for (int32_t i = 0; i < components.GetCount(); ++i)
        g_update.keys.push_back(static_cast<const komKeyObj &>(*components.GetAt(i)).komkeyi);
    return new UpdateRecorder;
}

// Runs the command before returning, so a test can check the counts right after the call. It also
// takes over the command and deletes it, which is why the result is read first.
int32_t RunHere(const IxUIDRef &, IxCommand *command, int16_t) {
    const int32_t rc = command->Do();
    delete command;
    return rc;
}

// The components module finds the label placed with two page items while placed is set; the
// fields module records the placeholder updates it is asked for.
class PlacedLabel : public IxModule, public testsupport::CompModuleDouble {
public:
    PlacedLabel() : IxModule(1004) {}
    int32_t FindDocComponent(const IxUIDRef &, const komKeyObj &, DocComponent &out, int32_t) override {
        // The list is emptied before the placed check, so a component that isn't found leaves no
        // items from an earlier use of the same record.
        out.PageItems.SetSize(0);
        if (!placed)
            return 0;
        // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns int32_t.
        EXPECT_EQ(out.PageItems.Add(IxUIDRef(1, 41)), 0);
        EXPECT_EQ(out.PageItems.Add(IxUIDRef(1, 42)), 0);
        return 1;
    }
    int32_t placed = 1;
};
class FieldUpdates : public IxModule, public testsupport::FieldModuleDouble {
public:
    FieldUpdates() : IxModule(1011) {}
    int32_t StartUpdateFields(const IxUIDRef &, Document *document, DocTemplate *docTemplate,
                              const IxUIDRefList &items, int32_t, int32_t) override {
        // Only the number of items is kept, not the list, which belongs to the caller. The two
        // pointers are kept for comparison and never followed.
        runs.push_back({document, docTemplate, items.GetCount()});
        return 0;
    }
    struct Run {
        Document *document;
        DocTemplate *docTemplate;
        int32_t items;
    };
    std::vector<Run> runs;
};
IxModuleManager *g_modules = nullptr;
IxSessionData Session() {
    IxSessionData data;
    // The manager is looked up when the function is called, not when the session data is made, so
    // g_modules may be set after the slot has been filled.
    data.moduleManager = [] { return g_modules; };
    return data;
}

// A demo session with the rows of the test, added before the login, and the element document
// of "Fruit stand" loaded.
class EditionDemoTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be asked for
        // here before rows are added to a database that may not be there.
        if (HasFatalFailure())
            return;
        AddRows();
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kFruitStand, kVariant),
                                                           nullptr, &stand, 2, 63),
                  0)
            << log.All();
        // Reached only after a successful load, since the ASSERT above returns on failure and
        // leaves g_stand null.
        g_stand = stand;
    }
    void TearDown() override {
        // The global goes first, so the document routine can't hand out a document that is being
        // unloaded. TearDown also runs after a failed SetUp, hence the check of stand. The
        // unloading needs the session, so it comes before the base TearDown.
        g_stand = nullptr;
        if (stand)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(proKeyObj(kFruitStand, kVariant)),
                      "the session ends next");
        DemoSession::TearDown();
    }
    virtual void AddRows() = 0;

    void Edition(const char *customer, const char *section,
                 const std::vector<std::pair<const char *, const char *>> &entries) {
        // The customer is an UPDATE and the section's entries are INSERTs: the demo database must
        // already have the customer row, because an UPDATE that matches no row changes nothing and
        // reports no error.
        Sql(std::string("UPDATE cnf SET cnfvalc = '") + customer +
            "' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer';");
        for (const auto &[key, value] : entries)
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', '") + section +
                "', '" + key + "', '" + value + "');");
    }
    void Category(int32_t key, const char *name) {
        // The 7700001 written to rakktykeyi is the key the reduction test later passes to
        // GetCategoryKeys; with another value the category would not belong to that key.
        Sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (" +
            std::to_string(key) + ", 7700001, '" + name + "', 1, 2, 100, 20, 0);");
    }
    // The width is given in points and stored in units, so 110 becomes 7208960. The height is 20
    // pt for every template, which leaves the width as the only size that tells templates apart.
    void Template(int32_t key, int32_t category, const char *name, int32_t width) {
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypbezc, kyptyps, kypvnrs, kypflgi, "
            "kypwidi, kypheii) VALUES (" +
            std::to_string(key) + ", 0, " + std::to_string(kTemplate) + ", " + std::to_string(category) + ", '" + name +
            "', 2, 1, 0, " + std::to_string(width * kPoint) + ", " + std::to_string(20 * kPoint) + ");");
    }
    // A layout-object component of the element, 100 pt wide at 200 pt from the left.
    void Component(int32_t key, int32_t category, int32_t templateKey, const char *name) {
        // The right edge lies at 200 + 100 = 300 pt, which the reduction test relies on. The row
        // starts with version 2, so an expected 3 means exactly one write and 4 means two.
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komkypkeyi, komrakkeyi, kombezc, komvnrs, komtyps, "
            "komlf1i, komordi, kompoxi, kompoyi, komwidi, komheii, komsnrs, kompfls, kombfls) VALUES (" +
            std::to_string(key) + ", " + std::to_string(kVariant) + ", " + std::to_string(kFruitStand) + ", " +
            std::to_string(templateKey) + ", " + std::to_string(category) + ", '" + name + "', 2, 2, 0, 1, " +
            std::to_string(200 * kPoint) + ", 0, " + std::to_string(100 * kPoint) + ", " + std::to_string(20 * kPoint) +
            ", 0, 0, 0);");
    }
    void PriceField(int16_t number, const char *column, const char *value) {
        // An UPDATE of a price the database already has, picked by article, variant and number.
        // The value is text with a decimal comma, such as 2,50.
        Sql(std::string("UPDATE prs SET ") + column + " = '" + value +
            "' WHERE prsartkeyi = " + std::to_string(kArticle) + " AND prskavkeyi = " + std::to_string(kVariant) +
            " AND prsnums = " + std::to_string(number) + ";");
    }

    // The template's stored layout, a blob row of kind 1 as the template maker writes it.
    void StoreTemplateLayout(int32_t key, const ZTBinary &bytes) {
        testsupport::sqlitefile::Use file(m_file.c_str());
        ASSERT_NE(file.Db(), nullptr);
        sqlite3_stmt *st = nullptr;
        // The layout is binary, so it is bound as a parameter and not written into the SQL text.
        // The row is found by the template's key with kind 1 and variant 0.
        ASSERT_EQ(sqlite3_prepare_v2(file.Db(),
                                     "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (?1, 1, 0, ?2)",
                                     -1, &st, nullptr),
                  SQLITE_OK);
        sqlite3_bind_int(st, 1, key);
        // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes, so the caller's buffer
        // need not outlive the statement.
        sqlite3_bind_blob(st, 2, bytes.GetData(), static_cast<int>(bytes.GetSize()), SQLITE_TRANSIENT);
        // EXPECT and not ASSERT, so that the statement is finalized even when the insert fails.
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
    }
    // A layout of one box of the width given, named so; with a field code, a text frame whose
    // story is one price placeholder of that field.
    void Layout(double width, const char16_t *name, char field, ZTBinary &bytes, int32_t &checksum) {
        // The results go out through parameters because ASSERT needs a void function. A failure
        // only ends this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        IxLayObj layout(IxHostKind::Host);
        ASSERT_NE(layout.GetData(), nullptr);
        IxBox box(IxHostKind::Host);
        ASSERT_EQ(box.SetShape(ZTRealRect(0.0, 0.0, width, 20.0), field ? 1 : 2, 1), 0);
        box.SetName(ZTWString(name));
        if (field) {
            IxStory story(IxHostKind::Host);
            ASSERT_EQ(story.AppendText(ZTWString(u"0,00")), 0);
            // The placeholder starts with type '2'. The exchange test later expects '4', so that
            // type can't simply be left over from the layout built here.
            PlhMark mark('2', field);
            // The mark covers the whole text, from 0 for the 4 characters of 0,00, so a search
            // from the start of the story finds it.
            ASSERT_EQ(story.SetMark(0, story.GetLength(), mark), 0);
            ASSERT_EQ(layout.AddFrame(box, story), 0);
        } else {
            ASSERT_EQ(layout.AddBox(box), 0);
        }
        ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*layout.GetData(), bytes), 0) << log.All();
        // Taken from the same layout data that was just written to bytes. The two belong together
        // and are stored together by WithLayout.
        checksum = static_cast<int32_t>(layout.GetData()->GetChecksum());
    }
    // Answers null when the component isn't found, and the callers assert on it. Tests keep the
    // pointer across the exchange and read the changed row through it, so it has to be the same
    // object the exchange works on.
    LComponent *WithLayout(int32_t key, const ZTBinary &bytes, int32_t checksum) {
        LComponent *component = ClientComponentMgr(factory).FindComponent(komKeyObj(key, kVariant), 0);
        EXPECT_NE(component, nullptr) << log.All();
        if (component)
            EXPECT_EQ(component->WriteLayoutBlob(bytes, checksum, 0), 0) << log.All();
        return component;
    }

    Document *stand = nullptr;
    // As members, this setting and the three slots below are in place before SetUp runs and last
    // until after TearDown, so layouts, stories and boxes can be used in both.
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
};

class PriceReductionDemoTest : public EditionDemoTest {
protected:
    void AddRows() override {
        // Levels and templates are matched by position: level 1 is 30 with "Up to 30", level 2 is
        // 60 with "Up to 60". A reduction of 31 lies just above the first level and so falls into
        // the second.
        Edition("Harnwold", "HarnwoldPriceReduction",
                {{"Categories", "Reduced price"},
                 {"Reduced price_Levels", "30,60"},
                 {"Reduced price_AlignRight", "1"},
                 {"Reduced price_Level1_Template", "Up to 30"},
                 {"Reduced price_Level2_Template", "Up to 60"}});
        Category(kReducedCategory, "Reduced price");
        Template(kUpTo30, kReducedCategory, "Up to 30", 100);
        Template(kUpTo60, kReducedCategory, "Up to 60", 110);
        // Starts on the first band's template, so that moving to the second one is a visible
        // change.
        Component(kReduced, kReducedCategory, kUpTo30, "Saving");
        PriceField(1, "prsvf4c", "31");
    }
};

TEST_F(PriceReductionDemoTest, AReductionOf31TakesTheSecondBandsTemplateKeepingNameAndRightEdge) {
    ZTBinary stored, wider;
    int32_t storedSum = 0, widerSum = 0;
    ASSERT_NO_FATAL_FAILURE(Layout(100.0, u"Price box", 0, stored, storedSum));
    ASSERT_NO_FATAL_FAILURE(Layout(110.0, u"Template box", 0, wider, widerSum));
    // Only the second band's template gets a stored layout, as it is the only one the reduction of
    // 31 takes over.
    ASSERT_NO_FATAL_FAILURE(StoreTemplateLayout(kUpTo60, wider));
    LComponent *label = WithLayout(kReduced, stored, storedSum);
    ASSERT_NE(label, nullptr);

    HWPriceReduction reduction(nullptr, factory);
    ZTKeyArr categories;
    ASSERT_EQ(reduction.GetCategoryKeys(ktyKeyObj(7700001), categories), 0) << log.All();
    ASSERT_EQ(categories.GetCount(), 1);
    EXPECT_EQ(categories.GetAt(0), kReducedCategory);
    // The levels are 30, 60 and the added 100, but only the first two have a template entry, which
    // leaves 2 bands.
    ASSERT_EQ(reduction.GetBands().GetCount(), 2) << "the level 100 added has no template";

    ASSERT_EQ(reduction.ApplyToElement(proKeyObj(kFruitStand, kVariant), vgbKeyObj(kTemplate)), 0) << log.All();
    const komData &row = label->GetData();
    EXPECT_EQ(row.komkypkeyi, kUpTo60);
    EXPECT_EQ(row.komwidi, 110 * kPoint);
    // The new width is 10 pt more, and 10 * 65536 = 655360. The left edge moves from 200 to 190
    // pt, so 190 + 110 is still 300.
    EXPECT_EQ(row.kompoxi, 200 * kPoint - 655360) << "the right edge stays where it was";
    EXPECT_EQ(row.komvnrs, 3);
    IxLayObj now(IxHostKind::Host);
    ASSERT_NE(now.GetData(), nullptr);
    ASSERT_EQ(label->LoadLayoutBlob(*now.GetData()), 0) << log.All();
    ASSERT_EQ(now.CountPageItems(-1), 1);
    IxBox box(IxHostKind::Host);
    ASSERT_EQ(now.GetPageItemAt(0, box), 0);
    // Name and width come from different layouts: "Price box" from the component's own, the 110 pt
    // below from the template's. Taking over either layout whole would fail one of the two checks.
    EXPECT_EQ(box.GetName().Compare(u"Price box"), 0) << "the component's box keeps its name";
    ZTRealRect bounds;
    now.GetBounds(bounds);
    EXPECT_NEAR(bounds.right - bounds.left, 110.0, 0.01) << "the template's layout";

    // Already on the band's template: nothing is written again.
    ASSERT_EQ(reduction.ApplyToElement(proKeyObj(kFruitStand, kVariant), vgbKeyObj(kTemplate)), 0) << log.All();
    EXPECT_EQ(label->GetData().komvnrs, 3);
}

class PriceLabelDemoTest : public EditionDemoTest {
protected:
    void AddRows() override {
        // The normal and the label template are paired by name: "Saving" with the suffix "_PL"
        // gives "Saving_PL". Both names must keep to this for the exchange to find its way there
        // and back.
        Edition("Brastow", "BrastowPriceLabel",
                {{"CategoryName", "Price label"},
                 {"AbsoluteSavingField", "prsvf3c"},
                 {"TemplateNameSuffix", "_PL"},
                 {"ShowMessage", "1"}});
        Category(kLabelCategory, "Price label");
        Template(kSaving, kLabelCategory, "Saving", 100);
        Template(kSavingLabel, kLabelCategory, "Saving_PL", 120);
        Component(kLabel, kLabelCategory, kSaving, "Saving label");
        // Savings of 1,00 and 2,50 are written to the column that AbsoluteSavingField names, so
        // the tests start with different savings.
        PriceField(1, "prsvf3c", "1,00");
        PriceField(2, "prsvf3c", "2,50");
    }
    static FrontDocumentRoutines Routines() {
        FrontDocumentRoutines routines{};
        // The document reference is ignored and every one leads to g_stand, so the tests can use a
        // made-up IxUIDRef(1, 1). The other routines stay null.
        routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &) { return g_stand; };
        return routines;
    }
    // The label component with a box of its own, the label template's wider box and the normal
    // template's box stored.
    void LabelWithTemplateLayouts(LComponent *&label) {
        ZTBinary stored, labelLayout, normalLayout;
        int32_t storedSum = 0, labelSum = 0, normalSum = 0;
        ASSERT_NO_FATAL_FAILURE(Layout(100.0, u"Saving box", 'M', stored, storedSum));
        ASSERT_NO_FATAL_FAILURE(Layout(120.0, u"Label box", 'M', labelLayout, labelSum));
        ASSERT_NO_FATAL_FAILURE(Layout(100.0, u"Normal box", 'M', normalLayout, normalSum));
        // Both templates need a stored layout, because the tests move the component to the label
        // template and back again.
        ASSERT_NO_FATAL_FAILURE(StoreTemplateLayout(kSavingLabel, labelLayout));
        ASSERT_NO_FATAL_FAILURE(StoreTemplateLayout(kSaving, normalLayout));
        label = WithLayout(kLabel, stored, storedSum);
        ASSERT_NE(label, nullptr);
    }
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, Routines};
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, Told};
    shippedtexts::ShippedMessages texts{3, 30005};
};

TEST_F(PriceLabelDemoTest, DifferentSavingsPutTheComponentOnTheLabelTemplateBoundToTheLargestSaving) {
    LComponent *label = nullptr;
    ASSERT_NO_FATAL_FAILURE(LabelWithTemplateLayouts(label));

    PriceLabelExchanger exchanger(nullptr, factory);
    // The configuration is read before any update; the exchanger is asked for its active state
    // only afterwards.
    ASSERT_EQ(exchanger.ReadConfiguration(), 0) << log.All();
    ASSERT_EQ(exchanger.IsActive(), 1);
    const IxUIDRef document(1, 1);
    g_told.clear();
    ASSERT_EQ(exchanger.UpdateElement(document, proKeyObj(kFruitStand, kVariant), vgbKeyObj(kTemplate)), 0)
        << log.All();
    EXPECT_EQ(label->GetData().komkypkeyi, kSavingLabel) << "1,00 and 2,50 differ";
    EXPECT_EQ(label->GetData().komwidi, 120 * kPoint);
    EXPECT_EQ(label->GetData().komvnrs, 3);
    IxLayObj now(IxHostKind::Host);
    ASSERT_NE(now.GetData(), nullptr);
    ASSERT_EQ(label->LoadLayoutBlob(*now.GetData()), 0) << log.All();
    ASSERT_EQ(now.GetStoryCount(), 1);
    IxStory story(IxHostKind::Host);
    ASSERT_EQ(now.GetStory(0, story), 0);
    PlhMark mark;
    int32_t start = 0, length = 0;
    ASSERT_EQ(story.FindNextMark(0, start, length, mark), 1);
    EXPECT_EQ(mark.plhtype, '4') << "bound to a fixed price";
    EXPECT_EQ(mark.plhfield, 'M');
    EXPECT_EQ(mark.artkeyi, kArticle);
    // Price 2 saves 2,50 against 1,00 for price 1. The element's main price is number 1, so the
    // mark shows that the saving decides and not the main price.
    EXPECT_EQ(mark.prsnums, 2) << "the price that saves most";
    ASSERT_EQ(g_told.size(), 1u);
    EXPECT_NE(g_told[0].find(u"Saving label"), std::u16string::npos);
    EXPECT_NE(g_told[0].find(u"Fruit stand"), std::u16string::npos);

    // The savings still differ: nothing is written again.
    g_told.clear();
    ASSERT_EQ(exchanger.UpdateElement(document, proKeyObj(kFruitStand, kVariant), vgbKeyObj(kTemplate)), 0)
        << log.All();
    EXPECT_EQ(label->GetData().komvnrs, 3);
    EXPECT_TRUE(g_told.empty());

    // Equal savings: back on the normal template.
    ClientArticleMgr articles(factory);
    Price *second = articles.FindPrice(prsKeyObj(kArticle, kVariant, 2));
    ASSERT_NE(second, nullptr);
    // The row is copied, one field changed and the whole row set again, so the other fields keep
    // their values. No SQL is involved: the exchanger sees the change through the loaded price.
    second->SetData([&] {
        prsData row(second->GetData());
        row.prsvf3c = ZTWString(u"1,00");
        return row;
    }());
    ASSERT_EQ(exchanger.UpdateElement(document, proKeyObj(kFruitStand, kVariant), vgbKeyObj(kTemplate)), 0)
        << log.All();
    EXPECT_EQ(label->GetData().komkypkeyi, kSaving);
    EXPECT_EQ(label->GetData().komvnrs, 4);
    // The list was cleared before the previous update, which added nothing, so this one message
    // belongs to the way back.
    EXPECT_EQ(g_told.size(), 1u);
}

TEST_F(PriceLabelDemoTest, APlacedComponentPutOnTheOtherTemplateIsUpdatedInTheDocumentAloneAndOnlyThen) {
    LComponent *label = nullptr;
    ASSERT_NO_FATAL_FAILURE(LabelWithTemplateLayouts(label));
    CompCommandMakers makers{};
    makers.updateComps = &MakeUpdate;
    testsupport::ScopedSlot<CompCommandMakers> filled{CompCommandMakersSlot, makers};
    // The slot holds a function that answers the command runner, so the lambda returns RunHere and
    // doesn't call it.
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot,
                                                         []() -> IxProcessCommandFn { return &RunHere; }};

    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    // The doubles leave the manager before it goes, and the session's manager goes with it.
    struct Forget {
        // Locals are destroyed in reverse order: first the doubles, then modules, then this guard,
        // then the session slot. The guard is declared before modules so that g_modules stays set
        // while the manager is being destroyed.
        ~Forget() { g_modules = nullptr; }
    } forget;
    IxModuleManager modules;
    g_modules = &modules;
    PlacedLabel placedLabel;
    FieldUpdates fields;

    PriceLabelExchanger exchanger(nullptr, factory);
    ASSERT_EQ(exchanger.ReadConfiguration(), 0) << log.All();
    const IxUIDRef document(1, 1);
    const komKeyObj key(kLabel, kVariant);
    // Only the element varies between calls; document, component, variant and template stay the
    // same, and the price key is left at its default.
    const auto update = [&](int32_t element) {
        return exchanger.UpdatePlacedComponent(document, key, proKeyObj(element, kVariant), vgbKeyObj(kTemplate),
                                               prsKeyObj());
    };

    // Put in for another element: not this exchange's business.
    g_update = UpdateRun();
    EXPECT_EQ(update(kFruitStand + 1), 0) << log.All();
    EXPECT_EQ(label->GetData().komkypkeyi, kSaving);
    EXPECT_EQ(g_update.runs, 0);

    // Savings of 1,00 and 2,50 differ: the label template, then one update of this component.
    g_update = UpdateRun();
    ASSERT_EQ(update(kFruitStand), 0) << log.All();
    EXPECT_EQ(label->GetData().komkypkeyi, kSavingLabel);
    EXPECT_EQ(g_update.runs, 1);
    EXPECT_EQ(g_update.document, g_stand);
    EXPECT_EQ(g_update.keys, (std::vector<int32_t>{kLabel}));
    // Then the placeholders of its two page items, with the document's template.
    ASSERT_EQ(fields.runs.size(), 1u);
    EXPECT_EQ(fields.runs[0].document, g_stand);
    EXPECT_EQ(fields.runs[0].docTemplate, g_stand->GetTemplate());
    EXPECT_NE(fields.runs[0].docTemplate, nullptr);
    EXPECT_EQ(fields.runs[0].items, 2);

    // Already on the right template: nothing to update.
    g_update = UpdateRun();
    ASSERT_EQ(update(kFruitStand), 0) << log.All();
    EXPECT_EQ(g_update.runs, 0);
    EXPECT_EQ(fields.runs.size(), 1u);

    // Equal savings put it back; the update's failure is the operation's result.
    Price *second = ClientArticleMgr(factory).FindPrice(prsKeyObj(kArticle, kVariant, 2));
    ASSERT_NE(second, nullptr);
    second->SetData([&] {
        prsData row(second->GetData());
        row.prsvf3c = ZTWString(u"1,00");
        return row;
    }());
    g_update = UpdateRun();
    // Set after the reset above, which would otherwise put the result back to 0.
    g_update.result = ZTErr::CMDCANC;
    EXPECT_EQ(update(kFruitStand), ZTErr::CMDCANC);
    // The component is already on the normal template although the update was cancelled: the
    // failure is reported, but the exchange isn't taken back.
    EXPECT_EQ(label->GetData().komkypkeyi, kSaving);
    EXPECT_EQ(g_update.runs, 1);
    EXPECT_EQ(fields.runs.size(), 1u) << "no placeholders after a failed update";

    // Not found placed after the update: no placeholders to bring up to date.
    placedLabel.placed = 0;
    second->SetData([&] {
        prsData row(second->GetData());
        // Back to 2,50 against 1,00, so the savings differ again and an exchange is due. Without
        // one, no update would run and the missing placeholders would prove nothing.
        row.prsvf3c = ZTWString(u"2,50");
        return row;
    }());
    g_update = UpdateRun();
    ASSERT_EQ(update(kFruitStand), 0) << log.All();
    EXPECT_EQ(g_update.runs, 1);
    EXPECT_EQ(fields.runs.size(), 1u);

    // Without the commands' library no update can be made.
    testsupport::ScopedSlot<CompCommandMakers> none{CompCommandMakersSlot};
    second->SetData([&] {
        prsData row(second->GetData());
        // Equal savings make an exchange due once more. If the component were already on the right
        // template, the call would answer 0 without ever needing the missing command maker.
        row.prsvf3c = ZTWString(u"1,00");
        return row;
    }());
    EXPECT_EQ(update(kFruitStand), ZTErr::ALLOCERR);
}

} // namespace edition_prices_demo_test
