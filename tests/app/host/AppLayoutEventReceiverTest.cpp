// The application's layout receiver on the headless host with the plug-in's classes: text typed
// and deleted through the host's text commands around placeholder, strike, internet, table and
// component marks, and the host's quit path with database and template documents open.
#include "app/core/AppLayoutEventReceiver.h"
#include "app/core/MessageIds.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "ix/objects/IxLayObjUtils.h"
#include "datamodel/kavData.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/objects/ComponentAssignmentSelector.h"
#include "tests/support/FieldModuleDouble.h"
#include "tests/managers/domain/OpenDocuments.h"
#include "tests/managers/domain/RightsSupport.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "app/core/AppTxtHand.h"
#include "app/core/FrontDocumentSeam.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "app/contracts/IModComp.h"
#include "app/contracts/IModDoku.h"
#include "app/contracts/IModField.h"
#include "app/contracts/IModLimit.h"
#include "app/contracts/IModPict.h"
#include "host/values/records/LimitTextDefinition.h"
#include "ix/core/IxModule.h"
#include "datamodel/proData.h"
#include "app/core/DocumentPageLimit.h"
#include "host/values/records/ImageKeySlug.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/LvaSlug.h"
#include "ix/core/IxMsgEventManager.h"
#include "managers/objects/Document.h"
#include "tests/support/ModuleMessageRecorder.h"
#include "tests/support/CompModuleDouble.h"
#include "tests/support/DokuModuleDouble.h"
#include "tests/support/LimitModuleDouble.h"
#include "tests/support/PictModuleDouble.h"
#include "datamodel/vgbData.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/documents/text/InTextUtilsStyleRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxTextUtils.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/document/observers/InApplicationObserver.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/storage/IxMarkType.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "platform/hostsim/model/documents/HostQuit.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/marks/MarkHost.h"

#include "base/core/container/ZTWStrArr.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>
#include <string>
#include <vector>

namespace app_layout_event_receiver_test {

using markhost::MarkHost;

// "alpha beta gamma delta": "beta" is [6, 10).
const char16_t *const kText = u"alpha beta gamma delta";

// Half-open character range of a mark in a story. The defaulted comparison lets whole vectors of
// ranges go into EXPECT_EQ.
struct Range {
    int32_t start, end;
    bool operator==(const Range &) const = default;
};

// Printer that GoogleTest finds by argument-dependent lookup, so it has to stay in the namespace
// of Range. Without it a failing comparison would show raw bytes instead of "[6, 10)".
std::ostream &operator<<(std::ostream &out, const Range &r) {
    return out << "[" << r.start << ", " << r.end << ")";
}

// A record of the mark kind as the host stores it: the type, then one member byte.
ZTBuffer MarkRecord(int32_t kind, uint8_t member = 7) {
    // The kind goes into the fourth byte after three zero bytes, so only its lowest eight bits are
    // kept. A placeholder mark, for example, gives 0, 0, 0, 2, 7 with the default member.
    return MarkHost::Record({0, 0, 0, static_cast<uint8_t>(kind), member});
}

// Rows of data/demo/98_document_rights.sql: the brochure in the base variant, whose region
// variant is locked, so that a right held on it holds in the own variant only.
const dokKeyObj kBrochureBase(12402000, 12401000);
// Same number as the second part of kBrochureBase above. The component slugs and marks of the
// tests use it to say that a component belongs to the brochure's own variant, while 0 is used for
// the whole catalogue.
constexpr int32_t kBaseVariant = 12401000;
constexpr int32_t kBaseType = 12400011;

// The common user interface's document lookups as a test double: the documents named here carry a
// document slug or a template slug.
struct SlugDouble {
    // The documents are function-local statics, shared by every test of the process. A fixture or
    // test that sets one has to set it back to a null reference, or the next test would find a
    // document with a role it never gave.
    static IxUIDRef &Database() {
        static IxUIDRef document;
        return document;
    }
    static IxUIDRef &Template() {
        static IxUIDRef document;
        return document;
    }
    // The host document of the database document below.
    static IxUIDRef &Known() {
        static IxUIDRef document;
        return document;
    }
    // Borrowed pointer to a Document that the running test owns. It has to be cleared before that
    // object goes, because the static outlives each test.
    static Document *&KnownDocument() {
        static Document *document = nullptr;
        return document;
    }
    // Fills a value-initialised set of lookups. The lambdas capture nothing and read the statics
    // on each call, so a test can change a document's role at any time after the slot was filled.
    static FrontDocumentRoutines Routines() {
        FrontDocumentRoutines routines{};
        routines.readDocKeyFromDokSlug = [](const IxUIDRef &object, dokKeyObj &key) {
            // The null check comes first because an unset role is itself a null reference: without
            // it a null object would compare equal and pass as the database document.
            if (Database().IsNull() || object != Database())
                return 0;
            key = kBrochureBase;
            return 1;
        };
        // The type key is known for the database document and for the known one. A test may set
        // either role alone, or both on the same host document.
        routines.getDocKvtKey = [](DataModelFactory *, const IxUIDRef &object, kvtKeyObj &key) {
            if ((Database().IsNull() || object != Database()) && (Known().IsNull() || object != Known()))
                return 0;
            key = kvtKeyObj(kBaseType);
            return 1;
        };
        // Only the known role yields a Document object. A host document with just the database
        // role gets its key from the lookups above but null here, so the tests can tell "has a
        // database key" from "is held as a Document".
        routines.getDocDbContext = [](DataModelFactory *, const IxUIDRef &object) -> Document * {
            return !Known().IsNull() && object == Known() ? KnownDocument() : nullptr;
        };
        // Template documents answer with the fixed key 12. Any other object gives 0 and leaves the
        // key untouched.
        routines.getDocVgbKey = [](DataModelFactory *, const IxUIDRef &object, vgbKeyObj &key) {
            if (Template().IsNull() || object != Template())
                return 0;
            key.vgbkeyi = 12;
            return 1;
        };
        return routines;
    }
};

// The application object with the data model of the test's session, when it has one.
class FactoryApp : public VeskLayoutAppImpl {
public:
    // Null until the fixture has copied the session's factory, and null for good in fixtures
    // without a login.
    DataModelFactory *GetDataModelFactory() override { return factory; }
    DataModelFactory *factory = nullptr;
};

// A host document with one story over the fixture Base; the receiver belongs to an application
// with the data model of Base when Base logs in.
template <class Base> class LayoutFixture : public Base {
protected:
    // The base goes first because it may log in and create the data model. GoogleTest's fatal
    // failures only leave the function they occur in, so the check stops this set-up from going on
    // after a failed base.
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure())
            return;
        // The branch is dropped at compile time for a base without a session, where the member
        // factory does not exist. The prefix "this->" is needed because the member sits in a
        // dependent base class.
        if constexpr (std::is_base_of_v<demosession::DemoSession, Base>)
            app.factory = this->factory;
        receiver = std::make_unique<AppLayoutEventReceiver>(&app);
        db = marks.Document(kText, &story);
    }
    // The receiver is destroyed while the session of Base still stands, since its application
    // object points at that session's data model.
    void TearDown() override {
        receiver.reset();
        Base::TearDown();
    }

    // An ASSERT in a helper ends the helper, not the test. A failed mark is reported here and the
    // test body then goes on without it.
    void Mark(int32_t kind, int32_t start, int32_t length) {
        ASSERT_EQ(MarkHost::CreateMark(db, story, kind, start, length, MarkRecord(kind)), 0);
    }
    // Reduces the host's mark pairs to index ranges, in the order the host helper lists them, so
    // that a test can state the expected marks as plain numbers.
    std::vector<Range> Marks(int32_t kind) {
        std::vector<Range> out;
        for (const markhost::MarkPair &m : MarkHost::Marks(db, story, kind))
            out.push_back({m.startIndex, m.endIndex});
        return out;
    }
    // Includes the story's end character, so the result is one longer than the text the document
    // was made with.
    std::u16string Text() { return MarkHost::Text(db, story); }

    MarkHost marks;
    hosttest::SessionSlots session;
    hosttest::AlertHookRecorder alerts;
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
    FactoryApp app;
    std::unique_ptr<AppLayoutEventReceiver> receiver;
    // Current document and story. Tests that call marks.Document again overwrite both, and
    // references built from them earlier then still name the previous document.
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
};

using AppLayoutEventReceiverTest = LayoutFixture<::testing::Test>;

// Goes through the host's own insert command. With "beta" marked as [6, 10), two characters at 10
// must leave [6, 10), two at 8 stretch it to [6, 12), and two at 3 move it to [8, 12). The
// component mark at the story's start is the exception: [0, 10) grows to [0, 12) for text typed at
// 0.
TEST_F(AppLayoutEventReceiverTest, TextTypedAtTheEndOfAMarkStaysOutsideIt) {
    const struct {
        int32_t kind;
        int32_t at;
        std::vector<Range> after;
    } cases[] = {
        // At the end: the host would take the new text into the mark.
        {IxMarkType::PlhMark, 10, {{6, 10}}},
        {IxMarkType::StrikeMark, 10, {{6, 10}}},
        {IxMarkType::InternetMark, 10, {{6, 10}}},
        {IxMarkType::TableMark, 10, {{6, 10}}},
        {IxMarkType::KomMark, 10, {{6, 10}}},
        // Inside and before the mark the host's shift stands.
        {IxMarkType::TableMark, 8, {{6, 12}}},
        {IxMarkType::StrikeMark, 8, {{6, 12}}},
        {IxMarkType::KomMark, 3, {{8, 12}}},
        // At the story's start a component mark there takes the new text in.
        {IxMarkType::KomMark, 0, {{0, 12}}},
        {IxMarkType::StrikeMark, 0, {{8, 12}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " at " << c.at);
        // Each case gets a new document, as marks and typed text of the case before would shift
        // the indexes.
        db = marks.Document(kText, &story);
        // The component mark at the story's start covers "alpha beta", every other one "beta".
        const bool atStart = c.kind == IxMarkType::KomMark && c.at == 0;
        // Start 0 with length 10 gives [0, 10), start 6 with length 4 gives [6, 10).
        Mark(c.kind, atStart ? 0 : 6, atStart ? 10 : 4);
        ASSERT_EQ(MarkHost::Insert(db, story, c.at, u"xx"), kSuccess);
        EXPECT_EQ(Marks(c.kind), c.after);
        // Two typed characters plus the story's end character: 22 + 3 = 25. The check shows that
        // correcting the mark neither loses nor doubles text.
        EXPECT_EQ(Text().size(), std::u16string(kText).size() + 3);
    }
}

// Keeping text out of a mark must not cost the mark its content, so the bytes are compared before
// and after an insertion at its end, the position where the receiver has to correct the range.
TEST_F(AppLayoutEventReceiverTest, TheMarkKeepsItsRecordWhenItIsPutBack) {
    Mark(IxMarkType::PlhMark, 6, 4);
    const std::vector<uint8_t> before = MarkHost::Data(db, MarkHost::Marks(db, story, IxMarkType::PlhMark)[0].start);
    ASSERT_EQ(MarkHost::Insert(db, story, 10, u"xx"), kSuccess);
    const auto after = MarkHost::Marks(db, story, IxMarkType::PlhMark);
    // One mark exactly: neither lost nor left behind twice. It is an ASSERT because the next line
    // indexes the first element.
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(MarkHost::Data(db, after[0].start), before);
    // The literal bytes prove that the record read at the start was the one written by MarkRecord.
    // Two equally empty records would also compare equal above.
    EXPECT_EQ(before, (std::vector<uint8_t>{0, 0, 0, 2, 7}));
}

TEST_F(AppLayoutEventReceiverTest, InsideAPlaceholderOnlyLineBreaksAndSoftHyphensGoIn) {
    Mark(IxMarkType::PlhMark, 6, 4);
    const struct {
        int32_t at;
        const char16_t *typed;
        bool goesIn;
    } cases[] = {
        {8, u"x", false},         {8, u"\n", true}, {8, u"\u00AD", true},
        {8, u"\n\u00ADx", false}, {7, u" ", false}, // still strictly inside after the earlier insertions
        {6, u"x", true},                            // at the mark's start the text goes before it
        {0, u"x", true},                            // outside every mark
    };
    // The cases share one document and build on each other. After the line break and the soft
    // hyphen went in at 8, the placeholder has grown from [6, 10) to [6, 12), which is why the
    // order of the rows matters.
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.at);
        // Read anew for each case, since accepted insertions lengthen the text.
        const std::u16string before = Text();
        ASSERT_EQ(MarkHost::Insert(db, story, c.at, c.typed), kSuccess);
        if (c.goesIn)
            EXPECT_EQ(Text(), before.substr(0, size_t(c.at)) + c.typed + before.substr(size_t(c.at)));
        else
            EXPECT_EQ(Text(), before);
    }
}

// The question depends on whether the deletion covers the component text entirely. With the mark
// on [6, 10), deleting [7, 9) leaves part of it and asks nothing, while [5, 11) takes all of it
// and asks once.
TEST_F(AppLayoutEventReceiverTest, RemovingAWholeComponentTextAsksFirstAndCancelKeepsIt) {
    Mark(IxMarkType::KomMark, 6, 4);
    const struct {
        int32_t start, end;
        int32_t answer;
        size_t questions;
        bool removed;
    } cases[] = {
        {7, 9, IxAlertCancel, 0, true},   // part of the component text: no question
        {5, 11, IxAlertCancel, 1, false}, // all of it: Cancel keeps it
        {5, 11, IxAlertOk, 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " to " << c.end << " answered " << c.answer);
        db = marks.Document(kText, &story);
        Mark(IxMarkType::KomMark, 6, 4);
        // The recorder's list is static and keeps earlier questions, so it is emptied before the
        // one action whose questions are counted.
        hosttest::AlertHookRecorder::Questions().clear();
        hosttest::AlertHookRecorder::Answer() = c.answer;
        // The command reports success even when the answer was Cancel. The receiver prevents the
        // change without making the host's command fail.
        ASSERT_EQ(MarkHost::Delete(db, story, c.start, c.end), kSuccess);
        // 22 characters plus the end character make 23. The partial deletion leaves 21, the
        // confirmed one 17, and Cancel leaves all 23.
        EXPECT_EQ(Text().size(), std::u16string(kText).size() + 1 - (c.removed ? size_t(c.end - c.start) : 0));
        ASSERT_EQ(hosttest::AlertHookRecorder::Questions().size(), c.questions);
        if (c.questions) {
            const auto &q = hosttest::AlertHookRecorder::Questions()[0];
            // The answer only means something if both buttons were offered. The quit test further
            // down expects OK alone, as nothing is to be decided there.
            EXPECT_EQ(q.buttons, IxAlertOk | IxAlertCancel);
            EXPECT_EQ(q.icon, 3);
        }
    }
}

// The placeholder may go as a whole or lose its line breaks, but not be cut. In "alpha be\nta
// gamma", [4, 8) would take "be" and leave "ta", and [9, 13) would do the reverse, so both leave
// the text as it was. [8, 9) is just the break, and [5, 12) contains all of [6, 11).
TEST_F(AppLayoutEventReceiverTest, ADeletionThatCutsAPlaceholderIsRefusedUnlessItTakesOnlyBreaks) {
    db = marks.Document(u"alpha be\nta gamma", &story);
    // "be\nta" is [6, 11).
    Mark(IxMarkType::PlhMark, 6, 5);
    const struct {
        int32_t start, end;
        bool removed;
    } cases[] = {
        {4, 8, false},  // cuts the start
        {9, 13, false}, // cuts the end
        {8, 9, true},   // the forced line break alone
        {5, 12, true},  // the whole placeholder and more
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " to " << c.end);
        db = marks.Document(u"alpha be\nta gamma", &story);
        Mark(IxMarkType::PlhMark, 6, 5);
        const std::u16string before = Text();
        ASSERT_EQ(MarkHost::Delete(db, story, c.start, c.end), kSuccess);
        // The expected text is cut from the text read before the deletion, so the end character is
        // on both sides of the comparison.
        EXPECT_EQ(Text(), c.removed ? before.substr(0, size_t(c.start)) + before.substr(size_t(c.end)) : before);
    }
}

// The host's quit path with the plug-in's application observer attached, as the start-up
// service leaves it.
class AppLayoutQuitTest : public ::testing::Test {
protected:
    // The order counts: the plug-in classes have to be installed before the observer can be
    // created by its class number, and the text resources loaded before a language is chosen from
    // them. The English texts are what the quit test compares the question with.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        observer.reset(static_cast<IObserver *>(CreateObject(0xAD1F0, IObserver::kDefaultIID)));
        ASSERT_TRUE(observer);
        // From here on the host's quit notification reaches the plug-in. The tests then call the
        // host's quit and not the receiver.
        observer->AutoAttach();
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        // There is no application object here, so whatever the quit path asks of the receiver must
        // work without one.
        receiver = new AppLayoutEventReceiver(nullptr);
    }
    // The observer is detached before its reference is given up. The pending quit and the global
    // error code belong to the whole process, so they are reset for the tests that follow.
    void TearDown() override {
        delete receiver;
        observer->AutoDetach();
        observer.reset();
        hostsim::HostQuit::Reset();
        ErrorUtils::PMSetGlobalErrorCode(0);
    }
    // Names a document by its root object, the reference under which the slug lookups compare it.
    // EXPECT is used since a function returning a value cannot hold an ASSERT. A document that
    // failed to open comes back as a null reference.
    IxUIDRef NewDocument(const char *name) {
        IDataBase *db = host.OpenDocument(name);
        EXPECT_NE(db, nullptr);
        return db ? UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())) : IxUIDRef();
    }

    testsupport::HostDriver host;
    hosttest::HostSlots slots;
    hosttest::SessionSlots sessionSlots;
    hosttest::AlertHookRecorder alerts;
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    // The roles of the documents come from SlugDouble. The objects' own slugs are read through the
    // host routines in the slot above, so both ways of being "not plain" can be tested.
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, SlugDouble::Routines};
    hosttest::RecordingPlugin plugin;
    AppTxtHand texts;
    InterfacePtr<IObserver> observer;
    AppLayoutEventReceiver *receiver = nullptr;
};

// One document with a role among plain ones is enough to stop the quit. The refusal is checked
// from three sides: the return value, the host's pending flag, and the recording plug-in, which
// must not have been called.
TEST_F(AppLayoutQuitTest, QuittingWithADatabaseOrTemplateDocumentOpenIsRefusedWithoutOneItGoesOn) {
    const IxUIDRef plain = NewDocument("plain");
    EXPECT_EQ(receiver->IsPlainDocument(plain), 1);
    const struct {
        const char *name;
        // A pointer to the accessor, not to the document: calling it gives a reference, so
        // c.kind() = doc assigns the static inside SlugDouble.
        IxUIDRef &(*kind)();
    } cases[] = {{"database", &SlugDouble::Database}, {"template", &SlugDouble::Template}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const IxUIDRef doc = NewDocument(c.name);
        // Only the double's answer changes. The host document itself stays open, so by the final
        // quit three documents are open and none of them has a role.
        c.kind() = doc;
        EXPECT_EQ(receiver->IsPlainDocument(doc), 0);
        hosttest::AlertHookRecorder::Questions().clear();
        // Runs the host's quit path synchronously: the question has been recorded by the time the
        // call returns 0.
        EXPECT_EQ(IxUtils::QuitApplication(), 0);
        EXPECT_FALSE(hostsim::HostQuit::IsPending());
        EXPECT_TRUE(plugin.calls.empty());
        ASSERT_EQ(hosttest::AlertHookRecorder::Questions().size(), 1u);
        const auto &q = hosttest::AlertHookRecorder::Questions()[0];
        EXPECT_EQ(q.text, "Please close all open documents first and then quit the application.");
        EXPECT_EQ(q.buttons, IxAlertOk);
        EXPECT_EQ(q.icon, 3);
        // Closed again: only plain documents stay open.
        c.kind() = IxUIDRef();
    }
    hosttest::AlertHookRecorder::Questions().clear();
    // Same call and same open documents, but no role is left: the quit goes through and is
    // pending, and nobody was asked.
    EXPECT_EQ(IxUtils::QuitApplication(), 1);
    EXPECT_TRUE(hostsim::HostQuit::IsPending());
    EXPECT_TRUE(hosttest::AlertHookRecorder::Questions().empty());
}

// SlugDouble names no document here, so the answers can only come from the slugs stored on the
// frame. Plain, document slug, no slug and template slug are tried in turn on the same object.
TEST_F(AppLayoutQuitTest, AnObjectCarryingADocumentOrTemplateSlugIsNoPlainOne) {
    // Slugs kept on the object itself, where the host stores them: a graphic frame here.
    IDataBase *db = host.OpenDocument("items");
    const IxUIDRef frame = UIDRefToIxUIDRef(UIDRef(db, db->NewUID(hostid::kClass_6201)));
    EXPECT_EQ(receiver->IsPlainDocument(frame), 1);
    DokSlug slug(101, 0, 7);
    ASSERT_EQ(IxSlugUtils::SetSlug(frame, slug), 0);
    EXPECT_EQ(receiver->IsPlainDocument(frame), 0);
    VgbSlug templateSlug(12);
    DokSlug none;
    // Writing a default-constructed slug takes the document slug away again. Without this step the
    // last check would pass because of the document slug and say nothing about the template slug.
    ASSERT_EQ(IxSlugUtils::SetSlug(frame, none), 0);
    EXPECT_EQ(receiver->IsPlainDocument(frame), 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(frame, templateSlug), 0);
    EXPECT_EQ(receiver->IsPlainDocument(frame), 0);
}

} // namespace app_layout_event_receiver_test

namespace app_layout_event_receiver_test {

// The record a slug or mark writes, as the mark command takes it.
ZTBuffer RecordOf(IxStorageData &data) {
    // The object first writes its members into its own buffer, which is then copied. The mark
    // command therefore gets the same bytes that the class reads back. Both steps use EXPECT
    // because the function returns a value.
    EXPECT_EQ(data.Write(), 0);
    ZTBuffer buffer;
    EXPECT_EQ(buffer.SetData(data.GetBuffer().GetData(), data.GetBuffer().GetSize()), 0);
    return buffer;
}

// The receiver's answers for page items, and what it records, in documents the double names.
class AppLayoutItemsTest : public AppLayoutEventReceiverTest {
protected:
    // The roles are cleared first: KnownDocument points at the fixture's member element, which is
    // destroyed after this call.
    void TearDown() override {
        SlugDouble::Database() = SlugDouble::Template() = SlugDouble::Known() = IxUIDRef();
        SlugDouble::KnownDocument() = nullptr;
        AppLayoutEventReceiverTest::TearDown();
    }
    // Built from the current db at each call, so after marks.Document it names the new document. A
    // role set earlier stays with the old one.
    IxUIDRef Doc() { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    IxUIDRef StoryRef() { return UIDRefToIxUIDRef(UIDRef(db, story)); }
    // A page item with the slug (none when null).
    IxUIDRef Item(IxStorageData *slug, bool text = false) {
        // The item goes on the document's layer. A text frame brings its own story with it, which
        // is separate from the story of the fixture.
        const UID layer = marks.host.driver.LayerOf(db);
        const UID uid = text ? marks.host.driver.TextFrame(db, layer, PMRect(0, 0, 100, 100))
                             : marks.host.driver.Frame(db, layer, PMRect(0, 0, 100, 100));
        const IxUIDRef item = UIDRefToIxUIDRef(UIDRef(db, uid));
        if (slug) {
            EXPECT_EQ(IxSlugUtils::SetSlug(item, *slug), 0);
        }
        return item;
    }
    // Marks in the fixture's story unless another one is given. The length counts from the start:
    // 0 and 9 cover [0, 9).
    void MarkComponent(int32_t start, int32_t length, int32_t component, int32_t variant, UID in = kInvalidUID) {
        KomMark mark(component, 77, variant);
        ASSERT_EQ(MarkHost::CreateMark(db, in == kInvalidUID ? story : in, IxMarkType::KomMark, start, length,
                                       RecordOf(mark)),
                  0);
    }
    // The database document as the common user interface would hold it: an element document,
    // whose placed components the document object keeps itself.
    void MakeKnown() {
        // Both parts are needed: the first makes the lookup recognise the host document, the
        // second is the object it hands out. Setting Known back to null is enough to undo it, as
        // the lookup then never reaches the object.
        SlugDouble::Known() = Doc();
        SlugDouble::KnownDocument() = &element;
    }
    // Probes the keys 501 to 503 in the base variant, in ascending order. A component recorded
    // under any other key or variant would not appear in the result.
    std::vector<int32_t> Placed() {
        std::vector<int32_t> out;
        for (int32_t key : {501, 502, 503})
            if (element.FindInVariantFiles(komKeyObj(key, kBaseVariant), nullptr))
                out.push_back(key);
        return out;
    }
    // Reads the queue, then removes the messages about placed components. Each call therefore
    // shows what was posted since the call before, and nothing is left for the next test.
    std::vector<testsupport::ModuleMessage> Posted() {
        std::vector<testsupport::ModuleMessage> out = testsupport::QueuedMessages(*IxMsgEventManager::Get());
        IxMsgEventManager::Get()->RemoveQueued(MessageIds::kPlacedComponentsChanged);
        return out;
    }

    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, SlugDouble::Routines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> textUtils{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    // Made without a data model, so its list of placed components lives in the object alone and no
    // database is needed.
    Document element{nullptr, vgbKeyObj(0), proKeyObj(901, kBaseVariant)};
};

// The component type decides which kinds are open: type 2, for instance, allows kinds 1 and 2 but
// not 0, while types 0 and 6 allow none of the three.
TEST_F(AppLayoutItemsTest, EachComponentTypeAllowsItsOwnActionKindsAndItemsWithoutComponentDoNotCount) {
    const struct {
        int16_t type;
        std::vector<int32_t> allowedKinds; // of 0, 1, 2
    } cases[] = {{0, {}}, {1, {1}}, {2, {1, 2}}, {3, {2}}, {4, {1}}, {5, {1, 2}}, {6, {}}};
    IxUIDRefList plainItems(Item(nullptr));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        KomSlug slug(501, 901, kBaseVariant, 0, c.type);
        // An item without component stands first and the component second. A check that stopped at
        // the first item, or counted the free one, would give a wrong answer in every refused
        // case.
        IxUIDRefList items(Item(nullptr));
        ASSERT_EQ(items.Add(Item(&slug)), 0);
        for (int32_t kind : {0, 1, 2}) {
            const bool allowed = std::find(c.allowedKinds.begin(), c.allowedKinds.end(), kind) != c.allowedKinds.end();
            EXPECT_EQ(receiver->CanChangeItemsOfKind(Doc(), items, kind), allowed ? 1 : 0) << "kind " << kind;
            // Without any component in the list each kind is allowed.
            EXPECT_EQ(receiver->CanChangeItemsOfKind(Doc(), plainItems, kind), 1);
        }
    }
}

// In a known document the frames to be linked may belong to one component at most, and a component
// does not mix with a logo. Frames without a slug join either.
TEST_F(AppLayoutItemsTest, FramesOfTwoComponentsOrOfAComponentAndALogoAreNotLinkedInAKnownDocument) {
    KomSlug first(501, 901, kBaseVariant), second(502, 901, kBaseVariant);
    LvaSlug logo(31, 32);
    const IxUIDRef a1 = Item(&first, true), a2 = Item(&first, true), b = Item(&second, true), l = Item(&logo, true),
                   none = Item(nullptr, true);
    const struct {
        const char *what;
        std::vector<IxUIDRef> items;
        int32_t known;
    } cases[] = {
        {"one component", {a1, a2, none}, 1},
        {"two components", {a1, b}, 0},
        {"a component and a logo", {a1, l}, 0},
        {"a logo and a free frame", {l, none}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        IxUIDRefList items;
        for (const IxUIDRef &item : c.items)
            ASSERT_EQ(items.Add(item), 0);
        // The same items are asked about twice. Before MakeKnown the answer is 1 even for the
        // mixed lists, so the refusal depends on the document and not on the slugs alone.
        EXPECT_EQ(receiver->MayJoinItems(Doc(), items), 1) << "not a known document";
        MakeKnown();
        EXPECT_EQ(receiver->MayJoinItems(Doc(), items), c.known);
        // Back to an unknown document, as the next case starts with the check that needs one.
        SlugDouble::Known() = IxUIDRef();
    }
}

// The slug sits on the second of three frames. The receiver has to pass over the first, find it,
// and write it both backwards and forwards in the list.
TEST_F(AppLayoutItemsTest, LinkedFramesTakeTheComponentSlugOfTheFirstThatHasOne) {
    MakeKnown();
    KomSlug slug(501, 901, kBaseVariant, 7, 2);
    const IxUIDRef free = Item(nullptr, true), placed = Item(&slug, true), other = Item(nullptr, true);
    IxUIDRefList items(free);
    ASSERT_EQ(items.Add(placed), 0);
    ASSERT_EQ(items.Add(other), 0);
    receiver->OnItemsJoined(Doc(), items);
    for (const IxUIDRef &item : {free, placed, other}) {
        KomSlug read;
        ASSERT_NE(IxSlugUtils::GetSlugUnchecked(item, read), 0);
        // Compares the slug as a whole, so the values 7 and 2 must have been copied along with the
        // component key.
        EXPECT_EQ(read, slug);
    }
}

// Walks one document through its roles: plain, then template, then known as well. Each answer is
// checked right after the role that should change it.
TEST_F(AppLayoutItemsTest, AComponentsPageItemIsNotChangedAsASingleItemInTheSystemsDocuments) {
    KomSlug slug(501, 901, kBaseVariant);
    const IxUIDRef placed = Item(&slug), free = Item(nullptr);
    EXPECT_EQ(receiver->CanChangeItem(Doc(), placed), 1) << "a plain document";
    SlugDouble::Template() = Doc();
    EXPECT_EQ(receiver->CanChangeItem(Doc(), placed), 0);
    EXPECT_EQ(receiver->CanChangeItem(Doc(), free), 1);
    EXPECT_EQ(receiver->CanChangeTextAt(placed, StoryRef(), 0, 0, 0, 0), 0);
    EXPECT_EQ(receiver->CanChangeTextAt(free, StoryRef(), 0, 0, 0, 0), 1);
    // A template document's page items never get other content; the host's own actions are not
    // for a known document.
    EXPECT_EQ(receiver->CanChangeItemContent(Doc(), free), 0);
    // In a template document even a null item is refused. A database document answers 1 for a null
    // item, as the image test further down shows.
    EXPECT_EQ(receiver->CanChangeItemContent(Doc(), IxUIDRef()), 0);
    // The template role alone does not stop this one; the known role does.
    EXPECT_EQ(receiver->CanModifyDocument(Doc()), 1);
    MakeKnown();
    EXPECT_EQ(receiver->CanModifyDocument(Doc()), 0);
}

// A component counts as placed while a page item carries its slug or a story its mark. The test
// adds, repeats and deletes, and checks after each step both the list kept by the document and the
// messages, as a message is due only when the list changed.
TEST_F(AppLayoutItemsTest, PlacedComponentsAreRecordedOnceAndUnrecordedWithTheirLastPageItemOrText) {
    MakeKnown();
    ASSERT_NE(IxMsgEventManager::Get(), nullptr);
    // Component 501 on two frames, 502 as text in a third frame's story.
    KomSlug slug(501, 901, kBaseVariant);
    const IxUIDRef first = Item(&slug), second = Item(&slug), text = Item(nullptr, true);
    const UID textStory = marks.host.driver.StoryOf(db, IxUIDRefToUIDRef(text).GetUID());
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, textStory, u"component text"));
    MarkComponent(0, 9, 502, kBaseVariant, textStory);
    // One message without data, even when a single call records two components.
    const std::vector<testsupport::ModuleMessage> once = {{MessageIds::kPlacedComponentsChanged, {}}};

    IxUIDRefList all(first);
    ASSERT_EQ(all.Add(second), 0);
    ASSERT_EQ(all.Add(text), 0);
    receiver->OnPutIntoDoc(Doc(), all);
    EXPECT_EQ(Placed(), (std::vector<int32_t>{501, 502}));
    EXPECT_EQ(Posted(), once);
    // Placed again: nothing new to record, nothing posted.
    receiver->OnPutIntoDoc(Doc(), IxUIDRefList(second));
    EXPECT_EQ(Placed(), (std::vector<int32_t>{501, 502}));
    EXPECT_TRUE(Posted().empty());

    // One of the two frames goes: 501 is still shown. The text frame goes: 502 is not.
    receiver->OnDeleteFromDoc(Doc(), IxUIDRefList(first));
    EXPECT_EQ(Placed(), (std::vector<int32_t>{501, 502}));
    EXPECT_TRUE(Posted().empty());
    // Now the host really deletes the first frame. Otherwise it would still show 501 at the last
    // step, and the record would rightly stay.
    ASSERT_TRUE(marks.host.driver.Delete(db, {IxUIDRefToUIDRef(first).GetUID()}));
    // The text frame also still exists here, with its mark for 502. The receiver must leave the
    // items being deleted out of its search, or 502 would never be taken off the list.
    receiver->OnDeleteFromDoc(Doc(), IxUIDRefList(text));
    EXPECT_EQ(Placed(), (std::vector<int32_t>{501}));
    EXPECT_EQ(Posted(), once);
    receiver->OnDeleteFromDoc(Doc(), IxUIDRefList(second));
    EXPECT_TRUE(Placed().empty());
    EXPECT_EQ(Posted(), once);
}

// Two answers are compared: whether any text lies outside component marks, and whether the story
// may be edited. They differ for a story that begins with free text: it has text outside marks,
// yet stays editable, since only a story starting with component text is held to the stricter
// rule.
TEST_F(AppLayoutItemsTest, AStoryThatStartsWithComponentTextIsEditableOnlyWhileAllOfItIsComponentText) {
    SlugDouble::Template() = Doc();
    const struct {
        const char *what;
        std::vector<std::pair<int32_t, int32_t>> components; // start, length
        int32_t outside;
        int32_t editable;
    } cases[] = {
        {"no component text", {}, 1, 1},
        {"component text after free text", {{6, 4}}, 1, 1},
        {"free text after the component text", {{0, 10}}, 1, 0},
        {"a gap between two component texts", {{0, 5}, {6, 16}}, 1, 0},
        {"component texts end to end", {{0, 10}, {10, 12}}, 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db = marks.Document(kText, &story);
        // The new document has a new reference, so the role has to be given again for each case.
        SlugDouble::Template() = Doc();
        int32_t component = 501;
        for (const auto &[start, length] : c.components)
            MarkComponent(start, length, component++, kBaseVariant);
        // The text has 22 characters. {0, 5} and {6, 16} leave the space at index 5 uncovered,
        // while {0, 10} and {10, 12} reach exactly to 22. The end character after them does not
        // count as outside.
        EXPECT_EQ(AppLayoutEventReceiver::CheckTextOutsideMarks(StoryRef()), c.outside);
        // The position is 12 in every case. In the case with the gap it lies inside the second
        // component text and is refused all the same, so the whole story decides and not the place
        // of the edit.
        EXPECT_EQ(receiver->CanEditTextRange(Doc(), IxUIDRef(), StoryRef(), 12, 1), c.editable);
    }
}

// The page limit as the session would read it; the test decides the answer.
class FixedPageLimit : public DocumentPageLimit {
public:
    // Sets the limit even when it returns an error, so a caller that ignored the error would find
    // a usable number and be caught.
    int32_t GetPageLimit(const dokKeyObj &, int32_t &limit) override {
        limit = value;
        return error;
    }
    // A negative limit stands for no limit, as the case with 16 pages and -1 shows.
    int32_t value = -1;
    int32_t error = 0;
};

// The question is whether one more page may follow the last. With a limit of 16, a last page 15
// allows the sixteenth, while 16 and 17 allow none. A limit of 0 forbids even the first page, and
// an error forbids the page although 3 is below 16.
TEST(AppLayoutPageLimitTest, APageFollowsTheLastOnlyBelowTheLimitAndNotWhenTheLimitIsUnknown) {
    const struct {
        int32_t last, limit, error;
        int32_t allowed;
    } cases[] = {
        {15, 16, 0, 1}, {16, 16, 0, 0}, {17, 16, 0, 0}, {16, -1, 0, 1}, {0, 0, 0, 0}, {3, 16, 0x70009, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "last " << c.last << " limit " << c.limit);
        FixedPageLimit source;
        source.value = c.limit;
        source.error = c.error;
        // Starts at a value no case expects, so an expected 0 proves that the function wrote it.
        int32_t error = -1;
        EXPECT_EQ(AppLayoutEventReceiver::PageAddAllowed(c.last, &source, kBrochureBase, error), c.allowed);
        EXPECT_EQ(error, c.error);
    }
    int32_t error = -1;
    EXPECT_EQ(AppLayoutEventReceiver::PageAddAllowed(400, nullptr, kBrochureBase, error), 1) << "no limit kept";
    EXPECT_EQ(error, 0);
}

// A database document on a copy of the demo database: the receiver asks the rights of the demo
// user the test loads (DOCRIGHTS_FULL edits text and lays out in the brochure's base variant
// only, DOCRIGHTS_BASE lays out but edits no text, DOCRIGHTS_TEXT edits text only).
class AppLayoutRightsTest : public LayoutFixture<rightstest::RightsSession> {
protected:
    // The known Document is a local object of the test and no longer exists here, so the pointer
    // is dropped before anything else can ask for it.
    void TearDown() override {
        SlugDouble::Database() = SlugDouble::Known() = IxUIDRef();
        SlugDouble::KnownDocument() = nullptr;
        LayoutFixture::TearDown();
    }
    IxUIDRef Doc() { return UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID())); }
    IxUIDRef StoryRef() { return UIDRefToIxUIDRef(UIDRef(db, story)); }
    // The document comes first and the role second, because Doc() reads the db that the first line
    // sets. The document gets the database role only; tests that need the known role add it
    // themselves.
    void NewDatabaseDocument() {
        db = marks.Document(kText, &story);
        SlugDouble::Database() = Doc();
    }

    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, SlugDouble::Routines};
};

// Runs the same two edits through the host for each user and then asks the receiver directly, so
// the answer and the actual effect cannot drift apart. Afterwards the role is taken away to show
// that the refusal came from the document being in the database.
TEST_F(AppLayoutRightsTest, TextOfADatabaseDocumentChangesOnlyWithTheUsersTextRightAndItsReach) {
    const struct {
        const char *user;
        int32_t componentVariant; // of the component text "beta"; -1: free text
        bool allowed;
    } cases[] = {
        {"DOCRIGHTS_FULL", -1, true},
        {"DOCRIGHTS_FULL", kBaseVariant, true},
        // The right holds in the base variant only: not for a component of the whole catalogue.
        {"DOCRIGHTS_FULL", 0, false},
        {"DOCRIGHTS_BASE", -1, false},
        {"DOCRIGHTS_BASE", kBaseVariant, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.user << " component variant " << c.componentVariant);
        ASSERT_EQ(Login(c.user), 0);
        NewDatabaseDocument();
        // Only -1 leaves the text unmarked. 0 is a real value here, a component of the whole
        // catalogue, so the test is for zero or more.
        if (c.componentVariant >= 0) {
            KomMark mark(501, 901, c.componentVariant);
            ASSERT_EQ(MarkHost::CreateMark(db, story, IxMarkType::KomMark, 6, 4, RecordOf(mark)), 0);
        }
        // Typed and deleted inside "beta", through the host's text commands.
        ASSERT_EQ(MarkHost::Insert(db, story, 8, u"x"), kSuccess);
        // The story's end character follows its text.
        EXPECT_EQ(Text(), std::u16string(c.allowed ? u"alpha bexta gamma delta" : kText) + u"\r");
        // Removes the "e" at index 7, so "bexta" becomes "bxta". If both edits were refused the
        // text is still that of kText.
        ASSERT_EQ(MarkHost::Delete(db, story, 7, 8), kSuccess);
        EXPECT_EQ(Text(), std::u16string(c.allowed ? u"alpha bxta gamma delta" : kText) + u"\r");
        EXPECT_EQ(receiver->CanEditTextRange(Doc(), IxUIDRef(), StoryRef(), 8, 1), c.allowed ? 1 : 0);
        // The same story in a plain document is anybody's.
        SlugDouble::Database() = IxUIDRef();
        EXPECT_EQ(receiver->CanEditTextRange(Doc(), IxUIDRef(), StoryRef(), 8, 1), 1);
        EXPECT_EQ(receiver->MayApplyAttributes(Doc(), IxUIDRefList(), StoryRef(), 6, 2), 1);
    }
}

// The document stays the same and only the user changes, so any difference in the answers comes
// from the rights. The text user counts here although that user may not lay out.
TEST_F(AppLayoutRightsTest, TextAttributesAndTextContentFollowTheTextRight) {
    NewDatabaseDocument();
    for (const auto &[user, allowed] : {std::pair{"DOCRIGHTS_FULL", 1}, {"DOCRIGHTS_BASE", 0}, {"DOCRIGHTS_TEXT", 1}}) {
        SCOPED_TRACE(user);
        ASSERT_EQ(Login(user), 0);
        EXPECT_EQ(receiver->MayApplyAttributes(Doc(), IxUIDRefList(), StoryRef(), 0, 5), allowed);
        EXPECT_EQ(receiver->CanSelectContent(Doc(), StoryRef()), allowed);
    }
}

// Counterpart of the test before with the layout right: now the base user is allowed and the text
// user refused.
TEST_F(AppLayoutRightsTest, PageItemsOfADatabaseDocumentChangeOnlyWithTheLayoutRight) {
    NewDatabaseDocument();
    for (const auto &[user, allowed] : {std::pair{"DOCRIGHTS_FULL", 1}, {"DOCRIGHTS_BASE", 1}, {"DOCRIGHTS_TEXT", 0}}) {
        SCOPED_TRACE(user);
        ASSERT_EQ(Login(user), 0);
        EXPECT_EQ(receiver->CanModifyItems(Doc()), allowed);
        EXPECT_EQ(receiver->CanCreateItems(Doc()), allowed);
    }
    SlugDouble::Database() = IxUIDRef();
    EXPECT_EQ(receiver->CanModifyItems(Doc()), 1) << "a plain document";
}

// The user holds the text right, so a refusal comes from the placeholder alone. For [6, 10) the
// positions 7 and 8 lie strictly inside and are closed, while the borders 6 and 10 count as
// outside. In a plain document all five positions stay open.
TEST_F(AppLayoutRightsTest, InsideAPlaceholderOfADatabaseDocumentNoTextPositionIsEditable) {
    ASSERT_EQ(Login("DOCRIGHTS_FULL"), 0);
    Mark(IxMarkType::PlhMark, 6, 4);
    const IxUIDRef doc = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    const IxUIDRef storyRef = UIDRefToIxUIDRef(UIDRef(db, story));
    const struct {
        int32_t position;
        int32_t plain, database;
    } cases[] = {{8, 1, 0}, {7, 1, 0}, {6, 1, 1}, {10, 1, 1}, {2, 1, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.position);
        SlugDouble::Database() = IxUIDRef();
        EXPECT_EQ(receiver->CanEditTextRange(doc, IxUIDRef(), storyRef, c.position, 0), c.plain);
        SlugDouble::Database() = doc;
        EXPECT_EQ(receiver->CanEditTextRange(doc, IxUIDRef(), storyRef, c.position, 0), c.database);
    }
    SlugDouble::Database() = IxUIDRef();
}

} // namespace app_layout_event_receiver_test
namespace app_layout_event_receiver_test {

// The modules the receiver calls, as test doubles: each records what reached it.
class TestField : public IxModule, public testsupport::FieldModuleDouble {
public:
    // Creating the object is all a test does to make the module reachable for the receiver, and
    // destroying it takes the module away again. The doubles below work the same way.
    TestField() : IxModule(1011) {}
    int32_t UpdateAllFields(const IxUIDRef &document, Document &dbDocument, DocTemplate *, int32_t first, int32_t last,
                            ZTNotify *) override {
        // Keeps the address of the Document, not a copy, so a test can check that the receiver
        // passed on the very object the lookup gave it.
        calls.push_back({document, &dbDocument, first, last});
        return answer;
    }
    struct Call {
        IxUIDRef document;
        Document *dbDocument;
        int32_t first, last;
    };
    std::vector<Call> calls;
    // Return value of the next updates. A test sets it to an error code to see what the receiver
    // does with a failure.
    int32_t answer = 0;
};

class TestDoku : public IxModule, public testsupport::DokuModuleDouble {
public:
    TestDoku() : IxModule(1002) {}
    int32_t CheckAddedPagesOverlap(const IxUIDRef &document) override {
        checked.push_back(document);
        return 0;
    }
    std::vector<IxUIDRef> checked;
};

class TestPict : public IxModule, public testsupport::PictModuleDouble {
public:
    TestPict() : IxModule(1009) {}
    // The only call this double records. The loading and reading functions below answer with an
    // error code, so an unexpected use would not pass as success.
    int32_t NotifyImageRemoved(const IxUIDRef &document, int32_t imageKey) override {
        deleted.push_back({document, imageKey});
        return 0;
    }
    // The receiver reaches no images of its own: no connector, no files.
    bool UseFpoFile(ZTPict2 *) const override { return false; }
    int32_t GetImageFile(int32_t, int32_t, ZTWPath &) override { return kNoFiles; }
    int32_t GetImageSize(int32_t, double &, double &) override { return kNoFiles; }
    int32_t GetPixelSizeAndResolution(int32_t, int32_t &, int32_t &, int32_t &, int32_t &) override { return kNoFiles; }
    // Nothing is loaded here: the layout receiver never loads images.
    int32_t LoadImages(const IxUIDRef &, LBArray2 &, int32_t, int32_t, int32_t, int32_t) override { return kNoFiles; }
    int32_t LoadImage(const IxUIDRef &, int32_t, int32_t, int32_t) override { return kNoFiles; }
    int32_t UpdateImage(const IxUIDRef &, int32_t, int32_t, const int32_t *, int32_t, int32_t, int32_t *) override {
        return kNoFiles;
    }
    static constexpr int32_t kNoFiles = 0x7000D;
    std::vector<std::pair<IxUIDRef, int32_t>> deleted;
};

// Text limits by component template: 41 lets text editors lay out, 42 is empty, 43 does not let
// them, 44 cannot be read.
class TestLimit : public IxModule, public testsupport::LimitModuleDouble {
public:
    TestLimit() : IxModule(1042) {}
    int32_t GetUseLimitText() const override { return 1; }
    // Also checks on each call that the receiver passes the document's type, both as the argument
    // and inside the template key. The type comes from the double's getDocKvtKey.
    int32_t ReadLimitDefinition(const kypKeyObj &componentTemplate, int32_t kvtKey, int32_t,
                                LimitTextDefinition &definition, int32_t) override {
        EXPECT_EQ(kvtKey, kBaseType);
        EXPECT_EQ(componentTemplate.kypkvtkeyi, kBaseType);
        // Fails before the definition is touched, so the receiver has nothing but the error to go
        // by.
        if (componentTemplate.kypkeyi == 44)
            return 0x70009;
        // A definition with no style in it counts as empty. 42 is left that way, while 41 and 43
        // get one style and differ only in the flag below.
        if (componentTemplate.kypkeyi != 42) {
            EXPECT_EQ(definition.AddParaStyle(ZTWString(u"Body")), 0);
        }
        definition.textersMayLayout = componentTemplate.kypkeyi == 41 ? 1 : 0;
        return 0;
    }
};

// The first half runs the same calls with no module created, which must simply do nothing. The
// modules are created afterwards and have to see only the calls made from then on.
TEST_F(AppLayoutItemsTest, TheFieldsAndDocumentsModulesHearOfPageChangesAndThePicturesModuleOfDeletedImages) {
    // Without the modules nothing is asked of anybody.
    MakeKnown();
    receiver->Reserved27(Doc(), 4);
    receiver->OnPagesChanged(Doc(), 1, 3);
    ImageKeySlug image(77);
    const IxUIDRef picture = Item(&image), free = Item(nullptr);
    IxUIDRefList deleted(picture);
    ASSERT_EQ(deleted.Add(free), 0);
    receiver->OnDeleteFromDoc(Doc(), deleted);

    auto fields = std::make_unique<TestField>();
    auto documents = std::make_unique<TestDoku>();
    auto pictures = std::make_unique<TestPict>();
    receiver->Reserved27(Doc(), 4);
    ASSERT_EQ(fields->calls.size(), 1u);
    EXPECT_EQ(fields->calls[0].document, Doc());
    EXPECT_EQ(fields->calls[0].dbDocument, &element);
    EXPECT_EQ(fields->calls[0].first, 4);
    // First and last are the same number: a single page was named, so the update covers that page
    // and no others.
    EXPECT_EQ(fields->calls[0].last, 4);
    // A failed update is shown.
    fields->answer = 0x70009;
    hosttest::AlertHookRecorder::Questions().clear();
    // The error returned by the module becomes one question on the screen. The call is recorded as
    // well, which makes two by now.
    receiver->Reserved27(Doc(), 5);
    EXPECT_EQ(hosttest::AlertHookRecorder::Questions().size(), 1u);
    receiver->OnPagesChanged(Doc(), 1, 3);
    // One check for the document, not one for each of the pages 1 to 3.
    EXPECT_EQ(documents->checked, std::vector<IxUIDRef>{Doc()});
    receiver->OnDeleteFromDoc(Doc(), deleted);
    // Two items were deleted but just one carries an image slug, so a single entry arrives, with
    // the key 77 read from that slug.
    EXPECT_EQ(pictures->deleted, (std::vector<std::pair<IxUIDRef, int32_t>>{{Doc(), 77}}));
    // Fields of a document the system does not know are not its business.
    SlugDouble::Known() = IxUIDRef();
    receiver->Reserved27(Doc(), 6);
    // Still the two calls for 4 and 5. The one for 6 never reached the module.
    EXPECT_EQ(fields->calls.size(), 2u);
}

// Right and limit both have to agree. A limit that was reached or a missing right is refused
// silently, whereas an unreadable limit is refused with a message.
TEST_F(AppLayoutRightsTest, APageIsAddedOnlyWithTheRightToCreateDocumentsAndBelowTheLimit) {
    // The element document of the base variant, whose element has no pages yet.
    Document document(factory, vgbKeyObj(0), proKeyObj(12409999, kBaseVariant));
    NewDatabaseDocument();
    SlugDouble::Known() = Doc();
    SlugDouble::KnownDocument() = &document;
    FixedPageLimit limit;
    // A second receiver with a page limit beside the fixture's own, which has none. The limit is
    // declared first and so outlives the receiver that points at it.
    AppLayoutEventReceiver limited(&app, &limit);
    const struct {
        const char *user;
        int32_t limit, error;
        int32_t allowed;
        size_t shown;
    } cases[] = {
        {"DOCRIGHTS_FULL", -1, 0, 1, 0},      {"DOCRIGHTS_FULL", 8, 0, 1, 0},  {"DOCRIGHTS_FULL", 0, 0, 0, 0},
        {"DOCRIGHTS_FULL", 8, 0x70009, 0, 1}, {"DOCRIGHTS_BASE", -1, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.user << " limit " << c.limit << " error " << c.error);
        ASSERT_EQ(Login(c.user), 0);
        limit.value = c.limit;
        limit.error = c.error;
        hosttest::AlertHookRecorder::Questions().clear();
        EXPECT_EQ(limited.CanRunDocumentCommand(Doc()), c.allowed);
        EXPECT_EQ(hosttest::AlertHookRecorder::Questions().size(), c.shown);
    }
    // Without a limit kept, only the right counts; a document the system does not know is anybody's.
    EXPECT_EQ(receiver->CanRunDocumentCommand(Doc()), 0);
    ASSERT_EQ(Login("DOCRIGHTS_FULL"), 0);
    EXPECT_EQ(receiver->CanRunDocumentCommand(Doc()), 1);
    SlugDouble::Known() = IxUIDRef();
    ASSERT_EQ(Login("DOCRIGHTS_BASE"), 0);
    // The database role is still set at this point. For this question only the known role counts,
    // so the user without the right may go on.
    EXPECT_EQ(receiver->CanRunDocumentCommand(Doc()), 1);
}

// Every selected item has to pass, either through the layout right in its component's variant or
// through a text limit that lets text editors lay out. One item that passes neither way, such as a
// free frame for the text user, refuses the whole selection.
TEST_F(AppLayoutRightsTest, SelectedPageItemsAreTransformedWithTheLayoutRightOrTheirTemplatesTextLimits) {
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    NewDatabaseDocument();
    auto frame = [&](int32_t variant, int32_t kyp) {
        const IxUIDRef item = UIDRefToIxUIDRef(
            UIDRef(db, marks.host.driver.Frame(db, marks.host.driver.LayerOf(db), PMRect(0, 0, 9, 9))));
        // A negative template makes a free frame without any slug, and the variant is then not
        // used.
        if (kyp >= 0) {
            KomSlug slug(501, 901, variant, kyp, 2);
            EXPECT_EQ(IxSlugUtils::SetSlug(item, slug), 0);
        }
        return item;
    };
    const struct {
        const char *user;
        std::vector<std::pair<int32_t, int32_t>> items; // variant, template (-1: no component)
        bool limits;                                    // the text-limits module is there
        int32_t allowed;
    } cases[] = {
        {"DOCRIGHTS_FULL", {{0, -1}}, false, 1},
        {"DOCRIGHTS_BASE", {{0, -1}}, false, 1},
        {"DOCRIGHTS_FULL", {{kBaseVariant, 42}}, true, 1},
        // The layout right holds in the base variant only: a component of the whole catalogue
        // moves only as its template's text limits allow.
        {"DOCRIGHTS_FULL", {{0, 42}}, true, 0},
        {"DOCRIGHTS_FULL", {{0, 41}}, true, 1},
        {"DOCRIGHTS_TEXT", {{0, -1}}, true, 0},
        {"DOCRIGHTS_TEXT", {{kBaseVariant, 41}}, true, 1},
        {"DOCRIGHTS_TEXT", {{kBaseVariant, 41}}, false, 0},
        {"DOCRIGHTS_TEXT", {{kBaseVariant, 41}, {0, -1}}, true, 0},
        {"DOCRIGHTS_TEXT", {{kBaseVariant, 41}, {kBaseVariant, 43}}, true, 0},
        {"DOCRIGHTS_TEXT", {{kBaseVariant, 44}}, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.user << " " << ::testing::PrintToString(c.items) << " limits " << c.limits);
        ASSERT_EQ(Login(c.user), 0);
        // Lives for one round of the loop only, so a case without limits finds no module even
        // right after one that had it.
        std::unique_ptr<TestLimit> limits(c.limits ? new TestLimit : nullptr);
        IxUIDRefList selected;
        for (const auto &[variant, kyp] : c.items)
            ASSERT_EQ(selected.Add(frame(variant, kyp)), 0);
        // {kBaseVariant, 41} for the text user passes with the module and fails without it: the
        // permission exists only as long as the template's limit can be read. With 44 the module
        // is there but returns an error, which refuses too.
        EXPECT_EQ(receiver->CanSelectFrames(Doc(), selected, IxUIDRefList()), c.allowed);
    }
    SlugDouble::Database() = IxUIDRef();
    EXPECT_EQ(receiver->CanSelectFrames(Doc(), IxUIDRefList(), IxUIDRefList()), 1) << "a plain document";
}

// The full user may edit text and lay out, yet is refused here, so neither of those rights stands
// in for the one on images.
TEST_F(AppLayoutRightsTest, AnImageOfADatabaseDocumentChangesOnlyWithTheImageRight) {
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    NewDatabaseDocument();
    const IxUIDRef item =
        UIDRefToIxUIDRef(UIDRef(db, marks.host.driver.Frame(db, marks.host.driver.LayerOf(db), PMRect(0, 0, 9, 9))));
    // The demo users of the brochure hold no right on its image content.
    ASSERT_EQ(Login("DOCRIGHTS_FULL"), 0);
    EXPECT_EQ(receiver->CanSelectObject(Doc(), item), 0);
    EXPECT_EQ(receiver->CanChangeItemContent(Doc(), item), 0);
    // With no item there is no image to protect, so the answer is 1 even in the database document.
    EXPECT_EQ(receiver->CanChangeItemContent(Doc(), IxUIDRef()), 1) << "no single item";
    SlugDouble::Database() = IxUIDRef();
    EXPECT_EQ(receiver->CanSelectObject(Doc(), item), 1);
    EXPECT_EQ(receiver->CanChangeItemContent(Doc(), item), 1);
}

} // namespace app_layout_event_receiver_test
namespace app_layout_event_receiver_test {

class TestComp : public IxModule, public testsupport::CompModuleDouble {
public:
    TestComp() : IxModule(1004) {}
    // Keeps component and variant of each component handed over, in the order of the calls. The
    // document is not recorded.
    int32_t ComponentLeftDocument(const IxUIDRef &, const komKeyObj &component) override {
        left.push_back({component.komkeyi, component.komkavkeyi});
        return 0;
    }
    std::vector<std::pair<int32_t, int32_t>> left;
};

// The components recorded for the document file: the kom rows of the demo database.
class RecordedComponents : public domaindoubles::ComponentMgr {
public:
    using ComponentMgr::ComponentMgr;
    // Empties the caller's array before filling it, so a second query does not add to the result
    // of the first. An error from adding is passed on at once.
    int32_t SelectDocumentComponents(const dvfKeyObj &, ZTObjArr &keys) override {
        keys.Reset(0);
        for (const auto &[component, variant] : recorded)
            if (const int32_t rc = keys.Add(komKeyObj(component, variant)))
                return rc;
        return 0;
    }
    std::vector<std::pair<int32_t, int32_t>> recorded;
};

// Four components are recorded and only one may be handed over: 8300405 is still shown by the mark
// in the story, 8300408 is linked, and 3000 is of another kind. That leaves 8300404.
TEST_F(AppLayoutRightsTest, DeletedTextHandsTheUnlinkedComponentsItNoLongerShowsToTheComponentsModule) {
    testsupport::ScopedSlot<IxTextUtilsHost> textUtils{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    auto *manager = Register(IComponentMgr::kInterfaceId, new RecordedComponents(factory));
    // Unlinked components of kind one (8300404, 8300405), a linked one (8300408) and one of
    // another kind (3000), as the demo rows have them.
    manager->recorded = {{8300404, 8300101}, {8300405, 8300101}, {8300408, 8300100}, {3000, 100}};
    Document document(factory, vgbKeyObj(0), proKeyObj(12409999, kBaseVariant));
    NewDatabaseDocument();
    SlugDouble::Known() = Doc();
    SlugDouble::KnownDocument() = &document;
    // The story still shows 8300405.
    KomMark mark(8300405, 901, 8300101);
    ASSERT_EQ(MarkHost::CreateMark(db, story, IxMarkType::KomMark, 6, 4, RecordOf(mark)), 0);
    IxUIDRefList frames;
    // No components module exists yet, so nothing is handed over and no message may be queued
    // either. The same call is repeated below with the module in place.
    receiver->OnDeleteText(Doc(), frames, StoryRef(), 0, 2);
    EXPECT_TRUE(testsupport::QueuedMessages(*IxMsgEventManager::Get()).empty()) << "no components module";

    TestComp components;
    receiver->OnDeleteText(Doc(), frames, StoryRef(), 0, 2);
    EXPECT_EQ(components.left, (std::vector<std::pair<int32_t, int32_t>>{{8300404, 8300101}}));
    EXPECT_EQ(testsupport::QueuedMessages(*IxMsgEventManager::Get()),
              (std::vector<testsupport::ModuleMessage>{{MessageIds::kPlacedComponentsChanged, {}}}));
    // The event manager is shared beyond this test, so the message is removed before it can show
    // up in another test's queue.
    IxMsgEventManager::Get()->RemoveQueued(MessageIds::kPlacedComponentsChanged);
}

} // namespace app_layout_event_receiver_test
namespace app_layout_event_receiver_test {

// The components assigned to a component's text, as the component manager keeps them.
class AssignedComponents : public domaindoubles::ComponentMgr {
public:
    using ComponentMgr::ComponentMgr;
    // Counts the queries and ignores the selector, so the test can tell whether the receiver asked
    // at all and how often.
    int32_t SelectAssignedComponents(const ComponentAssignmentSelector &, ZTObjArr &keys) override {
        ++asked;
        keys.Reset(0);
        for (const auto &[component, variant] : assigned)
            if (const int32_t rc = keys.Add(komKeyObj(component, variant)))
                return rc;
        return 0;
    }
    std::vector<std::pair<int32_t, int32_t>> assigned;
    int32_t asked = 0;
};

// A database document opened from the demo rows whose variant keeps the document's template.
class AppLayoutOpenDocumentTest : public LayoutFixture<opendocuments::OpenDocumentSession> {
protected:
    // The lookup is cleared before the document is released, and the release comes before the
    // session ends, as the document was opened from that session.
    void TearDown() override {
        SlugDouble::Known() = IxUIDRef();
        SlugDouble::KnownDocument() = nullptr;
        if (opened)
            opened->Release();
        LayoutFixture::TearDown();
    }
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, SlugDouble::Routines};
    testsupport::ScopedSlot<IxSlugUtilsHost> slugs{IxSlugUtilsHostSlot, InSlugUtilsRoutines};
    testsupport::ScopedSlot<IxTextUtilsHost> textUtils{IxTextUtilsHostSlot, InTextUtilsStyleRoutines};
    testsupport::ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    testsupport::ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    Document *opened = nullptr;
};

// Here the components come from the assignment to the text's own component, not from the list
// recorded for the document. That component, 501, is found through the slug on the frame passed
// along with the story.
TEST_F(AppLayoutOpenDocumentTest, DeletedTextHandsTheComponentsAssignedToItsComponentThatItsTextNoLongerShows) {
    opened = Open(11600301);
    ASSERT_NE(opened, nullptr);
    // The opened document has to match its template for this test to mean anything, so the test
    // stops here if it does not.
    ASSERT_EQ(opened->VariantMatchesTemplate(), 1);
    auto *manager = new AssignedComponents(factory);
    ASSERT_EQ(domaindoubles::ReplaceManager(factory, IComponentMgr::kInterfaceId, manager), 0);
    manager->assigned = {{8300404, 8300101}, {8300405, 8300101}};
    SlugDouble::Known() = UIDRefToIxUIDRef(UIDRef(db, db->GetRootUID()));
    SlugDouble::KnownDocument() = opened;
    // The component's text frame, whose text still shows the assigned 8300405.
    const UID frameUid = marks.host.driver.TextFrame(db, marks.host.driver.LayerOf(db), PMRect(0, 0, 90, 90));
    const IxUIDRef frame = UIDRefToIxUIDRef(UIDRef(db, frameUid));
    KomSlug slug(501, 901, 0);
    ASSERT_EQ(IxSlugUtils::SetSlug(frame, slug), 0);
    const UID text = marks.host.driver.StoryOf(db, frameUid);
    ASSERT_TRUE(marks.host.driver.SetStoryText(db, text, u"copy text"));
    KomMark mark(8300405, 901, 8300101);
    // Covers "copy", [0, 4), and keeps 8300405 visible in the text.
    ASSERT_EQ(MarkHost::CreateMark(db, text, IxMarkType::KomMark, 0, 4, RecordOf(mark)), 0);

    TestComp components;
    // The deletion begins at 4 with length 2, just behind the mark, so the mark for 8300405 is not
    // part of it.
    receiver->OnDeleteText(SlugDouble::Known(), IxUIDRefList(frame), UIDRefToIxUIDRef(UIDRef(db, text)), 4, 2);
    // One query for the one component whose text changed.
    EXPECT_EQ(manager->asked, 1);
    // 8300404 is assigned but no longer shown anywhere in the text, so it is handed over. 8300405
    // still has its mark and stays.
    EXPECT_EQ(components.left, (std::vector<std::pair<int32_t, int32_t>>{{8300404, 8300101}}));
    EXPECT_EQ(testsupport::QueuedMessages(*IxMsgEventManager::Get()),
              (std::vector<testsupport::ModuleMessage>{{MessageIds::kPlacedComponentsChanged, {}}}));
    IxMsgEventManager::Get()->RemoveQueued(MessageIds::kPlacedComponentsChanged);
}

} // namespace app_layout_event_receiver_test
