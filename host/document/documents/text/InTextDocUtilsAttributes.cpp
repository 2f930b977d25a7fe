// Text attributes between the interchange values and host attribute lists. Which class belongs
// to which family and value interface is the generated table; the value of each family is here.
#include <algorithm>
#include <iterator>
#include <string>

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTUtf8.h"
#include "host/core/HostInterfacePtr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/common/InStyleUtils.h"
#include "host/document/documents/text/InTextAttributeRows.h"
#include "host/document/documents/text/InTextAttributeValues.h"
#include "host/values/graphics/InAttributeTableGradient.h"
#include "host/values/text/InAttributeBulletCharacter.h"
#include "host/values/text/InAttributeNestedStyles.h"
#include "host/values/text/InAttributeFont.h"
#include "host/values/text/InAttributeTabs.h"
#include "host/values/text/InTabStopArr.h"
#include "host/core/InStoryUtils.h"
#include "host/values/text/InStoryThread.h"
#include "host/values/text/InTextStyle.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/sys/Memory.h"

namespace in_text_utils_attributes {

using text_attribute_table::TextAttributeRow;

// ReadTextAttributes uses these two to decide what a text attribute is. A class with the first
// interface passes and brings its paragraph flag; a class with only the second passes with the
// flag 0; one with neither is ignored.
constexpr PMIID kParagraphFlag = 0x232;
constexpr PMIID kTableAttribute = 0xB61B;
constexpr int32_t kFontKind = 1;
constexpr int32_t kSwatchKind = 4;

// The families, as the table numbers them.
enum Family : int32_t {
    // The numbers run on from 1 without a gap, so kSwatch is 6 and kStyleObjectRef is 21. The
    // generated rows hold these numbers, so an entry put in the middle would shift the later ones
    // and send their rows to the wrong case.
    kReal = 1,
    kShort,
    kLong,
    kClassRef,
    kPoint,
    kSwatch,
    kFontFamily,
    kFontFace,
    kLanguage,
    kTabs,
    kWideText,
    kCString,
    kHostText,
    kBullet,
    kTableGradient,
    kNested,
    kNestedByLookup,
    kParagraphStyleRef,
    kCellStyleRef,
    kCharStyleRef,
    kStyleObjectRef
};

// The unit rectangle every point of a table gradient goes with.
const PMRect kUnitRect(0, 0, 1, 1);

// A binary search, which needs the rows in ascending order of cls. It stops at the first row that
// is not smaller, so the class still has to be compared: with rows 10, 20 and 30, a search for 25
// lands on 30 and gives null. The end is tested first because a class above the last row lands
// there.
const TextAttributeRow *FindRow(ClassID cls) {
    const auto *end = std::end(text_attribute_table::kTextAttributeRows);
    const auto *row = std::lower_bound(std::begin(text_attribute_table::kTextAttributeRows), end, cls,
                                       [](const TextAttributeRow &r, ClassID c) { return r.cls < c; });
    return row != end && row->cls == cls ? row : nullptr;
}

WideString ToWide(const ZTWString &text) {
    return WideString(text.GetText(), text.GetLength());
}

ZTWString FromWide(const WideString &text) {
    return ZTWString(text.GetUTF16().c_str(), text.Length());
}

// The platform's 8-bit encoding is UTF-8 here.
std::string ToPlatformString(const ZTWString &text) {
    return InTextUtils::ToPMString(text).GetUTF8String();
}

ZTWString FromPlatformString(const std::string &text) {
    ZTWString out;
    // The byte string takes a 16-bit length, so only the first 65535 bytes are decoded. Without
    // the limit the cast would wrap, and a text of 70000 bytes would come out as its first 4464.
    _UTF8Reader reader{ZTString(text.c_str(), static_cast<uint16_t>(std::min<size_t>(text.size(), UINT16_MAX)))};
    char16_t unit = 0;
    std::u16string units;
    while (reader.Next(unit) == 0)
        units.push_back(unit);
    return ZTWString(units.c_str(), static_cast<int32_t>(units.size()));
}

// The attribute's value on a new object of its class; false when nothing is to be added.
bool SetValue(IPMUnknown *face, PMIID iid, int32_t family, const IxAttribute &a) {
    using namespace text_attribute_table;
    // The casts of the attribute are not checked here. They hold because ApplyTextAttributes has
    // already compared the attribute's type with KindOfFamily, so the two switches have to agree.
    // The interface casts rest in the same way on the row's iid. A family without a case gives
    // false, and AddObject then adds nothing.
    switch (family) {
    case kReal:
        return SetReal(iid, face, static_cast<const IxAttributeDouble &>(a).GetValue());
    // The unsigned setter runs only if the signed one answers false; a value of -2 then arrives as
    // 65534.
    case kShort: {
        const int16_t value = static_cast<const IxAttributeShort &>(a).GetValue();
        // The one signed 16-bit interface takes the value sign-extended, the others as unsigned.
        return SetS16(iid, face, value) || SetU16(iid, face, static_cast<uint16_t>(value));
    }
    case kLong:
        return SetLong(iid, face, static_cast<const IxAttributeLong &>(a).GetValue());
    // Only the class is carried over; the UID that the interface can hold beside it is set to
    // kInvalidUID, and ReadValue does not keep it either.
    case kClassRef:
        return SetClassuid(iid, face, static_cast<ClassID>(static_cast<const IxAttributeLong &>(a).GetValue()),
                           kInvalidUID);
    case kPoint: {
        const auto &p = static_cast<const IxAttributePoint &>(a);
        return SetPoint(iid, face, PMPoint(p.GetX(), p.GetY()));
    }
    case kFontFace: {
        const auto &font = static_cast<const InAttributeFont &>(a);
        auto *f = static_cast<IAttrFontFaceValue *>(face);
        f->SetFaceName(InTextUtils::ToPMString(font.GetFontName()), 1);
        f->SetFaceNumbers(font.GetValueCount(), font.GetValues());
        f->SetFaceShort(font.GetExtraValue());
        return true;
    }
    case kTabs: {
        const InTabStopArr &stops = static_cast<const InAttributeTabs &>(a).GetStops();
        TabStopTable table;
        for (int32_t i = 0; i < stops.GetCount(); ++i) {
            const InTabStop *s = stops.GetAt(i);
            TabStop stop;
            stop.SetAlignment(s->alignment);
            stop.SetAlignToChar(s->alignOnChar);
            TabStop::tl_DefaultAlignChar = s->alignOnChar;
            stop.SetField(s->tbidef);
            stop.SetLeader(ToWide(s->leader));
            stop.SetPosition(s->position);
            table.Insert(stop);
        }
        static_cast<IAttrTabStopsValue *>(face)->SetTabStops(table);
        return true;
    }
    case kWideText:
        return SetWide(iid, face, ToWide(static_cast<const IxAttributeIdName &>(a).GetName()));
    case kCString: {
        const auto &idName = static_cast<const IxAttributeIdName &>(a);
        auto *f = static_cast<IAttrByteTextValue *>(face);
        // An empty name leaves the text of the new object as it was created, while the number is
        // set in either case.
        if (idName.GetName().GetLength() > 0)
            f->SetCString(ToPlatformString(idName.GetName()));
        f->SetCStringNumber(idName.GetNumber());
        return true;
    }
    case kHostText:
        return SetPmstring(iid, face, InTextUtils::ToPMString(static_cast<const IxAttributeIdName &>(a).GetName()));
    case kBullet: {
        const auto &bullet = static_cast<const InAttributeBulletCharacter &>(a);
        auto *f = static_cast<IAttrBulletCharValue *>(face);
        f->SetBulletFirst(bullet.GetFirst());
        f->SetBulletSecond(bullet.GetSecond());
        return true;
    }
    case kTableGradient: {
        const auto &g = static_cast<const InAttributeTableGradient &>(a);
        auto *f = static_cast<IAttrTableGradientValue *>(face);
        f->SetGradientStart(PMPoint(g.GetPoint().x, g.GetPoint().y), kUnitRect);
        f->SetGradientLength(g.GetValue1());
        f->SetGradientAngle(g.GetValue2());
        // Value 4 comes before value 3 here: ReadValue takes value 3 from the highlight length and
        // value 4 from the highlight angle. Swapping them on one side alone would exchange length
        // and angle on a round trip.
        f->SetGradientHilite(g.GetValue4(), g.GetValue3(), kUnitRect);
        return true;
    }
    default:
        return false;
    }
}

// The value kind each family takes; 0 for the families whose values are not read here.
int32_t KindOfFamily(int32_t family) {
    // Families without a case share IdName: the texts, the font family, the language and the style
    // references. A new family with another value class needs its case here and in MakeValue,
    // SetValue and ReadValue, or its attributes are dropped or cast to the wrong class.
    switch (family) {
    case kReal:
        return IxAttributeType::Double;
    case kShort:
        return IxAttributeType::Short;
    case kLong:
    case kClassRef:
        return IxAttributeType::Long;
    case kPoint:
        return IxAttributeType::Point;
    case kFontFace:
        return IxAttributeType::Font;
    case kTabs:
        return IxAttributeType::Tabs;
    case kTableGradient:
        return IxAttributeType::TableGradient;
    case kBullet:
        return IxAttributeType::BulletCharacter;
    case kNested:
    case kNestedByLookup:
        return IxAttributeType::NestedStyles;
    default:
        return IxAttributeType::IdName;
    }
}

// Adds a new object of the class with the row's interface, its value set by fill.
template <class Fill> void AddObject(AttributeBossList &list, const TextAttributeRow &row, Fill &&fill) {
    // The object is added only once fill has answered true; if it cannot be created or filled, the
    // list stays as it is and the caller is not told.
    InterfacePtr<IPMUnknown> face(CreateHostObject(row.cls, row.iid));
    if (face && fill(face.get()))
        list.ApplyAttribute(face.get(), kInvalidClass);
}

// The UID is not tested here. Swatches, fonts and languages are filtered before the call, while
// the paragraph, character and cell style references pass on what their lookup gave, kInvalidUID
// included.
void AddUID(AttributeBossList &list, const TextAttributeRow &row, UID uid) {
    AddObject(list, row, [&](IPMUnknown *face) { return text_attribute_table::SetUid(row.iid, face, uid); });
}

// The character style of the escaped full name, else the one of the no-style name (which may be
// kInvalidUID); false without the document's character style table or its root. The name is
// looked up by its whole path: the reader gives grouped styles their escaped full name, which
// no style's own name equals.
bool FindCharacterStyle(IDataBase *db, IStyleTablesHolder *prefs, const ZTWString &name, UID &uid) {
    InterfacePtr<ICharacterStyleCatalog> table(
        static_cast<ICharacterStyleCatalog *>(QueryHostInterface(prefs, ICharacterStyleCatalog::kDefaultIID)));
    if (!table)
        return false;
    InterfacePtr<IStyleGroupTree> root(table->QueryRootNode());
    if (!root)
        return false;
    uid = InStyleUtils::FindTextStyle(db, name, 0, 0);
    // An unknown name does not fail: a reference to a style the document lacks becomes one to the
    // no-style entry, or kInvalidUID if that is missing too, and the result is still true.
    if (uid == kInvalidUID)
        uid = table->FindByName(InTextUtils::ToPMString(InStyleUtils::GetNoCharacterStyleName()), 0);
    return true;
}

// The document's language of that name; one only the session knows is copied into the document
// first. kInvalidUID when neither has it or the copy fails.
UID FindLanguage(IDataBase *db, IStyleTablesHolder *prefs, const ZTWString &name) {
    InterfacePtr<ILanguageRoster> own(
        static_cast<ILanguageRoster *>(QueryHostInterface(prefs, ILanguageRoster::kDefaultIID)));
    if (!own)
        return kInvalidUID;
    const PMString hostName = InTextUtils::ToPMString(name);
    // The document is asked first, so the copy command runs only for a language it lacks.
    if (const UID found = own->FindLanguage(hostName); found != kInvalidUID)
        return found;
    InterfacePtr<ISessionAppAccess> session(static_cast<ISessionAppAccess *>(
        QueryHostInterface(GetExecutionContextSession(), ISessionAppAccess::kDefaultIID)));
    InterfacePtr<IPMUnknown> workspace(session ? session->QueryWorkspace() : nullptr);
    InterfacePtr<ILanguageRoster> known(
        static_cast<ILanguageRoster *>(QueryHostInterface(workspace.get(), ILanguageRoster::kDefaultIID)));
    InterfacePtr<ILanguageDescription> language(known ? known->QueryLanguage(hostName) : nullptr);
    if (!language)
        return kInvalidUID;
    InterfacePtr<ICommand> copy(CmdUtils::CreateCommand(hostid::kClass_2D08));
    if (!copy)
        return kInvalidUID;
    // The item list names the object that receives the language, and the command's own language
    // interface carries the one to copy. Both have to be set before Process.
    copy->SetItemList(UIDList(UIDRef(db, ::GetUID(prefs))));
    InterfacePtr<ILanguageDescription> data(
        static_cast<ILanguageDescription *>(QueryHostInterface(copy.get(), ILanguageDescription::kDefaultIID)));
    if (!data)
        return kInvalidUID;
    data->SetLanguageFrom(language.get());
    ZTDiscard(InCmdRunner::Process(copy.get(), 0), "a language not copied is not found next, and that is the answer");
    // The UID of the copy is not taken from the command, so the same search is repeated in the
    // document's roster.
    return own->FindLanguage(hostName);
}

// The entries of the nested styles whose style the document has, looked up by name through find;
// a style not found leaves its entry out.
template <class Find> NestedStyleEntryList NestedEntries(const InAttributeNestedStyles &nested, Find &&find) {
    NestedStyleEntryList entries;
    const LBArray2 &names = nested.GetStyles();
    const LBArray2 &texts = nested.GetTexts();
    // The lists are read in pairs and the longer one is cut: three names with two texts give at
    // most two entries. When the style of B in A, B, C is not found, A and C remain, each with its
    // own text.
    for (int32_t i = 0; i < names.GetCount() && i < texts.GetCount(); ++i)
        if (const UID style = find(*names.GetTextAt(i)); style != kInvalidUID)
            entries.push_back(NestedStyleEntry{ToWide(*texts.GetTextAt(i)), style});
    return entries;
}

void AddNested(AttributeBossList &list, const TextAttributeRow &row, const NestedStyleEntryList &entries) {
    // No entries means no attribute at all, not one with an empty list.
    if (entries.empty())
        return;
    AddObject(list, row, [&](IPMUnknown *face) {
        // The two families reach different interfaces with a method of the same name, so the cast
        // has to follow the family.
        if (row.family == kNested)
            static_cast<IAttrNestedStyleEntries *>(face)->SetNestedStyles(entries);
        else
            static_cast<IAttrNestedStyleLookup *>(face)->SetNestedStyles(entries);
        return true;
    });
}

} // namespace in_text_utils_attributes

int32_t InTextDocUtils::ApplyTextAttributes(AttributeBossList &list, const IxAttribute &attribute, IDataBase *db,
                                            IStyleTablesHolder *prefs, IxLayObjErrHandler *errors,
                                            IxLayObjReplaceHandler *names) {
    using namespace in_text_utils_attributes;
    // The attribute's id is the class ID of the host attribute, and the row found by it steers the
    // rest. Every path returns 0: an unknown class, a value of another type or a name that cannot
    // be resolved is no error for the caller, who can learn of a missing font only through the
    // handler.
    const TextAttributeRow *row = FindRow(static_cast<ClassID>(attribute.GetId()));
    if (!row)
        return 0;
    // The swatch resolution decides on the kind itself.
    if (row->family != kSwatch && attribute.GetType() != KindOfFamily(row->family))
        return 0;
    // Past the type test the casts below hold. A Long value whose class belongs to kReal, for
    // example, has already been dropped.
    switch (row->family) {
    case kSwatch: {
        UID swatch = kInvalidUID;
        InDocUtils::GetSwatchAttribute(swatch, attribute, db, prefs, 0, 0, names, errors);
        if (swatch != kInvalidUID)
            AddUID(list, *row, swatch);
        return 0;
    }
    case kFontFamily: {
        const ZTWString &name = static_cast<const IxAttributeIdName &>(attribute).GetName();
        UID family = kInvalidUID;
        // A font counts as found only if the search says so and the UID is valid. The substitute
        // gets one try with a cleared UID and is not itself substituted; if that fails as well,
        // the report carries the name first asked for. Without a handler the attribute is left out
        // silently.
        bool found = InTextDocUtils::FindFontFamily(db, prefs, name, family) && family != kInvalidUID;
        if (!found && errors) {
            ZTWString substitute;
            if (errors->Substitute(kFontKind, name, substitute) != 0) {
                family = kInvalidUID;
                found = InTextDocUtils::FindFontFamily(db, prefs, substitute, family) && family != kInvalidUID;
            }
        }
        if (found)
            AddUID(list, *row, family);
        else if (errors)
            errors->ReportMissing(kFontKind, name);
        return 0;
    }
    case kLanguage: {
        const UID language = FindLanguage(db, prefs, static_cast<const IxAttributeIdName &>(attribute).GetName());
        if (language != kInvalidUID)
            AddUID(list, *row, language);
        return 0;
    }
    case kParagraphStyleRef:
        AddUID(list, *row,
               InStyleUtils::FindTextStyle(db, static_cast<const IxAttributeIdName &>(attribute).GetName(), 1, 1));
        return 0;
    case kCharStyleRef: {
        UID style = kInvalidUID;
        if (FindCharacterStyle(db, prefs, static_cast<const IxAttributeIdName &>(attribute).GetName(), style))
            AddUID(list, *row, style);
        return 0;
    }
    // Names of this family are looked up as they stand in the catalog; the other nested family
    // goes through FindTextStyle. ReadNested follows the same split and escapes names only for the
    // lookup family, so the two sides have to change together.
    case kNested: {
        InterfacePtr<ICharacterStyleCatalog> table(
            static_cast<ICharacterStyleCatalog *>(QueryHostInterface(prefs, ICharacterStyleCatalog::kDefaultIID)));
        if (!table)
            return 0;
        AddNested(list, *row,
                  NestedEntries(static_cast<const InAttributeNestedStyles &>(attribute), [&](const ZTWString &name) {
                      return table->FindByName(InTextUtils::ToPMString(name), 0);
                  }));
        return 0;
    }
    case kNestedByLookup:
        AddNested(list, *row,
                  NestedEntries(static_cast<const InAttributeNestedStyles &>(attribute),
                                [&](const ZTWString &name) { return InStyleUtils::FindTextStyle(db, name, 0, 0); }));
        return 0;
    case kCellStyleRef:
        AddUID(
            list, *row,
            InStyleUtils::FindCellStyleInDatabase(db, static_cast<const IxAttributeIdName &>(attribute).GetName(), 1));
        return 0;
    case kStyleObjectRef:
        return 0;
    default:
        AddObject(list, *row, [&](IPMUnknown *face) { return SetValue(face, row->iid, row->family, attribute); });
        return 0;
    }
}

namespace in_text_utils_attributes {

// A new empty value of the family's kind; null when memory fails.
IxAttribute *MakeValue(int32_t family, int32_t id) {
    // The class made for each family has to be the one ReadValue casts to and the one KindOfFamily
    // names, otherwise a value read here would be refused when it is applied. The id is the class
    // ID from the row.
    switch (family) {
    case kReal:
        return new (std::nothrow) IxAttributeDouble(id);
    case kShort:
        return new (std::nothrow) IxAttributeShort(id);
    case kLong:
    case kClassRef:
        return new (std::nothrow) IxAttributeLong(id);
    case kPoint:
        return new (std::nothrow) IxAttributePoint(id);
    case kFontFace:
        return new (std::nothrow) InAttributeFont(id);
    case kTabs:
        return new (std::nothrow) InAttributeTabs(id);
    case kTableGradient:
        return new (std::nothrow) InAttributeTableGradient(id);
    case kBullet:
        return new (std::nothrow) InAttributeBulletCharacter(id);
    case kNested:
    case kNestedByLookup:
        return new (std::nothrow) InAttributeNestedStyles(id);
    default:
        return new (std::nothrow) IxAttributeIdName(id);
    }
}

// The value of a value family, read from the attribute object's interface.
int32_t ReadValue(const IPMUnknown *face, const TextAttributeRow &row, IxAttribute *&out) {
    using namespace text_attribute_table;
    // Once the value is made, every path hands it to out, together with an error if there was one,
    // so the caller has to deal with it even when the result is not 0. Only a failed allocation
    // leaves out as it was.
    IxAttribute *made = MakeValue(row.family, static_cast<int32_t>(row.cls));
    if (!made)
        return ZTErr::ALLOCERR;
    int32_t result = 0;
    switch (row.family) {
    case kReal: {
        // The starting value is what gets stored if the getter writes nothing for this iid; the
        // number cases below do the same.
        double v = 0;
        GetReal(row.iid, face, v);
        static_cast<IxAttributeDouble *>(made)->SetValue(v);
        break;
    }
    case kShort: {
        int16_t s = 0;
        uint16_t u = 0;
        if (!GetS16(row.iid, face, s) && GetU16(row.iid, face, u))
            s = static_cast<int16_t>(u);
        static_cast<IxAttributeShort *>(made)->SetValue(s);
        break;
    }
    case kLong: {
        int32_t v = 0;
        GetLong(row.iid, face, v);
        static_cast<IxAttributeLong *>(made)->SetValue(v);
        break;
    }
    case kClassRef: {
        ClassID cls = kInvalidClass;
        UID uid = kInvalidUID;
        GetClassuid(row.iid, face, cls, uid);
        static_cast<IxAttributeLong *>(made)->SetValue(static_cast<int32_t>(cls));
        break;
    }
    case kPoint: {
        PMPoint p;
        GetPoint(row.iid, face, p);
        static_cast<IxAttributePoint *>(made)->SetPoint(p.X(), p.Y());
        break;
    }
    case kFontFace: {
        const auto *f = static_cast<const IAttrFontFaceValue *>(face);
        auto *font = static_cast<InAttributeFont *>(made);
        font->SetFontName(InTextUtils::ToWString(f->GetFaceName()));
        font->SetValues(f->GetFaceNumbers(), f->CountFaceNumbers());
        font->SetExtraValue(f->GetFaceShort());
        break;
    }
    case kTabs: {
        const TabStopTable table = static_cast<const IAttrTabStopsValue *>(face)->GetTabStops();
        InTabStopArr stops;
        // The first failure ends the loop, and the array keeps the stops before it. If the third
        // stop cannot be made, the attribute is still given two, and the result is ALLOCERR.
        for (int32_t i = 0; i < table.size() && result == 0; ++i) {
            InTabStop *stop = psys::New<InTabStop>();
            if (!stop) {
                result = ZTErr::ALLOCERR;
                break;
            }
            stop->leader = FromWide(table[i].GetLeader());
            stop->position = table[i].GetPosition();
            stop->alignment = static_cast<int16_t>(table[i].GetAlignment());
            stop->alignOnChar = table[i].GetAlignToChar();
            stop->tbidef = table[i].GetField();
            if (stops.Add(stop) != 0) {
                psys::Delete(stop);
                result = ZTErr::ALLOCERR;
            }
        }
        // What was made so far is still handed out.
        const int32_t set = static_cast<InAttributeTabs *>(made)->SetStops(stops);
        // The earlier error is kept, and the result of SetStops counts only if there was none.
        if (result == 0)
            result = set;
        break;
    }
    case kWideText: {
        WideString text;
        GetWide(row.iid, face, text);
        static_cast<IxAttributeIdName *>(made)->SetName(FromWide(text));
        break;
    }
    case kCString: {
        const auto *f = static_cast<const IAttrByteTextValue *>(face);
        auto *idName = static_cast<IxAttributeIdName *>(made);
        idName->SetName(FromPlatformString(f->GetCString()));
        idName->SetNumber(f->GetCStringNumber());
        break;
    }
    case kHostText: {
        PMString text;
        GetPmstring(row.iid, face, text);
        static_cast<IxAttributeIdName *>(made)->SetName(InTextUtils::ToWString(text));
        break;
    }
    case kTableGradient: {
        const auto *f = static_cast<const IAttrTableGradientValue *>(face);
        auto *g = static_cast<InAttributeTableGradient *>(made);
        const PMPoint start = f->GetGradientStart(kUnitRect);
        g->SetPoint(ZTRealPoint(start.X(), start.Y()));
        g->SetValue1(f->GetGradientLength());
        g->SetValue2(f->GetGradientAngle());
        g->SetValue3(f->GetGradientHiliteLength());
        g->SetValue4(f->GetGradientHiliteAngle());
        break;
    }
    case kBullet: {
        const auto *f = static_cast<const IAttrBulletCharValue *>(face);
        auto *bullet = static_cast<InAttributeBulletCharacter *>(made);
        bullet->SetFirst(f->GetBulletFirst());
        bullet->SetSecond(f->GetBulletSecond());
        break;
    }
    default:
        break;
    }
    out = made;
    return result;
}

// Nested styles: each entry whose style object is a style gives its name (escaped and by its
// full path for the lookup family) with the style's UID, and its text. No entries, no value;
// a failure to append ends the list, and what was made is still handed out.
int32_t ReadNested(const IPMUnknown *face, const TextAttributeRow &row, IDataBase *db, IxAttribute *&out) {
    const NestedStyleEntryList entries = row.family == kNested
                                             ? static_cast<const IAttrNestedStyleEntries *>(face)->GetNestedStyles()
                                             : static_cast<const IAttrNestedStyleLookup *>(face)->GetNestedStyles();
    if (entries.empty())
        return 0;
    auto *nested = new (std::nothrow) InAttributeNestedStyles(static_cast<int32_t>(row.cls));
    if (!nested)
        return ZTErr::ALLOCERR;
    LBArray2 names;
    LBArray2 texts;
    int32_t result = 0;
    for (const NestedStyleEntry &entry : entries) {
        const UIDRef style(db, entry.style);
        // The style description is only tested for presence: an entry whose UID has no style is
        // skipped with its text, so names and texts stay in step.
        InterfacePtr<IPMUnknown> styleFace(InstantiateInterface(style, ITextStyleDescription::kDefaultIID));
        if (!styleFace)
            continue;
        ZTWString name = InStyleUtils::GetStyleName(style, 0);
        if (row.family == kNestedByLookup)
            name = InTextUtils::EscapeText(name);
        result = names.Add(name, static_cast<int32_t>(entry.style));
        // If the text cannot be added, names is one entry longer than texts. NestedEntries stops
        // at the shorter list, so the surplus name is not used there.
        if (result == 0)
            result = texts.Add(FromWide(entry.text), 0);
        if (result != 0)
            break;
    }
    // The initializer runs whatever result holds, so both lists are stored even after an error,
    // while the first error is the one returned.
    if (const int32_t set = nested->SetStyles(names); result == 0)
        result = set;
    if (const int32_t set = nested->SetTexts(texts); result == 0)
        result = set;
    out = nested;
    return result;
}

// Null means that memory failed, which the callers turn into ALLOCERR. The number is the UID in
// each case but the language, which passes its language ID.
IxAttribute *MakeIdName(ClassID cls, UID number, const ZTWString &name) {
    auto *a = new (std::nothrow) IxAttributeIdName(static_cast<int32_t>(cls));
    if (a) {
        a->SetNumber(static_cast<int32_t>(number));
        a->SetName(name);
    }
    return a;
}

// The value of a resource family from the UID the attribute object holds.
int32_t ReadResource(UID uid, const TextAttributeRow &row, IDataBase *db, IxAttribute *&out,
                     IxLayObjReplaceHandler *names) {
    const ClassID cls = row.cls;
    switch (row.family) {
    case kSwatch: {
        // A replacement is looked for under the name the swatch has now. If the handler gives one
        // but the document has no swatch of that name, the original UID is read; without a handler
        // the step is skipped.
        if (names) {
            PMString name;
            if (InterfacePtr<ISwatchRoutines> utils{
                    static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID))})
                utils->GetSwatchName(name, db, uid);
            ZTWString replacement;
            if (names->GetReplacement(kSwatchKind, InTextUtils::ToWString(name), replacement)) {
                const UID found = InDocUtils::FindSwatchByName(db, replacement, 0);
                if (found != kInvalidUID)
                    uid = found;
            }
        }
        return InDocUtils::ReadSwatch(UIDRef(db, uid), out, static_cast<int32_t>(cls));
    }
    // Unlike the style object reference below, these two are not tested for a style description
    // before the attribute is made, and their names are escaped.
    case kParagraphStyleRef:
    case kCellStyleRef:
        out = MakeIdName(cls, uid, InTextUtils::EscapeText(InStyleUtils::GetStyleName(UIDRef(db, uid), 0)));
        return out ? 0 : ZTErr::ALLOCERR;
    // The name comes from reading the whole style, so an error in that read also ends this one and
    // no attribute is made.
    case kCharStyleRef: {
        InTextStyle style;
        const int32_t result = InStyleUtils::ReadTextStyle(UIDRef(db, uid), style, 0);
        if (result != 0)
            return result;
        out = MakeIdName(cls, uid, style.name);
        return out ? 0 : ZTErr::ALLOCERR;
    }
    case kStyleObjectRef: {
        InterfacePtr<IPMUnknown> style(InstantiateInterface(UIDRef(db, uid), ITextStyleDescription::kDefaultIID));
        if (!style)
            return 0;
        out = MakeIdName(cls, uid, InStyleUtils::GetStyleName(UIDRef(db, uid), 0));
        return out ? 0 : ZTErr::ALLOCERR;
    }
    case kFontFamily: {
        // A UID that is no font family gives null and 0, so the attribute is left out without an
        // error.
        InterfacePtr<IFontFamilyDescription> family(static_cast<IFontFamilyDescription *>(
            InstantiateInterface(UIDRef(db, uid), IFontFamilyDescription::kDefaultIID)));
        if (!family)
            return 0;
        PMString name;
        family->GetFamilyName(name);
        out = MakeIdName(cls, uid, InTextUtils::ToWString(name));
        return out ? 0 : ZTErr::ALLOCERR;
    }
    case kLanguage: {
        InterfacePtr<ILanguageDescription> language(uid != kInvalidUID
                                                        ? static_cast<ILanguageDescription *>(InstantiateInterface(
                                                              UIDRef(db, uid), ILanguageDescription::kDefaultIID))
                                                        : nullptr);
        if (!language)
            return 0;
        // The number is the language ID and not the UID, cut to 16 bits without a sign: an ID of
        // -1 is stored as 65535. ApplyTextAttributes finds the language by name and does not use
        // the number.
        out = MakeIdName(cls, static_cast<UID>(static_cast<uint16_t>(language->GetLanguageID())),
                         InTextUtils::ToWString(language->GetLanguageName()));
        return out ? 0 : ZTErr::ALLOCERR;
    }
    default:
        return 0;
    }
}

} // namespace in_text_utils_attributes

int32_t InTextDocUtils::ReadTextAttributes(ClassID cls, const AttributeBossList &list, IDataBase *db,
                                           IxAttribute *&attribute, int32_t &paragraph, IxLayObjReplaceHandler *names) {
    using namespace in_text_utils_attributes;
    // Both outputs are reset first, because a null attribute with 0 is how the function says that
    // there is nothing to use: the class is no text attribute, has no row, or its value is empty
    // or unresolved.
    attribute = nullptr;
    paragraph = 0;
    if (InterfacePtr<IParagraphFlagValue> flag{
            static_cast<IParagraphFlagValue *>(list.QueryByClassID(cls, kParagraphFlag))}) {
        paragraph = flag->GetParagraphFlag();
    } else {
        InterfacePtr<IPMUnknown> table(list.QueryByClassID(cls, kTableAttribute));
        if (!table)
            return 0;
    }
    const TextAttributeRow *row = FindRow(cls);
    if (!row)
        return 0;
    InterfacePtr<IPMUnknown> face(list.QueryByClassID(cls, row->iid));
    // The row promises this interface, so an object without it is an error, unlike a class without
    // a row.
    if (!face)
        return ZTErr::ALLOCERR;
    // Families that hold a UID are resolved to names through the database, nested styles are lists
    // of their own, and the rest are read straight from the interface. A family new to the table
    // falls to ReadValue unless it is named here.
    switch (row->family) {
    case kSwatch:
    case kFontFamily:
    case kLanguage:
    case kParagraphStyleRef:
    case kCellStyleRef:
    case kCharStyleRef:
    case kStyleObjectRef: {
        UID uid = kInvalidUID;
        text_attribute_table::GetUid(row->iid, face.get(), uid);
        return ReadResource(uid, *row, db, attribute, names);
    }
    case kNested:
    case kNestedByLookup:
        return ReadNested(face.get(), *row, db, attribute);
    default:
        return ReadValue(face.get(), *row, attribute);
    }
}

int32_t InTextDocUtils::ReadTextAttributeIntoRuns(ClassID cls, const AttributeBossList &list, int32_t start,
                                                  int32_t end, InStoryThread &thread, IDataBase *db, int32_t options,
                                                  IxLayObjReplaceHandler *names) {
    IxAttribute *attribute = nullptr;
    int32_t paragraph = 0;
    // ReadTextAttributes can return an error together with a value, such as a tab list that is cut
    // short. Deleting null is harmless, so no test is needed.
    if (const int32_t result = ReadTextAttributes(cls, list, db, attribute, paragraph, names); result != 0) {
        // A value made before the failure does not go into the runs.
        delete attribute;
        return result;
    }
    if (!attribute)
        return 0;
    // The paragraph flag is passed on with the value, and options takes the place that
    // kReplaceAttribute has in AddOwnAttributeRuns. The value is not freed here after the call.
    return InStoryUtils::AddAttributeToRuns(thread, start, end, attribute, paragraph, options);
}
