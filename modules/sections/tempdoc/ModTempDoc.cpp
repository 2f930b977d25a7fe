#include "modules/sections/tempdoc/ModTempDoc.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWFileCache.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/proData.h"
#include "ix/objects/IxUIDRef.h"

#include <climits>

ModTempDoc::ModTempDoc() : ModVeskLayoutBase(kModuleId) {}

ModTempDoc::~ModTempDoc() = default;

int32_t ModTempDoc::MakeTempDocPath(const proKeyObj &element, ZTWPath &path) {
    VeskLayoutAppImpl *app = GetApp();
    return MakeTempDocPath(app ? app->GetFileCache() : nullptr, element, path);
}

int32_t ModTempDoc::MakeTempDocPath(ZTWFileCache *cache, const proKeyObj &element, ZTWPath &path) {
    if (!cache)
        return ZTErr::FILE_DIRNOTF;
    ZTWPath root;
    if (cache->GetRoot(root) != 0 || root.GetKind() != ZTWPath::KIND_FOLDER)
        return ZTErr::FILE_DIRNOTF;
    ZTWString name;
    // The library's %ld reads 32 bits, as the keys are.
    name.Format(u"ele%ld_%ld.dku", element.prokeyi, element.prokavkeyi);
    root.InsertPart(name, INT_MAX);
    path = root;
    return 0;
}

int32_t ModTempDoc::FindDocument(const IxUIDRef &document) const {
    return m_documents.Find(document);
}

int32_t ModTempDoc::AddDocument(const IxUIDRef &document) {
    if (FindDocument(document) >= 0)
        return 0;
    return m_documents.Add(document);
}

void ModTempDoc::RemoveDocumentAt(int32_t index) {
    if (index >= 0 && index < m_documents.GetCount())
        m_documents.RemoveAt(index);
}
