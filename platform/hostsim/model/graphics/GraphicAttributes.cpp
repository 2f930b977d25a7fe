#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/graphics/GraphicAttributeReading.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/model/graphics/Swatches.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "platform/hostsim/runtime/ObjectBytes.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"

namespace hostsim {

namespace graphic_attributes {

class AttributeObject final : public CPMUnknown<IAttributeObjectBase> {
public:
    using CPMUnknown::CPMUnknown;
};

HostObject *ObjectOf(const IPMUnknown *attribute) {
    if (!attribute)
        return nullptr;
    InterfacePtr<IAttributeObjectBase> face(
        static_cast<IAttributeObjectBase *>(attribute->QueryInterface(IAttributeObjectBase::kDefaultIID)));
    return face ? static_cast<HostObject *>(static_cast<AttributeObject *>(face.get())->GetBoss()) : nullptr;
}

template <class Face> class ShortValue final : public CPMUnknown<Face> {
public:
    using CPMUnknown<Face>::CPMUnknown;
    int16_t GetShort() const override { return fValue; }
    void SetShort(int16_t value) override {
        this->PreDirty();
        fValue = value;
    }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferInt16(fValue); }
    int16_t fValue = 0;
};

class LongValue final : public CPMUnknown<IAttrLongValue> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetLong() const override { return fValue; }
    void SetLong(int32_t value) override {
        PreDirty();
        fValue = value;
    }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferInt32(fValue); }
    int32_t fValue = 0;
};

class ClassValue final : public CPMUnknown<IAttrClassIdValue> {
public:
    using CPMUnknown::CPMUnknown;
    void SetClassValue(ClassID value) override {
        PreDirty();
        fValue = value;
    }
    ClassID GetClassValue() const override { return fValue; }
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t v = static_cast<int32_t>(fValue);
        s.XferInt32(v);
        fValue = static_cast<ClassID>(v);
    }
    ClassID fValue = kInvalidClass;
};

class RealValue final : public CPMUnknown<IAttrDoubleValue> {
public:
    using CPMUnknown::CPMUnknown;
    double GetReal() const override { return fValue; }
    void SetReal(double value) override {
        PreDirty();
        fValue = value;
    }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferReal(fValue); }
    double fValue = 0.0;
};

class PointValue final : public CPMUnknown<IAttrPointPairValue> {
public:
    using CPMUnknown::CPMUnknown;
    PMPoint GetPoint() const override { return PMPoint(fX, fY); }
    void SetPoint(const PMPoint &value) override {
        PreDirty();
        fX = value.X();
        fY = value.Y();
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferReal(fX);
        s.XferReal(fY);
    }
    double fX = 0.0;
    double fY = 0.0;
};

class DashValues final : public CPMUnknown<IDashPatternValues> {
public:
    using CPMUnknown::CPMUnknown;
    void AppendDash(double value) override {
        PreDirty();
        fDashes.push_back(value);
    }
    double GetDash(int32_t index) const override {
        return index >= 0 && index < CountDashes() ? fDashes[static_cast<size_t>(index)] : 0.0;
    }
    int32_t CountDashes() const override { return static_cast<int32_t>(fDashes.size()); }
    double GetDashReal() const override { return fReal; }
    void SetDashReal(double value) override {
        PreDirty();
        fReal = value;
    }
    void SetDashNumber(int16_t value) override {
        PreDirty();
        fNumber = value;
    }
    int16_t GetDashNumber() const override { return fNumber; }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferReal(fReal);
        s.XferInt16(fNumber);
        int32_t n = CountDashes();
        s.XferCount(n, 8);
        if (s.IsReading())
            fDashes.assign(static_cast<size_t>(n), 0.0);
        for (double &d : fDashes)
            s.XferReal(d);
    }
    double fReal = 0.0;
    int16_t fNumber = 0;
    std::vector<double> fDashes;
};

// An attribute travels as its class and the bytes of each of its value interfaces.
void XferAttribute(IPMStream &s, AttributeBossList &list, int32_t index) {
    int32_t cls = 0;
    std::vector<PMIID> iids;
    HostObject *object = nullptr;
    if (!s.IsReading()) {
        cls = static_cast<int32_t>(list.GetClassN(index));
        InterfacePtr<IPMUnknown> face(list.QueryBossN(index, IAttributeObjectBase::kDefaultIID));
        object = ObjectOf(face.get());
        if (object)
            iids = object->GetInterfaces();
    }
    s.XferInt32(cls);
    int32_t faces = static_cast<int32_t>(iids.size());
    s.XferCount(faces, 8); // each an interface id and a length
    if (s.IsReading())
        iids.assign(static_cast<size_t>(faces), 0);
    InterfacePtr<IPMUnknown> made;
    if (s.IsReading()) {
        made = InterfacePtr<IPMUnknown>(
            GetObjectModelInstance()->CreateObject(static_cast<ClassID>(cls), IAttributeObjectBase::kDefaultIID));
        object = ObjectOf(made.get());
    }
    for (PMIID &iid : iids) {
        int32_t id = static_cast<int32_t>(iid);
        s.XferInt32(id);
        iid = static_cast<PMIID>(id);
        std::vector<uint8_t> bytes;
        if (!s.IsReading() && object)
            SaveObjectBytes(*object, iid, bytes);
        int32_t length = static_cast<int32_t>(bytes.size());
        s.XferCount(length, 1);
        if (s.IsReading())
            bytes.assign(static_cast<size_t>(length), 0);
        for (uint8_t &b : bytes)
            s.XferByte(b);
        if (s.IsReading() && object && object->HasInterface(iid))
            LoadObjectBytes(*object, iid, bytes);
    }
    // An attribute of a class this host does not know is dropped.
    if (s.IsReading() && made)
        list.ApplyAttribute(static_cast<ClassID>(cls), made.get());
}

template <class Face> class StyleAttributes final : public CPMUnknown<Face> {
public:
    using CPMUnknown<Face>::CPMUnknown;
    void AddAttribute(IPMUnknown *attribute, ClassID cls) override {
        if (!attribute)
            return;
        this->PreDirty();
        fList.ApplyAttribute(cls, attribute);
    }
    void RemoveAllAttributes() override {
        this->PreDirty();
        fList.ClearAll();
    }
    const AttributeBossList &GetAttributes() const override { return fList; }
    void ReadWrite(IPMStream &s, ImplementationID) { XferAttributeList(s, fList); }
    AttributeBossList fList;
};

constexpr ClassID kStrokeWeight = 0x6E65;
constexpr ClassID kFillSwatch = 0x6E68;
constexpr ClassID kFillTint = 0x6E69;
// A stored value: three reals, a number, a UID, a class and a count of reals.
constexpr int32_t kGraphicValueBytes = 3 * 8 + 4 * 4;

void XferGraphicValue(IPMStream &s, GraphicValue &v) {
    s.XferReal(v.real);
    s.XferReal(v.x);
    s.XferReal(v.y);
    s.XferInt32(v.number);
    s.XferReference(v.uid);
    int32_t cls = static_cast<int32_t>(v.cls);
    s.XferInt32(cls);
    v.cls = static_cast<ClassID>(cls);
    int32_t n = static_cast<int32_t>(v.list.size());
    s.XferCount(n, 8);
    if (s.IsReading())
        v.list.assign(static_cast<size_t>(n), 0.0);
    for (double &d : v.list)
        s.XferReal(d);
}

class GraphicState final : public CPMUnknown<IGraphicStyleState> {
public:
    using CPMUnknown::CPMUnknown;
    IItemOpenAttrList *QueryStyleAttributeList() const override {
        return static_cast<IItemOpenAttrList *>(GetBoss()->QueryInterface(IItemOpenAttrList::kDefaultIID));
    }
    // The item answers for the classes it holds: its stroke weight always, a fill once one was
    // set, no tint that is not set (-1).
    IPMUnknown *QueryAttribute(ClassID cls, PMIID iid) const override {
        GraphicValue held;
        if (!Get(cls, held) || (cls == kFillSwatch && held.uid == kInvalidUID))
            return nullptr;
        if ((cls == kFillTint || cls == 0x6E66 || cls == 0x6E8A) && held.real == -1.0)
            return nullptr;
        if (!ReadGraphicValue(this, cls, held))
            return nullptr;
        return MakeAttributeObject(cls, held, iid);
    }
    IItemOpenAttrList *CreateAttributeList() const override { return CreateFreeAttributeList(); }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferReal(fValues.strokeWeight);
        s.XferReference(fValues.fill);
        s.XferReal(fValues.fillTint);
        int32_t n = static_cast<int32_t>(fOthers.size());
        s.XferCount(n, 4 + kGraphicValueBytes);
        if (s.IsReading()) {
            fOthers.clear();
            for (int32_t i = 0; i < n; ++i) {
                int32_t cls = 0;
                s.XferInt32(cls);
                XferGraphicValue(s, fOthers[static_cast<ClassID>(cls)]);
            }
            return;
        }
        for (auto &[cls, value] : fOthers) {
            int32_t c = static_cast<int32_t>(cls);
            s.XferInt32(c);
            XferGraphicValue(s, value);
        }
    }
    void Set(const GraphicStateValues &values) {
        PreDirty();
        fValues = values;
    }
    // The three values older documents hold stay where they were; every other class is kept by id.
    bool Get(ClassID cls, GraphicValue &out) const {
        out = GraphicValue();
        if (cls == kStrokeWeight)
            out.real = fValues.strokeWeight;
        else if (cls == kFillSwatch)
            out.uid = fValues.fill;
        else if (cls == kFillTint)
            out.real = fValues.fillTint;
        else if (auto it = fOthers.find(cls); it != fOthers.end())
            out = it->second;
        else
            return false;
        return true;
    }
    void Set(ClassID cls, const GraphicValue &value) {
        PreDirty();
        if (cls == kStrokeWeight)
            fValues.strokeWeight = value.real;
        else if (cls == kFillSwatch)
            fValues.fill = value.uid;
        else if (cls == kFillTint)
            fValues.fillTint = value.real;
        else
            fOthers[cls] = value;
    }
    GraphicStateValues fValues;
    std::map<ClassID, GraphicValue> fOthers;
};

// A face another implementation answers for is not ours to cast.
GraphicState *StateOf(const IGraphicStyleState *face) {
    if (!face)
        return nullptr;
    auto *state = static_cast<GraphicState *>(const_cast<IGraphicStyleState *>(face));
    auto *boss = static_cast<HostObject *>(state->GetBoss());
    return boss && boss->GetImplementation(IGraphicStyleState::kDefaultIID) == hostid::kImpl_7F0E50 ? state : nullptr;
}

// Values are taken when an attribute is added, so that the list holds no objects.
class AttributeListData final : public CPMUnknown<IGraphicAttrCmdList> {
public:
    using CPMUnknown::CPMUnknown;
    void AddAttribute(IPMUnknown *attribute) override {
        GraphicValue value;
        if (attribute && ReadAttributeValue(attribute, value))
            fValues.emplace_back(GetClass(attribute), value);
    }
    std::vector<std::pair<ClassID, GraphicValue>> fValues;
};

class ApplyAttributesCommand final : public Command {
public:
    explicit ApplyAttributesCommand(IPMUnknown *boss) : Command(boss) {}
    void Do() override {
        InterfacePtr<IGraphicAttrCmdList> data(GetBoss(), IGraphicAttrCmdList::kDefaultIID);
        const auto *list = static_cast<const AttributeListData *>(data.get());
        const UIDList &items = GetItemListReference(0);
        for (int32_t i = 0; list && i < items.Length(); ++i) {
            GraphicState *state =
                StateOf(ImplAt<IGraphicStyleState>(items.GetDataBase(), items.At(i), IGraphicStyleState::kDefaultIID));
            if (!state)
                continue;
            for (const auto &[cls, value] : list->fValues)
                state->Set(cls, value);
        }
    }
};

} // namespace graphic_attributes

bool ReadGraphicState(const IGraphicStyleState *face, GraphicStateValues &out) {
    const graphic_attributes::GraphicState *state = graphic_attributes::StateOf(face);
    if (!state)
        return false;
    out = state->fValues;
    if (out.fill == kInvalidUID)
        out.fill = Swatches::BuiltIn(static_cast<HostObject *>(state->GetBoss())->GetDataBase(), u"None");
    return true;
}

bool SetItemFill(IDataBase *db, UID item, UID swatch, double tintPercent) {
    graphic_attributes::GraphicState *state =
        graphic_attributes::StateOf(ImplAt<IGraphicStyleState>(db, item, IGraphicStyleState::kDefaultIID));
    if (!state)
        return false;
    GraphicStateValues values = state->fValues;
    values.fill = swatch;
    values.fillTint = tintPercent;
    state->Set(values);
    return true;
}

int32_t ReplaceSwatchInGraphicStates(IDataBase *db, UID swatch, UID replacement) {
    int32_t changed = 0;
    for (UID uid = db ? db->NextUID(kInvalidUID) : kInvalidUID; uid != kInvalidUID; uid = db->NextUID(uid)) {
        graphic_attributes::GraphicState *state =
            graphic_attributes::StateOf(ImplAt<IGraphicStyleState>(db, uid, IGraphicStyleState::kDefaultIID));
        if (!state)
            continue;
        bool hit = false;
        if (state->fValues.fill == swatch) {
            GraphicStateValues values = state->fValues;
            values.fill = replacement;
            state->Set(values);
            hit = true;
        }
        for (auto &[cls, value] : state->fOthers) {
            if (value.uid != swatch)
                continue;
            GraphicValue other = value;
            other.uid = replacement;
            state->Set(cls, other);
            hit = true;
        }
        changed += hit ? 1 : 0;
    }
    return changed;
}

namespace {
std::vector<SwatchUseReplacer> &SwatchUseReplacers() {
    static std::vector<SwatchUseReplacer> replacers;
    return replacers;
}
} // namespace

void AddSwatchUseReplacer(SwatchUseReplacer replacer) {
    std::vector<SwatchUseReplacer> &all = SwatchUseReplacers();
    if (replacer && std::find(all.begin(), all.end(), replacer) == all.end())
        all.push_back(replacer);
}

int32_t ReplaceSwatchUses(IDataBase *db, UID swatch, UID replacement) {
    int32_t changed = ReplaceSwatchInGraphicStates(db, swatch, replacement);
    for (SwatchUseReplacer replacer : SwatchUseReplacers())
        changed += replacer(db, swatch, replacement);
    return changed;
}

bool ReadGraphicValue(const IGraphicStyleState *face, ClassID cls, GraphicValue &out) {
    const graphic_attributes::GraphicState *state = graphic_attributes::StateOf(face);
    if (!state)
        return false;
    if (state->Get(cls, out) && !(cls == graphic_attributes::kFillSwatch && out.uid == kInvalidUID))
        return true;
    out = GraphicValue();
    switch (cls) {
    case 0x6E65:
        out.real = 1.0;
        break;
    case 0x6E69:
    case 0x6E66:
    case 0x6E8A:
        out.real = -1.0;
        break;
    case 0x6E64:
    case 0x6E68:
    case 0x6E89:
        out.uid = Swatches::BuiltIn(static_cast<HostObject *>(state->GetBoss())->GetDataBase(), u"None");
        break;
    default:
        break;
    }
    return true;
}

bool ReadGraphicValue(IDataBase *db, UID item, ClassID cls, GraphicValue &out) {
    return ReadGraphicValue(db ? ImplAt<IGraphicStyleState>(db, item, IGraphicStyleState::kDefaultIID) : nullptr, cls,
                            out);
}

bool SetGraphicValue(IDataBase *db, UID item, ClassID cls, const GraphicValue &value) {
    graphic_attributes::GraphicState *state = graphic_attributes::StateOf(
        db ? ImplAt<IGraphicStyleState>(db, item, IGraphicStyleState::kDefaultIID) : nullptr);
    if (!state)
        return false;
    state->Set(cls, value);
    return true;
}

bool ReadAttributeValue(IPMUnknown *attribute, GraphicValue &out) {
    out = GraphicValue();
    if (!attribute)
        return false;
    if (InterfacePtr<IDashPatternValues> d(attribute, IDashPatternValues::kDefaultIID); d) {
        out.real = d->GetDashReal();
        out.number = d->GetDashNumber();
        for (int32_t i = 0; i < d->CountDashes(); ++i)
            out.list.push_back(d->GetDash(i));
        return true;
    }
    if (InterfacePtr<IGradientStopEditor> t(attribute, IGradientStopEditor::kDefaultIID); t) {
        for (int32_t i = 0; i < t->CountStops(); ++i)
            for (int32_t k = 0; k < 3; ++k)
                out.list.push_back(t->GetStopValue(i, k));
        return true;
    }
    InterfacePtr<IPartnerUIDData> uid(attribute, IPartnerUIDData::kDefaultIID);
    if (InterfacePtr<IAttrClassIdValue> c(attribute, IAttrClassIdValue::kDefaultIID); c) {
        // A class value is a stroke type (with its UID) or a 32-bit setting the host keeps as a class.
        out.cls = c->GetClassValue();
        out.number = static_cast<int32_t>(out.cls);
        out.uid = uid ? uid->Get() : kInvalidUID;
        return true;
    }
    if (uid) {
        out.uid = uid->Get();
        return true;
    }
    if (InterfacePtr<IAttrDoubleValue> r(attribute, IAttrDoubleValue::kDefaultIID); r) {
        out.real = r->GetReal();
        return true;
    }
    if (InterfacePtr<IAttrPointPairValue> p(attribute, IAttrPointPairValue::kDefaultIID); p) {
        out.x = p->GetPoint().X();
        out.y = p->GetPoint().Y();
        return true;
    }
    if (InterfacePtr<IAttrFirstShortValue> v(attribute, IAttrFirstShortValue::kDefaultIID); v) {
        out.number = v->GetShort();
        return true;
    }
    if (InterfacePtr<IAttrSecondShortValue> v(attribute, IAttrSecondShortValue::kDefaultIID); v) {
        out.number = v->GetShort();
        return true;
    }
    if (InterfacePtr<IAttrLongValue> l(attribute, IAttrLongValue::kDefaultIID); l) {
        out.number = l->GetLong();
        return true;
    }
    return false;
}

void XferAttributeList(IPMStream &s, AttributeBossList &list) {
    int32_t n = list.CountBosses();
    s.XferCount(n, 8); // each a class and a count of interfaces
    if (s.IsReading())
        list.ClearAll();
    for (int32_t i = 0; i < n; ++i)
        graphic_attributes::XferAttribute(s, list, i);
}

void RegisterGraphicAttributeImplementations(ImplementationTable &table) {
    using namespace graphic_attributes;
    table.Add(MakeFactoryRecord<AttributeObject, IAttributeObjectBase>(hostid::kImpl_7F06B6, "GraphicAttribute"), 0);
    table.Add(MakeFactoryRecord<ShortValue<IAttrFirstShortValue>, IAttrFirstShortValue>(hostid::kImpl_7F06B7,
                                                                                        "AttributeShort"),
              0);
    table.Add(MakeFactoryRecord<ShortValue<IAttrSecondShortValue>, IAttrSecondShortValue>(hostid::kImpl_7F06B8,
                                                                                          "AttributeShort2"),
              0);
    table.Add(MakeFactoryRecord<LongValue, IAttrLongValue>(hostid::kImpl_7F06B9, "AttributeLong"), 0);
    table.Add(MakeFactoryRecord<ClassValue, IAttrClassIdValue>(hostid::kImpl_7F06BA, "AttributeClass"), 0);
    table.Add(MakeFactoryRecord<RealValue, IAttrDoubleValue>(hostid::kImpl_7F06BB, "AttributeReal"), 0);
    table.Add(MakeFactoryRecord<PointValue, IAttrPointPairValue>(hostid::kImpl_7F06BC, "AttributePoint"), 0);
    table.Add(MakeFactoryRecord<DashValues, IDashPatternValues>(hostid::kImpl_7F06BD, "AttributeDashes"), 0);
    table.Add(MakeFactoryRecord<StyleAttributes<IStyleFirstAttrList>, IStyleFirstAttrList>(hostid::kImpl_7F06BE,
                                                                                           "StyleAttributes1"),
              0);
    table.Add(MakeFactoryRecord<StyleAttributes<IStyleSecondAttrList>, IStyleSecondAttrList>(hostid::kImpl_7F06BF,
                                                                                             "StyleAttributes2"),
              0);
    table.Add(MakeFactoryRecord<StyleAttributes<IStyleThirdAttrList>, IStyleThirdAttrList>(hostid::kImpl_7F06C0,
                                                                                           "StyleAttributes3"),
              0);
    table.Add(MakeFactoryRecord<GraphicState, IGraphicStyleState>(hostid::kImpl_7F0E50, "GraphicState"), 0);
    table.Add(MakeFactoryRecord<ApplyAttributesCommand, ICommand>(hostid::kImpl_7F0E51, "ApplyAttributesCommand"), 0);
    table.Add(MakeFactoryRecord<AttributeListData, IGraphicAttrCmdList>(hostid::kImpl_7F0E52, "AttributeListData"), 0);
    RegisterGraphicAttributeUtils(table);
    RegisterGraphicAttributeReading(table);
}

} // namespace hostsim
