#include "base/io/config/TextResources.h"

#include "base/core/container/LBArray2.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTMemo.h"
#include "base/io/config/ZTTextProviderXMLHandler.h"
#include "platform/sys/ModuleResources.h"

#include <vector>

namespace {

void LogFailure(int32_t resourceId, int32_t code) {
    SubErrHand *handler = SubErrHand::GetInstance();
    if (!handler)
        return;
    ZTString detail;
    handler->GetErrorText(code, detail);
    ZTString line;
    line.Format("Text resource %d not loaded: error 0x%X", static_cast<int>(resourceId), static_cast<unsigned>(code));
    if (!detail.IsEmpty()) {
        line.Append(" (");
        line.Append(detail);
        line.Append(")");
    }
    handler->WriteLogA(line);
}

} // namespace

int32_t ZTSetDefaultTextLanguages(LBArray2 &languages) {
    languages.Clear();
    const struct {
        const char16_t *code;
        int32_t id;
    } table[] = {{u"de", 2}, {u"en", 3}, {u"fr", 4}};
    for (const auto &entry : table)
        if (const int32_t err = languages.Add(entry.code, entry.id))
            return err;
    return 0;
}

int32_t ZTLoadTextResource(ZTTextProvider &provider, const LBArray2 &languages, int32_t resourceId) {
    const psys::ModuleResource *resource = psys::FindModuleResource(resourceId);
    if (!resource)
        return ZTErr::RES_NOTFOUND;
    ZTMemo memo;
    const char *bytes = reinterpret_cast<const char *>(resource->bytes);
    for (std::size_t done = 0; done < resource->size;) {
        const std::size_t rest = resource->size - done;
        const uint16_t count = static_cast<uint16_t>(rest < ZTStringMaxLength ? rest : ZTStringMaxLength);
        if (const int32_t err = memo.Append(ZTString(bytes + done, count)))
            return err;
        done += count;
    }
    // A fresh handler per document: a stopped parse leaves its elements behind.
    ZTTextProviderXMLHandler handler(&provider, &languages);
    return ParseMemoWithHandler(&handler, memo);
}

int32_t ZTLoadTextResources(ZTTextProvider &provider, const LBArray2 &languages) {
    std::vector<int32_t> ids{ZTTextResourceErrorsId};
    for (int32_t id : psys::ListModuleResources())
        if (id >= ZTTextResourceFirstId && id <= ZTTextResourceLastId && id != ZTTextResourceErrorsId)
            ids.push_back(id);
    int32_t first = 0;
    for (int32_t id : ids) {
        const int32_t err = ZTLoadTextResource(provider, languages, id);
        if (err) {
            LogFailure(id, err);
            if (!first)
                first = err;
        }
    }
    return first;
}
