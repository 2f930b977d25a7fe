// The project variants a document exists in, with their variant groups and equivalent variants,
// as the read-only text shown after a compression.
#include "modules/documents/ModDokuUI.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/DlgEditMultyText.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/dveData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPlugin.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <algorithm>
#include <map>
#include <vector>

namespace mod_doku_ui_variant_info {

// Ties a variant's key to its name, so that sorting by name does not lose the key needed later for
// group texts and equivalence rows.
struct NamedVariant {
    int32_t key;
    ZTWString name;
};

void SortByName(std::vector<NamedVariant> &variants) {
    // The comparison ignores case, so names differing only in case count as equal; the stable sort
    // keeps those in the order they came in.
    std::stable_sort(variants.begin(), variants.end(), [](const NamedVariant &a, const NamedVariant &b) {
        return a.name.CompareNoCase(b.name) < 0;
    });
}

// Appends without clearing the target, so two calls put one list after the other. Objects that are
// not kavKeyObj are skipped, which means the target can grow by fewer entries than the source
// holds.
int32_t AppendKeys(const ZTObjArr &from, std::vector<int32_t> &to) {
    for (int32_t i = 0; i < from.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const kavKeyObj *>(from.GetAt(i)))
            to.push_back(key->kavkeyi);
    return 0;
}

// "\t<caption>: <names joined by ", ">\n", "-" without names.
void AppendEquivalents(ZTWString &text, int32_t caption, std::vector<NamedVariant> names) {
    // The list was passed by value, so this sort works on a copy and the caller's order stays as
    // it was.
    SortByName(names);
    text += u"\t";
    text += GetTextById(caption);
    text += u": ";
    if (names.empty())
        text += u"-";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += u", ";
        text += names[i].name;
    }
    text += u"\n";
}

} // namespace mod_doku_ui_variant_info

using namespace mod_doku_ui_variant_info;

// Gathers everything under one rc: after the first failure the remaining loads are skipped and a
// single alert ends the method before any dialog. Errors met later, while the text is being built,
// go into failed instead and do not suppress the dialog.
void ModDokuUI::ShowVariantInfo(const dokKeyObj &document) {
    if (document.dokkeyi == 0)
        return;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return;
    const ZTWString label = GetDocumentLabel(document);
    dokData row;
    katData catalogue;
    int32_t rc = ClientDokMgr(factory).LoadByKey(document, row, 0);
    if (rc == 0)
        rc = ClientKatMgr(factory).LoadByKey(katKeyObj(row.dokkatkeyi), catalogue, 0);
    ZTObjArr catalogueVariants;
    if (rc == 0)
        rc = ClientKavMgr(factory).LoadByKat(katKeyObj(row.dokkatkeyi), catalogueVariants);
    // Serves as both name lookup and filter: a variant key missing here does not belong to the
    // document's catalogue and is left out of the text.
    std::map<int32_t, ZTWString> names;
    for (int32_t i = 0; rc == 0 && i < catalogueVariants.GetCount(); ++i)
        if (const auto *variant = dynamic_cast<const kavData *>(catalogueVariants.GetAt(i)))
            names[variant->kavkeyi] = variant->kavbezc;

    // The variants outside any group, then the groups' heads; only those of the catalogue.
    ZTObjArr without, with;
    if (rc == 0)
        rc = ClientDveMgr(factory).VariantsWithAndWithout(document.dokkeyi, without, with);
    std::vector<int32_t> joined;
    if (rc == 0)
        rc = AppendKeys(without, joined);
    if (rc == 0)
        rc = AppendKeys(with, joined);
    std::vector<NamedVariant> variants;
    // Variants unknown to the catalogue drop out here but stay in joined. Positions in the two
    // lists may therefore differ, and group texts have to be matched through joined, not through
    // variants.
    for (const int32_t key : joined)
        if (const auto found = names.find(key); found != names.end())
            variants.push_back({key, found->second});
    SortByName(variants);

    // One group text per variant of the joined list, in its order.
    ZTObjArr keys;
    // The keys go in by the order of joined, because the returned texts are assigned by position
    // further down. With joined = {4, 9}, text 0 belongs to variant 4 and text 1 to variant 9.
    for (size_t i = 0; rc == 0 && i < joined.size(); ++i)
        rc = keys.Add(dokKeyObj(document.dokkeyi, joined[i]));
    ZTWStrArr groupTexts;
    if (rc == 0 && keys.GetCount() > 0)
        rc = DocumentMgr(factory).GetBestFitTexts(keys, IxPlugin::GetHostType(), groupTexts);
    if (rc) {
        IxErrorAlert(rc);
        return;
    }
    std::map<int32_t, ZTWString> groups;
    // Every joined key gets an entry, with "-" standing in when the text is empty or the returned
    // list is shorter than joined. The lookup by variant key below therefore finds a filled entry
    // each time.
    for (size_t i = 0; i < joined.size(); ++i) {
        const int32_t at = static_cast<int32_t>(i);
        groups[joined[i]] = at < groupTexts.GetCount() && !groupTexts.GetAt(at).IsEmpty() ? groupTexts.GetAt(at)
                                                                                          : ZTWString(u"-");
    }

    ZTWString text;
    int32_t failed = 0;
    for (const NamedVariant &variant : variants) {
        text += GetTextById(kTextVariant);
        text += u": ";
        text += variant.name;
        text += u"\n\t";
        text += GetTextById(kTextVariantGroup);
        text += u": ";
        text += groups[variant.key];
        text += u"\n";
        for (const int16_t level : {int16_t(0), int16_t(1)}) {
            ZTObjArr rows;
            // An error leaves only the level loop; the check after the block's closing line break
            // then ends the variant loop too, so later variants are not loaded.
            failed = ClientDveMgr(factory).LoadByDocumentLevel(dokKeyObj(document.dokkeyi, variant.key), level, rows);
            if (failed)
                break;
            std::vector<NamedVariant> equivalents;
            for (int32_t i = 0; i < rows.GetCount(); ++i) {
                const auto *equivalence = dynamic_cast<const dveData *>(rows.GetAt(i));
                // The rows may name the variant itself, which is not listed as its own equivalent.
                if (!equivalence || equivalence->dvekvekeyi == variant.key)
                    continue;
                if (const auto found = names.find(equivalence->dvekvekeyi); found != names.end())
                    equivalents.push_back({equivalence->dvekvekeyi, found->second});
            }
            AppendEquivalents(text, level == 0 ? kTextEquivalentsFirst : kTextEquivalentsSecond, equivalents);
        }
        // The unfinished block is still shown, and its error after the dialog.
        text += u"\n";
        if (failed)
            break;
    }

    DlgEditMultyText dialog;
    dialog.title = GetTextById(kTextInfo);
    dialog.title += u": ";
    dialog.title += label;
    dialog.text = text;
    dialog.readOnly = 1;
    ZTDiscard(dialog.DoModal(), "a display-only text");
    if (failed)
        IxErrorAlert(failed);
}
