#include "app/core/ThumbStoreSeam.h"

constinit ZTHookSlot<ThumbStoreMaker> CreateThumbStoreSlot("CreateThumbStoreSlot");

IThumbStore *CreateThumbStore() {
    const ThumbStoreMaker maker = CreateThumbStoreSlot.Get();
    return maker ? maker() : nullptr;
}
