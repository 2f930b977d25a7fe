// The project-type key-name lists of the manager, their names passed through the language
// manager in the language asked for.
#include "managers/impl/KtyMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/bnuData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "managers/impl/ILanguageMgr.h"
#include "managers/impl/MgrRef.h"
#include "managers/sql/SimpleKtyMgr.h"

namespace kty_mgr_impl {

constexpr int32_t kNameColumn = 5; // ktybezc

// Each name becomes the language manager's text for the type's name column. Without a language
// manager the stored names stay: an empty text for every type would leave the lists unreadable.
void TranslateNames(ZTUnknown *registry, const lanKeyObj &language, ZTObjArr &names) {
    MgrRef<ILanguageMgr> translations(registry);
    if (!translations)
        return;
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        auto *record = static_cast<KeyNameData *>(names.GetAt(i));
        ktyData row;
        row.ktykeyi = record->_nKey;
        row.ktybezc = record->_aName;
        record->_aName = translations->GetRecordTranslation(row, kNameColumn, language);
    }
}

} // namespace kty_mgr_impl

int32_t KtyMgrImpl::LoadKeyNamesByUser(const bnuKeyObj &user, const lanKeyObj &language, ZTObjArr &names) {
    SimpleKtyMgr sql(GetSessionSQLAccess(), Cache());
    const int32_t rc = sql.LoadKeyNamesByUser(user, names);
    if (rc == 0)
        kty_mgr_impl::TranslateNames(Registry(), language, names);
    return rc;
}

int32_t KtyMgrImpl::LoadAllKeyNames(const lanKeyObj &language, ZTObjArr &names) {
    SimpleKtyMgr sql(GetSessionSQLAccess(), Cache());
    const int32_t rc = sql.LoadAllKeyNames(names);
    if (rc == 0)
        kty_mgr_impl::TranslateNames(Registry(), language, names);
    return rc;
}
