/*
 * Copies colours between swatches of the target document, from the swatch named in each stored
 * entry to the section swatch of the same number. Do takes the entries from ModSectionColor, after
 * loading them anew if asked, and SetColors then does the copying. The document is redrawn once at
 * the end, and only if at least one swatch changed.
 */
#include "modules/sections/sections/CmdSetSectionColors.h"

#include "base/core/misc/ZTTextHandler.h"
#include "ix/utils/IxSwatchColors.h"
#include "ix/core/IxAlert.h"
#include "ix/utils/IxDocUtils.h"
#include "modules/sections/sections/ModSectionColor.h"

CmdSetSectionColors::CmdSetSectionColors(ModSectionColor &module)
    : IxCommand(GetTextById(kName), kKind), m_module(module) {}

int32_t CmdSetSectionColors::Do() {
    const int32_t dvfkey = ModSectionColor::GetDvfKeyOf(GetTarget());
    if (GetTarget().IsNull() || !m_module.GetSectionColors() || dvfkey == 0)
        return 0;
    if (m_reload)
        if (const int32_t rc = m_module.LoadDocumentColors(GetTarget(), dvfkey))
            return rc;
    LBArray2 colors;
    if (const int32_t rc = m_module.GetDocumentColors(dvfkey, colors))
        return rc;
    return colors.GetCount() > 0 ? SetColors(m_module.GetBaseName(), colors) : 0;
}

int32_t CmdSetSectionColors::SetColors(const ZTWString &baseName, const LBArray2 &colors) {
    if (baseName.IsEmpty() || colors.GetCount() == 0)
        return 0;
    const IxUIDRef &document = GetTarget();
    int32_t changed = 0;
    for (int32_t i = 0; i < colors.GetCount(); ++i) {
        ZTWString section = baseName;
        section += ZTWStringFromInt(colors.GetKeyAt(i));
        const IxUIDRef target = ModSectionColor::FindSwatchByName(document, section);
        // The source is looked up only when the section swatch exists, so one null test covers
        // both missing swatches. Key 3 with base name "Sec" gives "Sec3" as the target.
        const IxUIDRef source = target.IsNull() ? IxUIDRef() : ModSectionColor::FindSwatchByName(document, *colors.GetTextAt(i));
        if (source.IsNull())
            continue;
        if (const int32_t rc = IxSwatchColors::ApplySwatchColor(document, source, target))
            IxErrorAlert(rc);
        else
            changed = 1;
    }
    if (changed)
        IxDocUtils::RefreshDocument(document);
    return 0;
}
