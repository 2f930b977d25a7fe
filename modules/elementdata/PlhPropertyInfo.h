// What the placeholder at the text cursor shows: the caption and limits of the database value
// behind it, the row class and column that hold it, the project variants an edit of it reaches
// (with the key of the row to write in each) and whether the user may change it. The placeholder
// palette keeps one as its state and rebuilds its controls only when a new reading differs.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kavData.h"
#include "datamodel/kvtData.h"

#include <cstdint>
#include <functional>

class DataModelFactory;
class Document;
class FieldDef;
class GenericPropertyType;
class PlhMark;
class IModuleApp;
class ZTDataSet2;
class aflKeyObj;
class artKeyObj;
class lanKeyObj;
class pflData;
class pflKeyObj;
class proKeyObj;
class prsKeyObj;

class PlhPropertyInfo {
public:
    // The row classes a descriptor names.
    enum : int32_t {
        kElementRows = 3257,
        kArticleRows = 3023,
        kPriceRows = 3260,
        kAttributeRows = 3014,
        kPropertyValueRows = 3232,
        kDocumentRows = 3088,
        kProjectRows = 3161,
        kProjectVariantRows = 3164,
        kVariantTypeRows = 3184,
    };

    explicit PlhPropertyInfo(IModuleApp *app);
    PlhPropertyInfo(const PlhPropertyInfo &) = delete;
    ~PlhPropertyInfo();

    PlhPropertyInfo &Assign(const PlhPropertyInfo &other);
    PlhPropertyInfo &operator=(const PlhPropertyInfo &other) { return Assign(other); }
    // The names of list entries are not compared: two readings that differ only in the language
    // of the variant names describe the same thing.
    int32_t IsEqual(const PlhPropertyInfo &other) const;
    int32_t IsNotEqual(const PlhPropertyInfo &other) const { return IsEqual(other) ? 0 : 1; }
    void Reset();
    kavKeyObj GetVariantKey() const { return variantKey; }

    // Describes the placeholder at the text cursor of the front document, or nothing (result 0)
    // when the cursor is on none; captions and variant names in the language. A field request
    // that cannot be resolved resets the descriptor and is returned, except that a placeholder
    // without text is an empty descriptor and 0.
    [[nodiscard]] int32_t ReadFromSelection(const lanKeyObj &language);

    // The readers, one per kind of placeholder; the variant list is the project's variants with
    // their names, sorted by name ignoring case. A key with a zero key column, or no document,
    // changes nothing.
    [[nodiscard]] int32_t ReadElementProperty(const PlhMark &mark, Document *document, const proKeyObj &element,
                                              const lanKeyObj &language, const LBArray2 &variants);
    [[nodiscard]] int32_t ReadArticleProperty(const PlhMark &mark, Document *document, const artKeyObj &article,
                                              const lanKeyObj &language, const LBArray2 &variants);
    [[nodiscard]] int32_t ReadPriceProperty(const PlhMark &mark, Document *document, const prsKeyObj &price,
                                            int32_t element, const lanKeyObj &language, const LBArray2 &variants);
    // 0xE0042 when the attribute has no field type.
    [[nodiscard]] int32_t ReadAttributeProperty(const PlhMark &mark, Document *document, const aflKeyObj &attribute,
                                                const lanKeyObj &language, const LBArray2 &variants);
    [[nodiscard]] int32_t ReadDocumentProperty(const PlhMark &mark, Document *document, const lanKeyObj &language,
                                               const LBArray2 &variants);
    [[nodiscard]] int32_t ReadProjectProperty(const PlhMark &mark, Document *document);
    [[nodiscard]] int32_t ReadProjectVariantProperty(const PlhMark &mark, Document *document,
                                                     const LBArray2 &variants);
    [[nodiscard]] int32_t ReadVariantTypeProperty(const PlhMark &mark, Document *document,
                                                  const LBArray2 &variantTypes, const LBArray2 &variants);

    IModuleApp *app;
    ZTWString label;
    int32_t valueType = 0;
    int32_t column = -1;
    int32_t maxLength = 0;
    int16_t menuKey = 0;
    int32_t sharedByAllVariants = 0;
    int32_t allowsCustomValue = 0;
    int32_t allowsMultipleValues = 0;
    int32_t rowClassId = -1;
    LBArray2 targetVariants;
    LBArray2 targetVariantTypes;
    ZTObjArr targetKeys;
    ZTWString currentText;
    kavKeyObj variantKey;
    kvtKeyObj variantTypeKey;
    int32_t mayEdit = 0;

private:
    // What a reader found besides the descriptor's members.
    struct FieldRule {
        int16_t scope = 8;
        int32_t editable = 0;
        int32_t rightFlag = 0;
    };
    // How a reader finishes: the object's key in a variant, the keys of the object in every
    // variant it exists in, and the may-edit question (its answer and its out argument).
    struct Completion {
        int32_t rowClassId = -1;
        int32_t columnCount = 0;
        const ZTDataSet2 *ownKey = nullptr;
        int32_t ownVariant = 0;
        std::function<ZTDataSet2 *(int32_t variant)> keyIn;
        // The key appended for a variant when it differs from the candidate (a property value's).
        std::function<ZTDataSet2 *(int32_t variant)> appendIn;
        std::function<int32_t(ZTObjArr &keys)> loadKeys;
        std::function<int32_t(int32_t rightFlag, int32_t *out)> mayEditRight;
    };

    // The variant keys of the list, for the table managers' variant arguments.
    [[nodiscard]] static int32_t VariantKeysOf(const LBArray2 &variants, ZTObjArr &keys);
    // The field's settings as a definition gives them; default length when it has none.
    void TakeSettings(const FieldDef &field, int16_t defaultLength, FieldRule &rule);
    // The same from a property type; "Property: " and its caption in the language as the label.
    void TakePropertySettings(const GenericPropertyType &type, int32_t language, FieldRule &rule);
    // Completes as the property value the row holds; its key in a variant differs only by the variant.
    static void CompleteAsPropertyValue(const pflData &row, const pflKeyObj &ownKey, Completion &how);
    [[nodiscard]] int32_t Complete(Document *document, const FieldRule &rule, const Completion &how,
                                   const LBArray2 &variants);
    DataModelFactory *Factory() const;
};
