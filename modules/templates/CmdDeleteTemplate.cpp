/*
 * Takes component templates out of a template document in two layers: first their placed page
 * items in the target document, then the template itself through ClientCompTemplateMgr. Do runs
 * DeleteOne for each key and remembers the finished ones, so that a later failure can undelete
 * them. By default DeleteOne hands the page items to a nested CmdDeleteTemplateFromVgb; otherwise
 * it only blanks their slug. Undo and Redo share ForEachTemplate and work on the templates alone.
 */
#include "modules/templates/CmdDeleteTemplate.h"

#include "app/core/MessageIds.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/KypSlug.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/templates/CompTemplateScanner.h"

#include <new>

namespace cmd_delete_template {

void Post(int32_t message) {
    ZTDiscard(IxMsgUtils::PostMessage(message, 1, ZTWString()), "the palettes reload on the next change");
}

} // namespace cmd_delete_template

using namespace cmd_delete_template;

CmdDeleteTemplateFromVgb::CmdDeleteTemplateFromVgb() : IxCommand(GetTextById(kTextId), kNumber) {}

// Deletion stops at the first item that fails, and the message goes out only when none did. With
// no placed items rc stays 0, so the message is still posted.
int32_t CmdDeleteTemplateFromVgb::Do() {
    IxUIDRefList items;
    int32_t rc = 0;
    if (CompTemplateScanner::FindPlacedTemplate(GetTarget(), m_template.kypkeyi, items))
        for (int32_t i = 0; rc == 0 && i < items.GetCount(); ++i)
            rc = IxDocUtils::DeleteItem(*items.GetAt(i));
    if (rc == 0)
        Post(MessageIds::kCompTemplatesChanged);
    return rc;
}

// No page item is touched here; the method only sends the message again.
int32_t CmdDeleteTemplateFromVgb::Undo() {
    Post(MessageIds::kCompTemplatesChanged);
    return 0;
}

int32_t CmdDeleteTemplateFromVgb::Redo() {
    Post(MessageIds::kCompTemplatesChanged);
    return 0;
}

CmdDeleteTemplate::CmdDeleteTemplate(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

// Replaces the earlier list. Entries that are not a kypKeyObj are skipped, and when an Add fails
// the keys added before it stay in the list.
int32_t CmdDeleteTemplate::SetTemplates(const ZTObjArr &keys) {
    m_templates.Reset(0);
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const kypKeyObj *>(keys.GetAt(i)))
            if (const int32_t rc = m_templates.Add(*key))
                return rc;
    return 0;
}

// A return of 0 with done still 0 means that the document template or the component template was
// not found. That is a skip and no error, and Do must not record such a key for restoring.
int32_t CmdDeleteTemplate::DeleteOne(const kypKeyObj &key, int32_t &done) {
    done = 0;
    ClientCompTemplateMgr templates(m_factory);
    if (!DocTemplateMgr(m_factory).FindTemplate(m_docTemplate, 1) || !templates.GetCompTemplate(key, 1, 0))
        return 0;
    // The page items come before the template: if this part fails, the method leaves with the
    // template not yet deleted.
    const IxUIDRef &document = GetTarget();
    if (m_unplaceByCommand) {
        auto *unplace = new (std::nothrow) CmdDeleteTemplateFromVgb;
        if (!unplace)
            return ZTErr::ALLOCERR;
        unplace->SetTemplate(key);
        if (const int32_t rc = IxCmdUtils::ProcessCommand(document, unplace, 1))
            return rc;
    } else if (m_docTemplate.vgbkeyi != 0 && key.kypkeyi != 0) {
        // The items stay on the page; a default KypSlug written over theirs cuts the link to the
        // template.
        IxUIDRefList items;
        if (CompTemplateScanner::FindPlacedTemplate(document, key.kypkeyi, items)) {
            KypSlug none;
            for (int32_t i = 0; i < items.GetCount(); ++i)
                if (const int32_t rc = IxSlugUtils::SetSlugOnItems(*items.GetAt(i), none))
                    return rc;
        }
    }
    if (const int32_t rc = templates.DeleteCompTemplate(key))
        return rc;
    IxDocUtils::SetModified(document, 1);
    done = 1;
    return 0;
}

int32_t CmdDeleteTemplate::Do() {
    if (!m_factory)
        return 0;
    // Keys really deleted in this run. Only kypKeyObj go in, which the static_cast below relies
    // on.
    ZTObjArr done;
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_templates.GetCount(); ++i) {
        const auto *key = dynamic_cast<const kypKeyObj *>(m_templates.GetAt(i));
        if (!key)
            continue;
        int32_t deleted = 0;
        rc = DeleteOne(*key, deleted);
        if (rc == 0 && deleted)
            rc = done.Add(*key);
    }
    // With keys A, B and C where deleting B fails, done holds only A: A is undeleted, C is never
    // tried and B's code is returned. A failing undelete ends the loop but does not replace that
    // code.
    if (rc) {
        ClientCompTemplateMgr templates(m_factory);
        for (int32_t i = 0; i < done.GetCount(); ++i)
            if (templates.UndeleteCompTemplate(*static_cast<const kypKeyObj *>(done.GetAt(i))) != 0)
                break;
        return rc;
    }
    Post(MessageIds::kCompTemplatesCreatedOrDeleted);
    return 0;
}

// Without a factory no step runs and nothing is posted; a failing step also returns before the
// message.
int32_t
CmdDeleteTemplate::ForEachTemplate(const std::function<int32_t(ClientCompTemplateMgr &, const kypKeyObj &)> &step) {
    if (!m_factory)
        return 0;
    ClientCompTemplateMgr templates(m_factory);
    for (int32_t i = 0; i < m_templates.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const kypKeyObj *>(m_templates.GetAt(i)))
            if (const int32_t rc = step(templates, *key))
                return rc;
    Post(MessageIds::kCompTemplatesCreatedOrDeleted);
    return 0;
}

int32_t CmdDeleteTemplate::Undo() {
    return ForEachTemplate(
        [](ClientCompTemplateMgr &templates, const kypKeyObj &key) { return templates.UndeleteCompTemplate(key); });
}

int32_t CmdDeleteTemplate::Redo() {
    return ForEachTemplate(
        [](ClientCompTemplateMgr &templates, const kypKeyObj &key) { return templates.DeleteCompTemplate(key); });
}
