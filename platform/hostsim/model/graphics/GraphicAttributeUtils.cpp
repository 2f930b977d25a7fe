// The utilities around page items' graphic attributes: the graphic-attribute utility (0x16D9) with a
// reader and a creator per attribute class, a graphic style's open attribute list, the
// transparency utility (0x10818) and the gradient stop table value of an attribute object.
#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/GraphicAttributeReading.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace hostsim {

namespace graphic_attribute_utils {

// Stroke types: "Solid" is the host's own, "Dashed" and the patterned ones the document defines.
constexpr ClassID kSolidStroke = hostid::kClass_7F00B2;
constexpr ClassID kDashedStroke = hostid::kClass_7F00B3;
// CreateStrokeTypeAttribute files every pattern style under this one class, so the UID set beside
// it is what tells such styles apart.
constexpr ClassID kDefinedStroke = 0x5A42;

// The classes of corners 1 to 4.
constexpr ClassID kCornerRadii[] = {0x6E70, 0x6E94, 0x6E92, 0x6E93};
// In the same order as kCornerRadii, so corner - 1 is the index into either table: corner 3 is
// 0x6E92 for the radius and 0x6E8F for the shape. The classes do not ascend with the corners, so
// the rows must not be sorted.
constexpr ClassID kCornerShapes[] = {0x6E6F, 0x6E91, 0x6E8F, 0x6E90};

// The cast is right because the object is asked for under Face's own ID. The pointer is counted
// and may be null, so callers put it into an InterfacePtr and test it.
template <class Face> Face *Make(ClassID cls) {
    return static_cast<Face *>(GetObjectModelInstance()->CreateObject(cls, Face::kDefaultIID));
}

// Adds a reference under the base interface. Callers hold the first one in an InterfacePtr that
// lets go on return, so the result carries the reference that the receiver must release.
IPMUnknown *AsAttribute(IPMUnknown *face) {
    return face ? face->QueryInterface(IAttributeObjectBase::kDefaultIID) : nullptr;
}

// A new attribute of the class, its value set; null when the class has no such face.
template <class Face, class Set> IPMUnknown *MakeWith(ClassID cls, Set set) {
    InterfacePtr<Face> face(Make<Face>(cls));
    if (!face)
        return nullptr;
    set(*face);
    return AsAttribute(face.get());
}

// The lambda may hold value by reference, since MakeWith calls it before it returns; the makers
// below lean on the same.
IPMUnknown *MakeReal(ClassID cls, double value) {
    return MakeWith<IAttrDoubleValue>(cls, [&](IAttrDoubleValue &real) { real.SetReal(value); });
}

IPMUnknown *MakeShort(ClassID cls, int16_t value) {
    return MakeWith<IAttrFirstShortValue>(cls, [&](IAttrFirstShortValue &number) { number.SetShort(value); });
}

// The host keeps some 32-bit settings as class values (line ends, corner shapes).
IPMUnknown *MakeLong(ClassID cls, int32_t value) {
    // Tries the 32-bit interface first and makes a second object for the class value only when the
    // first attempt gives nothing. A class with neither interface ends in null.
    if (InterfacePtr<IAttrLongValue> number(Make<IAttrLongValue>(cls)); number) {
        number->SetLong(value);
        return AsAttribute(number.get());
    }
    return MakeWith<IAttrClassIdValue>(
        cls, [&](IAttrClassIdValue &held) { held.SetClassValue(static_cast<ClassID>(value)); });
}

IPMUnknown *MakePoint(ClassID cls, const PMPoint &value) {
    return MakeWith<IAttrPointPairValue>(cls, [&](IAttrPointPairValue &point) { point.SetPoint(value); });
}

IPMUnknown *MakeSwatch(ClassID cls, UID swatch) {
    return MakeWith<IPartnerUIDData>(cls, [&](IPartnerUIDData &held) { held.Set(swatch); });
}

// Each setting has a reader and a creator that must name the same attribute class, or a value made
// by one would not be found by the other. Readers take the value out of a graphic state through
// ReadGraphicValue; creators make a free attribute object, counted, and apply nothing.
class AttributeUtils final : public CPMUnknown<IGraphicAttrRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    // A new page item needs no further set-up here.
    ICommand *QueryFollowUpCommand(double, const UIDList &, int32_t, int32_t) const override { return nullptr; }

    // Answers 0 and fills value, or answers 1 and leaves value as it was; the other readers keep
    // the same contract.
    int32_t GetStrokeWeight(double &value, IGraphicStyleState *state) const override {
        return Real(0x6E65, value, state);
    }
    IPMUnknown *CreateStrokeWeightAttribute(double value) const override { return MakeReal(0x6E65, value); }
    // Gradient settings lie in two parallel rows of classes, fill from 0x551E to 0x5523 and stroke
    // from 0x5524 to 0x5529 in the same order, so a stroke class is its fill class plus 6: the
    // centre is 0x5520 and 0x5526.
    int32_t GetGradientFillAngle(double &value, IGraphicStyleState *state) const override {
        return Real(0x551E, value, state);
    }
    IPMUnknown *CreateGradientFillAngleAttribute(double value) const override { return MakeReal(0x551E, value); }
    int32_t GetGradientStrokeAngle(double &value, IGraphicStyleState *state) const override {
        return Real(0x5524, value, state);
    }
    IPMUnknown *CreateGradientStrokeAngleAttribute(double value) const override { return MakeReal(0x5524, value); }
    int32_t GetGradientFillLength(double &value, IGraphicStyleState *state) const override {
        return Real(0x551F, value, state);
    }
    IPMUnknown *CreateGradientFillLengthAttribute(double value) const override { return MakeReal(0x551F, value); }
    int32_t GetGradientStrokeLength(double &value, IGraphicStyleState *state) const override {
        return Real(0x5525, value, state);
    }
    IPMUnknown *CreateGradientStrokeLengthAttribute(double value) const override { return MakeReal(0x5525, value); }
    // The centre is one attribute with two coordinates, so it travels in x and y of the graphic
    // value and not in real.
    int32_t GetGradientFillCenter(PMPoint &value, IGraphicStyleState *state) const override {
        return Point(0x5520, value, state);
    }
    IPMUnknown *CreateGradientFillCenterAttribute(const PMPoint &value) const override {
        return MakePoint(0x5520, value);
    }
    int32_t GetGradientStrokeCenter(PMPoint &value, IGraphicStyleState *state) const override {
        return Point(0x5526, value, state);
    }
    IPMUnknown *CreateGradientStrokeCenterAttribute(const PMPoint &value) const override {
        return MakePoint(0x5526, value);
    }
    int32_t GetGradientFillRadius(double &value, IGraphicStyleState *state) const override {
        return Real(0x5521, value, state);
    }
    IPMUnknown *CreateGradientFillRadiusAttribute(double value) const override { return MakeReal(0x5521, value); }
    int32_t GetGradientStrokeRadius(double &value, IGraphicStyleState *state) const override {
        return Real(0x5527, value, state);
    }
    IPMUnknown *CreateGradientStrokeRadiusAttribute(double value) const override { return MakeReal(0x5527, value); }
    int32_t GetGradientFillHiliteLength(double &value, IGraphicStyleState *state) const override {
        return Real(0x5522, value, state);
    }
    IPMUnknown *CreateGradientFillHiliteLengthAttribute(double value) const override { return MakeReal(0x5522, value); }
    int32_t GetGradientStrokeHiliteLength(double &value, IGraphicStyleState *state) const override {
        return Real(0x5528, value, state);
    }
    IPMUnknown *CreateGradientStrokeHiliteLengthAttribute(double value) const override {
        return MakeReal(0x5528, value);
    }
    int32_t GetGradientFillHiliteAngle(double &value, IGraphicStyleState *state) const override {
        return Real(0x5523, value, state);
    }
    IPMUnknown *CreateGradientFillHiliteAngleAttribute(double value) const override { return MakeReal(0x5523, value); }
    int32_t GetGradientStrokeHiliteAngle(double &value, IGraphicStyleState *state) const override {
        return Real(0x5529, value, state);
    }
    IPMUnknown *CreateGradientStrokeHiliteAngleAttribute(double value) const override {
        return MakeReal(0x5529, value);
    }
    int32_t GetCornerRadius(double &value, IGraphicStyleState *state, int32_t corner) const override {
        // Corners count from 1 and the table from 0: corner 2 reads kCornerRadii[1], class 0x6E94.
        // A number outside 1 to 4 answers 1 here and gives null in the creator.
        if (corner < 1 || corner > 4)
            return 1;
        return Real(kCornerRadii[corner - 1], value, state);
    }
    IPMUnknown *CreateCornerRadiusAttribute(double value, int32_t corner) const override {
        return corner >= 1 && corner <= 4 ? MakeReal(kCornerRadii[corner - 1], value) : nullptr;
    }
    int32_t GetMiterLimit(double &value, IGraphicStyleState *state) const override {
        return Real(0x6E6D, value, state);
    }
    IPMUnknown *CreateMiterLimitAttribute(double value) const override { return MakeReal(0x6E6D, value); }
    // Flags travel as 16-bit numbers and are passed on as they are, not brought to 0 or 1.
    int32_t GetOverprintFill(int16_t &value, IGraphicStyleState *state) const override {
        return Short(0x6E6A, value, state);
    }
    IPMUnknown *CreateOverprintFillAttribute(int16_t value) const override { return MakeShort(0x6E6A, value); }
    int32_t GetOverprintStroke(int16_t &value, IGraphicStyleState *state) const override {
        return Short(0x6E67, value, state);
    }
    IPMUnknown *CreateOverprintStrokeAttribute(int16_t value) const override { return MakeShort(0x6E67, value); }
    int32_t GetLineCap(int32_t &value, IGraphicStyleState *state) const override { return Long(0x6E6B, value, state); }
    IPMUnknown *CreateLineCapAttribute(int32_t value) const override { return MakeLong(0x6E6B, value); }
    int32_t GetJoinType(int32_t &value, IGraphicStyleState *state) const override { return Long(0x6E6C, value, state); }
    IPMUnknown *CreateJoinTypeAttribute(int32_t value) const override { return MakeLong(0x6E6C, value); }
    int32_t GetStrokeType(ClassID &cls, UID &uid, IGraphicStyleState *state) const override {
        // Two outputs come from one read, so Read is not used, but the contract is the same: on 1
        // neither cls nor uid has changed.
        GraphicValue v;
        if (!ReadGraphicValue(state, 0x6E6E, v))
            return 1;
        cls = v.cls;
        uid = v.uid;
        return 0;
    }
    IPMUnknown *CreateStrokeTypeAttribute(ClassID cls, UID uid) const override {
        // A style the document defines by pattern is named as any defined one.
        if (cls == hostid::kClass_5A43 || cls == hostid::kClass_5A5C || cls == hostid::kClass_B016)
            cls = kDefinedStroke;
        // Tested after the renaming above, so the pattern classes pass as kDefinedStroke; a class
        // outside these three gets null before an object is made.
        if (cls != kSolidStroke && cls != kDefinedStroke && cls != kDashedStroke)
            return nullptr;
        InterfacePtr<IAttrClassIdValue> type(Make<IAttrClassIdValue>(0x6E6E));
        // The second interface is asked of the same object, so class and UID end up in one
        // attribute. Testing which alone is enough below, as it is null whenever type is.
        InterfacePtr<IPartnerUIDData> which(
            type ? static_cast<IPartnerUIDData *>(type->QueryInterface(IPartnerUIDData::kDefaultIID)) : nullptr);
        if (!which)
            return nullptr;
        type->SetClassValue(cls);
        // Kept with every accepted class, kSolidStroke included, just as the caller gave it.
        which->Set(uid);
        return AsAttribute(type.get());
    }
    // The two ends of a line are separate attributes, 0x6E71 and 0x6E72, and are read and made
    // independently.
    int32_t GetLineEndStart(int32_t &value, IGraphicStyleState *state) const override {
        return Long(0x6E71, value, state);
    }
    IPMUnknown *CreateLineEndStartAttribute(int32_t value) const override { return MakeLong(0x6E71, value); }
    int32_t GetLineEndEnd(int32_t &value, IGraphicStyleState *state) const override {
        return Long(0x6E72, value, state);
    }
    IPMUnknown *CreateLineEndEndAttribute(int32_t value) const override { return MakeLong(0x6E72, value); }
    int32_t GetCornerShape(int32_t &value, IGraphicStyleState *state, int32_t corner) const override {
        if (corner < 1 || corner > 4)
            return 1;
        // The same corner numbering as for the radii but a table of its own: corner 4 is 0x6E90
        // here and 0x6E93 there.
        return Long(kCornerShapes[corner - 1], value, state);
    }
    IPMUnknown *CreateCornerShapeAttribute(int32_t value, int32_t corner) const override {
        return corner >= 1 && corner <= 4 ? MakeLong(kCornerShapes[corner - 1], value) : nullptr;
    }
    int32_t GetStrokeSwatch(UID &value, IGraphicStyleState *state) const override {
        return Swatch(0x6E64, value, state);
    }
    IPMUnknown *CreateStrokeSwatchAttribute(UID value) const override { return MakeSwatch(0x6E64, value); }
    int32_t GetFillSwatch(UID &value, IGraphicStyleState *state) const override { return Swatch(0x6E68, value, state); }
    IPMUnknown *CreateFillSwatchAttribute(UID value) const override { return MakeSwatch(0x6E68, value); }
    int32_t GetFillTint(double &value, IGraphicStyleState *state) const override { return Real(0x6E69, value, state); }
    IPMUnknown *CreateFillTintAttribute(double value) const override { return MakeReal(0x6E69, value); }
    int32_t GetStrokeTint(double &value, IGraphicStyleState *state) const override {
        return Real(0x6E66, value, state);
    }
    IPMUnknown *CreateStrokeTintAttribute(double value) const override { return MakeReal(0x6E66, value); }
    int32_t GetEvenOddFill(int16_t &value, IGraphicStyleState *state) const override {
        return Short(0x6E73, value, state);
    }
    IPMUnknown *CreateEvenOddFillAttribute(int16_t value) const override { return MakeShort(0x6E73, value); }
    int32_t GetNonPrint(int16_t &value, IGraphicStyleState *state) const override {
        return Short(0x6E78, value, state);
    }
    IPMUnknown *CreateNonPrintAttribute(int16_t value) const override { return MakeShort(0x6E78, value); }
    // The gap has swatch, tint and overprint of its own in 0x6E89 to 0x6E8B, apart from the
    // stroke's 0x6E64, 0x6E66 and 0x6E67.
    int32_t GetGapSwatch(UID &value, IGraphicStyleState *state) const override { return Swatch(0x6E89, value, state); }
    IPMUnknown *CreateGapSwatchAttribute(UID value) const override { return MakeSwatch(0x6E89, value); }
    int32_t GetGapTint(double &value, IGraphicStyleState *state) const override { return Real(0x6E8A, value, state); }
    IPMUnknown *CreateGapTintAttribute(double value) const override { return MakeReal(0x6E8A, value); }
    int32_t GetOverprintGap(int16_t &value, IGraphicStyleState *state) const override {
        return Short(0x6E8B, value, state);
    }
    IPMUnknown *CreateOverprintGapAttribute(int16_t value) const override { return MakeShort(0x6E8B, value); }
    int32_t GetStrokeAlignment(int32_t &value, IGraphicStyleState *state) const override {
        return Long(0x6E8C, value, state);
    }
    IPMUnknown *CreateStrokeAlignmentAttribute(int32_t value) const override { return MakeLong(0x6E8C, value); }

private:
    // Readers answer 0 on success and 1 without a graphic state of this host.
    template <class T, class From> static int32_t Read(ClassID cls, T &value, IGraphicStyleState *state, From from) {
        GraphicValue v;
        // The output is written only after the read has succeeded, so a default that the caller
        // put into value survives a failure.
        if (!ReadGraphicValue(state, cls, v))
            return 1;
        value = from(v);
        return 0;
    }
    static int32_t Real(ClassID cls, double &value, IGraphicStyleState *state) {
        return Read(cls, value, state, [](const GraphicValue &v) { return v.real; });
    }
    static int32_t Short(ClassID cls, int16_t &value, IGraphicStyleState *state) {
        // The graphic value has no 16-bit field, so the number is narrowed here and has to fit.
        return Read(cls, value, state, [](const GraphicValue &v) { return static_cast<int16_t>(v.number); });
    }
    static int32_t Long(ClassID cls, int32_t &value, IGraphicStyleState *state) {
        // Line ends and corner shapes come through here as well, so their setting is taken from
        // number and not from cls.
        return Read(cls, value, state, [](const GraphicValue &v) { return v.number; });
    }
    static int32_t Point(ClassID cls, PMPoint &value, IGraphicStyleState *state) {
        return Read(cls, value, state, [](const GraphicValue &v) { return PMPoint(v.x, v.y); });
    }
    static int32_t Swatch(ClassID cls, UID &value, IGraphicStyleState *state) {
        return Read(cls, value, state, [](const GraphicValue &v) { return v.uid; });
    }
};

// What was last applied to the item from its graphic style, saved with it.
class StyleAttributeList final : public CPMUnknown<IItemOpenAttrList> {
public:
    using CPMUnknown::CPMUnknown;
    bool16 HasAttributes() const override { return fList.CountBosses() > 0; }
    // A null attribute returns before PreDirty, so nothing is marked as changed when nothing
    // changes.
    void AddAttribute(IPMUnknown *attribute) override {
        if (!attribute)
            return;
        PreDirty();
        fList.ApplyAttribute(GetClass(attribute), attribute);
    }
    void ReplaceAttribute(IPMUnknown *attribute) override {
        if (!attribute)
            return;
        PreDirty();
        const ClassID cls = GetClass(attribute);
        // The list is built anew so that the attribute takes the place of the old one: with
        // classes A, B and C in the list, a new B stays between A and C. A class the list lacks is
        // added after the others.
        AttributeBossList kept;
        bool replaced = false;
        for (int32_t i = 0; i < fList.CountBosses(); ++i) {
            InterfacePtr<IPMUnknown> old(fList.QueryBossN(i, IAttributeObjectBase::kDefaultIID));
            if (fList.GetClassN(i) == cls && !replaced) {
                kept.ApplyAttribute(cls, attribute);
                replaced = true;
            } else {
                kept.ApplyAttribute(fList.GetClassN(i), old.get());
            }
        }
        if (!replaced)
            kept.ApplyAttribute(cls, attribute);
        // Assigned only now, as the loop above still reads from fList.
        fList = kept;
    }
    void ClearAttributes() override {
        PreDirty();
        fList.ClearAll();
    }
    bool16 HoldsClass(ClassID cls) const override {
        for (int32_t i = 0; i < fList.CountBosses(); ++i)
            if (fList.GetClassN(i) == cls)
                return 1;
        return 0;
    }
    const AttributeBossList &GetAttributes() const override { return fList; }
    // One call serves both saving and loading, so the two directions keep the same layout.
    void ReadWrite(IPMStream &s, ImplementationID) { XferAttributeList(s, fList); }

private:
    AttributeBossList fList;
};

// The transparency classes this host knows and their entry codes.
struct EntryCode {
    ClassID cls;
    int32_t code;
};
// Searched both ways, by EntryCodeOf and by GetAttributeClass, so neither a class nor a code may
// stand in two rows. Nor may a code be 0, which EntryCodeOf gives for a class without one.
constexpr EntryCode kEntryCodes[] = {
    {0x10816, 0x2A96}, {0x10817, 0x2A97}, {0x10819, 0x2A9A}, {0x1081B, 0x2A98}, {0x1081E, 0x2A99}, {0x1081F, 13},
    {0x10820, 14},     {0x10821, 0x2A9B}, {0x10822, 0x2A9C}, {0x10837, 0x2A9D}, {0x1081D, 0x2A95},
};

int32_t EntryCodeOf(ClassID cls) {
    for (const EntryCode &e : kEntryCodes)
        if (e.cls == cls)
            return e.code;
    return 0;
}

class TransparencyUtils final : public CPMUnknown<IGraphicAttrListRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t ApplyAttributeList(IItemOpenAttrList *list, const UIDList &items, int32_t, int32_t) override {
        // Nothing to apply counts as success: no command is made and 0 comes back. The 1 further
        // down means that the command or its attribute data could not be had.
        if (!list || items.Length() == 0)
            return 0;
        // One apply-attributes command, so that the change is undone as one.
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_6E4D));
        InterfacePtr<IGraphicAttrCmdList> data(
            cmd ? static_cast<IGraphicAttrCmdList *>(cmd->QueryInterface(IGraphicAttrCmdList::kDefaultIID)) : nullptr);
        if (!data)
            return 1;
        const AttributeBossList &attributes = list->GetAttributes();
        for (int32_t i = 0; i < attributes.CountBosses(); ++i) {
            InterfacePtr<IPMUnknown> attribute(attributes.QueryBossN(i, IAttributeObjectBase::kDefaultIID));
            data->AddAttribute(attribute.get());
        }
        // Items and attributes have to be in the command before it is processed, since that is
        // when it does its work. Its error code becomes the answer.
        cmd->SetItemList(items);
        return CmdUtils::ProcessCommand(cmd.get());
    }
    int32_t GetEntryCode(ClassID cls) const override { return EntryCodeOf(cls); }
    // The entries name the classes by their codes; op 13 turns a code back into its class.
    ClassID GetAttributeClass(ClassID entry) const override {
        // A value in no row is taken to be a class already, just as ListAttributeEntries leaves a
        // class without a code. So 0x2A96 gives 0x10816, and 0x1EB00 comes back unchanged.
        for (const EntryCode &e : kEntryCodes)
            if (static_cast<ClassID>(e.code) == entry)
                return e.cls;
        return entry;
    }
    bool16 GetEntries(const IItemOpenAttrList *list, std::vector<AttributeListEntry> &entries) const override {
        // Passing EntryCodeOf makes the entries carry codes in place of classes where there is
        // one; GetAttributeClass undoes that.
        return ListAttributeEntries(list, EntryCodeOf, entries) ? 1 : 0;
    }
    // The number picks the class range in IsTransparencyAttributeOf and has to agree with the
    // cases there.
    bool16 IsContentAttribute(IPMUnknown *attribute) const override { return IsTransparencyAttributeOf(3, attribute); }
    bool16 IsFillAttribute(IPMUnknown *attribute) const override { return IsTransparencyAttributeOf(4, attribute); }
    bool16 IsStrokeAttribute(IPMUnknown *attribute) const override { return IsTransparencyAttributeOf(5, attribute); }
    // Each part of the item takes its values as the whole list does.
    int32_t ApplyContentAttributes(IItemOpenAttrList *list, const UIDList &items) override {
        // The last two arguments have no effect, since ApplyAttributeList leaves those parameters
        // unnamed.
        return ApplyAttributeList(list, items, 0, 1);
    }
    int32_t ApplyFillAttributes(IItemOpenAttrList *list, const UIDList &items) override {
        return ApplyAttributeList(list, items, 0, 1);
    }
    int32_t ApplyStrokeAttributes(IItemOpenAttrList *list, const UIDList &items) override {
        return ApplyAttributeList(list, items, 0, 1);
    }
};

// Holds the stops of a gradient, three numbers each: location, midpoint and a third value, at
// places 0, 1 and 2. A stop has to be added before its numbers can be set; MakeAttributeObject
// clears, adds and sets in that order.
class GradientStopValues final : public CPMUnknown<IGradientStopEditor> {
public:
    using CPMUnknown::CPMUnknown;
    void ClearStops() override {
        PreDirty();
        fStops.clear();
    }
    void AddStop(int32_t index) override {
        // Stops are added at the end only: with two present, index 2 adds one, while 0 or 5 does
        // nothing. That keeps the indexes free of gaps.
        if (index != static_cast<int32_t>(fStops.size()))
            return;
        PreDirty();
        fStops.push_back({0.0, 0.0, 0.0});
    }
    void SetStopMidpoint(int32_t index, double value) override { SetValue(index, 1, value); }
    // The last argument belongs to the interface and is not stored.
    void SetStopLocation(int32_t index, double value, int32_t) override { SetValue(index, 0, value); }
    void SetStopThird(int32_t index, double value) override { SetValue(index, 2, value); }
    int32_t CountStops() const override { return static_cast<int32_t>(fStops.size()); }
    double GetStopValue(int32_t index, int32_t which) const override {
        // An index or place out of range reads as 0.0, which a real stop may hold too, so only
        // CountStops tells whether a stop exists.
        if (index < 0 || index >= CountStops() || which < 0 || which > 2)
            return 0.0;
        return fStops[static_cast<size_t>(index)][static_cast<size_t>(which)];
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        // When writing, n is the count to save; when reading, XferCount puts the stored one in its
        // place. The table must then be sized before the loop, which runs over the stops present
        // and would otherwise read the wrong number of values.
        int32_t n = CountStops();
        s.XferCount(n, 24);
        if (s.IsReading())
            fStops.assign(static_cast<size_t>(n), {0.0, 0.0, 0.0});
        // The same loop serves both directions, stop by stop in the order location, midpoint,
        // third; data already saved depends on that order.
        for (auto &stop : fStops)
            for (double &d : stop)
                s.XferReal(d);
    }

private:
    void SetValue(int32_t index, size_t which, double value) {
        // Only the index is checked here; which comes from the three setters above as a constant
        // 0, 1 or 2.
        if (index < 0 || index >= CountStops())
            return;
        PreDirty();
        fStops[static_cast<size_t>(index)][which] = value;
    }
    std::vector<std::array<double, 3>> fStops;
};

} // namespace graphic_attribute_utils

void RegisterGraphicAttributeUtils(ImplementationTable &table) {
    using namespace graphic_attribute_utils;
    table.Add(MakeFactoryRecord<AttributeUtils, IGraphicAttrRoutines>(hostid::kImpl_7F06CD, "GraphicAttributeUtils"),
              0);
    table.Add(MakeFactoryRecord<StyleAttributeList, IItemOpenAttrList>(hostid::kImpl_7F1122, "StyleAttributeList"), 0);
    table.Add(MakeFactoryRecord<TransparencyUtils, IGraphicAttrListRoutines>(hostid::kImpl_7F1123, "TransparencyUtils"),
              0);
    table.Add(MakeFactoryRecord<GradientStopValues, IGradientStopEditor>(hostid::kImpl_7F1124, "GradientStopValues"),
              0);
}

} // namespace hostsim
