/*
 * Keeps a document's swatches and stroke types in two lists on its root object, and holds the
 * utilities and commands that find, make, change, apply and delete them. The lists store UIDs;
 * name, colour, tint, model, gradient, dashes and stripes are separate implementations on the
 * objects those UIDs name. Both lists make their built-in entries on first access, so their
 * methods reach the entries through All. A command takes its targets from its item list and the
 * new values from data interfaces on its own boss, and reports failure through the global error
 * code.
 */
#include "platform/hostsim/model/graphics/Swatches.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/hostsim/model/graphics/GraphicAttributes.h"
#include "platform/hostsim/model/common/LayoutData.h"
#include "platform/hostsim/runtime/HostObject.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/Command.h"
#include "platform/hostsim/sdk/ErrorUtils.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace swatches {

// These two classes are what the code takes for a swatch: NameOf, GetSwatchKind and Rename test
// for them.
constexpr ClassID kSwatchClass = hostid::kClass_7F00B1;
constexpr ClassID kGradientClass = hostid::kClass_7F00B4;
// The built-in swatches in list order, by their English names.
constexpr const char16_t *kBuiltIns[] = {u"None", u"Paper", u"Black", u"Registration"};

// The name of a swatch or a gradient, and of a stroke type as well; code that must tell them apart
// looks at the object's class.
class SwatchName final : public CPMUnknown<IResourceNameValue> {
public:
    using CPMUnknown::CPMUnknown;
    // The stream transfers a PMString while the field is UTF-16, so the text goes through a
    // temporary in both directions.
    void ReadWrite(IPMStream &s, ImplementationID) {
        PMString text(fName);
        s.XferString(text);
        fName = text.GetUTF16();
    }
    void SetSwatchName(const PMString &name) override {
        PreDirty();
        fName = name.GetUTF16();
    }
    // Held in memory only: it neither marks the object dirty nor reaches ReadWrite.
    void SetSecondProperty(int32_t value) override { fSecond = value; }
    std::u16string fName;
    int32_t fSecond = 0;
};

class SwatchColor final : public CPMUnknown<ISwatchColorValues> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetColorSpace() const override { return fSpace; }
    std::vector<double> GetComponents() const override { return fComponents; }
    void SetColor(int32_t space, const std::vector<double> &components) override {
        PreDirty();
        fSpace = space;
        fComponents = components;
    }
    // The count precedes the values, so reading can size the vector first: a CMYK swatch grows
    // from the three default values to four. The 8 is the size of one value in bytes.
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt32(fSpace);
        int32_t n = static_cast<int32_t>(fComponents.size());
        s.XferCount(n, 8);
        if (s.IsReading())
            fComponents.assign(static_cast<size_t>(n), 0.0);
        for (double &c : fComponents)
            s.XferReal(c);
    }
    // Paper and the built-ins are white process RGB until set.
    int32_t fSpace = 5;
    // The number of values goes with the space: three for 5 and 7, four for 6, as the Create
    // methods of SwatchUtils pass them. Callers of SetColor keep the two in step.
    std::vector<double> fComponents{1.0, 1.0, 1.0};
};

// What makes a swatch a tint is fBase, not fTint: a plain swatch has this data too, with no base.
// The base is streamed as a reference, like the entries of the swatch list.
class SwatchTint final : public CPMUnknown<ISwatchTintValues> {
public:
    using CPMUnknown::CPMUnknown;
    double GetTintValue() const override { return fTint; }
    int32_t GetTintProperty() const override { return fProperty; }
    void SetTintValue(double tint) override {
        PreDirty();
        fTint = tint;
    }
    void SetTintProperty(int32_t property) override {
        PreDirty();
        fProperty = property;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferReal(fTint);
        s.XferInt32(fProperty);
        s.XferReference(fBase);
    }
    // The default lies below the tints CreateTintSwatch accepts, which start at 0.
    double fTint = -1.0;
    int32_t fProperty = 0;
    // The swatch a tint takes its colour from; none for a swatch that is no tint.
    UID fBase = kInvalidUID;
};

// The colour model of a swatch: SwatchUtils passes 0 for its process colours and 1 for its spot
// colours. A change command carries the same data, with fSet telling whether the caller gave a
// model.
class SwatchModel final : public CPMUnknown<ISwatchColorModel> {
public:
    using CPMUnknown::CPMUnknown;
    int16_t GetColorModel() const override { return fModel; }
    void SetColorModel(int16_t model) override {
        PreDirty();
        fModel = model;
        fSet = true;
    }
    // The flag stays out of the stream, as it matters to a command's data and not to a stored
    // swatch.
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferInt16(fModel); }
    int16_t fModel = 0;
    // A command changes the model only when it was given one.
    bool fSet = false;
};

// Stroke types carry a SwatchName too, so the class is tested as well: for anything but a swatch
// or gradient the result is empty. The database must not be null.
std::u16string NameOf(IDataBase *db, UID uid) {
    auto *n = ImplAt<SwatchName>(db, uid, IResourceNameValue::kDefaultIID);
    const ClassID cls = db->GetClass(uid);
    return n && (cls == kSwatchClass || cls == kGradientClass) ? n->fName : std::u16string();
}

// Makes and names the object but does not list it; SwatchList's Add and All do that with the UID
// they get back.
UID MakeSwatch(IDataBase *db, const std::u16string &name, ClassID cls = kSwatchClass) {
    const UID uid = db->NewUID(cls);
    if (auto *n = ImplAt<SwatchName>(db, uid, IResourceNameValue::kDefaultIID)) {
        n->PreDirty();
        n->fName = name;
    }
    return uid;
}

// The document's swatches in list order. Positions 0 to 3 belong to the built-ins in the order of
// kBuiltIns, and None, GetPaperSwatch, Black and GetRegistrationSwatch read them by position. Add
// therefore appends, and Remove refuses those four.
class SwatchList final : public CPMUnknown<IDocSwatchRoster> {
public:
    using CPMUnknown::CPMUnknown;
    // The comparison is exact, including case, and the first match in list order wins when several
    // swatches share a name.
    UID FindSwatch(const PMString &name) const override {
        for (const UID uid : All())
            if (NameOf(DataBase(), uid) == name.GetUTF16())
                return uid;
        return kInvalidUID;
    }
    // The answer -1 is how ApplySwatchToItems and the delete command recognize a swatch that is
    // not in this document's list.
    int32_t GetSwatchPosition(UID swatch) const override {
        const std::vector<UID> &all = All();
        const auto at = std::find(all.begin(), all.end(), swatch);
        return swatch == kInvalidUID || at == all.end() ? -1 : static_cast<int32_t>(at - all.begin());
    }
    // Finds a plain swatch of exactly this colour; values are compared without tolerance. With the
    // built-ins as first made, space 5 and {1, 1, 1} gives Paper, because None at position 0 is
    // skipped although it has the same values, and {0, 0, 0} gives Black.
    UID FindColorSwatch(int32_t space, const std::vector<double> &components) const override {
        const std::vector<UID> &all = All();
        // None and Registration are no colours a gradient stop may take.
        for (size_t i = 0; i < all.size(); ++i) {
            if (i == 0 || i == 3 || DataBase()->GetClass(all[i]) != kSwatchClass)
                continue;
            auto *tint = ImplAt<SwatchTint>(DataBase(), all[i], ISwatchTintValues::kDefaultIID);
            auto *color = ImplAt<SwatchColor>(DataBase(), all[i], ISwatchColorValues::kDefaultIID);
            // Tints are passed over: they store their base's colour at full strength, so their
            // components alone would suggest the wrong colour.
            if (tint && tint->fBase == kInvalidUID && color && color->fSpace == space &&
                color->fComponents == components)
                return all[i];
        }
        return kInvalidUID;
    }
    // This is the live list and not a copy: an Add or Remove during a loop over it would
    // invalidate the loop's iterators.
    const std::vector<UID> &Entries() const { return All(); }
    int32_t CountSwatches() const override { return static_cast<int32_t>(All().size()); }
    // CountSwatches goes through All, so the built-ins exist before the index is tested; an index
    // out of range gives kInvalidUID.
    UID GetNthSwatch(int32_t index) const override {
        return index >= 0 && index < CountSwatches() ? All()[static_cast<size_t>(index)] : kInvalidUID;
    }
    UID GetDesignatedSwatch() const override { return fDesignated; }
    // Applying a swatch to items designates it; not part of the saved document.
    void Designate(UID swatch) { fDesignated = swatch; }
    UID GetPaperSwatch() const override { return All()[1]; }
    UID GetRegistrationSwatch() const override { return All()[3]; }
    UID None() const { return All()[0]; }
    UID Black() const { return All()[2]; }
    // Takes the swatch out of the list; false for a built-in one or one not listed.
    bool Remove(UID swatch) {
        const std::vector<UID> &all = All();
        // The search starts behind the built-ins, so one of them is not found and the answer is
        // false. All guarantees at least four entries, which keeps this start within the list.
        const auto at = std::find(all.begin() + std::size(kBuiltIns), all.end(), swatch);
        if (swatch == kInvalidUID || at == all.end())
            return false;
        PreDirty();
        // Only the entry goes. The swatch object is not deleted here, and whatever still uses it
        // is the caller's concern: the delete command calls ReplaceSwatchUses afterwards.
        fSwatches.erase(fSwatches.begin() + (at - all.begin()));
        return true;
    }
    UID Add(const std::u16string &name, ClassID cls = kSwatchClass) {
        // The built-ins have to be in place before the append. Otherwise the new swatch would take
        // position 0, and the next All would find fewer than four entries, clear the list and lose
        // it.
        All();
        const UID uid = MakeSwatch(DataBase(), name, cls);
        PreDirty();
        fSwatches.push_back(uid);
        return uid;
    }
    // Order is saved as it stands, so the built-ins come back at positions 0 to 3. A list saved
    // before its first use has the count 0 and fills itself at the next access.
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t n = static_cast<int32_t>(fSwatches.size());
        s.XferCount(n, 4);
        if (s.IsReading())
            fSwatches.assign(static_cast<size_t>(n), kInvalidUID);
        for (UID &u : fSwatches)
            s.XferReference(u);
    }

private:
    // The list sits on an object of the document, so that object's database is the one its UIDs
    // belong to.
    IDataBase *DataBase() const { return static_cast<HostObject *>(GetBoss())->GetDataBase(); }
    // The built-in swatches are part of every document, not an edit of it.
    const std::vector<UID> &All() const {
        // Fewer than four entries mean that the built-ins are still to be made. Since lookups are
        // const and come through here, the field is mutable, and even a lookup can create objects
        // in the database.
        if (fSwatches.size() < std::size(kBuiltIns)) {
            fSwatches.clear();
            for (const char16_t *name : kBuiltIns)
                fSwatches.push_back(MakeSwatch(DataBase(), name));
            // Position 2 is Black; the other three keep the white that SwatchColor starts with.
            if (auto *black = ImplAt<SwatchColor>(DataBase(), fSwatches[2], ISwatchColorValues::kDefaultIID))
                black->fComponents = {0.0, 0.0, 0.0};
        }
        return fSwatches;
    }
    mutable std::vector<UID> fSwatches;
    UID fDesignated = kInvalidUID;
};

// Gives null both for no database and for a root object without a swatch list, so callers need a
// single test. The pointer is not counted for the caller.
SwatchList *ListOf(IDataBase *db) {
    return db ? ImplAt<SwatchList>(db, db->GetRootUID(), IDocSwatchRoster::kDefaultIID) : nullptr;
}

// Stateless access to the swatches of whichever database is passed in. Without a list, the methods
// that return a UID give kInvalidUID.
class SwatchUtils final : public CPMUnknown<ISwatchRoutines> {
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
    // A gradient answers 6, a colour swatch 1, anything else 0. A tint is of the swatch class and
    // so answers 1 as well; GetBaseSwatch tells it from a plain colour.
    int32_t GetSwatchKind(IDataBase *db, UID swatch) const override {
        const ClassID cls = db && swatch != kInvalidUID ? db->GetClass(swatch) : kInvalidClass;
        return cls == kGradientClass ? 6 : cls == kSwatchClass ? 1 : 0;
    }
    UID GetRelatedSwatch(IDataBase *db, UID swatch) const override { return GetBaseSwatch(db, swatch); }
    void GetSwatchName(PMString &name, IDataBase *db, UID swatch) const override {
        name.SetString(db && swatch != kInvalidUID ? NameOf(db, swatch) : std::u16string());
    }
    // No base means a plain swatch, a missing one or no database alike. CreateTintSwatch uses this
    // to refuse a tint of a tint.
    UID GetBaseSwatch(IDataBase *db, UID swatch) const override {
        auto *tint =
            db && swatch != kInvalidUID ? ImplAt<SwatchTint>(db, swatch, ISwatchTintValues::kDefaultIID) : nullptr;
        return tint ? tint->fBase : kInvalidUID;
    }
    // Finds the tint already made from this base with exactly this value. The base must be valid,
    // because each plain swatch has kInvalidUID as its base and could otherwise pass for a tint of
    // nothing.
    UID GetTintSwatch(const UIDRef &base, double tint) const override {
        SwatchList *list = ListOf(base.GetDataBase());
        if (!list || base.GetUID() == kInvalidUID)
            return kInvalidUID;
        for (const UID uid : list->Entries()) {
            auto *t = ImplAt<SwatchTint>(base.GetDataBase(), uid, ISwatchTintValues::kDefaultIID);
            if (t && t->fBase == base.GetUID() && t->fTint == tint)
                return uid;
        }
        return kInvalidUID;
    }
    // Gives 1 for the four built-ins and when there is no list, and 0 for any other UID, listed or
    // not. Entries fills the list first, so the four positions exist.
    int32_t CheckSwatchUpdate(const UIDRef &swatch) const override {
        SwatchList *list = ListOf(swatch.GetDataBase());
        if (!list)
            return 1;
        const std::vector<UID> &all = list->Entries();
        return std::find(all.begin(), all.begin() + 4, swatch.GetUID()) != all.begin() + 4 ? 1 : 0;
    }
    // This and the five methods after it differ in two numbers: the space (5 for RGB, 6 for CMYK,
    // 7 for Lab) and the model (0 for process, 1 for spot). Each call adds a new swatch, even if
    // one of that name is already listed.
    UID CreateProcessRGB(IStyleTablesHolder *target, const PMString &name, double r, double g,
                         double b) const override {
        return Create(target, name, 5, {r, g, b}, 0);
    }
    UID CreateSpotRGB(IStyleTablesHolder *target, const PMString &name, double r, double g, double b) const override {
        return Create(target, name, 5, {r, g, b}, 1);
    }
    UID CreateProcessCMYK(IStyleTablesHolder *target, const PMString &name, double c, double m, double y,
                          double k) const override {
        return Create(target, name, 6, {c, m, y, k}, 0);
    }
    UID CreateSpotCMYK(IStyleTablesHolder *target, const PMString &name, double c, double m, double y,
                       double k) const override {
        return Create(target, name, 6, {c, m, y, k}, 1);
    }
    UID CreateProcessLab(IStyleTablesHolder *target, const PMString &name, double l, double a,
                         double b) const override {
        return Create(target, name, 7, {l, a, b}, 0);
    }
    UID CreateSpotLab(IStyleTablesHolder *target, const PMString &name, double l, double a, double b) const override {
        return Create(target, name, 7, {l, a, b}, 1);
    }
    // A base and a tint value have one swatch between them: asking twice for 0.5 of the same base
    // returns the same UID. A negative tint, a base without colour data and a base that is itself
    // a tint give kInvalidUID.
    UID CreateTintSwatch(const UIDRef &base, double tint) const override {
        IDataBase *db = base.GetDataBase();
        SwatchList *list = ListOf(db);
        auto *color = list ? ImplAt<SwatchColor>(db, base.GetUID(), ISwatchColorValues::kDefaultIID) : nullptr;
        if (!color || tint < 0 || GetBaseSwatch(db, base.GetUID()) != kInvalidUID)
            return kInvalidUID;
        if (const UID found = GetTintSwatch(base, tint); found != kInvalidUID)
            return found;
        // A tint goes by its base's name; the list finds the base first.
        const UID uid = list->Add(NameOf(db, base.GetUID()));
        // The base's colour is copied unchanged; how strong the tint is stands in the tint value
        // alone.
        if (auto *c = ImplAt<SwatchColor>(db, uid, ISwatchColorValues::kDefaultIID))
            c->SetColor(color->fSpace, color->fComponents);
        auto *model = ImplAt<SwatchModel>(db, base.GetUID(), ISwatchColorModel::kDefaultIID);
        if (auto *m = ImplAt<SwatchModel>(db, uid, ISwatchColorModel::kDefaultIID); m && model)
            m->SetColorModel(model->fModel);
        if (auto *t = ImplAt<SwatchTint>(db, uid, ISwatchTintValues::kDefaultIID)) {
            t->SetTintValue(tint);
            // Written directly, as SetTintValue has just marked this object dirty.
            t->fBase = base.GetUID();
        }
        return uid;
    }
    UID CreateGradientSwatch(IStyleTablesHolder *target, ClassID cls, IGradientStops *prepared) const override;
    IDocSwatchRoster *QuerySwatchList(IDataBase *db) const override {
        SwatchList *list = ListOf(db);
        // The caller receives a pointer it has to release, while ListOf gives an uncounted one;
        // hence the extra reference.
        if (list)
            list->AddRef();
        return list;
    }
    // A swatch that is not listed changes nothing. A listed one is designated even when the item
    // list is empty, as the loop then simply has no turns.
    void ApplySwatchToItems(const UIDList &items, UID swatch) const override {
        IDataBase *db = items.GetDataBase();
        SwatchList *list = ListOf(db);
        if (!list || list->GetSwatchPosition(swatch) < 0)
            return;
        for (int32_t i = 0; i < items.Length(); ++i)
            SetItemFill(db, items.At(i), swatch, -1.0);
        list->Designate(swatch);
    }
    UID GetSwatchByName(IDataBase *db, const PMString &name) const override {
        SwatchList *list = ListOf(db);
        return list ? list->FindSwatch(name) : kInvalidUID;
    }

private:
    // The target serves only to name the database. The model is set after AddColor, and only when
    // that gave a swatch; without a target the result is kInvalidUID.
    static UID Create(IStyleTablesHolder *target, const PMString &name, int32_t space,
                      const std::vector<double> &components, int16_t model) {
        IDataBase *db = target ? GetDataBase(target) : nullptr;
        const UID uid = Swatches::AddColor(db, name.GetUTF16(), space, components);
        if (auto *m = uid != kInvalidUID ? ImplAt<SwatchModel>(db, uid, ISwatchColorModel::kDefaultIID) : nullptr)
            m->SetColorModel(model);
        return uid;
    }
};

// The colour utility: four-colour values turned into RGB by the plain formula, no colour profile.
class ColorUtils final : public CPMUnknown<IColorConvertRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    // Inputs outside 0 to 1 are clamped first, so the results stay in that range too. Black scales
    // all three: c 0.2 with k 0.5 gives r = 0.8 * 0.5 = 0.4.
    void ConvertCMYKToRGB(double c, double m, double y, double k, double &r, double &g, double &b) const override {
        const double black = 1.0 - std::clamp(k, 0.0, 1.0);
        r = (1.0 - std::clamp(c, 0.0, 1.0)) * black;
        g = (1.0 - std::clamp(m, 0.0, 1.0)) * black;
        b = (1.0 - std::clamp(y, 0.0, 1.0)) * black;
    }
};

// The object utility: prepared objects of the classes a caller fills before the host takes them.
class SwatchTools final : public CPMUnknown<IObjectMakerRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    // Any other class gives null. The object made here is what CreateGradientSwatch accepts as
    // prepared, since it asks for the same class.
    IPMUnknown *CreateObject(ClassID cls, PMIID iid) const override {
        return cls == hostid::kClass_5503 ? GetObjectModelInstance()->CreateObject(cls, iid) : nullptr;
    }
};

// The UID a colour attribute names; a reference, so a copy into another document maps it.
class AttributeUID final : public CPMUnknown<IPartnerUIDData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(UID uid) override {
        PreDirty();
        fUID = uid;
    }
    UID Get() const override { return fUID; }
    void ReadWrite(IPMStream &s, ImplementationID) { s.XferReference(fUID); }
    UID fUID = kInvalidUID;
};

// Gradient data in three roles: on a gradient swatch, on the object a caller prepares and on the
// change command. A stop holds a copy of a colour's space and values, not a reference to a swatch,
// so changing that swatch later leaves the gradient as it is. Getters answer 0 or an empty vector
// for an index out of range.
class SwatchGradient final : public CPMUnknown<IGradientStops> {
public:
    using CPMUnknown::CPMUnknown;
    int16_t GetGradientType() const override { return fType; }
    int32_t CountStops() const override { return static_cast<int32_t>(fStops.size()); }
    double GetStopLocation(int32_t i) const override { return InRange(i) ? At(i).location : 0.0; }
    double GetStopMidpoint(int32_t i) const override { return InRange(i) ? At(i).midpoint : 0.0; }
    int32_t GetStopColorSpace(int32_t i) const override { return InRange(i) ? At(i).space : 0; }
    std::vector<double> GetStopComponents(int32_t i) const override {
        return InRange(i) ? At(i).components : std::vector<double>();
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt16(fType);
        int32_t n = CountStops();
        s.XferCount(n, 24); // each a location, a midpoint, a space and a count of components
        if (s.IsReading())
            fStops.assign(static_cast<size_t>(n), Swatches::Stop());
        // Each stop writes its own component count, so stops of different colour spaces can stand
        // side by side in one gradient.
        for (Swatches::Stop &stop : fStops) {
            s.XferReal(stop.location);
            s.XferReal(stop.midpoint);
            s.XferInt32(stop.space);
            int32_t k = static_cast<int32_t>(stop.components.size());
            s.XferCount(k, 8);
            if (s.IsReading())
                stop.components.assign(static_cast<size_t>(k), 0.0);
            for (double &c : stop.components)
                s.XferReal(c);
        }
    }
    void SetGradientType(int16_t type) override {
        PreDirty();
        fType = type;
    }
    // Growing keeps the existing stops and adds black ones at the end; shrinking drops the last
    // ones. From 2 to 3, the first two stay as they are. A negative count is taken as 0.
    void SetStopCount(int32_t count) override {
        PreDirty();
        Swatches::Stop black;
        black.components = {0.0, 0.0, 0.0};
        fStops.resize(static_cast<size_t>(std::max(count, 0)), black);
    }
    // Stops must exist before they are coloured, so SetStopCount comes first. An index out of
    // range, or a swatch without colour data, leaves the gradient unchanged and not marked dirty.
    void SetStopColor(int32_t i, const UIDRef &swatch) override {
        auto *color = swatch.GetDataBase()
                          ? ImplAt<SwatchColor>(swatch.GetDataBase(), swatch.GetUID(), ISwatchColorValues::kDefaultIID)
                          : nullptr;
        if (!InRange(i) || !color)
            return;
        PreDirty();
        fStops[static_cast<size_t>(i)].space = color->fSpace;
        fStops[static_cast<size_t>(i)].components = color->fComponents;
    }
    void SetStopLocation(int32_t i, double location) override {
        if (!InRange(i))
            return;
        PreDirty();
        fStops[static_cast<size_t>(i)].location = location;
    }
    void SetStopMidpoint(int32_t i, double midpoint) override {
        if (!InRange(i))
            return;
        PreDirty();
        fStops[static_cast<size_t>(i)].midpoint = midpoint;
    }
    // A gradient starts with type 1 and no stops.
    int16_t fType = 1;
    std::vector<Swatches::Stop> fStops;

private:
    bool InRange(int32_t i) const { return i >= 0 && i < CountStops(); }
    const Swatches::Stop &At(int32_t i) const { return fStops[static_cast<size_t>(i)]; }
};

// Five values that are stored, streamed and handed back without being interpreted here.
// ChangeGradient copies them from the command to the swatch.
class GradientOptions final : public CPMUnknown<ISwatchGradientOptions> {
public:
    using CPMUnknown::CPMUnknown;
    void GetGradientOptions(int16_t &first, int16_t &second, int32_t &third, int32_t &fourth,
                            int16_t &fifth) const override {
        first = fFirst;
        second = fSecond;
        third = fThird;
        fourth = fFourth;
        fifth = fFifth;
    }
    void SetGradientOptions(int16_t first, int16_t second, int32_t third, int32_t fourth, int16_t fifth) override {
        PreDirty();
        fFirst = first;
        fSecond = second;
        fThird = third;
        fFourth = fourth;
        fFifth = fifth;
    }
    // Widths and order make up the stored form: two of 16 bits, two of 32, one of 16.
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt16(fFirst);
        s.XferInt16(fSecond);
        s.XferInt32(fThird);
        s.XferInt32(fFourth);
        s.XferInt16(fFifth);
    }
    int16_t fFirst = 0, fSecond = 0;
    int32_t fThird = 0, fFourth = 0;
    int16_t fFifth = 0;
};

// One number held in memory; there is no ReadWrite, so it lasts as long as its object.
class SwatchSwitch final : public CPMUnknown<IColorChangeSwitch> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(int32_t value) override { fValue = value; }
    int32_t fValue = 0;
};

// Sets the global error and nothing more: the command that calls it has to return by itself.
void SwatchFail(const char *text) {
    PMString message(text);
    ErrorUtils::PMSetGlobalErrorCode(kFailure, &message);
}

// Changes each swatch of the item list to the command's colour or gradient data.
class SwatchChangeCommand final : public Command {
public:
    explicit SwatchChangeCommand(IPMUnknown *boss) : Command(boss) {}
    // Items are changed one after another, and the first that does not fit ends the command; those
    // before it have been changed by then.
    void Do() override {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        if (!db || items.Length() == 0) {
            SwatchFail("no swatch to change");
            return;
        }
        // Two command classes share this implementation, and the class of the boss decides whether
        // colour or gradient data is taken.
        const bool colour = GetClass(GetBoss()) == hostid::kClass_1F0E;
        for (int32_t i = 0; i < items.Length(); ++i) {
            if (colour ? !ChangeColor(db, items.At(i)) : !ChangeGradient(db, items.At(i))) {
                SwatchFail(colour ? "the item is no colour swatch" : "the item is no gradient swatch");
                return;
            }
        }
    }

private:
    // The pointer is returned uncounted and is good as long as the command's boss lives. The cast
    // is unchecked: T must be the class that implements this interface on that boss.
    template <class T> T *Data(PMIID iid) {
        InterfacePtr<IPMUnknown> face(GetBoss(), iid);
        return static_cast<T *>(face.get());
    }
    bool ChangeColor(IDataBase *db, UID uid) {
        auto *color = ImplAt<SwatchColor>(db, uid, ISwatchColorValues::kDefaultIID);
        auto *tint = ImplAt<SwatchTint>(db, uid, ISwatchTintValues::kDefaultIID);
        auto *model = ImplAt<SwatchModel>(db, uid, ISwatchColorModel::kDefaultIID);
        auto *newColor = Data<SwatchColor>(ISwatchColorValues::kDefaultIID);
        auto *newTint = Data<SwatchTint>(ISwatchTintValues::kDefaultIID);
        auto *newModel = Data<SwatchModel>(ISwatchColorModel::kDefaultIID);
        // All six parts are tested before the first write, so a swatch that is refused has not
        // been half changed.
        if (!color || !tint || !model || !newColor || !newTint || !newModel)
            return false;
        color->SetColor(newColor->fSpace, newColor->fComponents);
        // The tint's base is not among the values copied, so a tint that is changed stays tied to
        // the same base.
        tint->SetTintValue(newTint->fTint);
        tint->SetTintProperty(newTint->fProperty);
        if (newModel->fSet)
            model->SetColorModel(newModel->fModel);
        return true;
    }
    bool ChangeGradient(IDataBase *db, UID uid) {
        auto *gradient = ImplAt<SwatchGradient>(db, uid, IGradientStops::kDefaultIID);
        auto *options = ImplAt<GradientOptions>(db, uid, ISwatchGradientOptions::kDefaultIID);
        auto *newGradient = Data<SwatchGradient>(IGradientStops::kDefaultIID);
        auto *newOptions = Data<GradientOptions>(ISwatchGradientOptions::kDefaultIID);
        // Gradient data is required on both sides, whereas options are copied only where swatch
        // and command both have them.
        if (!gradient || !newGradient)
            return false;
        // The fields are written directly and not through the setters, so the object has to be
        // marked dirty by hand.
        gradient->PreDirty();
        gradient->fType = newGradient->fType;
        gradient->fStops = newGradient->fStops;
        if (options && newOptions)
            options->SetGradientOptions(newOptions->fFirst, newOptions->fSecond, newOptions->fThird,
                                        newOptions->fFourth, newOptions->fFifth);
        return true;
    }
};

// Deletes each swatch of the item list; whatever used it uses the command's replacement swatch
// (its item reference data) from then on: the page items' graphic states, the stories' local text
// attributes and the paragraph and character styles take the replacement.
class SwatchDeleteCommand final : public Command {
public:
    explicit SwatchDeleteCommand(IPMUnknown *boss) : Command(boss) {}
    // The replacement is checked before anything is removed: it must be in the same database and
    // in the swatch list, because the uses will point to it.
    void Do() override {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        SwatchList *list = ListOf(db);
        InterfacePtr<ICmdItemRefData> data(GetBoss(), ICmdItemRefData::kDefaultIID);
        const UIDRef replacement = data ? data->GetRef() : UIDRef();
        if (!list || items.Length() == 0 || replacement.GetDataBase() != db ||
            list->GetSwatchPosition(replacement.GetUID()) < 0) {
            SwatchFail("no swatch to delete or no swatch to replace it");
            return;
        }
        for (int32_t i = 0; i < items.Length(); ++i) {
            const UID swatch = items.At(i);
            // Ends the command at the replacement itself, at a built-in and at a swatch that is
            // not listed. The last case includes a UID given twice, since its first turn has taken
            // it out of the list.
            if (swatch == replacement.GetUID() || !list->Remove(swatch)) {
                SwatchFail("the swatch cannot be deleted");
                return;
            }
            // Comes after the removal has succeeded, so a swatch that is refused keeps its uses.
            ReplaceSwatchUses(db, swatch, replacement.GetUID());
        }
    }
};

// Both the class asked for and the class of the prepared object must be the one SwatchTools makes;
// the casts below rely on it. Name, type and stops are copied into a new swatch, so the prepared
// object remains the caller's. Without a name interface the swatch gets an empty name.
UID SwatchUtils::CreateGradientSwatch(IStyleTablesHolder *target, ClassID cls, IGradientStops *prepared) const {
    IDataBase *db = target ? GetDataBase(target) : nullptr;
    SwatchList *list = ListOf(db);
    if (!list || !prepared || cls != hostid::kClass_5503 || GetClass(prepared) != hostid::kClass_5503)
        return kInvalidUID;
    auto *from = static_cast<SwatchGradient *>(prepared);
    InterfacePtr<IPMUnknown> named(prepared->QueryInterface(IResourceNameValue::kDefaultIID));
    const std::u16string name = named ? static_cast<SwatchName *>(named.get())->fName : std::u16string();
    return Swatches::AddGradient(db, name, from->fType, from->fStops);
}

// Stroke types: "Solid" is the host's own, "Dashed" one the document defines.
constexpr ClassID kSolidStroke = hostid::kClass_7F00B2;
constexpr ClassID kDashedStroke = hostid::kClass_7F00B3;
// GetStrokeTypeEntry reports this class for the built-in dashed type in place of the class it is
// stored under.
constexpr ClassID kDefinedStroke = 0x5A42;

// The document's stroke types, filled on first access like the swatch list: solid at position 0,
// dashed at 1, then the styles the document adds. FindStrokeType answers with a position in this
// list.
class StrokeTypeList final : public CPMUnknown<IStrokeKindRoutinesEntry> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t CountStrokeTypes() const override { return static_cast<int32_t>(All().size()); }
    // Both outputs are made invalid first, so an index out of range leaves no old values in them.
    void GetStrokeTypeEntry(int32_t index, ClassID &cls, UID &uid) const override {
        cls = kInvalidClass;
        uid = kInvalidUID;
        if (index < 0 || index >= CountStrokeTypes())
            return;
        uid = All()[static_cast<size_t>(index)];
        // The styles a document defines by pattern answer their own classes.
        const ClassID own = DataBase()->GetClass(uid);
        // Solid keeps its class, dashed becomes 0x5A42, and a style made by StrokeStyleCommand,
        // such as one of class hostid::kClass_5A43, answers with that.
        cls = own == kSolidStroke ? kSolidStroke : own == kDashedStroke ? kDefinedStroke : own;
    }
    void Add(UID uid) {
        // The built-ins come first for a reason: All fills the list only while it is empty, so a
        // style appended to an untouched list would keep solid and dashed from being made.
        All();
        PreDirty();
        fTypes.push_back(uid);
    }
    // Reports nothing, unlike the swatch list's Remove: a UID that is not listed leaves the
    // entries as they are, and the command that calls this succeeds either way.
    void Remove(UID uid) {
        All();
        PreDirty();
        fTypes.erase(std::remove(fTypes.begin(), fTypes.end(), uid), fTypes.end());
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        int32_t n = static_cast<int32_t>(fTypes.size());
        s.XferCount(n, 4);
        if (s.IsReading())
            fTypes.assign(static_cast<size_t>(n), kInvalidUID);
        for (UID &u : fTypes)
            s.XferReference(u);
    }
    IDataBase *DataBase() const { return static_cast<HostObject *>(GetBoss())->GetDataBase(); }
    const std::vector<UID> &All() const {
        // Names are set directly, without marking anything dirty, as filling the list is no edit
        // of the document.
        if (fTypes.empty()) {
            IDataBase *db = DataBase();
            for (const auto &[cls, name] : {std::pair{kSolidStroke, u"Solid"}, std::pair{kDashedStroke, u"Dashed"}}) {
                const UID uid = db->NewUID(cls);
                if (auto *n = ImplAt<SwatchName>(db, uid, IResourceNameValue::kDefaultIID))
                    n->fName = name;
                fTypes.push_back(uid);
            }
        }
        return fTypes;
    }
    mutable std::vector<UID> fTypes;
};

// Looks up stroke types by class and UID or by name. The list passed in must be a StrokeTypeList
// and a stroke type's name a SwatchName, because both are cast without a check.
class StrokeTypeUtils final : public CPMUnknown<IStrokeKindRoutines> {
public:
    using CPMUnknown::CPMUnknown;
    IStrokeKindRoutinesEntry *QueryStrokeTypeList(IDataBase *db) const override {
        return db ? static_cast<IStrokeKindRoutinesEntry *>(
                        db->Instantiate(db->GetRootUID(), IStrokeKindRoutinesEntry::kDefaultIID))
                  : nullptr;
    }
    // Class and UID must both match an entry. With 0x5A42 the UID of a striped style is found,
    // while the UID of solid is not.
    IPMUnknown *QueryStrokeType(IStrokeKindRoutinesEntry *list, ClassID cls, UID uid) const override {
        if (!list)
            return nullptr;
        auto *types = static_cast<StrokeTypeList *>(list);
        for (int32_t i = 0; i < types->CountStrokeTypes(); ++i) {
            ClassID c = kInvalidClass;
            UID u = kInvalidUID;
            types->GetStrokeTypeEntry(i, c, u);
            // 0x5A42 names any style the document defines.
            const bool defined = cls == kDefinedStroke && c != kSolidStroke;
            if ((c != cls && !defined) || u != uid)
                continue;
            InterfacePtr<IPMUnknown> face(types->DataBase()->Instantiate(u, IResourceNameValue::kDefaultIID));
            if (!face)
                return nullptr;
            // The object itself, counted: its class is what callers ask of it.
            auto *object = static_cast<HostObject *>(static_cast<SwatchName *>(face.get())->GetBoss());
            // The face releases its reference when this method returns, so the object needs one of
            // its own for the caller.
            object->AddRef();
            return object;
        }
        return nullptr;
    }
    // A match of 0 compares names exactly; any other value ignores the case of A to Z. In a list
    // of just the two built-ins, "solid" gives -1 with 0 and position 0 with 1.
    int32_t FindStrokeType(IStrokeKindRoutinesEntry *list, const PMString &name, int32_t match) const override {
        auto *types = static_cast<StrokeTypeList *>(list);
        for (int32_t i = 0; types && i < types->CountStrokeTypes(); ++i) {
            ClassID c = kInvalidClass;
            UID u = kInvalidUID;
            types->GetStrokeTypeEntry(i, c, u);
            auto *n = ImplAt<SwatchName>(types->DataBase(), u, IResourceNameValue::kDefaultIID);
            if (n && (match == 0 ? n->fName == name.GetUTF16() : Folded(n->fName) == Folded(name.GetUTF16())))
                return i;
        }
        return -1;
    }
    // Lowers only A to Z: "DOTS" becomes "dots", while a letter such as "Ä" stays as it is.
    static std::u16string Folded(std::u16string text) {
        for (char16_t &c : text)
            if (c >= u'A' && c <= u'Z')
                c = static_cast<char16_t>(c - u'A' + u'a');
        return text;
    }
    PMString GetStrokeTypeName(IPMUnknown *strokeType, int32_t) const override {
        InterfacePtr<IPMUnknown> face(strokeType ? strokeType->QueryInterface(IResourceNameValue::kDefaultIID)
                                                 : nullptr);
        return face ? PMString(static_cast<SwatchName *>(face.get())->fName) : PMString();
    }
};

// The dash pattern of a style, and equally the data a command brings for one: Create and
// ChangeDashes copy from the command's object to the style's.
class DashData final : public CPMUnknown<IDashStyleSettings> {
public:
    using CPMUnknown::CPMUnknown;
    int16_t GetDashShortSetting() const override { return fShort; }
    int32_t GetDashLongSetting() const override { return fLong; }
    int32_t CountDashValues() const override { return static_cast<int32_t>(fValues.size()); }
    double GetDashValue(int32_t i) const override {
        return i >= 0 && i < CountDashValues() ? fValues[static_cast<size_t>(i)] : 0.0;
    }
    void SetDashSettings(int16_t shortSetting, int32_t longSetting) override {
        PreDirty();
        fShort = shortSetting;
        fLong = longSetting;
    }
    // Replaces the values and leaves the two settings alone, which ChangeDashes depends on.
    void SetDashValues(const std::vector<double> &values) override {
        PreDirty();
        fValues = values;
    }
    void ReadWrite(IPMStream &s, ImplementationID) {
        s.XferInt16(fShort);
        s.XferInt32(fLong);
        int32_t n = CountDashValues();
        s.XferCount(n, 8);
        if (s.IsReading())
            fValues.assign(static_cast<size_t>(n), 0.0);
        for (double &v : fValues)
            s.XferReal(v);
    }
    int16_t fShort = 0;
    int32_t fLong = 0;
    std::vector<double> fValues;
};

using Stripes = std::vector<std::pair<double, double>>;

// The 16 is the size of one stripe in bytes: two values of 8. Reading sizes the list from the
// count before the loop fills it.
void XferStripes(IPMStream &s, Stripes &stripes) {
    int32_t n = static_cast<int32_t>(stripes.size());
    s.XferCount(n, 16);
    if (s.IsReading())
        stripes.assign(static_cast<size_t>(n), {0.0, 0.0});
    for (auto &[first, second] : stripes) {
        s.XferReal(first);
        s.XferReal(second);
    }
}

// Stripes as a style stores them, saved with the document; StripeCommandData is the form in which
// a caller hands them to a command.
class StripeData final : public CPMUnknown<IStripePattern> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t CountStripes() const override { return static_cast<int32_t>(fStripes.size()); }
    void GetStripe(int32_t i, double &first, double &second) const override {
        const bool in = i >= 0 && i < CountStripes();
        first = in ? fStripes[static_cast<size_t>(i)].first : 0.0;
        second = in ? fStripes[static_cast<size_t>(i)].second : 0.0;
    }
    void Set(const Stripes &stripes) {
        PreDirty();
        fStripes = stripes;
    }
    void ReadWrite(IPMStream &s, ImplementationID) { XferStripes(s, fStripes); }
    Stripes fStripes;
};

// Filled step by step: the count must be set before the stripes, as SetStripe ignores an index
// beyond it. There is no stream and no dirty mark here, since the data belongs to a command.
class StripeCommandData final : public CPMUnknown<IStripeStyleCmdData> {
public:
    using CPMUnknown::CPMUnknown;
    void SetStripeCount(int32_t count) override { fStripes.resize(static_cast<size_t>(std::max(count, 0))); }
    void SetStripe(int32_t i, double first, double second) override {
        if (i >= 0 && i < static_cast<int32_t>(fStripes.size()))
            fStripes[static_cast<size_t>(i)] = {first, second};
    }
    Stripes fStripes;
};

// The dash class a caller wants for a new style; kInvalidClass stands for no wish, and Create then
// picks its default.
class StrokeStyleClassData final : public CPMUnknown<IClassIdValue> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(ClassID cls) override { fClass = cls; }
    ClassID Get() const override { return fClass; }
    ClassID fClass = kInvalidClass;
};

// Adds nothing to its interface; an object that has it can be recognized by answering that
// interface.
class StrokeStyleRoot final : public CPMUnknown<IStrokeStyleClassSource> {
public:
    using CPMUnknown::CPMUnknown;
};

// Carries the new name for the command that names a style.
class StrokeStyleNameData final : public CPMUnknown<IStringData> {
public:
    using CPMUnknown::CPMUnknown;
    void Set(const PMString &text) override { fText = text; }
    PMString GetString() const override { return fText; }
    PMString fText;
};

// Creates, changes, names and cleans up the stroke styles a document defines by pattern.
class StrokeStyleCommand final : public Command {
public:
    explicit StrokeStyleCommand(IPMUnknown *boss) : Command(boss) {}
    // One implementation for six command classes, told apart by the class of the boss. The item
    // list must not be empty even for the two that create a style, as it supplies the database;
    // only its first item is used.
    void Do() override {
        const UIDList &items = GetItemListReference(0);
        IDataBase *db = items.GetDataBase();
        auto *list = db ? ImplAt<StrokeTypeList>(db, db->GetRootUID(), IStrokeKindRoutinesEntry::kDefaultIID) : nullptr;
        if (!list || items.Length() == 0) {
            SwatchFail("no stroke style to work on");
            return;
        }
        const UID item = items.At(0);
        const ClassID cls = GetClass(GetBoss());
        // The removal returns nothing, so the comma expression turns it into a success. A class
        // that is not listed here also counts as done.
        const bool done = cls == hostid::kClass_5A53   ? Create(db, list, true)
                          : cls == hostid::kClass_B01C ? Create(db, list, false)
                          : cls == hostid::kClass_5A47 ? ChangeDashes(db, item)
                          : cls == hostid::kClass_B018 ? ChangeStripes(db, item)
                          : cls == hostid::kClass_5A49 ? Name(db, list, item)
                          : cls == hostid::kClass_5A45 ? (list->Remove(item), true)
                                                       : true;
        if (!done)
            SwatchFail("the stroke style command failed");
    }

private:
    template <class T> T *Data(PMIID iid) {
        InterfacePtr<IPMUnknown> face(GetBoss(), iid);
        return static_cast<T *>(face.get());
    }
    // Makes a dashed style or, with dashed false, a striped one. The style joins the list only
    // after its data has been copied, so a failure on the way leaves no unfinished entry in the
    // list.
    bool Create(IDataBase *db, StrokeTypeList *list, bool dashed) {
        ClassID cls = hostid::kClass_B016;
        if (dashed) {
            InterfacePtr<IClassIdValue> wanted(GetBoss(), IClassIdValue::kDefaultIID);
            // Without a class the host makes its usual dash style.
            cls = wanted && wanted->Get() != kInvalidClass ? wanted->Get() : hostid::kClass_5A43;
            // Two dash classes are accepted; any other is refused before an object is made.
            if (cls != hostid::kClass_5A43 && cls != hostid::kClass_5A5C)
                return false;
        }
        const UID uid = db->NewUID(cls);
        if (dashed) {
            auto *from = Data<DashData>(IDashStyleSettings::kDefaultIID);
            auto *to = ImplAt<DashData>(db, uid, IDashStyleSettings::kDefaultIID);
            if (!from || !to)
                return false;
            to->SetDashSettings(from->fShort, from->fLong);
            to->SetDashValues(from->fValues);
        } else {
            auto *from = Data<StripeCommandData>(IStripeStyleCmdData::kDefaultIID);
            auto *to = ImplAt<StripeData>(db, uid, IStripePattern::kDefaultIID);
            if (!from || !to)
                return false;
            to->Set(from->fStripes);
        }
        list->Add(uid);
        UIDList made(db);
        made.Append(uid);
        // The new style replaces the command's item list, and that is how the caller learns its
        // UID.
        SetItemList(made);
        return true;
    }
    bool ChangeDashes(IDataBase *db, UID item) {
        auto *from = Data<DashData>(IDashStyleSettings::kDefaultIID);
        auto *to = ImplAt<DashData>(db, item, IDashStyleSettings::kDefaultIID);
        if (!from || !to)
            return false;
        // Only the dash values change; the two settings given when the style was made remain.
        to->SetDashValues(from->fValues);
        return true;
    }
    // The command's stripes replace the whole pattern, so a shorter list leaves none of the old
    // ones behind.
    bool ChangeStripes(IDataBase *db, UID item) {
        auto *from = Data<StripeCommandData>(IStripeStyleCmdData::kDefaultIID);
        auto *to = ImplAt<StripeData>(db, item, IStripePattern::kDefaultIID);
        if (!from || !to)
            return false;
        to->Set(from->fStripes);
        return true;
    }
    // Refuses an empty name and one that another listed stroke type has, ignoring the case of A to
    // Z. "SOLID" fails because of the built-in "Solid".
    bool Name(IDataBase *db, StrokeTypeList *list, UID item) {
        InterfacePtr<IStringData> text(GetBoss(), IStringData::kDefaultIID);
        auto *name = ImplAt<SwatchName>(db, item, IResourceNameValue::kDefaultIID);
        if (!text || !name || text->GetString().GetUTF16().empty())
            return false;
        const std::u16string wanted = StrokeTypeUtils::Folded(text->GetString().GetUTF16());
        for (const UID other : list->All())
            if (auto *n = ImplAt<SwatchName>(db, other, IResourceNameValue::kDefaultIID);
                other != item && n && StrokeTypeUtils::Folded(n->fName) == wanted)
                return false;
        name->SetSwatchName(text->GetString());
        return true;
    }
};

} // namespace swatches

// Lists the swatch first and sets its colour afterwards; until then it has the default white.
// Names are not compared, so a second swatch of the same name is possible.
UID Swatches::AddColor(IDataBase *document, const std::u16string &name, int32_t space,
                       const std::vector<double> &components) {
    swatches::SwatchList *list = swatches::ListOf(document);
    if (!list)
        return kInvalidUID;
    const UID uid = list->Add(name);
    if (auto *color = ImplAt<swatches::SwatchColor>(document, uid, ISwatchColorValues::kDefaultIID))
        color->SetColor(space, components);
    return uid;
}

UID Swatches::AddGradient(IDataBase *document, const std::u16string &name, int16_t type,
                          const std::vector<Stop> &stops) {
    swatches::SwatchList *list = swatches::ListOf(document);
    if (!list)
        return kInvalidUID;
    const UID uid = list->Add(name, swatches::kGradientClass);
    // Direct writes again, so the mark comes by hand. The stops are copied and the caller's vector
    // stays its own.
    if (auto *g = ImplAt<swatches::SwatchGradient>(document, uid, IGradientStops::kDefaultIID)) {
        g->PreDirty();
        g->fType = type;
        g->fStops = stops;
    }
    return uid;
}

// Takes the exact English name. The array must keep the order of kBuiltIns, as the index found in
// one is used in the other: "Black" is found at 2 and gives list->Black(). Any other name, or no
// list, gives kInvalidUID.
UID Swatches::BuiltIn(IDataBase *document, const std::u16string &englishName) {
    swatches::SwatchList *list = swatches::ListOf(document);
    for (size_t i = 0; list && i < std::size(swatches::kBuiltIns); ++i) {
        if (englishName == swatches::kBuiltIns[i]) {
            const UID all[] = {list->None(), list->GetPaperSwatch(), list->Black(), list->GetRegistrationSwatch()};
            return all[i];
        }
    }
    return kInvalidUID;
}

// Works for swatches and gradients; a stroke type has a SwatchName too but is refused by its
// class. Whether the name is already taken is not looked at.
bool Swatches::Rename(IDataBase *document, UID swatch, const std::u16string &name) {
    auto *n = document ? ImplAt<swatches::SwatchName>(document, swatch, IResourceNameValue::kDefaultIID) : nullptr;
    // Without a name part the class becomes kInvalidClass, so the test below also keeps a null
    // pointer from being used.
    const ClassID cls = n ? document->GetClass(swatch) : kInvalidClass;
    if (cls != swatches::kSwatchClass && cls != swatches::kGradientClass)
        return false;
    n->PreDirty();
    n->fName = name;
    return true;
}

// Ties each implementation ID to its class and interface. The casts from interface to class above
// count on these pairs, so giving an interface to another class means checking them too.
void RegisterSwatchImplementations(ImplementationTable &table) {
    using namespace swatches;
    table.Add(MakeFactoryRecord<SwatchName, IResourceNameValue>(hostid::kImpl_7F06C4, "SwatchName"), 0);
    table.Add(MakeFactoryRecord<SwatchColor, ISwatchColorValues>(hostid::kImpl_7F06C5, "SwatchColor"), 0);
    table.Add(MakeFactoryRecord<SwatchTint, ISwatchTintValues>(hostid::kImpl_7F06C6, "SwatchTint"), 0);
    table.Add(MakeFactoryRecord<SwatchModel, ISwatchColorModel>(hostid::kImpl_7F06C7, "SwatchModel"), 0);
    table.Add(MakeFactoryRecord<SwatchList, IDocSwatchRoster>(hostid::kImpl_7F06C8, "SwatchList"), 0);
    table.Add(MakeFactoryRecord<SwatchUtils, ISwatchRoutines>(hostid::kImpl_7F06C9, "SwatchUtils"), 0);
    table.Add(MakeFactoryRecord<AttributeUID, IPartnerUIDData>(hostid::kImpl_7F06CA, "AttributeUID"), 0);
    table.Add(MakeFactoryRecord<SwatchGradient, IGradientStops>(hostid::kImpl_7F06CE, "SwatchGradient"), 0);
    table.Add(MakeFactoryRecord<SwatchTools, IObjectMakerRoutines>(hostid::kImpl_7F0A40, "SwatchTools"), 0);
    table.Add(MakeFactoryRecord<ColorUtils, IColorConvertRoutines>(hostid::kImpl_7F3600, "ColorUtils"), 0);
    table.Add(MakeFactoryRecord<SwatchChangeCommand, ICommand>(hostid::kImpl_7F0A41, "SwatchChangeCommand"), 0);
    table.Add(MakeFactoryRecord<SwatchSwitch, IColorChangeSwitch>(hostid::kImpl_7F0A42, "SwatchSwitch"), 0);
    table.Add(MakeFactoryRecord<SwatchDeleteCommand, ICommand>(hostid::kImpl_7F0A4B, "SwatchDeleteCommand"), 0);
    table.Add(MakeFactoryRecord<GradientOptions, ISwatchGradientOptions>(hostid::kImpl_7F0A43, "GradientOptions"), 0);
    table.Add(MakeFactoryRecord<StrokeStyleCommand, ICommand>(hostid::kImpl_7F0A44, "StrokeStyleCommand"), 0);
    table.Add(MakeFactoryRecord<DashData, IDashStyleSettings>(hostid::kImpl_7F0A45, "DashData"), 0);
    table.Add(MakeFactoryRecord<StripeData, IStripePattern>(hostid::kImpl_7F0A46, "StripeData"), 0);
    table.Add(MakeFactoryRecord<StripeCommandData, IStripeStyleCmdData>(hostid::kImpl_7F0A47, "StripeCommandData"), 0);
    table.Add(MakeFactoryRecord<StrokeStyleClassData, IClassIdValue>(hostid::kImpl_7F0A4A, "StrokeStyleClassData"), 0);
    table.Add(MakeFactoryRecord<StrokeStyleRoot, IStrokeStyleClassSource>(hostid::kImpl_7F0A48, "StrokeStyleRoot"), 0);
    table.Add(MakeFactoryRecord<StrokeStyleNameData, IStringData>(hostid::kImpl_7F0A49, "StrokeStyleNameData"), 0);
    table.Add(MakeFactoryRecord<StrokeTypeList, IStrokeKindRoutinesEntry>(hostid::kImpl_7F06CB, "StrokeTypeList"), 0);
    table.Add(MakeFactoryRecord<StrokeTypeUtils, IStrokeKindRoutines>(hostid::kImpl_7F06CC, "StrokeTypeUtils"), 0);
}

} // namespace hostsim
