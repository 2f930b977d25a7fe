// The temporary documents module (module id 1031): the host documents in which one element is
// opened for editing outside its project document, each a copy of a template saved in the root
// of the local file cache as "ele<element>_<variant>.dku". It keeps the list of the open ones.
#pragma once

#include "app/contracts/IModTempDoc.h"
#include "app/core/ModVeskLayoutBase.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class IxUIDRef;
class ZTWFileCache;
class ZTWPath;
class proKeyObj;

class ModTempDoc : public ModVeskLayoutBase, public IModTempDoc {
public:
    static constexpr int32_t kModuleId = 1031;

    ModTempDoc();
    ~ModTempDoc() override;

    const IxUIDRefList &GetOpenDocuments() const override { return m_documents; }

    // The file of the element's temporary document: "ele%ld_%ld.dku" with the element key and
    // its variant key, in the root of the application's file cache. 0x70015 when the root is no
    // existing folder; the path is left as it was then.
    [[nodiscard]] int32_t MakeTempDocPath(const proKeyObj &element, ZTWPath &path);
    // The same in the given cache.
    [[nodiscard]] static int32_t MakeTempDocPath(ZTWFileCache *cache, const proKeyObj &element, ZTWPath &path);

    // The document's place in the list of open temporary documents; -1 when it is not there.
    int32_t FindDocument(const IxUIDRef &document) const;
    // Appended in the order of opening; a document already listed is not listed twice.
    [[nodiscard]] int32_t AddDocument(const IxUIDRef &document);
    // An index outside the list changes nothing.
    void RemoveDocumentAt(int32_t index);

private:
    IxUIDRefList m_documents;
};
