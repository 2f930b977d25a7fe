// The template copier: its selection, the overwrite questions with their texts and the "all"
// answer, the failure report by kind, and runs on a copy of the demo database with the real
// template and copy managers: component templates into a target that has namesakes, styles
// with their base styles, a General Template copy, and document defaults that one side never
// stored.
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/bloData.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/records/VgbSlug.h"
#include "host/values/graphics/IxColorInImpl.h"
#include "host/values/layout/IxVorgabenInImpl.h"
#include "ix/objects/IxColor.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxVorgaben.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/impl/ICopyDocTemplateMgr.h"
#include "managers/proxies/ClientBloMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "plugin/VeskStartup.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/storage/StorageHost.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/support/HostDriver.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/hirData.h"
#include "datamodel/kypData.h"
#include "datamodel/plfData.h"
#include "datamodel/pvgData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/stlData.h"
#include "datamodel/tbfData.h"
#include "datamodel/thiData.h"
#include "datamodel/tvdData.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/DocTemplate.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/templates/ModVgbHooks.h"
#include "modules/templates/TemplateCopier.h"
#include "platform/sys/Memory.h"
#include "tests/managers/support/ShippedTexts.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace template_copier_test {

using testsupport::Narrow;

// The hooks below are plain functions and cannot carry state, so what they record and what they
// answer lives in these globals. They outlast a single test; the fixture's SetUp empties them, and
// loops over cases clear them again where a count matters.
std::vector<std::string> g_questions;
std::deque<int16_t> g_answers;
std::vector<std::string> g_alerts;
int32_t g_alertAnswer = IxAlertYes;

// Each question takes the next answer from the front of the queue. An empty queue answers 0, which
// the runs below treat as declined; 1 overwrites this one object and 2 overwrites it and all later
// namesakes. The return value is the hook's own success code and has nothing to do with the
// answer.
int32_t ScriptedAnswer(const ZTWString &question, int16_t &answer) {
    g_questions.push_back(Narrow(question));
    answer = g_answers.empty() ? 0 : g_answers.front();
    if (!g_answers.empty())
        g_answers.pop_front();
    return 0;
}

int32_t RecordedAlert(const ZTWString &text, const ZTWString &, int16_t, int16_t, int16_t) {
    g_alerts.push_back(Narrow(text));
    return g_alertAnswer;
}

// Only askOverwrite is set. The other members keep the values a fresh ModVgbPalettes has.
ModVgbPalettes ScriptedQuestions() {
    ModVgbPalettes routines;
    routines.askOverwrite = ScriptedAnswer;
    return routines;
}

TEST(TemplateCopierTextTest, EveryKindHasItsQuestionAndTheTypesWithoutOneAGenericQuestion) {
    shippedtexts::ShippedMessages texts{3, 30005};
    // Kinds 0, 6 and 8 lie around and between the kinds with a text of their own and get the
    // generic "an object" question, so a kind without a text still yields a full sentence. The
    // table holds only the first sentence; the loop adds the second, which is the same for every
    // kind.
    const struct {
        int32_t kind;
        const char *start;
    } cases[] = {
        {1, "The template already contains a text template \"Box\"."},
        {2, "The template already contains a layout object template \"Box\"."},
        {3, "The template already contains an asset template \"Box\"."},
        {4, "The template already contains a copy text box template \"Box\"."},
        {5, "The template already contains a logo template \"Box\"."},
        {7, "The template already contains a table template \"Box\"."},
        {0, "The template already contains an object \"Box\"."},
        {6, "The template already contains an object \"Box\"."},
        {8, "The template already contains an object \"Box\"."},
        {3273, "The template already contains an element layout \"Box\"."},
        {3277, "The template already contains a page layout \"Box\"."},
        {3331, "The template already contains a style sheet \"Box\"."},
        {3339, "The template already contains a table format \"Box\"."},
        {9045, "The template already contains a color \"Box\"."},
        {9057, "The template already contains a table style \"Box\"."},
        {9058, "The template already contains a cell style \"Box\"."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Narrow(TemplateCopier::OverwriteQuestion(c.kind, ZTWString(u"Box"))),
                  std::string(c.start) + " Do you want to overwrite it?")
            << c.kind;
}

TEST(TemplateCopierTextTest, TheFailureReportCountsEachKindOnceAndNamesUnknownClassesOtherObjects) {
    shippedtexts::ShippedMessages texts{3, 30005};
    const std::string start = "Some objects of the following kinds could not be copied: ";
    {
        ZTObjArr failures;
        // Three keys of one class become one entry with a count, "Table formats (3)", not three
        // entries.
        for (int32_t key : {1, 2, 3})
            ASSERT_EQ(failures.Add(tbfKeyObj(key, 0)), 0);
        ASSERT_EQ(failures.Add(kypKeyObj(4, 0)), 0);
        EXPECT_EQ(Narrow(TemplateCopier::CopyFailuresText(failures)),
                  start + "Table formats (3), Component templates (1)");
    }
    {
        // Rows and keys of one table are one kind; variant data and placeholder templates have
        // no kind of their own.
        ZTObjArr failures;
        ASSERT_EQ(failures.Add(tvdKeyObj(1, 2)), 0);
        ASSERT_EQ(failures.Add(pvgKeyObj(1, 2, ZTWString(u"PRICE"))), 0);
        // A style row and a style key are added here, one of each class, and must come out as
        // "Style sheets (2)". The template group is added last but stands before the style sheets
        // in the report, so the order of the kinds is not the order in which the failures were
        // added.
        stlData style;
        style.stlkeyi = 7;
        ASSERT_EQ(failures.Add(style), 0);
        ASSERT_EQ(failures.Add(stlKeyObj(8, 0)), 0);
        ASSERT_EQ(failures.Add(thiKeyObj(9)), 0);
        const std::string text = Narrow(TemplateCopier::CopyFailuresText(failures));
        EXPECT_EQ(text, start + "Other objects (2), Template groups (1), Style sheets (2)");
    }
    // Without failures the text is empty, without even the opening sentence, so a caller can tell
    // from the text alone whether there is anything to show.
    EXPECT_EQ(Narrow(TemplateCopier::CopyFailuresText(ZTObjArr())), "");
}

TEST(TemplateCopierSelectionTest, KeysGoIntoTheSetOfTheirClassOnceAndNamedEntriesNeedANameAndAnIndex) {
    // Choosing needs neither a factory nor a loaded target, so both may be null as long as Run is
    // not called. The mode alone decides whether the copier asks: of the three modes, only the
    // first General Template copy answers 0.
    TemplateCopier copier(nullptr, nullptr, TemplateCopier::kCopyFromTemplate, 20);
    EXPECT_EQ(copier.AskBeforeOverwrite(), 1);
    EXPECT_EQ(TemplateCopier(nullptr, nullptr, TemplateCopier::kFirstGeneralCopy, 20).AskBeforeOverwrite(), 0);
    EXPECT_EQ(TemplateCopier(nullptr, nullptr, TemplateCopier::kChangedGeneralCopy, 20).AskBeforeOverwrite(), 1);

    // The keys come from the psys heap because the copier takes over those it keeps; the test must
    // not delete these six afterwards.
    ZTObject *keys[] = {psys::New<kypKeyObj>(kypKeyObj(1, 0)), psys::New<thiKeyObj>(thiKeyObj(2)),
                        psys::New<tbfKeyObj>(tbfKeyObj(3, 0)), psys::New<stlKeyObj>(stlKeyObj(4, 0)),
                        psys::New<rafKeyObj>(rafKeyObj(5)),    psys::New<rasKeyObj>(rasKeyObj(6))};
    for (ZTObject *key : keys)
        ASSERT_EQ(copier.AddObject(key), 0) << key->GetClassId();
    // A refused key stays with the caller, which has to delete it. The copier compares by key
    // value: this is a new object with the same number and variant as the first one.
    auto *again = psys::New<kypKeyObj>(kypKeyObj(1, 0));
    EXPECT_EQ(copier.AddObject(again), 0x70020) << "a key already chosen";
    psys::Delete(again);
    // A key of a class the copier has no set for is not an error, but it is not taken over either.
    // A result of 0 therefore does not by itself say who owns the object; the caller must know
    // which classes are kept.
    auto *other = psys::New<tvdKeyObj>(tvdKeyObj(1, 0));
    EXPECT_EQ(copier.AddObject(other), 0) << "another class is not kept";
    psys::Delete(other);
    EXPECT_EQ(copier.AddObject(nullptr), 0);

    // An entry needs a name and an index of at least 0, so "Sky" at 0 counts while the empty name
    // and the index -1 are dropped. Dropping is silent: the calls still return 0, and only the
    // selected count shows the difference.
    const struct {
        const char16_t *name;
        int32_t index;
        int32_t kept;
    } named[] = {{u"Sky", 0, 1}, {u"", 1, 0}, {u"Sea", -1, 0}, {u"Sea", 3, 1}};
    int32_t kept = 0;
    for (const auto &n : named) {
        ASSERT_EQ(copier.AddColor(ZTWString(n.name), n.index), 0);
        ASSERT_EQ(copier.AddTableStyle(ZTWString(n.name), n.index), 0);
        ASSERT_EQ(copier.AddCellStyle(ZTWString(n.name), n.index), 0);
        kept += n.kept;
    }
    // Two of the four named entries are kept in each of the three lists, so the count is 6 + 3 * 2
    // = 12. The repeated key, the foreign class and the null object add nothing.
    EXPECT_EQ(copier.GetSelectedCount(), 6 + 3 * kept);
    // Setting the source empties the selection, so SetSource has to come before the first
    // AddObject or AddColor of a run. The tests below keep to this order.
    copier.SetSource(vgbKeyObj(12));
    EXPECT_EQ(copier.GetSourceTemplateKey().vgbkeyi, 12);
    EXPECT_EQ(copier.GetSelectedCount(), 0) << "a new source starts an empty selection";
}

// The whole source (12200020) and the copy target (12200011) of the demo's copy rows; the test's
// copy gives the source a second text template and a layout object template named like the
// first text template, and the target two text templates of the source's names.
class TemplateCopierRunTest : public demosession::EditorSession {
protected:
    static constexpr int32_t kSource = 12200020, kTarget = 12200011;

    // A fatal failure in the base SetUp leaves only that function, so it is checked here before
    // any SQL runs on a session that may not exist.
    void SetUp() override {
        EditorSession::SetUp();
        if (HasFatalFailure())
            return;
        g_questions.clear();
        g_answers.clear();
        g_alerts.clear();
        g_alertAnswer = IxAlertYes;
        const std::string columns =
            "INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, "
            "kyptyps, kyplf1i, kyplf2i, kyplf3i, kyptf1c, kypvnrs, kypflgi, kypwidi, kypheii, "
            "kyppfls, kypifls, kypbfls, kypnlbc, kypovrc) VALUES ";
        // The two target templates have the names of the source's text templates and type 1, so
        // both are namesakes. The source's 'Whole price box' of type 2 shares the name but not the
        // type: it has no namesake in the target and is copied without a question. Each template's
        // layout bytes differ, which lets a result show whose layout a template ended up with.
        Sql(columns + "(12200031, 0, 12200020, 0, 12200022, 'Whole tag', 1, 0, 0, 0, '', 5, 0, 0, 0, 0, 0, 0, '', ''), "
                      "(12200032, 0, 12200020, 0, 0, 'Whole price box', 2, 0, 0, 0, '', 6, 0, 0, 0, 0, 0, 0, '', ''), "
                      "(12200130, 0, 12200011, 0, 0, 'Whole price box', 1, 0, 0, 0, '', 7, 0, 0, 0, 0, 0, 0, '', ''), "
                      "(12200131, 0, 12200011, 0, 0, 'Whole tag', 1, 0, 0, 0, '', 8, 0, 0, 0, 0, 0, 0, '', '')");
        // Every template has its layout and thumbnail.
        Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (12200031, 1, 0, X'0A0B'), "
            "(12200032, 1, 0, X'0C0D'), (12200130, 1, 0, X'0E0F'), (12200131, 1, 0, X'1011')");
        Sql("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi, thnthnb) VALUES (12200031, 4, 0, X'89504E47'), "
            "(12200032, 4, 0, X'89504E47'), (12200130, 4, 0, X'89504E47'), (12200131, 4, 0, X'89504E47')");
    }
    // The loaded target has to be released while the session's factory still exists, so this comes
    // before the base TearDown. A null target means the test has released it already or never
    // loaded it.
    void TearDown() override {
        if (target)
            ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(kTarget), 1), "the test's copy goes");
        EditorSession::TearDown();
    }
    // The template belongs to the manager, and the pointer is only borrowed. Each load is paired
    // with a ReleaseTemplate for the same key, either in the test or in TearDown.
    void OpenTarget() {
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(kTarget), 1, nullptr, &target), 0) << log.All();
        ASSERT_NE(target, nullptr);
    }
    // New key objects are made on each call because the copier takes them over. The selection is
    // two text templates, 12200030 and 12200031, and one layout object template, 12200032.
    void ChooseTemplates(TemplateCopier &copier) {
        copier.SetSource(vgbKeyObj(kSource));
        for (int32_t key : {12200030, 12200031, 12200032})
            ASSERT_EQ(copier.AddObject(psys::New<kypKeyObj>(kypKeyObj(key, 0))), 0);
    }
    // key:type:layout of the target's templates by name and type; the layout shows whose it is.
    std::string TargetTemplates() {
        // DISTINCT folds rows that agree in name, type and layout into one entry, and the inner
        // ORDER BY gives the text a fixed order, so it can be compared as a whole string.
        return Text("SELECT group_concat(t, ' ') FROM (SELECT DISTINCT kypbezc || ':' || kyptyps || ':' || "
                    "hex(bloblob) AS t FROM kyp LEFT JOIN blo ON bloobjkeyi = kypkeyi AND blotyps = 1 "
                    "WHERE kypvgbkeyi = 12200011 ORDER BY kypbezc, kyptyps)");
    }
    // Two templates of the same name and type would come back as two keys with a comma between
    // them. Comparing with a single key thus also proves that a copy added no second template
    // beside its namesake.
    std::string KeyOf(const char *name, int type) {
        return Text("SELECT group_concat(DISTINCT kypkeyi) FROM kyp WHERE kypvgbkeyi = 12200011 AND kypbezc = '" +
                    std::string(name) + "' AND kyptyps = " + std::to_string(type));
    }

    // Members are built before SetUp runs, so the recording hooks and the message texts are in
    // place before anything in the tests can ask or alert.
    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, RecordedAlert};
    testsupport::ScopedSlot<ModVgbPalettes> questions{ModVgbPalettesSlot, ScriptedQuestions()};
    shippedtexts::ShippedMessages texts{3, 30005};
    DocTemplate *target = nullptr;
};

TEST_F(TemplateCopierRunTest, NamesakesOfTheSameTypeAreAskedForAndDeclinedOnesStayAsTheyWere) {
    // With {2} the first namesake is asked for and the answer covers the second too: one question,
    // and both target templates take the source layouts 0102030405 and 0A0B. With {0, 0} both are
    // asked for and keep 0E0F and 1011. The first General Template copy overwrites both without
    // asking. The layout object template arrives in all three cases, as nothing in the target
    // matches its name and type.
    const struct {
        const char *name;
        int16_t mode;
        std::deque<int16_t> answers;
        size_t questions;
        const char *target;
    } cases[] = {
        {"yes all answers the second text template",
         TemplateCopier::kCopyFromTemplate,
         {2},
         1,
         "Whole price box:1:0102030405 Whole price box:2:0C0D Whole tag:1:0A0B"},
        {"both declined",
         TemplateCopier::kCopyFromTemplate,
         {0, 0},
         2,
         "Whole price box:1:0E0F Whole price box:2:0C0D Whole tag:1:1011"},
        {"a first General Template copy asks nothing",
         TemplateCopier::kFirstGeneralCopy,
         {},
         0,
         "Whole price box:1:0102030405 Whole price box:2:0C0D Whole tag:1:0A0B"},
    };
    OpenTarget();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same two namesakes: what an earlier case copied in is deleted
        // and the layouts get their first bytes back. Only then is the target released and loaded
        // again, so that the copier works on a template read from the reset rows.
        Sql("DELETE FROM kyp WHERE kypvgbkeyi = 12200011 AND kypkeyi NOT IN (12200130, 12200131)");
        Sql("UPDATE blo SET bloblob = X'0E0F' WHERE bloobjkeyi = 12200130 AND blotyps = 1");
        Sql("UPDATE blo SET bloblob = X'1011' WHERE bloobjkeyi = 12200131 AND blotyps = 1");
        ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(kTarget), 1), "opened again below");
        OpenTarget();
        g_questions.clear();
        g_answers = c.answers;
        TemplateCopier copier(factory, target, c.mode, 20);
        ChooseTemplates(copier);
        ASSERT_EQ(copier.Run(nullptr), 0) << log.All();
        ASSERT_EQ(g_questions.size(), c.questions);
        // Both possible questions concern text templates whose names begin with "Whole ". A
        // question about the layout object template would be worded differently and fail here.
        for (const std::string &question : g_questions)
            EXPECT_NE(question.find("already contains a text template \"Whole "), std::string::npos) << question;
        EXPECT_EQ(TargetTemplates(), c.target);
        EXPECT_EQ(KeyOf("Whole price box", 1), "12200130") << "an overwritten template keeps its key";
        // This holds even where both namesakes were declined, because the layout object template
        // was still copied.
        EXPECT_EQ(copier.Changed, 1);
        EXPECT_EQ(copier.GetSelectedCount(), 3) << "the selection stays for another run";
    }
}

TEST_F(TemplateCopierRunTest, AStyleSheetNamesakeIsAskedForAndAMissingChosenStyleStopsTheRun) {
    // The copy source 12200010 has "Copy body"; the target gets one of that name.
    Sql("UPDATE stl SET stlstlb = X'AA' WHERE stlkeyi = 12200040");
    Sql("INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi, stlbezc, stlcsts, stlstlb) VALUES "
        "(12200140, 0, 12200011, 'Copy body', 0, X'BB')");
    // One entry for each row of the style, as key/variant type:bytes. AA marks the source's
    // content and BB the target's own.
    const auto targetBody = [&] {
        return Text("SELECT group_concat(t, ' ') FROM (SELECT stlkeyi || '/' || stlkvtkeyi || ':' || hex(stlstlb) AS t "
                    "FROM stl WHERE stlvgbkeyi = 12200011 AND stlbezc = 'Copy body' ORDER BY stlkvtkeyi)");
    };
    // The declined run has to come first. The rows are not reset between the two runs, and
    // declining leaves BB everywhere, so the accepted run still starts from the target's own
    // content.
    for (const int16_t answer : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(answer);
        OpenTarget();
        g_questions.clear();
        g_answers = {answer};
        TemplateCopier copier(factory, target, TemplateCopier::kCopyFromTemplate, 20);
        copier.SetSource(vgbKeyObj(12200010));
        ASSERT_EQ(copier.AddObject(psys::New<stlKeyObj>(stlKeyObj(12200040, 0))), 0);
        ASSERT_EQ(copier.Run(nullptr), 0) << log.All();
        ASSERT_EQ(g_questions.size(), 1u);
        EXPECT_EQ(g_questions[0],
                  "The template already contains a style sheet \"Copy body\". Do you want to overwrite it?");
        // The target keeps its styles per variant type: the copy replaces the variant rows.
        EXPECT_EQ(targetBody(), answer ? "12200140/0:BB 12200140/12200002:AA 12200140/12200003:AA"
                                       : "12200140/0:BB 12200140/12200002:BB 12200140/12200003:BB");
        // Declining leaves nothing to copy, yet Run succeeds with a count of 0: a refusal by the
        // user is not a failure.
        EXPECT_EQ(copier.StylesCopied, answer ? 1 : 0);
        ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(kTarget), 1), "opened again");
        // With the pointer cleared, TearDown does not release the template a second time if the
        // test ends before the next load.
        target = nullptr;
    }
    OpenTarget();
    TemplateCopier copier(factory, target, TemplateCopier::kCopyFromTemplate, 20);
    copier.SetSource(vgbKeyObj(12200010));
    // The source has no style with this key. Run returns the not-found code instead of skipping
    // the style, and the rows keep the state the accepted run left.
    ASSERT_EQ(copier.AddObject(psys::New<stlKeyObj>(stlKeyObj(12200049, 0))), 0);
    EXPECT_EQ(copier.Run(nullptr), VESKNGERR_STL_NOTFOUND);
    EXPECT_EQ(targetBody(), "12200140/0:BB 12200140/12200002:AA 12200140/12200003:AA") << "nothing written";
}

// Chosen colours where neither template ever stored its defaults: the templates chosen with
// them are copied all the same, and the user is told the defaults part was left out.
TEST_F(TemplateCopierRunTest, WithoutStoredDefaultsOnlyTheColoursAreLeftOutAndTheUserIsTold) {
    OpenTarget();
    // One "yes to all" answer is enough for both text template namesakes; the colour and the table
    // style are never asked about.
    g_answers = {2};
    TemplateCopier copier(factory, target, TemplateCopier::kCopyFromTemplate, 20);
    ChooseTemplates(copier);
    ASSERT_EQ(copier.AddColor(ZTWString(u"Sky"), 1), 0);
    ASSERT_EQ(copier.AddTableStyle(ZTWString(u"Price grid"), 0), 0);
    ASSERT_EQ(copier.Run(nullptr), 0) << log.All();
    EXPECT_EQ(TargetTemplates(), "Whole price box:1:0102030405 Whole price box:2:0C0D Whole tag:1:0A0B");
    // The missing defaults are reported through this flag, while Run itself returns 0 and the
    // templates are copied.
    EXPECT_EQ(copier.DefaultsSkipped, 1);
    EXPECT_EQ(copier.DefaultsChanged, 0);
    EXPECT_EQ(copier.Changed, 1);
    // A colour and a table style were both left out, but the user gets one message for the whole
    // defaults part.
    ASSERT_EQ(g_alerts.size(), 1u);
    EXPECT_NE(g_alerts[0].find("no stored document defaults"), std::string::npos) << g_alerts[0];
    // The defaults are the template's blo row of type 0. Leaving the colours out must not create
    // such a row for the target.
    EXPECT_EQ(Text("SELECT count(*) FROM blo WHERE bloobjkeyi = 12200011 AND blotyps = 0"), "0");
}

// The recording copy manager of a session whose copy fails after the defaults were stored.
class FailingCopy : public domaindoubles::Double<ICopyDocTemplateMgr> {
public:
    using Double::Double;
    // The preparing calls succeed, so the run gets as far as CopyObjects and fails there and
    // nowhere earlier.
    int32_t PrepareCopy(int32_t, int32_t, int32_t, int32_t, ZTKeyValueMap *) override { return 0; }
    int32_t AddKeyMappings(int32_t, const ZTDynArr &) override { return 0; }
    int32_t CopyObjects(const vgbKeyObj *, const vgbKeyObj *, ZTObjArr *objects, int32_t *, int32_t *, ZTObjArr *,
                        ZTNotify *) override {
        copied = objects ? objects->GetCount() : 0;
        return ZTErr::SQL_NOUPD;
    }
    // -1 means that CopyObjects was never called, as opposed to 0 for a call with a null or empty
    // list.
    int32_t copied = -1;
};

// A copy manager that records what it is handed and answers with some objects it could not
// copy.
class RecordingCopy : public domaindoubles::Double<ICopyDocTemplateMgr> {
public:
    using Double::Double;
    int32_t PrepareCopy(int32_t, int32_t, int32_t, int32_t, ZTKeyValueMap *) override { return 0; }
    int32_t AddKeyMappings(int32_t, const ZTDynArr &) override { return 0; }
    int32_t CopyObjects(const vgbKeyObj *, const vgbKeyObj *, ZTObjArr *objects, int32_t *saved, int32_t *,
                        ZTObjArr *notCopied, ZTNotify *) override {
        // The list is emptied on each call, so it describes the latest run only. An entry is the
        // class id, followed for three classes by the member that tells their keys apart:
        // "<id>:12200002" for a variant type, "<id>:PRICE" for a placeholder field, "<id>:2" for a
        // format type. Other classes leave just the id.
        handed.clear();
        for (int32_t i = 0; objects && i < objects->GetCount(); ++i) {
            const ZTObject *object = objects->GetAt(i);
            std::string entry = std::to_string(object->GetClassId());
            if (const auto *tvd = dynamic_cast<const tvdKeyObj *>(object))
                entry += ":" + std::to_string(tvd->tvdkvtkeyi);
            else if (const auto *pvg = dynamic_cast<const pvgKeyObj *>(object))
                entry += ":" + Narrow(pvg->pvgfldc);
            else if (const auto *plf = dynamic_cast<const plfKeyObj *>(object))
                entry += ":" + std::to_string(plf->plftyps);
            handed.push_back(entry);
        }
        // Three table format keys and one component template key are what the expected alert
        // counts as "Table formats (3), Component templates (1)".
        for (int32_t key : {1, 2, 3})
            EXPECT_EQ(notCopied->Add(tbfKeyObj(key, 0)), 0);
        EXPECT_EQ(notCopied->Add(kypKeyObj(4, 0)), 0);
        *saved = 1;
        return 0;
    }
    std::vector<std::string> handed;
};

// A copy from the General Template brings its variant data, placeholder templates and formats:
// all of them the first time, later only those the target has no match for, without a
// question. What the copy could not copy is reported by kind and the run succeeds.
TEST_F(TemplateCopierRunTest, AGeneralTemplateCopyBringsWhatTheTargetLacksAndReportsWhatFailed) {
    // The manager found here serves as the model the double is built on. The reference from the
    // lookup is given back at once, and ReplaceManager then puts the double in the manager's
    // place. The test keeps the plain pointer only to read what was recorded and does not delete
    // it.
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    model->Release();
    auto *copies = new RecordingCopy(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICopyDocTemplateMgr::kInterfaceId, copies), 0);
    // The class ids are read from the key objects, so the expected entries follow the data model
    // instead of repeating its numbers.
    const std::string tvd = std::to_string(tvdKeyObj().GetClassId()), pvg = std::to_string(pvgKeyObj().GetClassId()),
                      plf = std::to_string(plfKeyObj().GetClassId());
    // The first copy hands over both variant data rows, the PRICE placeholder and the format of
    // type 2. The later copy leaves out variant type 12200002 and PRICE, which the target already
    // has, and still brings 12200003 and the format.
    const struct {
        int16_t mode;
        std::vector<std::string> handed;
    } cases[] = {
        {TemplateCopier::kFirstGeneralCopy, {tvd + ":12200002", tvd + ":12200003", pvg + ":PRICE", plf + ":2"}},
        {TemplateCopier::kChangedGeneralCopy, {tvd + ":12200003", plf + ":2"}},
    };
    // One load serves both cases: the double writes nothing, so the target is the same for the
    // second run.
    OpenTarget();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        g_alerts.clear();
        TemplateCopier copier(factory, target, c.mode, 20);
        // Nothing is chosen after this. Whatever reaches the copy manager was added because of the
        // mode.
        copier.SetSource(vgbKeyObj(12200010));
        ASSERT_EQ(copier.Run(nullptr), 0) << log.All();
        std::vector<std::string> handed = copies->handed;
        std::vector<std::string> wanted = c.handed;
        // Both lists are sorted because the order in which the objects are handed over is not what
        // is checked.
        std::sort(handed.begin(), handed.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(handed, wanted);
        // The later copy has asking switched on, yet it raises no question here, because it brings
        // only what the target lacks.
        EXPECT_TRUE(g_questions.empty());
        ASSERT_EQ(g_alerts.size(), 1u);
        EXPECT_EQ(g_alerts[0], "Some objects of the following kinds could not be copied: Table formats (3), "
                               "Component templates (1)");
        EXPECT_EQ(copier.Changed, 1);
    }
}

// Both templates with stored defaults made from host documents: the source's colours Black,
// Sky and Sea, the target's Black, Sea and Moss.
class TemplateCopierDefaultsTest : public TemplateCopierRunTest {
protected:
    void SetUp() override {
        TemplateCopierRunTest::SetUp();
        if (HasFatalFailure())
            return;
        // The new document brings Black itself, so the source's list is Black, Sky, Sea. Sky is at
        // position 1 and Sea at 2, the indexes the tests pass to AddColor.
        StoreDefaults(12200020, {u"Sky", u"Sea"});
        StoreDefaults(kTarget, {u"Sea", u"Moss"});
    }
    // Builds a host document with the given colours, reads its presets into a defaults object, and
    // stores that object's bytes as the template's blo row. An existing row is overwritten, so a
    // test can call this again to put a template back to a known list.
    void StoreDefaults(int32_t docTemplate, const std::vector<std::u16string> &colours) {
        IxUIDRef document;
        ASSERT_EQ(InDocUtils::NewDocument(612, 792, 1, document), 0);
        IDataBase *db = IxUIDRefToUIDRef(document).GetDataBase();
        for (const std::u16string &name : colours)
            ASSERT_NE(hostsim::Swatches::AddColor(db, name, 6, {0.5, 0.2, 0, 0}), kInvalidUID);
        IxVorgaben defaults(1);
        ASSERT_EQ(InDocUtils::ReadPresets(document, defaults), 0);
        ZTBinary bytes;
        ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*defaults.GetData(), bytes), 0);
        // Only the object key and the bytes are set. TargetColours looks the row up under type 0
        // and variant 0, so the row relies on the values a fresh bloData has for these two.
        bloData row;
        row.bloobjkeyi = docTemplate;
        row.bloblob = bytes;
        ASSERT_EQ(ClientBloMgr(factory).UpdateOrInsert(0, row), 0);
    }
    // Reads the stored row and not the loaded template, so it shows what really reached the
    // database. The checks are EXPECT and not ASSERT because an ASSERT cannot be used in a
    // function that returns a value.
    std::vector<std::u16string> TargetColours() {
        bloData row;
        EXPECT_EQ(ClientBloMgr(factory).LoadByKey(bloKeyObj(kTarget, 0, 0), row), 0);
        IxVorgaben defaults(1);
        EXPECT_EQ(ReadObjectFromBlob(row.bloblob, *defaults.GetData()), 0);
        std::vector<std::u16string> names;
        for (int32_t i = 0; i < defaults.GetColorCount(); ++i)
            names.emplace_back(defaults.GetColor(i)->GetName().GetText());
        return names;
    }

    // The start-up table's makers: the stored colours are attributes.
    struct Boot {
        // Members are built in the order they are declared and destroyed in reverse. The start-up
        // thus runs before the slots below are filled, and the shutdown runs after those slots are
        // gone. Moving this member further down would let the start-up overwrite the test's hooks.
        Boot() { VeskStartup(); }
        ~Boot() { VeskShutdown(); }
    } boot;
    // The start-up table fills the question and alert slots too: the test's own go in again.
    testsupport::ScopedSlot<ModVgbPalettes> scriptedAgain{ModVgbPalettesSlot, ScriptedQuestions()};
    testsupport::ScopedSlot<IxAlertHook> alertsAgain{IxAlertHookSlot, RecordedAlert};
    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    // The settings name the host, and the two slots below supply the host's implementations of the
    // defaults and colour values, which StoreDefaults and TargetColours work with.
    testsupport::ScopedSetting<int32_t> kind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxVorgaben>> family{IxVorgabenHostSlot, IxVorgabenInImplFamily()};
    testsupport::ScopedSlot<IxImplFamily<IIxColor>> colourValues{IxColorHostSlot, IxColorInImplFamily()};
};

TEST_F(TemplateCopierDefaultsTest, ChosenColoursLandAtTheEndOfTheTargetsDefaultsAndADeclinedNamesakeKeepsItsPlace) {
    using Names = std::vector<std::u16string>;
    // Confirms the starting order, on which the expected positions below depend.
    ASSERT_EQ(TargetColours(), (Names{u"Black", u"Sea", u"Moss"}));
    // From Black, Sea, Moss with Sky and Sea chosen: overwriting takes the old Sea out of the
    // second place and appends both in the order chosen, giving Black, Moss, Sky, Sea. Declining
    // leaves Sea where it is and appends only Sky.
    const struct {
        const char *name;
        int16_t answer;
        Names colours;
    } cases[] = {
        {"Sea overwritten", 1, {u"Black", u"Moss", u"Sky", u"Sea"}},
        {"Sea declined", 0, {u"Black", u"Sea", u"Moss", u"Sky"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case has changed the stored list, so it is written anew before the target
        // is loaded.
        StoreDefaults(kTarget, {u"Sea", u"Moss"});
        OpenTarget();
        g_questions.clear();
        g_answers = {c.answer};
        TemplateCopier copier(factory, target, TemplateCopier::kCopyFromTemplate, 20);
        copier.SetSource(vgbKeyObj(12200020));
        ASSERT_EQ(copier.AddColor(ZTWString(u"Sky"), 1), 0);
        ASSERT_EQ(copier.AddColor(ZTWString(u"Sea"), 2), 0);
        ASSERT_EQ(copier.Run(nullptr), 0) << log.All();
        // Sky is new to the target and raises no question; only Sea is asked about.
        EXPECT_EQ(g_questions, std::vector<std::string>{
                                   "The template already contains a color \"Sea\". Do you want to overwrite it?"});
        EXPECT_EQ(TargetColours(), c.colours);
        EXPECT_EQ(copier.DefaultsChanged, 1);
        EXPECT_EQ(copier.Changed, 1);
        EXPECT_EQ(copier.DefaultsSkipped, 0);
        ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(kTarget), 1), "opened again");
        target = nullptr;
    }
}

// The target template open in front with unsaved colours: the copy starts from the document's
// defaults, not from the stored ones; a saved document or one of another template does not count.
class TemplateCopierFrontDocumentTest : public TemplateCopierDefaultsTest {
protected:
    // Documents that keep records: the template slug of the front document.
    storagetest::StorageHost storage;
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
};

TEST_F(TemplateCopierFrontDocumentTest, AnEditedTargetDocumentInFrontGivesTheDefaultsTheColoursJoin) {
    using Names = std::vector<std::u16string>;
    // Lime exists only in the open document, so it shows which defaults the copy started from. It
    // appears in the result only when the document is both modified and marked with the target's
    // key; if either is missing, the stored Black, Sea, Moss are the start and Sky follows them.
    const struct {
        const char *name;
        int32_t docTemplate;
        int32_t modified;
        Names colours;
    } cases[] = {
        {"edited target document", kTarget, 1, {u"Black", u"Sea", u"Moss", u"Lime", u"Sky"}},
        {"saved target document", kTarget, 0, {u"Black", u"Sea", u"Moss", u"Sky"}},
        {"edited document of another template", 12200020, 1, {u"Black", u"Sea", u"Moss", u"Sky"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The first case stores a list that contains Lime. Without this reset the later cases
        // would find Lime in the stored defaults and prove nothing.
        StoreDefaults(kTarget, {u"Sea", u"Moss"});
        IDataBase *db = storage.Document();
        ASSERT_NE(db, nullptr);
        for (const char16_t *name : {u"Sea", u"Moss", u"Lime"})
            ASSERT_NE(hostsim::Swatches::AddColor(db, name, 6, {0.1, 0.6, 0.3, 0}), kInvalidUID);
        // The slug on the document's root says which template the document belongs to; the third
        // case puts the source's key there.
        VgbSlug slug(c.docTemplate, 1, 0);
        const IxUIDRef root = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
        ASSERT_EQ(IxSlugUtils::SetSlug(root, slug), 0);
        // The flag is set after the colours and the slug, so that it has the case's value whatever
        // those changes did to it.
        IxDocUtils::SetModified(root, c.modified);
        ASSERT_TRUE(hostsim::HostDocuments::Get().SetFront(db));
        OpenTarget();
        g_questions.clear();
        TemplateCopier copier(factory, target, TemplateCopier::kCopyFromTemplate, 20);
        copier.SetSource(vgbKeyObj(12200020));
        ASSERT_EQ(copier.AddColor(ZTWString(u"Sky"), 1), 0);
        ASSERT_EQ(copier.Run(nullptr), 0) << log.All();
        // Sky is in neither the document nor the stored defaults, so the empty answer queue is
        // never needed.
        EXPECT_TRUE(g_questions.empty());
        EXPECT_EQ(TargetColours(), c.colours);
        EXPECT_EQ(copier.DefaultsChanged, 1);
        ZTDiscard(DocTemplateMgr(factory).ReleaseTemplate(vgbKeyObj(kTarget), 1), "opened again");
        target = nullptr;
    }
}

// The copy of the templates fails after the colours were stored: the stored defaults stay and the
// failure is the run's result.
TEST_F(TemplateCopierDefaultsTest, AFailingCopyKeepsTheDefaultsStoredBeforeIt) {
    ZTUnknown *model = factory->GetManager(4763);
    ASSERT_NE(model, nullptr);
    model->Release();
    // The double takes the copy manager's place before the target is loaded and the copier is
    // built, so the run meets the failing CopyObjects.
    auto *copies = new FailingCopy(model);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, ICopyDocTemplateMgr::kInterfaceId, copies), 0);
    OpenTarget();
    g_answers = {2};
    TemplateCopier copier(factory, target, TemplateCopier::kCopyFromTemplate, 20);
    ChooseTemplates(copier);
    ASSERT_EQ(copier.AddColor(ZTWString(u"Sky"), 1), 0);
    // The copy manager's code comes back from Run unchanged.
    EXPECT_EQ(copier.Run(nullptr), ZTErr::SQL_NOUPD);
    EXPECT_EQ(copies->copied, 3) << "the chosen templates reached the copy";
    // Sky is in the stored list although the run failed: the defaults are written before the
    // templates are copied and are not taken back.
    EXPECT_EQ(TargetColours(), (std::vector<std::u16string>{u"Black", u"Sea", u"Moss", u"Sky"}));
    EXPECT_EQ(copier.DefaultsChanged, 1);
    // The flag is set despite the failure, since the stored defaults did change. A caller must
    // therefore look at Changed even when Run returns an error.
    EXPECT_EQ(copier.Changed, 1);
}

} // namespace template_copier_test
