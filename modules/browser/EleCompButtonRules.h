// Which of the element details' component buttons may be enabled: create, place, preview and
// edit in a temporary document, from the front document, the page item selected in the layout,
// the selected components and the user's component rights.
#pragma once

#include <cstdint>
#include <vector>

class IModuleApp;
class ZTObjArr;

// What the rules look at, read from the host and the database by EleCompButtonRules::Gather.
struct EleCompButtonFacts {
    enum class Source : int32_t { Object, Row, Unread };
    struct Component {
        // The business object loaded, else only its row read, else neither.
        Source source = Source::Object;
        int32_t heldByDocument = 0;
        int32_t unlinkedText = 0;
        int32_t rawText = 0;
        int32_t asset = 0;
        int32_t global = 0;
        int32_t print = 0;
        int32_t internetOnly = 0;
        int32_t documentKey = 0;
        int32_t variantKey = 0;
    };

    int32_t databaseDocument = 0;
    int32_t frontValid = 0;
    int32_t temporaryDocument = 0;
    // The document's business object, its key and catalogue variant.
    int32_t hasDocument = 0;
    int32_t documentKey = 0;
    int32_t documentVariantKey = 0;
    int32_t mayPlaceVariant = 0;
    int32_t mayPlaceGlobal = 0;
    int32_t mayModifyTextLayout = 0;
    int32_t mayCreate = 0;
    // Exactly one page item selected with a text-taking tool that can take a text component.
    int32_t textTarget = 0;
    // The single selection's row: read, and an asset.
    int32_t singleRead = 0;
    int32_t singleAsset = 0;
    int32_t hasVariantFile = 0;
    int32_t hasContext = 0;
    int32_t hasCurrentElement = 0;
    std::vector<Component> components;
};

class EleCompButtonRules {
public:
    static constexpr int32_t kPreviewLimit = 10;

    explicit EleCompButtonRules(IModuleApp &app) : m_app(app) {}

    // The four results for the selected component keys (komKeyObj); create comes in preset to 1,
    // the others to 0. Always 0: what cannot be read only clears results.
    [[nodiscard]] int32_t Evaluate(const ZTObjArr &selected, int32_t &create, int32_t &place, int32_t &preview,
                                   int32_t &edit) const;
    EleCompButtonFacts Gather(const ZTObjArr &selected) const;
    static void Decide(const EleCompButtonFacts &facts, int32_t &create, int32_t &place, int32_t &preview,
                       int32_t &edit);

private:
    IModuleApp &m_app;
};
