/*
 * Keeps a document's object styles as a tree of named groups and styles, along with the settings
 * of each style and the routines that create, copy, look up and apply them. StyleTable builds the
 * root group and built-in styles on first use; AddChild then makes every new node, linking parent
 * and child both ways. Settings travel as bytes: StyleFiller copies a document style into a free
 * style object, and StyleMaker copies such an object into a new or existing style. Each ReadWrite
 * serves both loading and saving, so the order of its calls is the stored layout. Registration
 * ties the classes to implementation ids, and the static casts here rely on that pairing.
 */
#include "platform/hostsim/model/styles/ObjectStyles.h"
#include "platform/hostsim/model/graphics/GraphicAttributeReading.h"

#include <algorithm>
#include <vector>

#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/model/styles/StyleTextFrame.h"
#include "platform/hostsim/model/styles/TextStyleNames.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/runtime/ObjectBytes.h"
#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace hostsim {

namespace object_styles {

// The one class AddChild accepts as a parent. Groups of text, table and cell styles use it too,
// since StyleGroupCommand creates this class whatever the style kind.
constexpr ClassID kStyleGroupClass = hostid::kClass_7F0040;
// Object styles only. CopyStyleSettings refuses a source of another class, while items of other
// style kinds get their class from the caller of AddItem.
constexpr ClassID kStyleClass = hostid::kClass_7F0041;
// A code point from the Unicode private use area, so ordinary text does not contain it. FindByPath
// would split a name that held it into two parts.
constexpr char16_t kPathSeparator = 0xE00B;

// A count read from a file is bounded by what the stream still holds.
void XferStyleUIDs(IPMStream &s, std::vector<UID> &uids) {
    // When saving, n goes out as the list's size; when loading, XferCount replaces it, and the
    // list must then be sized before the loop so that there is a slot for each reference.
    int32_t n = static_cast<int32_t>(uids.size());
    s.XferCount(n, 4);
    if (s.IsReading())
        uids.assign(static_cast<size_t>(n), kInvalidUID);
    // The elements are taken by reference because loading writes into them.
    for (UID &u : uids)
        s.XferReference(u);
    // References that load as invalid are dropped and the rest keep their order: 12, invalid, 15
    // becomes 12, 15. Child indexes after a load can therefore be lower than the ones saved.
    // Saving leaves the list as it is.
    if (s.IsReading())
        uids.erase(std::remove(uids.begin(), uids.end(), kInvalidUID), uids.end());
}

// The cast holds only for bosses of this host, which are HostObjects; the other GetBoss casts in
// these classes rest on the same rule.
IDataBase *StyleDataBaseOf(IPMUnknown *boss) {
    return static_cast<HostObject *>(boss)->GetDataBase();
}

// One node of the tree, linked both ways: fChildren in display order going down, fParent going up.
// An invalid fParent marks the root, which is how GetName knows where to stop. AddChild writes
// both links, and code that changes one must change the other.
class StyleHierarchy final : public CPMUnknown<IStyleGroupTree> {
public:
    using CPMUnknown::CPMUnknown;
    UIDRef GetGroupRef() const override {
        auto *self = static_cast<HostObject *>(GetBoss());
        return UIDRef(self->GetDataBase(), self->GetUID());
    }
    UID GetChildUID(int32_t index) const override {
        // The test for a negative index has to come before the cast to size_t, which would turn -1
        // into a huge number. An index out of range gives kInvalidUID.
        return index >= 0 && index < GetChildCount() ? fChildren[static_cast<size_t>(index)] : kInvalidUID;
    }
    int32_t GetChildCount() const override { return static_cast<int32_t>(fChildren.size()); }
    // Appends to the list without clearing it, parents before their children, and leaves out the
    // node it starts from. For a root holding group G with style A, then style B, where all have
    // the interface, the order is G, A, B. The recursion ends only because the links form a tree,
    // so a group must never become its own descendant.
    void CollectDescendants(UIDList &list, PMIID iid) const override {
        IDataBase *db = StyleDataBaseOf(GetBoss());
        for (UID child : fChildren) {
            if (InterfacePtr<IPMUnknown> face(db->Instantiate(child, iid)); face)
                list.Append(child);
            // Descends even when the child lacks the wanted interface, so a group that is not
            // listed itself still yields the styles inside it.
            if (auto *h = ImplAt<StyleHierarchy>(db, child, IStyleGroupTree::kDefaultIID))
                h->CollectDescendants(list, iid);
        }
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferReference(fParent);
        XferStyleUIDs(s, fChildren);
    }
    // Order matters: it is the index order of GetChildUID, and FindByPath takes the first match in
    // it.
    std::vector<UID> fChildren;
    UID fParent = kInvalidUID;
};

// The name getter gives the path from the root group, the parts joined by U+E00B.
class StyleName final : public CPMUnknown<IStyleGroupName> {
public:
    using CPMUnknown::CPMUnknown;
    void GetName(PMString &name, bool16) const override;
    // The stream carries PMString while the field is UTF-16, hence the temporary. Saving passes
    // the text through and assigns the same name back; loading replaces it.
    void ReadWrite(IPMStream &s, ImplementationID) {
        PMString text(fName);
        s.XferString(text);
        fName = text.GetUTF16();
    }
    // Only the node's own part of the path. Parent names are looked up when asked for, so renaming
    // a group changes the paths of everything below it without touching those nodes.
    std::u16string fName;
};

// What identifies a style beyond its name and place: the style it is based on and its keyboard
// shortcut. This interface is not in kSettingFaces, so replacing a style's settings leaves both as
// they were.
class StyleMark final : public CPMUnknown<IObjectStyleDescription> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetBasedOnUID() const override { return fBasedOn; }
    void SetBasedOnUID(UID uid) override {
        // PreDirty comes before the assignment here and in the other setters of stored data; keep
        // that order when adding one.
        PreDirty();
        fBasedOn = uid;
    }
    PMString GetName() const override;
    void SetShortcut(int32_t keyCode, int16_t modifiers) override {
        PreDirty();
        fKeyCode = keyCode;
        fModifiers = modifiers;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferReference(fBasedOn);
        s.XferInt32(fKeyCode);
        s.XferInt16(fModifiers);
    }
    void GetShortcut(VirtualKey &key, int16_t &modifiers) const override {
        key = VirtualKey(fKeyCode);
        modifiers = fModifiers;
    }
    UID fBasedOn = kInvalidUID;
    int32_t fKeyCode = 0;
    int16_t fModifiers = 0;
};

// Sits on a style and on the workspace alike. CreateStyle reads the workspace's value and writes
// it to the new style.
class StyleSetting final : public CPMUnknown<IStyleNewSetting> {
public:
    using CPMUnknown::CPMUnknown;
    void SetNewStyleSetting(int16_t value) override {
        PreDirty();
        fValue = value;
    }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferInt16(fValue); }
    int16_t GetNewStyleSetting() const override { return fValue; }
    int16_t fValue = 0;
};

// A set kept as a vector in the order of enabling. EnableCategory adds an id only once, and a call
// that would change nothing returns before PreDirty, so it does not mark the object as changed.
class StyleCategories final : public CPMUnknown<IStyleCategorySet> {
public:
    using CPMUnknown::CPMUnknown;
    std::vector<ClassID> GetEnabledCategories() const override { return fIds; }
    void EnableCategory(ClassID category) override {
        if (IsCategoryEnabled(category))
            return;
        PreDirty();
        fIds.push_back(category);
    }
    void DisableCategory(ClassID category) override {
        if (!IsCategoryEnabled(category))
            return;
        PreDirty();
        fIds.erase(std::remove(fIds.begin(), fIds.end(), category), fIds.end());
    }
    bool16 IsCategoryEnabled(ClassID category) const override {
        return std::find(fIds.begin(), fIds.end(), category) != fIds.end() ? 1 : 0;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t n = static_cast<int32_t>(fIds.size());
        s.XferCount(n, 4);
        if (s.IsReading())
            fIds.assign(static_cast<size_t>(n), 0);
        // One loop for both directions: each id passes through a signed 32-bit value, which saving
        // puts back unchanged and loading replaces with what was read.
        for (ClassID &id : fIds) {
            int32_t v = static_cast<int32_t>(id);
            s.XferInt32(v);
            id = static_cast<ClassID>(v);
        }
    }
    std::vector<ClassID> fIds;
};

// Story settings held in numbered fields: 1 is the margin alignment, 2 the direction, 3 the margin
// size and 4 whether the margin is ignored. The getters for direction and margin size answer
// through a reference, the other two by return value.
class StyleStoryOptions final : public CPMUnknown<IStyleStoryOptions> {
public:
    using CPMUnknown::CPMUnknown;
    void SetStoryMarginAlign(int16_t value) override {
        PreDirty();
        fOption1 = value;
    }
    int16_t GetStoryMarginAlign() const override { return fOption1; }
    void GetStoryDirection(int32_t &value) const override { value = fOption2; }
    void SetStoryDirection(int32_t value) override {
        PreDirty();
        fOption2 = value;
    }
    void GetStoryMarginSize(double &value) const override { value = fOption3; }
    void SetStoryMarginSize(double value) override {
        PreDirty();
        fOption3 = value;
    }
    int16_t GetStoryMarginIgnore() const override { return fOption4; }
    void SetStoryMarginIgnore(int16_t value) override {
        PreDirty();
        fOption4 = value;
    }
    // Widths differ from field to field, 16-bit, 32-bit, real, 16-bit, so swapping two calls would
    // misread all that follows.
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt16(fOption1);
        s.XferInt32(fOption2);
        s.XferReal(fOption3);
        s.XferInt16(fOption4);
    }
    int16_t fOption1 = 0;
    int32_t fOption2 = 0;
    double fOption3 = 0.0;
    int16_t fOption4 = 0;
};

// Settings for anchored items. The ten short options share one array, and the slot number used by
// each setter and getter is also its position in the stream. Moving an option to another slot
// would give stored styles a different meaning.
class StyleAnchoredOptions final : public CPMUnknown<IAnchoredItemSettings> {
public:
    using CPMUnknown::CPMUnknown;
    void SetAnchorPlacement(int16_t value) override { Set(fOptions[0], value); }
    int16_t GetAnchorPlacement() const override { return fOptions[0]; }
    void SetAnchorAlignment(int16_t value) override { Set(fOptions[1], value); }
    int16_t GetAnchorAlignment() const override { return fOptions[1]; }
    void SetAnchorItemPoint(int16_t value) override { Set(fOptions[2], value); }
    int16_t GetAnchorItemPoint() const override { return fOptions[2]; }
    void SetAnchorTextPoint(int16_t value) override { Set(fOptions[3], value); }
    int16_t GetAnchorTextPoint() const override { return fOptions[3]; }
    void SetAnchorHorizontalReference(int16_t value) override { Set(fOptions[4], value); }
    int16_t GetAnchorHorizontalReference() const override { return fOptions[4]; }
    void SetAnchorVerticalReference(int16_t value) override { Set(fOptions[5], value); }
    int16_t GetAnchorVerticalReference() const override { return fOptions[5]; }
    void SetAnchorFacingPages(int16_t value) override { Set(fOptions[6], value); }
    int16_t GetAnchorFacingPages() const override { return fOptions[6]; }
    void SetAnchorKeepInColumn(int16_t value) override { Set(fOptions[7], value); }
    int16_t GetAnchorKeepInColumn() const override { return fOptions[7]; }
    void SetAnchorPositionLock(int16_t value) override { Set(fOptions[8], value); }
    int16_t GetAnchorPositionLock() const override { return fOptions[8]; }
    void SetAnchorWrapOverride(int16_t value) override { Set(fOptions[9], value); }
    int16_t GetAnchorWrapOverride() const override { return fOptions[9]; }
    void SetAnchorOffsetX(double value) override { Set(fOffsetX, value); }
    void SetAnchorOffsetY(double value) override { Set(fOffsetY, value); }
    // The two offsets are set one at a time but read together as a point, x first.
    PMPoint GetAnchorOffset() const override { return PMPoint(fOffsetX, fOffsetY); }
    void SetAnchorReal(double value) override { Set(fReal, value); }
    void GetAnchorReal(double &value) const override { value = fReal; }
    void ReadWrite(IPMStream &s, ImplementationID) {
        for (int16_t &option : fOptions)
            s.XferInt16(option);
        s.XferReal(fOffsetX);
        s.XferReal(fOffsetY);
        s.XferReal(fReal);
    }

private:
    // T is deduced from both arguments, so field and value must have exactly the same type and no
    // silent narrowing can happen. It marks the object even when the value is unchanged.
    template <class T> void Set(T &field, T value) {
        PreDirty();
        field = value;
    }
    int16_t fOptions[10] = {};
    double fOffsetX = 0.0;
    double fOffsetY = 0.0;
    double fReal = 0.0;
};

// Contour settings for a text wrap, apart from the wrap mode and margins, which StyleTextWrap
// holds. CopySettings treats the two as separate interfaces, so a style object can carry one
// without the other.
class StyleContourOptions final : public CPMUnknown<IContourWrapOptions> {
public:
    using CPMUnknown::CPMUnknown;
    int16_t GetContourType() const override { return fType; }
    void GetContourValue(double &value) const override { value = fValue; }
    uint8_t GetContourInsideEdges() const override { return fFlag1; }
    uint8_t GetContourFrameLimit() const override { return fFlag2; }
    void SetContourType(int16_t value) override { Set(fType, value); }
    void SetContourValue(double value) override { Set(fValue, value); }
    void SetContourInsideEdges(uint8_t value) override { Set(fFlag1, value); }
    void SetContourFrameLimit(uint8_t value) override { Set(fFlag2, value); }
    void SetContourAlphaIndex(int16_t value) override { Set(fOption5, value); }
    int16_t GetContourAlphaIndex() const override { return fOption5; }
    void SetContourPathIndex(int16_t value) override { Set(fOption6, value); }
    int16_t GetContourPathIndex() const override { return fOption6; }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt16(fType);
        s.XferReal(fValue);
        s.XferByte(fFlag1);
        s.XferByte(fFlag2);
        s.XferInt16(fOption5);
        s.XferInt16(fOption6);
    }

private:
    template <class T> void Set(T &field, T value) {
        PreDirty();
        field = value;
    }
    int16_t fType = 0;
    double fValue = 0.0;
    uint8_t fFlag1 = 0;
    uint8_t fFlag2 = 0;
    // No alpha channel or clipping path chosen.
    int16_t fOption5 = -1;
    int16_t fOption6 = -1;
};

// Text wrap settings of a style. Slots of fOptions are 0 mode, 1 form, 2 side and 3 inverted; the
// stream follows the slots, not the order of the methods.
class StyleTextWrap final : public CPMUnknown<IItemTextWrap> {
public:
    using CPMUnknown::CPMUnknown;
    // No contour path item of its own: a contour wrap follows the item's path.
    void GetContourItemUID(UID &uid) const override { uid = kInvalidUID; }
    // Derived from the mode instead of being stored: mode 0 means no wrap, any other value gives
    // 1.
    int16_t HasWrap() const override { return fOptions[0] != 0 ? 1 : 0; }
    int16_t GetWrapMode() const override { return fOptions[0]; }
    void SetWrapMode(int16_t value, int32_t) override { Set(fOptions[0], value); }
    int16_t GetWrapForm() const override { return fOptions[1]; }
    void SetWrapForm(int16_t value) override { Set(fOptions[1], value); }
    // Four margins, indexes 0 to 3. Another index is ignored before PreDirty, and the getter
    // answers 0.0 for it, so neither reaches outside the array.
    void SetWrapMargin(int32_t index, double value) override {
        if (index >= 0 && index < 4)
            Set(fMargins[index], value);
    }
    void GetWrapMargin(double &value, int32_t index, int32_t) const override {
        value = index >= 0 && index < 4 ? fMargins[index] : 0.0;
    }
    int16_t GetWrapInverted() const override { return fOptions[3]; }
    void SetWrapInverted(int16_t value) override { Set(fOptions[3], value); }
    int16_t GetWrapSide() const override { return fOptions[2]; }
    void SetWrapSide(int16_t value) override { Set(fOptions[2], value); }
    void ReadWrite(IPMStream &s, ImplementationID) {
        for (int16_t &option : fOptions)
            s.XferInt16(option);
        for (double &margin : fMargins)
            s.XferReal(margin);
    }

private:
    template <class T> void Set(T &field, T value) {
        PreDirty();
        field = value;
    }
    int16_t fOptions[4] = {};
    double fMargins[4] = {};
};

// Links an object style to a paragraph style by UID. The UID passes through XferReference and not
// as a plain number, and an invalid one means no link.
class StyleParagraphStyle final : public CPMUnknown<IStyleParagraphLink> {
public:
    using CPMUnknown::CPMUnknown;
    void SetParagraphStyleUID(UID uid) override {
        PreDirty();
        fStyle = uid;
    }
    UID GetParagraphStyleUID() const override { return fStyle; }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferReference(fStyle); }
    UID fStyle = kInvalidUID;
};

// Holds no data. Its use is the cast: from the interface a caller passes, CreateStyle reaches the
// boss, and through it the document and the workspace's own UID.
class Workspace final : public CPMUnknown<IStyleTablesHolder> {
public:
    using CPMUnknown::CPMUnknown;
};

// Builds the path from the bottom up. For style A in group G under the root, it starts with A,
// puts G and the separator in front, then meets the root and stops, giving G, U+E00B, A. With
// display 0 the stored names come back, which is the form FindByPath compares against.
void StyleName::GetName(PMString &name, bool16 display) const {
    auto *self = static_cast<HostObject *>(GetBoss());
    IDataBase *db = self->GetDataBase();
    std::u16string path = fName;
    auto *h = ImplAt<StyleHierarchy>(db, self->GetUID(), IStyleGroupTree::kDefaultIID);
    // A node without hierarchy, or without a parent, skips the loop and its path is just its own
    // name.
    for (UID up = h ? h->fParent : kInvalidUID; up != kInvalidUID;) {
        auto *uh = ImplAt<StyleHierarchy>(db, up, IStyleGroupTree::kDefaultIID);
        auto *un = ImplAt<StyleName>(db, up, IStyleGroupName::kDefaultIID);
        if (!uh || !un || uh->fParent == kInvalidUID)
            break; // the root group has no name of its own
        path = un->fName + kPathSeparator + path;
        up = uh->fParent;
    }
    // Text, table and cell styles show their built-in names in the interface language.
    const ClassID cls = db->GetClass(self->GetUID());
    if (display && (cls == hostid::kClass_7F00B5 || cls == hostid::kClass_7F1A20 || cls == hostid::kClass_7F1A21))
        path = TextStyleNames::DisplayName(path);
    name.SetString(path);
}

PMString StyleMark::GetName() const {
    auto *self = static_cast<HostObject *>(GetBoss());
    PMString name;
    // Asks with display 0, so callers get stored names, not names translated for the interface.
    if (auto *n = ImplAt<StyleName>(self->GetDataBase(), self->GetUID(), IStyleGroupName::kDefaultIID))
        n->GetName(name, 0);
    return name;
}

// A missing name and an empty one look the same to the caller; FindByPath depends on this to
// compare without a null check.
std::u16string NameOf(IDataBase *db, UID uid) {
    auto *n = ImplAt<StyleName>(db, uid, IStyleGroupName::kDefaultIID);
    return n ? n->fName : std::u16string();
}

// The single place where nodes are made. Gives kInvalidUID, with nothing created, if the parent is
// not a group, and also if no UID can be had. Names are not compared with those of siblings, so
// duplicates are possible and a lookup by path then finds the earlier one.
UID AddChild(IDataBase *db, UID parent, ClassID cls, const std::u16string &name) {
    auto *h = ImplAt<StyleHierarchy>(db, parent, IStyleGroupTree::kDefaultIID);
    if (!h || db->GetClass(parent) != kStyleGroupClass)
        return kInvalidUID;
    // Allocated only after the parent has passed its checks, so a refused call leaves no orphan in
    // the database.
    const UID uid = db->NewUID(cls);
    if (uid == kInvalidUID)
        return kInvalidUID;
    if (auto *n = ImplAt<StyleName>(db, uid, IStyleGroupName::kDefaultIID)) {
        n->PreDirty();
        n->fName = name;
    }
    if (auto *child = ImplAt<StyleHierarchy>(db, uid, IStyleGroupTree::kDefaultIID)) {
        child->PreDirty();
        child->fParent = parent;
    }
    // The parent lists the child last, once its name and parent link are set, so a node reached
    // through the tree is already filled in. New children go to the end.
    h->PreDirty();
    h->fChildren.push_back(uid);
    return uid;
}

// The catalog of object styles, found on the document's root object. Each getter calls SetUp
// first, so whoever asks first causes the built-in styles to exist.
class StyleTable final : public CPMUnknown<IObjectStyleCatalog> {
public:
    using CPMUnknown::CPMUnknown;
    IStyleGroupTree *QueryRootGroup() const override {
        SetUp();
        // The interface from Instantiate is passed on without a smart pointer, so the reference
        // goes to the caller, who has to release it.
        return static_cast<IStyleGroupTree *>(
            StyleDataBaseOf(GetBoss())->Instantiate(fRoot, IStyleGroupTree::kDefaultIID));
    }
    UID GetNoneStyleUID() const override {
        SetUp();
        return fNone;
    }
    // The path starts below the root, whose name is not part of it. A path with no match sets uid
    // to kInvalidUID.
    void FindByPath(UID &uid, const PMString &path, int32_t) const override {
        SetUp();
        uid = ObjectStyles::FindByPath(StyleDataBaseOf(GetBoss()), fRoot, path.GetUTF16());
    }

    UID Root() const {
        SetUp();
        return fRoot;
    }

private:
    // Runs its body once: a valid fRoot, whether just made or loaded from a file, ends it at the
    // first test. It is const, with mutable fields, because plain getters trigger it.
    void SetUp() const {
        if (fRoot != kInvalidUID)
            return;
        IDataBase *db = StyleDataBaseOf(GetBoss());
        // The built-in styles are part of every document, not an edit of it.
        fRoot = db->NewUID(kStyleGroupClass);
        // With no root there is nothing to attach styles to. fRoot stays invalid, so the next
        // getter tries again.
        if (fRoot == kInvalidUID)
            return;
        // The order of these calls fixes the child indexes in a new document: [None] is 0, [Basic
        // Graphics Frame] 1 and [Basic Text Frame] 2. Only the UID of [None] is kept; the others
        // are found by path.
        fNone = AddChild(db, fRoot, kStyleClass, u"[None]");
        AddChild(db, fRoot, kStyleClass, u"[Basic Graphics Frame]");
        AddChild(db, fRoot, kStyleClass, u"[Basic Text Frame]");
    }

public:
    // Does not call SetUp, so a table nobody has asked yet saves two invalid references and builds
    // its styles after loading, when first used. Otherwise the loaded root keeps SetUp from making
    // a second tree.
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferReference(fRoot);
        s.XferReference(fNone);
    }

private:
    mutable UID fRoot = kInvalidUID;
    mutable UID fNone = kInvalidUID;
};

// The settings a style carries; copying a style copies these and nothing of its place or name.
constexpr PMIID kSettingFaces[] = {
    IStyleParagraphLink::kDefaultIID, IStyleNewSetting::kDefaultIID,      IStyleCategorySet::kDefaultIID,
    IStyleStoryOptions::kDefaultIID,  IAnchoredItemSettings::kDefaultIID, IContourWrapOptions::kDefaultIID,
    IItemTextWrap::kDefaultIID,       IStyleFirstAttrList::kDefaultIID,   IStyleSecondAttrList::kDefaultIID,
    IStyleThirdAttrList::kDefaultIID, IStyleTextFrameOptions::kDefaultIID};

// Copies each interface both objects have, by saving its bytes from one and loading them into the
// other. Interfaces missing on either side are skipped, and the target keeps what it had there. A
// new kind of setting is copied only once its id is in kSettingFaces.
void CopySettings(HostObject &from, HostObject &to) {
    for (const PMIID iid : kSettingFaces) {
        if (!from.HasInterface(iid) || !to.HasInterface(iid))
            continue;
        std::vector<uint8_t> bytes;
        // A failed save skips this interface before the target is touched; the remaining ones are
        // still copied.
        if (!SaveObjectBytes(from, iid, bytes))
            continue;
        // Marks the target before its data is overwritten, the same order the setters keep.
        if (InterfacePtr<IPMUnknown> face{to.QueryInterface(iid)})
            HostPreDirty(&to, face.get());
        LoadObjectBytes(to, iid, bytes);
    }
}

// A style object of no document: the settings of a style before it becomes one or is merged into one.
class StyleObject final : public CPMUnknown<IStyleObjectBase> {
public:
    using CPMUnknown::CPMUnknown;
};

// Finds the host object behind a style object, or null if the argument is null or has no
// IStyleObjectBase. The result carries no reference of its own, since the smart pointer lets go on
// return; the caller's styleObject must stay alive while it is used.
HostObject *ObjectOf(IPMUnknown *styleObject) {
    if (!styleObject)
        return nullptr;
    InterfacePtr<IStyleObjectBase> face(
        static_cast<IStyleObjectBase *>(styleObject->QueryInterface(IStyleObjectBase::kDefaultIID)));
    return face ? static_cast<HostObject *>(static_cast<StyleObject *>(face.get())->GetBoss()) : nullptr;
}

// The direction from document to style object; StyleMaker handles the way back.
class StyleFiller final : public CPMUnknown<IStyleSettingsRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    IStyleCategoryMapper *QueryCategoryMapper(ClassID key) const override { return QueryAttributeCategoryMapper(key); }
    void CopyStyleSettings(const UIDRef &source, IPMUnknown *styleObject, UID) const override {
        HostObject *to = ObjectOf(styleObject);
        IDataBase *db = source.GetDataBase();
        // A missing style object, a missing database or a source that is no object style ends the
        // call quietly, with the style object unchanged.
        if (!to || !db || db->GetClass(source.GetUID()) != kStyleClass)
            return;
        InterfacePtr<IObjectStyleDescription> mark(static_cast<IObjectStyleDescription *>(
            db->Instantiate(source.GetUID(), IObjectStyleDescription::kDefaultIID)));
        if (mark)
            CopySettings(*static_cast<HostObject *>(static_cast<StyleMark *>(mark.get())->GetBoss()), *to);
    }
};

class StyleMaker final : public CPMUnknown<IObjectStyleRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    UID CreateStyle(IPMUnknown *styleObject, IStyleTablesHolder *workspace, const PMString &name, UID basedOn,
                    const uint64_t &, int32_t keyCode, int16_t modifiers, UID group, int32_t) const override;
    // Overwrites the settings of an existing style. Its UID, name, group, parent style and
    // shortcut stay, so items that refer to it need no change.
    void ReplaceStyle(IPMUnknown *styleObject, IObjectStyleDescription *style, IStyleTablesHolder *, const PMString &,
                      int32_t, int32_t) const override {
        HostObject *from = ObjectOf(styleObject);
        if (from && style)
            CopySettings(*from, *static_cast<HostObject *>(static_cast<StyleMark *>(style)->GetBoss()));
    }
    // Records the style's UID on each item and copies no settings to it. Items without
    // IAppliedObjectStyle are passed over.
    void ApplyStyle(IStyleTablesHolder *, UID style, const std::vector<ClassID> &,
                    const UIDList &items) const override {
        for (int32_t i = 0; i < items.Length(); ++i) {
            InterfacePtr<IAppliedObjectStyle> applied(static_cast<IAppliedObjectStyle *>(
                items.GetDataBase()->Instantiate(items.At(i), IAppliedObjectStyle::kDefaultIID)));
            if (applied)
                applied->SetAppliedStyle(style);
        }
    }
};

// Creates a style group: the name from 0xCA0E, the place from 0xCA0F; the new group in the item list.
class StyleGroupName final : public CPMUnknown<INewStyleGroupCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void SetGroupName(const PMString &name) override { fName = name.GetUTF16(); }
    std::u16string fName;
};

// Input for StyleGroupCommand, filled before it runs. Unlike the style settings, neither this
// class nor StyleGroupName has a ReadWrite, and their setters do not call PreDirty.
class StyleGroupPlace final : public CPMUnknown<IStyleGroupPlacement> {
public:
    using CPMUnknown::CPMUnknown;
    void SetParentGroup(const UIDRef &parent) override { fParent = parent; }
    void SetStyleKind(PMIID kind) override { fKind = kind; }
    void SetOwner(const UIDRef &owner) override { fOwner = owner; }
    void SetIndex(int32_t index) override { fIndex = index; }
    UIDRef fParent;
    PMIID fKind = 0;
    UIDRef fOwner;
    int32_t fIndex = -1;
};

// Reports failure through the global error code, as Do returns nothing; each caller returns right
// after it, leaving the item list unset.
void StyleFail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

class StyleGroupCommand final : public Command {
public:
    explicit StyleGroupCommand(IPMUnknown *boss) : Command(boss) {}
    // Checks the inputs in turn, adds the group under the given parent, then publishes it. The
    // kind is only checked against the known ones: which tree receives the group depends on the
    // parent alone.
    void Do() override {
        InterfacePtr<INewStyleGroupCmdData> name(GetBoss(), INewStyleGroupCmdData::kDefaultIID);
        InterfacePtr<IStyleGroupPlacement> place(GetBoss(), IStyleGroupPlacement::kDefaultIID);
        if (!name || !place) {
            StyleFail("a style group needs its name and place");
            return;
        }
        auto *n = static_cast<StyleGroupName *>(name.get());
        auto *p = static_cast<StyleGroupPlace *>(place.get());
        // Taken from the parent reference, so one that was never set has no database and is
        // refused below.
        IDataBase *db = p->fParent.GetDataBase();
        // Object, paragraph, character, table and cell styles have trees of groups on this host.
        const bool known = p->fKind == IObjectStyleCatalog::kDefaultIID ||
                           p->fKind == IParagraphStyleCatalog::kDefaultIID ||
                           p->fKind == ICharacterStyleCatalog::kDefaultIID ||
                           p->fKind == ITableStyleCatalog::kDefaultIID || p->fKind == ICellStyleCatalog::kDefaultIID;
        if (!db || !known) {
            StyleFail("no style tree of that kind for the group");
            return;
        }
        const UID group = AddChild(db, p->fParent.GetUID(), kStyleGroupClass, n->fName);
        if (group == kInvalidUID) {
            StyleFail("the parent is no style group");
            return;
        }
        UIDList made(db);
        made.Append(group);
        SetItemList(made);
    }
};

// The table is looked up at the document's root UID. Callers must test for null, which they get
// without a document.
StyleTable *TableOf(IDataBase *document) {
    return document ? ImplAt<StyleTable>(document, document->GetRootUID(), IObjectStyleCatalog::kDefaultIID) : nullptr;
}

} // namespace object_styles

UID object_styles::StyleMaker::CreateStyle(IPMUnknown *styleObject, IStyleTablesHolder *workspace, const PMString &name,
                                           UID basedOn, const uint64_t &, int32_t keyCode, int16_t modifiers, UID group,
                                           int32_t) const {
    HostObject *from = ObjectOf(styleObject);
    // Both are needed: the object supplies the settings, the workspace leads to the document.
    if (!from || !workspace)
        return kInvalidUID;
    auto *space = static_cast<HostObject *>(static_cast<Workspace *>(workspace)->GetBoss());
    IDataBase *db = space->GetDataBase();
    StyleTable *table = TableOf(db);
    if (!table)
        return kInvalidUID;
    // No group given means the top level. Root() also makes the built-in styles if they do not
    // exist yet, so a new style comes after them.
    const UID parent = group != kInvalidUID ? group : table->Root();
    const UID style = AddChild(db, parent, kStyleClass, name.GetUTF16());
    if (style == kInvalidUID)
        return kInvalidUID;
    auto *object = static_cast<HostObject *>(
        static_cast<StyleMark *>(ImplAt<StyleMark>(db, style, IObjectStyleDescription::kDefaultIID))->GetBoss());
    // Has to run before the new-style setting is written below, because IStyleNewSetting is among
    // the copied interfaces and would overwrite it with the style object's value.
    CopySettings(*from, *object);
    StyleMark *mark = ImplAt<StyleMark>(db, style, IObjectStyleDescription::kDefaultIID);
    // Parent style and shortcut come from the arguments, as CopySettings does not carry them.
    mark->SetBasedOnUID(basedOn);
    mark->SetShortcut(keyCode, modifiers);
    // A new style takes the setting the workspace holds for new styles.
    auto *setting = ImplAt<StyleSetting>(db, style, IStyleNewSetting::kDefaultIID);
    if (auto *wanted = ImplAt<StyleSetting>(db, space->GetUID(), IStyleNewSetting::kDefaultIID); setting && wanted)
        setting->SetNewStyleSetting(wanted->GetNewStyleSetting());
    return style;
}

// Not a pure query: the first call on a document creates the root group and its built-in styles.
// kInvalidUID means no document or no table.
UID ObjectStyles::RootGroup(IDataBase *document) {
    object_styles::StyleTable *table = object_styles::TableOf(document);
    return table ? table->Root() : kInvalidUID;
}

UID ObjectStyles::NoneStyle(IDataBase *document) {
    object_styles::StyleTable *table = object_styles::TableOf(document);
    return table ? table->GetNoneStyleUID() : kInvalidUID;
}

UID ObjectStyles::AddGroup(IDataBase *document, UID parent, const std::u16string &name) {
    return document ? object_styles::AddChild(document, parent, object_styles::kStyleGroupClass, name) : kInvalidUID;
}

UID ObjectStyles::AddStyle(IDataBase *document, UID parent, const std::u16string &name) {
    return document ? object_styles::AddChild(document, parent, object_styles::kStyleClass, name) : kInvalidUID;
}

// Changes this item's own part of the path only, without looking for siblings of the same name.
// False means there was no document or the item has no name.
bool ObjectStyles::Rename(IDataBase *document, UID item, const std::u16string &name) {
    auto *n = document ? ImplAt<object_styles::StyleName>(document, item, IStyleGroupName::kDefaultIID) : nullptr;
    if (!n)
        return false;
    n->PreDirty();
    n->fName = name;
    return true;
}

// For trees of other style kinds, whose items have their own class. The parent must still be a
// group of kStyleGroupClass.
UID ObjectStyles::AddItem(IDataBase *document, UID parent, ClassID cls, const std::u16string &name) {
    return document ? object_styles::AddChild(document, parent, cls, name) : kInvalidUID;
}

// Valid only for a StyleGroupPlace, because of the cast. Null gives an empty reference, which has
// no database.
UIDRef ObjectStyles::PlacedParent(IStyleGroupPlacement *place) {
    return place ? static_cast<object_styles::StyleGroupPlace *>(place)->fParent : UIDRef();
}

ClassID ObjectStyles::GroupClass() {
    return object_styles::kStyleGroupClass;
}

// Walks down one name at a time from root. For G, U+E00B, A the first pass takes the part G and
// moves to that group; the second takes A, finds no further separator and ends with that style's
// UID. Comparison is exact, against stored names.
UID ObjectStyles::FindByPath(IDataBase *db, UID root, const std::u16string &text) {
    using namespace object_styles;
    // An empty path is refused here; otherwise it would be searched as one empty part and could
    // match a child without a name.
    if (!db || text.empty())
        return kInvalidUID;
    UID at = root;
    size_t start = 0;
    while (at != kInvalidUID) {
        const size_t end = text.find(kPathSeparator, start);
        // With no separator left, npos as the length takes the rest of the text. After a trailing
        // separator start equals the text's length, which substr allows, and the last part is
        // empty.
        const std::u16string part = text.substr(start, end == std::u16string::npos ? end : end - start);
        auto *h = ImplAt<StyleHierarchy>(db, at, IStyleGroupTree::kDefaultIID);
        UID next = kInvalidUID;
        // Stops at the first child with the name, so among duplicates the earliest wins. With no
        // match, or a node without hierarchy, next stays invalid and ends the walk.
        for (size_t i = 0; h && i < h->fChildren.size() && next == kInvalidUID; ++i)
            if (NameOf(db, h->fChildren[i]) == part)
                next = h->fChildren[i];
        at = next;
        if (end == std::u16string::npos)
            break;
        start = end + 1;
    }
    return at;
}

// Pairs each class with its implementation id and interface. Many casts in this code go from an
// interface straight to the class registered for it here, so giving an id another class means
// checking those casts as well.
void RegisterObjectStyleImplementations(ImplementationTable &table) {
    RegisterGraphicAttributeImplementations(table);
    RegisterStyleTextFrameImplementations(table);
    RegisterSwatchImplementations(table);
    table.Add(MakeFactoryRecord<object_styles::StyleParagraphStyle, IStyleParagraphLink>(hostid::kImpl_7F06D4,
                                                                                         "ObjectStyleParagraphStyle"),
              0);
    table.Add(MakeFactoryRecord<object_styles::Workspace, IStyleTablesHolder>(hostid::kImpl_7F0670, "Workspace2201"),
              0);
    table.Add(
        MakeFactoryRecord<object_styles::StyleTable, IObjectStyleCatalog>(hostid::kImpl_7F0671, "ObjectStyleTable"), 0);
    table.Add(
        MakeFactoryRecord<object_styles::StyleHierarchy, IStyleGroupTree>(hostid::kImpl_7F0672, "ObjectStyleHierarchy"),
        0);
    table.Add(MakeFactoryRecord<object_styles::StyleName, IStyleGroupName>(hostid::kImpl_7F0673, "ObjectStyleName"), 0);
    table.Add(
        MakeFactoryRecord<object_styles::StyleSetting, IStyleNewSetting>(hostid::kImpl_7F0675, "ObjectStyleSetting"),
        0);
    table.Add(MakeFactoryRecord<object_styles::StyleCategories, IStyleCategorySet>(hostid::kImpl_7F0676,
                                                                                   "ObjectStyleCategories"),
              0);
    table.Add(MakeFactoryRecord<object_styles::StyleStoryOptions, IStyleStoryOptions>(hostid::kImpl_7F0677,
                                                                                      "ObjectStyleStoryOptions"),
              0);
    table.Add(MakeFactoryRecord<object_styles::StyleAnchoredOptions, IAnchoredItemSettings>(
                  hostid::kImpl_7F0678, "ObjectStyleAnchoredOptions"),
              0);
    table.Add(MakeFactoryRecord<object_styles::StyleContourOptions, IContourWrapOptions>(hostid::kImpl_7F0679,
                                                                                         "ObjectStyleContourOptions"),
              0);
    table.Add(
        MakeFactoryRecord<object_styles::StyleTextWrap, IItemTextWrap>(hostid::kImpl_7F067A, "ObjectStyleTextWrap"), 0);
    table.Add(
        MakeFactoryRecord<object_styles::StyleMark, IObjectStyleDescription>(hostid::kImpl_7F0674, "ObjectStyleMark"),
        0);
    table.Add(
        MakeFactoryRecord<object_styles::StyleObject, IStyleObjectBase>(hostid::kImpl_7F06B0, "ObjectStyleObject"), 0);
    table.Add(MakeFactoryRecord<object_styles::StyleFiller, IStyleSettingsRoutines>(hostid::kImpl_7F06B1,
                                                                                    "ObjectStyleFiller"),
              0);
    table.Add(
        MakeFactoryRecord<object_styles::StyleMaker, IObjectStyleRoutines>(hostid::kImpl_7F06B2, "ObjectStyleMaker"),
        0);
    table.Add(MakeFactoryRecord<object_styles::StyleGroupCommand, ICommand>(hostid::kImpl_7F06B3, "StyleGroupCommand"),
              0);
    table.Add(
        MakeFactoryRecord<object_styles::StyleGroupName, INewStyleGroupCmdData>(hostid::kImpl_7F06B4, "StyleGroupName"),
        0);
    table.Add(MakeFactoryRecord<object_styles::StyleGroupPlace, IStyleGroupPlacement>(hostid::kImpl_7F06B5,
                                                                                      "StyleGroupPlace"),
              0);
}

} // namespace hostsim
