// The statistics report of the data model for the debug palette: how many objects each object
// manager holds, the counters of a few managers, and the object cache by table.
#include "managers/registry/DataModelFactory.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDataSet2.h"
#include "managers/impl/IObjectMgr.h"
#include "managers/impl/ITableFormatMgr.h"
#include "managers/impl/ITableMatrixMgr.h"
#include "managers/registry/ObjectModelFactory.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>

namespace data_model_statistics {

constexpr int32_t kNoCounter = -1;
constexpr int32_t kSortByText = 3;

// One line: the entries of an object manager, or a counter of a manager.
struct Line {
    int32_t id;
    const char16_t *label;
    int32_t counter = kNoCounter; // a DataModelCounter, or the object manager's count
};

constexpr int32_t C(DataModelCounter counter) {
    return static_cast<int32_t>(counter);
}

// Bit n set: the section belongs to kind n.
struct Section {
    uint32_t kinds;
    const Line *lines;
    std::size_t count;
};

constexpr Line kTypes[] = {
    {4628, u"catalog type: %d"},
    {4710, u"cluster: %d"},
    {4629, u"catalog variant type: %d"},
    {4631, u"element type: %d"},
    {4632, u"article type: %d"},
    {4633, u"field atribute type: %d"},
    {4661, u"raster category: %d"},
    {4634, u"catalog: %d"},
    {4635, u"catalog variant: %d"},
    {4834, u"pagina variants: %d", C(DataModelCounter::PaginaVariants)},
    {4834, u"paginations: %d", C(DataModelCounter::Paginations)},
    {4701, u"Image use: %d"},
    {4639, u"Workflow object use: %d"},
    {4638, u"Workflow object status use: %d"},
    {4706, u"Table color use: %d"},
    {4707, u"Table color set use: %d"},
};

constexpr Line kRights[] = {
    {4703, u"Status object use: %d"},
    {4704, u"Role use: %d"},
    {4705, u"User use: %d"},
    {4812, u"Element/Artikel Links: %d", C(DataModelCounter::Links)},
    {4720, u"Kat2KatStatus assignments : %d"},
    {4721, u"Kat2KatGlobal assignments : %d"},
    {4722, u"Kav2Kat assignments : %d"},
    {4723, u"Kav2Kvt assignments : %d"},
    {4727, u"Kty2Bnu assignments : %d"},
    {4724, u"Kvt2Bnu assignments : %d"},
    {4725, u"Kvt2Kty assignments : %d"},
    {4738, u"Bnu2DokKat assignments : %d"},
    {4739, u"Bnu2DokKty assignments : %d"},
    {4740, u"Bnu2Kat assignments : %d"},
    {4741, u"Bnu2Kty assignments : %d"},
    {4742, u"Bnu2Kvt assignments : %d"},
    {4745, u"Kat2Kav assignments : %d"},
    {4747, u"Kvt2Kav assignments : %d"},
    {4748, u"Kty2Kvt assignments : %d"},
    {4749, u"Kty2Clu assignments : %d"},
    {4750, u"Bnu2Clu assignments : %d"},
    {4751, u"Bnu2CluList assignments : %d"},
    {4752, u"ArtField2Art assignments : %d"},
    {4753, u"PrsField2Prs assignments : %d"},
    {4754, u"ProField2Pro assignments : %d"},
    {4755, u"ArtField2Dok assignments : %d"},
    {4756, u"PrsField2Dok assignments : %d"},
    {4757, u"ProField2Dok assignments : %d"},
    {4758, u"ProField2DokWob assignments : %d"},
    {4759, u"ProField2ProWob assignments : %d"},
    {4735, u"Dok2Bnu permitions : %d"},
};

constexpr Line kDocuments[] = {
    {4636, u"document: %d"},
    {4637, u"document page: %d"},
    {4640, u"document variant file: %d"},
    {4641, u"document variant: %d"},
    {4642, u"catalog document: %d"},
    {4800, u"element: %d", C(DataModelCounter::Elements)},
    {4800, u"article assignments(AEZ): %d", C(DataModelCounter::ArticleAssignments)},
    {4685, u"Referenced elements: %d"},
    {4776, u"component: %d", C(DataModelCounter::Components)},
    {4776, u"component z-order: %d", C(DataModelCounter::ZOrders)},
    {4766, u"article: %d", C(DataModelCounter::Articles)},
    {4766, u"price: %d", C(DataModelCounter::Prices)},
    {4766, u"attribute: %d", C(DataModelCounter::Attributes)},
    {4653, u"correction: %d"},
    {4680, u"image assignments(BOZ): %d"},
    {4681, u"element assignments(PPZ): %d"},
    {4683, u"log entries: %d"},
    {4686, u"element change infos: %d"},
    {4687, u"article change infos: %d"},
    {4688, u"price change infos: %d"},
    {4689, u"article attribute change infos: %d"},
    {4746, u"component overlaped documents: %d"},
    {4743, u"element overlaped documents: %d"},
    {4712, u"component assignments: %d"},
    {4702, u"overlay links: %d"},
    {4697, u"multy media links: %d"},
};

constexpr Line kTemplates[] = {
    {4645, u"read document template: %d"},
    {4646, u"edit document template: %d"},
    {4647, u"read component template: %d"},
    {4648, u"edit component template: %d"},
    {4649, u"read component template tree: %d"},
    {4650, u"edit component template tree: %d"},
    {4655, u"edit blob: %d"},
    {4654, u"read blob: %d"},
    {4657, u"edit thumbnail: %d"},
    {4656, u"read thumbnail: %d"},
    {4673, u"edit style: %d"},
    {4672, u"read style: %d"},
    {4675, u"edit placeholder format: %d"},
    {4674, u"read placeholder format: %d"},
    {4677, u"edit placeholder template: %d"},
    {4676, u"read placeholder template: %d"},
    {4679, u"edit document template definition: %d"},
    {4678, u"read document template definition: %d"},
    {4713, u"component assignments (read only): %d"},
    {4714, u"component assignments (editable): %d"},
};

constexpr Line kRasters[] = {
    {4658, u"read hierarchy tree: %d"},
    {4659, u"edit hierarchy tree: %d"},
    {4670, u"read hierarchy tree assignments: %d"},
    {4671, u"edit hierarchy tree assignments: %d"},
    {4662, u"read raster element: %d"},
    {4663, u"edit raster element: %d"},
    {4664, u"read raster component: %d"},
    {4665, u"edit raster component: %d"},
    {4666, u"read raster page: %d"},
    {4667, u"edit raster page: %d"},
    {4668, u"read raster page field: %d"},
    {4669, u"edit raster page field: %d"},
    {4682, u"grid: %d"},
    {4716, u"read placement rule to raster component assignment: %d"},
    {4717, u"edit placement rule to raster component assignment: %d"},
    {4718, u"read raster relation for spring layout: %d"},
    {4719, u"edit raster relation for spring layout: %d"},
};

constexpr Line kLogos[] = {
    {4651, u"logo: %d"},
    {4652, u"logo variants: %d"},
    {4843, u"table matrix: %d", C(DataModelCounter::TableMatrices)},
    {4844, u"table format: %d", C(DataModelCounter::TableFormats)},
};

constexpr uint32_t Kinds(std::initializer_list<int32_t> kinds) {
    uint32_t bits = 0;
    for (int32_t k : kinds)
        bits |= 1u << k;
    return bits;
}

constexpr Section kSections[] = {
    {Kinds({0}), kTypes, std::size(kTypes)},
    {Kinds({0, 1}), kRights, std::size(kRights)},
    {Kinds({0, 3}), kDocuments, std::size(kDocuments)},
    {Kinds({0, 2}), kTemplates, std::size(kTemplates)},
    {Kinds({0, 2, 4}), kRasters, std::size(kRasters)},
    {Kinds({0}), kLogos, std::size(kLogos)},
};

DataModelCountFunction g_counters[C(DataModelCounter::Count)] = {};

// The table managers sit below this library and answer through their interfaces.
int32_t CountTableMatrices(ZTUnknown *manager) {
    auto *matrices = dynamic_cast<ITableMatrixMgr *>(manager);
    return matrices ? matrices->GetMatrixCount() : 0;
}

int32_t CountTableFormats(ZTUnknown *manager) {
    auto *formats = dynamic_cast<ITableFormatMgr *>(manager);
    return formats ? formats->GetFormatCount() : 0;
}

// The counter's function: the one a library filled in, else the table managers' own.
DataModelCountFunction CounterOf(int32_t counter) {
    if (g_counters[counter])
        return g_counters[counter];
    if (counter == C(DataModelCounter::TableMatrices))
        return &CountTableMatrices;
    if (counter == C(DataModelCounter::TableFormats))
        return &CountTableFormats;
    return nullptr;
}

void AppendLine(ZTWString &out, const char16_t *label, int32_t count) {
    ZTWString line;
    line.Format(label, count);
    out += line;
    out += u"\r\n";
}

// The count of one line, or -1 when its manager is not registered or cannot count.
int32_t CountOf(ObjectModelFactory &model, const Line &line) {
    const DataModelCountFunction counter = line.counter != kNoCounter ? CounterOf(line.counter) : nullptr;
    if (line.counter != kNoCounter && !counter)
        return -1;
    ZTUnknown *manager = model.GetManager(line.id);
    if (!manager)
        return -1;
    int32_t count = -1;
    if (line.counter != kNoCounter)
        count = counter(manager);
    else if (auto *store = dynamic_cast<IObjectMgr *>(manager))
        count = store->GetCount();
    manager->Release();
    return count;
}

// "    <table> cached: <n>" per table in ascending name order.
void AppendCache(ZTObjHashTable &cache, ZTWString &out) {
    if (cache.GetCount() <= 0)
        return;
    AppendLine(out, u"Cache size: %d", cache.GetCount());
    LBArray2 tables;
    tables.SetSortKind(kSortByText);
    cache.SaveCursor();
    for (ZTObject *row = cache.FirstEntry(); row; row = cache.NextEntry()) {
        ZTWString name;
        const auto *record = dynamic_cast<const ZTDataSet2 *>(row);
        const char *table = record ? record->TableName() : nullptr;
        if (table && *table)
            name.AssignFromString(ZTString(table), 0);
        else
            name.Format(u"(%ld)", row->GetClassId());
        const int32_t at = tables.FindText(name);
        if (at < 0)
            tables.Add(name, 1);
        else
            tables.SetKeyAt(at, tables.GetKeyAt(at) + 1);
    }
    cache.RestoreCursor();
    for (int32_t i = 0; i < tables.GetCount(); ++i) {
        ZTWString line(u"    ");
        line += *tables.GetTextAt(i);
        ZTWString count;
        count.Format(u" cached: %ld\r\n", tables.GetKeyAt(i));
        line += count;
        out += line;
    }
}

} // namespace data_model_statistics

using namespace data_model_statistics;

void DataModelFactory::SetCounter(DataModelCounter counter, DataModelCountFunction count) {
    if (counter >= DataModelCounter::PaginaVariants && counter < DataModelCounter::Count)
        g_counters[C(counter)] = count;
}

int32_t DataModelFactory::GetStatisticsText(int32_t kind, ZTWString &out) {
    out.Empty();
    if (kind < 0 || kind > 4)
        return 0;
    if (GetCurrent()) {
        if (ZTUnknown *found = GetManager(ObjectModelFactory::kInterfaceId)) {
            auto &model = *static_cast<ObjectModelFactory *>(found);
            for (const Section &section : kSections) {
                if (!(section.kinds & (1u << kind)))
                    continue;
                for (std::size_t i = 0; i < section.count; ++i) {
                    const int32_t count = CountOf(model, section.lines[i]);
                    if (count > 0)
                        AppendLine(out, section.lines[i].label, count);
                }
            }
            found->Release();
        }
    }
    if (kind == 0 && m_cache)
        AppendCache(*m_cache, out);
    return 0;
}
