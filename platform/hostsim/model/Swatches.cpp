/*
 * Keeps a document's swatches, gradients and stroke types as objects and lists their UIDs on the
 * document's root object. Both lists fill themselves with their built-in entries when first asked,
 * so a getter can create objects. The Swatches functions find the list, add an entry and then set
 * the colour or gradient on the new object; the utility classes answer queries through the same
 * lists. Each stored part has a ReadWrite that serves both directions, with counts limited by the
 * bytes left in the stream.
 */
#include "platform/hostsim/model/Swatches.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/hostsim/model/LayoutData.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace swatches {

// Names and renames are limited to these two classes, since other objects carry a SwatchName too.
constexpr ClassID kSwatchClass = hostid::kClass_7F00B1;
constexpr ClassID kGradientClass = hostid::kClass_7F00B4;
// The built-in swatches in list order, by their English names.
constexpr const char16_t *kBuiltIns[] = {u"None", u"Paper", u"Black", u"Registration"};

// Stroke types use this class for their names as well, which is why NameOf and Rename also test
// the object's class.
class SwatchName final : public CPMUnknown<IHost7F10B1> {
public:
    using CPMUnknown::CPMUnknown;
    // The stream transfers a PMString, so the UTF-16 name is converted before and after.
    void ReadWrite(IPMStream &s, ImplementationID) {
        PMString text(fName);
        s.XferString(text);
        fName = text.GetUTF16();
    }
    std::u16string fName;
};

class SwatchColor final : public CPMUnknown<IHost1F01> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetColorSpace() const override { return fSpace; }
    std::vector<double> GetComponents() const override { return fComponents; }
    void SetColor(int32_t space, const std::vector<double> &components) override {
        PreDirty();
        fSpace = space;
        fComponents = components;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt32(fSpace);
        int32_t n = static_cast<int32_t>(fComponents.size());
        s.XferInt32(n);
        // The count read is limited to what the stream can still hold at 8 bytes a component. A
        // count of 1000 with 40 bytes left gives 5 components, and a negative count gives none, so
        // a damaged count cannot cause a huge allocation.
        if (s.IsReading())
            fComponents.assign(static_cast<size_t>(std::clamp<int64_t>(n, 0, s.GetBytesLeft() / 8)), 0.0);
        for (double &c : fComponents)
            s.XferReal(c);
    }
    // Paper and the built-ins are white process RGB until set.
    int32_t fSpace = 5;
    // Three components go with the starting space, so a reader of the colour finds a complete
    // value before SetColor has been called.
    std::vector<double> fComponents{1.0, 1.0, 1.0};
};

// Every swatch gives the same answer, -1.0, the value that elsewhere marks a tint as not set.
class SwatchTint final : public CPMUnknown<IHost1F0E> {
public:
    using CPMUnknown::CPMUnknown;
    double GetTintValue() const override { return -1.0; }
    int32_t GetTintProperty() const override { return 0; }
};

class SwatchModel final : public CPMUnknown<IHost1F04> {
public:
    using CPMUnknown::CPMUnknown;
    int16_t GetColorModel() const override { return fModel; }
    void SetColorModel(int16_t model) override {
        PreDirty();
        fModel = model;
    }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferInt16(fModel); }
    int16_t fModel = 0;
};

// A UID that is neither swatch nor gradient gives an empty name, even if it has a SwatchName, as
// the stroke type "Solid" does.
std::u16string NameOf(IDataBase *db, UID uid) {
    auto *n = ImplAt<SwatchName>(db, uid, IHost7F10B1::kDefaultIID);
    const ClassID cls = db->GetClass(uid);
    return n && (cls == kSwatchClass || cls == kGradientClass) ? n->fName : std::u16string();
}

// Creates the object and names it but does not list it; adding the UID to a list is up to the
// caller.
UID MakeSwatch(IDataBase *db, const std::u16string &name, ClassID cls = kSwatchClass) {
    const UID uid = db->NewUID(cls);
    if (auto *n = ImplAt<SwatchName>(db, uid, IHost7F10B1::kDefaultIID)) {
        n->PreDirty();
        n->fName = name;
    }
    return uid;
}

class SwatchList final : public CPMUnknown<IHost7F10B2> {
public:
    using CPMUnknown::CPMUnknown;
    // The comparison is exact and the first match in list order wins. Names are not kept unique,
    // so of two swatches with one name the earlier is found.
    UID FindSwatch(const PMString &name) const override {
        for (const UID uid : All())
            if (NameOf(DataBase(), uid) == name.GetUTF16())
                return uid;
        return kInvalidUID;
    }
    // Positions count from 0 with the built-ins first, so Black is 2. kInvalidUID gives -1 even if
    // the list holds such an entry.
    int32_t GetSwatchPosition(UID swatch) const override {
        const std::vector<UID> &all = All();
        const auto at = std::find(all.begin(), all.end(), swatch);
        return swatch == kInvalidUID || at == all.end() ? -1 : static_cast<int32_t>(at - all.begin());
    }
    // The fixed indexes here and below follow the order of kBuiltIns and must change with it.
    // All() makes sure the four entries exist.
    UID GetPaperSwatch() const override { return All()[1]; }
    UID GetRegistrationSwatch() const override { return All()[3]; }
    UID None() const { return All()[0]; }
    UID Black() const { return All()[2]; }
    UID Add(const std::u16string &name, ClassID cls = kSwatchClass) {
        // Called for its effect: the built-ins must take the first four places before anything is
        // added. Otherwise the new swatch would sit at index 0, and the next All(), finding 1
        // entry where 4 are needed, would clear it away.
        All();
        const UID uid = MakeSwatch(DataBase(), name, cls);
        PreDirty();
        fSwatches.push_back(uid);
        return uid;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t n = static_cast<int32_t>(fSwatches.size());
        s.XferInt32(n);
        // At 4 bytes a reference, a count of 10 with 20 bytes left gives 5 entries. They start as
        // kInvalidUID and the loop below fills them.
        if (s.IsReading())
            fSwatches.assign(static_cast<size_t>(std::clamp<int64_t>(n, 0, s.GetBytesLeft() / 4)), kInvalidUID);
        for (UID &u : fSwatches)
            s.XferReference(u);
    }

private:
    IDataBase *DataBase() const { return static_cast<HostObject *>(GetBoss())->GetDataBase(); }
    // The built-in swatches are part of every document, not an edit of it.
    const std::vector<UID> &All() const {
        // Fewer than four entries means the built-ins are not complete, so the list is built anew.
        // From then on the test fails and the call just returns the list.
        if (fSwatches.size() < std::size(kBuiltIns)) {
            fSwatches.clear();
            for (const char16_t *name : kBuiltIns)
                fSwatches.push_back(MakeSwatch(DataBase(), name));
            // Index 2 is Black in kBuiltIns. The other three keep the white that a new SwatchColor
            // starts with; the components are written directly, without the PreDirty of SetColor.
            if (auto *black = ImplAt<SwatchColor>(DataBase(), fSwatches[2], IHost1F01::kDefaultIID))
                black->fComponents = {0.0, 0.0, 0.0};
        }
        return fSwatches;
    }
    // Mutable because const getters may have to create the built-ins on first use.
    mutable std::vector<UID> fSwatches;
};

// The list is an interface of the root object, so a document has one. A null document gives null,
// which the callers test.
SwatchList *ListOf(IDataBase *db) {
    return db ? ImplAt<SwatchList>(db, db->GetRootUID(), IHost7F10B2::kDefaultIID) : nullptr;
}

class SwatchUtils final : public CPMUnknown<IUtils16108> {
public:
    using CPMUnknown::CPMUnknown;
    UID GetNoneSwatch(IDataBase *db) const override {
        SwatchList *list = ListOf(db);
        return list ? list->None() : kInvalidUID;
    }
    UID GetBlackSwatch(IDataBase *db) const override {
        SwatchList *list = ListOf(db);
        return list ? list->Black() : kInvalidUID;
    }
    // The name is set in every case, so a null database or an invalid swatch leaves an empty
    // string and not the caller's old text.
    void GetSwatchName(PMString &name, IDataBase *db, UID swatch) const override {
        name.SetString(db && swatch != kInvalidUID ? NameOf(db, swatch) : std::u16string());
    }
};

// The UID a colour attribute names; a reference, so a copy into another document maps it.
class AttributeUID final : public CPMUnknown<IHost133> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(UID uid) override {
        PreDirty();
        fUID = uid;
    }
    UID Get() const override { return fUID; }
    // XferReference, not a plain integer transfer, is what lets a copy map the UID.
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferReference(fUID); }
    UID fUID = kInvalidUID;
};

class SwatchGradient final : public CPMUnknown<IHost5501> {
public:
    using CPMUnknown::CPMUnknown;
    int16_t GetGradientType() const override { return fType; }
    int32_t CountStops() const override { return static_cast<int32_t>(fStops.size()); }
    // The stop getters answer an index outside 0 to CountStops() - 1 with zero or an empty vector,
    // so At is not reached with a bad index.
    double GetStopLocation(int32_t i) const override { return InRange(i) ? At(i).location : 0.0; }
    double GetStopMidpoint(int32_t i) const override { return InRange(i) ? At(i).midpoint : 0.0; }
    int32_t GetStopColorSpace(int32_t i) const override { return InRange(i) ? At(i).space : 0; }
    std::vector<double> GetStopComponents(int32_t i) const override {
        return InRange(i) ? At(i).components : std::vector<double>();
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt16(fType);
        int32_t n = CountStops();
        s.XferInt32(n);
        // A stop takes at least 24 bytes: two reals of 8, the space and the component count of 4
        // each. With 100 bytes left, at most 4 stops are made, whatever the count says.
        if (s.IsReading())
            fStops.assign(static_cast<size_t>(std::clamp<int64_t>(n, 0, s.GetBytesLeft() / 24)), Swatches::Stop());
        for (Swatches::Stop &stop : fStops) {
            s.XferReal(stop.location);
            s.XferReal(stop.midpoint);
            s.XferInt32(stop.space);
            int32_t k = static_cast<int32_t>(stop.components.size());
            s.XferInt32(k);
            // The limit is taken again for each stop, from the bytes left at that point, because
            // earlier stops have already used up part of the stream.
            if (s.IsReading())
                stop.components.assign(static_cast<size_t>(std::clamp<int64_t>(k, 0, s.GetBytesLeft() / 8)), 0.0);
            for (double &c : stop.components)
                s.XferReal(c);
        }
    }
    int16_t fType = 1;
    std::vector<Swatches::Stop> fStops;

private:
    bool InRange(int32_t i) const { return i >= 0 && i < CountStops(); }
    const Swatches::Stop &At(int32_t i) const { return fStops[static_cast<size_t>(i)]; }
};

// Stroke types: "Solid" is the host's own, "Dashed" one the document defines.
constexpr ClassID kSolidStroke = hostid::kClass_7F00B2;
// This class stays inside the document's objects; GetStrokeTypeEntry reports such a stroke as
// kDefinedStroke.
constexpr ClassID kDashedStroke = hostid::kClass_7F00B3;
constexpr ClassID kDefinedStroke = 0x5A42;

class StrokeTypeList final : public CPMUnknown<IHost5A04> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t CountStrokeTypes() const override { return static_cast<int32_t>(All().size()); }
    // Both outputs are made invalid first, so a bad index leaves nothing from an earlier call in
    // them.
    void GetStrokeTypeEntry(int32_t index, ClassID &cls, UID &uid) const override {
        cls = kInvalidClass;
        uid = kInvalidUID;
        if (index < 0 || index >= CountStrokeTypes())
            return;
        uid = All()[static_cast<size_t>(index)];
        // Anything that is not solid is reported as kDefinedStroke and told apart by its UID.
        // Index 0 gives kSolidStroke, and index 1, the dashed stroke, gives 0x5A42.
        cls = DataBase()->GetClass(uid) == kSolidStroke ? kSolidStroke : kDefinedStroke;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t n = static_cast<int32_t>(fTypes.size());
        s.XferInt32(n);
        if (s.IsReading())
            fTypes.assign(static_cast<size_t>(std::clamp<int64_t>(n, 0, s.GetBytesLeft() / 4)), kInvalidUID);
        for (UID &u : fTypes)
            s.XferReference(u);
    }
    IDataBase *DataBase() const { return static_cast<HostObject *>(GetBoss())->GetDataBase(); }
    const std::vector<UID> &All() const {
        // Only an empty list is filled, so types read from a stream are kept as they are. The
        // order in the braces fixes the positions: Solid 0, Dashed 1.
        if (fTypes.empty()) {
            IDataBase *db = DataBase();
            for (const auto &[cls, name] : {std::pair{kSolidStroke, u"Solid"}, std::pair{kDashedStroke, u"Dashed"}}) {
                const UID uid = db->NewUID(cls);
                if (auto *n = ImplAt<SwatchName>(db, uid, IHost7F10B1::kDefaultIID))
                    n->fName = name;
                fTypes.push_back(uid);
            }
        }
        return fTypes;
    }
    mutable std::vector<UID> fTypes;
};

class StrokeTypeUtils final : public CPMUnknown<IUtils5A04> {
public:
    using CPMUnknown::CPMUnknown;
    IHost5A04 *QueryStrokeTypeList(IDataBase *db) const override {
        return db ? static_cast<IHost5A04 *>(db->Instantiate(db->GetRootUID(), IHost5A04::kDefaultIID)) : nullptr;
    }
    // Class and UID must both match an entry as GetStrokeTypeEntry reports it. The dashed stroke
    // is therefore found under kDefinedStroke, not under kDashedStroke.
    IPMUnknown *QueryStrokeType(IHost5A04 *list, ClassID cls, UID uid) const override {
        if (!list)
            return nullptr;
        // The cast relies on StrokeTypeList being the implementation registered for this
        // interface.
        auto *types = static_cast<StrokeTypeList *>(list);
        for (int32_t i = 0; i < types->CountStrokeTypes(); ++i) {
            ClassID c = kInvalidClass;
            UID u = kInvalidUID;
            types->GetStrokeTypeEntry(i, c, u);
            if (c != cls || u != uid)
                continue;
            // The name interface is the way to the object: its boss is what gets returned.
            InterfacePtr<IPMUnknown> face(types->DataBase()->Instantiate(u, IHost7F10B1::kDefaultIID));
            if (!face)
                return nullptr;
            // The object itself, counted: its class is what callers ask of it.
            auto *object = static_cast<HostObject *>(static_cast<SwatchName *>(face.get())->GetBoss());
            object->AddRef();
            return object;
        }
        return nullptr;
    }
    // An object without a name interface, or null, gives an empty name. The integer argument has
    // no influence.
    PMString GetStrokeTypeName(IPMUnknown *strokeType, int32_t) const override {
        InterfacePtr<IPMUnknown> face(strokeType ? strokeType->QueryInterface(IHost7F10B1::kDefaultIID) : nullptr);
        return face ? PMString(static_cast<SwatchName *>(face.get())->fName) : PMString();
    }
};

class StrokeAttributeUtils final : public CPMUnknown<IUtils16D9> {
public:
    using CPMUnknown::CPMUnknown;
    // Unlike QueryStrokeType, this accepts kDashedStroke as well; other classes give null before
    // an object is created.
    IPMUnknown *CreateStrokeTypeAttribute(ClassID cls, UID uid) const override {
        if (cls != kSolidStroke && cls != kDefinedStroke && cls != kDashedStroke)
            return nullptr;
        InterfacePtr<IHost6E0E> type(
            static_cast<IHost6E0E *>(GetObjectModelInstance()->CreateObject(0x6E6E, IHost6E0E::kDefaultIID)));
        InterfacePtr<IHost133> which(type ? static_cast<IHost133 *>(type->QueryInterface(IHost133::kDefaultIID))
                                          : nullptr);
        // One test covers both steps, because which is null whenever type is.
        if (!which)
            return nullptr;
        // The class and the UID sit on two interfaces of the same new object, and both are set
        // before it is handed out.
        type->SetClassValue(cls);
        which->Set(uid);
        // The extra query gives the caller a reference of its own, as the two local pointers give
        // up theirs on return.
        return type->QueryInterface(IHost1B901::kDefaultIID);
    }
};

} // namespace swatches

// A name already in use is not refused: a second swatch is made with its own UID, while FindSwatch
// goes on finding the first. kInvalidUID means there was no document or no list.
UID Swatches::AddColor(IDataBase *document, const std::u16string &name, int32_t space,
                       const std::vector<double> &components) {
    swatches::SwatchList *list = swatches::ListOf(document);
    if (!list)
        return kInvalidUID;
    const UID uid = list->Add(name);
    if (auto *color = ImplAt<swatches::SwatchColor>(document, uid, IHost1F01::kDefaultIID))
        color->SetColor(space, components);
    return uid;
}

UID Swatches::AddGradient(IDataBase *document, const std::u16string &name, int16_t type,
                          const std::vector<Stop> &stops) {
    swatches::SwatchList *list = swatches::ListOf(document);
    if (!list)
        return kInvalidUID;
    // The gradient class lets the object be told from a plain colour, while it shares the list and
    // the positions with the colours.
    const UID uid = list->Add(name, swatches::kGradientClass);
    if (auto *g = ImplAt<swatches::SwatchGradient>(document, uid, IHost5501::kDefaultIID)) {
        // The fields are written directly, so PreDirty has to be called here by hand.
        g->PreDirty();
        g->fType = type;
        g->fStops = stops;
    }
    return uid;
}

// Looks up by the fixed English name and returns by position, so a built-in that has been renamed
// is still found here, though FindSwatch knows it by its new name.
UID Swatches::BuiltIn(IDataBase *document, const std::u16string &englishName) {
    swatches::SwatchList *list = swatches::ListOf(document);
    for (size_t i = 0; list && i < std::size(swatches::kBuiltIns); ++i) {
        if (englishName == swatches::kBuiltIns[i]) {
            // This array must stand in the order of kBuiltIns, as the index is shared: "Black"
            // matches at i = 2 and returns all[2].
            const UID all[] = {list->None(), list->GetPaperSwatch(), list->Black(), list->GetRegistrationSwatch()};
            return all[i];
        }
    }
    return kInvalidUID;
}

bool Swatches::Rename(IDataBase *document, UID swatch, const std::u16string &name) {
    auto *n = document ? ImplAt<swatches::SwatchName>(document, swatch, IHost7F10B1::kDefaultIID) : nullptr;
    // A null document or an object without a name gives kInvalidClass, so the one class test below
    // refuses those cases together with stroke types.
    const ClassID cls = n ? document->GetClass(swatch) : kInvalidClass;
    if (cls != swatches::kSwatchClass && cls != swatches::kGradientClass)
        return false;
    n->PreDirty();
    n->fName = name;
    return true;
}

// The static_casts and ImplAt calls above rely on these pairs of class and interface, so a pair
// changed here must be changed there too.
void RegisterSwatchImplementations(ImplementationTable &table) {
    using namespace swatches;
    table.Add(MakeFactoryRecord<SwatchName, IHost7F10B1>(hostid::kImpl_7F06C4, "SwatchName"), 0);
    table.Add(MakeFactoryRecord<SwatchColor, IHost1F01>(hostid::kImpl_7F06C5, "SwatchColor"), 0);
    table.Add(MakeFactoryRecord<SwatchTint, IHost1F0E>(hostid::kImpl_7F06C6, "SwatchTint"), 0);
    table.Add(MakeFactoryRecord<SwatchModel, IHost1F04>(hostid::kImpl_7F06C7, "SwatchModel"), 0);
    table.Add(MakeFactoryRecord<SwatchList, IHost7F10B2>(hostid::kImpl_7F06C8, "SwatchList"), 0);
    table.Add(MakeFactoryRecord<SwatchUtils, IUtils16108>(hostid::kImpl_7F06C9, "SwatchUtils"), 0);
    table.Add(MakeFactoryRecord<AttributeUID, IHost133>(hostid::kImpl_7F06CA, "AttributeUID"), 0);
    table.Add(MakeFactoryRecord<SwatchGradient, IHost5501>(hostid::kImpl_7F06CE, "SwatchGradient"), 0);
    table.Add(MakeFactoryRecord<StrokeTypeList, IHost5A04>(hostid::kImpl_7F06CB, "StrokeTypeList"), 0);
    table.Add(MakeFactoryRecord<StrokeTypeUtils, IUtils5A04>(hostid::kImpl_7F06CC, "StrokeTypeUtils"), 0);
    table.Add(MakeFactoryRecord<StrokeAttributeUtils, IUtils16D9>(hostid::kImpl_7F06CD, "StrokeAttributeUtils"), 0);
}

} // namespace hostsim
