#include "ix/core/IxViewConfigArr.h"

#include "ix/core/IxViewConfig.h"

IxViewConfigArr::~IxViewConfigArr() {
    DeleteEntries();
}

void IxViewConfigArr::DeleteEntries() {
    while (GetCount() > 0)
        delete static_cast<IxViewConfig *>(RemoveAt(GetCount() - 1));
}

IxViewConfig *IxViewConfigArr::Find(int32_t id) const {
    for (int32_t i = 0; i < GetCount(); ++i)
        if (Get(i)->GetId() == id)
            return Get(i);
    return nullptr;
}
