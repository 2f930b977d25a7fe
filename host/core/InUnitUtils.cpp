#include "host/core/InUnitUtils.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "host/core/InTextUtils.h"
#include "ix/core/IxTexts.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/UtilsBoss.h"

namespace in_unit_utils {

InterfacePtr<IUnitRoster> QueryUnitList() {
    return InterfacePtr<IUnitRoster>(GetExecutionContextSession(), IUnitRoster::kDefaultIID);
}

InterfacePtr<IUnitConverter> QueryUnit(IUnitRoster *list, int32_t index) {
    return InterfacePtr<IUnitConverter>(list ? static_cast<IUnitConverter *>(list->QueryUnitOfMeasure(index))
                                             : nullptr);
}

InterfacePtr<IUnitConverter> QueryUnitOfClass(int32_t unit) {
    InterfacePtr<IUnitRoster> list = QueryUnitList();
    if (!list)
        return InterfacePtr<IUnitConverter>();
    return QueryUnit(list.get(), list->Location(static_cast<ClassID>(unit)));
}

// The unit preferences of the document, or of the application's active context without one.
InterfacePtr<IRulerUnitPreferences> QueryPreferences(IDataBase *document) {
    if (document)
        return InterfacePtr<IRulerUnitPreferences>(static_cast<IRulerUnitPreferences *>(
            document->Instantiate(document->GetRootUID(), IRulerUnitPreferences::kDefaultIID)));
    return InterfacePtr<IRulerUnitPreferences>(GetExecutionContextSession(), IRulerUnitPreferences::kDefaultIID);
}

struct UnitText {
    int32_t unit;
    int32_t text;
};

constexpr UnitText kUnitTexts[] = {
    {0x1201, IxMsg::UNIT_POINTS},     {0x1202, IxMsg::UNIT_PICAS},       {0x1203, IxMsg::UNIT_INCHES},
    {0x1204, IxMsg::UNIT_INCHES_DEC}, {0x1205, IxMsg::UNIT_MILLIMETERS}, {0x1206, IxMsg::UNIT_CENTIMETERS},
    {0x1207, IxMsg::UNIT_CICEROS},    {0x1351E, IxMsg::UNIT_CUBITS},
};

struct Abbreviation {
    const char16_t *prefix;
    const char16_t *text;
};

constexpr Abbreviation kAbbreviations[] = {
    {u"Cent", u"cm"}, {u"Cice", u"c"}, {u"Cubi", u"Di"}, {u"Inch", u"in"},
    {u"Mill", u"mm"}, {u"Pica", u"p"}, {u"Poin", u"pt"},
};

} // namespace in_unit_utils

int32_t InUnitUtils::GetUnitClasses(ZTKeyArr &out) {
    out.FreeBlock();
    InterfacePtr<IUnitRoster> list = in_unit_utils::QueryUnitList();
    if (!list)
        return 0;
    const int32_t count = list->GetNumUnits();
    for (int32_t i = 0; i < count; ++i) {
        InterfacePtr<IUnitConverter> unit = in_unit_utils::QueryUnit(list.get(), i);
        if (!unit) {
            out.FreeBlock();
            return ZTErr::ALLOCERR;
        }
        const ZTWString name = InTextUtils::ToWString(unit->GetName());
        if (name.CompareN(u"Cust", 4) == 0 || (unit->GetFlags() & 1) == 0)
            continue;
        if (int32_t err = out.Add(static_cast<int32_t>(GetClass(unit.get())))) {
            out.FreeBlock();
            return err;
        }
    }
    return 0;
}

int32_t InUnitUtils::GetRulerUnit(int32_t axis) {
    InterfacePtr<ILayoutViewRoutines> layout(
        static_cast<ILayoutViewRoutines *>(UtilsBoss::QueryUtils(ILayoutViewRoutines::kDefaultIID)));
    IDataBase *document = layout ? layout->GetFrontDocument() : nullptr;
    InterfacePtr<IRulerUnitPreferences> prefs = in_unit_utils::QueryPreferences(document);
    if (!prefs)
        return 0;
    const int32_t index = axis == 1 ? prefs->GetYRulerUnitIndex() : prefs->GetXRulerUnitIndex();
    InterfacePtr<IUnitRoster> list = in_unit_utils::QueryUnitList();
    InterfacePtr<IUnitConverter> unit = in_unit_utils::QueryUnit(list.get(), index);
    return unit ? static_cast<int32_t>(GetClass(unit.get())) : 0;
}

double InUnitUtils::PointsToUnits(double points, int32_t unit) {
    InterfacePtr<IUnitConverter> face = in_unit_utils::QueryUnitOfClass(unit);
    return face ? face->PointsToUnits(points) : 0.0;
}

double InUnitUtils::UnitsToPoints(double value, int32_t unit) {
    InterfacePtr<IUnitConverter> face = in_unit_utils::QueryUnitOfClass(unit);
    return face ? face->UnitsToPoints(value) : 0.0;
}

int32_t InUnitUtils::GetHostUnitName(int32_t unit, ZTWString &out) {
    out.Empty();
    InterfacePtr<IUnitConverter> face = in_unit_utils::QueryUnitOfClass(unit);
    if (!face)
        return ZTErr::ALLOCERR;
    out = InTextUtils::ToWString(face->GetName());
    return 0;
}

int32_t InUnitUtils::GetUnitName(int32_t unit, ZTWString &out) {
    out.Empty();
    for (const in_unit_utils::UnitText &row : in_unit_utils::kUnitTexts)
        if (row.unit == unit) {
            GetTextById(out, row.text);
            return 0;
        }
    return GetHostUnitName(unit, out);
}

int32_t InUnitUtils::GetUnitAbbreviation(int32_t unit, ZTWString &out) {
    out.Empty();
    ZTWString name;
    if (int32_t err = GetHostUnitName(unit, name))
        return err;
    if (name.GetLength() < 4)
        return 0;
    const ZTWString prefix = name.Mid(0, 4);
    for (const in_unit_utils::Abbreviation &row : in_unit_utils::kAbbreviations)
        if (prefix.Compare(row.prefix) == 0) {
            out = ZTWString(row.text);
            break;
        }
    return 0;
}
