// A page item's graphic attributes read back into their values: the fixed list of the graphic
// attributes and the open list of its graphic style, leaving out what the applied object style
// gives anyway.
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/core/InLayObjUtils.h"
#include "host/document/documents/common/InLayObjDocUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/document/documents/styles/InObjectStyleAttrFilter.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "host/values/graphics/InXPGraphicAttribute.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeShort.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_lay_obj_utils_read_attributes {

// A bit of the flags rather than a whole value: flags 3 turns the comparison off as well, since 3
// & 2 is 2. Both readers below test it with a mask.
constexpr int32_t kNoStyleComparison = 2;
// The one category under which MapAttributeName looks up names, whether the value is an id name, a
// colour or a gradient.
constexpr int32_t kColorCategory = 4;
constexpr ClassID kStrokeGradientCategory = 0x1B93C;
constexpr ClassID kFillGradientCategory = 0x1B93B;
constexpr ClassID kShadowColor = 0x10837;

// Selects the InDocUtils copy routine for a row in ReadGraphicAttributes. A new kind needs its own
// case there, otherwise its rows pass through the switch without being read.
enum Kind { kColour, kReal, kPoint, kShort, kLong, kStrokeType, kDashValues };
// When a row is read and what it is compared with: the style's value when it defines the key
// class, or when it enables the gradient category of the stroke's or the fill's gradient.
enum Group { kAlways, kStrokeGradient, kFillGradient, kFillGradientAngle };

// cls is the attribute that is read, key the class the style is asked about. StyleFor uses key
// just for kAlways and kFillGradientAngle; the rows of the other two groups leave it 0 because a
// category decides for them.
struct Row {
    ClassID cls;
    Kind kind;
    Group group;
    ClassID key;
};

// The stroke weight is compared when the style defines the stroke weight (not the gap colour).
constexpr Row kRows[] = {
    {0x6E64, kColour, kAlways, 0x6E64},     {0x6E68, kColour, kAlways, 0x6E68},
    {0x6E89, kColour, kAlways, 0x6E89},     {0x5524, kReal, kStrokeGradient, 0},
    {0x5525, kReal, kStrokeGradient, 0},    {0x5526, kPoint, kStrokeGradient, 0},
    {0x5527, kReal, kStrokeGradient, 0},    {0x5528, kReal, kStrokeGradient, 0},
    {0x5529, kReal, kStrokeGradient, 0},    {0x551E, kReal, kFillGradientAngle, 0x551E},
    {0x551F, kReal, kFillGradient, 0},      {0x5520, kPoint, kFillGradient, 0},
    {0x5521, kReal, kFillGradient, 0},      {0x5522, kReal, kFillGradient, 0},
    {0x5523, kReal, kFillGradient, 0},      {0x6E65, kReal, kAlways, 0x6E65},
    {0x6E6D, kReal, kAlways, 0x6E6D},       {0x6E6A, kShort, kAlways, 0x6E6A},
    {0x6E67, kShort, kAlways, 0x6E67},      {0x6E6B, kLong, kAlways, 0x6E6B},
    {0x6E6C, kLong, kAlways, 0x6E6C},       {0x6E6E, kStrokeType, kAlways, 0x6E6E},
    {0x5A35, kDashValues, kAlways, 0x5A35}, {0x6E71, kLong, kAlways, 0x6E71},
    {0x6E72, kLong, kAlways, 0x6E72},       {0x6E69, kReal, kAlways, 0x6E69},
    {0x6E66, kReal, kAlways, 0x6E66},       {0x6E73, kShort, kAlways, 0x6E73},
    {0x6E78, kShort, kAlways, 0x6E78},      {0x6E8A, kReal, kAlways, 0x6E8A},
    {0x6E8B, kShort, kAlways, 0x6E8B},      {0x6E8C, kLong, kAlways, 0x6E8C},
    {0x6E8F, kLong, kAlways, 0x6E8F},       {0x6E90, kLong, kAlways, 0x6E90},
    {0x6E91, kLong, kAlways, 0x6E91},       {0x6E6F, kLong, kAlways, 0x6E6F},
    {0x6E92, kReal, kAlways, 0x6E92},       {0x6E93, kReal, kAlways, 0x6E93},
    {0x6E94, kReal, kAlways, 0x6E94},       {0x6E70, kReal, kAlways, 0x6E70},
};

// A 32-bit value the host keeps either as a number or as a class value: whichever it answers.
int32_t CopyLong(const IGraphicStyleState *source, const IGraphicStyleState *reference, ClassID cls,
                 IxAttributeStorage &target) {
    // A result of 0 means no error, not that a value was found, so the class form is still tried
    // afterwards. A failure here ends the read before the second form is touched.
    if (const int32_t rc = InDocUtils::CopyLongAttribute(source, reference, cls, target); rc != 0)
        return rc;
    return InDocUtils::CopyIdAttribute(source, reference, cls, target);
}

// Null tells the copy routine that there is no style value to compare with. The fill gradient
// angle falls to the default case: 0x551E is judged by whether the style defines 0x551E itself,
// while its neighbour 0x551F is judged by the fill gradient category. The default case doesn't
// look at compare; it relies on what a filter without Init answers.
IGraphicStyleState *StyleFor(const Row &row, const InObjectStyleAttrFilter &filter, bool compare) {
    switch (row.group) {
    case kStrokeGradient:
        return compare && filter.HasCategory(kStrokeGradientCategory) ? filter.GetStyle() : nullptr;
    case kFillGradient:
        return compare && filter.HasCategory(kFillGradientCategory) ? filter.GetStyle() : nullptr;
    default:
        return filter.GetStyleIfDefined(row.key);
    }
}

// Asks for the interface by Face's own id, which is what makes the static_cast valid. The pointer
// takes over the reference that Instantiate hands out. A null database or an invalid UID, such as
// an item without an applied style, gives a null pointer for the callers to test.
template <class Face> InterfacePtr<Face> At(IDataBase *db, UID uid) {
    return InterfacePtr<Face>(db && uid != kInvalidUID ? static_cast<Face *>(db->Instantiate(uid, Face::kDefaultIID))
                                                       : nullptr);
}

} // namespace in_lay_obj_utils_read_attributes

// Renames the value in place. Null is accepted for both arguments, so callers can pass the result
// of FindAttribute directly even when the item has no such attribute. Types without a name are
// left alone.
void InLayObjDocUtils::MapAttributeName(IxAttribute *value, IxLayObjReplaceHandler *translator) {
    if (!value || !translator)
        return;
    ZTWString name;
    switch (value->GetType()) {
    case IxAttributeType::IdName:
        name = static_cast<IxAttributeIdName *>(value)->GetName();
        break;
    case IxAttributeType::Color:
        name = static_cast<InAttributeColor *>(value)->GetName();
        break;
    case IxAttributeType::Gradient:
        name = static_cast<InAttributeGradient *>(value)->GetName();
        break;
    default:
        return;
    }
    ZTWString replaced;
    // 0 means the handler has no replacement, and the old name stays.
    if (translator->GetReplacement(in_lay_obj_utils_read_attributes::kColorCategory, name, replaced) == 0)
        return;
    switch (value->GetType()) {
    case IxAttributeType::IdName:
        static_cast<IxAttributeIdName *>(value)->SetName(replaced);
        break;
    case IxAttributeType::Color:
        static_cast<InAttributeColor *>(value)->SetName(replaced);
        break;
    // This can only be a gradient: the first switch has already returned for any type other than
    // the three named ones.
    default:
        static_cast<InAttributeGradient *>(value)->SetName(replaced);
        break;
    }
}

// Walks kRows in order and copies each attribute from the item's state into value, with the
// style's state as reference where StyleFor gives one. A failed copy empties value and ends the
// read.
int32_t InLayObjDocUtils::ReadGraphicAttributes(const IxUIDRef &item, InGraphicAttribute &value, int32_t flags,
                                                IxLayObjReplaceHandler *translator) {
    using namespace in_lay_obj_utils_read_attributes;
    const UIDRef ref = IxUIDRefToUIDRef(item);
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<IGraphicStyleState> state = At<IGraphicStyleState>(db, ref.GetUID());
    InterfacePtr<IAppliedObjectStyle> applied = At<IAppliedObjectStyle>(db, ref.GetUID());
    // An item without graphic state or applied style is not an error: the result is 0 and value
    // stays as the caller passed it.
    if (!state || !applied)
        return 0;
    const UID style = applied->GetAppliedStyle();
    InterfacePtr<IGraphicStyleState> styleState = At<IGraphicStyleState>(db, style);
    const bool compare = (flags & kNoStyleComparison) == 0;
    // The filter receives a bare pointer to the style's state. styleState is declared earlier and
    // so is released after the filter is gone; keep that order.
    InObjectStyleAttrFilter filter;
    if (compare)
        if (const int32_t rc = filter.Init(db, style, styleState.get()); rc != 0)
            return rc;
    // Set by the colour rows and read by the gradient rows, so the colour rows must stay ahead of
    // the gradient rows in kRows. With the order reversed both would still be 0 and the gradient
    // details would be skipped.
    int32_t strokeGradient = 0;
    int32_t fillGradient = 0;
    int32_t rc = 0;
    for (const Row &row : kRows) {
        // Gradient details are read just when the matching colour turned out to be a gradient.
        // With a plain stroke and a gradient fill, 0x5524 to 0x5529 are skipped and 0x551E to
        // 0x5523 are read.
        if ((row.group == kStrokeGradient && !strokeGradient) ||
            ((row.group == kFillGradient || row.group == kFillGradientAngle) && !fillGradient))
            continue;
        const IGraphicStyleState *reference = StyleFor(row, filter, compare);
        switch (row.kind) {
        case kColour: {
            // Fresh for each colour row, so one colour's answer can't leak into the next. The
            // answer for a colour that is neither stroke nor fill is dropped.
            int32_t gradient = 0;
            rc = InDocUtils::CopyColorAttribute(state.get(), reference, row.cls, value, db, &gradient);
            if (row.cls == InGraphicAttribute::kStrokeColor)
                strokeGradient = gradient;
            else if (row.cls == InGraphicAttribute::kFillColor)
                fillGradient = gradient;
            break;
        }
        case kReal:
            rc = InDocUtils::CopyRealAttribute(state.get(), reference, row.cls, value);
            break;
        case kPoint:
            rc = InDocUtils::CopyPointAttribute(state.get(), reference, row.cls, value);
            break;
        case kShort:
            rc = InDocUtils::CopyShortAttribute(state.get(), reference, row.cls, value);
            break;
        case kLong:
            rc = CopyLong(state.get(), reference, row.cls, value);
            break;
        case kStrokeType:
            rc = InDocUtils::CopyStrokeTypeAttribute(state.get(), reference, row.cls, value, db, flags);
            break;
        case kDashValues:
            rc = InDocUtils::CopyDashValuesAttribute(state.get(), reference, row.cls, value);
            break;
        }
        // The caller gets either the full set or an empty one, never the rows read before the
        // failure. The result of Clear is ignored so that the first error is the one returned.
        if (rc != 0) {
            (void)value.Clear();
            return rc;
        }
    }
    // Reached only when every row went through, and set even if no attribute differed from the
    // style.
    value.SetPerCornerOptions(true);
    if (translator)
        for (const int32_t cls :
             {InGraphicAttribute::kStrokeColor, InGraphicAttribute::kFillColor, InGraphicAttribute::kGapColor})
            MapAttributeName(value.FindAttribute(cls), translator);
    return 0;
}

// Here the item's own list decides what is read, not a fixed table, and the style's state is the
// reference without a filter in between.
int32_t InLayObjDocUtils::ReadAttributeList(const IxUIDRef &item, InXPGraphicAttribute &value, int32_t flags,
                                            IxLayObjReplaceHandler *translator) {
    using namespace in_lay_obj_utils_read_attributes;
    const UIDRef ref = IxUIDRefToUIDRef(item);
    IDataBase *db = ref.GetDataBase();
    InterfacePtr<IGraphicStyleState> state = At<IGraphicStyleState>(db, ref.GetUID());
    InterfacePtr<IItemOpenAttrList> list(state ? state->QueryStyleAttributeList() : nullptr);
    InterfacePtr<IAppliedObjectStyle> applied = At<IAppliedObjectStyle>(db, ref.GetUID());
    if (!list || !applied)
        return 0;
    // Without comparison the style stays null, so each copy below gets a null reference.
    InterfacePtr<IGraphicStyleState> style((flags & kNoStyleComparison) == 0
                                               ? At<IGraphicStyleState>(db, applied->GetAppliedStyle())
                                               : InterfacePtr<IGraphicStyleState>());
    InterfacePtr<IGraphicAttrListRoutines> utils(
        static_cast<IGraphicAttrListRoutines *>(UtilsBoss::QueryUtils(IGraphicAttrListRoutines::kDefaultIID)));
    std::vector<AttributeListEntry> entries;
    if (!utils || !utils->GetEntries(list.get(), entries))
        return 0;
    // Once the item's own light is switched on, its lighting values are kept in full.
    constexpr ClassID kLightSwitch = 0x2A95;
    bool ownLight = false;
    int32_t rc = 0;
    for (const AttributeListEntry &entry : entries) {
        if (entry.cls == 13 || entry.cls == 14)
            continue;
        // Two numbers are in play: entry.cls is the number in the list, used for the skips and the
        // lighting range, and cls is the attribute class it maps to, used for reading and as the
        // id of the stored value.
        const ClassID cls = utils->GetAttributeClass(entry.cls);
        // With the switch 0x2A95 on, entries 0x2A96 to 0x2A9D lose their reference, so a lighting
        // value equal to the style's is kept too. This works only for entries that come after the
        // switch in the list.
        const IGraphicStyleState *reference =
            ownLight && entry.cls >= 0x2A96 && entry.cls <= 0x2A9D ? nullptr : style.get();
        // The entry's type picks the copy routine; types 3 to 13 all go through CopyLong. A type
        // outside 0 to 15 copies nothing and rc keeps the 0 of the previous round.
        if (entry.type == 0)
            rc = InDocUtils::CopyColorAttribute(state.get(), reference, cls, value, db, nullptr);
        else if (entry.type == 1)
            rc = InDocUtils::CopyShortAttribute(state.get(), reference, cls, value);
        else if (entry.type == 2)
            rc = InDocUtils::CopyRealAttribute(state.get(), reference, cls, value);
        else if (entry.type >= 3 && entry.type <= 13)
            rc = CopyLong(state.get(), reference, cls, value);
        else if (entry.type == 14)
            rc = InDocUtils::CopyStopTableAttribute(state.get(), reference, cls, value);
        else if (entry.type == 15)
            rc = InDocUtils::CopyPointAttribute(state.get(), reference, cls, value);
        if (rc != 0) {
            (void)value.Clear();
            return rc;
        }
        const IxAttributeArr &stored = value.GetList();
        // Shows whether the switch was really stored. If the copy left it out, the last attribute
        // has another id and ownLight stays as it was.
        const IxAttribute *last = stored.GetCount() > 0 ? stored.GetAttribute(stored.GetCount() - 1) : nullptr;
        if (entry.cls == kLightSwitch && entry.type == 1 && last && last->GetId() == static_cast<int32_t>(cls) &&
            last->GetType() == IxAttributeType::Short)
            ownLight = static_cast<const IxAttributeShort *>(last)->GetValue() != 0;
    }
    if (translator)
        MapAttributeName(value.FindAttribute(static_cast<int32_t>(kShadowColor)), translator);
    return 0;
}

int32_t InLayObjDocUtils::GetOpacityPercent(const IxUIDRef &item, int16_t &opacity) {
    using namespace in_lay_obj_utils_read_attributes;
    // The host's transparency attribute: the opacity in percent.
    constexpr int32_t kOpacity = 0x10816;
    // Set before the read, so a failed read or an item without the attribute reports full opacity.
    opacity = 100;
    InXPGraphicAttribute attributes;
    // Read without style comparison, since an opacity equal to the style's would otherwise be left
    // out and be taken for 100.
    if (const int32_t rc = ReadAttributeList(item, attributes, kNoStyleComparison, nullptr))
        return rc;
    double value = 100.0;
    // Clamping comes before the cast, which keeps the number within int16_t: 130 gives 100, -5
    // gives 0, and 49.5 rounds to 50.
    if (attributes.GetDoubleAttribute(kOpacity, &value))
        opacity = static_cast<int16_t>(std::lround(std::clamp(value, 0.0, 100.0)));
    return 0;
}
