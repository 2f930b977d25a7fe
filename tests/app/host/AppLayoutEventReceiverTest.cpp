// The application's layout receiver on the headless host with the plug-in's classes: text typed
// and deleted through the host's text commands around placeholder, strike, internet, table and
// component marks, and the host's quit path with database and template documents open.
#include "app/core/AppLayoutEventReceiver.h"
#include "app/core/AppTxtHand.h"
#include "app/core/FrontDocumentSeam.h"
#include "datamodel/dokData.h"
#include "datamodel/vgbData.h"
#include "host/core/InSlugUtilsRoutines.h"
#include "host/core/InUIDRefConvert.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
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

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace app_layout_event_receiver_test {

using markhost::MarkHost;

// "alpha beta gamma delta": "beta" is [6, 10).
const char16_t *const kText = u"alpha beta gamma delta";

struct Range {
    int32_t start, end;
    bool operator==(const Range &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Range &r) {
    return out << "[" << r.start << ", " << r.end << ")";
}

// A record of the mark kind as the host stores it: the type, then one member byte.
ZTBuffer MarkRecord(int32_t kind, uint8_t member = 7) {
    return MarkHost::Record({0, 0, 0, static_cast<uint8_t>(kind), member});
}

// The common user interface's document lookups as a test double: the documents named here carry a
// document slug or a template slug.
struct SlugDouble {
    static IxUIDRef &Database() {
        static IxUIDRef document;
        return document;
    }
    static IxUIDRef &Template() {
        static IxUIDRef document;
        return document;
    }
    static FrontDocumentRoutines Routines() {
        FrontDocumentRoutines routines{};
        routines.readDocKeyFromDokSlug = [](const IxUIDRef &object, dokKeyObj &key) {
            if (Database().IsNull() || object != Database())
                return 0;
            key.dokkeyi = 101;
            return 1;
        };
        routines.getDocVgbKey = [](DataModelFactory *, const IxUIDRef &object, vgbKeyObj &key) {
            if (Template().IsNull() || object != Template())
                return 0;
            key.vgbkeyi = 12;
            return 1;
        };
        return routines;
    }
};

class AppLayoutEventReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        receiver = std::make_unique<AppLayoutEventReceiver>(nullptr);
        db = marks.Document(kText, &story);
    }
    void TearDown() override { receiver.reset(); }

    void Mark(int32_t kind, int32_t start, int32_t length) {
        ASSERT_EQ(MarkHost::CreateMark(db, story, kind, start, length, MarkRecord(kind)), 0);
    }
    std::vector<Range> Marks(int32_t kind) {
        std::vector<Range> out;
        for (const markhost::MarkPair &m : MarkHost::Marks(db, story, kind))
            out.push_back({m.startIndex, m.endIndex});
        return out;
    }
    std::u16string Text() { return MarkHost::Text(db, story); }

    MarkHost marks;
    hosttest::SessionSlots session;
    hosttest::AlertHookRecorder alerts;
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
    std::unique_ptr<AppLayoutEventReceiver> receiver;
    IDataBase *db = nullptr;
    UID story = kInvalidUID;
};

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
        db = marks.Document(kText, &story);
        // The component mark at the story's start covers "alpha beta", every other one "beta".
        const bool atStart = c.kind == IxMarkType::KomMark && c.at == 0;
        Mark(c.kind, atStart ? 0 : 6, atStart ? 10 : 4);
        ASSERT_EQ(MarkHost::Insert(db, story, c.at, u"xx"), kSuccess);
        EXPECT_EQ(Marks(c.kind), c.after);
        EXPECT_EQ(Text().size(), std::u16string(kText).size() + 3);
    }
}

TEST_F(AppLayoutEventReceiverTest, InsideAPlaceholderOfADatabaseDocumentNoTextPositionIsEditable) {
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, SlugDouble::Routines};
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

TEST_F(AppLayoutEventReceiverTest, TheMarkKeepsItsRecordWhenItIsPutBack) {
    Mark(IxMarkType::PlhMark, 6, 4);
    const std::vector<uint8_t> before = MarkHost::Data(db, MarkHost::Marks(db, story, IxMarkType::PlhMark)[0].start);
    ASSERT_EQ(MarkHost::Insert(db, story, 10, u"xx"), kSuccess);
    const auto after = MarkHost::Marks(db, story, IxMarkType::PlhMark);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(MarkHost::Data(db, after[0].start), before);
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
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.at);
        const std::u16string before = Text();
        ASSERT_EQ(MarkHost::Insert(db, story, c.at, c.typed), kSuccess);
        if (c.goesIn)
            EXPECT_EQ(Text(), before.substr(0, size_t(c.at)) + c.typed + before.substr(size_t(c.at)));
        else
            EXPECT_EQ(Text(), before);
    }
}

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
        hosttest::AlertHookRecorder::Questions().clear();
        hosttest::AlertHookRecorder::Answer() = c.answer;
        ASSERT_EQ(MarkHost::Delete(db, story, c.start, c.end), kSuccess);
        EXPECT_EQ(Text().size(), std::u16string(kText).size() + 1 - (c.removed ? size_t(c.end - c.start) : 0));
        ASSERT_EQ(hosttest::AlertHookRecorder::Questions().size(), c.questions);
        if (c.questions) {
            const auto &q = hosttest::AlertHookRecorder::Questions()[0];
            EXPECT_EQ(q.buttons, IxAlertOk | IxAlertCancel);
            EXPECT_EQ(q.icon, 3);
        }
    }
}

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
        EXPECT_EQ(Text(), c.removed ? before.substr(0, size_t(c.start)) + before.substr(size_t(c.end)) : before);
    }
}

// The host's quit path with the plug-in's application observer attached, as the start-up
// service leaves it.
class AppLayoutQuitTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hosttest::InstallPlugInClasses(error)) << error;
        observer.reset(static_cast<IObserver *>(CreateObject(0xAD1F0, IObserver::kDefaultIID)));
        ASSERT_TRUE(observer);
        observer->AutoAttach();
        ASSERT_EQ(texts.LoadTextResources(), 0);
        ASSERT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        receiver = new AppLayoutEventReceiver(nullptr);
    }
    void TearDown() override {
        delete receiver;
        observer->AutoDetach();
        observer.reset();
        hostsim::HostQuit::Reset();
        ErrorUtils::PMSetGlobalErrorCode(0);
    }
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
    testsupport::ScopedSlot<FrontDocumentRoutines> front{FrontDocumentRoutinesSlot, SlugDouble::Routines};
    hosttest::RecordingPlugin plugin;
    AppTxtHand texts;
    InterfacePtr<IObserver> observer;
    AppLayoutEventReceiver *receiver = nullptr;
};

TEST_F(AppLayoutQuitTest, QuittingWithADatabaseOrTemplateDocumentOpenIsRefusedWithoutOneItGoesOn) {
    const IxUIDRef plain = NewDocument("plain");
    EXPECT_EQ(receiver->IsPlainDocument(plain), 1);
    const struct {
        const char *name;
        IxUIDRef &(*kind)();
    } cases[] = {{"database", &SlugDouble::Database}, {"template", &SlugDouble::Template}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const IxUIDRef doc = NewDocument(c.name);
        c.kind() = doc;
        EXPECT_EQ(receiver->IsPlainDocument(doc), 0);
        hosttest::AlertHookRecorder::Questions().clear();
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
    EXPECT_EQ(IxUtils::QuitApplication(), 1);
    EXPECT_TRUE(hostsim::HostQuit::IsPending());
    EXPECT_TRUE(hosttest::AlertHookRecorder::Questions().empty());
}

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
    ASSERT_EQ(IxSlugUtils::SetSlug(frame, none), 0);
    EXPECT_EQ(receiver->IsPlainDocument(frame), 1);
    ASSERT_EQ(IxSlugUtils::SetSlug(frame, templateSlug), 0);
    EXPECT_EQ(receiver->IsPlainDocument(frame), 0);
}

} // namespace app_layout_event_receiver_test
