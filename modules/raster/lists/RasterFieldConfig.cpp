/*
 * Reads the settings the raster field lists depend on, builds their sorted department names and
 * makes the dot that marks the page element. The functions keep no state; results go into the
 * caller's variables, list and pointers.
 */
#include "modules/raster/lists/RasterFieldConfig.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/io/config/ZTWConfig.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/depData.h"
#include "datamodel/ktyData.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/window/IxPrimitiveOval.h"
#include "ix/window/IxPrimitiveRender.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientDepMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

bool RasterFieldConfig::Read(DataModelFactory *factory, int32_t &pageElement, int32_t &useDepartments) {
    ZTWConfig *config = nullptr;
    if (!factory || ClientCentralConfigMgr(factory).GetSection("VESK", config, 0) != 0 || !config)
        return false;
    // SetSectionA chooses the section the following reads refer to, so each call must stay ahead
    // of its read.
    config->SetSectionA("Elements", 0);
    int32_t number = 0;
    config->GetLong("PageElementRasterFieldNumber", number, 0);
    pageElement = number;
    config->SetSectionA("Admin", 0);
    int32_t flag = 0;
    config->GetBool("UseDepartments", flag, 0);
    useDepartments = flag;
    return true;
}

int32_t RasterFieldConfig::LoadDepartmentNames(DataModelFactory *factory, const ktyKeyObj &type, LBArray2 &names) {
    names.Reset(0);
    // The blank entry goes in before the sorted names and outside the sort, so it stays first and
    // is there even without a factory or type. Departments b (key 4) and A (key 9) give the blank
    // with 0, A with 9, b with 4.
    if (const int32_t rc = names.Add(ZTWString(u" "), 0))
        return rc;
    if (!factory || type.ktykeyi == 0)
        return 0;
    ZTObjArr rows;
    if (const int32_t rc = ClientDepMgr(factory).LoadByType(type, rows))
        return rc;
    std::vector<std::pair<ZTWString, int32_t>> departments;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const depData *>(rows.GetAt(i)))
            departments.emplace_back(row->depbezc, row->depkeyi);
    // Stable, so names that differ only in case keep the order in which they were loaded.
    std::stable_sort(departments.begin(), departments.end(),
                     [](const auto &a, const auto &b) { return a.first.CompareNoCase(b.first) < 0; });
    for (const auto &[name, key] : departments)
        if (const int32_t rc = names.Add(name, key))
            return rc;
    return 0;
}

int32_t RasterFieldConfig::MakePageElementMarker(std::unique_ptr<IxPrimitiveOval> &oval,
                                                 std::unique_ptr<IxPrimitiveRender> &marker) {
    // The marker is made last, so its presence means both objects exist. If only the oval was
    // made, the next call replaces it and tries again.
    if (marker)
        return 0;
    oval.reset(new (std::nothrow) IxPrimitiveOval(5.0, 5.0));
    if (!oval)
        return ZTErr::ALLOCERR;
    const IxRgbColor black(0, 0, 0);
    oval->SetForeColor(black);
    oval->SetBackColor(black);
    // The marker gets a plain pointer while the oval stays owned by the caller, who has to keep
    // both together.
    marker.reset(new (std::nothrow) IxPrimitiveRender(oval.get()));
    return marker ? 0 : ZTErr::ALLOCERR;
}
