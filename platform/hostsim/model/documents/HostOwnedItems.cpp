/*
 * Handles what hangs on single characters of a story: anchored page items, footnotes and text
 * variables. The commands check their story and position, see that the character is there, have
 * HostText::AddOwnedItem make an object for it, and then fill that object in. An anchor has its
 * page item as a child, a footnote keeps the index of its own thread, and a variable instance
 * keeps just a name, whose text is looked up in the document's VariableTable when it is read. The
 * commands report failure through OwnedFail, and HostOwnedItems reads the finished objects back.
 */
#include "platform/hostsim/model/common/HostOwnedItems.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/hostsim/model/text/HostFootnoteMarker.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/COwnedItem.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/TextTypes.h"

namespace hostsim {

namespace {

// Stored counts are trusted no further than this.
constexpr int32_t kMaxVariables = 1 << 12;

// Sets the global error and returns, so a caller that must not go on has to return by itself.
void OwnedFail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

// The story of a command's item list; kInvalidUID unless it holds exactly one story.
UID StoryOfItems(const UIDList &items) {
    // The length is tested first, so At(0) is reached only when there is an item. A valid result
    // also tells the callers that the list has a database.
    if (items.Length() != 1 || !items.GetDataBase() || items.GetDataBase()->GetClass(items.At(0)) != kStoryClass)
        return kInvalidUID;
    return items.At(0);
}

// Whether the position lies in a thread of the story, before the thread's terminator or on it.
bool InThread(IDataBase *db, UID story, int32_t position) {
    // The end is exclusive. With threads (0, 10) and (10, 4), position 9 is the first thread's
    // terminator, 10 opens the second thread and 14 lies in neither.
    for (const auto &[start, length] : HostText::GetThreads(db, story)) {
        if (position >= start && position < start + length)
            return true;
    }
    return false;
}

// An anchored page item: the item is the anchor's child 0; the anchor takes its one character.
class AnchoredOwnedItem final : public COwnedItem {
public:
    using COwnedItem::COwnedItem;
    // The text model deletes the anchor with its character, and copies no anchor.
    ICommand *CreateDeleteCommand() override { return nullptr; }
    ITextModelMemento *CreateMemento() override { return nullptr; }
    int32_t CountTextChars() const override { return 1; }
};

// The thirteen anchored settings from one 0x23B to another.
void CopyAnchorSettings(const IAnchoredItemSettings &from, IAnchoredItemSettings &to) {
    to.SetAnchorPlacement(from.GetAnchorPlacement());
    to.SetAnchorAlignment(from.GetAnchorAlignment());
    to.SetAnchorItemPoint(from.GetAnchorItemPoint());
    to.SetAnchorTextPoint(from.GetAnchorTextPoint());
    to.SetAnchorHorizontalReference(from.GetAnchorHorizontalReference());
    to.SetAnchorVerticalReference(from.GetAnchorVerticalReference());
    to.SetAnchorFacingPages(from.GetAnchorFacingPages());
    to.SetAnchorKeepInColumn(from.GetAnchorKeepInColumn());
    // The offset is read as one point but set as two values.
    const PMPoint offset = from.GetAnchorOffset();
    to.SetAnchorOffsetX(offset.X());
    to.SetAnchorOffsetY(offset.Y());
    double real = 0;
    // Handed back through the argument, which is why it has a value of its own first.
    from.GetAnchorReal(real);
    to.SetAnchorReal(real);
    to.SetAnchorPositionLock(from.GetAnchorPositionLock());
    to.SetAnchorWrapOverride(from.GetAnchorWrapOverride());
}

// One class serves two commands and tells them apart by the class of its boss: kClass_20A anchors
// an item, and another boss changes the settings of an item already anchored.
class AnchorCommand final : public Command {
public:
    explicit AnchorCommand(IPMUnknown *boss) : Command(boss) {}

    void Do() override {
        if (GetClass(GetBoss()) == hostid::kClass_20A)
            DoAnchor();
        else
            DoSettings();
    }

private:
    // The settings of the command go to the item when a mask is given.
    bool GiveSettings(IDataBase *db, UID item) {
        // Having nothing to give counts as success: no mask, a mask of 0 or no settings on the
        // command. The mask is a plain switch here, as a value other than 0 copies all the
        // settings. False means that the item has no settings interface to take them.
        InterfacePtr<IInt32Value> mask(GetBoss(), IInt32Value::kDefaultIID);
        InterfacePtr<IAnchoredItemSettings> settings(GetBoss(), IAnchoredItemSettings::kDefaultIID);
        if (!mask || mask->Get() == 0 || !settings)
            return true;
        InterfacePtr<IAnchoredItemSettings> target(
            static_cast<IAnchoredItemSettings *>(db->Instantiate(item, IAnchoredItemSettings::kDefaultIID)));
        if (!target)
            return false;
        CopyAnchorSettings(*settings, *target);
        return true;
    }
    // Puts a page item under a new anchor. The anchor character must already stand in the text at
    // the start of the range; unlike the footnote and variable commands, this one inserts no
    // character.
    void DoAnchor() {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        const UID story = StoryOfItems(items);
        InterfacePtr<ITextSpanValue> range(GetBoss(), ITextSpanValue::kDefaultIID);
        InterfacePtr<ICmdItemRefData> target(GetBoss(), ICmdItemRefData::kDefaultIID);
        const UIDRef item = target ? target->GetRef() : UIDRef();
        // The story is tested first: when it is valid the database is not null, so the last test
        // can use it. The item must come from the same database, because it becomes a child of an
        // object there.
        if (story == kInvalidUID || !range || item.GetDataBase() != db || !db->IsValidUID(item.GetUID())) {
            OwnedFail("anchoring takes one story, a range and a page item of its document");
            return;
        }
        const int32_t at = range->GetStart();
        const std::u16string text = HostText::GetText(db, story);
        InterfacePtr<IOwnedItemRuns> strand(static_cast<IOwnedItemRuns *>(
            InterfacePtr<IStoryTextStore>(
                static_cast<IStoryTextStore *>(db->Instantiate(story, IStoryTextStore::kDefaultIID)))
                ->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID)));
        // The bounds are tested before the text is indexed. A character that already carries an
        // anchored object is refused, since an anchor stands for one item.
        if (at < 0 || at >= static_cast<int32_t>(text.size()) || text[static_cast<size_t>(at)] != kAnchorChar ||
            (strand && strand->GetItemAt(at, kAnchoredObjectClass) != kInvalidUID)) {
            OwnedFail("an item is anchored on a free anchor character");
            return;
        }
        // The anchor has to exist before the item can be moved under it. AnchoredItem later finds
        // the item as the anchor's first child.
        const UID anchor = HostText::AddOwnedItem(db, story, at, kAnchoredObjectClass);
        if (anchor == kInvalidUID || !HostLayout::Restructure(db, anchor, UIDList(item))) {
            OwnedFail("the item cannot be anchored");
            return;
        }
        // The settings go to the page item, not to the anchor, as they do in DoSettings.
        if (!GiveSettings(db, item.GetUID()))
            OwnedFail("the anchored item takes no settings");
    }
    void DoSettings() {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        // Stays kInvalidUID without a database or with a count other than one, so the class test
        // below is reached only with a database.
        const UID anchor = items.Length() == 1 && db ? items.At(0) : kInvalidUID;
        if (anchor == kInvalidUID || db->GetClass(anchor) != kAnchoredObjectClass) {
            OwnedFail("the settings command takes one anchored object");
            return;
        }
        // Takes the anchor and works on its child; an anchor without a child fails like an item
        // without settings.
        const UID item = HostOwnedItems::AnchoredItem(db, anchor);
        if (item == kInvalidUID || !GiveSettings(db, item))
            OwnedFail("the anchored item takes no settings");
    }
};

// A footnote: its character in the referring thread and the index of its own thread.
class FootnoteOwnedItem final : public COwnedItem {
public:
    using COwnedItem::COwnedItem;
    ICommand *CreateDeleteCommand() override { return nullptr; }
    ITextModelMemento *CreateMemento() override { return nullptr; }
    int32_t CountTextChars() const override { return 1; }
    // The thread index is all this class stores; the stream's direction decides whether it is read
    // or written.
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferInt32(fThread); }
    void SetThread(int32_t thread) {
        // Called before the value changes, as in the other setters here that alter stored data.
        PreDirty();
        fThread = thread;
    }
    // The footnote's thread (start, length), or (0, 0) when gone.
    std::pair<int32_t, int32_t> Thread() const {
        // The threads are fetched on each call, so the start follows edits made earlier in the
        // story. Index 0 is the primary thread and never a footnote's, hence the lower limit of 1.
        // With threads (0, 100), (100, 1) and (101, 8), an index of 2 gives (101, 8).
        IDataBase *db = ::GetDataBase(GetBoss());
        const auto threads = HostText::GetThreads(db, GetTextModelUID());
        if (fThread < 1 || fThread >= static_cast<int32_t>(threads.size()))
            return {0, 0};
        return threads[static_cast<size_t>(fThread)];
    }
    // A place in the list GetThreads returns, so it names the footnote's thread only while that
    // order holds. It is -1 until SetThread is called, which Thread() reports as gone.
    int32_t fThread = -1;
};

// Anchors and variables answer IOwnedItem too, so the class is checked before the concrete type is
// asked for. Null for a missing database, an invalid UID or an object of another class.
FootnoteOwnedItem *FootnoteAt(IDataBase *db, UID footnote) {
    return db && footnote != kInvalidUID && db->IsValidUID(footnote) && db->GetClass(footnote) == kFootnoteClass
               ? ImplAt<FootnoteOwnedItem>(db, footnote, IOwnedItem::kDefaultIID)
               : nullptr;
}

// Finds the footnote through its own boss and passes on that footnote's thread. A length of 0
// tells that the thread is gone; a start of 0 alone does not.
class FootnoteTextRange final : public CPMUnknown<ITableCellTextSpan> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetTextStart(int32_t *length) const override {
        const FootnoteOwnedItem *item = FootnoteAt(::GetDataBase(GetBoss()), ::GetUID(GetBoss()));
        const auto [start, count] = item ? item->Thread() : std::pair<int32_t, int32_t>{0, 0};
        if (length)
            *length = count;
        return start;
    }
};

// Makes a footnote in steps that build on one another: the reference character, the footnote's own
// thread, the owned item on the character, and last the thread index and the marker.
class FootnoteCommand final : public Command {
public:
    explicit FootnoteCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        const UID story = StoryOfItems(items);
        InterfacePtr<ITextSpanValue> range(GetBoss(), ITextSpanValue::kDefaultIID);
        if (story == kInvalidUID || !range) {
            OwnedFail("a footnote takes one story and a range");
            return;
        }
        const int32_t at = range->GetStart();
        // A position may be as far as the primary thread's terminator, which the new character
        // then precedes: with a primary thread of (0, 10), 9 is taken and 10 is refused.
        const auto threads = HostText::GetThreads(db, story);
        // Footnotes are referred to from the primary thread only.
        if (threads.empty() || at < 0 || at >= threads.front().second) {
            OwnedFail("a footnote goes into the primary thread");
            return;
        }
        // The same character is used twice, at the reference and as the start of the new thread.
        // FootnoteText leaves the second one out.
        const std::u16string mark(1, kFootnoteChar);
        if (!HostText::InsertText(db, story, at, mark) || !HostText::AddThread(db, story, mark)) {
            OwnedFail("the footnote cannot be made");
            return;
        }
        // Added at the position where the character was just inserted, so the insertion has to
        // come first.
        const UID footnote = HostText::AddOwnedItem(db, story, at, kFootnoteClass);
        FootnoteOwnedItem *item = FootnoteAt(db, footnote);
        if (!item) {
            OwnedFail("the footnote cannot be made");
            return;
        }
        // Counted after AddThread, and taking the new thread to be the last one: a story that went
        // from two threads to three gives index 2.
        item->SetThread(static_cast<int32_t>(HostText::GetThreads(db, story).size()) - 1);
        HostFootnoteMarker::GiveNewMarker(db, footnote);
        // The footnote replaces the story in the command's item list, which is where a caller
        // finds it afterwards.
        SetItemList(UIDList(UIDRef(db, footnote)));
    }
};

// One variable of a document's table: its name and shown text, and the properties the host
// keeps for it and leaves to itself (types, formatter, style, texts around, scope, use, flags).
struct VariableRecord {
    std::u16string name;
    std::u16string text;
    ClassID baseType = 0;
    ClassID formatter = 0;
    UID style = kInvalidUID;
    std::u16string before;
    std::u16string after;
    int32_t scope = 0;
    int32_t use = 0;
    // By index: 0 delete end punctuation, 1 include path, 2 include extension, 3 emperor date. The
    // stored form keeps this order.
    bool16 flags[4] = {0, 0, 0, 0};
};
// A stored record: four texts (at least their counts), five numbers and the flags.
constexpr int32_t kVariableBytes = 4 * 4 + 5 * 4 + 4 * 2;

// Carries a text through a PMString in both directions and copies it back only when reading. The
// braces around the view are needed: with round brackets the line would declare a function.
void XferText(IPMStream &s, std::u16string &text) {
    PMString value{std::u16string_view(text)};
    s.XferString(value);
    if (s.IsReading())
        text = value.GetUTF16();
}

class VariableTable;

// A variable handed out by the table: a counted object naming its table and its place.
class VariableObject final : public ITextVariableItem {
public:
    VariableObject(VariableTable *table, size_t index);
    IPMUnknown *QueryInterface(PMIID iid) const override {
        // Answers its own interface and no other; the reference added below belongs to the caller.
        if (iid != ITextVariableItem::kDefaultIID)
            return nullptr;
        AddRef();
        return const_cast<VariableObject *>(this);
    }
    void AddRef() const override { ++fCount; }
    void Release() const override {
        // The destructor is private, so an object goes only through its last Release.
        if (--fCount == 0)
            delete this;
    }
    PMString GetName() const override { return Text(&VariableRecord::name); }
    void SetName(const PMString &value) override;
    PMString GetContents() const override { return Text(&VariableRecord::text); }
    void SetContents(const PMString &value) override { SetText(&VariableRecord::text, value); }
    ClassID GetBaseTypeID() const override { return Record().baseType; }
    void SetBaseTypeID(ClassID value) override { Edit().baseType = value; }
    ClassID GetFormatterID() const override { return Record().formatter; }
    void SetFormatterID(ClassID value) override { Edit().formatter = value; }
    UID GetStyleUID() const override { return Record().style; }
    void SetStyleUID(UID value) override { Edit().style = value; }
    PMString GetTextBefore() const override { return Text(&VariableRecord::before); }
    void SetTextBefore(const PMString &value) override { SetText(&VariableRecord::before, value); }
    PMString GetTextAfter() const override { return Text(&VariableRecord::after); }
    void SetTextAfter(const PMString &value) override { SetText(&VariableRecord::after, value); }
    int32_t GetScope() const override { return Record().scope; }
    void SetScope(int32_t value) override { Edit().scope = value; }
    int32_t GetUse() const override { return Record().use; }
    void SetUse(int32_t value) override { Edit().use = value; }
    bool16 GetDeleteEndPunctuation() const override { return Record().flags[0]; }
    void SetDeleteEndPunctuation(bool16 value) override { Edit().flags[0] = value; }
    bool16 GetIncludePath() const override { return Record().flags[1]; }
    void SetIncludePath(bool16 value) override { Edit().flags[1] = value; }
    bool16 GetIncludeExtension() const override { return Record().flags[2]; }
    void SetIncludeExtension(bool16 value) override { Edit().flags[2] = value; }
    bool16 GetEmperorDate() const override { return Record().flags[3]; }
    void SetEmperorDate(bool16 value) override { Edit().flags[3] = value; }

private:
    ~VariableObject();
    const VariableRecord &Record() const;
    VariableRecord &Edit();
    PMString Text(std::u16string VariableRecord::*member) const {
        return PMString(std::u16string_view(Record().*member));
    }
    // Goes through Edit, so the table is marked as changed before the text is.
    void SetText(std::u16string VariableRecord::*member, const PMString &value) { Edit().*member = value.GetUTF16(); }
    VariableTable *fTable;
    // A place rather than a pointer to the record, because the table's vector may move its records
    // when it grows.
    size_t fIndex;
    // Starts at 1 for whoever called QueryVariable, who has to release it.
    mutable int32_t fCount = 1;
};

// The document's variables, in the order defined.
class VariableTable final : public CPMUnknown<IDocTextVariableTable> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetVariableCount() const override { return static_cast<int32_t>(fVariables.size()); }
    ITextVariableItem *QueryVariable(int32_t index) const override {
        if (index < 0 || index >= GetVariableCount())
            return nullptr;
        return new VariableObject(const_cast<VariableTable *>(this), static_cast<size_t>(index));
    }
    // Variables are no database objects here: a found one is named by its place, counted from 1
    // (QueryVariable at that place minus one hands out the object).
    UID FindVariable(const PMString &name) const override {
        // The third variable is found as 3 and handed out by QueryVariable(2).
        const int32_t i = IndexOf(name.GetUTF16());
        return i < 0 ? kInvalidUID : static_cast<UID>(i + 1);
    }
    int32_t AddVariable(const AddVariableInfo &info) override {
        const std::u16string name = info.GetName().GetUTF16();
        // Refuses an empty name, a name already taken and a table with 4096 variables, the same
        // limit ReadWrite gives for the stored count. Nothing is marked or changed by then.
        if (name.empty() || IndexOf(name) >= 0 || fVariables.size() >= static_cast<size_t>(kMaxVariables))
            return kFailure;
        PreDirty();
        VariableRecord record;
        record.name = name;
        record.text = info.GetContents().GetUTF16();
        record.baseType = info.GetBaseTypeID();
        record.formatter = info.GetFormatterID();
        record.style = info.GetUID();
        record.before = info.GetTextBefore().GetUTF16();
        record.after = info.GetTextAfter().GetUTF16();
        record.scope = info.GetScope();
        record.use = info.GetUse();
        record.flags[0] = info.GetDeleteEndPunctuation();
        record.flags[1] = info.GetIncludePath();
        record.flags[2] = info.GetIncludeExtension();
        record.flags[3] = info.GetEmperorDate();
        fVariables.push_back(std::move(record));
        return kSuccess;
    }
    // The order of these calls is the stored form, so reading and writing share one path. A new
    // field also has to be counted in kVariableBytes.
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t n = static_cast<int32_t>(fVariables.size());
        // Passes the least size of a record, 16 + 20 + 8 = 44 bytes, along with the limit on the
        // count.
        s.XferCount(n, kVariableBytes, kMaxVariables);
        // Old records are dropped and replaced by n default ones, which the loop then fills.
        if (s.IsReading())
            fVariables.assign(static_cast<size_t>(n), {});
        for (VariableRecord &v : fVariables) {
            XferText(s, v.name);
            XferText(s, v.text);
            // The three IDs pass as plain 32-bit values; the cast changes the type and not the
            // bits.
            s.XferInt32(reinterpret_cast<int32_t &>(v.baseType));
            s.XferInt32(reinterpret_cast<int32_t &>(v.formatter));
            s.XferInt32(reinterpret_cast<int32_t &>(v.style));
            XferText(s, v.before);
            XferText(s, v.after);
            s.XferInt32(v.scope);
            s.XferInt32(v.use);
            for (bool16 &flag : v.flags)
                s.XferInt16(flag);
        }
    }
    // Compares names exactly, capitals included. Returns the place, or -1 when there is none.
    int32_t IndexOf(const std::u16string &name) const {
        for (size_t i = 0; i < fVariables.size(); ++i) {
            if (fVariables[i].name == name)
                return static_cast<int32_t>(i);
        }
        return -1;
    }
    // Adds a variable or, when the name is taken, replaces its text and leaves its other
    // properties. AddVariable refuses a taken name instead. Instances read their text from here,
    // so a new text shows in those already placed.
    void Define(const std::u16string &name, const std::u16string &text) {
        PreDirty();
        const int32_t i = IndexOf(name);
        if (i < 0) {
            VariableRecord record;
            record.name = name;
            record.text = text;
            fVariables.push_back(std::move(record));
        } else {
            fVariables[static_cast<size_t>(i)].text = text;
        }
    }
    // An unknown name reads the same as a variable with an empty text.
    std::u16string TextOf(const std::u16string &name) const {
        const int32_t i = IndexOf(name);
        return i < 0 ? std::u16string() : fVariables[static_cast<size_t>(i)].text;
    }
    std::vector<VariableRecord> fVariables;
};

VariableObject::VariableObject(VariableTable *table, size_t index) : fTable(table), fIndex(index) {
    // The table lives on its boss; holding the boss keeps it while the variable is out.
    fTable->AddRef();
}

VariableObject::~VariableObject() {
    // Gives back the reference the constructor took; the table may go with it.
    fTable->Release();
}

// A place the table no longer has (the table was read again meanwhile) reads as an empty variable
// and takes no change.
const VariableRecord &VariableObject::Record() const {
    static const VariableRecord kNone;
    return fIndex < fTable->fVariables.size() ? fTable->fVariables[fIndex] : kNone;
}

VariableRecord &VariableObject::Edit() {
    // Takes the writes for a place that is gone. It is emptied on each such call, so nothing
    // written before shows up again.
    static VariableRecord scratch;
    if (fIndex >= fTable->fVariables.size()) {
        scratch = VariableRecord();
        return scratch;
    }
    // Marked before the record is handed out, because callers write to it at once. The reference
    // should not be kept, since adding a variable may move the records.
    fTable->PreDirty();
    return fTable->fVariables[fIndex];
}

void VariableObject::SetName(const PMString &value) {
    // A name another variable holds would make two of one name: refused.
    const std::u16string name = value.GetUTF16();
    // A variable may be given the name it already has. With "A" at place 0 and "B" at place 1,
    // renaming place 1 to "B" passes and to "A" changes nothing.
    const int32_t other = fTable->IndexOf(name);
    if (name.empty() || (other >= 0 && static_cast<size_t>(other) != fIndex))
        return;
    Edit().name = name;
}

// The table sits on the document's root object; null without a document, so callers test the
// result and not the database.
VariableTable *VariablesOf(IDataBase *db) {
    return db ? ImplAt<VariableTable>(db, db->GetRootUID(), IDocTextVariableTable::kDefaultIID) : nullptr;
}

// Stores nothing itself: the name of the variable is kept by VariableInstanceName, which is
// reached through IStringData on the same object.
class VariableOwnedItem final : public COwnedItem {
public:
    using COwnedItem::COwnedItem;
    ICommand *CreateDeleteCommand() override { return nullptr; }
    ITextModelMemento *CreateMemento() override { return nullptr; }
    int32_t CountTextChars() const override { return 1; }
};

// The name is the one link between an instance in the text and its variable in the table.
class VariableInstanceName final : public CPMUnknown<IStringData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(const PMString &text) override {
        PreDirty();
        fName = text.GetUTF16();
    }
    PMString GetString() const override { return PMString(std::u16string_view(fName)); }
    void ReadWrite(IPMStream &s, ImplementationID) {
        PMString name{std::u16string_view(fName)};
        s.XferString(name);
        if (s.IsReading())
            fName = name.GetUTF16();
    }
    std::u16string fName;
};

class VariableInstanceText final : public CPMUnknown<ITextVariableInstance> {
public:
    using CPMUnknown::CPMUnknown;
    // Looked up on each call, so nothing has to be updated when the variable's text changes.
    // Without a table, a name or a matching variable the text is empty.
    PMString GetText(int32_t) const override {
        IDataBase *db = ::GetDataBase(GetBoss());
        InterfacePtr<IStringData> name(GetBoss(), IStringData::kDefaultIID);
        const VariableTable *table = VariablesOf(db);
        return PMString(std::u16string_view(table && name ? table->TextOf(name->GetString().GetUTF16()) : u""));
    }
};

// Takes its position and name from plain members, not from interfaces on the boss, so whoever
// makes the command needs the concrete class and must set both before processing it.
class InsertVariableCommand final : public Command {
public:
    explicit InsertVariableCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        const UID story = StoryOfItems(items);
        // Other threads than the primary are allowed here, footnotes among them, unlike in
        // FootnoteCommand.
        if (story == kInvalidUID || !InThread(db, story, fPosition)) {
            OwnedFail("a variable goes into a thread of one story");
            return;
        }
        if (!HostText::InsertText(db, story, fPosition, std::u16string(1, kVariableChar))) {
            OwnedFail("the variable's character cannot be inserted");
            return;
        }
        // The owned item needs its character, so it comes after the insertion and uses the same
        // position.
        const UID instance = HostText::AddOwnedItem(db, story, fPosition, kTextVariableClass);
        // Stays null when no instance was made, so the one test below covers both failures.
        InterfacePtr<IStringData> name(static_cast<IStringData *>(
            instance != kInvalidUID ? db->Instantiate(instance, IStringData::kDefaultIID) : nullptr));
        if (!name) {
            OwnedFail("the instance cannot be made");
            return;
        }
        name->Set(PMString(std::u16string_view(fName)));
    }
    int32_t fPosition = 0;
    std::u16string fName;
};

class VariableUtils final : public CPMUnknown<ITextVariableRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    // Inserts an instance of a variable that is already defined. Only the start of the range
    // counts, and no text is replaced; the last two numbers are not used.
    int32_t InsertTextVariable(IDocTextVariableTable *table, const WideStringConstPtr &name, const UIDRef &story,
                               const RangeData &at, int32_t, int32_t) override {
        IDataBase *db = story.GetDataBase();
        // Null for a story without a database as well. The table passed in must be the one of the
        // story's own document, because the instance will look its name up there.
        const VariableTable *variables = VariablesOf(db);
        if (!table || !name || !variables || static_cast<const IDocTextVariableTable *>(variables) != table ||
            variables->IndexOf(name->GetUTF16()) < 0)
            return kFailure;
        ICommand *command = CmdUtils::CreateCommand(hostid::kClass_7F180A);
        auto *insert = dynamic_cast<InsertVariableCommand *>(command);
        // The cast gives null for a missing command and for one of another class; the second still
        // has to be released.
        if (!insert) {
            if (command)
                command->Release();
            return kFailure;
        }
        insert->fPosition = at.Start();
        insert->fName = name->GetUTF16();
        insert->SetItemList(UIDList(story));
        // The members and the item list are set by now, since Do reads them during this call. The
        // command is released after success and failure alike.
        const ErrorCode result = CmdUtils::ProcessCommand(command);
        command->Release();
        return result;
    }
};

} // namespace

// Refuses an empty name here, because Define does not test for one.
bool HostOwnedItems::DefineTextVariable(IDataBase *document, const std::u16string &name, const std::u16string &text) {
    VariableTable *table = VariablesOf(document);
    if (!table || name.empty())
        return false;
    table->Define(name, text);
    return true;
}

UID HostOwnedItems::AnchoredItem(IDataBase *db, UID anchor) {
    if (!db || anchor == kInvalidUID || !db->IsValidUID(anchor) || db->GetClass(anchor) != kAnchoredObjectClass)
        return kInvalidUID;
    const std::vector<UID> children = HostLayout::GetChildren(db, anchor);
    // DoAnchor puts a single item under the anchor, so the first child is that item; an anchor
    // without children gives kInvalidUID.
    return children.empty() ? kInvalidUID : children.front();
}

std::u16string HostOwnedItems::FootnoteText(IDataBase *db, UID footnote) {
    const FootnoteOwnedItem *item = FootnoteAt(db, footnote);
    const auto [start, length] = item ? item->Thread() : std::pair<int32_t, int32_t>{0, 0};
    // A thread holds the footnote character, the text and the terminator, so a thread of (100, 7)
    // gives 5 characters from 101 on. A missing footnote has length 0 and returns here, before the
    // item is used below.
    if (length < 2)
        return std::u16string();
    return HostText::GetText(db, item->GetTextModelUID())
        .substr(static_cast<size_t>(start + 1), static_cast<size_t>(length - 2));
}

// Gives the name stored in the instance without asking the table, so it may be a name the table
// does not hold.
std::u16string HostOwnedItems::VariableName(IDataBase *db, UID instance) {
    if (!db || instance == kInvalidUID || !db->IsValidUID(instance) || db->GetClass(instance) != kTextVariableClass)
        return std::u16string();
    InterfacePtr<IStringData> name(static_cast<IStringData *>(db->Instantiate(instance, IStringData::kDefaultIID)));
    return name ? name->GetString().GetUTF16() : std::u16string();
}

// FootnoteAt and VariablesOf ask for the concrete classes FootnoteOwnedItem and VariableTable, and
// VariableUtils for InsertVariableCommand, so these records have to go on naming them.
void RegisterOwnedItemImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<AnchoredOwnedItem, IOwnedItem>(hostid::kImpl_7F1800, "AnchoredOwnedItem"), 0);
    table.Add(MakeFactoryRecord<AnchorCommand, ICommand>(hostid::kImpl_7F1801, "AnchorCommand"), 0);
    table.Add(MakeFactoryRecord<FootnoteOwnedItem, IOwnedItem>(hostid::kImpl_7F1802, "FootnoteOwnedItem"), 0);
    table.Add(MakeFactoryRecord<FootnoteTextRange, ITableCellTextSpan>(hostid::kImpl_7F1803, "FootnoteTextRange"), 0);
    table.Add(MakeFactoryRecord<FootnoteCommand, ICommand>(hostid::kImpl_7F1804, "FootnoteCommand"), 0);
    table.Add(MakeFactoryRecord<VariableOwnedItem, IOwnedItem>(hostid::kImpl_7F1805, "VariableOwnedItem"), 0);
    table.Add(
        MakeFactoryRecord<VariableInstanceText, ITextVariableInstance>(hostid::kImpl_7F1806, "VariableInstanceText"),
        0);
    table.Add(MakeFactoryRecord<VariableInstanceName, IStringData>(hostid::kImpl_7F1807, "VariableInstanceName"), 0);
    table.Add(MakeFactoryRecord<VariableTable, IDocTextVariableTable>(hostid::kImpl_7F1808, "VariableTable"), 0);
    table.Add(MakeFactoryRecord<VariableUtils, ITextVariableRoutines>(hostid::kImpl_7F1809, "VariableUtils"), 0);
    table.Add(MakeFactoryRecord<InsertVariableCommand, ICommand>(hostid::kImpl_7F180B, "InsertVariableCommand"), 0);
}

} // namespace hostsim
