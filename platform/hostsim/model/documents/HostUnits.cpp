#include "platform/hostsim/model/documents/HostUnits.h"

#include <vector>

#include "platform/hostsim/runtime/ImplementationTable.h"
#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/ObjectModel.h"
#include "platform/hostsim/sdk/PMString.h"

namespace hostsim {

namespace {

struct UnitRow {
    ClassID cls;
    std::u16string name;
    double points;
    int32_t flags;
};

std::vector<UnitRow> BuiltInUnits() {
    // A cicero is twelve Didot points of 0.376065 mm; a cubit here is a quarter millimetre.
    constexpr double mm = 72.0 / 25.4;
    return {
        {0x1201, u"Points", 1.0, 1},
        {0x1202, u"Picas", 12.0, 1},
        {0x1203, u"Inches", 72.0, 1},
        {0x1204, u"Inches Decimal", 72.0, 1},
        {0x1205, u"Millimeters", mm, 1},
        {0x1206, u"Centimeters", 10.0 * mm, 1},
        {0x1207, u"Ciceros", 12.0 * 0.376065 * mm, 1},
        {0x1351E, u"Cubits", 0.25 * mm, 1},
    };
}

std::vector<UnitRow> &Units() {
    static std::vector<UnitRow> units = BuiltInUnits();
    return units;
}

constexpr ClassID kSpareUnits[] = {0x7F2904, 0x7F2905, 0x7F2906};

const UnitRow *FindUnit(ClassID cls) {
    for (const UnitRow &row : Units())
        if (row.cls == cls)
            return &row;
    return nullptr;
}

class UnitOfMeasure final : public CPMUnknown<IUnitConverter> {
public:
    using CPMUnknown::CPMUnknown;
    PMString GetName() const override {
        const UnitRow *row = Row();
        return row ? PMString(row->name, PMString::kNoTranslate) : PMString();
    }
    PMReal PointsToUnits(PMReal points) const override {
        const UnitRow *row = Row();
        return row ? points / row->points : 0.0;
    }
    PMReal UnitsToPoints(PMReal units) const override {
        const UnitRow *row = Row();
        return row ? units * row->points : 0.0;
    }
    int32_t GetFlags() const override {
        const UnitRow *row = Row();
        return row ? row->flags : 0;
    }

private:
    const UnitRow *Row() const { return FindUnit(GetClass(GetBoss())); }
};

class UnitList final : public CPMUnknown<IUnitRoster> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetNumUnits() const override { return static_cast<int32_t>(Units().size()); }
    IPMUnknown *QueryUnitOfMeasure(int32_t index) const override {
        if (index < 0 || index >= GetNumUnits())
            return nullptr;
        return CreateObject(Units()[static_cast<size_t>(index)].cls, IUnitConverter::kDefaultIID);
    }
    int32_t Location(ClassID unitClass) const override {
        for (size_t i = 0; i < Units().size(); ++i)
            if (Units()[i].cls == unitClass)
                return static_cast<int32_t>(i);
        return -1;
    }
};

class RulerUnits final : public CPMUnknown<IRulerUnitPreferences> {
public:
    using CPMUnknown::CPMUnknown;
    int32_t GetXRulerUnitIndex() const override { return fX; }
    int32_t GetYRulerUnitIndex() const override { return fY; }
    void SetRulerUnitIndexes(int32_t x, int32_t y) override {
        fX = x;
        fY = y;
    }

private:
    int32_t fX = 0;
    int32_t fY = 0;
};

} // namespace

ClassID HostUnits::AddUnit(const std::u16string &name, double pointsPerUnit, int32_t flags) {
    for (ClassID cls : kSpareUnits)
        if (!FindUnit(cls)) {
            Units().push_back({cls, name, pointsPerUnit, flags});
            return cls;
        }
    return 0;
}

void HostUnits::Reset() {
    Units() = BuiltInUnits();
}

void RegisterUnitImplementations(ImplementationTable &table) {
    table.Add(MakeFactoryRecord<UnitOfMeasure, IUnitConverter>(hostid::kImpl_7F2901, "UnitOfMeasure"), 0);
    table.Add(MakeFactoryRecord<UnitList, IUnitRoster>(hostid::kImpl_7F2902, "UnitList"), 0);
    table.Add(MakeFactoryRecord<RulerUnits, IRulerUnitPreferences>(hostid::kImpl_7F2903, "RulerUnits"), 0);
}

} // namespace hostsim
