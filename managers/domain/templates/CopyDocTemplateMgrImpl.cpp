// The frame of the template copy: construction, the key maps and the preparation of one copy.
#include "managers/domain/templates/CopyDocTemplateMgrImpl.h"

#include "base/core/container/ZTDynArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/object/ZTErrors.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Memory.h"

namespace copy_doc_template_mgr {

// The kyp map is the first: the one a caller may lend.
constexpr int kTemplateMap = 0;

struct KeyPair {
    int32_t oldKey;
    int32_t newKey;
};

} // namespace copy_doc_template_mgr

using namespace copy_doc_template_mgr;

CopyDocTemplateMgrImpl::CopyDocTemplateMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}

CopyDocTemplateMgrImpl::~CopyDocTemplateMgrImpl() {
    ReleaseKeyMaps();
}

int CopyDocTemplateMgrImpl::KeyMapIndex(int32_t keyClassId) {
    for (int i = 0; i < kKeyMapCount; ++i)
        if (kKeyMapClasses[i] == keyClassId)
            return i;
    return -1;
}

int32_t CopyDocTemplateMgrImpl::GetKeyMap(int32_t keyClassId, ZTKeyValueMap *&map) {
    map = nullptr;
    const int index = KeyMapIndex(keyClassId);
    if (index < 0)
        return 0;
    if (!m_keyMaps[index]) {
        m_keyMaps[index] = psys::New<ZTKeyValueMap>();
        if (!m_keyMaps[index])
            return ZTErr::ALLOCERR;
        if (index == kTemplateMap)
            m_mapBorrowed = 0;
    }
    map = m_keyMaps[index];
    return 0;
}

void CopyDocTemplateMgrImpl::ReleaseKeyMaps() {
    for (int i = 0; i < kKeyMapCount; ++i) {
        if (!(i == kTemplateMap && m_mapBorrowed))
            psys::Delete(m_keyMaps[i]);
        m_keyMaps[i] = nullptr;
    }
    m_mapBorrowed = 0;
}

bool CopyDocTemplateMgrImpl::HoldsKeyMaps() const {
    for (const ZTKeyValueMap *map : m_keyMaps)
        if (map)
            return true;
    return false;
}

int32_t CopyDocTemplateMgrImpl::PrepareCopy(int32_t copyFolders, int32_t copyElementHierarchies,
                                            int32_t copyPageHierarchies, int32_t spreadOverVariantTypes,
                                            ZTKeyValueMap *templateKeys) {
    m_copyFolders = copyFolders;
    m_copyElementHierarchies = copyElementHierarchies;
    m_copyPageHierarchies = copyPageHierarchies;
    m_spreadOverVariantTypes = spreadOverVariantTypes;

    // Maps left from a copy that never ran would otherwise leak into this one.
    ReleaseKeyMaps();
    if (templateKeys) {
        m_keyMaps[kTemplateMap] = templateKeys;
        m_mapBorrowed = 1;
    }
    int32_t rc = 0;
    for (int i = 0; i < kKeyMapCount && rc == 0; ++i) {
        ZTKeyValueMap *map = nullptr;
        rc = GetKeyMap(kKeyMapClasses[i], map);
    }
    if (rc != 0)
        ReleaseKeyMaps();
    return rc;
}

int32_t CopyDocTemplateMgrImpl::AddKeyMappings(int32_t classId, const ZTDynArr &pairs) {
    ZTKeyValueMap *map = nullptr;
    int32_t rc = GetKeyMap(classId, map);
    if (rc != 0 || !map)
        return rc;
    if (pairs.GetItemSize() < static_cast<int32_t>(sizeof(KeyPair)))
        return VESKNGERR_KEY_PAIRS_INVALID;
    // A 32-bit index: a caller may hand in more pairs than a 16-bit count can reach.
    const int32_t count = pairs.GetCount();
    for (int32_t i = 0; i < count && rc == 0; ++i) {
        const auto *pair = static_cast<const KeyPair *>(pairs.GetAt(i));
        rc = map->Set(pair->oldKey, pair->newKey);
    }
    return rc;
}
