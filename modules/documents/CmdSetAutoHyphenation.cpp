/*
 * Passes a hyphenation value to the host for one document, once the customer number, the central
 * configuration and the document's variant type all allow it. Do turns the variant type's key into
 * a name through the catalogue type's name list, and Listed looks for that name in the configured
 * list. A condition that does not hold ends the command with 0 and leaves the host untouched,
 * while a failing lookup returns its own code.
 */
#include "modules/documents/CmdSetAutoHyphenation.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "ix/objects/IxTextUtils.h"
#include "managers/objects/Document.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace cmd_set_auto_hyphenation {

constexpr int16_t kOstrevik = 14;

// 1 when one of the list's entries (separated by ",") equals the name apart from letter case.
int32_t Listed(const ZTWString &list, const ZTWString &name) {
    // The loop runs one past the last character so that the final entry is closed without a
    // trailing comma: "A,B" gives "A" at i = 1 and "B" at i = 3. Entries are cut without trimming,
    // so a blank after a comma belongs to the entry.
    const char16_t *text = list.GetText();
    const int32_t length = list.GetLength();
    int32_t start = 0;
    for (int32_t i = 0; i <= length; ++i) {
        if (i < length && text[i] != u',')
            continue;
        const ZTWString entry(text + start, i - start);
        if (entry.CompareNoCase(name) == 0)
            return 1;
        start = i + 1;
    }
    return 0;
}

} // namespace cmd_set_auto_hyphenation

CmdSetAutoHyphenation::CmdSetAutoHyphenation(IModuleApp *application)
    : IxCommand(GetTextById(kName), kKind), m_application(application) {}

int32_t CmdSetAutoHyphenation::Do() {
    (void)m_progress;
    const IxUIDRef &target = GetTarget();
    if (target.IsNull() || !m_document)
        return 0;
    DataModelFactory *factory = m_application ? m_application->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    const ktyKeyObj catalogType = m_document->GetKtyKey();
    const kvtKeyObj variantType = m_document->GetKvtKey();
    CentralConfig customer(factory);
    if (!customer.IsCustomer(cmd_set_auto_hyphenation::kOstrevik))
        return 0;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    if (!central)
        return 0;
    central->SetSectionA("Layout", 0);
    ZTWString list;
    ZTDiscard(central->GetString("KKVariantsWithoutAutoHyphenation", list, u""), "a missing key reads as empty");
    if (list.GetLength() == 0)
        return 0;
    LBArray2 names;
    if (const int32_t rc = ClientCatalogTypeMgr(factory).GetVariantTypeNames(catalogType, names); rc != 0)
        return rc;
    // A key that is not among the names gives a negative index, which counts as not listed.
    const int32_t index = names.FindKey(variantType.kvtkeyi);
    const ZTWString *name = index >= 0 ? names.GetTextAt(index) : nullptr;
    if (!name || !cmd_set_auto_hyphenation::Listed(list, *name))
        return 0;
    return IxTextUtils::SetAutoHyphenation(target, m_hyphenation);
}
