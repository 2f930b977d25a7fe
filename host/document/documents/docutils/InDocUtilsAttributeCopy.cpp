// A page item's graphic attributes copied into interchange attributes, one value kind per member,
// leaving out what a reference (the applied object style's attributes) holds anyway.
#include "host/document/documents/common/InDocUtils.h"

#include <cmath>
#include <functional>

#include "base/io/file/DoubleArr.h"
#include "ix/objects/InErrors.h"
#include "host/core/InTextUtils.h"
#include "host/values/graphics/InAttributeColor.h"
#include "host/values/graphics/InAttributeDashStroke.h"
#include "host/values/graphics/InAttributeDashedValues.h"
#include "host/values/graphics/InAttributeGradient.h"
#include "host/values/graphics/InAttributeGradientStops.h"
#include "host/values/graphics/InAttributeStripeStroke.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InGradientData.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeStorage.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/UtilsBoss.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_doc_utils_attribute_copy {

// Absolute, not relative, so it means the same at every magnitude. Real numbers, point
// coordinates, dash lengths and stop values are compared with it, while whole numbers, class ids
// and UIDs must match exactly.
constexpr double kTolerance = 1e-8;
constexpr ClassID kDashClasses[] = {0x5A43, 0x5A5C};
constexpr ClassID kStripeClass = 0xB016;
// Only a stroke of this type carries dash values of its own.
constexpr ClassID kDashValuesStroke = 0x5A2A;

// The comparison is strict. 0.5 and 0.500000001 differ by 1e-9 and count as equal, while 0.5 and
// 0.5000001 differ by 1e-7 and do not.
bool Near(double a, double b) {
    return std::fabs(a - b) < kTolerance;
}

// The attribute of the class as the value interface, counted; null without it.
template <class Face> InterfacePtr<Face> Value(const IGraphicStyleState *list, ClassID cls) {
    // A null list is accepted and gives a null pointer, so callers may pass no reference at all,
    // and every attribute the source has then counts as different. The cast relies on the query
    // asking for exactly the IID that belongs to Face.
    return InterfacePtr<Face>(list ? static_cast<Face *>(list->QueryAttribute(cls, Face::kDefaultIID)) : nullptr);
}

// A single value of the source, written unless the reference holds the same.
template <class Face, class Read, class Same, class Write>
int32_t CopyUnlessReferenceHolds(const IGraphicStyleState *source, const IGraphicStyleState *reference, ClassID cls,
                                 Read read, Same same, Write write) {
    // An attribute the source lacks is no error: the result is 0 and the target stays as it was.
    // Callers therefore can't tell from a 0 whether something was written.
    InterfacePtr<Face> value = Value<Face>(source, cls);
    if (!value)
        return 0;
    const auto held = read(*value);
    // The value is left out only when the reference has the attribute and its value matches. A
    // reference without the attribute does not count as holding a default, so the source value is
    // written.
    if (InterfacePtr<Face> other = Value<Face>(reference, cls); other && same(read(*other), held))
        return 0;
    return write(held);
}

// The target's attribute of the class, made of the kind when missing; null (with the code of a
// failed add) when it cannot be had or is of another kind.
template <class Attribute> Attribute *Target(IxAttributeStorage &target, int32_t type, ClassID cls, int32_t &rc) {
    IxAttribute *found = nullptr;
    // The class id is the key in the target, so an attribute already stored under it can come back
    // with its old content. Callers must empty lists before they fill them.
    rc = target.FindOrCreate(type, static_cast<int32_t>(cls), found);
    // The type check is what makes the downcast below valid. On a mismatch rc is still 0, so
    // callers that return rc on null report success and leave the existing attribute alone.
    if (rc != 0 || !found || found->GetType() != type)
        return nullptr;
    return static_cast<Attribute *>(found);
}

// Narrows to the precision in which the dash values are stored. Near 1000 a float steps by about
// 0.00006, so 1000.0 and 1000.00001 become the same number here although Near would tell them
// apart.
float Single(double value) {
    return static_cast<float>(value);
}

// Replaces the content rather than appending: a target holding 3, 3 that receives 6, 2, 1 ends as
// 6, 2, 1. The two arrays must be different objects, because the target is emptied before the
// source is read. A failed add ends the copy at once, with the earlier values already in place.
int32_t CopyValues(DoubleArr &to, const DoubleArr &from) {
    to.SetSize(0);
    for (int32_t i = 0; i < from.GetCount(); ++i)
        if (const int32_t rc = to.Add(from.GetAt(i)); rc != 0)
            return rc;
    return 0;
}

} // namespace in_doc_utils_attribute_copy

int32_t InDocUtils::CopyRealAttribute(const IGraphicStyleState *source, const IGraphicStyleState *reference,
                                      ClassID cls, IxAttributeStorage &target) {
    using namespace in_doc_utils_attribute_copy;
    // Read, compare and write are handed in as lambdas, and the shared template decides whether
    // the write runs. A source of 0.5 against a reference of 0.500000001 writes nothing. A
    // non-zero result can only come from the target's setter.
    return CopyUnlessReferenceHolds<IAttrDoubleValue>(
        source, reference, cls, [](IAttrDoubleValue &value) { return value.GetReal(); }, Near,
        [&](double value) { return target.SetDouble(static_cast<int32_t>(cls), value); });
}

int32_t InDocUtils::CopyPointAttribute(const IGraphicStyleState *source, const IGraphicStyleState *reference,
                                       ClassID cls, IxAttributeStorage &target) {
    using namespace in_doc_utils_attribute_copy;
    // A point counts as held only if both coordinates are near. When just one differs, both are
    // still written, since the target takes the point as a whole.
    return CopyUnlessReferenceHolds<IAttrPointPairValue>(
        source, reference, cls, [](IAttrPointPairValue &value) { return value.GetPoint(); },
        [](const PMPoint &a, const PMPoint &b) { return Near(a.X(), b.X()) && Near(a.Y(), b.Y()); },
        [&](const PMPoint &point) { return target.SetPoint(static_cast<int32_t>(cls), point.X(), point.Y()); });
}

int32_t InDocUtils::CopyShortAttribute(const IGraphicStyleState *source, const IGraphicStyleState *reference,
                                       ClassID cls, IxAttributeStorage &target) {
    using namespace in_doc_utils_attribute_copy;
    // Whole numbers are compared exactly, so a difference of 1 is enough for the value to be
    // written.
    return CopyUnlessReferenceHolds<IAttrFirstShortValue>(
        source, reference, cls, [](IAttrFirstShortValue &value) { return value.GetShort(); }, std::equal_to<>(),
        [&](int16_t value) { return target.SetShort(static_cast<int32_t>(cls), value); });
}

int32_t InDocUtils::CopyLongAttribute(const IGraphicStyleState *source, const IGraphicStyleState *reference,
                                      ClassID cls, IxAttributeStorage &target) {
    using namespace in_doc_utils_attribute_copy;
    return CopyUnlessReferenceHolds<IAttrLongValue>(
        source, reference, cls, [](IAttrLongValue &value) { return value.GetLong(); }, std::equal_to<>(),
        [&](int32_t value) { return target.SetLong(static_cast<int32_t>(cls), value); });
}

int32_t InDocUtils::CopyIdAttribute(const IGraphicStyleState *source, const IGraphicStyleState *reference, ClassID cls,
                                    IxAttributeStorage &target) {
    using namespace in_doc_utils_attribute_copy;
    // The class id is stored as a plain long with no name beside it, unlike the stroke type, which
    // is written with its name.
    return CopyUnlessReferenceHolds<IAttrClassIdValue>(
        source, reference, cls, [](IAttrClassIdValue &value) { return value.GetClassValue(); }, std::equal_to<>(),
        [&](ClassID value) { return target.SetLong(static_cast<int32_t>(cls), static_cast<int32_t>(value)); });
}

// A stroke type ends in one of three shapes: a name with a class id, a dash definition or a stripe
// definition. The source must offer both the class and the UID. The style object they lead to is
// looked up in db, so a null db writes nothing and returns 0.
int32_t InDocUtils::CopyStrokeTypeAttribute(const IGraphicStyleState *source, const IGraphicStyleState *reference,
                                            ClassID cls, IxAttributeStorage &target, IDataBase *db, int32_t flags) {
    using namespace in_doc_utils_attribute_copy;
    InterfacePtr<IAttrClassIdValue> typeClass = Value<IAttrClassIdValue>(source, cls);
    InterfacePtr<IPartnerUIDData> typeUID = Value<IPartnerUIDData>(source, cls);
    if (!typeClass || !typeUID)
        return 0;
    const ClassID strokeClass = typeClass->GetClassValue();
    const UID uid = typeUID->Get();
    InterfacePtr<IAttrClassIdValue> otherClass = Value<IAttrClassIdValue>(reference, cls);
    InterfacePtr<IPartnerUIDData> otherUID = Value<IPartnerUIDData>(reference, cls);
    // Class and UID must both match. Styles defined in the document share one stroke class, so two
    // different ones are told apart by the UID alone.
    if (otherClass && otherUID && otherClass->GetClassValue() == strokeClass && otherUID->Get() == uid)
        return 0;
    InterfacePtr<IStrokeKindRoutines> utils(
        static_cast<IStrokeKindRoutines *>(UtilsBoss::QueryUtils(IStrokeKindRoutines::kDefaultIID)));
    InterfacePtr<IStrokeKindRoutinesEntry> list(utils && db ? utils->QueryStrokeTypeList(db) : nullptr);
    // A non-null list implies that utils was there too, and a non-null type implies a list. This
    // is why the code below may use utils and db without testing them again.
    InterfacePtr<IPMUnknown> type(list ? utils->QueryStrokeType(list.get(), strokeClass, uid) : nullptr);
    if (!type)
        return 0;
    const ZTWString name = InTextUtils::ToWString(utils->GetStrokeTypeName(type.get(), 0));
    int32_t rc = 0;
    // This is the class of the style object found, not the one the attribute names. For a defined
    // style the attribute's class says only that it is defined, while this one tells dashes from
    // stripes.
    const ClassID own = ::GetClass(type.get());
    // With flags 0 a defined stripe style is written out as a stripe definition. With flags 3 the
    // bit of value 2 is set, so the same style goes out by name with its own class as the number.
    const bool definition = own == kDashClasses[0] || own == kDashClasses[1] || own == kStripeClass;
    // A defined style of no pattern this reader knows goes by its name rather than not at all.
    if (strokeClass != hostid::kDefinedStrokeAttrClass || (flags & 2) != 0 || !definition) {
        // A built-in type, or a defined one asked for by name: the name and the class.
        const ClassID named = strokeClass != hostid::kDefinedStrokeAttrClass ? strokeClass : own;
        auto *attribute = Target<IxAttributeIdName>(target, IxAttributeType::IdName, cls, rc);
        if (attribute) {
            attribute->SetName(name);
            attribute->SetNumber(static_cast<int32_t>(named));
        }
        return rc;
    }
    const UIDRef style(db, uid);
    if (own == kDashClasses[0] || own == kDashClasses[1]) {
        ZTWString dashName;
        ClassID dashClass = kInvalidClass;
        DoubleArr dashes;
        int16_t shortSetting = 0;
        int32_t longSetting = 0;
        // The style is read before the target is touched, so a failed read creates no half-filled
        // attribute.
        if (rc = ReadDashStrokeStyle(style, dashName, dashClass, dashes, shortSetting, longSetting); rc != 0)
            return rc;
        auto *attribute = Target<InAttributeDashStroke>(target, IxAttributeType::DashStroke, cls, rc);
        if (!attribute)
            return rc;
        attribute->SetName(name);
        attribute->SetNumber(static_cast<int32_t>(dashClass));
        attribute->SetShortOption(shortSetting);
        attribute->SetLongOption(longSetting);
        return CopyValues(attribute->GetDashes(), dashes);
    }
    if (own == kStripeClass) {
        ZTWString stripeName;
        ClassID stripeClass = kInvalidClass;
        DoubleArr first, second;
        if (rc = ReadStripeStrokeStyle(style, stripeName, stripeClass, first, second); rc != 0)
            return rc;
        auto *attribute = Target<InAttributeStripeStroke>(target, IxAttributeType::StripeStroke, cls, rc);
        if (!attribute)
            return rc;
        attribute->SetName(name);
        attribute->SetNumber(static_cast<int32_t>(stripeClass));
        // The two lists are filled one after the other, and a failure in the first returns before
        // the second is copied.
        if (rc = CopyValues(attribute->GetStripes(), first); rc != 0)
            return rc;
        return CopyValues(attribute->GetWidths(), second);
    }
    return 0;
}

// The dash values depend on a second attribute, the stroke type, so both are fetched from the
// source, and nothing is written if either is missing.
int32_t InDocUtils::CopyDashValuesAttribute(const IGraphicStyleState *source, const IGraphicStyleState *reference,
                                            ClassID cls, IxAttributeStorage &target) {
    using namespace in_doc_utils_attribute_copy;
    InterfacePtr<IDashPatternValues> value = Value<IDashPatternValues>(source, cls);
    InterfacePtr<IAttrClassIdValue> strokeType = Value<IAttrClassIdValue>(source, hostid::kStrokeTypeAttrClass);
    if (!value || !strokeType)
        return 0;
    const ClassID strokeClass = strokeType->GetClassValue();
    if (InterfacePtr<IDashPatternValues> other = Value<IDashPatternValues>(reference, cls); other) {
        InterfacePtr<IAttrClassIdValue> otherType = Value<IAttrClassIdValue>(reference, hostid::kStrokeTypeAttrClass);
        // A reference without a stroke type counts as kInvalidClass. Equal dashes under a
        // different stroke type do not count as held. The counts are compared before the loop
        // below, so 6, 3 against 6, 3, 1 differs at once and no index runs past the shorter list.
        bool same = (otherType ? otherType->GetClassValue() : kInvalidClass) == strokeClass &&
                    other->CountDashes() == value->CountDashes() &&
                    Single(other->GetDashReal()) == Single(value->GetDashReal()) &&
                    other->GetDashNumber() == value->GetDashNumber();
        for (int32_t i = 0; same && i < value->CountDashes(); ++i)
            same = Near(other->GetDash(i), value->GetDash(i));
        if (same)
            return 0;
    }
    // Under any other stroke type the values are skipped, even when they differ from the
    // reference.
    if (strokeClass != kDashValuesStroke)
        return 0;
    int32_t rc = 0;
    auto *attribute = Target<InAttributeDashedValues>(target, IxAttributeType::DashedValues, cls, rc);
    if (!attribute)
        return rc;
    attribute->SetValue(Single(value->GetDashReal()));
    attribute->SetOption(value->GetDashNumber());
    // The attribute may already have existed with values, so it is emptied before the new ones are
    // added.
    attribute->GetValues().SetSize(0);
    for (int32_t i = 0; i < value->CountDashes(); ++i)
        if (rc = attribute->GetValues().Add(Single(value->GetDash(i))); rc != 0)
            return rc;
    return 0;
}

int32_t InDocUtils::CopyColorAttribute(const IGraphicStyleState *source, const IGraphicStyleState *reference,
                                       ClassID cls, IxAttributeStorage &target, IDataBase *db, int32_t *gradient) {
    using namespace in_doc_utils_attribute_copy;
    // Cleared first, so that a caller who passes the pointer gets a definite answer on every early
    // return.
    if (gradient)
        *gradient = 0;
    InterfacePtr<IPartnerUIDData> value = Value<IPartnerUIDData>(source, cls);
    if (!value)
        return 0;
    const UID swatch = value->Get();
    // The swatch is asked for colour values and for gradient stops, and whichever interface
    // answers decides which kind of attribute is written below.
    InterfacePtr<ISwatchColorValues> colour(
        db && swatch != kInvalidUID
            ? static_cast<ISwatchColorValues *>(db->Instantiate(swatch, ISwatchColorValues::kDefaultIID))
            : nullptr);
    InterfacePtr<IGradientStops> stops(db && swatch != kInvalidUID ? static_cast<IGradientStops *>(db->Instantiate(
                                                                         swatch, IGradientStops::kDefaultIID))
                                                                   : nullptr);
    // Set before the reference is compared. If source and reference use the same gradient swatch,
    // nothing is written, yet the caller still learns that it is a gradient.
    if (gradient)
        *gradient = stops ? 1 : 0;
    // Swatches are compared by UID, not by content, so two swatches of equal colour but different
    // UIDs count as different.
    if (InterfacePtr<IPartnerUIDData> other = Value<IPartnerUIDData>(reference, cls); other && other->Get() == swatch)
        return 0;
    InterfacePtr<ISwatchRoutines> utils(
        static_cast<ISwatchRoutines *>(UtilsBoss::QueryUtils(ISwatchRoutines::kDefaultIID)));
    if (swatch == kInvalidUID || !db || !utils)
        return 0;
    PMString hostName;
    utils->GetSwatchName(hostName, db, swatch);
    const ZTWString name = InTextUtils::ToWString(hostName);
    int32_t rc = 0;
    // The none swatch takes this branch whether or not it offers colour values. It is written by
    // name alone, with no colour read for it.
    if (swatch == utils->GetNoneSwatch(db) || colour) {
        InColorData data;
        double tint = 0.0;
        int32_t tintProperty = 0;
        int16_t model = -1;
        if (swatch != utils->GetNoneSwatch(db))
            if (rc = ReadSwatchColor(UIDRef(db, swatch), data, tint, tintProperty, model); rc != 0)
                return rc;
        auto *attribute = Target<InAttributeColor>(target, IxAttributeType::Color, cls, rc);
        if (!attribute)
            return rc;
        attribute->SetName(name);
        if (swatch != utils->GetNoneSwatch(db)) {
            attribute->SetColorData(data);
            attribute->SetTint(tint);
            attribute->SetColorReference(tintProperty);
            attribute->SetColorIndex(model);
        }
        return 0;
    }
    // A swatch that is neither none, a colour nor a gradient is passed over with 0.
    if (!stops)
        return 0;
    InGradientData data;
    // As with colours, reading comes first, so a failure leaves the target without a new
    // attribute.
    if (rc = ReadSwatchGradient(UIDRef(db, swatch), data); rc != 0)
        return rc;
    auto *attribute = Target<InAttributeGradient>(target, IxAttributeType::Gradient, cls, rc);
    if (!attribute)
        return rc;
    attribute->SetName(name);
    attribute->SetGradientData(data);
    return 0;
}

int32_t InDocUtils::CopyStopTableAttribute(const IGraphicStyleState *source, const IGraphicStyleState *reference,
                                           ClassID cls, IxAttributeStorage &target) {
    using namespace in_doc_utils_attribute_copy;
    InterfacePtr<IGradientStopEditor> value = Value<IGradientStopEditor>(source, cls);
    if (!value)
        return 0;
    const int32_t count = value->CountStops();
    // Stops are compared one by one only when the counts agree, which keeps every index valid in
    // both tables.
    if (InterfacePtr<IGradientStopEditor> other = Value<IGradientStopEditor>(reference, cls);
        other && other->CountStops() == count) {
        bool same = true;
        // Each stop has three values, and all must be near. With no stops on either side the loop
        // never runs, same stays true and nothing is written.
        for (int32_t i = 0; same && i < count; ++i)
            for (int32_t k = 0; same && k < 3; ++k)
                same = Near(other->GetStopValue(i, k), value->GetStopValue(i, k));
        if (same)
            return 0;
    }
    int32_t rc = 0;
    auto *attribute = Target<InAttributeGradientStops>(target, IxAttributeType::GradientStops, cls, rc);
    if (!attribute)
        return rc;
    // An attribute that was already there may hold old stops, and AddStop would otherwise put the
    // new ones behind them. If the source has no stops but the reference does, the attribute is
    // written with an empty table, which keeps the difference.
    InGradientStopTable &table = attribute->GetStops();
    (void)table.Clear();
    // The values go in by index order 0, 1, 2, the same order the comparison uses. The first
    // failed add ends the copy and its code is returned.
    for (int32_t i = 0; i < count; ++i)
        if (rc = table.AddStop(value->GetStopValue(i, 0), value->GetStopValue(i, 1), value->GetStopValue(i, 2));
            rc != 0)
            return rc;
    return 0;
}
