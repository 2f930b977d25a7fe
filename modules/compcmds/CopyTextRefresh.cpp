#include "modules/compcmds/CopyTextRefresh.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/proData.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"

#include <algorithm>

namespace copy_text_refresh {

constexpr int16_t kHiddenBit = 1;

bool SameKey(const komKeyObj &a, const komKeyObj &b) {
    return a.komkeyi == b.komkeyi && a.komkavkeyi == b.komkavkeyi;
}

bool Listed(const std::vector<komKeyObj> &keys, const komKeyObj &key) {
    return std::any_of(keys.begin(), keys.end(), [&](const komKeyObj &k) { return SameKey(k, key); });
}

} // namespace copy_text_refresh

using namespace copy_text_refresh;

CopyTextFound ManagerCopyTextSource::Describe(const komData &row, int32_t documentVariant, int32_t asCopy) const {
    CopyTextFound out;
    out.found = 1;
    out.asCopy = asCopy;
    out.version = row.komvnrs;
    out.key = komKeyObj(row.komkeyi, row.komkavkeyi);
    out.element = row.komprokeyi;
    const Element *element = ClientElementMgr(m_factory).FindElement(proKeyObj(row.komprokeyi, documentVariant), 0);
    out.valid = row.kompfls == 0 && row.kombfls == 0 && (row.komspes & kHiddenBit) == 0 && element &&
                        element->GetData().prodels == 0
                    ? 1
                    : 0;
    return out;
}

CopyTextFound ManagerCopyTextSource::Find(const komKeyObj &mark, int32_t documentVariant) {
    ClientComponentMgr components(m_factory);
    for (const int32_t variant : {documentVariant, 0}) {
        if (const LComponent *found = components.FindComponent(komKeyObj(mark.komkeyi, variant), 0))
            return Describe(found->GetData(), documentVariant, 0);
    }
    // A copy made for one of the document's elements: the mark's variant first, then any.
    ZTObjArr elements;
    if (m_document.LoadElements(elements) != 0)
        return {};
    const LComponent *anyVariant = nullptr;
    ClientElementMgr elementMgr(m_factory);
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const Element *element = elementMgr.FindElement(*static_cast<const proKeyObj *>(elements.GetAt(i)), 0);
        ZTObjArr keys;
        if (!element || element->LoadComponents(keys) != 0)
            continue;
        for (int32_t j = 0; j < keys.GetCount(); ++j) {
            const LComponent *component = components.FindComponent(*static_cast<const komKeyObj *>(keys.GetAt(j)), 0);
            if (!component || !component->IsKindOneUnlinked() || component->GetData().komkopi != mark.komkeyi)
                continue;
            if (component->GetData().komkavkeyi == mark.komkavkeyi)
                return Describe(component->GetData(), documentVariant, 1);
            if (!anyVariant)
                anyVariant = component;
        }
    }
    return anyVariant ? Describe(anyVariant->GetData(), documentVariant, 1) : CopyTextFound();
}

std::vector<CopyTextStep> CopyTextRefresh::Plan(const std::vector<CopyTextMarkKey> &marks, int32_t documentVariant,
                                                CopyTextSource &source, const CopyTextRefreshOptions &options,
                                                std::vector<komKeyObj> &valid) {
    // A mark of another project variant's row means every mark of the story gets its keys again.
    const bool rewrite = std::any_of(marks.begin(), marks.end(), [&](const CopyTextMarkKey &m) {
        return m.key.komkavkeyi != 0 && m.key.komkavkeyi != documentVariant;
    });
    std::vector<CopyTextStep> steps;
    for (int32_t i = static_cast<int32_t>(marks.size()) - 1; i >= 0; --i) {
        const CopyTextMarkKey &mark = marks[static_cast<size_t>(i)];
        CopyTextStep step;
        step.mark = i;
        step.copy = source.Find(mark.key, documentVariant);
        const CopyTextFound &copy = step.copy;
        if (!copy.found) {
            // The mark itself names the lost copy text, whatever variant its keys carry.
            step.action = CopyTextAction::Delete;
            steps.push_back(step);
            continue;
        }
        const bool wanted = options.requested.empty() || Listed(options.requested, copy.key);
        const bool outdated = !copy.valid || (copy.version != mark.version && !options.ignoreVersion) || copy.asCopy ||
                              rewrite || options.force;
        if (wanted && outdated) {
            if (!copy.valid)
                step.action = CopyTextAction::Clear;
            else
                step.action = copy.asCopy || rewrite ? CopyTextAction::ReplaceRewritingKeys : CopyTextAction::Replace;
        }
        if (copy.valid && !Listed(valid, copy.key))
            valid.push_back(copy.key);
        steps.push_back(step);
    }
    return steps;
}
