// The section colours' module (module id 1049): a database document holds section swatches named
// by a base name and a section number ("Section1", "Section2", ...); its document fields name the
// swatches whose colours they take. An element may override a section colour through one of its
// own fields and then gets a swatch of its own ("Section2_4711"), which its placed components use.
// The module keeps the configuration and, per open database document, the colours that apply.
#pragma once

#include "app/contracts/IModSectionColor.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTHashTable.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/proData.h"
#include "ix/core/IxLayObjReplaceHandler.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class ModSectionColor;
class IModuleApp;
class ZTWConfig;

// The element-specific colours of one element: section number to the swatch its field names.
class ElementSectionColorInfo : public ZTHashObj {
public:
    ElementSectionColorInfo(const proKeyObj &element, const ZTWString &baseName)
        : m_element(element), m_baseName(baseName) {}

    int32_t Hash() const override { return m_element.prokeyi; }

    const proKeyObj &GetElement() const { return m_element; }
    const LBArray2 &GetColors() const { return m_colors; }
    // Empty when none is stored for the number.
    ZTWString GetColorName(int32_t section) const;
    // Replaces an entry's text, else appends one; the list's error.
    [[nodiscard]] int32_t SetColorName(int32_t section, const ZTWString &name);
    // The element-specific swatch: base name, the number, "_" and the element key.
    ZTWString MakeSwatchName(int32_t section) const;

private:
    proKeyObj m_element;
    ZTWString m_baseName;
    LBArray2 m_colors;
};

// The colours of one open database document (by its file key) and its elements' overrides.
class DocumentSectionColorInfo : public ZTHashObj {
public:
    static constexpr int32_t kElementBuckets = 31;

    DocumentSectionColorInfo(ModSectionColor &owner, int32_t dvfkey)
        : m_owner(owner), m_dvfkey(dvfkey), m_elements(kElementBuckets) {}

    int32_t Hash() const override { return m_dvfkey; }

    int32_t GetDvfKey() const { return m_dvfkey; }
    const LBArray2 &GetSectionColors() const { return m_sectionColors; }
    ZTHashTable &GetElements() { return m_elements; }
    void Clear();
    ElementSectionColorInfo *FindElement(const proKeyObj &element) const;
    // The section colours the document's fields name and its elements' overrides; 0xE0049 when
    // the document's project type is missing.
    [[nodiscard]] int32_t Load(const IxUIDRef &document);
    // The element's overrides read again; changed is 1 when one of them differs.
    [[nodiscard]] int32_t LoadElement(const proKeyObj &element, int32_t &changed);

private:
    // The element's info, made and inserted when it has none; null with rc set on failure.
    ElementSectionColorInfo *ElementInfo(const proKeyObj &element, int32_t &rc, bool *made);

    ModSectionColor &m_owner;
    int32_t m_dvfkey;
    LBArray2 m_sectionColors;
    ZTHashTable m_elements;
};

class ModSectionColor : public ModVeskLayoutBase, public IModSectionColor {
public:
    static constexpr int32_t kModuleId = 1049;
    static constexpr int32_t kDocumentBuckets = 17;
    static constexpr int32_t kMaxField = 10;

    ModSectionColor();
    ~ModSectionColor() override;

    // Makes the message receiver; 0x70019 when it cannot be made.
    [[nodiscard]] int32_t Init() override;
    // Made from the module's receiver rows (tools/receivers_gen.py).
    [[nodiscard]] int32_t CreateListedReceivers();
    [[nodiscard]] int32_t ReadConfiguration() override;
    void Logout() override { Reset(); }
    // The group "Document" of the section "VESK"; the field map's error.
    [[nodiscard]] int32_t ReadSettings(ZTWConfig &central);
    void Reset();

    int32_t GetSectionColors() const { return m_sectionColors; }
    int32_t GetElementSectionColors() const { return m_elementSectionColors; }
    const ZTWString &GetBaseName() const { return m_baseName; }
    const ZTKeyValueMap &GetFieldMap() const { return m_fieldMap; }
    // The section swatch: base name and number.
    ZTWString MakeSectionSwatchName(int32_t section) const;

    DocumentSectionColorInfo *FindDocumentInfo(int32_t dvfkey) const;
    // Emptied, then the info's section colours when there is one.
    [[nodiscard]] int32_t GetDocumentColors(int32_t dvfkey, LBArray2 &out) const;
    [[nodiscard]] int32_t LoadDocumentColors(const IxUIDRef &document, int32_t dvfkey);
    void ForgetDocument(int32_t dvfkey);
    [[nodiscard]] int32_t UpdateElementColors(const IxUIDRef &document, const proKeyObj &element) override;

    // The first swatch of exactly that name; null for none.
    static IxUIDRef FindSwatchByName(const IxUIDRef &document, const ZTWString &name);

    // Direction 1 (placing) maps section swatches to the element's own where they differ; 0
    // (saving) maps the element's own back. Null when nothing applies; the handler is refilled
    // by every call.
    IxLayObjReplaceHandler *GetReplaceHandler(const IxUIDRef &document, const komKeyObj &component,
                                              int32_t direction) override;
    // A new "Set section colors" command with the reload flag, run on the document; nothing
    // while section colours are off; 0x70019 when it cannot be made.
    [[nodiscard]] int32_t SetSectionColors(const IxUIDRef &document, int32_t reload) override;
    IxLayObjReplaceHandler *GetReplaceHandlerForElement(const IxUIDRef &document, const proKeyObj &element,
                                                        int32_t direction) override;

    // The message receiver's work; each the first error.
    [[nodiscard]] int32_t OnDocumentOpened(const IxUIDRef &document);
    void OnDocumentClosed(const IxUIDRef &document);

    // The document slug's file key of a host document; 0 without one.
    static int32_t GetDvfKeyOf(const IxUIDRef &document);

private:
    IxLayObjReplaceHandler *FillHandler(const IxUIDRef &document, const proKeyObj &element, int32_t direction);

    int32_t m_sectionColors = 0;
    int32_t m_elementSectionColors = 0;
    ZTWString m_baseName;
    ZTKeyValueMap m_fieldMap;
    ZTHashTable m_documents;
    IxLayObjReplaceHandler m_handler;
};

// The start-up's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModSectionColor();
