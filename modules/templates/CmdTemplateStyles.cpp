/*
 * Both commands collect style handles in OwnedStyles arrays, which free them however Do ends. The
 * lock command reads its handles from the document and passes them back to be locked or unlocked.
 * The update command picks stored style rows by kind and variant type, copies each into a new
 * handle, and then has the document create or update its text styles from them. The first error
 * ends either command.
 */
#include "modules/templates/CmdTemplateStyles.h"

#include "app/core/UnattendedWork.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/stlData.h"
#include "ix/core/IxLayObjErrHandler.h"
#include "ix/objects/IxStyle.h"
#include "ix/utils/IxStyleUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/LStyle.h"
#include "managers/proxies/ClientStyleMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "platform/sys/Memory.h"

namespace cmd_template_styles {

// Owns the IxStyle handles of an array; the host's style reader makes them with psys::New.
struct OwnedStyles {
    ZTPtrArr styles;
    OwnedStyles() = default;
    // A copy would hold the same pointers and delete each handle a second time.
    OwnedStyles(const OwnedStyles &) = delete;
    OwnedStyles &operator=(const OwnedStyles &) = delete;
    ~OwnedStyles() {
        for (int32_t i = 0; i < styles.GetCount(); ++i)
            psys::Delete(static_cast<IxStyle *>(styles.GetAt(i)));
        styles.SetSize(0);
    }
};

// The stored definition of the style in a new handle appended to the array.
int32_t AddStoredStyle(ClientStyleMgr &styles, const stlKeyObj &key, int32_t edit, ZTPtrArr &into) {
    const LStyle *stored = styles.GetStyle(key, edit);
    if (!stored)
        return 0;
    // The handle belongs to the array only once Add has succeeded, so any failure before that has
    // to delete it here.
    auto *style = psys::New<IxStyle>();
    if (!style)
        return ZTErr::ALLOCERR;
    int32_t rc = style->GetData() ? stored->GetStyle(*style->GetData()) : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = into.Add(style);
    if (rc != 0)
        psys::Delete(style);
    return rc;
}

} // namespace cmd_template_styles

using namespace cmd_template_styles;

CmdLockAllStyles::CmdLockAllStyles() : IxCommand(GetTextById(kTextId), kNumber) {}

int32_t CmdLockAllStyles::Do() {
    // Both kinds are read before either is locked, so a failed read returns before any lock is
    // changed.
    OwnedStyles paragraph;
    OwnedStyles character;
    if (const int32_t rc = IxStyleUtils::ReadTextStyles(GetTarget(), 1, paragraph.styles))
        return rc;
    if (const int32_t rc = IxStyleUtils::ReadTextStyles(GetTarget(), 0, character.styles))
        return rc;
    if (const int32_t rc = IxStyleUtils::LockTextStyles(GetTarget(), paragraph.styles, m_lock))
        return rc;
    return IxStyleUtils::LockTextStyles(GetTarget(), character.styles, m_lock);
}

CmdUpdateStyles::CmdUpdateStyles() : IxCommand(GetTextById(kTextId), kNumber) {}

int32_t CmdUpdateStyles::Do() {
    IxLayObjErrHandler local(1);
    IxLayObjErrHandler *errors = m_edit ? &local : GetLayObjErrHandler(GetTarget());
    const QuietWhileUnattended quiet(errors);
    const DocTemplate *templ = DocTemplateMgr(m_factory).FindTemplate(m_template, m_edit);
    if (!templ)
        return VESKNGERR_VGB_NOTFOUND;
    const bool paragraphPerVariant = templ->IsFlag0Set();
    const bool characterPerVariant = templ->IsFlag1Set();

    ClientStyleMgr styles(m_factory);
    ZTObjArr keys;
    if (const int32_t rc = styles.GetTemplateStyleKeys(m_template, keys, m_edit))
        return rc;
    OwnedStyles paragraph;
    OwnedStyles character;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const stlKeyObj *>(keys.GetAt(i));
        const LStyle *style = key ? styles.GetStyle(*key, m_edit) : nullptr;
        if (!style)
            continue;
        const stlData &row = style->GetData();
        const bool isParagraph = row.stlcsts == 0;
        // With flag 0 set and variant type 7, paragraph rows of key 7 are taken and those of key 0
        // skipped. With the flag clear only paragraph rows of key 0 are taken. Flag 1 decides the
        // same for character rows.
        const bool perVariant = isParagraph ? paragraphPerVariant : characterPerVariant;
        const bool taken = perVariant ? row.stlkvtkeyi == m_variantType.kvtkeyi : row.stlkvtkeyi == 0;
        if (!taken)
            continue;
        if (const int32_t rc = AddStoredStyle(styles, *key, m_edit, isParagraph ? paragraph.styles : character.styles))
            return rc;
    }
    // An error here returns before the paragraph styles are attempted.
    if (const int32_t rc = IxStyleUtils::CreateTextStyle(GetTarget(), 0, character.styles, errors))
        return rc;
    return IxStyleUtils::CreateTextStyle(GetTarget(), 1, paragraph.styles, errors);
}
