// The built plug-in module loaded by the headless host, interactively: the user types and deletes
// through the host's text commands in a story with placeholder, component, strike and table marks,
// and each edit is taken back by one undo; the host's quit path is refused while a database
// document is open. Only what the host shows is looked at: its stories, their marks and the
// system's message boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/core/stream/ZTBuffer.h"
#include "host/core/IInMultyStorageData.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/IInSingleStorageData.h"
#include "ix/storage/IxMarkType.h"
#include "platform/hostsim/cmd/IdlePump.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/ui/UserActions.h"
#include "platform/sys/FileSystem.h"
#include "tests/plugin/host/PlugInRecordCommands.h"
#include "tests/plugin/host/StoryMarkReader.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestProfile.h"

namespace layout_editing_host_test {

using testsupport::ScopedEnv;

// "alpha beta gamma delta": "beta" is [6, 10).
const char16_t *const kText = u"alpha beta gamma delta";
// The system's message box: its message and its Cancel button.
constexpr WidgetID kMessageText = 0xAD516;
constexpr WidgetID kCancel = 0x603;
// The host's English user interface, whose language the texts follow.
constexpr int16_t kEnglishHost = 5;

using plugintest::Range;
using plugintest::Record;

// The marks of the kinds the test makes, with the members the plug-in reads.
Record MarkOf(int32_t kind) {
    Record record(kind);
    switch (kind) {
    case IxMarkType::KomMark:
        record.Int(501).Int(901).Int(0).Short(1);
        break;
    case IxMarkType::PlhMark:
    case IxMarkType::TableMark:
    case IxMarkType::StrikeMark:
    default:
        break;
    }
    return record;
}

class LayoutEditingHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        for (const char *sub : {"profile/roaming", "home", "local", "config"})
            std::filesystem::create_directories(folder.Local(sub));
        Env("VESK_ROAMING_APPDATA", Profile() + "/roaming");
        Env("VESK_ROAMING_FOLDERS", "zentavia=" + Profile());
        Env("HOME", folder.Local("home"));
        Env("XDG_DATA_HOME", folder.Local("local"));
        Env("XDG_CONFIG_HOME", folder.Local("config"));
        Env("VESK_AUTOMATION", "0");
        hostsim::IdlePump::Get().UseVirtualClock(0);
        // A stored login without a database configuration: the interactive start shows that one
        // error, and nobody logs in.
        testsupport::TestProfile profile(Profile());
        std::string error;
        ASSERT_TRUE(profile.WriteIni("EDITOR", "Editor-Pass2", {}, error)) << error;
        host = std::make_unique<testsupport::HostDriver>();
        host->SetUserInterfaceLocale(kEnglishHost);
        host->ScriptDo([](IWindow *dialog) { hostsim::user::PressDefault(dialog); });
        ASSERT_EQ(host->LoadPlugIn(VESK_PLUGIN_MODULE), "");
        ASSERT_EQ(host->GlobalError(), 0) << "a start step failed";
        ASSERT_EQ(host->CountScriptSteps(), 0u) << "the start showed no error";
    }
    void TearDown() override {
        host.reset();
        m_env.clear();
    }

    void Env(const char *name, const std::string &value) { m_env.push_back(std::make_unique<ScopedEnv>(name, value)); }
    std::string Profile() const { return folder.Local("profile"); }

    // A new document with one text frame holding the text.
    void NewStory(const std::u16string &text = kText) {
        db = host->NewDocument("edit-" + std::to_string(++m_documents));
        ASSERT_NE(db, nullptr);
        const UID frame = host->TextFrame(db, host->LayerOf(db), PMRect(0, 0, 600, 600));
        story = host->StoryOf(db, frame);
        ASSERT_TRUE(host->SetStoryText(db, story, text));
    }
    // The mark command of the plug-in over [start, start + length).
    void Mark(int32_t kind, int32_t start, int32_t length) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_AD105));
        ASSERT_TRUE(command);
        InterfacePtr<IInt32Value>(command.get(), IInt32Value::kDefaultIID)->Set(kind);
        InterfacePtr<ITextSpanValue>(command.get(), ITextSpanValue::kDefaultIID)->Set(start, start + length, 0);
        InterfacePtr<IInSingleStorageData>(command.get(), IInSingleStorageData::kDefaultIID)
            ->Set(MarkOf(kind).Buffer());
        command->SetItemList(UIDList(UIDRef(db, story)));
        ASSERT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    }
    // The host's text commands, as typing and deleting run them.
    ErrorCode Type(int32_t at, const char16_t *text) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_21A));
        command->SetItemList(UIDList(UIDRef(db, story)));
        InterfacePtr<ITextSpanValue>(command.get(), ITextSpanValue::kDefaultIID)->Set(at, at, 0);
        InterfacePtr<ITextInsertCmdData>(command.get(), ITextInsertCmdData::kDefaultIID)
            ->SetText(WideStringConstPtr(new WideString(text, -1)));
        return CmdUtils::ProcessCommand(command.get());
    }
    ErrorCode Delete(int32_t start, int32_t end) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_217));
        command->SetItemList(UIDList(UIDRef(db, story)));
        InterfacePtr<ITextSpanValue>(command.get(), ITextSpanValue::kDefaultIID)->Set(start, end, 0);
        return CmdUtils::ProcessCommand(command.get());
    }
    std::u16string Text() { return plugintest::StoryText(db, story); }
    std::vector<Range> Marks(int32_t kind) { return plugintest::StoryMarks(db, story, kind); }
    // The message box's text when the next one is answered with the button.
    void AnswerNextMessage(WidgetID button, std::u16string *shown) {
        host->ScriptDo([button, shown](IWindow *dialog) {
            *shown = hostsim::user::ShownText(dialog, kMessageText);
            if (button == kCancel)
                hostsim::user::Click(dialog, kCancel);
            else
                hostsim::user::PressDefault(dialog);
        });
    }

    testsupport::TempFolder folder{"vesk-layout-host"};
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
    std::unique_ptr<testsupport::HostDriver> host;
    IDataBase *db = nullptr;
    UID story = kInvalidUID;

private:
    int m_documents = 0;
};

TEST_F(LayoutEditingHostTest, TextTypedAtTheEndOfAMarkLeavesItsRangeAndOneUndoTakesTheTypingBack) {
    const struct {
        int32_t kind;
        int32_t at;
        std::vector<Range> after;
    } cases[] = {
        {IxMarkType::PlhMark, 10, {{6, 10}}},
        {IxMarkType::KomMark, 10, {{6, 10}}},
        {IxMarkType::StrikeMark, 10, {{6, 10}}},
        {IxMarkType::TableMark, 10, {{6, 10}}},
        // Inside a strike mark the typing belongs to it.
        {IxMarkType::StrikeMark, 8, {{6, 12}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " at " << c.at);
        NewStory();
        Mark(c.kind, 6, 4);
        ASSERT_EQ(Marks(c.kind), (std::vector<Range>{{6, 10}}));
        ASSERT_EQ(Type(c.at, u"xx"), kSuccess);
        EXPECT_EQ(Text(), std::u16string(kText).insert(size_t(c.at), u"xx"));
        EXPECT_EQ(Marks(c.kind), c.after);
        ASSERT_TRUE(host->Undo(db));
        EXPECT_EQ(Text(), kText);
        EXPECT_EQ(Marks(c.kind), (std::vector<Range>{{6, 10}}));
    }
}

TEST_F(LayoutEditingHostTest, InAStoryWithEveryKindOfMarkTypingAtEachEndLeavesEveryMarkItsTextAndEachUndoOneStep) {
    NewStory();
    // "alpha" a placeholder, "beta" a component, "gamma" struck out, "delta" a table's text.
    const int32_t kinds[] = {IxMarkType::PlhMark, IxMarkType::KomMark, IxMarkType::StrikeMark, IxMarkType::TableMark};
    const Range words[] = {{0, 5}, {6, 10}, {11, 16}, {17, 22}};
    for (size_t i = 0; i < 4; ++i)
        Mark(kinds[i], words[i].start, words[i].end - words[i].start);
    auto ranges = [&] {
        std::vector<Range> out;
        for (const int32_t kind : kinds) {
            const std::vector<Range> found = Marks(kind);
            EXPECT_EQ(found.size(), 1u) << "kind " << kind;
            out.push_back(found.empty() ? Range{-1, -1} : found[0]);
        }
        return out;
    };
    const std::vector<Range> before = ranges();
    ASSERT_EQ(before, std::vector<Range>(std::begin(words), std::end(words)));
    // At each mark's end in turn: every later mark moves on, none takes the new character in.
    const struct {
        int32_t at;
        std::vector<Range> after;
    } steps[] = {
        {5, {{0, 5}, {7, 11}, {12, 17}, {18, 23}}},
        {11, {{0, 5}, {7, 11}, {13, 18}, {19, 24}}},
        {18, {{0, 5}, {7, 11}, {13, 18}, {20, 25}}},
        {25, {{0, 5}, {7, 11}, {13, 18}, {20, 25}}},
    };
    std::vector<std::vector<Range>> seen{before};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.at);
        ASSERT_EQ(Type(step.at, u"x"), kSuccess);
        EXPECT_EQ(ranges(), step.after);
        seen.push_back(step.after);
    }
    EXPECT_EQ(Text(), u"alphax betax gammax deltax");
    // One undo each, back through the same states.
    for (size_t i = seen.size() - 1; i > 0; --i) {
        ASSERT_TRUE(host->Undo(db));
        EXPECT_EQ(ranges(), seen[i - 1]) << "after undo to step " << i - 1;
    }
    EXPECT_EQ(Text(), kText);
}

TEST_F(LayoutEditingHostTest, InsideAPlaceholderOnlyAForcedLineBreakOrASoftHyphenGoesIn) {
    NewStory();
    Mark(IxMarkType::PlhMark, 6, 4);
    const struct {
        const char16_t *typed;
        bool goesIn;
    } cases[] = {{u"x", false}, {u" ", false}, {u"\n", true}, {u"\u00AD", true}, {u"\n\u00ADx", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::u16string(c.typed)));
        ASSERT_EQ(Type(8, c.typed), kSuccess);
        EXPECT_EQ(Text(), c.goesIn ? std::u16string(kText).insert(8, c.typed) : std::u16string(kText));
        if (c.goesIn) {
            ASSERT_TRUE(host->Undo(db));
            EXPECT_EQ(Text(), kText);
        }
    }
    // At the placeholder's edge the text goes in before it.
    ASSERT_EQ(Type(6, u"x"), kSuccess);
    EXPECT_EQ(Text(), u"alpha xbeta gamma delta");
    EXPECT_EQ(Marks(IxMarkType::PlhMark), (std::vector<Range>{{7, 11}}));
}

TEST_F(LayoutEditingHostTest, RemovingAWholeComponentTextAsksFirstAndCancelKeepsIt) {
    NewStory();
    Mark(IxMarkType::KomMark, 6, 4);
    std::u16string asked;
    AnswerNextMessage(kCancel, &asked);
    ASSERT_EQ(Delete(5, 11), kSuccess);
    EXPECT_EQ(asked, u"You are about to remove an entire copy text from the document. Are you sure?");
    EXPECT_EQ(Text(), kText);
    EXPECT_EQ(Marks(IxMarkType::KomMark), (std::vector<Range>{{6, 10}}));

    // Part of the component text goes without a question; all of it after OK.
    ASSERT_EQ(Delete(7, 9), kSuccess);
    EXPECT_EQ(Text(), u"alpha ba gamma delta");
    EXPECT_EQ(host->CountScriptSteps(), 0u);
    ASSERT_TRUE(host->Undo(db));
    EXPECT_EQ(Text(), kText);
    asked.clear();
    AnswerNextMessage(0, &asked);
    ASSERT_EQ(Delete(5, 11), kSuccess);
    EXPECT_FALSE(asked.empty());
    EXPECT_EQ(Text(), u"alphagamma delta");
    ASSERT_TRUE(host->Undo(db));
    EXPECT_EQ(Text(), kText);
    EXPECT_EQ(Marks(IxMarkType::KomMark), (std::vector<Range>{{6, 10}}));
}

TEST_F(LayoutEditingHostTest, QuittingWithADatabaseDocumentOpenIsRefusedAndWithoutOneItGoesOn) {
    IDataBase *plain = host->NewDocument("plain");
    IDataBase *database = host->NewDocument("database");
    ASSERT_TRUE(plain && database);
    // The document slug of a database document on the document itself: document, variant,
    // variant file, catalogue variant, version.
    {
        InterfacePtr<IInMultyStorageItem> records(static_cast<IInMultyStorageItem *>(
            database->Instantiate(database->GetRootUID(), IInMultyStorageItem::kDefaultIID)));
        ASSERT_TRUE(records);
        const ZTBuffer slug = Record(20).Int(101).Int(102).Int(103).Int(104).Short(1).Buffer();
        InterfacePtr<ICommand> add(records->CreateAddCmd(slug));
        ASSERT_TRUE(add);
        ASSERT_EQ(CmdUtils::ProcessCommand(add.get()), kSuccess);
    }
    std::u16string said;
    AnswerNextMessage(0, &said);
    EXPECT_FALSE(host->Quit());
    EXPECT_EQ(said, u"Please close all open documents first and then quit the application.");
    EXPECT_TRUE(host->IsOpen(database));

    host->CloseDocument(database);
    said.clear();
    EXPECT_TRUE(host->Quit());
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(host->CountScriptSteps(), 0u);
}

// Records of a storage type on an item: the first integer after the type of each.
std::vector<int32_t> FirstInts(IDataBase *db, UID uid, int32_t type) {
    std::vector<int32_t> out;
    InterfacePtr<IInMultyStorageItem> item(
        static_cast<IInMultyStorageItem *>(db->Instantiate(uid, IInMultyStorageItem::kDefaultIID)));
    InterfacePtr<IInMultyStorageData> data(item ? item->QueryStorageData() : nullptr);
    for (int32_t i = 0; data && i < data->GetCount(); ++i) {
        const ZTBuffer *buffer = data->GetAt(i);
        if (!buffer || buffer->GetSize() < 8)
            continue;
        const uint8_t *bytes = buffer->GetData();
        const auto read = [bytes](int32_t at) {
            return int32_t(uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 |
                           uint32_t(bytes[at + 3]));
        };
        if (read(0) == type)
            out.push_back(read(4));
    }
    return out;
}

TEST_F(LayoutEditingHostTest, DuplicatedRasterInstancesOfATemplateDocumentTakeNewNumbersInTheOrderMet) {
    // Raster instance 5 placed as two frames, instance 9 as one; each frame its own layout instance.
    constexpr int32_t kRasterInstance = 31, kLayoutInstance = 27, kRasterLayout = 29, kRasterComponent = 28;
    const auto place = [&](IDataBase *document, int32_t raster, int32_t layout, double left) {
        const UID frame = host->Frame(document, host->LayerOf(document), PMRect(left, 10, left + 40, 50));
        plugintest::AddRecord(document, frame, Record(kRasterComponent).Int(14700301).Int(14700201).Int(0).Int(0));
        plugintest::AddRecord(document, frame, Record(kRasterLayout).Int(14700201).Short(1));
        plugintest::AddRecord(document, frame, Record(kRasterInstance).Int(raster));
        plugintest::AddRecord(document, frame, Record(kLayoutInstance).Int(layout));
        return frame;
    };
    db = host->NewDocument("raster-template");
    ASSERT_NE(db, nullptr);
    plugintest::AddDocumentRecord(db, Record(22).Int(14700100).Short(1).Short(0));
    const UID a = place(db, 5, 7, 10), b = place(db, 5, 8, 60), c = place(db, 9, 3, 110);
    const UIDList copies = host->Duplicate(db, {a, b, c});
    ASSERT_EQ(copies.Length(), 3);
    // The template was never opened here, so both counts start at 0; the instance number 0 is
    // stored like any other.
    EXPECT_EQ(FirstInts(db, copies[0], kRasterInstance), std::vector<int32_t>{0});
    EXPECT_EQ(FirstInts(db, copies[1], kRasterInstance), std::vector<int32_t>{0}) << "one instance, one number";
    EXPECT_EQ(FirstInts(db, copies[2], kRasterInstance), std::vector<int32_t>{1});
    EXPECT_EQ(FirstInts(db, copies[0], kLayoutInstance), std::vector<int32_t>{0});
    EXPECT_EQ(FirstInts(db, copies[1], kLayoutInstance), std::vector<int32_t>{1});
    EXPECT_EQ(FirstInts(db, copies[2], kLayoutInstance), std::vector<int32_t>{2});
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(FirstInts(db, copies[i], kRasterLayout), std::vector<int32_t>{14700201}) << "the slugs go along";
        EXPECT_EQ(FirstInts(db, copies[i], kRasterComponent), std::vector<int32_t>{14700301});
    }
    EXPECT_EQ(FirstInts(db, a, kRasterInstance), std::vector<int32_t>{5}) << "the sources keep theirs";

    // In a document that shows no template the copies stay as they are.
    IDataBase *plain = host->NewDocument("plain");
    ASSERT_NE(plain, nullptr);
    const UID d = place(plain, 5, 7, 10);
    const UIDList plainCopies = host->Duplicate(plain, {d});
    ASSERT_EQ(plainCopies.Length(), 1);
    // The host's duplicate leaves the plug-in's records behind; nothing here gives them numbers.
    EXPECT_TRUE(FirstInts(plain, plainCopies[0], kRasterInstance).empty());
    EXPECT_TRUE(FirstInts(plain, plainCopies[0], kLayoutInstance).empty());
    EXPECT_TRUE(FirstInts(plain, plainCopies[0], kRasterLayout).empty());
    EXPECT_EQ(FirstInts(plain, d, kRasterInstance), std::vector<int32_t>{5});
}

} // namespace layout_editing_host_test
