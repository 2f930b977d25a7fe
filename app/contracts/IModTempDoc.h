// The temporary documents module (id 1031) as the application core and the automation call it.
#pragma once

#include <cstdint>

class IxUIDRef;
class IxUIDRefList;
class komKeyObj;
class proKeyObj;
class vgbKeyObj;

class IModTempDoc {
public:
    virtual ~IModTempDoc() = default;

    // The open temporary documents.
    virtual const IxUIDRefList &GetOpenDocuments() const = 0;
    // The element opened in a temporary document on the template: mode 1 to 7, component null
    // for the element alone, target project 0 print, 1 internet, 2 both, component-type flags
    // (63 all). 0 or a result code; document is the opened host document.
    [[nodiscard]] virtual int32_t OpenInTempDoc(const proKeyObj &element, const vgbKeyObj &docTemplate,
                                                int32_t mode, IxUIDRef &document, const komKeyObj *component,
                                                int32_t target, int32_t flags) = 0;
    // 1 when an open temporary document shows the element (it goes to document), else 0.
    [[nodiscard]] virtual int32_t FindTempDocument(const proKeyObj &element, IxUIDRef &document) const = 0;
};
