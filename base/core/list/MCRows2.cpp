#include "base/core/list/MCRows2.h"

void MCRows2::DeleteRecord(int32_t i) {
    delete static_cast<LBArray2 *>(RemoveAt(i));
}

void MCRows2::Reset(int32_t n) {
    for (int32_t i = 0; i < GetCount(); ++i)
        delete GetRecord(i);
    SetSize(n);
}
