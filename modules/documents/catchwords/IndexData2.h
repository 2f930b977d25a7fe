// The catchword list under the index palette's tree: one row per catchword number, its number in
// the "ID" column and its name in one column per variant type of the catalogue type.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCData2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class IModuleApp;

class IndexData2 : public MCData2 {
public:
    static constexpr int32_t kListId = 20008;
    static constexpr int32_t kIdColumn = 1;
    static constexpr int32_t kTextId = 0x60020;

    // The application object is not owned.
    explicit IndexData2(IModuleApp *app);

    // New columns for another catalogue type or language, new rows for another type or another
    // set of numbers; the control redraws in any case.
    [[nodiscard]] int32_t Load(int32_t type, int32_t language, const ZTKeyArr &keys);
    [[nodiscard]] int32_t Reload(const ZTKeyArr &keys) { return Load(m_type, m_language, keys); }
    // The number in the "ID" column, the name of the variant type's row (column id - 1) in the
    // others; empty where the catchword has no row of that type.
    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;

private:
    IModuleApp *m_app;
    int32_t m_type = 0;
    int32_t m_language = 0;
    ZTKeyArr m_keys;
};
