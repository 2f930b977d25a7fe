// The template documents module (id 1008) as the application core calls it.
#pragma once

#include <cstdint>

class DocParam;
class IxUIDRef;
class IxUIDRefList;

class IModVgb {
public:
    virtual ~IModVgb() = default;

    // The open template documents.
    virtual const IxUIDRefList &GetOpenDocuments() const = 0;
    // Create, open or copy the template document the job names.
    [[nodiscard]] virtual int32_t CreateTemplateDocument(const DocParam &job) = 0;
    [[nodiscard]] virtual int32_t OpenTemplateDocument(const DocParam &job) = 0;
    [[nodiscard]] virtual int32_t DuplicateTemplateDocument(const DocParam &job) = 0;
    // The template settings dialog, and the copy from another template, for the front document.
    [[nodiscard]] virtual int32_t EditTemplateSettings(const IxUIDRef &document) = 0;
    [[nodiscard]] virtual int32_t CopyFromOtherTemplate(const IxUIDRef &document) = 0;
};
