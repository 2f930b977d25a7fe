/*
 * Moves graphic attribute values between three shapes: a plain GraphicValue, an attribute object
 * and an entry of a list. MakeAttributeObject finds out by interface queries which kind of value
 * an object takes and writes the fitting field; ListAttributeEntries goes the other way and reads
 * an attribute list out into entries. Beside them stand a mapper from attribute class to category
 * and the graphic state of an object style, which looks a class up in the style's attribute lists.
 * Objects are handed out counted, so the caller releases them.
 */
#include "platform/hostsim/model/graphics/GraphicAttributeReading.h"

#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/sdk/AttributeBossList.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/UIDList.h"

namespace hostsim {

namespace graphic_attribute_reading {

// The categories of this host's attribute classes.
constexpr ClassID kFillCategory = hostid::kClass_7F1205;
constexpr ClassID kStrokeCategory = hostid::kClass_7F1206;
constexpr ClassID kCornerCategory = hostid::kClass_7F1207;
constexpr ClassID kOtherCategory = hostid::kClass_7F1208;
constexpr ClassID kTransparencyCategory = hostid::kClass_7F1209;
// The angles 0x551E and 0x5524 count as plain fill and stroke, while the other gradient settings
// get categories of their own.
constexpr ClassID kFillGradientCategory = hostid::kClass_1B93B;
constexpr ClassID kStrokeGradientCategory = hostid::kClass_1B93C;

// Both ends belong to the range; a single class stands in both.
struct CategoryRow {
    ClassID first;
    ClassID last;
    ClassID category;
};
// No two ranges overlap, so the order of the rows does not matter; a new row should keep it so,
// since the first that fits wins. Class 0x6E66 lies in 0x6E64 to 0x6E67 and maps to
// kStrokeCategory.
constexpr CategoryRow kCategories[] = {
    {0x6E68, 0x6E6A, kFillCategory},           {0x6E73, 0x6E73, kFillCategory},
    {0x551E, 0x551E, kFillCategory},           {0x551F, 0x5523, kFillGradientCategory},
    {0x6E64, 0x6E67, kStrokeCategory},         {0x6E6B, 0x6E6E, kStrokeCategory},
    {0x6E71, 0x6E72, kStrokeCategory},         {0x6E89, 0x6E8C, kStrokeCategory},
    {0x5A35, 0x5A35, kStrokeCategory},         {0x5524, 0x5524, kStrokeCategory},
    {0x5525, 0x5529, kStrokeGradientCategory}, {0x6E6F, 0x6E70, kCornerCategory},
    {0x6E8F, 0x6E94, kCornerCategory},         {0x6E78, 0x6E78, kOtherCategory},
    {0x10800, 0x108FF, kTransparencyCategory}, {0x1EB00, 0x1EBFF, kTransparencyCategory},
};

class CategoryMapper final : public CPMUnknown<IStyleCategoryMapper> {
public:
    using CPMUnknown::CPMUnknown;
    ClassID GetAttributeCategory(ClassID attribute) const override {
        for (const CategoryRow &row : kCategories)
            if (attribute >= row.first && attribute <= row.last)
                return row.category;
        // A class in no range has no category, 0x6E74 for one.
        return kInvalidClass;
    }
};

// Null says either that the boss has no such list or that no attribute of the class with that
// interface was had from it. A hit is counted for the caller.
template <class List> IPMUnknown *QueryFromList(IPMUnknown *boss, ClassID cls, PMIID iid) {
    InterfacePtr<List> list(static_cast<List *>(boss->QueryInterface(List::kDefaultIID)));
    if (!list)
        return nullptr;
    const AttributeBossList &attributes = list->GetAttributes();
    for (int32_t i = 0; i < attributes.CountBosses(); ++i)
        if (attributes.GetClassN(i) == cls)
            return attributes.QueryBossN(i, iid);
    return nullptr;
}

// An object style answers for the attributes its three lists hold, the first of a class counting.
class StyleGraphicState final : public CPMUnknown<IGraphicStyleState> {
public:
    using CPMUnknown::CPMUnknown;
    IPMUnknown *QueryAttribute(ClassID cls, PMIID iid) const override {
        for (IPMUnknown *found :
             {QueryFromList<IStyleFirstAttrList>(GetBoss(), cls, IAttributeObjectBase::kDefaultIID),
              QueryFromList<IStyleSecondAttrList>(GetBoss(), cls, IAttributeObjectBase::kDefaultIID),
              QueryFromList<IStyleThirdAttrList>(GetBoss(), cls, IAttributeObjectBase::kDefaultIID)}) {
            if (!found)
                continue;
            // The first match decides: when it lacks the interface the answer is null and no later
            // match is tried. The new face is taken before Release, which may drop the last hold
            // on the object.
            IPMUnknown *face = found->QueryInterface(iid);
            found->Release();
            return face;
        }
        return nullptr;
    }
    IItemOpenAttrList *QueryStyleAttributeList() const override { return nullptr; }
    IItemOpenAttrList *CreateAttributeList() const override { return CreateFreeAttributeList(); }
};

} // namespace graphic_attribute_reading

// The chain asks for the interfaces in a fixed order and the first one answered takes the value,
// so the order decides for an object that has several.
IPMUnknown *MakeAttributeObject(ClassID cls, const GraphicValue &value, PMIID iid) {
    InterfacePtr<IPMUnknown> attribute(GetObjectModelInstance()->CreateObject(cls, IAttributeObjectBase::kDefaultIID));
    if (!attribute)
        return nullptr;
    if (InterfacePtr<IDashPatternValues> d(attribute.get(), IDashPatternValues::kDefaultIID); d) {
        d->SetDashReal(value.real);
        d->SetDashNumber(static_cast<int16_t>(value.number));
        for (const double v : value.list)
            d->AppendDash(v);
    } else if (InterfacePtr<IGradientStopEditor> t(attribute.get(), IGradientStopEditor::kDefaultIID); t) {
        t->ClearStops();
        // The list holds three numbers a stop: six values make stops 0 and 1, and a remainder of
        // one or two is left out. AddStop comes first because GradientStopValues ignores values
        // for a stop it does not have.
        for (size_t i = 0; i + 2 < value.list.size(); i += 3) {
            const int32_t n = static_cast<int32_t>(i / 3);
            t->AddStop(n);
            t->SetStopLocation(n, value.list[i], 1);
            t->SetStopMidpoint(n, value.list[i + 1]);
            t->SetStopThird(n, value.list[i + 2]);
        }
    } else if (InterfacePtr<IAttrClassIdValue> c(attribute.get(), IAttrClassIdValue::kDefaultIID); c) {
        // Some settings are class values that arrive as a number, so number steps in when cls is
        // invalid. This branch stands before the plain UID one because a stroke type has both a
        // class and a UID.
        c->SetClassValue(value.cls != kInvalidClass ? value.cls : static_cast<ClassID>(value.number));
        if (InterfacePtr<IPartnerUIDData> u(attribute.get(), IPartnerUIDData::kDefaultIID); u)
            u->Set(value.uid);
    } else if (InterfacePtr<IPartnerUIDData> u(attribute.get(), IPartnerUIDData::kDefaultIID); u) {
        u->Set(value.uid);
    } else if (InterfacePtr<IAttrDoubleValue> r(attribute.get(), IAttrDoubleValue::kDefaultIID); r) {
        r->SetReal(value.real);
    } else if (InterfacePtr<IAttrPointPairValue> p(attribute.get(), IAttrPointPairValue::kDefaultIID); p) {
        p->SetPoint(PMPoint(value.x, value.y));
    } else if (InterfacePtr<IAttrLongValue> l(attribute.get(), IAttrLongValue::kDefaultIID); l) {
        l->SetLong(value.number);
    }
    // A 16-bit value may answer under both of its interfaces.
    if (InterfacePtr<IAttrFirstShortValue> s(attribute.get(), IAttrFirstShortValue::kDefaultIID); s)
        s->SetShort(static_cast<int16_t>(value.number));
    // The 16-bit writes stand outside the chain and happen whichever branch ran. Only the low 16
    // bits are kept: 70000 would become 4464.
    if (InterfacePtr<IAttrSecondShortValue> s(attribute.get(), IAttrSecondShortValue::kDefaultIID); s)
        s->SetShort(static_cast<int16_t>(value.number));
    // Takes the caller's reference before the local pointer gives its own back; without the
    // interface the result is null.
    return attribute->QueryInterface(iid);
}

IItemOpenAttrList *CreateFreeAttributeList() {
    return static_cast<IItemOpenAttrList *>(
        GetObjectModelInstance()->CreateObject(hostid::kClass_7F1204, IItemOpenAttrList::kDefaultIID));
}

IStyleCategoryMapper *QueryAttributeCategoryMapper(ClassID key) {
    if (key != 0x1B911 && key != 0x1B91C && key != 0x1B961)
        return nullptr;
    // All three keys get the same mapper, which works by attribute class alone.
    return static_cast<IStyleCategoryMapper *>(
        GetObjectModelInstance()->CreateObject(hostid::kClass_7F1201, IStyleCategoryMapper::kDefaultIID));
}

bool ListAttributeEntries(const IItemOpenAttrList *list, int32_t (*code)(ClassID),
                          std::vector<AttributeListEntry> &entries) {
    // Cleared before the null test, so a false result leaves no old entries behind.
    entries.clear();
    if (!list)
        return false;
    // A list on an item gives the values the item has now.
    InterfacePtr<IGraphicStyleState> state(
        static_cast<IGraphicStyleState *>(list->QueryInterface(IGraphicStyleState::kDefaultIID)));
    const AttributeBossList &attributes = list->GetAttributes();
    for (int32_t i = 0; i < attributes.CountBosses(); ++i) {
        const ClassID cls = attributes.GetClassN(i);
        InterfacePtr<IPMUnknown> own(attributes.QueryBossN(i, IAttributeObjectBase::kDefaultIID));
        InterfacePtr<IPMUnknown> current(state ? state->QueryAttribute(cls, IAttributeObjectBase::kDefaultIID)
                                               : nullptr);
        // The item's value wins; the list's own attribute is used when there is no state or the
        // state gives nothing for the class.
        IPMUnknown *source = current ? current.get() : own.get();
        GraphicValue value;
        ReadAttributeValue(source, value);
        AttributeListEntry entry;
        const int32_t entryCode = code ? code(cls) : 0;
        // Code 0 means that the class has none and names itself: with EntryCodeOf, 0x10816 becomes
        // 0x2A96 while 0x1EB00 stays.
        entry.cls = entryCode != 0 ? static_cast<ClassID>(entryCode) : cls;
        // The order decides for attributes with more than one interface: a stroke type holds a
        // class and a UID, and the UID makes it type 0. Type 3 takes what no earlier test caught.
        if (InterfacePtr<IPartnerUIDData> u(source, IPartnerUIDData::kDefaultIID); u)
            entry.type = 0;
        else if (InterfacePtr<IGradientStopEditor> t(source, IGradientStopEditor::kDefaultIID); t)
            entry.type = 14;
        else if (InterfacePtr<IAttrFirstShortValue> s(source, IAttrFirstShortValue::kDefaultIID); s)
            entry.type = 1;
        else if (InterfacePtr<IAttrDoubleValue> r(source, IAttrDoubleValue::kDefaultIID); r)
            entry.type = 2;
        else if (InterfacePtr<IAttrPointPairValue> p(source, IAttrPointPairValue::kDefaultIID); p)
            entry.type = 15;
        else if (source)
            entry.type = 3;
        entry.number = value.number;
        entry.real = value.real;
        entry.x = value.x;
        entry.y = value.y;
        entry.uid = value.uid;
        entries.push_back(entry);
    }
    return true;
}

bool16 IsTransparencyAttributeOf(int32_t list, IPMUnknown *attribute) {
    if (!attribute)
        return 0;
    const ClassID cls = GetClass(attribute);
    // The ranges do not overlap, so an attribute belongs to one list at most: 0x10816 is in list 4
    // only. Together they cover the two transparency rows of kCategories.
    switch (list) {
    case 3:
        return cls >= 0x1EB00 && cls <= 0x1EBFF ? 1 : 0;
    case 4:
        return cls >= 0x10800 && cls <= 0x1087F ? 1 : 0;
    case 5:
        return cls >= 0x10880 && cls <= 0x108FF ? 1 : 0;
    default:
        return 0;
    }
}

void RegisterGraphicAttributeReading(ImplementationTable &table) {
    using namespace graphic_attribute_reading;
    table.Add(MakeFactoryRecord<CategoryMapper, IStyleCategoryMapper>(hostid::kImpl_7F1202, "AttributeCategoryMapper"),
              0);
    table.Add(MakeFactoryRecord<StyleGraphicState, IGraphicStyleState>(hostid::kImpl_7F1203, "StyleGraphicState"), 0);
}

} // namespace hostsim
