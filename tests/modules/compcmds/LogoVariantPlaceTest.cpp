// A logo variant made into a logo component of an element: the row the variant gives, the
// refusals of a locked variant and of one whose images may no longer be used, and the creation
// on the demo database with the real component, element and logo managers.
#include "app/contracts/IEditComponentHelperUI.h"
#include "app/contracts/IModPict.h"
#include "app/contracts/IModSectionColor.h"
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"
#include "datamodel/lvaData.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "managers/impl/IComponentRightsMgr.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "managers/objects/Document.h"
#include "modules/compcmds/CmdAssignLogoVariant.h"
#include "modules/compcmds/CmdPutLogoVariantIntoDoc.h"
#include "modules/compcmds/CmdUpdateComp.h"
#include "modules/components/CompErrors.h"
#include "tests/managers/domain/ComponentSession.h"
#include "tests/managers/domain/LogoSession.h"
#include "tests/support/PictModuleDouble.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/SectionColorModuleDouble.h"

#include "managers/proxies/ClientLogoMgr.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace logo_variant_place_test {

// Exercises the commands that make a logo variant into a component and that assign another variant
// to an existing one. The first tests call the helpers for the row and for the refusals with
// hand-made data; the later ones run whole commands on the demo database and read the stored rows
// back. Their fixture opens a document and loads the logos first, since the commands look variants
// up there. Doubles replace the alert, the rights, the dialog and the section colours, recording
// what they were asked and returning preset answers. Part of that record is in globals, so a test
// clears it before comparing.
constexpr int32_t kBase = 11100011, kPears = 11100101, kFile = 11100321;
constexpr int32_t kPrintType = 14800011;
// The logos whose variants SetUp loads. As the expected rows further down show, kApplePlain
// belongs to kApple, kSeedMark to kCore and kSealGold to kSeals.
constexpr int32_t kApple = 14800102, kCore = 14800104, kSeals = 14800105;
constexpr int32_t kSeedMark = 14800202;
constexpr int32_t kApplePlain = 14800201, kAppleGreen = 14800200, kSealGold = 14800210;

// Builds a variant row in memory. The logo key 77, the 12 and the 4 are fixed marks that differ
// from each other, so the row test can tell which source field ended up in which target field.
lvaData Variant(int32_t key, int32_t variantType, const char16_t *name, int16_t locked) {
    lvaData row;
    row.lvakeyi = key;
    row.lvakvtkeyi = variantType;
    row.lvalgokeyi = 77;
    row.lvarakkeyi = 12;
    row.lvavnrs = 4;
    row.lvaspes = locked;
    row.lvabezc = ZTWString(name);
    return row;
}

// Runs MakeComponentRow over variants that differ in type, placing and name length. The fields
// that should not depend on the case are compared with constants, the rest with the case's own
// values.
TEST(LogoVariantRowTest, TheRowTakesTheVariantsKeysSizeAndScope) {
    // Left 10, top 20, right 110 and bottom 70 give a width of 100 and a height of 50, the two
    // sizes expected below.
    const ZTRealRect bounds(10.0, 20.0, 110.0, 70.0);
    const std::u16string longName(90, u'x');
    // The first three numbers after the variant in a case are its place flag, the expected variant
    // key and the expected document; the placed flag and the name length follow.
    struct Case {
        const char *name;
        lvaData variant;
        int32_t place;
        int32_t variantKey, document, placed;
        size_t nameLength;
    };
    // The type decides the scope: type 0 gives variant key 0, which is global, and kPrintType
    // gives kBase, the variant part of the element key passed in. A place flag of 0 leaves both
    // the document and the placed mark at 0. The 90-character name must come out with 80.
    const Case cases[] = {
        {"a variant of no type stays global", Variant(5, 0, u"Plain", 0), 1, 0, 900, 1, 5},
        {"a variant of a project-variant type is the element's variant's",
         Variant(5, kPrintType, u"Plain", 0), 1, kBase, 900, 1, 5},
        {"not to be placed", Variant(5, 0, u"Plain", 0), 0, 0, 0, 0, 5},
        {"a long name is cut", Variant(5, 0, longName.c_str(), 0), 1, 0, 900, 1, 80},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        komData row;
        row.komkeyi = 1234; // left over from an earlier use
        CmdPutLogoVariantIntoDoc::MakeComponentRow(c.variant, proKeyObj(kPears, kBase), bounds, 900, c.place, row);
        EXPECT_EQ(row.komkeyi, 0);
        EXPECT_EQ(row.komtyps, 5);
        EXPECT_EQ(row.komlf1i, 5);
        EXPECT_EQ(row.komlf2i, 77);
        EXPECT_EQ(row.komlf3i, 4);
        EXPECT_EQ(row.komrakkeyi, 12);
        EXPECT_EQ(row.komprokeyi, kPears);
        EXPECT_EQ(row.komkavkeyi, c.variantKey);
        // The row holds sizes as whole numbers with 16 fractional bits, so a width of 100 is
        // stored as 6553600.
        EXPECT_EQ(row.komwidi, 100 * 65536);
        EXPECT_EQ(row.komheii, 50 * 65536);
        EXPECT_EQ(row.komdokkeyi, c.document);
        EXPECT_EQ(row.komplas, c.placed);
        EXPECT_EQ(size_t(row.kombezc.GetLength()), c.nameLength);
    }
}

// The pictures module as the check asks it: which images may no longer be used.
class ExpiringPict : public testsupport::MissingImagePictDouble {
public:
    // Reports a single key as expired. With expired left at 0 neither of the test's images, 31 and
    // 32, matches.
    int32_t IsImageExpired(int32_t key) override { return key == expired ? 1 : 0; }
    int32_t expired = 0;
};

// Calls CheckVariant directly with a variant, its image list and a pictures module that may be
// null. It expects 0 for a usable variant, otherwise the error of the first reason found.
TEST(LogoVariantRowTest, ALockedVariantOrAnUnusableImageIsRefused) {
    ZTKeyArr images;
    ASSERT_EQ(images.Add(31), 0);
    ASSERT_EQ(images.Add(32), 0);
    ExpiringPict pictures;
    struct Case {
        const char *name;
        int16_t locked;
        int32_t expired;
        bool withModule;
        int32_t result;
    };
    // Expiring 32 rather than 31 shows that the check goes on past the first image. Where the
    // variant is both locked and expired, the lock's error must win; that case uses 2 as the lock
    // value, so the check must not compare with 1. Without a module the expiry cannot be asked,
    // and the variant passes.
    const Case cases[] = {
        {"usable", 0, 0, true, 0},
        {"locked", 1, 0, true, CompErr::LOGO_VARIANT_LOCKED},
        {"the second image expired", 0, 32, true, CompErr::LOGO_VARIANT_OUT_OF_DATES},
        {"locked before expired", 2, 32, true, CompErr::LOGO_VARIANT_LOCKED},
        {"no pictures module", 0, 32, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pictures.expired = c.expired;
        EXPECT_EQ(CmdPutLogoVariantIntoDoc::CheckVariant(Variant(5, 0, u"Plain", c.locked), images,
                                                         c.withModule ? &pictures : nullptr),
                  c.result);
    }
}

// The real component, element and logo managers of the login; blobs in the stand-in that reads
// the blob table, as the logo tests keep them.
class LogoVariantPlaceTest : public componentsession::ComponentSession {
protected:
    // Prepares what the commands look up, in order: the blob manager is replaced before anything
    // is loaded, then the element is cached and the document opened, and last the logos are loaded
    // before their variants.
    void SetUp() override {
        ComponentSession::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so it has to be
        // asked for here; otherwise the setup would go on with a session that was not built.
        if (HasFatalFailure())
            return;
        ASSERT_NE(Registered(ILogoMgr::kInterfaceId), nullptr);
        blobs = new logosession::TableBlobMgr(model);
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, IBlobMgr::kInterfaceId, blobs), 0);
        CacheElement(kPears, kBase);
        document = Open(kFile);
        ASSERT_NE(document, nullptr);
        // The logos and the variants of two of them are loaded, as the logo palette that shows them
        // leaves them.
        for (const int32_t type : {logosession::kBrandsType, logosession::kRegionalType})
            ASSERT_EQ(ClientLogoMgr(model).LoadLogos(ktyKeyObj(type)), 0) << log.All();
        // The returned keys are dropped; the call is made for its effect of loading each logo's
        // variants.
        for (const int32_t logo : {kApple, kCore, kSeals}) {
            ZTObjArr keys;
            ASSERT_EQ(ClientLogoMgr(model).GetLogoVariants(lgoKeyObj(logo), keys), 0) << log.All();
        }
    }
    // Gives the element's components made from one variant as text, one row per component, joined
    // with semicolons. The fields are project variant, kind, variant key, logo key, the variant's
    // number, name and placed mark. A variant without a component must give an empty text, as the
    // locked case expects.
    std::string Rows(int32_t variant) {
        return Text("SELECT group_concat(komkavkeyi || '/' || komtyps || '/' || komlf1i || '/' || komlf2i || '/' || "
                    "komlf3i || '/' || kombezc || '/' || komplas, ';') FROM kom WHERE komprokeyi = " +
                    std::to_string(kPears) + " AND komlf1i = " + std::to_string(variant));
    }

    // Layout objects of the host's kind, as the plug-in's host makes them.
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    // Holds the host kind for the life of the fixture object, so that the setting does not carry
    // over into other tests.
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    logosession::TableBlobMgr *blobs = nullptr;
    Document *document = nullptr;
};

// Runs the whole command for three variants and checks the stored row, the reported key and the
// component's blob.
TEST_F(LogoVariantPlaceTest, AVariantBecomesOneLogoComponentOfTheElement) {
    struct Case {
        const char *name;
        int32_t variant, variantType;
        int32_t result;
        std::string rows;
    };
    // The first row reads as global (0), kind 5, variant 14800201, logo 14800102, number 1, the
    // name, and 0 for not placed. The typed variant differs in carrying kBase in the first field.
    // The locked one must leave no row.
    const Case cases[] = {
        {"a variant of no type", kApplePlain, 0, 0, "0/5/14800201/14800102/1/Apple plain/0"},
        {"a variant of a project-variant type", kSealGold, kPrintType, 0,
         std::to_string(kBase) + "/5/14800210/14800105/2/Seal gold/0"},
        {"a locked variant", kAppleGreen, kPrintType, CompErr::LOGO_VARIANT_LOCKED, ""},
    };
    // Counted before the loop, so that the final total also catches rows stored under some other
    // variant or element, which Rows would not show.
    const int before = Count("kom");
    int made = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CmdPutLogoVariantIntoDoc command;
        command.SetDocument(document);
        command.SetElement(proKeyObj(kPears, kBase));
        command.SetLogoVariant(lvaKeyObj(c.variant, c.variantType));
        ASSERT_EQ(command.Do(), c.result) << log.All();
        EXPECT_EQ(Rows(c.variant), c.rows);
        if (c.result == 0) {
            ++made;
            EXPECT_NE(command.GetNewComponent().komkeyi, 0);
            // A new component must have exactly one blob of this type stored under its own key.
            EXPECT_EQ(Count("blo WHERE blotyps = 2 AND bloobjkeyi = " +
                            std::to_string(command.GetNewComponent().komkeyi)),
                      1);
        } else {
            // After a refusal the command must not report a key, since a caller would take a
            // non-zero one for a component that exists.
            EXPECT_EQ(command.GetNewComponent().komkeyi, 0);
        }
    }
    EXPECT_EQ(Count("kom"), before + made) << "nothing made for the locked variant";
}

// The questions asked and the answer given to each.
std::vector<std::string> g_asked;
// Keeps its value from one test to the next, so a test whose result depends on the answer sets it
// before running the command.
int32_t g_answer = IxAlertYes;
// Stands in for the alert: it notes the message in narrow form and returns the preset answer at
// once. The second text and the three numbers are ignored, so tests can compare just the message.
int32_t Answer(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_asked.push_back(demosession::S(text));
    return g_answer;
}

// The application as the commands take the session from it.
class SessionApp : public VeskLayoutAppImpl {
public:
    // Keeps the bare pointer without taking ownership, so the factory has to outlive the
    // application object.
    explicit SessionApp(DataModelFactory *factory) : m_factory(factory) {}
    DataModelFactory *GetDataModelFactory() override { return m_factory; }

private:
    DataModelFactory *m_factory;
};

// The host's command path as the nested update meets it: run at once, the update commands
// counted.
int32_t g_updates = 0;
// Takes over the command it is given: it runs it, deletes it and returns its result, so the caller
// must not touch the command afterwards. The count goes up before Do, which means an update that
// fails is counted as well.
int32_t RunCommand(const IxUIDRef &, IxCommand *command, int16_t) {
    if (dynamic_cast<CmdUpdateComp *>(command))
        ++g_updates;
    const int32_t rc = command->Do();
    delete command;
    return rc;
}

// Puts a component into the document first, then assigns variants to it and follows the change
// through the live component object. Later steps build on the row left by earlier ones, so their
// order matters.
TEST_F(LogoVariantPlaceTest, AnotherVariantIsAssignedWithItsNameOnYesAndUndoRedoExchangeTheRows) {
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, Answer};
    testsupport::ScopedSlot<IxProcessCommandFn> commands{IxProcessCommandSlot, &RunCommand};
    // The counter is global and has to start at 0 for the single update expected below.
    g_updates = 0;
    SessionApp app(factory);
    AppTxtHand texts;
    // The question is compared by its English wording, so the texts must be loaded and the
    // language chosen before a command asks.
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    CmdPutLogoVariantIntoDoc put;
    put.SetDocument(document);
    put.SetElement(proKeyObj(kPears, kBase));
    put.SetLogoVariant(lvaKeyObj(kApplePlain, 0));
    put.SetPlace(0);
    ASSERT_EQ(put.Do(), 0) << log.All();
    const komKeyObj made = put.GetNewComponent();
    // The pointer is kept for the whole test; the checks rely on the commands changing this same
    // object.
    LComponent *component = ClientComponentMgr(factory).FindComponent(made, 0);
    ASSERT_NE(component, nullptr);
    // Fetches the data anew on each call, so it shows the row as the last command left it.
    const auto Row = [&] {
        const komData &row = component->GetData();
        return std::to_string(row.komlf1i) + "/" + std::to_string(row.komlf2i) + "/" + std::to_string(row.komlf3i) +
               "/" + demosession::S(row.kombezc);
    };
    // Variant key, logo key, number and name. The two variants belong to different logos, so an
    // exchange that missed the logo key would show.
    const std::string before = "14800201/14800102/1/Apple plain", after = "14800202/14800104/1/Seed mark";
    ASSERT_EQ(Row(), before);

    g_asked.clear();
    g_answer = IxAlertYes;
    CmdAssignLogoVariant assign(&app);
    assign.SetDocument(document);
    assign.SetComponent(made);
    assign.SetLogoVariant(lvaKeyObj(kSeedMark, 0));
    // Assigning a variant with another name asks one question, and Yes takes the name over
    // together with the keys.
    ASSERT_EQ(assign.Do(), 0) << log.All();
    EXPECT_EQ(Row(), after);
    ASSERT_EQ(g_asked.size(), 1u);
    EXPECT_NE(g_asked[0].find("logo variant name"), std::string::npos) << g_asked[0];
    EXPECT_EQ(component->GetState(), 2) << "changed, to be saved";
    EXPECT_EQ(g_updates, 1) << "the placed items are laid out again";
    // Undo must bring back all four values, the name included, and Redo must set them again
    // without the test supplying anything new.
    ASSERT_EQ(assign.Undo(), 0);
    EXPECT_EQ(Row(), before);
    ASSERT_EQ(assign.Redo(), 0);
    EXPECT_EQ(Row(), after);

    // No: the keys change, the name stays; the same name is not asked about.
    g_answer = IxAlertNo;
    CmdAssignLogoVariant keepName(&app);
    keepName.SetDocument(document);
    keepName.SetComponent(made);
    keepName.SetLogoVariant(lvaKeyObj(kApplePlain, 0));
    ASSERT_EQ(keepName.Do(), 0);
    // The variant and logo keys are those of the plain apple again, while the name is still the
    // one taken over before.
    EXPECT_EQ(Row(), "14800201/14800102/1/Seed mark");
    g_asked.clear();
    // The component is still called Seed mark after the No above, which is also this variant's
    // name. The keys change but the name would not, so no question may appear, and the row ends up
    // equal to the expected text that the failing cases compare with.
    CmdAssignLogoVariant sameName(&app);
    sameName.SetDocument(document);
    sameName.SetComponent(made);
    sameName.SetLogoVariant(lvaKeyObj(kSeedMark, 0));
    ASSERT_EQ(sameName.Do(), 0);
    EXPECT_TRUE(g_asked.empty());

    struct Case {
        const char *name;
        bool withDocument;
        komKeyObj component;
        lvaKeyObj variant;
        int32_t result;
    };
    // Each case breaks one precondition and leaves the other two valid, so the error code can be
    // tied to it. The missing component is made by adding 1000 to the real key.
    const Case cases[] = {
        {"no document", false, made, lvaKeyObj(kSeedMark, 0), VESKNGERR_DVF_NOTFOUND},
        {"no component", true, komKeyObj(made.komkeyi + 1000, 0), lvaKeyObj(kSeedMark, 0), VESKNGERR_KOM_NOTFOUND},
        {"no logo variant", true, made, lvaKeyObj(14809999, 0), VESKNGERR_LVA_NOTFOUND},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CmdAssignLogoVariant failing(&app);
        failing.SetDocument(c.withDocument ? document : nullptr);
        failing.SetComponent(c.component);
        failing.SetLogoVariant(c.variant);
        EXPECT_EQ(failing.Do(), c.result);
        // Compared after every failure, because a command that stopped halfway could have changed
        // some of the keys already.
        EXPECT_EQ(Row(), after) << "the row stays";
    }
}

// The right to make components, granted in the listed project variants of the document.
class VariantRights : public domaindoubles::Double<IComponentRightsMgr> {
public:
    using Double::Double;
    // Decides by the project variant in the document key alone. The result is both returned and
    // written through the pointer, which may be null.
    int32_t MayCreateComponent(const dokKeyObj &document, int32_t *out) override {
        const int32_t granted =
            std::find(variants.begin(), variants.end(), document.dokkavkeyi) != variants.end() ? 1 : 0;
        if (out)
            *out = granted;
        return granted;
    }
    // Empty at first, which grants nothing; a test fills it and may change it between commands, as
    // the list is read on each call.
    std::vector<int32_t> variants;
};

// A local logo component is made in the element's other project variants on Yes, each with the
// logo variant of that variant's type; a variant without a fitting logo variant is left out.
TEST_F(LogoVariantPlaceTest, OnYesTheOtherProjectVariantsGetTheComponentToo) {
    // West is granted and has the element cached just like north, but its type is left as it is.
    // Its absence from the expected rows therefore comes from the logo variant not fitting, not
    // from a missing right.
    constexpr int32_t kNorth = 11100012, kWest = 11100013;
    // The north variant is of the print type, as the catalogue holds its variants.
    ASSERT_EQ(catalogs->variants.count(kNorth), 1u);
    // The data is copied out before the old object is deleted, because the replacement is built
    // from it. Deleting first would leave nothing to read.
    kavData north = catalogs->variants[kNorth]->GetData();
    north.kavkvtkeyi = kPrintType;
    delete catalogs->variants[kNorth];
    catalogs->variants[kNorth] = new CatalogVariant(model, north);
    CacheElement(kPears, kNorth);
    CacheElement(kPears, kWest);
    auto *rights = new VariantRights(model);
    rights->variants = {kBase, kNorth, kWest};
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, rights), 0);
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, Answer};
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    // Both answers make a component of their own, and the checks go by its key, so the row from
    // the No round does not disturb the Yes round.
    for (const int32_t answer : {IxAlertNo, IxAlertYes}) {
        SCOPED_TRACE(answer == IxAlertYes ? "yes" : "no");
        g_asked.clear();
        g_answer = answer;
        CmdPutLogoVariantIntoDoc command;
        command.SetDocument(document);
        command.SetElement(proKeyObj(kPears, kBase));
        command.SetLogoVariant(lvaKeyObj(kSealGold, kPrintType));
        ASSERT_EQ(command.Do(), 0) << log.All();
        ASSERT_EQ(g_asked.size(), 1u);
        EXPECT_NE(g_asked[0].find("This logo is available for various project variants."), std::string::npos)
            << g_asked[0];
        const std::string made = std::to_string(command.GetNewComponent().komkeyi);
        // The inner query sorts the rows before they are joined. For Yes the text is
        // 11100011,11100012, for No just 11100011.
        EXPECT_EQ(Text("SELECT group_concat(komkavkeyi, ',') FROM (SELECT komkavkeyi FROM kom WHERE komkeyi = " + made +
                       " ORDER BY komkavkeyi)"),
                  answer == IxAlertYes ? std::to_string(kBase) + "," + std::to_string(kNorth) : std::to_string(kBase));
    }

    // A failure at the north variant's row takes the base variant's row back too.
    Sql("CREATE TRIGGER refuse_north BEFORE INSERT ON kom WHEN NEW.komkavkeyi = " + std::to_string(kNorth) +
        " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // Taken after the two successful rounds, so the failing command has to end at exactly this
    // number.
    const std::string rows = Text("SELECT COUNT(*) FROM kom");
    g_answer = IxAlertYes;
    CmdPutLogoVariantIntoDoc failing;
    failing.SetDocument(document);
    failing.SetElement(proKeyObj(kPears, kBase));
    failing.SetLogoVariant(lvaKeyObj(kSealGold, kPrintType));
    // The trigger lets the base row through and refuses the north one, so the command fails with
    // one row already inserted. An unchanged count proves that this row was taken back.
    EXPECT_NE(failing.Do(), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM kom"), rows) << "no row of the failed command is left";
    EXPECT_EQ(failing.GetNewComponent().komkeyi, 0);
    // Removed so that it cannot refuse inserts of later commands.
    Sql("DROP TRIGGER refuse_north;");

    // Where components may be made in one variant only, nothing is asked.
    rights->variants = {kBase};
    g_asked.clear();
    CmdPutLogoVariantIntoDoc alone;
    alone.SetDocument(document);
    alone.SetElement(proKeyObj(kPears, kBase));
    alone.SetLogoVariant(lvaKeyObj(kSealGold, kPrintType));
    // With the base variant alone granted there is nothing to choose: the command makes one row
    // and the list of questions stays empty.
    ASSERT_EQ(alone.Do(), 0);
    EXPECT_TRUE(g_asked.empty());
    EXPECT_EQ(Text("SELECT COUNT(*) FROM kom WHERE komkeyi = " + std::to_string(alone.GetNewComponent().komkeyi)), "1");
}

// The new-component dialog as the edit helper module runs it: what it was opened with, and the
// answers the user gives.
class NewComponentDialog : public IxModule, public IEditComponentHelperUI {
public:
    NewComponentDialog() : IxModule(1047) {}
    // Plays the user. It notes the mode, the locked fields, the proposed name, the variant key and
    // the incoming local flag, then either returns the preset error or writes the preset answers
    // into the row and the flags.
    int32_t EditComponent(int32_t mode, Element *, const ZTKeyArr &locked, komData &row, ZTKeyArr &, int32_t &local,
                          int32_t &createInAllVariants, int32_t &, int32_t &, int32_t &, int32_t &) override {
        std::string fields;
        for (int32_t i = 0; i < locked.GetCount(); ++i)
            fields += " " + std::to_string(locked.GetAt(i));
        // Recorded before the result is looked at, so a cancelled dialog is seen as opened too.
        // The local flag is noted here as the caller proposed it, before the answer replaces it.
        opened.push_back(std::to_string(mode) + fields + " " + demosession::S(row.kombezc) + " " +
                         std::to_string(row.komlf1i) + " local " + std::to_string(local));
        // On an error the row and the flags stay as they came in, as when a user cancels.
        if (result != 0)
            return result;
        row.kompfls = internetOnly;
        local = answerLocal;
        // The all-variants answer is passed on just for a local component; for a global one the
        // caller's value stays.
        if (local)
            createInAllVariants = answerCreate;
        return 0;
    }
    // Needed to complete the interface; it reports success and changes nothing.
    int32_t EditComponentOfItems(int32_t, Element *, const ZTKeyArr &, const ZTObjArr &, komData &, ZTKeyArr &,
                                 int32_t &, int32_t &, int32_t &, int32_t &, int32_t &, int32_t &) override {
        return 0;
    }
    std::vector<std::string> opened;
    int32_t result = 0;
    int16_t internetOnly = 0;
    // By default the component is local and made in the current variant alone.
    int32_t answerLocal = 1, answerCreate = 0;
};

// The section-colour module: the documents whose section colours were set, and how.
class SectionColours : public IxModule, public testsupport::SectionColorModuleDouble {
public:
    SectionColours() : IxModule(1049) {}
    // Notes the reload flag and reports success. The number of entries tells how often the colours
    // were set.
    int32_t SetSectionColors(const IxUIDRef &, int32_t reload) override {
        set.push_back(reload);
        return 0;
    }
    std::vector<int32_t> set;
};

// The session's module lookup below captures nothing and reads this pointer whenever it is called,
// so it can be set after the lookup is installed.
IxModuleManager *g_dialogModules = nullptr;

// With the show-dialog flag the new-component dialog decides: cancelled, nothing is made; its
// local and create-in-all-variants answers stand for the question, an internet-only row is
// made but not marked for placing and the user is told; every component made has the document's
// section colours set again.
TEST_F(LogoVariantPlaceTest, TheNewComponentDialogDecidesWhatIsMade) {
    // Only north is prepared beside the base variant, so at most two rows can come from one
    // component here.
    constexpr int32_t kNorth = 11100012;
    kavData north = catalogs->variants[kNorth]->GetData();
    north.kavkvtkeyi = kPrintType;
    delete catalogs->variants[kNorth];
    catalogs->variants[kNorth] = new CatalogVariant(model, north);
    CacheElement(kPears, kNorth);
    auto *rights = new VariantRights(model);
    rights->variants = {kBase, kNorth};
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentRightsMgr::kInterfaceId, rights), 0);
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, Answer};
    AppTxtHand texts;
    ASSERT_EQ(texts.LoadTextResources(), 0);
    ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
    IxModuleManager modules;
    // Starts from a copy of the current session data, so that the module manager is exchanged and
    // everything else stays as the fixture set it up.
    IxSessionData withModules = IxSessionDataSlot.Get();
    withModules.moduleManager = [] { return g_dialogModules; };
    testsupport::ScopedSlot<IxSessionData> sessionModules{IxSessionDataSlot, withModules};
    g_dialogModules = &modules;
    // The modules leave the manager as they go, before it does.
    {
        NewComponentDialog dialog;
        SectionColours colours;
        // Runs one command and returns the new component's key. Do must report success even when
        // the dialog was cancelled, so a key of 0 is the sign that nothing was made.
        const auto put = [&](int32_t showDialog) {
            CmdPutLogoVariantIntoDoc command;
            command.SetDocument(document);
            command.SetElement(proKeyObj(kPears, kBase));
            command.SetLogoVariant(lvaKeyObj(kSealGold, kPrintType));
            command.SetShowDialog(showDialog);
            EXPECT_EQ(command.Do(), 0) << log.All();
            return command.GetNewComponent().komkeyi;
        };
        // Lists the component's rows in order as variant and kompfls, for example
        // 11100011:0,11100012:0 for one made in both variants.
        const auto variantsOf = [&](int32_t key) {
            return Text(
                "SELECT group_concat(komkavkeyi || ':' || kompfls, ',') FROM (SELECT komkavkeyi, kompfls FROM kom "
                "WHERE komkeyi = " +
                std::to_string(key) + " ORDER BY komkavkeyi)");
        };
        // Opened as "New component", the category locked, with the variant's name made unique among
        // the element's components.
        const auto openedAs = [](const std::string &name) {
            // Builds the line the dialog double records. The mode 0x601F9 appears in decimal, so
            // the first opening reads 393721 3 Seal gold 14800210 local 1.
            return std::to_string(0x601F9) + " 3 " + name + " 14800210 local 1";
        };
        const std::string opened = openedAs("Seal gold");

        const int before = Count("kom");
        // The cancelling round comes first, while the element has no component of this name. The
        // checks cover each effect that a creation would have: rows, colours and questions.
        dialog.result = ZTErr::CMDCANC;
        g_asked.clear();
        EXPECT_EQ(put(1), 0);
        EXPECT_EQ(dialog.opened, std::vector<std::string>{opened});
        EXPECT_EQ(Count("kom"), before) << "nothing made when cancelled";
        EXPECT_TRUE(colours.set.empty());
        EXPECT_TRUE(g_asked.empty());

        struct Case {
            const char *name;
            int32_t local, create;
            int16_t internetOnly;
            std::string variants;
            std::vector<std::string> told;
        };
        const std::string base = std::to_string(kBase), northKey = std::to_string(kNorth);
        // Expected rows are written as variant:kompfls. In the global case the create answer is 1
        // and must have no effect, leaving the single row 0:0. The internet-only case has 1 behind
        // the colon and is the one with a message.
        const Case cases[] = {
            {"local, in all variants", 1, 1, 0, base + ":0," + northKey + ":0", {}},
            {"local, here only", 1, 0, 0, base + ":0", {}},
            {"global", 0, 1, 0, "0:0", {}},
            {"for the internet only",
             1,
             0,
             1,
             base + ":1",
             {"The component is intended for internet only and cannot be placed in the document."}},
        };
        dialog.result = 0;
        int made = 0;
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // All three records are cleared in each round, since the checks compare whole lists
            // and would otherwise see the entries of the round before.
            dialog.opened.clear();
            colours.set.clear();
            g_asked.clear();
            dialog.answerLocal = c.local;
            dialog.answerCreate = c.create;
            dialog.internetOnly = c.internetOnly;
            const int32_t key = put(1);
            ASSERT_NE(key, 0);
            // The proposed name must be free among the element's components. The cancelled round
            // used none up, so the four cases open with Seal gold, Seal gold_1, Seal gold_2 and
            // Seal gold_3.
            EXPECT_EQ(dialog.opened, std::vector<std::string>{
                                         openedAs(made == 0 ? "Seal gold" : "Seal gold_" + std::to_string(made))});
            ++made;
            EXPECT_EQ(variantsOf(key), c.variants);
            // The alert record must hold the expected messages and nothing more; a question about
            // the variants would show up here as an extra entry.
            EXPECT_EQ(g_asked, c.told) << "the dialog answered the variants question";
            EXPECT_EQ(colours.set, std::vector<int32_t>{1}) << "read again for the new component";
        }

        // Without the flag the component is made directly and the question is asked.
        dialog.opened.clear();
        g_asked.clear();
        g_answer = IxAlertNo;
        // The right for north is still granted, so the variants question applies again once no
        // dialog has answered it.
        EXPECT_NE(put(0), 0);
        EXPECT_TRUE(dialog.opened.empty());
        EXPECT_EQ(g_asked.size(), 1u);
    }
    // The manager is local to this test, so the pointer is cleared before it goes out of scope.
    g_dialogModules = nullptr;
}

} // namespace logo_variant_place_test
