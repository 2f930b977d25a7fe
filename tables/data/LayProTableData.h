// The product data source as the layout uses it: one element of a catalogue variant read from
// the database through the managers (its sub-elements, their articles, prices and attribute
// values), and the hooks answered from the catalogue type, the element and article types and
// the placeholder templates of a document template.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/lanData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "tables/data/ProTableData3.h"

#include <cstdint>

class DataModelFactory;
class ZTKeyArr;
class ZTStringPool;

// The layout's text of a position number (number, position type, capitals, 0); the fields
// module fills the slot at start-up.
using PositionNumberTextMaker = ZTWString (*)(int32_t number, int32_t positionType, int32_t capitals, int32_t reserved);
extern ZTHookSlot<PositionNumberTextMaker> PositionNumberTextSlot;

class LayProTableData : public ProTableData3 {
public:
    // Every database access goes through proxies made on the factory; not owned.
    explicit LayProTableData(DataModelFactory *factory);
    ~LayProTableData() override;

    // 0xC0007 when the keys are empty, the element or its catalogue variant is missing or the
    // element gives no table; errors of the managers unchanged. A failure leaves no records.
    [[nodiscard]] int32_t Load(const proKeyObj &element, const vgbKeyObj &docTemplate);
    // A different language resets the data source.
    void SetLanguage(const lanKeyObj &language);

    int32_t GetText(int32_t textId, ZTWString &text) override;

    [[nodiscard]] int32_t GetCatalogFieldDef(int32_t index, UserFld2 &definition) override;
    [[nodiscard]] int32_t GetElementFieldDef(int32_t elementType, int32_t index, UserFld2 &definition) override;
    [[nodiscard]] int32_t GetArticleFieldDef(int32_t articleType, int32_t index, UserFld2 &definition) override;
    [[nodiscard]] int32_t GetPriceFieldDef(int32_t articleType, int32_t index, UserFld2 &definition) override;
    [[nodiscard]] int32_t GetAttributeDef(int32_t fieldTypeKey, UserFld2 &definition) override;
    [[nodiscard]] int32_t GetCatalogFieldText(int32_t index, ZTWString &text) override;
    [[nodiscard]] int32_t GetAttributeTypeKeys(int32_t articleType, ZTKeyArr &keys) override;
    ZTWString GetCodePrefix(const ZTWString &code) override;
    ZTWString GetCodeSuffix(const ZTWString &code) override;
    ZTWString GetCodeSeparator(const ZTWString &code) override;

    // Kept by a reset. The table module sets the catalogue type of a data source it makes only
    // to list fields.
    int32_t ktykeyi = 0;
    int32_t kvtkeyi = 0;
    lanKeyObj LanguageKey;
    vgbKeyObj TemplateKey;

private:
    class Loader;
    // The placeholder template row's text: 0 prefix, 1 suffix, 2 separator.
    ZTWString TemplateText(const ZTWString &code, int32_t which);

    DataModelFactory *m_factory; // not owned
};
