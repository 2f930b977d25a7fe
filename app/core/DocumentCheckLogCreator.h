// Makes the log entries of the server-side document check for one check; it lives on the
// caller's stack. A finding line is "category;n,table,key 1,...,key n,object;;;message", with the
// service's escapes in the object and message texts.
#pragma once

#include "base/core/string/ZTWString.h"
#include "managers/impl/IDocumentCheckLogCreator.h"

class DocumentCheckLogCreator : public IDocumentCheckLogCreator {
public:
    // An entry of the line's category, keys, object text and message, kept under the file; null
    // when memory is short. A key of a class other than the article, component or element key
    // is dropped; an unknown table gives no key, the texts are taken all the same.
    ZTUnknown *CreateLogObject(ZTUnknown *context, const dvfKeyObj &file, const ZTWString &finding) override;

    // The category text of a code; an unknown code stands as it is.
    static ZTWString CategoryOf(const ZTWString &code);
    // The service's escapes undone in its order, so "\/s" gives "\s".
    static ZTWString Unescape(const ZTWString &text);
};
