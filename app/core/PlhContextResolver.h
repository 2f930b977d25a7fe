// The context of a placeholder mark: which document, element, component, catalogue variant,
// component template and image a text position belongs to, collected once per document and
// position and turned into the field request of each mark there. Values that cost a database
// read (the element's article, the component template, the image key) are read on first use and
// kept until the context changes. Made on the caller's stack and re-used for many marks.
#pragma once

#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class DataModelFactory;
class DocTemplate;
class Document;
class FieldParam;
class IModField;
class IxStory;
class PlhMark;
class SubErrHand;
class IModuleApp;
class komKeyObj;
class proKeyObj;

class PlhContextResolver {
public:
    // The session's registry, error handler and placeholder trace switch come from the
    // application; the field module is looked up among the registered modules.
    explicit PlhContextResolver(IModuleApp *application);
    // The same parts given one by one (any may be null; the trace is written only with a handler).
    PlhContextResolver(DataModelFactory *factory, IModField *fieldModule, SubErrHand *errors, int32_t trace);

    void Reset();
    // Nothing changes for the document already set. With neither object nor template given they
    // are found through the document's slugs.
    void SetDocument(const IxUIDRef &document, Document *documentObject, DocTemplate *docTemplate);
    // The element and component of the text position; the table story (may be null) is the story
    // of a table's text, the content story (may be null) a scratch copy of the story's text.
    void SetTextContext(const IxUIDRef &pageItem, const IxUIDRef &tableStory, const IxUIDRef &story, int32_t position,
                        const IxStory *contentStory);
    // A different key forgets the element's article.
    void SetElementKey(int32_t key);

    void GetElementKey(proKeyObj &key) const;
    void GetComponentKey(komKeyObj &key) const;
    int32_t GetTemplateKey();
    int32_t GetArticleKey();
    int32_t GetArticleNumber();
    int32_t GetImageKey();

    Document *GetDocumentObject() const { return m_documentObject; }
    DocTemplate *GetTemplate() const { return m_template; }

    // The request of the mark in the current context: 0, 0xE0002 for a mark that names no field,
    // 0xE0003 when the context has no object for it, or the definition lookup's error.
    [[nodiscard]] int32_t GetFieldParam(const PlhMark &mark, FieldParam &param);

private:
    void FindComponentMark(const IxStory *contentStory, int32_t position);
    void ResolveArticle();
    // Sets 0xE0003 and writes the trace line of the case.
    [[nodiscard]] int32_t Empty(int32_t number);

    DataModelFactory *m_factory = nullptr;
    IModField *m_fields = nullptr;
    SubErrHand *m_errors = nullptr;
    int32_t m_trace = 0;

    IxUIDRef m_document;
    Document *m_documentObject = nullptr;
    DocTemplate *m_template = nullptr;
    IxUIDRef m_pageItem;
    IxUIDRef m_tableStory;
    IxUIDRef m_story;
    int32_t m_markFound = 0;
    int32_t m_markPosition = 0;
    int32_t m_elementKey = 0;
    int32_t m_variantKey = 0;
    int32_t m_componentKey = 0;
    int32_t m_componentVariantKey = 0;
    int32_t m_templateKey = -1;
    int32_t m_variantTypeKey = 0;
    int32_t m_articleKey = -1;
    int32_t m_articleNumber = 0;
    int32_t m_imageKey = -1;
};
