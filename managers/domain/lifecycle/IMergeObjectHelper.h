// The question an object-graph save asks when an element or component it writes was changed in
// the database meanwhile in a column it changed too. The layout application answers it by asking
// the user; tests script it.
#pragma once

#include <cstdint>

class ZTDataSet2;

class IMergeObjectHelper {
public:
    // Keep the values of the row being saved for the columns both sides changed.
    static constexpr int32_t kOverwrite = 1;
    // Take the database's values for them.
    static constexpr int32_t kTakeDatabase = 2;

    virtual ~IMergeObjectHelper() = default;
    // mine: the row being saved; database: the row stored now. kOverwrite, kTakeDatabase, or
    // anything else to refuse (the save then stops with the version conflict of the row).
    [[nodiscard]] virtual int32_t AskOverwrite(const ZTDataSet2 &mine, const ZTDataSet2 &database) = 0;
};
