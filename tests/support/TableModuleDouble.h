// The tables module's contract answering as a module with no table data: nothing prepared,
// listed, updated or put, no placeholder text. A test double derives from it and overrides what its
// test looks at.
#pragma once

#include "app/contracts/IModTable.h"

#include <cstdint>

namespace testsupport {

class TableModuleDouble : public IModTable {
public:
    int32_t ResetTableData() override { return 0; }
    void SetDataLanguage(const lanKeyObj &) override {}
    int32_t PrepareTableData(const IxUIDRef &, const proKeyObj &, LayProTableData *&data, int32_t, int32_t) override {
        data = nullptr;
        return 0;
    }
    void ListGroupFields(const IxUIDRef &, const atyKeyObj &, const etyKeyObj &, LBArray2 &) override {}
    void ResetWorkingState() override {}
    int32_t UpdateTables(const IxUIDRef &, int32_t, int32_t, int32_t, int32_t, int32_t &updated) override {
        updated = 0;
        return 0;
    }
    void PutPlaceholderTablesInItems(const IxUIDRef &, const IxUIDRefList &) override {}
    void PutComponentTablesInItems(const IxUIDRef &, const IxUIDRefList &) override {}
    int32_t PutComponentTables(const IxUIDRef &, const IxUIDRef &, const IxUIDRef &, int32_t, int32_t) override {
        return 0;
    }
    int32_t GetPlaceholderText(const IxUIDRef &, const PlhMark &, ZTWString &, int32_t &flag) override {
        flag = 0;
        return 0;
    }
};

} // namespace testsupport
