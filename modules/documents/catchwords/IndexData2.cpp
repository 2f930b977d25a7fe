/*
 * Shows catchwords in a list that holds just their numbers as row keys; GetCellText loads a name
 * through the manager whenever a cell is asked for. Load compares type, language and numbers with
 * the last ones, rebuilds the columns or rows they affect, then redraws the control.
 */
#include "modules/documents/catchwords/IndexData2.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/list/MCListBas2.h"
#include "datamodel/cwoData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCwoMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <string>

IndexData2::IndexData2(IModuleApp *app) : MCData2(kListId), m_app(app) {
    m_name = ZTString("IndexData");
}

int32_t IndexData2::Load(int32_t type, int32_t language, const ZTKeyArr &keys) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (type != m_type || language != m_language) {
        RemoveAllColumns();
        if (const int32_t rc = AddColumnWithTextId(kIdColumn, 0, kTextId, 30, 0, -1))
            return rc;
        LBArray2 names;
        if (factory)
            if (const int32_t rc = ClientCatalogTypeMgr(factory).GetVariantTypeNamesTranslated(
                    ktyKeyObj(type), lanKeyObj(language), names, 0))
                return rc;
        // By name, ignoring case.
        if (const int32_t rc = names.SortByText(1))
            return rc;
        // Column 1 is the "ID" column, so a variant type with key 3 becomes column 4; GetCellText
        // takes the 1 off again.
        for (int32_t i = 0; i < names.GetCount(); ++i)
            if (const int32_t rc = AddColumnWithTitle(names.GetKeyAt(i) + 1, 0, *names.GetTextAt(i), 60, 0, -1))
                return rc;
    }
    if (type != m_type || !m_keys.SameKeys(keys)) {
        ClearRows();
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const int32_t rc = AddRow(keys.GetAt(i)))
                return rc;
        if (const int32_t rc = m_keys.AssignKeys(keys))
            return rc;
    }
    // Remembered after the steps that can fail, so a Load for a new type or language that fails
    // rebuilds the columns when it is repeated.
    m_type = type;
    m_language = language;
    if (MCListBas2 *control = GetListControl())
        control->Redraw();
    return 0;
}

ZTWString IndexData2::GetCellText(int32_t columnId, int32_t rowKey) {
    if (columnId == kIdColumn) {
        const std::string text = std::to_string(rowKey);
        return ZTWString(std::u16string(text.begin(), text.end()).c_str());
    }
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    cwoData row;
    // A missing factory, a column id below 1 or a failed load shows as an empty cell, not as an
    // error.
    if (!factory || columnId <= kIdColumn || ClientCwoMgr(factory).LoadByKey(cwoKeyObj(rowKey, columnId - 1), row) != 0)
        return ZTWString();
    return row.cwobezc;
}
