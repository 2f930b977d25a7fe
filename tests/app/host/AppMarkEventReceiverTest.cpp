// The application's mark-text receiver on the headless host's documents: which kinds it draws,
// for which documents, in which modes, with the settings' styles and colours; the document,
// temporary-document, settings, corrections and automat modules are test doubles behind their
// contracts.
#include "app/core/AppMarkEventReceiver.h"
#include "app/contracts/IModAutomatOld.h"
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModCorr.h"
#include "app/contracts/IModDoku.h"
#include "app/contracts/IModTempDoc.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/records/CorrectionMark.h"
#include "ix/core/IxModule.h"
#include "ix/core/IxModuleManager.h"
#include "ix/core/IxSessionData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/objects/IxSessionSettings.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxMarkDrawData.h"
#include "ix/storage/IxMarkType.h"
#include "tests/support/AutomatOldModuleDouble.h"
#include "tests/support/ConfigModuleDouble.h"
#include "tests/support/CorrModuleDouble.h"
#include "tests/support/DokuModuleDouble.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempDocModuleDouble.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace app_mark_event_receiver_test {

// Set in SetUp and cleared in TearDown, so it is null outside a running test. Session's lambda
// captures nothing and reaches the manager only through this global.
IxModuleManager *g_manager = nullptr;

// The lambda reads g_manager when it is called, not when the session data is built. That matters
// because the fixture installs this function while it is being constructed, before SetUp has
// created a manager.
IxSessionData Session() {
    IxSessionData data;
    data.moduleManager = [] { return g_manager; };
    return data;
}

class TestDoku : public IxModule, public testsupport::DokuModuleDouble {
public:
    TestDoku() : IxModule(1002) {}
};

class TestTempDoc : public IxModule, public testsupport::TempDocModuleDouble {
public:
    TestTempDoc() : IxModule(1031) {}
    // Fails every time with ALLOCERR and leaves the reference argument untouched, so no test can
    // gain a document by opening one here. Temporary documents are known only through the entries
    // SetUp adds to the documents list.
    [[nodiscard]] int32_t OpenInTempDoc(const proKeyObj &, const vgbKeyObj &, int32_t, IxUIDRef &, const komKeyObj *,
                                        int32_t, int32_t) override {
        return ZTErr::ALLOCERR;
    }
};

class TestConfig : public IxModule, public testsupport::ConfigModuleDouble {
public:
    // Entry i pairs modes[i] with colors[i]. The styles repeat (1, 5, 1, 5), so only the distinct
    // colours show which entry the receiver picked: style 1 with (10, 20, 30) is entry 0, style 1
    // with (70, 80, 90) is entry 2. Both arrays hold four values, so kHighlightCount must not
    // exceed 4 or the loop reads past them.
    TestConfig() : IxModule(1013) {
        const int16_t modes[] = {1, 5, 1, 5};
        const IxRgbColor colors[] = {IxRgbColor(10, 20, 30), IxRgbColor(40, 50, 60), IxRgbColor(70, 80, 90),
                                     IxRgbColor(100, 110, 120)};
        for (int32_t i = 0; i < ConfigData::kHighlightCount; ++i) {
            data.HighlightModes[i] = modes[i];
            data.HighlightColors[i] = colors[i];
        }
    }
    // Hands out the member itself; the double keeps ownership, and the pointer ends with the
    // module.
    ConfigData *GetConfigData() override { return &data; }
    ConfigData data;
};

class TestCorr : public IxModule, public testsupport::CorrModuleDouble {
public:
    TestCorr() : IxModule(1024) {}
    int32_t AreCorrectionsShown() const override { return shown; }
    int32_t shown = 1;
};

class TestAutomat : public IxModule, public testsupport::AutomatOldModuleDouble {
public:
    TestAutomat() : IxModule(1022) {}
    // With the switch off it answers 0 and does not touch style or colour, so the caller keeps
    // what it had. Style 6 and (1, 2, 3) occur nowhere in TestConfig, which lets a test tell the
    // automat's highlight from the settings'.
    int32_t GetPlaceholderHighlight(int16_t &style, IxRgbColor &color) const override {
        if (!highlight)
            return 0;
        style = 6;
        color = IxRgbColor(1, 2, 3);
        return 1;
    }
    int32_t highlight = 0;
};

// Copy of one answer together with the draw data as the receiver left it. It is filled for
// refusals too, so tests can check that a refused mark leaves the data at its defaults.
struct Drawn {
    int32_t answer;
    int32_t style;
    IxRgbColor color;
    double opacity;
};

class AppMarkEventReceiverTest : public ::testing::Test {
protected:
    // The global is set before the modules are constructed, so a session lookup made from then on
    // finds this test's manager.
    void SetUp() override {
        manager = std::make_unique<IxModuleManager>();
        g_manager = manager.get();
        // The modules die with the manager.
        doku = new TestDoku;
        tempDoc = new TestTempDoc;
        config = new TestConfig;
        corr = new TestCorr;
        automat = new TestAutomat;
        IDataBase *a = host.NewDocument("database");
        IDataBase *b = host.NewDocument("temporary");
        IDataBase *c = host.NewDocument("plain");
        // Three root references differ only in who knows them: the document module lists the
        // first, the temporary-document module the second, and nobody the third.
        database = UIDRefToIxUIDRef(UIDRef(a, a->GetRootUID()));
        temporary = UIDRefToIxUIDRef(UIDRef(b, b->GetRootUID()));
        plain = UIDRefToIxUIDRef(UIDRef(c, c->GetRootUID()));
        // A failed ASSERT leaves SetUp early with application and receiver still null. GoogleTest
        // then skips the test body but still runs TearDown, where resetting null pointers does
        // nothing.
        ASSERT_EQ(doku->documents.Add(database), 0);
        ASSERT_EQ(tempDoc->documents.Add(temporary), 0);
        application = std::make_unique<VeskLayoutAppImpl>();
        receiver = std::make_unique<AppMarkEventReceiver>(application.get());
    }
    // Undoes SetUp in reverse: the receiver was given a raw pointer to the application, so it goes
    // first. The manager takes the modules with it, and the global is cleared last, leaving the
    // raw module pointers dangling.
    void TearDown() override {
        receiver.reset();
        application.reset();
        manager.reset();
        g_manager = nullptr;
    }
    // Starts from fresh draw data on each call, so style, colour and opacity cannot carry over
    // from an earlier query.
    Drawn Kind(const IxUIDRef &doc, int32_t kind, int32_t output = 0) {
        IxMarkDrawData data;
        const int32_t answer = receiver->CanDrawMarkType(doc, IxUIDRef(), kind, output, data);
        return {answer, data.GetStyle(), data.GetColor(), data.GetOpacity()};
    }
    // Writes a real correction record and lets the receiver read it back; only the type varies
    // between calls. The reader is given the address of the mark's buffer, so the mark has to
    // outlive the query. EXPECT is used because GoogleTest's ASSERT macros need a function
    // returning void.
    int32_t Correction(const IxUIDRef &doc, int16_t type, Drawn *drawn = nullptr) {
        CorrectionMark mark(type, 4, 5, 6);
        EXPECT_EQ(mark.Write(), 0);
        IxStorageReader reader(&mark.GetBuffer());
        IxMarkDrawData data;
        const int32_t answer = receiver->CanDrawMark(doc, IxUIDRef(), IxUIDRef(), 0, reader, 0, data);
        if (drawn)
            *drawn = {answer, data.GetStyle(), data.GetColor(), data.GetOpacity()};
        return answer;
    }

    testsupport::HostDriver host;
    std::unique_ptr<IxModuleManager> manager;
    // Installed with the fixture and, being declared after manager, destroyed before it.
    testsupport::ScopedSlot<IxSessionData> session{IxSessionDataSlot, Session};
    // Non-owning pointers to the modules, kept so that tests can change a double's answers midway.
    TestDoku *doku = nullptr;
    TestTempDoc *tempDoc = nullptr;
    TestConfig *config = nullptr;
    TestCorr *corr = nullptr;
    TestAutomat *automat = nullptr;
    std::unique_ptr<VeskLayoutAppImpl> application;
    std::unique_ptr<AppMarkEventReceiver> receiver;
    IxUIDRef database, temporary, plain;
};

bool SameColor(const IxRgbColor &a, const IxRgbColor &b) {
    return a == b;
}

TEST_F(AppMarkEventReceiverTest, ItDrawsCorrectionMarksPerMarkAndFiveKindsPerKind) {
    ZTKeyArr types, modes;
    receiver->GetDrawMarkTypes(types, modes);
    // Pairs of type and mode in the exact order the receiver must report them. Type 3 comes twice,
    // once with mode 1 for drawing per mark and once with mode 0 for drawing per kind; the others
    // have mode 0 only.
    const int32_t expected[][2] = {{3, 1}, {3, 0}, {2, 0}, {6, 0}, {4, 0}, {9, 0}};
    // The counts are asserted first so that GetAt stays in range below.
    ASSERT_EQ(types.GetCount(), 6);
    ASSERT_EQ(modes.GetCount(), 6);
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(types.GetAt(i), expected[i][0]) << i;
        EXPECT_EQ(modes.GetAt(i), expected[i][1]) << i;
    }
}

TEST_F(AppMarkEventReceiverTest, EachKindGetsTheSettingsHighlightInTheSystemsDocumentsOnly) {
    // Placeholder, internet, table and spelling expect TestConfig's entries 0 to 3 in that order.
    // The correction row expects a colour that is in none of them, so it does not come from the
    // settings. Refused rows expect style 0 and a default colour.
    const struct {
        const char *name;
        const IxUIDRef *doc;
        int32_t kind;
        int32_t answer, style;
        IxRgbColor color;
    } cases[] = {
        {"placeholder", &database, IxMarkType::PlhMark, 1, 1, IxRgbColor(10, 20, 30)},
        {"internet", &database, IxMarkType::InternetMark, 1, 5, IxRgbColor(40, 50, 60)},
        {"table", &temporary, IxMarkType::TableMark, 1, 1, IxRgbColor(70, 80, 90)},
        {"spelling", &temporary, IxMarkType::SpellMark, 1, 5, IxRgbColor(100, 110, 120)},
        {"correction", &database, IxMarkType::CorrectionMark, 1, 5, IxRgbColor(255, 242, 0)},
        {"component", &database, IxMarkType::KomMark, 0, 0, IxRgbColor()},
        {"plain placeholder", &plain, IxMarkType::PlhMark, 0, 0, IxRgbColor()},
        {"plain table", &plain, IxMarkType::TableMark, 0, 0, IxRgbColor()},
        {"plain correction", &plain, IxMarkType::CorrectionMark, 0, 0, IxRgbColor()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Drawn d = Kind(*c.doc, c.kind);
        EXPECT_EQ(d.answer, c.answer);
        EXPECT_EQ(d.style, c.style);
        EXPECT_TRUE(SameColor(d.color, c.color));
        // A drawn kind gets half opacity; a refused one keeps the 1.0 of fresh draw data.
        EXPECT_EQ(d.opacity, c.answer ? 0.5 : 1.0);
    }
}

TEST_F(AppMarkEventReceiverTest, PrintingOutputAndAutomationLeaveOutTheirHighlights) {
    {
        SCOPED_TRACE("batch printing: placeholders only");
        // The setting lasts for this block only, so the later blocks run without batch printing.
        testsupport::ScopedSetting<int32_t> printing{IxSettings().batchPrinting, 1};
        EXPECT_EQ(Kind(database, IxMarkType::PlhMark).answer, 0);
        for (int32_t kind : {IxMarkType::TableMark, IxMarkType::InternetMark, IxMarkType::SpellMark})
            EXPECT_EQ(Kind(database, kind).answer, 1) << kind;
    }
    {
        SCOPED_TRACE("output drawing");
        for (int32_t kind :
             {IxMarkType::PlhMark, IxMarkType::TableMark, IxMarkType::InternetMark, IxMarkType::SpellMark})
            EXPECT_EQ(Kind(database, kind, 1).answer, 0) << kind;
    }
    {
        SCOPED_TRACE("automation mode 1");
        ZTDiscard(application->SetAutomationMode(1), "the mode it replaces is the default");
        for (int32_t kind :
             {IxMarkType::CorrectionMark, IxMarkType::TableMark, IxMarkType::InternetMark, IxMarkType::SpellMark})
            EXPECT_EQ(Kind(database, kind).answer, 0) << kind;
        // Type 5 is the one drawn in interactive work, so the refusal here comes from the
        // automation mode.
        EXPECT_EQ(Correction(database, 5), 0);
        // Placeholders: the automat's switch off gives the plain style, on gives its highlight.
        Drawn d = Kind(database, IxMarkType::PlhMark);
        EXPECT_EQ(d.answer, 1);
        // Style 0 rather than the configured 1 shows that the settings' highlight is not used in
        // this mode.
        EXPECT_EQ(d.style, 0);
        automat->highlight = 1;
        d = Kind(database, IxMarkType::PlhMark);
        EXPECT_EQ(d.style, 6);
        EXPECT_TRUE(SameColor(d.color, IxRgbColor(1, 2, 3)));
        ZTDiscard(application->SetAutomationMode(0), "back to interactive work");
        // Interactive work with the switch on: the automat's highlight over the settings'.
        EXPECT_EQ(Kind(database, IxMarkType::PlhMark).style, 6);
    }
}

TEST_F(AppMarkEventReceiverTest, OnlyCorrectionsOfTypeFiveAreDrawnPerMarkWhileCorrectionsAreShown) {
    Drawn d{};
    EXPECT_EQ(Correction(database, 5, &d), 1);
    // Per mark, a correction is drawn with style 7 in black, unlike the per-kind answer of style 5
    // in (255, 242, 0).
    EXPECT_EQ(d.style, 7);
    EXPECT_TRUE(SameColor(d.color, IxRgbColor(0, 0, 0)));
    EXPECT_EQ(Correction(database, 4), 0);
    EXPECT_EQ(Correction(plain, 5), 0);
    // A record of another kind is no correction mark.
    IxStorageData other(IxMarkType::PlhMark);
    // Emptying the buffer first means the reader sees just the four bytes set below.
    other.GetBuffer() = ZTBuffer();
    const uint8_t bytes[] = {0, 0, 0, 2};
    ASSERT_EQ(other.GetBuffer().SetData(bytes, 4), 0);
    IxStorageReader reader(&other.GetBuffer());
    IxMarkDrawData data;
    EXPECT_EQ(receiver->CanDrawMark(database, IxUIDRef(), IxUIDRef(), 0, reader, 0, data), 0);
    // Corrections hidden, or no corrections module: neither kind nor mark is drawn.
    corr->shown = 0;
    EXPECT_EQ(Correction(database, 5), 0);
    EXPECT_EQ(Kind(database, IxMarkType::CorrectionMark).answer, 0);
    // Deletes the module while its manager is still alive. This relies on the module leaving the
    // manager as it dies; otherwise the next lookup and the manager's own teardown would reach
    // freed memory.
    delete corr;
    corr = nullptr;
    EXPECT_EQ(Correction(database, 5), 0);
    EXPECT_EQ(Kind(database, IxMarkType::CorrectionMark).answer, 0);
}

} // namespace app_mark_event_receiver_test
