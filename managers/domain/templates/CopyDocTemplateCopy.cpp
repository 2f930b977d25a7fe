// The two copies of the template copy manager: selected objects, and everything that depends on
// a template.
#include "managers/domain/templates/CopyDocTemplateMgrImpl.h"

// Not built yet: both answer as the interface does for an operation it lacks.
int32_t CopyDocTemplateMgrImpl::CopyObjects(const vgbKeyObj *source, const vgbKeyObj *target, ZTObjArr *objects,
                                            int32_t *saved, int32_t *stylesCopied, ZTObjArr *notCopied,
                                            ZTNotify *notifier) {
    return ICopyDocTemplateMgr::CopyObjects(source, target, objects, saved, stylesCopied, notCopied, notifier);
}

int32_t CopyDocTemplateMgrImpl::CopyTemplateData(const vgbKeyObj *source, const vgbKeyObj *target, ZTObjArr *notCopied,
                                                 ZTNotify *notifier) {
    return ICopyDocTemplateMgr::CopyTemplateData(source, target, notCopied, notifier);
}
