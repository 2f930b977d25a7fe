// What the row collectors of a template copy see of the copy manager: the current copy's keys,
// options, variant types, not-copied list and key maps.
#include "managers/domain/templates/CopyDocTemplateMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "managers/domain/templates/CopyDocTemplateRows.h"
#include "managers/objects/DocTemplate.h"

templatecopy::CopyScope CopyDocTemplateMgrImpl::Scope() {
    templatecopy::CopyScope scope;
    scope.context = Registry();
    scope.source = m_sourceKey.vgbkeyi;
    scope.target = m_targetKey.vgbkeyi;
    scope.copyFolders = m_copyFolders;
    scope.copyElementLayoutHierarchies = m_copyElementHierarchies;
    scope.copyPageLayoutHierarchies = m_copyPageHierarchies;
    scope.spreadOverVariantTypes = m_spreadOverVariantTypes;
    scope.targetVariantType = m_targetTemplate ? m_targetTemplate->GetKvtKey().kvtkeyi : 0;
    scope.sourceVariantTypes = &m_sourceVariantTypes;
    scope.targetVariantTypes = &m_targetVariantTypes;
    scope.notCopied = m_notCopied;
    scope.keyMap = [this](int32_t keyClass, ZTKeyValueMap *&map) { return GetKeyMap(keyClass, map); };
    return scope;
}

namespace templatecopy {

int32_t ReportNotCopied(CopyScope &scope, const ZTObject &key) {
    return scope.notCopied ? scope.notCopied->Add(key) : 0;
}

} // namespace templatecopy
