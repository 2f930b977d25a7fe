// The fields module (id 1011) as the application core calls it.
#pragma once

#include <cstdint>

class DocTemplate;
class Document;
class IxUIDRef;
class plhData;

class IModField {
public:
    virtual ~IModField() = default;

    // The placeholder definition of code for the document: 0 and the definition, or the error.
    [[nodiscard]] virtual int32_t FindPlaceholderDefinition(const IxUIDRef &document, int32_t code,
                                                            plhData &definition) = 0;
    // The article of an element in a catalogue variant: its key and 16-bit number; a missing element
    // or article gives 0 with key 0.
    [[nodiscard]] virtual int32_t GetElementArticle(int32_t elementKey, int32_t variantKey, int32_t &articleKey,
                                                    int16_t &articleNumber) = 0;
    // The image key common to the page items of the item's component, 0 when they differ.
    virtual int32_t GetContextImageKey(const IxUIDRef &document, const IxUIDRef &pageItem,
                                       int32_t hasDocumentObject) = 0;

    // --- the layout receiver: page numbers changed ---
    // Brings every field of the document on the pages first to last up to date (the template may
    // be null); 0 or the error the user is shown.
    [[nodiscard]] virtual int32_t UpdateAllFields(const IxUIDRef &document, Document &dbDocument,
                                                  DocTemplate *docTemplate, int32_t firstPage, int32_t lastPage) = 0;
};
