// The feature points of an element (one edition only): the settings that name the raster category
// of feature-point frames and the separators the entries are joined with, and the separator
// forms that go into the interchange text of a frame.
#pragma once

#include "app/contracts/IModFeaturePoint.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class DataModelFactory;
class IxUIDRef;
class IModField;
class ZTWConfig;
class _TDTxtRowArr3;
class proKeyObj;

class ModFeaturePoint : public ModVeskLayoutBase, public IModFeaturePoint {
public:
    static constexpr int32_t kModuleId = 1048;
    // The edition whose central configuration switches the feature points on.
    static constexpr int16_t kCustomer = 9;

    // factory: the session's, when the application has none (tests).
    explicit ModFeaturePoint(DataModelFactory *factory = nullptr)
        : ModVeskLayoutBase(kModuleId), m_factory(factory) {}
    ~ModFeaturePoint() override = default;

    // At login: the settings of section VESK, group FeaturePoints, for the edition only. A
    // delimiter that looks like markup but is no readable story document gives the read error.
    [[nodiscard]] int32_t ReadConfiguration() override;
    void Logout() override { ResetState(); }
    void ResetState();
    // The settings read from the open section (the edition test already passed).
    [[nodiscard]] int32_t ReadSettings(ZTWConfig &central);

    bool IsEnabled() const { return m_enabled != 0; }
    const ZTWString &GetCategory() const { return m_category; }
    const ZTWString &GetText() const { return m_text; }
    const ZTWString &GetDelimiter() const { return m_delimiter; }
    const ZTWString &GetPriceDelimiter() const { return m_priceDelimiter; }
    const ZTWString &GetParagraphStart() const { return m_paragraphStart; }
    const ZTWString &GetPlainDelimiter() const { return m_plainDelimiter; }
    // 1 when the delimiter was read as a story document: it goes into frame text as markup.
    int32_t IsMarkupDelimiter() const { return m_markupDelimiter; }

    // The raster category's key in the document's catalogue type (its database context's or its
    // template's), looked up again for another catalogue type; an empty category looks nothing up.
    // 0 or the raster manager's error, which keeps the keys.
    [[nodiscard]] int32_t ResolveCategory(const IxUIDRef &document);
    [[nodiscard]] int32_t ResolveCategoryOfCatalogType(int32_t catalogType);
    int32_t GetCategoryKey() const { return m_categoryKey; }
    // Whether the frame shows a copy-text component of the category in a database document whose
    // text the user may change.
    [[nodiscard]] bool IsFeaturePointFrame(const IxUIDRef &document, const IxUIDRef &frame) override;

    // The element's feature points as new rows: per article (the main one first) its features of
    // usage 1 with a value, then its prices, each between its template texts. Nothing without a
    // database document, its template or the element. 0, the first error (rows emptied).
    [[nodiscard]] int32_t BuildFeaturePointRows(const IxUIDRef &document, const proKeyObj &element,
                                                _TDTxtRowArr3 &rows);
    // The frame's text merged with the element's feature points and put back through the story
    // command, or left alone when nothing changed.
    [[nodiscard]] int32_t UpdateFeaturePoints(const IxUIDRef &document, const IxUIDRef &frame) override;
    // Every feature-point frame of a component placed once; a frame's error is logged and the
    // others go on. 0 unless the category cannot be resolved.
    [[nodiscard]] int32_t UpdateAllFeaturePoints(const IxUIDRef &document) override;
    [[nodiscard]] int32_t RunUpdateFeaturePoints(const IxUIDRef &document) override;
    // The field module for the template texts and the story command (tests); else the registered one.
    void SetFieldModule(IModField *fields) { m_fields = fields; }

    // The delimiter as it goes into the interchange text of a frame: markup only when it was
    // read as a story document, every other delimiter as escaped characters.
    ZTWString DelimiterText() const;
    // Plain text (template prefixes and postfixes, separators) escaped for interchange text.
    static void AppendPlainText(ZTWString &out, const ZTWString &text);
    // Removes the plain delimiter from the end of the interchange text, passing over tags; only a
    // delimiter of two or more characters is removed, and "<", ">" or the first mismatch stop.
    static void TrimTrailingDelimiter(ZTWString &text, const ZTWString &plainDelimiter);

private:
    DataModelFactory *Factory() const;
    IModField *Fields() const;

    DataModelFactory *m_factory; // not owned
    IModField *m_fields = nullptr; // not owned
    int32_t m_enabled = 0;
    ZTWString m_category;
    ZTWString m_text;
    ZTWString m_delimiter;
    ZTWString m_priceDelimiter;
    ZTWString m_paragraphStart;
    ZTWString m_plainDelimiter;
    int32_t m_markupDelimiter = 0;
    int32_t m_categoryCatalogType = 0;
    int32_t m_categoryKey = 0;
};

// The module factory table's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModFeaturePoint();
