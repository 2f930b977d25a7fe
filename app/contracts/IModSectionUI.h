// The sections user-interface module (id 1052) as the application core calls it.
#pragma once

#include <cstdint>

class DocParam;
class IxUIDRef;
class cltKeyObj;
class ktyKeyObj;
class kvtKeyObj;

class IModSectionUI {
public:
    virtual ~IModSectionUI() = default;

    // 1 when the host document carries a section-document slug.
    virtual int32_t IsSectionDocument(const IxUIDRef &document) = 0;
    // A new section document from the template and the documents of the parameters; 0 also when
    // section documents are off or the user cancels the save.
    [[nodiscard]] virtual int32_t CreateSectionDocument(const DocParam &param) = 0;
    // The project type, cluster and project-variant type of a section document: 1 and the keys,
    // else 0 with all three cleared.
    [[nodiscard]] virtual int32_t GetSectionContext(const IxUIDRef &document, ktyKeyObj &projectType,
                                                    cltKeyObj &cluster, kvtKeyObj &variantType) = 0;
};
