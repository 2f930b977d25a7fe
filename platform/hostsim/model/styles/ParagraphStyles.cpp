/*
 * Makes and edits paragraph and character styles, which share one object class and differ in their
 * kind number and in the tree they hang in. NewStyle adds the item through ObjectStyles and fills
 * in its description; StyleMaker then adds shortcut and attributes, or merges attributes into a
 * style that exists. The two style tables lie on the document's root object and make their root
 * group and built-in styles on first use, so even a plain lookup can add objects. Links and
 * shortcut are kept in StyleInfo, attributes in StyleAttributes, and PreDirty comes before an edit
 * of either.
 */
#include "platform/hostsim/model/styles/ParagraphStyles.h"
#include "platform/hostsim/model/styles/HostTextStyleSets.h"

#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/model/styles/ObjectStyles.h"
#include "platform/hostsim/model/styles/StyleTable.h"
#include "platform/hostsim/model/styles/TextStyleStrands.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/VirtualKey.h"

namespace hostsim {

namespace paragraph_styles {

constexpr ClassID kParagraphStyleClass = hostid::kClass_7F00B5;
// The host keeps the basic paragraph style under this name and shows it bracketed.
constexpr char16_t kBasicStyleName[] = u"NormalParagraphStyle";
// The brackets here belong to the stored name, so a search by name has to include them.
constexpr char16_t kRootStyleName[] = u"[No paragraph style]";
constexpr char16_t kRootCharStyleName[] = u"[No character style]";

// A style's links to other styles, its shortcut and its kind. NewStyle and StyleMaker write the
// fields directly and call PreDirty themselves first.
class StyleInfo final : public CPMUnknown<ITextStyleDescription> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetBasedOnUID() const override { return fBasedOn; }
    UID GetNextStyleUID() const override { return fNext; }
    UID GetLinkedStyleUID() const override { return fLinked; }
    void GetShortcut(VirtualKey &key, int16_t &modifiers) const override {
        key = VirtualKey(fKeyCode);
        modifiers = fModifiers;
    }
    int32_t GetStyleKind() const override { return fKind; }
    // A base that is the style itself or based on it would close a loop: the style keeps its base.
    void SetBasedOnUID(UID uid) override {
        if (!BasesReach(uid))
            Set(fBasedOn, uid);
    }
    void SetNextStyleUID(UID uid) override { Set(fNext, uid); }
    void SetLinkedStyleUID(UID uid) override { Set(fLinked, uid); }
    // The name belongs to the tree item and not to this record, so the call goes on to
    // ObjectStyles, and ReadWrite below carries no name. The boss is cast to HostObject to get the
    // style's own document and UID.
    void SetStyleName(const PMString &name, int32_t) const override {
        auto *self = static_cast<HostObject *>(GetBoss());
        ObjectStyles::Rename(self->GetDataBase(), self->GetUID(), name.GetUTF16());
    }
    void SetCreationMode(int32_t) override {}
    void SetShortcut(int32_t keyCode, int16_t modifiers) override {
        PreDirty();
        fKeyCode = keyCode;
        fModifiers = modifiers;
    }
    // Follows the bases upwards from the given style and tells whether this style lies on that
    // chain. With B based on A, giving A the base B starts at B, steps to A and returns true, so
    // SetBasedOnUID leaves A unchanged. kInvalidUID returns false at once, which lets a caller
    // clear the base.
    bool BasesReach(UID from) const {
        auto *self = static_cast<HostObject *>(GetBoss());
        IDataBase *db = self->GetDataBase();
        for (int32_t steps = 0; from != kInvalidUID; ++steps) {
            if (from == self->GetUID())
                return true;
            auto *info = ImplAt<StyleInfo>(db, from, ITextStyleDescription::kDefaultIID);
            // A UID without a StyleInfo ends the chain, and this style counts as not reached. A
            // chain still running after more than 100000 steps is taken for a loop that bypasses
            // this style; the answer is then true, so a base leading into it is refused.
            if (!info || steps > 100000)
                return info != nullptr;
            from = info->fBasedOn;
        }
        return false;
    }
    // Stores the UID unchecked, so the next and linked style may be the style itself; only the
    // chain of bases has to stay free of loops.
    void Set(UID &member, UID uid) {
        PreDirty();
        member = uid;
    }
    // One sequence serves both reading and writing, so the order and width of the fields are the
    // stored format: moving a field or inserting one would misread documents already saved. The
    // three links go through XferReference because they name other objects of the document.
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferReference(fBasedOn);
        s.XferReference(fNext);
        s.XferReference(fLinked);
        s.XferInt32(fKeyCode);
        s.XferInt16(fModifiers);
        s.XferInt32(fKind);
    }
    // 1 for a paragraph style, 0 for a character style. The class is the same for both, so this
    // number is what tells them apart once the style is detached from its tree.
    int32_t fKind = 1;
    UID fBasedOn = kInvalidUID;
    UID fNext = kInvalidUID;
    UID fLinked = kInvalidUID;
    int32_t fKeyCode = 0;
    int16_t fModifiers = 0;
};

// Holds just what was set on the style itself; creating a style copies nothing in from its base.
class StyleAttributes final : public CPMUnknown<ITextStyleAttributeSet> {
public:
    using CPMUnknown::CPMUnknown;
    const AttributeBossList &GetAttributeList() const override { return fList; }
    void ReadWrite(IPMStream &s, ImplementationID) { XferAttributeList(s, fList); }
    AttributeBossList fList;
};

// Gives kInvalidUID when AddItem makes nothing. The base is written straight to the field, past
// the loop check in SetBasedOnUID: nothing can be based on an object that was made a moment ago,
// so no loop can arise.
UID NewStyle(IDataBase *db, UID parent, const std::u16string &name, UID basedOn, int32_t kind = 1) {
    const UID style = ObjectStyles::AddItem(db, parent, kParagraphStyleClass, name);
    if (style == kInvalidUID)
        return kInvalidUID;
    if (auto *info = ImplAt<StyleInfo>(db, style, ITextStyleDescription::kDefaultIID)) {
        info->PreDirty();
        info->fBasedOn = basedOn;
        info->fKind = kind;
    }
    return style;
}

// Paragraph styles have a root style and the basic paragraph style; character styles only a root.
struct ParagraphBuiltIns {
    // The root style has to come first because its UID is the base of the basic style. Both
    // results go into the table's own fields, and this is their one chance to be set: SetUp
    // returns early once the root group exists.
    static void Make(IDataBase *db, UID root, UID &rootStyle, UID &basic) {
        rootStyle = NewStyle(db, root, kRootStyleName, kInvalidUID, 1);
        basic = NewStyle(db, root, kBasicStyleName, rootStyle);
    }
};
struct CharacterBuiltIns {
    // The unnamed last parameter is left untouched, so the character table's Basic() stays
    // kInvalidUID. The final 0 is the kind.
    static void Make(IDataBase *db, UID root, UID &rootStyle, UID &) {
        rootStyle = NewStyle(db, root, kRootCharStyleName, kInvalidUID, 0);
    }
};

using ParagraphTable = StyleTable<IParagraphStyleCatalog, ParagraphBuiltIns>;
using CharacterTable = StyleTable<ICharacterStyleCatalog, CharacterBuiltIns>;

// Replaces the whole list, whereas ApplyToStyle merges into it. A null list leaves the style's own
// as it is, which for a new style means empty.
void SetAttributes(IDataBase *db, UID style, const AttributeBossList *attributes) {
    if (auto *list = ImplAt<StyleAttributes>(db, style, ITextStyleAttributeSet::kDefaultIID); list && attributes) {
        list->PreDirty();
        list->fList = *attributes;
    }
}

// The calls return 0 on success and 1 on failure.
class StyleMaker final : public CPMUnknown<ITextStyleRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t CreateParagraphStyle(const AttributeBossList *attributes, IStyleTablesHolder *workspace,
                                 const PMString &name, UID basedOn, UID nextStyle, int32_t, int32_t, int32_t keyCode,
                                 int16_t modifiers, UID group, UID &created, int32_t) const override {
        // Cleared before the checks, so every failure leaves the caller with kInvalidUID and not
        // with an old value.
        created = kInvalidUID;
        if (!workspace || name.GetUTF16().empty())
            return 1;
        IDataBase *db = StyleWorkspaceDataBase(workspace);
        ParagraphTable *table = StyleTableOf<ParagraphTable>(db);
        if (!table)
            return 1;
        // Without a group the style goes directly below the table's root, and without a base it is
        // based on the root style. Both lookups make the built-in styles if the table has not been
        // used yet.
        const UID style = NewStyle(db, group != kInvalidUID ? group : table->Root(), name.GetUTF16(),
                                   basedOn != kInvalidUID ? basedOn : table->GetRootStyleUID());
        if (style == kInvalidUID)
            return 1;
        if (auto *info = ImplAt<StyleInfo>(db, style, ITextStyleDescription::kDefaultIID)) {
            info->PreDirty();
            info->fNext = nextStyle;
            info->fKeyCode = keyCode;
            info->fModifiers = modifiers;
        }
        SetAttributes(db, style, attributes);
        created = style;
        return 0;
    }
    // Like the paragraph call, but with no next style and with kind 0. A null workspace needs no
    // test of its own: it yields a null document, and that yields a null table.
    int32_t CreateCharacterStyle(const AttributeBossList *attributes, IStyleTablesHolder *workspace,
                                 const PMString &name, UID basedOn, int32_t, int32_t, int32_t keyCode,
                                 int16_t modifiers, UID group, UID &created, int32_t) const override {
        created = kInvalidUID;
        IDataBase *db = StyleWorkspaceDataBase(workspace);
        CharacterTable *table = StyleTableOf<CharacterTable>(db);
        if (!table || name.GetUTF16().empty())
            return 1;
        const UID style = NewStyle(db, group != kInvalidUID ? group : table->Root(), name.GetUTF16(),
                                   basedOn != kInvalidUID ? basedOn : table->GetRootStyleUID(), 0);
        if (style == kInvalidUID)
            return 1;
        if (auto *info = ImplAt<StyleInfo>(db, style, ITextStyleDescription::kDefaultIID)) {
            info->PreDirty();
            info->fKeyCode = keyCode;
            info->fModifiers = modifiers;
        }
        SetAttributes(db, style, attributes);
        created = style;
        return 0;
    }
    // The UID picks the style to change; the description pointer is only tested for null. A style
    // with attributes of classes A and B that is given B and C ends up with its old A, the new B
    // and C.
    int32_t ApplyToStyle(const AttributeBossList *attributes, ITextStyleDescription *style,
                         IStyleTablesHolder *workspace, UID styleUID, int32_t) const override {
        IDataBase *db = StyleWorkspaceDataBase(workspace);
        auto *own = ImplAt<StyleAttributes>(db, styleUID, ITextStyleAttributeSet::kDefaultIID);
        if (!attributes || !style || !own)
            return 1;
        // Each attribute replaces the style's one of its class; the others stay.
        own->PreDirty();
        for (int32_t n = 0; n < attributes->CountBosses(); ++n) {
            // The query hands over a reference, which is released only after ApplyAttribute has
            // used the object.
            IPMUnknown *object = attributes->QueryBossN(n, IParagraphFlagValue::kDefaultIID);
            own->fList.ApplyAttribute(object, attributes->GetClassN(n));
            if (object)
                object->Release();
        }
        return 0;
    }
};

} // namespace paragraph_styles

UID ParagraphStyles::RootNode(IDataBase *document) {
    paragraph_styles::ParagraphTable *table = StyleTableOf<paragraph_styles::ParagraphTable>(document);
    return table ? table->Root() : kInvalidUID;
}

UID ParagraphStyles::RootStyle(IDataBase *document) {
    paragraph_styles::ParagraphTable *table = StyleTableOf<paragraph_styles::ParagraphTable>(document);
    return table ? table->GetRootStyleUID() : kInvalidUID;
}

UID ParagraphStyles::BasicStyle(IDataBase *document) {
    paragraph_styles::ParagraphTable *table = StyleTableOf<paragraph_styles::ParagraphTable>(document);
    return table ? table->Basic() : kInvalidUID;
}

UID ParagraphStyles::CharacterRootNode(IDataBase *document) {
    paragraph_styles::CharacterTable *table = StyleTableOf<paragraph_styles::CharacterTable>(document);
    return table ? table->Root() : kInvalidUID;
}

UID ParagraphStyles::CharacterRootStyle(IDataBase *document) {
    paragraph_styles::CharacterTable *table = StyleTableOf<paragraph_styles::CharacterTable>(document);
    return table ? table->GetRootStyleUID() : kInvalidUID;
}

UID ParagraphStyles::AddStyle(IDataBase *document, UID parent, const std::u16string &name) {
    return paragraph_styles::NewStyle(document, parent, name, RootStyle(document));
}

// Walks every object of the document and picks those with a StyleAttributes, so paragraph and
// character styles are both covered, wherever they hang in their trees.
int32_t ParagraphStyles::ReplaceUIDInStyles(IDataBase *document, UID from, UID to) {
    int32_t changed = 0;
    for (UID uid = document ? document->NextUID(kInvalidUID) : kInvalidUID; uid != kInvalidUID;
         uid = document->NextUID(uid)) {
        auto *style = ImplAt<paragraph_styles::StyleAttributes>(document, uid, ITextStyleAttributeSet::kDefaultIID);
        if (!style)
            continue;
        // The replacement is tried on a copy, so a style that does not name the UID is never made
        // dirty.
        AttributeBossList list(style->fList);
        if (TextStyleStrands::ReplaceAttributeUID(list, from, to) == 0)
            continue;
        style->PreDirty();
        style->fList = list;
        // Counts styles, not attributes: a style naming the UID in two attributes adds 1.
        ++changed;
    }
    return changed;
}

void RegisterParagraphStyleImplementations(ImplementationTable &table) {
    using namespace paragraph_styles;
    // Hands the replacer over as a callback, so that replacing a swatch elsewhere can reach the
    // styles without knowing this class.
    AddSwatchUseReplacer(&ParagraphStyles::ReplaceUIDInStyles);
    RegisterTextStyleSetImplementations(table);
    table.Add(MakeFactoryRecord<ParagraphTable, IParagraphStyleCatalog>(hostid::kImpl_7F06D0, "ParagraphStyleTable"),
              0);
    table.Add(MakeFactoryRecord<CharacterTable, ICharacterStyleCatalog>(hostid::kImpl_7F06D5, "CharacterStyleTable"),
              0);
    table.Add(MakeFactoryRecord<StyleInfo, ITextStyleDescription>(hostid::kImpl_7F06D1, "ParagraphStyleInfo"), 0);
    table.Add(
        MakeFactoryRecord<StyleAttributes, ITextStyleAttributeSet>(hostid::kImpl_7F06D2, "ParagraphStyleAttributes"),
        0);
    table.Add(MakeFactoryRecord<StyleMaker, ITextStyleRoutines>(hostid::kImpl_7F06D3, "TextStyleMaker"), 0);
}

} // namespace hostsim
