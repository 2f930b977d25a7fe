// The placed component templates of a template document: the page items that carry a component
// template slug, grouped by template. Frames added for overset text do not count.
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTObject.h"
#include "datamodel/kypData.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class IxUIDRef;
class ZTObjHashTable;

// One placed component template: its key (variant type 0) and its page items in the order found.
class DocCompTemplate : public ZTObject {
public:
    static constexpr int32_t kClassId = 9035;

    DocCompTemplate() = default;
    explicit DocCompTemplate(const kypKeyObj &key) { TemplateKey = key; }
    DocCompTemplate(const DocCompTemplate &other) : ZTObject(other) {
        TemplateKey = other.TemplateKey;
        ZTDiscard(Assign(other), "a copy short of memory keeps the page items it could copy");
    }
    DocCompTemplate &operator=(const DocCompTemplate &) = delete;
    ~DocCompTemplate() override = default;

    // Copies the page items and keeps the key; 0x70019 when they cannot be copied.
    [[nodiscard]] int32_t Assign(const DocCompTemplate &other) {
        return &other == this ? 0 : PageItems.CopyFrom(other.PageItems);
    }

    int32_t GetClassId() const override { return kClassId; }
    ZTObject *Clone() const override { return new DocCompTemplate(*this); }
    int32_t HashValue() const override { return TemplateKey.kypkeyi; }

    kypKeyObj TemplateKey;
    IxUIDRefList PageItems;
};

class CompTemplateScanner : public IxBoxScaner {
public:
    // The table maps kypKeyObj to owned DocCompTemplate entries and stays the caller's; a wanted
    // key of 0 takes every template.
    CompTemplateScanner(ZTObjHashTable &table, int32_t wanted) : m_table(table), m_wanted(wanted) {}
    ~CompTemplateScanner() override = default;

    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
    [[nodiscard]] int32_t Start() override;
    [[nodiscard]] int32_t Finish(int32_t error) override;

    // Every page item of the document, all pages with their masters.
    [[nodiscard]] static int32_t ScanTemplates(const IxUIDRef &document, ZTObjHashTable &table);
    // 1 with the template's page items in items, else 0 (items emptied).
    [[nodiscard]] static int32_t FindPlacedTemplate(const IxUIDRef &document, int32_t templateKey, IxUIDRefList &items);

private:
    ZTObjHashTable &m_table;
    int32_t m_wanted;
};
