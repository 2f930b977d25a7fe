/*
 * Moves object styles, text styles and style groups between a document and plain values. Styles
 * are found by name, with the host's bracketed special names matched in the interface language
 * too. Reading takes the categories first, because the option parts are read just for categories
 * the value already holds. Putting makes sure that groups and base styles exist, fills a separate
 * style object and hands it to the host to create or replace the style. An object style can carry
 * a paragraph style, which is where the object style functions call the text style ones.
 */
#include "host/document/documents/common/InStyleUtils.h"

#include <iterator>
#include <string_view>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "host/core/InCmdRunner.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InGradientData.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/values/graphics/InAttributeDashedValues.h"
#include "host/values/graphics/InAttributeList.h"
#include "host/values/text/InTextStyle.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"
#include "ix/objects/IxUIDRefList.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/sys/Memory.h"
#include "ix/core/IxPlugin.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace in_style_utils {

// One row ties a built-in style's English name to its name in one interface language. The loop in
// MapBuiltInObjectStyleName ends at the row whose english is null, so that row has to stay last.
struct BuiltInName {
    const char16_t *english;
    const char16_t *local;
    int32_t language;
};

// The host shows the built-in styles under these names; English (3) keeps its own.
constexpr BuiltInName kBuiltInNames[] = {
    {u"[None]", u"[Ohne]", 2},
    {u"[Basic Graphics Frame]", u"[Einfacher Grafikrahmen]", 2},
    {u"[Basic Text Frame]", u"[Einfacher Textrahmen]", 2},
    {u"[None]", u"[Sans]", 4},
    {u"[Basic Graphics Frame]", u"[Bloc graphique standard]", 4},
    {u"[Basic Text Frame]", u"[Bloc de texte standard]", 4},
    {u"[None]", u"[Ei mit\u00E4\u00E4n]", 8},
    {u"[Basic Graphics Frame]", u"[Perusgrafiikkakehys]", 8},
    {u"[Basic Text Frame]", u"[Perustekstikehys]", 8},
    {u"[None]", u"[Ingen]", 10},
    {u"[Basic Graphics Frame]", u"[Grundl\u00E6ggende...grafik ramme]", 10},
    {u"[Basic Text Frame]", u"[Grundl\u00E6ggende...tekstramme]", 10},
    {u"[None]", u"[Geen]", 11},
    {u"[Basic Graphics Frame]", u"[Basisafbeeldingskader]", 11},
    {u"[Basic Text Frame]", u"[Basistekstkader]", 11},
    {u"[None]", u"[Inget]", 9},
    {u"[Basic Graphics Frame]", u"[Enkel bildram]", 9},
    {u"[Basic Text Frame]", u"[Enkel textram]", 9},
    {nullptr, nullptr, 0},
};

// The result selects rows in the built-in and the special name tables, so their language column
// has to use the same numbers.
int32_t InterfaceLanguage() {
    const IxPlugin *plugin = IxPlugin::Get();
    // Without a plug-in object the framework's default language holds.
    return plugin ? plugin->GetLanguage() : 2;
}

// Gives the interface with Face's default id on the object with this UID, or null for a null
// database or an invalid UID. Callers can therefore pass on an unchecked UID and test just the
// pointer they get.
template <class Face> Face *Query(IDataBase *db, UID uid) {
    return db && uid != kInvalidUID ? static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID)) : nullptr;
}

// The object-style table of the database's document: its root names the workspace, which holds it.
IObjectStyleCatalog *QueryStyleTable(IDataBase *db) {
    if (!db)
        return nullptr;
    InterfacePtr<IDocumentState> document(Query<IDocumentState>(db, db->GetRootUID()));
    if (!document)
        return nullptr;
    const UIDRef workspace = document->GetDocumentRef();
    // The workspace reference brings its own database, so the lookups from here on use wdb and not
    // db.
    IDataBase *wdb = workspace.GetDataBase();
    // This query serves as a check alone: a workspace without the tables holder counts as having
    // no object style table.
    InterfacePtr<IStyleTablesHolder> prefs(Query<IStyleTablesHolder>(wdb, workspace.GetUID()));
    if (!prefs)
        return nullptr;
    return Query<IObjectStyleCatalog>(wdb, workspace.GetUID());
}

// These ids are compared with what IStyleCategorySet reports as enabled. An option part is read or
// written just when the value holds its id.
constexpr int32_t kStoryOptionsCategory = 0x1B940;
constexpr int32_t kAnchoredOptionsCategory = 0xCA2F;
constexpr int32_t kContourOptionsCategory = 0x37C9;
constexpr int32_t kTextWrapCategory = 0x37C8;
constexpr int32_t kTextFrameCategory = 0x1B93E;
// The state query's answer that picks the first of a member's two setters.
constexpr int32_t kStateSet = 2;
// The host numbers the wrap margins left, top, right, bottom; the value keeps top, left, bottom,
// right. The value's margin k is the host's margin kHostWrapMargin[k].
constexpr int32_t kHostWrapMargin[4] = {1, 0, 3, 2};

// Hands out a pointer into r, so one helper serves for reading a margin and for filling it. k has
// to be 0 to 3, in the order top, left, bottom, right; it is not checked.
double *WrapMargin(ZTRealRect &r, int32_t k) {
    double *sides[4] = {&r.top, &r.left, &r.bottom, &r.right};
    return sides[k];
}

// Compares code unit by code unit, so a difference in case or between a composed and a decomposed
// letter makes the names unequal.
bool SameUnits(const ZTWString &a, const std::u16string &b) {
    return std::u16string_view(a.GetText(), static_cast<size_t>(a.GetLength())) == b;
}

// Stands between the parts of a style path in host form: for style S in group B inside group A the
// path is A, this character, B, this character, S. Values keep their names escaped, so a name is
// unescaped before it is searched for this character.
constexpr char16_t kPathSeparator = 0xE00B;

// Long attributes of these classes hold a class id (a corner or line implementation).
constexpr int32_t kClassValueAttributes[] = {0x6E6F, 0x6E71, 0x6E72, 0x6E8F, 0x6E90, 0x6E91};

// The value type Long does not tell whether the host wants a number or a class id.
// WriteObjectStyleAttributes asks here and creates the attribute with IAttrClassIdValue or
// IAttrLongValue; a class that is not in the table is written as a number.
bool HoldsClassId(int32_t cls) {
    for (const int32_t c : kClassValueAttributes)
        if (c == cls)
            return true;
    return false;
}

// The attribute list interfaces in the order a style's lists are written and read.
InAttributeList &ListOf(InObjectStyle &value, int32_t k) {
    // k has to be 0 to 2 and pairs with kAttributeLists: 0 is the graphic attributes, 1 the
    // transparency attributes, 2 the extra ones. Both ListOf overloads and that table have to
    // change together, or attributes would land in another list.
    InAttributeList *lists[3] = {&value.graphicAttributes, &value.transparencyAttributes, &value.extraAttributes};
    return *lists[k];
}
const InAttributeList &ListOf(const InObjectStyle &value, int32_t k) {
    const InAttributeList *lists[3] = {&value.graphicAttributes, &value.transparencyAttributes, &value.extraAttributes};
    return *lists[k];
}
constexpr PMIID kAttributeLists[3] = {IStyleFirstAttrList::kDefaultIID, IStyleSecondAttrList::kDefaultIID,
                                      IStyleThirdAttrList::kDefaultIID};

// Guards AttributeListFace, whose Call takes an id it does not know for the first list and would
// cast the face to the wrong interface.
bool IsAttributeList(PMIID iid) {
    return iid == kAttributeLists[0] || iid == kAttributeLists[1] || iid == kAttributeLists[2];
}

// The three list interfaces have the same operations under different ids.
struct AttributeListFace {
    // face has to be the pointer that was queried with iid, because Call casts it by that id
    // alone. It is a plain pointer, so whoever builds this struct keeps the interface alive while
    // it is used.
    IPMUnknown *face;
    PMIID iid;
    template <class F> auto Call(F &&f) const {
        // f is a generic lambda, compiled once for each of the three interfaces. Call deduces its
        // return type, so f has to return the same type for all three.
        if (iid == IStyleSecondAttrList::kDefaultIID)
            return f(static_cast<IStyleSecondAttrList *>(face));
        if (iid == IStyleThirdAttrList::kDefaultIID)
            return f(static_cast<IStyleThirdAttrList *>(face));
        return f(static_cast<IStyleFirstAttrList *>(face));
    }
    void RemoveAllAttributes() const {
        Call([](auto *l) { l->RemoveAllAttributes(); });
    }
    void AddAttribute(IPMUnknown *attribute, ClassID cls) const {
        Call([&](auto *l) { l->AddAttribute(attribute, cls); });
    }
    const AttributeBossList &GetAttributes() const {
        // The lambda returns the address, since a deduced return type would drop the reference and
        // copy the whole list; the copy would be gone before the caller could use it.
        return *Call([](auto *l) { return &l->GetAttributes(); });
    }
};

// Asks an object already at hand for another of its interfaces, where Query starts from a database
// and a UID.
template <class Face> Face *QueryFace(IPMUnknown *object) {
    return object ? static_cast<Face *>(object->QueryInterface(Face::kDefaultIID)) : nullptr;
}

// The last part of a host-form path: the host names groups and styles by their whole path.
ZTWString OwnName(const PMString &path) {
    // With the last separator at position 3 the own name starts at 4. A path without a separator
    // is the own name already.
    const ZTWString text = InTextUtils::ToWString(path);
    const int32_t at = text.FindLastChar(kPathSeparator);
    return at < 0 ? text : text.Mid(at + 1);
}

// Group trees hold styles and groups side by side. ReadStyleGroups and PutStyleGroups take an
// entry that answers neither interface for a group, so a further kind of style would have to be
// recognised here as well.
bool IsStyle(IDataBase *db, UID uid) {
    InterfacePtr<IObjectStyleDescription> style(Query<IObjectStyleDescription>(db, uid));
    if (style)
        return true;
    InterfacePtr<IPMUnknown> text(db && uid != kInvalidUID ? db->Instantiate(uid, 0x218) : nullptr);
    return static_cast<bool>(text);
}

// The stroke type an attribute object names, by its class id and name.
int32_t ReadStrokeTypeAttribute(InAttributeList &value, int32_t c, IDataBase *db, IAttrClassIdValue *attribute) {
    // Looks the type up in the stroke type list by its class and, where the attribute has one, its
    // partner UID. A type that is not found is left out with 0, so the caller goes on with the
    // next attribute.
    ClassID typeClass = attribute->GetClassValue();
    InterfacePtr<IPartnerUIDData> which(QueryFace<IPartnerUIDData>(attribute));
    const UID uid = which ? which->Get() : kInvalidUID;
    InterfacePtr<IStrokeKindRoutines> utils(static_cast<IStrokeKindRoutines *>(UtilsBoss::QueryUtils(0x5A04)));
    InterfacePtr<IStrokeKindRoutinesEntry> list(utils ? utils->QueryStrokeTypeList(db) : nullptr);
    InterfacePtr<IPMUnknown> type(list ? utils->QueryStrokeType(list.get(), typeClass, uid) : nullptr);
    if (!type)
        return 0;
    const PMString name = utils->GetStrokeTypeName(type.get(), 0);
    // A stroke type the document defines is listed under a class of its own.
    if (typeClass == hostid::kDefinedStrokeAttrClass)
        typeClass = ::GetClass(type.get());
    return value.SetIdNameAttribute(c, InTextUtils::ToWString(name), static_cast<int32_t>(typeClass));
}

// A swatch of the document as the attribute of class c: by name only for the none swatch, else
// with its colour or gradient.
int32_t ReadSwatchAttribute(InAttributeList &value, int32_t c, IDataBase *db, UID swatch) {
    // An attribute without a swatch adds nothing and is no error. The same holds further down for
    // a swatch that has neither colour values nor gradient stops.
    if (swatch == kInvalidUID)
        return 0;
    InterfacePtr<ISwatchRoutines> utils(static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(0x16108)));
    if (!utils)
        return 0;
    PMString hostName;
    utils->GetSwatchName(hostName, db, swatch);
    const ZTWString name = InDocUtils::TranslateSwatchName(InTextUtils::ToWString(hostName), 1);
    // The none swatch is settled by its UID before the colour and gradient interfaces are asked,
    // and is stored by name with the class id 0.
    if (swatch == utils->GetNoneSwatch(db))
        return value.SetIdNameAttribute(c, name, 0);
    InterfacePtr<ISwatchColorValues> color(Query<ISwatchColorValues>(db, swatch));
    // Colour goes first: gradient stops are looked at just when the swatch has no colour values.
    if (!color) {
        InterfacePtr<IGradientStops> gradient(Query<IGradientStops>(db, swatch));
        if (!gradient)
            return 0;
        InGradientData data;
        if (const int32_t rc = InDocUtils::ReadSwatchGradient(UIDRef(db, swatch), data); rc != 0)
            return rc;
        return value.SetGradientAttribute(c, name, data);
    }
    InColorData data;
    double tint = InAttributeColor::kNoTint;
    int32_t tintProperty = 0;
    int16_t model = -1;
    if (const int32_t rc = InDocUtils::ReadSwatchColor(UIDRef(db, swatch), data, tint, tintProperty, model); rc != 0)
        return rc;
    return value.SetColorAttribute(c, name, data, tint, tintProperty, model);
}

// A new empty group at the end of groups; 0, kNoMemory or the array's error (then none is added).
int32_t AddGroup(InStyleGroupArr &groups, InStyleGroup *&group) {
    group = psys::New<InStyleGroup>();
    if (!group)
        return ZTErr::ALLOCERR;
    // The array owns the group once Add succeeds. If Add fails, the group is freed here and the
    // caller's pointer cleared, so that nobody goes on to fill a deleted group.
    if (const int32_t rc = groups.Add(group); rc != 0) {
        psys::Delete(group);
        group = nullptr;
        return rc;
    }
    return 0;
}

// The style's face for an option category: none without the style, without the category in the
// value or, when writing, with nothing to write.
template <class Face>
InterfacePtr<Face> CategoryFace(IPMUnknown *style, const InObjectStyle &value, int32_t category, bool nothing = false) {
    // WriteCategory sets nothing for an empty part, so that the face is left alone. ReadCategory
    // leaves it false, since there an empty part is just what has to be filled.
    if (!style || !value.HasCategory(category) || nothing)
        return InterfacePtr<Face>();
    return InterfacePtr<Face>(style);
}

// An anchored object setting with the face's setter and getter: the settings in their stored
// order, then the two that follow the offsets.
struct AnchorSetting {
    // Setter and getter stand in one row so that Put and Take walk the same table and cannot
    // disagree about which setting an index means.
    void (IAnchoredItemSettings::*set)(int16_t);
    int16_t (IAnchoredItemSettings::*get)() const;
};
// The position in this table is the index into InAnchoredObjectData::settings: entry 0 is the
// placement, entry 7 keep-in-column. Swapping two rows would change what stored values mean, and
// the static_assert below would not notice, as it compares just the count.
constexpr AnchorSetting kAnchorSettings[] = {
    {&IAnchoredItemSettings::SetAnchorPlacement, &IAnchoredItemSettings::GetAnchorPlacement},
    {&IAnchoredItemSettings::SetAnchorAlignment, &IAnchoredItemSettings::GetAnchorAlignment},
    {&IAnchoredItemSettings::SetAnchorItemPoint, &IAnchoredItemSettings::GetAnchorItemPoint},
    {&IAnchoredItemSettings::SetAnchorTextPoint, &IAnchoredItemSettings::GetAnchorTextPoint},
    {&IAnchoredItemSettings::SetAnchorHorizontalReference, &IAnchoredItemSettings::GetAnchorHorizontalReference},
    {&IAnchoredItemSettings::SetAnchorVerticalReference, &IAnchoredItemSettings::GetAnchorVerticalReference},
    {&IAnchoredItemSettings::SetAnchorFacingPages, &IAnchoredItemSettings::GetAnchorFacingPages},
    {&IAnchoredItemSettings::SetAnchorKeepInColumn, &IAnchoredItemSettings::GetAnchorKeepInColumn},
};
// The index here is the one into lastSettings: 0 is the position lock, 1 the wrap override. The
// table's length has to match that array.
constexpr AnchorSetting kAnchorLastSettings[] = {
    {&IAnchoredItemSettings::SetAnchorPositionLock, &IAnchoredItemSettings::GetAnchorPositionLock},
    {&IAnchoredItemSettings::SetAnchorWrapOverride, &IAnchoredItemSettings::GetAnchorWrapOverride},
};
static_assert(std::size(kAnchorSettings) == InAnchoredObjectData::kSettingCount);

// The option categories of an object style, each described once: the face that holds it on the
// style, the category, the value's part, and how the part goes to the face (Put) and back (Take).
struct StoryOptions {
    using Face = IStyleStoryOptions;
    using Part = InObjectStylesStoryOptions;
    static constexpr int32_t kCategory = kStoryOptionsCategory;
    // A member pointer: value.*kPart is the part that WriteCategory and ReadCategory hand to Put
    // and Take. A further category needs the same names: Face, Part, kCategory, kPart, Put and
    // Take.
    static constexpr Part InObjectStyle::*kPart = &InObjectStyle::storyOptions;
    // The numbered members pair with margin alignment, direction, margin size and the ignore
    // setting, in that order. Take has to use the same pairing, or a style would not read back as
    // it was written and PutObjectStyleIntoDoc would take it for changed.
    static void Put(Face &f, const Part &v) {
        f.SetStoryMarginAlign(v.storyOption1);
        f.SetStoryDirection(v.storyOption2);
        f.SetStoryMarginSize(v.storyOption3);
        f.SetStoryMarginIgnore(v.storyOption4);
    }
    static void Take(Face &f, Part &v) {
        v.storyOption1 = f.GetStoryMarginAlign();
        f.GetStoryDirection(v.storyOption2);
        f.GetStoryMarginSize(v.storyOption3);
        v.storyOption4 = f.GetStoryMarginIgnore();
    }
};

struct AnchoredOptions {
    using Face = IAnchoredItemSettings;
    using Part = InAnchoredObjectData;
    static constexpr int32_t kCategory = kAnchoredOptionsCategory;
    static constexpr Part InObjectStyle::*kPart = &InObjectStyle::anchoredObject;
    // Writes the settings in table order, then both offsets and the real value, then the last two
    // settings. Each array is walked by the length of its table, not by its own.
    static void Put(Face &f, const Part &v) {
        for (size_t k = 0; k < std::size(kAnchorSettings); ++k)
            (f.*kAnchorSettings[k].set)(v.settings[k]);
        f.SetAnchorOffsetX(v.offsetX);
        f.SetAnchorOffsetY(v.offsetY);
        f.SetAnchorReal(v.realSetting);
        for (size_t k = 0; k < std::size(kAnchorLastSettings); ++k)
            (f.*kAnchorLastSettings[k].set)(v.lastSettings[k]);
    }
    static void Take(Face &f, Part &v) {
        for (size_t k = 0; k < std::size(kAnchorSettings); ++k)
            v.settings[k] = (f.*kAnchorSettings[k].get)();
        // The face takes the two offsets one by one but gives them back as one point: X is
        // offsetX, Y is offsetY.
        const PMPoint offset = f.GetAnchorOffset();
        v.offsetX = offset.X();
        v.offsetY = offset.Y();
        f.GetAnchorReal(v.realSetting);
        for (size_t k = 0; k < std::size(kAnchorLastSettings); ++k)
            v.lastSettings[k] = (f.*kAnchorLastSettings[k].get)();
    }
};

struct ContourOptions {
    using Face = IContourWrapOptions;
    using Part = InStandOffContourWrapSettings;
    static constexpr int32_t kCategory = kContourOptionsCategory;
    static constexpr Part InObjectStyle::*kPart = &InObjectStyle::contourWrap;
    static void Put(Face &f, const Part &v) {
        f.SetContourType(v.contourType);
        f.SetContourValue(v.contourValue);
        // The host keeps the two flags in a byte each.
        f.SetContourInsideEdges(static_cast<uint8_t>(v.contourOption1));
        f.SetContourFrameLimit(static_cast<uint8_t>(v.contourOption2));
        f.SetContourAlphaIndex(v.alphaIndex);
        f.SetContourPathIndex(v.pathIndex);
    }
    static void Take(Face &f, Part &v) {
        v.contourType = f.GetContourType();
        f.GetContourValue(v.contourValue);
        v.contourOption1 = f.GetContourInsideEdges();
        v.contourOption2 = f.GetContourFrameLimit();
        v.alphaIndex = f.GetContourAlphaIndex();
        v.pathIndex = f.GetContourPathIndex();
    }
};

struct TextWrap {
    using Face = IItemTextWrap;
    using Part = InStandOff;
    static constexpr int32_t kCategory = kTextWrapCategory;
    static constexpr Part InObjectStyle::*kPart = &InObjectStyle::standOff;
    static void Put(Face &f, const Part &v) {
        f.SetWrapMode(v.mode, 0);
        f.SetWrapForm(v.form);
        f.SetWrapSide(v.wrapOption1);
        f.SetWrapInverted(v.wrapOption2);
        // v is const and WrapMargin hands out writable pointers, so a copy is walked.
        ZTRealRect offsets = v.offsets;
        // k = 0 sends the value's top to host margin 1, k = 1 the left to 0, k = 2 the bottom to 3
        // and k = 3 the right to 2.
        for (int32_t k = 0; k < 4; ++k)
            f.SetWrapMargin(kHostWrapMargin[k], *WrapMargin(offsets, k));
    }
    static void Take(Face &f, Part &v) {
        v.mode = f.GetWrapMode();
        v.form = f.GetWrapForm();
        v.wrapOption1 = f.GetWrapSide();
        v.wrapOption2 = f.GetWrapInverted();
        // The same mapping the other way: the getter writes straight into the value's member, so k
        // = 3 fills right from host margin 2.
        for (int32_t k = 0; k < 4; ++k)
            f.GetWrapMargin(*WrapMargin(v.offsets, k), kHostWrapMargin[k], 0);
    }
};

// A category's part goes to the style's face when the value has the category and the part is
// not empty; it comes back when the value has the category.
template <class Category> void WriteCategory(IPMUnknown *style, const InObjectStyle &value) {
    // With an empty part the face is not touched. The style then keeps the settings it got when
    // PutObjectStyleIntoDoc copied them from its base or from the existing style.
    const typename Category::Part &part = value.*Category::kPart;
    InterfacePtr<typename Category::Face> face(
        CategoryFace<typename Category::Face>(style, value, Category::kCategory, part.IsEmpty()));
    if (face)
        Category::Put(*face, part);
}

// The value has to hold its categories already, as ReadObjectStyle arranges. For a category it
// does not hold, the part stays as it was, without any sign to the caller.
template <class Category> void ReadCategory(IPMUnknown *style, InObjectStyle &value) {
    InterfacePtr<typename Category::Face> face(
        CategoryFace<typename Category::Face>(style, value, Category::kCategory));
    if (face)
        Category::Take(*face, value.*Category::kPart);
}

} // namespace in_style_utils

// Translates a built-in style's name between English and the interface language, ignoring case.
// With language 4 and toInterfaceLanguage set, [None] gives [Sans] and the answer 1. With language
// 3 no row fits, so result is the name unchanged and the answer is 0.
int32_t InStyleUtils::MapBuiltInObjectStyleName(const ZTWString &name, int32_t toInterfaceLanguage, ZTWString &result) {
    result = name;
    const int32_t language = in_style_utils::InterfaceLanguage();
    for (const in_style_utils::BuiltInName *row = in_style_utils::kBuiltInNames; row->english; ++row) {
        if (row->language != language)
            continue;
        const char16_t *from = toInterfaceLanguage ? row->english : row->local;
        if (name.CompareNoCase(from) == 0) {
            result = toInterfaceLanguage ? row->local : row->english;
            return 1;
        }
    }
    return 0;
}

// name is emptied first, so an invalid UID, an unreachable table and a style without a name
// interface all give an empty name. ReadObjectStyle relies on that for a style without a base.
void InStyleUtils::GetObjectStyleName(ZTWString &name, const UIDRef &style) {
    name = ZTWString();
    if (style.GetUID() == kInvalidUID)
        return;
    InterfacePtr<IObjectStyleCatalog> table(in_style_utils::QueryStyleTable(style.GetDataBase()));
    if (!table)
        return;
    // The none style is reported as [None] whatever the host calls it, which is the name
    // FindObjectStyle tests for in its first step.
    if (style.GetUID() == table->GetNoneStyleUID()) {
        name = ZTWString(u"[None]");
        return;
    }
    InterfacePtr<IStyleGroupName> named(in_style_utils::Query<IStyleGroupName>(style.GetDataBase(), style.GetUID()));
    if (!named)
        return;
    PMString text;
    named->GetName(text, 0);
    name = InTextUtils::ToWString(text);
}

// Three tries: the none style by its English name, the host's own lookup by path, and for
// bracketed names a walk over the styles with their displayed names. Just the database of document
// is used, so a reference to the workspace serves as well as one to the root.
UID InStyleUtils::FindObjectStyle(const UIDRef &document, const ZTWString &name) {
    IDataBase *db = document.GetDataBase();
    InterfacePtr<IObjectStyleCatalog> table(in_style_utils::QueryStyleTable(db));
    if (!table)
        return kInvalidUID;
    InterfacePtr<IStyleGroupTree> root(table->QueryRootGroup());
    if (!root)
        return kInvalidUID;
    if (name.CompareNoCase(u"[None]") == 0)
        return table->GetNoneStyleUID();
    const ZTWString hostName = InTextUtils::UnescapeText(name);
    UID found = kInvalidUID;
    table->FindByPath(found, InTextUtils::ToPMString(hostName), 0);
    // The walk below is meant for built-in styles. An ordinary name that the host does not find
    // ends here as kInvalidUID.
    if (found != kInvalidUID || !IsBracketedName(hostName))
        return found;
    // A built-in style may carry its interface-language name in this document.
    ZTWString local;
    const int32_t mapped = MapBuiltInObjectStyleName(hostName, 1, local);
    UIDList styles(db);
    root->CollectDescendants(styles, IObjectStyleDescription::kDefaultIID);
    UID remembered = kInvalidUID;
    for (int32_t i = 0; i < styles.Length(); ++i) {
        InterfacePtr<IStyleGroupName> named(in_style_utils::Query<IStyleGroupName>(db, styles[i]));
        if (!named)
            continue;
        PMString text;
        named->GetName(text, 1);
        // An exact match ends the walk, a match with the translated name is just remembered. In
        // language 2 a search for [Basic Text Frame] takes a style of that very name even if
        // [Einfacher Textrahmen] came earlier in the list.
        if (in_style_utils::SameUnits(hostName, text.GetUTF16()))
            return styles[i];
        if (mapped && in_style_utils::SameUnits(local, text.GetUTF16()))
            remembered = styles[i];
    }
    return remembered;
}

// Both ends count: [] is bracketed, while a lone [ is not, as its last character is not the
// closing bracket. An empty name stops at n > 0, before GetAt would be asked for position -1.
bool InStyleUtils::IsBracketedName(const ZTWString &name) {
    const int32_t n = name.GetLength();
    return n > 0 && name.GetAt(0) == u'[' && name.GetAt(n - 1) == u']';
}

// Makes the style's enabled categories equal to the value's and leaves the common ones alone. With
// A and B enabled and B and C in the value, A is disabled, B is kept and C is enabled.
void InStyleUtils::WriteObjectStyleCategories(IPMUnknown *style, const InObjectStyle &value) {
    if (!style)
        return;
    InterfacePtr<IStyleCategorySet> categories(style);
    if (!categories)
        return;
    ZTKeyArr kept;
    for (const ClassID id : categories->GetEnabledCategories()) {
        if (!value.HasCategory(static_cast<int32_t>(id)))
            categories->DisableCategory(id);
        else if (kept.Add(static_cast<int32_t>(id)) != 0)
            return; // without room to remember it, enabling it again below would be a guess
    }
    // Sorting is switched on once the additions are done; from here on kept is just searched.
    kept.SetSorted(1);
    for (int32_t i = 0; i < value.GetCategoryCount(); ++i) {
        const int32_t id = value.GetCategoryAt(i);
        if (kept.Find(id) < 0)
            categories->EnableCategory(static_cast<ClassID>(id));
    }
}

// Adds to the categories the value already holds, so it should be given a fresh value. A style
// without a category set is an error here, unlike in the writer, because no option part could be
// read after it.
int32_t InStyleUtils::ReadObjectStyleCategories(IPMUnknown *style, InObjectStyle &value) {
    if (!style)
        return InErr::UNKNOWN_ERROR;
    InterfacePtr<IStyleCategorySet> categories(style);
    if (!categories)
        return InErr::UNKNOWN_ERROR;
    for (const ClassID id : categories->GetEnabledCategories())
        if (const int32_t err = value.AddCategory(static_cast<int32_t>(id)); err != 0)
            return err;
    return 0;
}

// Has no result: a style without the story interface and a value without story options both pass
// silently.
void InStyleUtils::WriteObjectStyleStoryOptions(IPMUnknown *style, const InObjectStyle &value) {
    in_style_utils::WriteCategory<in_style_utils::StoryOptions>(style, value);
}

void InStyleUtils::ReadObjectStyleStoryOptions(IPMUnknown *style, InObjectStyle &value) {
    in_style_utils::ReadCategory<in_style_utils::StoryOptions>(style, value);
}

void InStyleUtils::WriteObjectStyleAnchoredOptions(IPMUnknown *style, const InObjectStyle &value) {
    in_style_utils::WriteCategory<in_style_utils::AnchoredOptions>(style, value);
}

// Fills the part just when ReadObjectStyleCategories has put the category into the value before.
void InStyleUtils::ReadObjectStyleAnchoredOptions(IPMUnknown *style, InObjectStyle &value) {
    in_style_utils::ReadCategory<in_style_utils::AnchoredOptions>(style, value);
}

void InStyleUtils::WriteObjectStyleContourOptions(IPMUnknown *style, const InObjectStyle &value) {
    in_style_utils::WriteCategory<in_style_utils::ContourOptions>(style, value);
}

void InStyleUtils::ReadObjectStyleContourOptions(IPMUnknown *style, InObjectStyle &value) {
    in_style_utils::ReadCategory<in_style_utils::ContourOptions>(style, value);
}

// Sends the margins in the host's numbering; the value's order of top, left, bottom, right does
// not leave TextWrap.
void InStyleUtils::WriteObjectStyleTextWrap(IPMUnknown *style, const InObjectStyle &value) {
    in_style_utils::WriteCategory<in_style_utils::TextWrap>(style, value);
}

void InStyleUtils::ReadObjectStyleTextWrap(IPMUnknown *style, InObjectStyle &value) {
    in_style_utils::ReadCategory<in_style_utils::TextWrap>(style, value);
}

// Rebuilds one of the style's three lists from the value. An attribute whose class cannot be
// created with the expected interface, or whose swatch or stroke type is not found, is left out
// without an error, so the list can end up shorter than the value.
void InStyleUtils::WriteObjectStyleAttributes(IPMUnknown *style, PMIID list, const InAttributeList &value,
                                              IDataBase *db, IStyleTablesHolder *workspace,
                                              IxLayObjErrHandler *colourOptions) {
    using namespace in_style_utils;
    if (!style || !IsAttributeList(list))
        return;
    InterfacePtr<IPMUnknown> face(style->QueryInterface(list));
    if (!face)
        return;
    in_style_utils::AttributeListFace attributes{face.get(), list};
    // The style object starts as a copy of its base or of the style it replaces. Without this
    // call, copied attributes that the value does not have would stay in the list.
    attributes.RemoveAllAttributes();
    const IxAttributeArr &items = value.GetList();
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxAttribute *a = items.GetAttribute(i);
        if (!a)
            continue;
        // The value's attribute id is the host's class id. It serves both to create the attribute
        // object and to enter it in the list.
        const int32_t c = a->GetId();
        const ClassID cls = static_cast<ClassID>(c);
        switch (a->GetType()) {
        case IxAttributeType::Short: {
            const int16_t v = static_cast<const IxAttributeShort *>(a)->GetValue();
            InterfacePtr<IAttributeObjectBase> object(
                static_cast<IAttributeObjectBase *>(::CreateObject(cls, IAttributeObjectBase::kDefaultIID)));
            if (!object)
                break;
            // A class answering both short interfaces is added once under each.
            if (InterfacePtr<IAttrFirstShortValue> first{QueryFace<IAttrFirstShortValue>(object.get())}) {
                first->SetShort(v);
                attributes.AddAttribute(first.get(), cls);
            }
            if (InterfacePtr<IAttrSecondShortValue> second{QueryFace<IAttrSecondShortValue>(object.get())}) {
                second->SetShort(v);
                attributes.AddAttribute(second.get(), cls);
            }
            break;
        }
        case IxAttributeType::Long: {
            const int32_t v = static_cast<const IxAttributeLong *>(a)->GetValue();
            if (HoldsClassId(c)) {
                InterfacePtr<IAttrClassIdValue> object(
                    static_cast<IAttrClassIdValue *>(::CreateObject(cls, IAttrClassIdValue::kDefaultIID)));
                if (object) {
                    object->SetClassValue(static_cast<ClassID>(v));
                    attributes.AddAttribute(object.get(), cls);
                }
            } else {
                InterfacePtr<IAttrLongValue> object(
                    static_cast<IAttrLongValue *>(::CreateObject(cls, IAttrLongValue::kDefaultIID)));
                if (object) {
                    object->SetLong(v);
                    attributes.AddAttribute(object.get(), cls);
                }
            }
            break;
        }
        case IxAttributeType::Double: {
            InterfacePtr<IAttrDoubleValue> object(
                static_cast<IAttrDoubleValue *>(::CreateObject(cls, IAttrDoubleValue::kDefaultIID)));
            if (object) {
                object->SetReal(static_cast<const IxAttributeDouble *>(a)->GetValue());
                attributes.AddAttribute(object.get(), cls);
            }
            break;
        }
        case IxAttributeType::Point: {
            InterfacePtr<IAttrPointPairValue> object(
                static_cast<IAttrPointPairValue *>(::CreateObject(cls, IAttrPointPairValue::kDefaultIID)));
            if (object) {
                const auto *p = static_cast<const IxAttributePoint *>(a);
                object->SetPoint(PMPoint(p->GetX(), p->GetY()));
                attributes.AddAttribute(object.get(), cls);
            }
            break;
        }
        case IxAttributeType::DashedValues: {
            InterfacePtr<IDashPatternValues> object(
                static_cast<IDashPatternValues *>(::CreateObject(cls, IDashPatternValues::kDefaultIID)));
            if (object) {
                const auto *d = static_cast<const InAttributeDashedValues *>(a);
                // The real value and the number come first, then the pattern entry by entry.
                // AppendDash adds to what is there, so this counts on the newly created object.
                object->SetDashReal(d->GetValue());
                object->SetDashNumber(d->GetOption());
                for (int32_t k = 0; k < d->GetValues().GetCount(); ++k)
                    object->AppendDash(d->GetValues().GetAt(k));
                attributes.AddAttribute(object.get(), cls);
            }
            break;
        }
        case IxAttributeType::IdName:
        case IxAttributeType::Color:
        case IxAttributeType::Gradient: {
            if (a->GetType() == IxAttributeType::IdName && c == hostid::kStrokeTypeAttrClass) {
                // A stroke type by its name among the document's stroke types.
                UID type = kInvalidUID;
                ClassID typeClass = kInvalidClass;
                // The lookup gives the type's UID and its class, and both are needed to create the
                // attribute. A name the document does not know drops the attribute.
                if (!InDocUtils::GetStrokeType(db, static_cast<const IxAttributeIdName *>(a)->GetName(), type,
                                               typeClass, 1))
                    break;
                InterfacePtr<IGraphicAttrRoutines> strokes(
                    static_cast<IGraphicAttrRoutines *>(UtilsBoss::QueryUtils(0x16D9)));
                InterfacePtr<IPMUnknown> object(strokes ? strokes->CreateStrokeTypeAttribute(typeClass, type)
                                                        : nullptr);
                if (object)
                    attributes.AddAttribute(object.get(), cls);
                break;
            }
            // Names, colours and gradients all come down to a swatch UID, so an IdName attribute
            // of another class than the stroke type is taken for a swatch name. If
            // GetSwatchAttribute leaves kInvalidUID, the attribute is dropped.
            UID swatch = kInvalidUID;
            InDocUtils::GetSwatchAttribute(swatch, *a, db, workspace, 0, 0, nullptr, colourOptions);
            if (swatch == kInvalidUID)
                break;
            InterfacePtr<IPartnerUIDData> object(
                static_cast<IPartnerUIDData *>(::CreateObject(cls, IPartnerUIDData::kDefaultIID)));
            if (object) {
                object->Set(swatch);
                attributes.AddAttribute(object.get(), cls);
            }
            break;
        }
        default:
            // The other kinds reach no style here.
            break;
        }
    }
}

// Adds the list's attributes to value without emptying it first. A plain number that cannot be
// stored is passed over, while an error from a stroke type, a swatch or a dash pattern ends the
// reading and is returned.
int32_t InStyleUtils::ReadObjectStyleAttributes(IPMUnknown *style, PMIID list, InAttributeList &value, IDataBase *db) {
    using namespace in_style_utils;
    if (!style || !IsAttributeList(list))
        return InErr::UNKNOWN_ERROR;
    InterfacePtr<IPMUnknown> face(style->QueryInterface(list));
    if (!face)
        return InErr::UNKNOWN_ERROR;
    // bosses refers to the list inside the face, so face has to stay alive until the loop is done.
    const AttributeBossList &bosses = AttributeListFace{face.get(), list}.GetAttributes();
    for (int32_t i = 0; i < bosses.CountBosses(); ++i) {
        // The class number becomes the attribute id in the value. A class that answers both short
        // interfaces is read once, through the first, although the writer enters it under both.
        const int32_t c = static_cast<int32_t>(bosses.GetClassN(i));
        // The first value interface the attribute answers decides its kind.
        if (InterfacePtr<IAttrFirstShortValue> v{
                static_cast<IAttrFirstShortValue *>(bosses.QueryBossN(i, IAttrFirstShortValue::kDefaultIID))}) {
            ZTDiscard(value.SetShortAttribute(c, v->GetShort()),
                      "without memory an attribute is not read; the style keeps the rest");
        } else if (InterfacePtr<IAttrSecondShortValue> v2{static_cast<IAttrSecondShortValue *>(
                       bosses.QueryBossN(i, IAttrSecondShortValue::kDefaultIID))}) {
            ZTDiscard(value.SetShortAttribute(c, v2->GetShort()),
                      "without memory an attribute is not read; the style keeps the rest");
        } else if (InterfacePtr<IAttrLongValue> l{
                       static_cast<IAttrLongValue *>(bosses.QueryBossN(i, IAttrLongValue::kDefaultIID))}) {
            ZTDiscard(value.SetLongAttribute(c, l->GetLong()),
                      "without memory an attribute is not read; the style keeps the rest");
        } else if (InterfacePtr<IAttrClassIdValue> k{
                       static_cast<IAttrClassIdValue *>(bosses.QueryBossN(i, IAttrClassIdValue::kDefaultIID))}) {
            // For the stroke type class the class id alone does not say which type is meant, so
            // the name is read along with it. Other class ids are kept as Long, the type the
            // writer checks with HoldsClassId.
            if (c != hostid::kStrokeTypeAttrClass)
                ZTDiscard(value.SetLongAttribute(c, static_cast<int32_t>(k->GetClassValue())),
                          "without memory an attribute is not read; the style keeps the rest");
            else if (const int32_t rc = ReadStrokeTypeAttribute(value, c, db, k.get()); rc != 0)
                return rc;
        } else if (InterfacePtr<IAttrDoubleValue> r{
                       static_cast<IAttrDoubleValue *>(bosses.QueryBossN(i, IAttrDoubleValue::kDefaultIID))}) {
            ZTDiscard(value.SetDoubleAttribute(c, r->GetReal()),
                      "without memory an attribute is not read; the style keeps the rest");
        } else if (InterfacePtr<IAttrPointPairValue> p{
                       static_cast<IAttrPointPairValue *>(bosses.QueryBossN(i, IAttrPointPairValue::kDefaultIID))}) {
            const PMPoint point = p->GetPoint();
            ZTDiscard(value.SetPointAttribute(c, point.X(), point.Y()),
                      "without memory an attribute is not read; the style keeps the rest");
        } else if (InterfacePtr<IDashPatternValues> d{
                       static_cast<IDashPatternValues *>(bosses.QueryBossN(i, IDashPatternValues::kDefaultIID))}) {
            // The pattern is stored under the dash pattern class, whatever class the attribute
            // has. FindOrCreate can return an attribute that was there before, hence the check of
            // its type and the emptying of its entries before new ones are added.
            IxAttribute *found = nullptr;
            if (const int32_t rc =
                    value.FindOrCreate(IxAttributeType::DashedValues, hostid::kDashPatternAttrClass, found);
                rc != 0)
                return rc;
            if (found->GetType() != IxAttributeType::DashedValues)
                continue;
            auto *dashes = static_cast<InAttributeDashedValues *>(found);
            dashes->SetValue(static_cast<float>(d->GetDashReal()));
            dashes->SetOption(d->GetDashNumber());
            dashes->GetValues().SetSize(0);
            for (int32_t k = 0; k < d->CountDashes(); ++k)
                if (const int32_t rc = dashes->GetValues().Add(d->GetDash(k)); rc != 0)
                    return rc;
        } else if (InterfacePtr<IPartnerUIDData> u{
                       static_cast<IPartnerUIDData *>(bosses.QueryBossN(i, IPartnerUIDData::kDefaultIID))}) {
            // The last kind tried is a UID, which is read as a swatch. An attribute that answers
            // none of these interfaces is passed over without an error.
            if (const int32_t rc = ReadSwatchAttribute(value, c, db, u->Get()); rc != 0)
                return rc;
        }
    }
    return 0;
}

// Fills a style object with the parts of the value. Without a reachable document nothing is
// written and the answer is 0. The steps up to the story options have no result, so an error can
// come from the paragraph style alone.
int32_t InStyleUtils::ApplyObjectStyleSettings(IPMUnknown *style, IDataBase *db, IStyleTablesHolder *workspace,
                                               const InObjectStyle &value, IxLayObjErrHandler *colourOptions) {
    using namespace in_style_utils;
    InterfacePtr<IDocumentState> document(db ? Query<IDocumentState>(db, db->GetRootUID()) : nullptr);
    if (!document)
        return 0;
    WriteObjectStyleCategories(style, value);
    // List k of the value goes to the host interface k, in the same order in which ReadObjectStyle
    // reads them.
    for (int32_t k = 0; k < 3; ++k)
        WriteObjectStyleAttributes(style, kAttributeLists[k], ListOf(value, k), db, workspace, colourOptions);
    WriteObjectStyleTextFrame(style, db, value);
    WriteObjectStyleAnchoredOptions(style, value);
    WriteObjectStyleTextWrap(style, value);
    WriteObjectStyleContourOptions(style, value);
    WriteObjectStyleStoryOptions(style, value);
    // This step reaches beyond the style object: through PutTextStyle it can add the paragraph
    // style and its groups to the document.
    return WriteObjectStyleParagraphStyle(style, db, value, colourOptions);
}

// Answers UNKNOWN_ERROR when the table, the style or its name interface cannot be reached; value
// is untouched then. A later error leaves it partly filled. It should be a new value, because
// categories and attributes are added to those it holds.
int32_t InStyleUtils::ReadObjectStyle(const UIDRef &style, InObjectStyle &value) {
    using namespace in_style_utils;
    IDataBase *db = style.GetDataBase();
    InterfacePtr<IObjectStyleCatalog> table(QueryStyleTable(db));
    InterfacePtr<IObjectStyleDescription> mark(Query<IObjectStyleDescription>(db, style.GetUID()));
    InterfacePtr<IStyleGroupName> named(mark ? QueryFace<IStyleGroupName>(mark.get()) : nullptr);
    if (!table || !mark || !named)
        return InErr::UNKNOWN_ERROR;
    const UID basedOn = mark->GetBasedOnUID();
    VirtualKey key;
    int16_t modifiers = 0;
    mark->GetShortcut(key, modifiers);
    ZTWString name;
    GetObjectStyleName(name, style);
    // basedOn can be invalid. The name is then empty, and PutObjectStyleIntoDoc later gives such a
    // style the none style as its base.
    ZTWString basedOnName;
    GetObjectStyleName(basedOnName, UIDRef(db, basedOn));
    // Values carry escaped names; FindObjectStyle and SplitStylePath unescape them again. A raw
    // host name stored here could be changed by that second step.
    value.name = InTextUtils::EscapeText(name);
    value.styleUID = static_cast<int32_t>(style.GetUID());
    value.basedOnName = InTextUtils::EscapeText(basedOnName);
    value.basedOnUID = static_cast<int32_t>(basedOn);
    value.shortcutKeyCode = static_cast<int16_t>(key.GetKeyCode());
    value.shortcutChar = static_cast<uint8_t>(key.GetChar());
    value.shortcutModifiers = modifiers;
    // Categories come first: the text frame, anchored, wrap, contour, story and paragraph style
    // readers below skip a part whose category is not in the value yet.
    if (const int32_t rc = ReadObjectStyleCategories(mark.get(), value); rc != 0)
        return rc;
    for (int32_t k = 0; k < 3; ++k)
        if (const int32_t rc = ReadObjectStyleAttributes(mark.get(), kAttributeLists[k], ListOf(value, k), db); rc != 0)
            return rc;
    ReadObjectStyleTextFrame(mark.get(), db, value);
    ReadObjectStyleAnchoredOptions(mark.get(), value);
    ReadObjectStyleTextWrap(mark.get(), value);
    ReadObjectStyleContourOptions(mark.get(), value);
    ReadObjectStyleStoryOptions(mark.get(), value);
    if (const int32_t rc = ReadObjectStyleParagraphStyle(mark.get(), db, value); rc != 0)
        return rc;
    // This interface is optional: without it the value keeps the option it came with and the read
    // still succeeds.
    if (InterfacePtr<IStyleNewSetting> setting{QueryFace<IStyleNewSetting>(mark.get())})
        value.paragraphStyleOption = setting->GetNewStyleSetting();
    return 0;
}

namespace in_style_utils {

// Appends a new value read from the style; the array keeps it whatever the read gives.
int32_t ReadInto(const UIDRef &style, InObjectStyleArr &values) {
    InObjectStyle *value = psys::New<InObjectStyle>();
    if (!value)
        return ZTErr::ALLOCERR;
    // Until Add succeeds the new value is this function's to free; afterwards it is the array's.
    if (const int32_t rc = values.Add(value); rc != 0) {
        psys::Delete(value);
        return rc;
    }
    return InStyleUtils::ReadObjectStyle(style, *value);
}

} // namespace in_style_utils

// Null handles are skipped, so the results need not line up with the list: of three handles with
// the second one null, the third becomes value 1. An error stops the reading and leaves the values
// added so far in the array.
int32_t InStyleUtils::ReadObjectStyles(const IxUIDRefList &styles, InObjectStyleArr &values) {
    values.DeleteAll();
    for (int32_t i = 0; i < styles.GetCount(); ++i) {
        const IxUIDRef *handle = styles.GetAt(i);
        if (!handle || handle->IsNull())
            continue;
        if (const int32_t rc = in_style_utils::ReadInto(IxUIDRefToUIDRef(*handle), values); rc != 0)
            return rc;
    }
    return 0;
}

// Flattens the tree: styles are gathered from the root group at whatever depth they lie. The none
// style is left out; the other styles come in the order in which the host collects them.
int32_t InStyleUtils::ReadDocumentObjectStyles(const UIDRef &workspace, InObjectStyleArr &values) {
    using namespace in_style_utils;
    values.DeleteAll();
    IDataBase *db = workspace.GetDataBase();
    InterfacePtr<IObjectStyleCatalog> table(Query<IObjectStyleCatalog>(db, workspace.GetUID()));
    if (!table)
        return InErr::UNKNOWN_ERROR;
    const UID none = table->GetNoneStyleUID();
    InterfacePtr<IStyleGroupTree> root(table->QueryRootGroup());
    if (!root)
        return InErr::UNKNOWN_ERROR;
    UIDList styles(db);
    root->CollectDescendants(styles, IObjectStyleDescription::kDefaultIID);
    for (int32_t i = 0; i < styles.Length(); ++i) {
        if (styles[i] == none)
            continue;
        // A UID that cannot be opened as an object style is passed over here, because ReadInto
        // would answer it with an error and end the whole reading.
        if (InterfacePtr<IObjectStyleDescription> mark{Query<IObjectStyleDescription>(db, styles[i])}; !mark)
            continue;
        if (const int32_t rc = ReadInto(UIDRef(db, styles[i]), values); rc != 0)
            return rc;
    }
    return 0;
}

// Fills the groups below root. The host's root group itself is not described, so root gets no
// name, and the groups found are added to those root already has.
int32_t InStyleUtils::ReadObjectStyleGroups(const UIDRef &workspace, InStyleGroup &root) {
    using namespace in_style_utils;
    IDataBase *db = workspace.GetDataBase();
    InterfacePtr<IObjectStyleCatalog> table(Query<IObjectStyleCatalog>(db, workspace.GetUID()));
    InterfacePtr<IStyleGroupTree> group(table ? table->QueryRootGroup() : nullptr);
    if (!group)
        return InErr::UNKNOWN_ERROR;
    for (int32_t i = 0; i < group->GetChildCount(); ++i) {
        const UID child = group->GetChildUID(i);
        // An object style directly below the root group is no group. The other children are read
        // with their whole subtree.
        if (InterfacePtr<IObjectStyleDescription> mark{Query<IObjectStyleDescription>(db, child)})
            continue;
        InStyleGroup *value = nullptr;
        if (const int32_t rc = AddGroup(root.subGroups, value); rc != 0)
            return rc;
        if (const int32_t rc = ReadStyleGroups(UIDRef(db, child), *value); rc != 0)
            return rc;
    }
    return 0;
}

// Puts each style once and its base before it. With a child at index 0 based on the style at index
// 1, the loop marks 0, the recursion marks and puts 1, then 0 is put, and the loop passes over 1.
int32_t InStyleUtils::PutObjectStylesIntoDoc(const UIDRef &workspace, const InObjectStyleArr &styles, int32_t overwrite,
                                             IxLayObjErrHandler *colourOptions) {
    // Holds indexes and not names, so two styles with the same name are both put, one after the
    // other.
    ZTKeyArr done;
    for (int32_t i = 0; i < styles.GetCount(); ++i) {
        if (done.Find(i) >= 0)
            continue;
        if (const int32_t rc = done.Add(i); rc != 0)
            return rc;
        if (const int32_t rc = PutObjectStyleWithBase(workspace, styles, i, done, overwrite, colourOptions); rc != 0)
            return rc;
    }
    return 0;
}

// The caller has to enter index in done first. Otherwise a style based on itself would find its
// own index unmarked and be put twice.
int32_t InStyleUtils::PutObjectStyleWithBase(const UIDRef &workspace, const InObjectStyleArr &styles, int32_t index,
                                             ZTKeyArr &done, int32_t overwrite, IxLayObjErrHandler *colourOptions) {
    const InObjectStyle &style = *styles.GetAt(index);
    // Both names are in escaped form, so they compare directly. A base that is not among the
    // values gives -1 and is left to PutObjectStyleIntoDoc, which looks for it in the document.
    const int32_t base = FindObjectStyleIndex(styles, style.basedOnName);
    // Each index enters the done-set once, so a style based on itself or a cycle ends.
    if (base >= 0 && done.Find(base) < 0) {
        if (const int32_t rc = done.Add(base); rc != 0)
            return rc;
        if (const int32_t rc = PutObjectStyleWithBase(workspace, styles, base, done, overwrite, colourOptions); rc != 0)
            return rc;
    }
    return PutObjectStyleIntoDoc(workspace, style, overwrite, colourOptions);
}

// The first of several equal names is the answer, and -1 says that none fits. The comparison does
// not translate built-in names.
int32_t InStyleUtils::FindObjectStyleIndex(const InObjectStyleArr &styles, const ZTWString &name) {
    for (int32_t i = 0; i < styles.GetCount(); ++i)
        if (ZTWStringEqual(styles.GetAt(i)->name, name))
            return i;
    return -1;
}

// Puts one style: finds its base, puts its groups, fills a style object, then replaces the
// existing style or creates a new one. 0 also covers the cases where the style is left alone: it
// exists and overwrite is off, it is equal already, or it is a bracketed name the document does
// not have.
int32_t InStyleUtils::PutObjectStyleIntoDoc(const UIDRef &workspace, const InObjectStyle &style, int32_t overwrite,
                                            IxLayObjErrHandler *colourOptions) {
    using namespace in_style_utils;
    IDataBase *db = workspace.GetDataBase();
    InterfacePtr<IDocumentState> document(db ? Query<IDocumentState>(db, db->GetRootUID()) : nullptr);
    InterfacePtr<IStyleTablesHolder> prefs(Query<IStyleTablesHolder>(db, workspace.GetUID()));
    InterfacePtr<IObjectStyleCatalog> table(Query<IObjectStyleCatalog>(db, workspace.GetUID()));
    InterfacePtr<IStyleGroupTree> root(table ? table->QueryRootGroup() : nullptr);
    if (!document || !prefs || !table || !root)
        return InErr::UNKNOWN_ERROR;
    // The host form has the real separators, which the group path and the test for brackets below
    // need.
    const ZTWString hostName = InTextUtils::UnescapeText(style.name);
    const int32_t keyCode = style.shortcutKeyCode;
    const int16_t modifiers = style.shortcutModifiers;

    // The none style is the base when the value names no base, names itself or names a style the
    // document does not have. This is why PutObjectStyleWithBase puts a base first: one put later
    // would not be found here.
    UID basedOn = kInvalidUID;
    if (style.basedOnName.GetLength() > 0 && !ZTWStringEqual(style.basedOnName, style.name))
        basedOn = FindObjectStyle(workspace, style.basedOnName);
    if (basedOn == kInvalidUID)
        basedOn = table->GetNoneStyleUID();

    {
        // The groups have to exist before CreateStyle is given one of them. For A, separator, B,
        // separator, S the chain is A with B below it. S gets no group, and a name without a
        // separator leaves the chain empty.
        InStyleGroupArr chain;
        if (const int32_t rc = ParseStyleGroupPath(hostName, chain); rc != 0)
            return rc;
        if (const int32_t rc = PutStyleGroupArr(workspace, chain); rc != 0)
            return rc;
    }

    // Collects the new settings apart from the document's style. An error while they are filled in
    // returns before ReplaceStyle, so the existing style keeps its settings.
    InterfacePtr<IStyleObjectBase> object(
        static_cast<IStyleObjectBase *>(::CreateObject(hostid::kClass_1B916, IStyleObjectBase::kDefaultIID)));
    if (!object)
        return InErr::UNKNOWN_ERROR;
    InterfacePtr<IStyleSettingsRoutines> filler(static_cast<IStyleSettingsRoutines *>(UtilsBoss::QueryUtils(0x1B90A)));
    InterfacePtr<IObjectStyleRoutines> maker(static_cast<IObjectStyleRoutines *>(UtilsBoss::QueryUtils(0x1B90C)));
    if (!filler || !maker)
        return InErr::UNKNOWN_ERROR;

    const UID existing = FindObjectStyle(workspace, style.name);
    if (existing != kInvalidUID) {
        if (!overwrite)
            return 0;
        // A style that reads back equal is left alone, so putting the same value again does not
        // replace it. One that cannot be read is treated as different.
        InObjectStyle current;
        if (ReadObjectStyle(UIDRef(db, existing), current) == 0 && current == style)
            return 0;
        // Starting from the existing style keeps its option parts where the value's part is empty.
        // The attribute lists do not profit from this, as they are emptied before they are
        // written.
        filler->CopyStyleSettings(UIDRef(db, existing), object.get(), kInvalidUID);
        if (const int32_t rc = ApplyObjectStyleSettings(object.get(), db, prefs.get(), style, colourOptions); rc != 0)
            return rc;
        InterfacePtr<IObjectStyleDescription> mark(Query<IObjectStyleDescription>(db, existing));
        if (!mark)
            return InErr::UNKNOWN_ERROR;
        // ReplaceStyle gets the name the style has now. It can differ from the value's name when
        // FindObjectStyle matched a built-in style by its translated name.
        const PMString currentName = mark->GetName();
        mark->SetBasedOnUID(basedOn);
        mark->SetShortcut(keyCode, modifiers);
        maker->ReplaceStyle(object.get(), mark.get(), prefs.get(), currentName, 0, 1);
        // The replaced style takes the value's new-style setting too; without it the style would
        // never read back equal and every later put would replace it again.
        if (InterfacePtr<IStyleNewSetting> setting{QueryFace<IStyleNewSetting>(mark.get())})
            setting->SetNewStyleSetting(style.paragraphStyleOption);
        return 0;
    }
    // The built-in styles are the host's; a document without one does not get it.
    if (IsBracketedName(hostName))
        return 0;
    // A new style starts with the settings of its base, so an option part the value leaves empty
    // is the same as the base's.
    filler->CopyStyleSettings(UIDRef(db, basedOn), object.get(), kInvalidUID);
    if (const int32_t rc = ApplyObjectStyleSettings(object.get(), db, prefs.get(), style, colourOptions); rc != 0)
        return rc;
    // For a new style the setting goes to the workspace, whereas a replaced style above takes it
    // on its own interface.
    if (InterfacePtr<IStyleNewSetting> setting{Query<IStyleNewSetting>(db, workspace.GetUID())})
        setting->SetNewStyleSetting(style.paragraphStyleOption);
    ZTWString groupPath;
    // SplitStylePath gives the own name unescaped but the group path escaped, so just the path is
    // unescaped for the lookup. FindByPath resolves the path of a group here, as it resolves that
    // of a style in FindObjectStyle.
    const ZTWString ownName = SplitStylePath(style.name, groupPath);
    UID group = kInvalidUID;
    if (groupPath.GetLength() > 0)
        table->FindByPath(group, InTextUtils::ToPMString(InTextUtils::UnescapeText(groupPath)), 0);
    const uint64_t reserved = 0;
    maker->CreateStyle(object.get(), prefs.get(), InTextUtils::ToPMString(ownName), basedOn, reserved, keyCode,
                       modifiers, group, -1);
    return 0;
}

// Puts each of the groups below the catalog's root group. Groups that are there already are reused
// by PutStyleGroups, so calling this before each style adds just what is new.
int32_t InStyleUtils::PutStyleGroupArr(const UIDRef &workspace, const InStyleGroupArr &groups) {
    using namespace in_style_utils;
    IDataBase *db = workspace.GetDataBase();
    InterfacePtr<IObjectStyleCatalog> table(Query<IObjectStyleCatalog>(db, workspace.GetUID()));
    InterfacePtr<IStyleGroupTree> root(table ? table->QueryRootGroup() : nullptr);
    if (!root)
        return InErr::UNKNOWN_ERROR;
    const UIDRef rootRef = root->GetGroupRef();
    for (int32_t i = 0; i < groups.GetCount(); ++i)
        if (const int32_t rc = PutStyleGroups(workspace, rootRef, IObjectStyleCatalog::kDefaultIID, *groups.GetAt(i));
            rc != 0)
            return rc;
    return 0;
}

// root stands for the host's root group: its subgroups are put, its own name is not looked at.
int32_t InStyleUtils::PutObjectStyleGroups(const UIDRef &workspace, const InStyleGroup &root) {
    return PutStyleGroupArr(workspace, root.subGroups);
}

// Splits at the last separator: A, separator, B, separator, S gives S and the group path A,
// separator, B, while a plain S gives S and an empty path. The own name is returned unescaped, the
// group path escaped, and callers have to treat them accordingly.
ZTWString InStyleUtils::SplitStylePath(const ZTWString &path, ZTWString &groupPath) {
    const ZTWString text = InTextUtils::UnescapeText(path);
    const int32_t at = text.FindLastChar(in_style_utils::kPathSeparator);
    if (at < 0) {
        groupPath = ZTWString();
        return text;
    }
    groupPath = InTextUtils::EscapeText(text.Mid(0, at));
    return text.Mid(at + 1);
}

// Expects an unescaped path and turns its leading parts into nested groups, one level per call. A,
// separator, B, separator, S gives A, the recursion puts B into A's subgroups, and S ends it
// without a group. On an error groups is emptied, including what the caller had in it.
int32_t InStyleUtils::ParseStyleGroupPath(const ZTWString &path, InStyleGroupArr &groups) {
    const int32_t at = path.FindChar(in_style_utils::kPathSeparator);
    if (at < 0)
        return 0;
    InStyleGroup *group = nullptr;
    int32_t rc = in_style_utils::AddGroup(groups, group);
    if (rc == 0) {
        group->name = path.Mid(0, at);
        rc = ParseStyleGroupPath(path.Mid(at + 1), group->subGroups);
    }
    if (rc != 0)
        groups.DeleteAll();
    return rc;
}

// A UID without a name interface leaves value as it is and answers 0. An error from a subgroup is
// returned at once, with the groups read so far still in value.
int32_t InStyleUtils::ReadStyleGroups(const UIDRef &group, InStyleGroup &value) {
    using namespace in_style_utils;
    IDataBase *db = group.GetDataBase();
    InterfacePtr<IStyleGroupName> named(Query<IStyleGroupName>(db, group.GetUID()));
    if (!named)
        return 0;
    PMString name;
    named->GetName(name, 0);
    // Just the last part of the path is kept, since the nesting of the values already tells the
    // rest. PutStyleGroups compares with the same short form.
    value.name = OwnName(name);
    InterfacePtr<IStyleGroupTree> children(QueryFace<IStyleGroupTree>(named.get()));
    // A named group without a tree interface simply has no children; that is no error.
    for (int32_t i = 0; children && i < children->GetChildCount(); ++i) {
        const UID child = children->GetChildUID(i);
        if (IsStyle(db, child))
            continue;
        InStyleGroup *sub = nullptr;
        if (const int32_t rc = AddGroup(value.subGroups, sub); rc != 0)
            return rc;
        if (const int32_t rc = ReadStyleGroups(UIDRef(db, child), *sub); rc != 0)
            return rc;
    }
    return 0;
}

// Sees to it that group and its subgroups exist below parent and creates those that do not. owner
// and kind pass unchanged through the recursion, while parent becomes the group just found or
// made. If parent cannot be opened or the command is not available, nothing more is put and the
// answer is 0.
int32_t InStyleUtils::PutStyleGroups(const UIDRef &owner, const UIDRef &parent, PMIID kind, const InStyleGroup &group) {
    using namespace in_style_utils;
    IDataBase *db = parent.GetDataBase();
    InterfacePtr<IStyleGroupName> named(Query<IStyleGroupName>(db, parent.GetUID()));
    // The children of a group are on its place in the style tree.
    InterfacePtr<IStyleGroupTree> children(named ? QueryFace<IStyleGroupTree>(named.get()) : nullptr);
    if (!named || !children)
        return 0;
    // Taken before the command runs: n is the place for a new group and the mark by which it is
    // recognised afterwards.
    const int32_t n = children->GetChildCount();
    UID found = kInvalidUID;
    for (int32_t i = 0; i < n && found == kInvalidUID; ++i) {
        const UID child = children->GetChildUID(i);
        InterfacePtr<IStyleGroupName> childName(Query<IStyleGroupName>(db, child));
        // A style with the wanted name does not count as the group, so a style and a group may
        // share a name.
        if (!childName || IsStyle(db, child))
            continue;
        PMString text;
        childName->GetName(text, 0);
        // The host names a group by its whole path, the value by its last part, hence OwnName
        // before the comparison.
        if (ZTWStringEqual(OwnName(text), group.name))
            found = child;
    }
    if (found == kInvalidUID) {
        InterfacePtr<ICommand> command(CmdUtils::CreateCommand(0xCA8D));
        InterfacePtr<INewStyleGroupCmdData> nameData(command ? QueryFace<INewStyleGroupCmdData>(command.get())
                                                             : nullptr);
        InterfacePtr<IStyleGroupPlacement> placeData(command ? QueryFace<IStyleGroupPlacement>(command.get())
                                                             : nullptr);
        if (!command || !nameData || !placeData)
            return 0;
        nameData->SetGroupName(InTextUtils::ToPMString(group.name));
        placeData->SetParentGroup(parent);
        placeData->SetStyleKind(kind);
        placeData->SetOwner(owner);
        placeData->SetIndex(n);
        command->SetItemList(UIDList(parent));
        if (const int32_t rc = InCmdRunner::Process(command.get(), 0); rc != 0)
            return rc;
        // With 3 children before, the new group is child 3 once the count has grown. If the count
        // has not grown, the first entry of the command's own item list is taken.
        if (children->GetChildCount() > n)
            found = children->GetChildUID(n);
        else if (!command->GetItemListReference(0).IsEmpty())
            found = command->GetItemListReference(0)[0];
    }
    // Without a UID for this group there is no parent under which its subgroups could go.
    if (found == kInvalidUID)
        return 0;
    for (int32_t i = 0; i < group.subGroups.GetCount(); ++i)
        if (const int32_t rc = PutStyleGroups(owner, UIDRef(db, found), kind, *group.subGroups.GetAt(i)); rc != 0)
            return rc;
    return 0;
}

// A missing category or an empty text frame value leaves the style's text frame options as they
// are. Otherwise the members are written one by one, and the state asked for a member decides
// between its Set and its Define call.
void InStyleUtils::WriteObjectStyleTextFrame(IPMUnknown *style, IDataBase *db, const InObjectStyle &value) {
    using namespace in_style_utils;
    if (!style || !value.HasCategory(kTextFrameCategory) || value.textFrame.IsEmpty())
        return;
    InterfacePtr<IStyleTextFrameOptions> options(style);
    if (!options)
        return;
    const InTextFrame &v = value.textFrame;
    // The host is asked every state before anything is set.
    const int32_t columnCount = options->GetColumnCountState();
    const int32_t fixed = options->GetFixedColumnState();
    const int32_t gutter = options->GetGutterState();
    const int32_t justification = options->GetVerticalJustificationState();
    const int32_t spacing = options->GetMaxSpacingState();
    const int32_t firstLine = options->GetFirstLineMethodState();
    const int32_t minOffset = options->GetMinFirstLineOffsetState();
    const int32_t ignoreWrap = options->GetIgnoreWrapState();
    const int32_t inset = options->GetInsetState(0);
    const int32_t grid1 = options->GetGridUseCustomState();
    const int32_t grid2 = options->GetGridOffsetReferenceState();
    const int32_t gridReal1 = options->GetGridStartOffsetState();
    const int32_t gridReal2 = options->GetGridIncrementState();
    const int32_t gridColor = options->GetGridColorState();

    // The calls below come in another order than the queries above, so state and member have to be
    // matched by name when one is added.
    if (firstLine == kStateSet)
        options->SetFirstLineMethod(v.firstLineOffsetMethod);
    else
        options->DefineFirstLineMethod(v.firstLineOffsetMethod);
    if (minOffset == kStateSet)
        options->SetMinFirstLineOffset(v.minFirstLineOffset);
    else
        options->DefineMinFirstLineOffset(v.minFirstLineOffset);
    if (justification == kStateSet)
        options->SetVerticalJustification(v.verticalJustification);
    else
        options->DefineVerticalJustification(v.verticalJustification);
    if (spacing == kStateSet)
        options->SetMaxSpacing(v.maxVerticalJustificationSpacing);
    else
        options->DefineMaxSpacing(v.maxVerticalJustificationSpacing);
    if (ignoreWrap == kStateSet)
        options->SetIgnoreWrap(v.ignoreTextWrap);
    else
        options->DefineIgnoreWrap(v.ignoreTextWrap);
    if (columnCount == kStateSet)
        options->SetColumnCount(v.columns.columnCount);
    else
        options->DefineColumnCount(v.columns.columnCount);
    if (gutter == kStateSet)
        options->SetGutter(v.columns.gutterWidth);
    else
        options->DefineGutter(v.columns.gutterWidth);
    // The fixed width and the fixed flag share one state.
    if (fixed == kStateSet) {
        options->SetFixedWidth(v.columns.columnWidth);
        options->SetFixedColumn(v.columns.fixedColumnWidth);
    } else {
        options->DefineFixedWidth(v.columns.columnWidth);
        options->DefineFixedColumn(v.columns.fixedColumnWidth);
    }
    // sides is kept as top, left, bottom, right, while PMRect takes left, top, right, bottom: a
    // top of 1, left of 2, bottom of 3 and right of 4 become PMRect(2, 1, 4, 3). The Define branch
    // passes the same sides one by one.
    const ZTRealRect &sides = v.inset.sides;
    if (inset == kStateSet) {
        options->SetInset(PMRect(sides.left, sides.top, sides.right, sides.bottom));
    } else {
        options->DefineInsetLeft(sides.left);
        options->DefineInsetTop(sides.top);
        options->DefineInsetRight(sides.right);
        options->DefineInsetBottom(sides.bottom);
    }

    // An empty grid ends the writing here, and the style keeps the grid settings and grid colour
    // it has.
    const InBaselineFrameGridData &grid = v.baselineGrid;
    if (grid.IsEmpty())
        return;
    if (grid1 == kStateSet)
        options->SetGridUseCustom(grid.useCustomGrid);
    else
        options->DefineGridUseCustom(grid.useCustomGrid);
    if (gridReal1 == kStateSet)
        options->SetGridStartOffset(grid.startOffset);
    else
        options->DefineGridStartOffset(grid.startOffset);
    if (grid2 == kStateSet)
        options->SetGridOffsetReference(grid.offsetReference);
    else
        options->DefineGridOffsetReference(grid.offsetReference);
    if (gridReal2 == kStateSet)
        options->SetGridIncrement(grid.increment);
    else
        options->DefineGridIncrement(grid.increment);
    InterfacePtr<IUIColorRoutines> colors(static_cast<IUIColorRoutines *>(UtilsBoss::QueryUtils(0x16106)));
    if (!colors)
        return;
    // The colour at index 1 unless one of the interface colours bears the name.
    int32_t index = 1;
    // The value carries the colour's name, not its UID, so it is looked up again among the
    // interface colours. The first colour with the name wins; an unknown name keeps index 1.
    const PMString wanted = InTextUtils::ToPMString(grid.colorName);
    for (int32_t i = 0; i < colors->CountColors(); ++i) {
        PMString name;
        colors->GetColorName(name, i);
        if (name == wanted) {
            index = i;
            break;
        }
    }
    // A reference that comes back without a database is taken as no colour, and the grid colour is
    // not written.
    UIDRef color;
    colors->GetColorRef(color, index, db);
    if (!color.GetDataBase())
        return;
    if (gridColor == kStateSet)
        options->SetGridColor(color.GetUID());
    else
        options->DefineGridColor(color.GetUID());
}

// Asks for no states: the getters are called whatever the style's states are. The four inset sides
// are filled but not the single inset value, which InLayoutDocUtils::ApplyObjectStyle takes from
// the top side while it is 0.
void InStyleUtils::ReadObjectStyleTextFrame(IPMUnknown *style, IDataBase *db, InObjectStyle &value) {
    using namespace in_style_utils;
    if (!style || !value.HasCategory(kTextFrameCategory))
        return;
    InterfacePtr<IStyleTextFrameOptions> options(style);
    if (!options)
        return;
    InTextFrame &v = value.textFrame;
    v.firstLineOffsetMethod = options->GetFirstLineMethod();
    options->GetMinFirstLineOffset(v.minFirstLineOffset);
    v.verticalJustification = options->GetVerticalJustification();
    options->GetMaxSpacing(v.maxVerticalJustificationSpacing);
    v.ignoreTextWrap = options->GetIgnoreWrap();
    v.columns.columnCount = options->GetColumnCount();
    options->GetGutter(v.columns.gutterWidth);
    options->GetFixedWidth(v.columns.columnWidth);
    v.columns.fixedColumnWidth = options->GetFixedColumn();
    const PMRect inset = options->GetInset();
    v.inset.sides.top = inset.Top();
    v.inset.sides.left = inset.Left();
    v.inset.sides.bottom = inset.Bottom();
    v.inset.sides.right = inset.Right();
    InBaselineFrameGridData &grid = v.baselineGrid;
    grid.useCustomGrid = options->GetGridUseCustom();
    options->GetGridStartOffset(grid.startOffset);
    grid.offsetReference = options->GetGridOffsetReference();
    options->GetGridIncrement(grid.increment);
    const UID color = options->GetGridColor();
    InterfacePtr<IUIColorRoutines> colors(static_cast<IUIColorRoutines *>(UtilsBoss::QueryUtils(0x16106)));
    if (color == kInvalidUID || !colors)
        return;
    // A colour that is not among the interface colours has no name to store, so colorName keeps
    // what it had.
    const int32_t index = colors->GetColorIndex(color, db);
    if (index == -1)
        return;
    PMString name;
    colors->GetColorName(name, index);
    grid.colorName = InTextUtils::ToWString(name);
}

namespace in_style_utils {

// The names the host shows for its special text styles, by interface language.
constexpr InStyleUtils::SpecialStyleName kParagraphSpecialNames[] = {
    {u"[No paragraph style]", u"[Kein Absatzformat]", 2},
    {u"[No paragraph style]", u"[Ohne]", 2},
    {u"[No Paragraph Style]", u"[Ohne]", 2},
    {u"[Basic Paragraph]", u"[Einfacher Absatz]", 2},
    {u"[None]", u"[Ohne]", 2},
    {u"[No paragraph style]", u"[No Paragraph Style]", 3},
    {u"[No paragraph style]", u"[None]", 3},
    {u"[No paragraph style]", u"[Sans]", 4},
    {u"[No paragraph style]", u"[Aucun style]", 4},
    {u"[Basic Paragraph]", u"[Paragraphe standard]", 4},
    {u"[No paragraph style]", u"[Ei mit\u00E4\u00E4n]", 8},
    {u"[No paragraph style]", u"[Ei kappaletyyli\u00E4]", 8},
    {u"[Basic Paragraph]", u"[Peruskappale]", 8},
    {u"[No paragraph style]", u"[Ingen]", 10},
    {u"[No paragraph style]", u"[Intet afsnitsformat]", 10},
    {u"[Basic Paragraph]", u"[Grundl\u00E6ggende afsnit]", 10},
    {u"[No paragraph style]", u"[Geen]", 11},
    {u"[No paragraph style]", u"[Geen alineastijl]", 11},
    {u"[Basic Paragraph]", u"[Basisalinea]", 11},
    {u"[No paragraph style]", u"[Inget]", 9},
    {u"[No paragraph style]", u"[Inget styckeformat]", 9},
    {u"[Basic Paragraph]", u"[Allm\u00E4nt styckeformat]", 9},
    {nullptr, nullptr, 0},
};
// Row order decides, as the first fit wins: in language 2, [No character style] becomes [Kein
// Zeichenformat], and [Ohne] goes back to [No character style], not to [None]. The null row ends
// the search.
constexpr InStyleUtils::SpecialStyleName kCharacterSpecialNames[] = {
    {u"[No character style]", u"[Kein Zeichenformat]", 2},
    {u"[No character style]", u"[Ohne]", 2},
    {u"[No Character Style]", u"[Ohne]", 2},
    {u"[None]", u"[Ohne]", 2},
    {u"[No character style]", u"[No Character Style]", 3},
    {u"[No character style]", u"[None]", 3},
    {u"[No character style]", u"[Sans]", 4},
    {u"[No character style]", u"[Aucun style]", 4},
    {u"[No character style]", u"[Ei mit\u00E4\u00E4n]", 8},
    {u"[No character style]", u"[Ingen]", 10},
    {u"[No character style]", u"[Geen]", 11},
    {u"[No character style]", u"[Inget]", 9},
    {nullptr, nullptr, 0},
};

constexpr int32_t kParagraphStyleCategory = 0x1B93F;

// The paragraph or character style table of the database's document; null when a step is missing.
IPMUnknown *QueryTextStyleTable(IDataBase *db, PMIID styleTable) {
    // Returned as IPMUnknown because the interface depends on styleTable. A caller may cast the
    // pointer just to the catalog whose id it passed in.
    if (!db)
        return nullptr;
    InterfacePtr<IDocumentState> document(Query<IDocumentState>(db, db->GetRootUID()));
    if (!document)
        return nullptr;
    const UIDRef workspace = document->GetDocumentRef();
    IDataBase *wdb = workspace.GetDataBase();
    InterfacePtr<IStyleTablesHolder> prefs(Query<IStyleTablesHolder>(wdb, workspace.GetUID()));
    if (!prefs || !wdb)
        return nullptr;
    return static_cast<IPMUnknown *>(wdb->Instantiate(workspace.GetUID(), styleTable));
}

// False for kInvalidUID as well, because Query gives null then. ReadTextStyle uses this to skip
// base, next and linked styles that are not set.
bool HasStyleInfo(IDataBase *db, UID uid) {
    InterfacePtr<ITextStyleDescription> info(Query<ITextStyleDescription>(db, uid));
    return info.get() != nullptr;
}

} // namespace in_style_utils

// A non-zero direction goes from the interchange name to the local one, zero the other way. Unlike
// MapBuiltInObjectStyleName it minds case, which is why [No paragraph style] and [No Paragraph
// Style] have rows of their own. Without a fit, or without a table, out is the name itself.
bool InStyleUtils::TranslateSpecialName(const ZTWString &name, int32_t direction, const SpecialStyleName *table,
                                        ZTWString &out) {
    out = name;
    if (!table)
        return false;
    const int32_t language = in_style_utils::InterfaceLanguage();
    for (const SpecialStyleName *row = table; row->interchangeName; ++row) {
        if (row->language != language)
            continue;
        const char16_t *from = direction ? row->interchangeName : row->localName;
        if (name.Compare(from) == 0) {
            out = ZTWString(direction ? row->localName : row->interchangeName);
            return true;
        }
    }
    return false;
}

// An invalid UID or a style without a name interface gives an empty string, so an empty result
// does not prove that the style exists. A non-zero display is passed on as 1.
ZTWString InStyleUtils::GetStyleName(const UIDRef &style, int32_t display) {
    if (style.GetUID() == kInvalidUID)
        return ZTWString();
    InterfacePtr<IStyleGroupName> named(in_style_utils::Query<IStyleGroupName>(style.GetDataBase(), style.GetUID()));
    if (!named)
        return ZTWString();
    PMString text;
    named->GetName(text, display != 0 ? 1 : 0);
    return InTextUtils::ToWString(text);
}

namespace in_style_utils {

// Tries the host's lookup by stored name, then for bracketed names a walk over the displayed
// names, and last, if the caller wants it, the root style. It is a template because the catalogs
// offer the same methods as separate interfaces.
template <class Table>
UID FindInTable(IDataBase *db, Table *kinds, const ZTWString &name, int32_t rootFallback,
                const InStyleUtils::SpecialStyleName *table) {
    const ZTWString hostName = InTextUtils::UnescapeText(name);
    UID result = kinds->FindByName(InTextUtils::ToPMString(hostName), 0);
    if (result == kInvalidUID && InStyleUtils::IsBracketedName(hostName)) {
        // Names such as [No paragraph style] and [None] begin this way and stand for the root
        // style. It is the candidate until the walk below finds a style that fits by name.
        if (hostName.CompareN(u"[No", 3) == 0)
            result = kinds->GetRootStyleUID();
        InterfacePtr<IStyleGroupTree> root(kinds->QueryRootNode());
        if (!root)
            return result;
        ZTWString local;
        const bool translated = InStyleUtils::TranslateSpecialName(hostName, 1, table, local);
        UIDList styles(db);
        root->CollectDescendants(styles, ITextStyleDescription::kDefaultIID);
        for (int32_t i = 0; i < styles.Length(); ++i) {
            InterfacePtr<IStyleGroupName> named(Query<IStyleGroupName>(db, styles[i]));
            if (!named)
                continue;
            PMString text;
            named->GetName(text, 1);
            if (SameUnits(hostName, text.GetUTF16()))
                return styles[i];
            // Among local-name matches the last one wins; an exact match ends the search.
            if (translated && SameUnits(local, text.GetUTF16()))
                result = styles[i];
        }
    }
    // With rootFallback 0 an unknown name stays unknown, which a caller needs that wants to create
    // the style. The base style lookup in PutTextStyle asks for the root instead.
    if (result == kInvalidUID && rootFallback)
        result = kinds->GetRootStyleUID();
    return result;
}

} // namespace in_style_utils

// styleTable decides which table is fetched and also which type the pointer is cast to, so the two
// must agree. An id other than these four gives kInvalidUID, even if the workspace answers it.
UID InStyleUtils::FindStyleByName(IDataBase *db, const ZTWString &name, PMIID styleTable, int32_t rootFallback,
                                  const SpecialStyleName *table) {
    using namespace in_style_utils;
    InterfacePtr<IPMUnknown> face(QueryTextStyleTable(db, styleTable));
    if (!face)
        return kInvalidUID;
    if (styleTable == IParagraphStyleCatalog::kDefaultIID)
        return FindInTable(db, static_cast<IParagraphStyleCatalog *>(face.get()), name, rootFallback, table);
    if (styleTable == ICharacterStyleCatalog::kDefaultIID)
        return FindInTable(db, static_cast<ICharacterStyleCatalog *>(face.get()), name, rootFallback, table);
    if (styleTable == ITableStyleCatalog::kDefaultIID)
        return FindInTable(db, static_cast<ITableStyleCatalog *>(face.get()), name, rootFallback, table);
    if (styleTable == ICellStyleCatalog::kDefaultIID)
        return FindInTable(db, static_cast<ICellStyleCatalog *>(face.get()), name, rootFallback, table);
    return kInvalidUID;
}

// paragraph picks the catalog and the table of special names together, so a character style is not
// matched against paragraph names.
UID InStyleUtils::FindTextStyle(IDataBase *db, const ZTWString &name, int32_t paragraph, int32_t rootFallback) {
    using namespace in_style_utils;
    if (!paragraph)
        return FindStyleByName(db, name, ICharacterStyleCatalog::kDefaultIID, rootFallback, kCharacterSpecialNames);
    // The host stores the basic paragraph style under its own name.
    const bool basic = SameUnits(name, u"[Basic Paragraph]");
    // The replaced name has no brackets, so for the basic paragraph style FindInTable relies on
    // the host's lookup and does not walk over the displayed names.
    return FindStyleByName(db, basic ? ZTWString(u"NormalParagraphStyle") : name, IParagraphStyleCatalog::kDefaultIID,
                           rootFallback, kParagraphSpecialNames);
}

namespace in_style_utils {

// The host attribute list of the value's character attributes, then its paragraph attributes;
// the first error ends it.
int32_t BuildTextStyleAttributes(const InTextStyle &style, IDataBase *db, IStyleTablesHolder *workspace,
                                 IxLayObjErrHandler *context, AttributeBossList &list) {
    // Both arrays go into one host list. Null entries are passed over, and after an error the list
    // is incomplete, so callers drop it without applying it.
    for (const IxAttributeArr *attributes : {&style.charAttributes, &style.paraAttributes})
        for (int32_t i = 0; i < attributes->GetCount(); ++i)
            if (const IxAttribute *a = attributes->GetAttribute(i))
                if (const int32_t rc = InTextDocUtils::ApplyTextAttributes(list, *a, db, workspace, context, nullptr);
                    rc != 0)
                    return rc;
    return 0;
}

// Appends the style's own attributes to the value, an id the list already holds only when
// duplicates are allowed; the first reader error ends it.
int32_t AddOwnTextAttributes(IDataBase *db, const AttributeBossList &list, InTextStyle &value, bool duplicates) {
    // The reader tells through paragraph which array an attribute belongs to; a duplicate is
    // looked for in that array alone. An attribute the reader leaves null is skipped.
    for (int32_t n = 0; n < list.CountBosses(); ++n) {
        IxAttribute *attribute = nullptr;
        int32_t paragraph = 0;
        if (const int32_t rc =
                InTextDocUtils::ReadTextAttributes(list.GetClassN(n), list, db, attribute, paragraph, nullptr);
            rc != 0)
            return rc;
        if (!attribute)
            continue;
        IxAttributeArr &target = paragraph ? value.paraAttributes : value.charAttributes;
        const bool taken = paragraph ? value.FindParaAttribute(attribute->GetId()) != nullptr
                                     : value.FindCharAttribute(attribute->GetId()) != nullptr;
        // Until Add takes it, the attribute belongs to this loop. A duplicate, or one the array
        // refuses, is freed here, and the loop goes on without reporting it.
        if ((taken && !duplicates) || target.Add(attribute) != 0)
            psys::Delete(attribute);
    }
    return 0;
}

} // namespace in_style_utils

// Creates a text style or, with update set, changes the existing one, and names it in out. The
// answer 0 with an invalid UID in out means that nothing was put, as for a special name the
// document does not have, so a caller has to look at both.
int32_t InStyleUtils::PutTextStyle(const UIDRef &document, const InTextStyle &style, int32_t paragraph, int32_t update,
                                   IxLayObjErrHandler *context, UIDRef &out) {
    using namespace in_style_utils;
    int32_t result = 0;
    UID uid = kInvalidUID;
    // The common way out: out keeps the database the caller gave it and gets the UID found or
    // created, or kInvalidUID after an error.
    const auto finish = [&]() {
        out = UIDRef(out.GetDataBase(), result != 0 ? kInvalidUID : uid);
        return result;
    };
    // The style's own mark overrules a zero from the caller. This has to come before the table is
    // fetched, since paragraph selects it.
    if (style.IsParagraphStyle())
        paragraph = 1;
    IDataBase *db = document.GetDataBase();
    InterfacePtr<IPMUnknown> table(
        QueryTextStyleTable(db, paragraph ? IParagraphStyleCatalog::kDefaultIID : ICharacterStyleCatalog::kDefaultIID));
    InterfacePtr<IDocumentState> doc(db ? Query<IDocumentState>(db, db->GetRootUID()) : nullptr);
    if (!table || !doc)
        return finish();
    const UIDRef workspaceRef = doc->GetDocumentRef();
    InterfacePtr<IStyleTablesHolder> workspace(
        Query<IStyleTablesHolder>(workspaceRef.GetDataBase(), workspaceRef.GetUID()));
    if (!workspace)
        return finish();
    // A failure of the host's own calls is reported by the kind of style, while errors from
    // building the attributes or the groups are passed on as they are.
    const int32_t notPut = paragraph ? InErr::SET_PARASTYLE_FAILED : InErr::SET_CHARSTYLE_FAILED;
    // Searched without the root fallback: an unknown name has to lead to a new style, not to a
    // change of the root style.
    uid = FindTextStyle(db, style.name, paragraph, 0);
    const ZTWString own = InTextUtils::UnescapeText(style.name);
    const bool exists = uid != kInvalidUID;
    // Without update an existing style is left alone, but its UID still goes out, which
    // WriteObjectStyleParagraphStyle needs for its link.
    if (exists && (!update || IsTextStyleUnchanged(style, UIDRef(db, uid))))
        return finish();
    if (!exists && IsBracketedName(own))
        return finish(); // special styles are the host's
    const ZTWString basedOnName = InTextUtils::UnescapeText(style.baseStyleName);
    // A style without a base and without attributes is taken as a mere mention of a name.
    // Paragraph attributes do not count for a character style.
    if (basedOnName.GetLength() == 0 && style.GetCharAttributeCount() == 0 &&
        (!paragraph || style.GetParaAttributeCount() == 0))
        return finish(); // nothing to create or change
    UID basedOn = kInvalidUID;
    // A base that is not found becomes the root style, whereas a next style that is not found
    // stays invalid. A style that names itself as base or next is treated as naming none.
    if (basedOnName.GetLength() > 0 && !ZTWStringEqual(basedOnName, own))
        basedOn = FindTextStyle(db, style.baseStyleName, paragraph, 1);
    UID next = kInvalidUID;
    const ZTWString nextName = InTextUtils::UnescapeText(style.nextStyleName);
    if (nextName.GetLength() > 0 && !ZTWStringEqual(nextName, own))
        next = FindTextStyle(db, style.nextStyleName, paragraph, 0);
    UID linked = kInvalidUID;
    // The linked style is looked for among the character styles, whichever kind is being put.
    if (InTextUtils::UnescapeText(style.charStyleName).GetLength() > 0)
        linked = FindTextStyle(db, style.charStyleName, 0, 0);
    InterfacePtr<ITextStyleRoutines> maker(static_cast<ITextStyleRoutines *>(UtilsBoss::QueryUtils(0xCA15)));
    if (exists) {
        InterfacePtr<ITextStyleDescription> info(Query<ITextStyleDescription>(db, uid));
        if (!info)
            return finish();
        info->SetBasedOnUID(basedOn);
        info->SetNextStyleUID(next);
        info->SetLinkedStyleUID(linked);
        // Key 0 stands for no shortcut in the value, and the style then keeps the one it has.
        if (style.shortcutKey != 0)
            info->SetShortcut(style.shortcutKey, style.shortcutModifiers);
        AttributeBossList attributes;
        if (const int32_t rc = BuildTextStyleAttributes(style, db, workspace.get(), context, attributes); rc != 0) {
            result = rc;
            return finish();
        }
        // The attributes are collected first and applied in one call, so an attribute that fails
        // to build ends the function before the style's attributes change.
        if (!maker || maker->ApplyToStyle(&attributes, info.get(), workspace.get(), uid, 1) != 0)
            result = notPut;
        return finish();
    }
    {
        InStyleGroupArr chain;
        // own is the unescaped name, because ParseStyleGroupPath looks for real separators. The
        // groups have to be put before FindByName searches for the style's group below.
        if (ParseStyleGroupPath(own, chain) == 0) {
            if (const int32_t rc = PutTextStyleGroupArr(workspaceRef, paragraph, chain); rc != 0) {
                result = rc;
                return finish();
            }
        }
    }
    ZTWString groupPath;
    const ZTWString ownName = SplitStylePath(style.name, groupPath);
    UID group = kInvalidUID;
    if (groupPath.GetLength() > 0) {
        const PMString path = InTextUtils::ToPMString(InTextUtils::UnescapeText(groupPath));
        // The table is cast by the same flag that fetched it. FindByName resolves the path of a
        // group here, as it resolves the name of a style in FindInTable.
        group = paragraph ? static_cast<IParagraphStyleCatalog *>(table.get())->FindByName(path, 0)
                          : static_cast<ICharacterStyleCatalog *>(table.get())->FindByName(path, 0);
    }
    AttributeBossList attributes;
    if (const int32_t rc = BuildTextStyleAttributes(style, db, workspace.get(), context, attributes); rc != 0) {
        result = rc;
        return finish();
    }
    if (!maker) {
        result = notPut;
        return finish();
    }
    UID created = kInvalidUID;
    // The host gets the own name without its groups, since group already says where the style
    // goes. The call for a character style takes no next style.
    const int32_t answer =
        paragraph
            ? maker->CreateParagraphStyle(&attributes, workspace.get(), InTextUtils::ToPMString(ownName), basedOn, next,
                                          0, 0, style.shortcutKey, style.shortcutModifiers, group, created, -1)
            : maker->CreateCharacterStyle(&attributes, workspace.get(), InTextUtils::ToPMString(ownName), basedOn, 0, 0,
                                          style.shortcutKey, style.shortcutModifiers, group, created, -1);
    if (answer != 0)
        result = notPut;
    // finish passes this UID on just when the host answered 0; after a failure the caller gets
    // kInvalidUID instead.
    uid = created;
    return finish();
}

// paragraph selects the catalog whose root the groups go under and also the kind given to
// PutStyleGroups; the two must match. Without a root it answers 0, where PutStyleGroupArr answers
// an error for object styles.
int32_t InStyleUtils::PutTextStyleGroupArr(const UIDRef &workspace, int32_t paragraph, const InStyleGroupArr &groups) {
    using namespace in_style_utils;
    IDataBase *db = workspace.GetDataBase();
    InterfacePtr<IStyleGroupTree> root;
    if (paragraph) {
        if (InterfacePtr<IParagraphStyleCatalog> table{Query<IParagraphStyleCatalog>(db, workspace.GetUID())})
            root = InterfacePtr<IStyleGroupTree>(table->QueryRootNode());
    } else if (InterfacePtr<ICharacterStyleCatalog> table{Query<ICharacterStyleCatalog>(db, workspace.GetUID())}) {
        root = InterfacePtr<IStyleGroupTree>(table->QueryRootNode());
    }
    if (!root)
        return 0;
    const UIDRef rootRef = root->GetGroupRef();
    const PMIID kind = paragraph ? IParagraphStyleCatalog::kDefaultIID : ICharacterStyleCatalog::kDefaultIID;
    for (int32_t i = 0; i < groups.GetCount(); ++i)
        if (const int32_t rc = PutStyleGroups(workspace, rootRef, kind, *groups.GetAt(i)); rc != 0)
            return rc;
    return 0;
}

// With details the value also gets attributes and the base, next and linked styles; without them
// it gets name, UID, shortcut and kind. The answer is 0 even when the style cannot be reached, and
// nameUid then stays as it was, which callers can test.
int32_t InStyleUtils::ReadTextStyle(const UIDRef &style, InTextStyle &value, int32_t details) {
    using namespace in_style_utils;
    IDataBase *db = style.GetDataBase();
    InterfacePtr<ITextStyleDescription> info(Query<ITextStyleDescription>(db, style.GetUID()));
    if (!info)
        return 0;
    InterfacePtr<IPMUnknown> paragraphs(QueryTextStyleTable(db, IParagraphStyleCatalog::kDefaultIID));
    InterfacePtr<IPMUnknown> characters(QueryTextStyleTable(db, ICharacterStyleCatalog::kDefaultIID));
    if (!paragraphs || !characters)
        return 0;
    int32_t result = 0;
    if (details) {
        InterfacePtr<ITextStyleAttributeSet> attributes(Query<ITextStyleAttributeSet>(db, style.GetUID()));
        if (!attributes)
            return 0;
        const UID basedOn = info->GetBasedOnUID();
        const UID next = info->GetNextStyleUID();
        const UID linked = info->GetLinkedStyleUID();
        // Its own attributes first: an id is never taken twice, so the nearest style wins.
        if (const int32_t rc = AddOwnTextAttributes(db, attributes->GetAttributeList(), value, false); rc != 0)
            return rc;
        if (HasStyleInfo(db, basedOn)) {
            // The base is read into the same value, so the attributes of the whole chain come
            // together. If this style sets an id to 10 and its base to 12, the 10 is there already
            // and the 12 is dropped. An error here does not stop the reading but is returned at
            // the end.
            result = ReadTextStyle(UIDRef(db, basedOn), value, 1);
            value.baseStyleName = InTextUtils::EscapeText(GetStyleName(UIDRef(db, basedOn), 0));
            value.baseStyleUid = static_cast<int32_t>(basedOn);
        }
        if (HasStyleInfo(db, next)) {
            value.nextStyleName = InTextUtils::EscapeText(GetStyleName(UIDRef(db, next), 0));
            value.nextStyleUid = static_cast<int32_t>(next);
        }
        if (HasStyleInfo(db, linked)) {
            value.charStyleName = InTextUtils::EscapeText(GetStyleName(UIDRef(db, linked), 0));
            value.charStyleUid = static_cast<int32_t>(linked);
        }
    }
    // Has to come after the recursion, which fills the same fields with the base's name, UID and
    // shortcut; set earlier, they would end up describing the base.
    value.name = InTextUtils::EscapeText(GetStyleName(style, 0));
    value.nameUid = static_cast<int32_t>(style.GetUID());
    VirtualKey key;
    int16_t modifiers = 0;
    info->GetShortcut(key, modifiers);
    value.shortcutKey = static_cast<int16_t>(key.GetKeyCode());
    value.shortcutChar = static_cast<uint8_t>(key.GetChar());
    value.shortcutModifiers = modifiers;
    // Set for a paragraph style but not cleared for another kind, so the value should start with 0
    // here.
    if (info->GetStyleKind() == 1)
        value.isParagraphStyle = 1;
    return result;
}

// Makes sure the value's paragraph style is in the document and links the object style to it.
// PutTextStyle is called with update 0, so a paragraph style that already has this name is linked
// but not changed.
int32_t InStyleUtils::WriteObjectStyleParagraphStyle(IPMUnknown *style, IDataBase *db, const InObjectStyle &value,
                                                     IxLayObjErrHandler *colourOptions) {
    using namespace in_style_utils;
    if (!style || !value.HasCategory(kParagraphStyleCategory) || value.paragraphStyle.IsEmpty())
        return 0;
    InterfacePtr<IStyleParagraphLink> slot(QueryFace<IStyleParagraphLink>(style));
    if (!slot)
        return 0;
    // PutTextStyle answers 0 when it cannot reach the table, so the table is tried here first to
    // report that as an error.
    if (InterfacePtr<IPMUnknown> table{QueryTextStyleTable(db, IParagraphStyleCatalog::kDefaultIID)}; !table)
        return InErr::UNKNOWN_ERROR;
    UIDRef found(db, kInvalidUID);
    if (const int32_t rc = PutTextStyle(UIDRef(db, db->GetRootUID()), value.paragraphStyle, 1, 0, colourOptions, found);
        rc != 0)
        return rc;
    // The link is written just when it differs, so an unchanged style is not modified.
    if (slot->GetParagraphStyleUID() != found.GetUID())
        slot->SetParagraphStyleUID(found.GetUID());
    return 0;
}

// Answers 0 and leaves the part alone when the category, the link interface or the linked
// paragraph style is absent. A link that is there but cannot be read is an error.
int32_t InStyleUtils::ReadObjectStyleParagraphStyle(IPMUnknown *style, IDataBase *db, InObjectStyle &value) {
    using namespace in_style_utils;
    if (!style || !value.HasCategory(kParagraphStyleCategory))
        return 0;
    InterfacePtr<IStyleParagraphLink> slot(QueryFace<IStyleParagraphLink>(style));
    if (!slot)
        return 0;
    const UID uid = slot->GetParagraphStyleUID();
    if (uid == kInvalidUID)
        return 0;
    // Read with details, so attributes inherited from the base styles come along.
    if (const int32_t rc = ReadTextStyle(UIDRef(db, uid), value.paragraphStyle, 1); rc != 0)
        return rc;
    // The reader answers 0 also when it could not reach the style; it names the style it read.
    if (value.paragraphStyle.nameUid != static_cast<int32_t>(uid))
        return InErr::UNKNOWN_ERROR;
    // Marks the part as a paragraph style whatever kind the reader found, so that PutTextStyle
    // will look for it in the paragraph table.
    value.paragraphStyle.isParagraphStyle = 1;
    return 0;
}
