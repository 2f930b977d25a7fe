/*
 * Sorts the given keys into flags and turns the flags into one answer for the whole batch. Build
 * must run first, since DialogFlags and Decide read only what it stored. When NeedsDialog holds,
 * the dialog opens with DialogFlags and its result goes to Decide; otherwise Decide ignores its
 * first two arguments.
 */
#include "modules/compui/CompDuplicationScope.h"

#include "app/ui/DlgLocalGlobal.h"
#include "datamodel/komData.h"

int32_t CompDuplicationScope::Build(const ZTObjArr &given, const VariantLister &copiesOf,
                                    const CreateRight &mayCreate) {
    m_hasGlobal = m_needsDialog = m_globalAllowed = m_localWithoutDialog = false;
    for (int32_t i = 0; i < given.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(given.GetAt(i));
        if (!key)
            continue;
        // A zero komkavkeyi marks a global component: neither callback is asked about it.
        if (key->komkavkeyi == 0) {
            m_hasGlobal = true;
            continue;
        }
        ZTObjArr copies;
        if (const int32_t rc = copiesOf(key->komkeyi, copies)) {
            m_needsDialog = m_globalAllowed = m_localWithoutDialog = false;
            return rc;
        }
        int32_t global = 0;
        const bool allowed = mayCreate(global) != 0;
        if (copies.GetCount() > 1) {
            if (allowed)
                m_needsDialog = true;
            // A component with one copy does not raise this flag, whatever the global right says.
            if (global)
                m_globalAllowed = true;
        } else if (allowed) {
            m_localWithoutDialog = true;
        }
    }
    return 0;
}

int32_t CompDuplicationScope::DialogFlags() const {
    return (m_globalAllowed ? DlgLocalGlobal::kAllowAll : 0) | DlgLocalGlobal::kTitleDuplicate |
           DlgLocalGlobal::kNoPreset | DlgLocalGlobal::kAllowCurrent;
}

void CompDuplicationScope::Decide(bool confirmed, int32_t choice, bool &run, int32_t &allVariants) const {
    allVariants = 0;
    if (m_needsDialog) {
        // A cancelled dialog still duplicates the global keys, with the flag clear.
        run = confirmed || m_hasGlobal;
        allVariants = confirmed && choice == DlgLocalGlobal::kAllowAll ? 1 : 0;
        return;
    }
    // Reached only when no key asks; without a creatable local key or a global one, run is false.
    run = m_localWithoutDialog || m_hasGlobal;
}
