#include "modules/fieldsui/PlaceholderPutting.h"

#include "app/contracts/IModFieldUI.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKey64Arr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/plhData.h"
#include "modules/fieldsui/PlaceHolderTree.h"

#include <optional>

namespace {
// Walks the tree nodes that name a placeholder and hands each to `putOne`, which answers nullopt for a node it
// leaves out, 0 for one it put (counted in `put`) or the error that ends the walk.
template <typename PutOne>
int32_t PutEachNamedNode(const ZTObjArr &nodes, const PlaceHolderTreeLoader &loader, int32_t &put, PutOne &&putOne) {
    put = 0;
    for (int32_t i = 0; i < nodes.GetCount(); ++i) {
        const auto *node = dynamic_cast<const ZTNodeDataSet *>(nodes.GetAt(i));
        if (!node)
            continue;
        const uint64_t identity = loader.GetCode(node->nNodekey);
        if (identity == 0)
            continue;
        const std::optional<int32_t> rc = putOne(*node, identity);
        if (!rc)
            continue;
        if (*rc != 0)
            return *rc;
        ++put;
    }
    return 0;
}
} // namespace

int32_t PutSelectedEntries(IModFieldUI &fieldUI, const IxUIDRef &document, const ZTObjArr &nodes,
                           const PlaceHolderTreeLoader &loader, const placeholder_palette::PutContext &context,
                           const AskWorkingPage &askPage, int32_t &put) {
    return PutEachNamedNode(
        nodes, loader, put, [&](const ZTNodeDataSet &node, uint64_t identity) -> std::optional<int32_t> {
            if (node.GetClassId() == PlaceHolderTreeLoader::kTableFormatLeaf) {
                if (context.database)
                    return std::nullopt;
                const int32_t format = static_cast<int32_t>(identity - PlaceHolderTreeLoader::kTableFormatBase);
                return fieldUI.PutField(document, MakePlhFieldId('T', 'T', 0), format, 0, 0, nullptr);
            }
            const uint16_t code = SplitPlhFieldId(identity, nullptr);
            placeholder_palette::PutKeys keys = placeholder_palette::KeysForEntry(
                static_cast<char>(code >> 8), static_cast<char>(code & 0xFF), context);
            if (keys.skip)
                return std::nullopt;
            if (keys.asksPage && (!askPage || !askPage(keys.page)))
                return std::nullopt;
            return fieldUI.PutField(document, identity, keys.key, keys.secondValue, keys.page, nullptr);
        });
}

int32_t PutAllAttributes(IModFieldUI &fieldUI, const IxUIDRef &document, const ZTKey64Arr &groupCodes,
                         const HasFeatureType &articleHas, int32_t article, int32_t priceNumber,
                         const InsertSeparator &separator, int32_t &put) {
    put = 0;
    for (int32_t i = 0; i < groupCodes.GetCount(); ++i) {
        const uint64_t identity = static_cast<uint64_t>(groupCodes.GetAt(i));
        int32_t featureType = 0;
        const uint16_t code = SplitPlhFieldId(identity, &featureType);
        if ((code & 0xFF) != 'A' || featureType == 0 || !articleHas || !articleHas(featureType))
            continue;
        if (put > 0 && separator)
            if (const int32_t rc = separator())
                return rc;
        if (const int32_t rc = fieldUI.PutField(document, identity, article, priceNumber, 0, nullptr))
            return rc;
        ++put;
    }
    return 0;
}

int32_t PutEntriesWithSelection(IModFieldUI &fieldUI, const IxUIDRef &document, const ZTObjArr &nodes,
                                const PlaceHolderTreeLoader &loader, const ListSelections &list,
                                const ChooseSelection &choose, int32_t &put) {
    return PutEachNamedNode(
        nodes, loader, put, [&](const ZTNodeDataSet &node, uint64_t identity) -> std::optional<int32_t> {
            if (node.GetClassId() != PlaceHolderTreeLoader::kTableFormatLeaf)
                return fieldUI.PutField(document, identity, 0, 0, 0, nullptr);
            const int32_t format = static_cast<int32_t>(identity - PlaceHolderTreeLoader::kTableFormatBase);
            LBArray2 entries;
            if (list)
                if (const int32_t listed = list(format, entries))
                    return listed;
            if (const int32_t sorted = entries.SortByKey(0))
                return sorted;
            int32_t key = 0;
            ZTWString text;
            if (entries.GetCount() == 0 || !choose || !choose(entries, key, text))
                return std::nullopt;
            return fieldUI.PutField(document, MakePlhFieldId('t', 'T', 0), format, key, 0, &text);
        });
}
