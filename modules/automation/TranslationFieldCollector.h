// The translatable database fields that a document shows: every placeholder mark of its stories
// gives a (field id, object key) pair; the pairs whose field definition is marked for translation
// are kept once each, in the order they were first met.
#pragma once

#include "base/core/container/ZTKey64Arr.h"

#include <cstdint>

class Document;
class FieldDef;
class IxUIDRef;
class PlhMark;
class IModuleApp;

class TranslationFieldCollector {
public:
    explicit TranslationFieldCollector(IModuleApp *app);
    ~TranslationFieldCollector();
    TranslationFieldCollector(const TranslationFieldCollector &) = delete;
    TranslationFieldCollector &operator=(const TranslationFieldCollector &) = delete;

    // The field id and then the object key of each translatable pair, appended to out; out is
    // left as it was without a database document and emptied when an append fails.
    [[nodiscard]] int32_t Collect(const IxUIDRef &document, ZTKey64Arr &out);
    // One mark of the story between start and end.
    [[nodiscard]] int32_t AddMark(const IxUIDRef &document, const IxUIDRef &frame, const IxUIDRef &story,
                                  int32_t start, int32_t end, Document *object, const PlhMark &mark);
    // The definition of the mark's field for the object; left empty when there is none.
    void GetFieldDef(Document *object, int32_t objectKey, const PlhMark &mark, FieldDef &definition);

    // The translatable pairs met so far, each field id followed by its object key, appended to
    // out; out is emptied when an append fails.
    [[nodiscard]] int32_t AppendPairs(ZTKey64Arr &out) const;

    // The field definition counts for translation: a text field, enabled, with the bits 0x4 and
    // 0x80 set.
    static bool IsTranslatable(const FieldDef &definition);
    // The object key a mark's pair gets, -1 for a kind that has no translatable fields; the
    // element key of the component at the mark's place is given for the element kinds.
    [[nodiscard]] static int32_t ObjectKeyOf(const PlhMark &mark, int32_t elementKey, int32_t articleKey);

private:
    IModuleApp *m_app; // not owned
    ZTKey64Arr m_seenFields;
    ZTKey64Arr m_seenObjects;
    ZTKey64Arr m_fields;
    ZTKey64Arr m_objects;
};
