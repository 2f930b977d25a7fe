#include "base/io/config/TextResources.h"

#include "base/core/container/LBArray2.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/misc/ZTTextProvider.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTMemo.h"
#include "base/io/config/ZTTextProviderXMLHandler.h"
#include "platform/sys/ModuleResources.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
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

namespace text_resources {

// A text a document gave, in plain strings: the cache outlives and is shared by the providers,
// whose strings count their references without a lock.
struct ReadText {
    int32_t language;
    int32_t key;
    std::u16string text;
    std::u16string name;
};

std::u16string Units(const ZTWString &text) {
    return std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
}

// The texts a document gave, with the document they came from: a resource registered later under
// the same id is read anew.
struct ReadDocument {
    std::string bytes;
    std::vector<ReadText> texts;
};

// The texts of each document, by document id and language table: every start of the application
// reads all of the module's documents again, and they do not change.
struct ReadDocuments {
    std::mutex lock;
    std::map<std::pair<int32_t, std::vector<std::pair<int32_t, std::u16string>>>, ReadDocument> documents;
};

ReadDocuments &Documents() {
    static ReadDocuments documents;
    return documents;
}

// What the reader does with each text it stored: its language registered under its code when the
// provider lacks it, then the text set.
int32_t SetAgain(ZTTextProvider &provider, const LBArray2 &languages, const std::vector<ReadText> &texts) {
    for (const ReadText &t : texts) {
        if (provider.HasLanguage(t.language) != 0) {
            const ZTWString *code = nullptr;
            for (int32_t i = 0; i < languages.GetCount() && !code; ++i)
                if (languages.GetKeyAt(i) == t.language)
                    code = languages.GetTextAt(i);
            if (!code)
                return ZTErr::MS_NOTFOUND;
            if (const int32_t err = provider.AddLanguage(t.language, *code, *code))
                return err;
        }
        const ZTWString text(t.text.c_str(), static_cast<int32_t>(t.text.size()));
        const ZTWString name(t.name.c_str(), static_cast<int32_t>(t.name.size()));
        if (const int32_t err = provider.SetText(t.language, t.key, text, name))
            return err;
    }
    return 0;
}

} // namespace text_resources

int32_t ZTLoadTextResource(ZTTextProvider &provider, const LBArray2 &languages, int32_t resourceId) {
    const psys::ModuleResource *resource = psys::FindModuleResource(resourceId);
    if (!resource)
        return ZTErr::RES_NOTFOUND;
    auto key = std::make_pair(resourceId, std::vector<std::pair<int32_t, std::u16string>>());
    for (int32_t i = 0; i < languages.GetCount(); ++i)
        key.second.emplace_back(languages.GetKeyAt(i), text_resources::Units(*languages.GetTextAt(i)));
    text_resources::ReadDocuments &documents = text_resources::Documents();
    const std::string_view bytesNow(reinterpret_cast<const char *>(resource->bytes), resource->size);
    {
        std::lock_guard<std::mutex> guard(documents.lock);
        auto found = documents.documents.find(key);
        if (found != documents.documents.end() && found->second.bytes == bytesNow)
            return text_resources::SetAgain(provider, languages, found->second.texts);
    }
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
    std::vector<ZTTextProvider::SetRecord> set;
    provider.RecordSetTexts(&set);
    const int32_t err = ParseMemoWithHandler(&handler, memo);
    provider.RecordSetTexts(nullptr);
    if (!err) {
        std::vector<text_resources::ReadText> texts;
        texts.reserve(set.size());
        for (const ZTTextProvider::SetRecord &t : set)
            texts.push_back({t.language, t.key, text_resources::Units(t.text), text_resources::Units(t.name)});
        std::lock_guard<std::mutex> guard(documents.lock);
        documents.documents[std::move(key)] = {std::string(bytesNow), std::move(texts)};
    }
    return err;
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
