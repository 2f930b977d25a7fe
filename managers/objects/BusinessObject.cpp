#include "managers/objects/BusinessObject.h"

#include "managers/proxies/LanguageMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/sql/VeskNGErrors.h"

ZTWString TranslatedColumn(ZTUnknown *context, const ZTDataSet2 &row, int32_t column, int32_t language) {
    LanguageMgr languages(context);
    return languages.GetRecordTranslationAlt(row, column, language, 0);
}

int32_t AddToStore(ZTUnknown *context, int32_t storeId, const ZTObject &key, ZTUnknown *object, int32_t references,
                   ZTState *newState) {
    if (!object)
        return ZTErr::ALLOCERR;
    ObjectMgr store(context, storeId);
    // A detached store would take the object without owning it.
    const int32_t rc = store.IsAttached() ? store.Add(key, object) : VESKNGERR_MGR_NOT_AVAILABLE;
    if (rc != 0) {
        delete object;
        return rc;
    }
    for (int32_t i = 0; i < references; ++i)
        object->AddRef();
    if (newState)
        newState->Change(3);
    return 0;
}

int32_t FindOrAddToStore(ZTUnknown *context, int32_t storeId, const ZTObject &key, int32_t uses,
                         const std::function<ZTUnknown *()> &make) {
    if (auto *found = dynamic_cast<ZTUnknown *>(ObjectMgr(context, storeId).Find(key))) {
        for (int32_t i = 0; i < uses; ++i)
            found->AddRef();
        return 0;
    }
    return AddToStore(context, storeId, key, make(), uses);
}
