// The template list of the open-template dialog: the document templates of one catalogue type,
// of one of its clusters or of one template folder, without those of clusters the user lacks and,
// unless asked, the inactive ones; six columns, the in-use mark, sorted by any column with the
// General Template on top of the name column.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class DataModelFactory;
class IxPrimitiveOval;
class IxPrimitiveRender;
class ZTObjArr;
class hirKeyObj;
class ktyKeyObj;

// Orders the sort texts of one column, case aside.
class OpenVgbListComparator {
public:
    explicit OpenVgbListComparator(int32_t column) : m_column(column) {}
    int32_t GetColumn() const { return m_column; }
    int32_t Compare(const ZTWString &a, const ZTWString &b) const { return a.CompareNoCase(b); }

private:
    int32_t m_column;
};

class OpenVgbListBoxData : public MCData2 {
public:
    enum : int32_t { kName = 1, kUser = 2, kInUse = 3, kStatus = 4, kLastModified = 5, kLastUser = 6 };

    // The factory is not owned; nothing is loaded.
    explicit OpenVgbListBoxData(DataModelFactory *factory);
    ~OpenVgbListBoxData() override;
    OpenVgbListBoxData(const OpenVgbListBoxData &) = delete;
    OpenVgbListBoxData &operator=(const OpenVgbListBoxData &) = delete;

    // The six columns; 0 or the first error.
    [[nodiscard]] int32_t DefineColumns();
    // The templates of the catalogue type: of the folder when it has a key, else of the cluster
    // (-1: all; 0: also those without cluster). Nothing happens for the arguments of the last
    // load unless forced. The list is rebuilt from what was read before an error, which is
    // returned; the selected templates still listed stay selected.
    [[nodiscard]] int32_t Load(const ktyKeyObj &catalogType, int32_t cluster, const hirKeyObj &folder,
                               int32_t showInactive, int32_t force);
    // The selected rows' templates (vgbKeyObj); true when any.
    bool GetSelectedKeys(ZTObjArr &keys);
    // Selects the rows of the templates still listed; true when any.
    bool SelectKeys(const ZTObjArr &keys);
    bool IsInUse(int32_t docTemplate) const { return m_inUse.Find(docTemplate) >= 0; }

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The in-use oval in column 3 of a template in use.
    ZTCellRenderer2 *GetCellGraphic(int32_t columnId, int32_t rowKey) override;
    // By the sort column's texts (the date column by time), descending reversed; the General
    // Template first in the name column either way.
    void SortRows(ZTKeyArr &keys) override;

private:
    DataModelFactory *m_factory;
    int32_t m_catalogType = 0;
    int32_t m_cluster = -1;
    int32_t m_folder = 0;
    int32_t m_folderVariant = 0;
    int32_t m_showInactive = 1;
    int32_t m_general = 0;
    ZTKeyArr m_inUse;
    IxPrimitiveRender *m_render = nullptr;
    IxPrimitiveOval *m_oval = nullptr;
};
