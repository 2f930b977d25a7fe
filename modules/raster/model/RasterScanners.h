// The walks over a template document's page items that find placed raster layouts again by
// their slugs: instance numbers, placed raster components, placed element layouts and the
// element layouts placed into raster fields. Each files its results in a table the caller owns
// (ZTObjHashTable keyed by LayoutInstance); items without the slugs are passed over.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "datamodel/kvtData.h"
#include "datamodel/rafData.h"
#include "ix/objects/IxBoxScaner.h"

#include <cstdint>

class DataModelFactory;
class IxStorageData;
class IxUIDRef;
class IxUIDRefList;
class ZTObjHashTable;

namespace RasterScan {
// A slug of the item; a group (whose members carry the slugs) answers with its first member that
// has one. 1 when found.
[[nodiscard]] int32_t ReadSlug(const IxUIDRef &item, IxStorageData &slug);
// The whole document as the raster commands walk it.
[[nodiscard]] int32_t ScanDocument(IxBoxScaner &scanner, const IxUIDRef &document);
} // namespace RasterScan

// The next free instance number of a slug type (27 layout instances, 31 raster instances), one
// above the highest met (1 when none); with a list, the items of one number are collected too.
class LayoutInstanceScanner : public IxBoxScaner {
public:
    explicit LayoutInstanceScanner(int32_t slugType) : m_slugType(slugType) {}
    LayoutInstanceScanner(int32_t slugType, int32_t wanted, IxUIDRefList *items)
        : m_slugType(slugType), m_wanted(wanted), m_items(items) {}

    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
    int32_t GetNextNumber() const { return m_next; }

private:
    int32_t m_slugType;
    int32_t m_wanted = 0;
    IxUIDRefList *m_items = nullptr;
    int32_t m_next = 1;
};

// The placed raster components (DocRasterCategory) by layout instance. An item that cannot be
// resolved to a valid template marks the document incomplete, and the table is then left empty.
class RasterComponentScanner : public IxBoxScaner {
public:
    RasterComponentScanner(DataModelFactory *factory, ZTObjHashTable &table, const kvtKeyObj &variant, int32_t nested,
                           int32_t ungroup, int32_t checkTextFrames, int32_t edit = 1)
        : m_factory(factory), m_table(table), m_variant(variant), m_nested(nested), m_ungroup(ungroup),
          m_checkTextFrames(checkTextFrames), m_edit(edit) {}

    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
    [[nodiscard]] int32_t Start() override;
    [[nodiscard]] int32_t Finish(int32_t error) override;
    // Whether the group, text frame or item holds placed raster components of its own.
    [[nodiscard]] virtual int32_t HoldsCategories(const IxUIDRef &item);

    bool IsIncomplete() const { return m_incomplete; }

private:
    [[nodiscard]] int32_t VisitBox(const IxUIDRef &item);
    [[nodiscard]] int32_t VisitGroup(const IxUIDRef &group);
    // The members scanned alone into a local table whose entries are merged into this one.
    [[nodiscard]] int32_t MergeMember(const IxUIDRef &member, int32_t nested, int32_t ungroup, int32_t check,
                                      bool replaceItems, ZTObjArr *instances);

    DataModelFactory *m_factory;
    ZTObjHashTable &m_table;
    kvtKeyObj m_variant;
    int32_t m_nested;
    int32_t m_ungroup;
    int32_t m_checkTextFrames;
    int32_t m_edit;
    bool m_incomplete = false;
};

// The placed element layouts (DocRasterElement) by raster instance, with their united bounds
// and lowest page number; optionally of one element layout only. Layouts with a template of the
// variants that is marked (kypbfls) are passed over.
class RasterElementScanner : public IxBoxScaner {
public:
    RasterElementScanner(DataModelFactory *factory, ZTObjHashTable &table, const rafKeyObj &layout, int32_t edit = 1)
        : m_factory(factory), m_table(table), m_layout(layout), m_edit(edit) {}
    RasterElementScanner(DataModelFactory *factory, ZTObjHashTable &table, int32_t edit = 1)
        : m_factory(factory), m_table(table), m_edit(edit) {}
    // The variants and the general one after them.
    RasterElementScanner(DataModelFactory *factory, ZTObjHashTable &table, const ZTObjArr &variants, int32_t edit = 1);

    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
    [[nodiscard]] int32_t Start() override;
    [[nodiscard]] int32_t Finish(int32_t error) override;

private:
    bool IsMarked(const rafKeyObj &layout);

    DataModelFactory *m_factory;
    ZTObjHashTable &m_table;
    ZTObjArr m_variants;
    rafKeyObj m_layout;
    int32_t m_edit;
};

// The element layouts placed into raster fields (DocRasterElement with the field key) by raster
// instance; the lowest page is the page's index within its spread. An empty filter takes every
// field.
class RasterPageScanner : public IxBoxScaner {
public:
    explicit RasterPageScanner(ZTObjHashTable &table) : m_table(table) {}
    RasterPageScanner(ZTObjHashTable &table, const ZTObjArr &fields);

    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
    [[nodiscard]] int32_t Start() override;
    [[nodiscard]] int32_t Finish(int32_t error) override;

private:
    ZTObjHashTable &m_table;
    ZTObjArr m_fields;
};
