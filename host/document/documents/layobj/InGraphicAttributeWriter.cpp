/*
 * Writes the fixed attributes of a value set to a page item by two host commands, the colours
 * first and everything else after. Each command is built by a Phase, which gathers the host
 * objects; the helpers compare a value of the set with the item's current one and add a host
 * attribute where they differ, and Run processes what was added. The helpers take member pointers,
 * so one body serves many attributes of the same value type. The order of the phases matters: the
 * colours are judged by the stroke weight the item has before the second command changes it.
 */
#include "base/core/misc/ZTDiscard.h"
#include "host/document/documents/layobj/InAttributeWriters.h"

#include <cmath>

#include "base/io/file/DoubleArr.h"
#include "host/core/InCmdRunner.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/common/InDocUtils.h"
#include "host/values/graphics/InGraphicAttribute.h"
#include "ix/objects/IxAttribute.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IDataBase.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_graphic_attribute_writer {

// The tolerance is absolute, whatever the size of the values: 1.0 and 1.000000001 count as equal,
// 1.0 and 1.0001 as different.
constexpr double kTolerance = 1e-8;
constexpr ClassID kDashClasses[] = {0x5A43, 0x5A5C};
constexpr ClassID kStripeClass = 0xB016;

// The comparison is negated on purpose of NaN: with a NaN on either side the inner test is false,
// so the values count as different. Written as a plain "not less than the tolerance", they would
// count as equal.
bool Differs(double a, double b) {
    return !(std::fabs(a - b) < kTolerance);
}

// What one apply command needs; a phase whose objects are not all there does nothing.
class Phase {
public:
    // An early return leaves the remaining pointers empty, and a failed lookup does the same for
    // its own. The constructor reports nothing, so IsReady has to be asked before anything else is
    // used.
    explicit Phase(const UIDRef &item) : m_item(item) {
        IDataBase *db = item.GetDataBase();
        if (!db || item.GetUID() == kInvalidUID)
            return;
        m_document = InterfacePtr<IDocumentState>(
            static_cast<IDocumentState *>(db->Instantiate(db->GetRootUID(), IDocumentState::kDefaultIID)));
        if (!m_document)
            return;
        const UIDRef workspace = m_document->GetDocumentRef();
        // Without a workspace database the swatch tables stay empty and the phase is not ready,
        // which also holds back attributes that need no swatch.
        if (workspace.GetDataBase())
            m_swatches = InterfacePtr<IStyleTablesHolder>(static_cast<IStyleTablesHolder *>(
                workspace.GetDataBase()->Instantiate(workspace.GetUID(), IStyleTablesHolder::kDefaultIID)));
        m_state = InterfacePtr<IGraphicStyleState>(
            static_cast<IGraphicStyleState *>(db->Instantiate(item.GetUID(), IGraphicStyleState::kDefaultIID)));
        m_utils = InterfacePtr<IGraphicAttrRoutines>(
            static_cast<IGraphicAttrRoutines *>(UtilsBoss::QueryUtils(IGraphicAttrRoutines::kDefaultIID)));
        m_command = InterfacePtr<ICommand>(CmdUtils::CreateCommand(hostid::kClass_6E4D));
        // The list is an interface of the command itself, so what Add puts there is what the
        // command applies when it runs.
        if (m_command)
            m_list = InterfacePtr<IGraphicAttrCmdList>(
                static_cast<IGraphicAttrCmdList *>(m_command->QueryInterface(IGraphicAttrCmdList::kDefaultIID)));
    }

    // The document and the command need no test of their own: the swatches cannot be set without
    // the one, nor the list without the other.
    bool IsReady() const { return m_swatches && m_state && m_utils && m_list; }
    IDataBase *GetDataBase() const { return m_item.GetDataBase(); }
    // The root UID stands for the whole document. The database is used without a test, so this may
    // be called only on a ready phase.
    UIDRef GetDocumentRef() const { return UIDRef(m_item.GetDataBase(), m_item.GetDataBase()->GetRootUID()); }
    IStyleTablesHolder *GetSwatches() const { return m_swatches.get(); }
    IGraphicStyleState *GetState() const { return m_state.get(); }
    const IGraphicAttrRoutines *GetUtils() const { return m_utils.get(); }

    // Takes the creator's object (counted); a null one adds nothing.
    void Add(IPMUnknown *attribute) {
        if (!attribute)
            return;
        // Add gives back the reference it was handed, so the caller must not release the object
        // again. A caller that still holds it in a smart pointer has to add a reference first, as
        // DashedValues does.
        m_list->AddAttribute(attribute);
        attribute->Release();
        ++m_added;
    }
    // Runs the command on the item when it holds anything; its code.
    int32_t Run() {
        // An item that already matches the set causes no host command at all.
        if (m_added == 0)
            return 0;
        UIDList items(m_item.GetDataBase());
        items.Append(m_item.GetUID());
        m_command->SetItemList(items);
        return InCmdRunner::Process(m_command.get(), 0);
    }

private:
    UIDRef m_item;
    InterfacePtr<IDocumentState> m_document;
    InterfacePtr<IStyleTablesHolder> m_swatches;
    InterfacePtr<IGraphicStyleState> m_state;
    InterfacePtr<IGraphicAttrRoutines> m_utils;
    InterfacePtr<ICommand> m_command;
    InterfacePtr<IGraphicAttrCmdList> m_list;
    int32_t m_added = 0;
};

using RealGetter = bool (InGraphicAttribute::*)(double *) const;
using RealReader = int32_t (IGraphicAttrRoutines::*)(double &, IGraphicStyleState *) const;
using RealCreator = IPMUnknown *(IGraphicAttrRoutines::*)(double) const;
using ShortGetter = bool (InGraphicAttribute::*)(int16_t *) const;
using ShortReader = int32_t (IGraphicAttrRoutines::*)(int16_t &, IGraphicStyleState *) const;
using ShortCreator = IPMUnknown *(IGraphicAttrRoutines::*)(int16_t) const;
using LongGetter = bool (InGraphicAttribute::*)(int32_t *) const;
using LongReader = int32_t (IGraphicAttrRoutines::*)(int32_t &, IGraphicStyleState *) const;
using LongCreator = IPMUnknown *(IGraphicAttrRoutines::*)(int32_t) const;
using PointGetter = bool (InGraphicAttribute::*)(double *, double *) const;
using PointReader = int32_t (IGraphicAttrRoutines::*)(PMPoint &, IGraphicStyleState *) const;
using PointCreator = IPMUnknown *(IGraphicAttrRoutines::*)(const PMPoint &) const;
using SwatchReader = int32_t (IGraphicAttrRoutines::*)(UID &, IGraphicStyleState *) const;
using SwatchCreator = IPMUnknown *(IGraphicAttrRoutines::*)(UID) const;

// The getter tells whether the set carries the value, the reader fills in the item's current one,
// and the creator makes the host object. The current value starts at 0, so for an item without the
// value a 0 in the set adds nothing, while 2.5 is added.
void Real(Phase &p, const InGraphicAttribute &a, RealGetter get, RealReader read, RealCreator make) {
    double current = 0.0;
    (p.GetUtils()->*read)(current, p.GetState());
    double value = 0.0;
    if ((a.*get)(&value) && Differs(value, current))
        p.Add((p.GetUtils()->*make)(value));
}

// Works as Real does, but whole numbers are compared exactly, without the tolerance.
void Short(Phase &p, const InGraphicAttribute &a, ShortGetter get, ShortReader read, ShortCreator make) {
    int16_t current = 0;
    (p.GetUtils()->*read)(current, p.GetState());
    int16_t value = 0;
    if ((a.*get)(&value) && value != current)
        p.Add((p.GetUtils()->*make)(value));
}

void Long(Phase &p, const InGraphicAttribute &a, LongGetter get, LongReader read, LongCreator make) {
    int32_t current = 0;
    (p.GetUtils()->*read)(current, p.GetState());
    int32_t value = 0;
    if ((a.*get)(&value) && value != current)
        p.Add((p.GetUtils()->*make)(value));
}

// One differing coordinate is enough, and then both are written, since the host takes the point as
// one value: (10, 20) against a current (10, 25) adds the whole point (10, 20).
void Point(Phase &p, const InGraphicAttribute &a, PointGetter get, PointReader read, PointCreator make) {
    PMPoint current(0, 0);
    (p.GetUtils()->*read)(current, p.GetState());
    double x = 0.0, y = 0.0;
    if ((a.*get)(&x, &y) && (Differs(x, current.X()) || Differs(y, current.Y())))
        p.Add((p.GetUtils()->*make)(PMPoint(x, y)));
}

// The id finds the corner in the value set, while the corner number finds it for the host. The
// function cannot check that they belong together; the calls in AttributePhase pair them.
void CornerRadius(Phase &p, const InGraphicAttribute &a, int32_t id, int32_t corner) {
    double current = 0.0;
    ZTDiscard(p.GetUtils()->GetCornerRadius(current, p.GetState(), corner),
              "a state without the value leaves the default above in place");
    double value = 0.0;
    if (a.GetCornerRadiusOf(id, &value) && Differs(value, current))
        p.Add(p.GetUtils()->CreateCornerRadiusAttribute(value, corner));
}

// The shapes have ids of their own in the value set, but the corner numbers passed to the host are
// the same as for the radii.
void CornerShape(Phase &p, const InGraphicAttribute &a, int32_t id, int32_t corner) {
    int32_t current = 0;
    ZTDiscard(p.GetUtils()->GetCornerShape(current, p.GetState(), corner),
              "a state without the value leaves the default above in place");
    int32_t value = 0;
    if (a.GetCornerImplementationOf(id, &value) && value != current)
        p.Add(p.GetUtils()->CreateCornerShapeAttribute(value, corner));
}

void Colour(Phase &p, const IxAttribute *colour, SwatchReader read, SwatchCreator make, IxLayObjReplaceHandler *names,
            IxLayObjErrHandler *errors) {
    UID current = kInvalidUID;
    (p.GetUtils()->*read)(current, p.GetState());
    // A null colour means that the set has none or that ColourPhase held it back; the item keeps
    // its own.
    if (!colour)
        return;
    UID swatch = kInvalidUID;
    InDocUtils::GetSwatchAttribute(swatch, *colour, p.GetDataBase(), p.GetSwatches(), 0, 0, names, errors);
    // Swatches are compared by UID and not by their colour, so a different swatch of equal colour
    // still counts as a change.
    if (swatch != kInvalidUID && swatch != current)
        p.Add((p.GetUtils()->*make)(swatch));
}

// The first stroke style of the class in the document's list, kInvalidUID without one.
UID FirstStrokeStyleOfClass(IDataBase *db, ClassID cls) {
    InterfacePtr<IStrokeKindRoutines> utils(
        static_cast<IStrokeKindRoutines *>(UtilsBoss::QueryUtils(IStrokeKindRoutines::kDefaultIID)));
    InterfacePtr<IStrokeKindRoutinesEntry> list(utils ? utils->QueryStrokeTypeList(db) : nullptr);
    // The null test is part of the loop condition, so a missing utility or list ends in
    // kInvalidUID without a branch of its own. With several styles of the class, the order of the
    // list decides.
    for (int32_t i = 0; list && i < list->CountStrokeTypes(); ++i) {
        ClassID entryClass = kInvalidClass;
        UID entry = kInvalidUID;
        list->GetStrokeTypeEntry(i, entryClass, entry);
        if (entry != kInvalidUID && entryClass == cls)
            return entry;
    }
    return kInvalidUID;
}

// A style is found in one of three ways: by its name in the document, by making the named dash or
// stripe style there, or by its class alone. Each way has to leave a valid UID together with its
// class, because the attribute is made from the pair.
void StrokeType(Phase &p, const InGraphicAttribute &a) {
    ClassID currentClass = kInvalidClass;
    UID current = kInvalidUID;
    ZTDiscard(p.GetUtils()->GetStrokeType(currentClass, current, p.GetState()),
              "a state without the value leaves the defaults above in place");
    ZTWString name;
    int32_t number = 0;
    if (!a.GetLineImplementation(name, &number))
        return;
    const ClassID wanted = static_cast<ClassID>(number);
    ClassID cls = kInvalidClass;
    UID uid = kInvalidUID;
    if (name.GetLength() > 0) {
        if (!InDocUtils::GetStrokeType(p.GetDataBase(), name, uid, cls, 0)) {
            // A custom style the document lacks is made there from its definition.
            uid = kInvalidUID;
            // The wanted class only selects which definition is asked for. The style is then made
            // with the name and class that the definition carries. A class that is neither dash
            // nor stripe leaves the UID invalid, and nothing is applied.
            if (wanted == kDashClasses[0] || wanted == kDashClasses[1]) {
                DoubleArr dashes;
                int16_t shortSetting = 0;
                int32_t longSetting = 0;
                int32_t dashClass = 0;
                ZTWString dashName;
                if (a.GetDashStroke(dashName, &dashClass, &dashes, &shortSetting, &longSetting))
                    ZTDiscard(InDocUtils::PutDashStrokeStyle(uid, dashName, static_cast<ClassID>(dashClass), dashes,
                                                             shortSetting, longSetting, p.GetDocumentRef(), 0),
                              "a stroke style not made leaves the item's own");
            } else if (wanted == kStripeClass) {
                DoubleArr first, second;
                int32_t stripeClass = 0;
                ZTWString stripeName;
                if (a.GetStripeStroke(stripeName, &stripeClass, &first, &second))
                    ZTDiscard(InDocUtils::PutStripeStrokeStyle(uid, stripeName, static_cast<ClassID>(stripeClass),
                                                               first, second, p.GetDocumentRef(), 0),
                              "a stroke style not made leaves the item's own");
            }
            // A style made from its definition goes out under this class and not under the wanted
            // number. When none was made, the class has no effect, since the test at the end wants
            // a valid UID.
            cls = hostid::kDefinedStrokeAttrClass;
        }
    } else if (wanted != kInvalidClass) {
        // Without a name the document's first style of the class stands for it; none applies nothing.
        uid = FirstStrokeStyleOfClass(p.GetDataBase(), wanted);
        cls = wanted;
    }
    // The class counts as well as the UID, so the same UID under another class is still a change.
    if (uid != kInvalidUID && (cls != currentClass || uid != current))
        p.Add(p.GetUtils()->CreateStrokeTypeAttribute(cls, uid));
}

// Applied whatever the item holds: the host has no reader for them.
void DashedValues(Phase &p, const InGraphicAttribute &a) {
    double real = 0.0;
    DoubleArr values;
    // As nothing is compared, a set with dashed values makes the second command run even when no
    // other attribute differs.
    if (!a.GetDashedValues(&real, nullptr, &values))
        return;
    InterfacePtr<ICmdItemRefData> object(
        static_cast<ICmdItemRefData *>(::CreateObject(hostid::kDashPatternAttrClass, ICmdItemRefData::kDefaultIID)));
    if (!object)
        return;
    // The reference stored is the document's and not the item's; the item comes in only through
    // the command's item list.
    object->Set(p.GetDocumentRef());
    InterfacePtr<IDashPatternValues> dashes(
        static_cast<IDashPatternValues *>(object->QueryInterface(IDashPatternValues::kDefaultIID)));
    if (!dashes)
        return;
    dashes->SetDashReal(real);
    for (int32_t i = 0; i < values.GetCount(); ++i)
        dashes->AppendDash(values.GetAt(i));
    // Add releases one reference and the smart pointer releases its own at the end of the scope.
    // Without this extra one, the same reference would be given back twice.
    dashes->AddRef();
    p.Add(dashes.get());
}

int32_t ColourPhase(const UIDRef &item, const InGraphicAttribute &a, IxLayObjReplaceHandler *names,
                    IxLayObjErrHandler *errors) {
    Phase p(item);
    if (!p.IsReady())
        return 0;
    // A stroke colour on a stroke of no weight shows only when the set gives it a weight.
    double weight = 0.0;
    ZTDiscard(p.GetUtils()->GetStrokeWeight(weight, p.GetState()),
              "a state without the value leaves the default above in place");
    // Starting at 0 lets a set without a weight be treated like one that asks for a weight of 0.
    double newWeight = 0.0;
    a.GetStrokeWeight(&newWeight);
    const IxAttribute *stroke = a.GetStrokeColorAttribute();
    // With an item weight of 0, a set weight of 0.5 keeps the stroke colour and a set weight of 0
    // drops it. With an item weight of 1 the colour is kept even if the set brings the weight to
    // 0, since that change comes only with the second command. Fill and gap have no such
    // condition.
    if (std::fabs(weight) < kTolerance && newWeight == 0.0)
        stroke = nullptr;
    Colour(p, stroke, &IGraphicAttrRoutines::GetStrokeSwatch, &IGraphicAttrRoutines::CreateStrokeSwatchAttribute, names,
           errors);
    Colour(p, a.GetFillColorAttribute(), &IGraphicAttrRoutines::GetFillSwatch,
           &IGraphicAttrRoutines::CreateFillSwatchAttribute, names, errors);
    Colour(p, a.GetGapColorAttribute(), &IGraphicAttrRoutines::GetGapSwatch,
           &IGraphicAttrRoutines::CreateGapSwatchAttribute, names, errors);
    return p.Run();
}

int32_t AttributePhase(const UIDRef &item, const InGraphicAttribute &a) {
    // A new Phase means a new command and a fresh look at the item's state, after the colour
    // command has run.
    Phase p(item);
    if (!p.IsReady())
        return 0;
    using G = InGraphicAttribute;
    using U = IGraphicAttrRoutines;
    // Each call names getter, reader and creator of one and the same attribute. The compiler
    // checks only their signatures, so a reader taken from another attribute of the same type
    // would compile and compare the wrong values.
    Real(p, a, &G::GetStrokeWeight, &U::GetStrokeWeight, &U::CreateStrokeWeightAttribute);
    Real(p, a, &G::GetGradientFillAngle, &U::GetGradientFillAngle, &U::CreateGradientFillAngleAttribute);
    Real(p, a, &G::GetGradientStrokeAngle, &U::GetGradientStrokeAngle, &U::CreateGradientStrokeAngleAttribute);
    Real(p, a, &G::GetGradientFillLength, &U::GetGradientFillLength, &U::CreateGradientFillLengthAttribute);
    Real(p, a, &G::GetGradientStrokeLength, &U::GetGradientStrokeLength, &U::CreateGradientStrokeLengthAttribute);
    Point(p, a, &G::GetGradientFillCenter, &U::GetGradientFillCenter, &U::CreateGradientFillCenterAttribute);
    Point(p, a, &G::GetGradientStrokeCenter, &U::GetGradientStrokeCenter, &U::CreateGradientStrokeCenterAttribute);
    Real(p, a, &G::GetGradientFillRadius, &U::GetGradientFillRadius, &U::CreateGradientFillRadiusAttribute);
    Real(p, a, &G::GetGradientStrokeRadius, &U::GetGradientStrokeRadius, &U::CreateGradientStrokeRadiusAttribute);
    Real(p, a, &G::GetGradientFillHiliteLength, &U::GetGradientFillHiliteLength,
         &U::CreateGradientFillHiliteLengthAttribute);
    Real(p, a, &G::GetGradientStrokeHiliteLength, &U::GetGradientStrokeHiliteLength,
         &U::CreateGradientStrokeHiliteLengthAttribute);
    Real(p, a, &G::GetGradientFillHiliteAngle, &U::GetGradientFillHiliteAngle,
         &U::CreateGradientFillHiliteAngleAttribute);
    Real(p, a, &G::GetGradientStrokeHiliteAngle, &U::GetGradientStrokeHiliteAngle,
         &U::CreateGradientStrokeHiliteAngleAttribute);
    // The ids do not rise with the corner numbers: corner 2 has 0x6E94, while corners 3 and 4 have
    // 0x6E92 and 0x6E93.
    CornerRadius(p, a, G::kCornerRadius, 1);
    CornerRadius(p, a, 0x6E94, 2);
    CornerRadius(p, a, 0x6E92, 3);
    CornerRadius(p, a, 0x6E93, 4);
    Real(p, a, &G::GetMiterLimit, &U::GetMiterLimit, &U::CreateMiterLimitAttribute);
    Short(p, a, &G::GetOverprintFill, &U::GetOverprintFill, &U::CreateOverprintFillAttribute);
    Short(p, a, &G::GetOverprintStroke, &U::GetOverprintStroke, &U::CreateOverprintStrokeAttribute);
    Long(p, a, &G::GetLineCap, &U::GetLineCap, &U::CreateLineCapAttribute);
    Long(p, a, &G::GetJoinType, &U::GetJoinType, &U::CreateJoinTypeAttribute);
    StrokeType(p, a);
    DashedValues(p, a);
    Long(p, a, &G::GetLineEndStart, &U::GetLineEndStart, &U::CreateLineEndStartAttribute);
    Long(p, a, &G::GetLineEndEnd, &U::GetLineEndEnd, &U::CreateLineEndEndAttribute);
    // The corner number ties a shape to its radius, not the position in this run: 0x6E91 here and
    // 0x6E94 above both belong to corner 2.
    CornerShape(p, a, 0x6E8F, 3);
    CornerShape(p, a, 0x6E90, 4);
    CornerShape(p, a, 0x6E91, 2);
    CornerShape(p, a, G::kCornerImplementation, 1);
    Real(p, a, &G::GetFillTint, &U::GetFillTint, &U::CreateFillTintAttribute);
    Real(p, a, &G::GetStrokeTint, &U::GetStrokeTint, &U::CreateStrokeTintAttribute);
    Short(p, a, &G::GetEvenOddFill, &U::GetEvenOddFill, &U::CreateEvenOddFillAttribute);
    Short(p, a, &G::GetNonPrint, &U::GetNonPrint, &U::CreateNonPrintAttribute);
    Real(p, a, &G::GetGapTint, &U::GetGapTint, &U::CreateGapTintAttribute);
    Short(p, a, &G::GetOverprintGap, &U::GetOverprintGap, &U::CreateOverprintGapAttribute);
    Long(p, a, &G::GetStrokeAlignment, &U::GetStrokeAlignment, &U::CreateStrokeAlignmentAttribute);
    return p.Run();
}

} // namespace in_graphic_attribute_writer

int32_t InWriteGraphicAttribute(const IxUIDRef &item, const InGraphicAttribute &attributes,
                                IxLayObjReplaceHandler *names, IxLayObjErrHandler *errors) {
    using namespace in_graphic_attribute_writer;
    // An item without a database or with an invalid UID makes neither phase ready, so the answer
    // is 0. The two handlers go to the colour phase alone, because only there are entries resolved
    // to swatches.
    const UIDRef ref = IxUIDRefToUIDRef(item);
    // The second command runs after a failed first one; the caller hears of the first failure.
    const int32_t colours = ColourPhase(ref, attributes, names, errors);
    const int32_t rest = AttributePhase(ref, attributes);
    return colours != 0 ? colours : rest;
}
