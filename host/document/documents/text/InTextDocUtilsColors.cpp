// Which colours an attribute list or a style uses, judged against a list of colour names.
#include <algorithm>
#include <iterator>

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "host/core/InHostInterface.h"
#include "host/core/InTextUtils.h"
#include "host/document/documents/common/InTextDocUtils.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/text/InTextAttributeValues.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_text_utils_colors {

// The kind steers CheckAttributeColors: None is passed over, Gradient counts as outside without
// its value being read, Colour is judged by swatch and name, and Tint by its number alone.
enum class Kind { None, Colour, Tint, Gradient };

// Look's answer for one attribute class. The iid is the interface to query on that attribute and
// also what the value getter is told; it is 0 for None and Gradient, which leave the loop before
// any query.
struct Looked {
    Kind kind;
    PMIID iid;
};

constexpr ClassID kTextColours[] = {0x1B01, 0x1B12, 0x1B4C, 0x1B53, 0x1B77, 0x1B7B, 0x1B8D, 0x1B8E,
                                    0x1B96, 0x1B97, 0x4240, 0x4243, 0x4257, 0x425A, 0x1A405};
constexpr ClassID kTextTints[] = {0x1B41, 0x1B42, 0x1B4E, 0x1B55, 0x1B78, 0x1B7C, 0x1B90,
                                  0x1B93, 0x1B99, 0x1B9C, 0x4241, 0x4244, 0x4258, 0x425B};
constexpr ClassID kTableColours[] = {0xB635,  0xB638,  0xB63D,  0xB649,  0xB64A,  0xB64B,  0xB64C,  0xB654,  0xB657,
                                     0xB65A,  0xB65D,  0xB67B,  0xB67C,  0xB67F,  0xB680,  0xB684,  0xB685,  0xB68A,
                                     0xB68B,  0xB6DA,  0x10420, 0x10421, 0x10422, 0x10423, 0x10424, 0x10427, 0x10428,
                                     0x10429, 0x1042A, 0x1042B, 0x1042C, 0x1042D, 0x1042E, 0x1042F, 0x10430};
constexpr ClassID kTableTints[] = {0xB63E,  0xB6DB,  0x1040F, 0x10410, 0x10411, 0x10412, 0x10413, 0x10416, 0x10417,
                                   0x10418, 0x10419, 0x1041A, 0x1041B, 0x1041C, 0x1041D, 0x1041E, 0x1041F};
constexpr ClassID kGradients[] = {0xB6CD, 0xB6CE};

// The line a colour or tint belongs to, and the class of the attribute that gives its type.
struct LineType {
    // In the table rows first is the tint and second the colour; in the 0x1Bxx text rows it is the
    // other way round. The search accepts a match on either, so the order within a row does not
    // matter.
    ClassID first;
    ClassID second;
    // The number of this class also decides how the type is read: IsLineSwitchedOff takes 0x1B00
    // to 0x1BFF as text lines and everything else as table lines. A new row has to fit that split.
    ClassID type;
};
constexpr LineType kLineTypes[] = {
    {0x1040F, 0x10420, 0xB64D}, {0x10410, 0x10421, 0xB64E}, {0x10411, 0x10422, 0xB64F}, {0x10412, 0x10423, 0xB650},
    {0x10413, 0x10424, 0xB6D9}, {0x10416, 0x10427, 0xB65F}, {0x10417, 0x10428, 0xB660}, {0x10418, 0x10429, 0xB655},
    {0x10419, 0x1042A, 0xB658}, {0x1041A, 0x1042B, 0xB65B}, {0x1041B, 0x1042C, 0xB65E}, {0x1041C, 0x1042D, 0xB688},
    {0x1041D, 0x1042E, 0xB689}, {0x1041E, 0x1042F, 0xB68E}, {0x1041F, 0x10430, 0xB68F}, {0x1B77, 0x1B78, 0x1B71},
    {0x1B7B, 0x1B7C, 0x1B72},   {0x1B8E, 0x1B90, 0x1B95},   {0x1B97, 0x1B99, 0x1B9D},
};
// The type that switches a line off.
constexpr int32_t kLineOff = 0x5A29;

// The array length is deduced from the argument, so a list can grow without a count to keep in
// step. The search is linear and needs no sorting.
template <size_t N> bool In(const ClassID (&classes)[N], ClassID cls) {
    return std::find(std::begin(classes), std::end(classes), cls) != std::end(classes);
}

// Sorts a class by the lists above. No class stands in two of them, so the order of the tests does
// not affect the answer. For example 0xB6B0 is in no list but falls in the tint range, giving Tint
// with 0xB614, while an unknown class gives None.
Looked Look(ClassID cls) {
    if (In(kTextColours, cls))
        return {Kind::Colour, 0x1B01};
    if (In(kTextTints, cls))
        return {Kind::Tint, 0x1B06};
    if (In(kTableColours, cls))
        return {Kind::Colour, 0xB61C};
    // 0xB6A8 to 0xB6B9 run through.
    if (In(kTableTints, cls) || (cls >= 0xB6A8 && cls <= 0xB6B9))
        return {Kind::Tint, 0xB614};
    if (In(kGradients, cls))
        return {Kind::Gradient, 0};
    return {Kind::None, 0};
}

} // namespace in_text_utils_colors

// Tells whether the line that a colour or tint class belongs to has its type set to kLineOff in
// the same list. A null list, a class that belongs to no line and a list without the type
// attribute all answer false, so the colour is then still judged.
bool InTextDocUtils::IsLineSwitchedOff(const AttributeBossList *list, ClassID cls) {
    using namespace in_text_utils_colors;
    if (!list)
        return false;
    // Colour and tint of one line share a row: 0x10420 and 0x1040F both lead to the type class
    // 0xB64D.
    const auto *line = std::find_if(std::begin(kLineTypes), std::end(kLineTypes),
                                    [cls](const LineType &l) { return l.first == cls || l.second == cls; });
    if (line == std::end(kLineTypes))
        return false;
    // The type is read through its own value interface: a 32-bit type for the text lines, a class
    // reference for the table lines.
    if (line->type >= 0x1B00 && line->type < 0x1C00) {
        InterfacePtr<IAttrRuleTypeValue> type(
            static_cast<IAttrRuleTypeValue *>(list->QueryByClassID(line->type, IAttrRuleTypeValue::kDefaultIID)));
        // The type may be absent from the list, since a list need not carry every attribute; only
        // a type that is present and equal to kLineOff switches the line off.
        return type && type->GetLongValue() == kLineOff;
    }
    InterfacePtr<IAttrClassRefValue> type(
        static_cast<IAttrClassRefValue *>(list->QueryByClassID(line->type, IAttrClassRefValue::kDefaultIID)));
    if (!type)
        return false;
    // The call needs a UID to write to; only the class it returns is compared.
    UID ignored = kInvalidUID;
    return static_cast<int32_t>(type->GetClassUIDValue(ignored)) == kLineOff;
}

// Sorts the classes of one list into outside and inside and always returns 0, so callers read the
// result from the two arrays. Classes in skip are left out. The arrays are added to, never cleared
// here.
int32_t InTextDocUtils::CheckAttributeColors(IDataBase *db, UID none, UID black, const AttributeBossList &list,
                                             const ZTKeyArr &skip, const LBArray2 &names, ZTKeyArr &outside,
                                             ZTKeyArr &inside) {
    using namespace in_text_utils_colors;
    InterfacePtr<ISwatchRoutines> swatches(
        static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
    // One class in outside settles the matter, so the loop ends there and inside may hold only
    // part of the list. If outside already has an entry on the way in, nothing is examined.
    for (int32_t i = 0; i < list.CountBosses() && outside.GetCount() == 0; ++i) {
        const ClassID cls = list.GetClassN(i);
        const Looked looked = Look(cls);
        if (looked.kind == Kind::None || skip.Find(static_cast<int32_t>(cls)) >= 0)
            continue;
        // This has to come before the query below, because a gradient has no iid to query with. It
        // also comes before the line check, so a gradient is outside whatever the line types say.
        if (looked.kind == Kind::Gradient) {
            (void)outside.Add(static_cast<int32_t>(cls));
            continue;
        }
        // A line that is not drawn shows no colour, so neither its colour nor its tint is judged.
        if (IsLineSwitchedOff(&list, cls))
            continue;
        InterfacePtr<IPMUnknown> face(list.QueryByClassID(cls, looked.iid));
        if (!face)
            continue;
        if (looked.kind == Kind::Colour) {
            UID swatch = kInvalidUID;
            text_attribute_table::GetUid(looked.iid, face.get(), swatch);
            // Without a swatch there is nothing to compare, and the class goes into neither array.
            if (swatch == kInvalidUID)
                continue;
            PMString hostName;
            // Without the swatch routines the name stays empty and the swatch is still passed on
            // to the checks.
            if (swatches)
                swatches->GetSwatchName(hostName, db, swatch);
            const ZTWString name = InTextUtils::ToWString(hostName);
            // These are two separate questions, not one and its opposite: a colour that answers no
            // to both is recorded nowhere.
            if (InDocUtils::IsColorOutsideList(swatch, 100.0, name, none, black, names))
                (void)outside.Add(static_cast<int32_t>(cls));
            else if (InDocUtils::IsColorInList(swatch, 100.0, name, none, black, names))
                (void)inside.Add(static_cast<int32_t>(cls));
            continue;
        }
        double tint = 0;
        text_attribute_table::GetReal(looked.iid, face.get(), tint);
        // Only a tint strictly between 0 and 100 counts as outside, with a margin of 1e-8 for
        // rounding: 50 is outside, while 0, 100 and any negative value pass. A tint never adds to
        // inside.
        if (tint > 1e-8 && tint < 100.0 - 1e-8)
            (void)outside.Add(static_cast<int32_t>(cls));
    }
    return 0;
}

// Judges a list with nothing skipped.
int32_t InTextDocUtils::CheckListColors(IDataBase *db, UID none, UID black, const AttributeBossList &list,
                                        const LBArray2 &names, ZTKeyArr &outside, ZTKeyArr &inside) {
    return CheckAttributeColors(db, none, black, list, ZTKeyArr(), names, outside, inside);
}

// Judges a style together with the styles it is based on, ancestors first. CheckBaseStyleColors
// calls back into this method, so the walk climbs until a style has no base or the base cannot be
// opened. skip applies to this style's own attributes only; the ancestors are checked with an
// empty one.
int32_t InTextDocUtils::CheckStyleColors(IDataBase *db, UID none, UID black, const UIDRef &style, const ZTKeyArr &skip,
                                         const LBArray2 &names, ZTKeyArr &outside, ZTKeyArr &inside) {
    IDataBase *styles = style.GetDataBase();
    if (!styles || style.GetUID() == kInvalidUID)
        return 0;
    InterfacePtr<ITextStyleDescription> info(
        static_cast<ITextStyleDescription *>(styles->Instantiate(style.GetUID(), ITextStyleDescription::kDefaultIID)));
    if (info) {
        // The base is a UID in the style's own database, which need not be db, so it is opened and
        // passed on with styles.
        const UID base = info->GetBasedOnUID();
        InterfacePtr<ITextStyleDescription> baseInfo(
            base != kInvalidUID
                ? static_cast<ITextStyleDescription *>(styles->Instantiate(base, ITextStyleDescription::kDefaultIID))
                : nullptr);
        if (baseInfo) {
            if (const int32_t rc = CheckBaseStyleColors(db, none, black, UIDRef(styles, base), names, outside, inside);
                rc != 0)
                return rc;
            // A base that already uses a colour outside the list decides the answer, and the
            // style's own attributes are not read.
            if (outside.GetCount() > 0)
                return 0;
        }
    }
    InterfacePtr<ITextStyleAttributeSet> own(static_cast<ITextStyleAttributeSet *>(
        styles->Instantiate(style.GetUID(), ITextStyleAttributeSet::kDefaultIID)));
    // A style without an attribute set adds nothing of its own; what its bases put into inside
    // stays.
    if (!own)
        return 0;
    return CheckAttributeColors(db, none, black, own->GetAttributeList(), skip, names, outside, inside);
}

int32_t InTextDocUtils::CheckBaseStyleColors(IDataBase *db, UID none, UID black, const UIDRef &style,
                                             const LBArray2 &names, ZTKeyArr &outside, ZTKeyArr &inside) {
    return CheckStyleColors(db, none, black, style, ZTKeyArr(), names, outside, inside);
}
