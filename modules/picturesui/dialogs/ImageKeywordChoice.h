// The keywords dialog's choice without its window: keywords are (key, language) pairs, language
// 0 marking one without language. What an asset already has is found in the offered keywords or
// read, in the dialog's language first and in language 0 after; " >> " and " << " fall back to
// language 0 the same way. Also the dialog's layout for a size.
#pragma once

#include "base/core/string/ZTWString.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vesk::modPict {

struct KeywordPair {
    int32_t key = 0;
    int32_t language = 0;
    bool operator==(const KeywordPair &) const = default;
};

struct OfferedKeyword {
    KeywordPair pair;
    ZTWString word;
};

class ImageKeywordChoice {
public:
    class Reader {
    public:
        virtual ~Reader() = default;
        // Whether the keyword row (key, language) exists; a read failure is a code.
        [[nodiscard]] virtual int32_t Exists(const KeywordPair &pair, bool &exists) = 0;
    };

    ImageKeywordChoice(int32_t language, const std::vector<OfferedKeyword> &offered)
        : m_language(language), m_offered(offered) {}

    // The asset's keywords as chosen pairs; a key found neither offered nor read is dropped.
    // The first read failure stops and is returned.
    [[nodiscard]] int32_t Resolve(const std::vector<int32_t> &keys, Reader &reader);
    // " >> ": the key in the dialog's language, or in language 0 when that pair is not offered.
    void Choose(int32_t key);
    // " << ": the first chosen pair of the key in the dialog's language, else in language 0.
    void Drop(int32_t key);

    const std::vector<KeywordPair> &GetChosen() const { return m_chosen; }
    // The choice carried over to another offer.
    void SetChosen(const std::vector<KeywordPair> &chosen) { m_chosen = chosen; }

private:
    bool IsOffered(const KeywordPair &pair) const;

    int32_t m_language;
    std::vector<OfferedKeyword> m_offered;
    std::vector<KeywordPair> m_chosen;
};

// The controls the keywords dialog places on resize, in this order: project-type popup,
// asset-type popup, offered list, chosen list, " >> ", " << ", OK, Cancel. The popups keep their
// left, top and bottom (given in popups).
struct KeywordDialogRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const KeywordDialogRect &) const = default;
};
using KeywordDialogLayout = std::array<KeywordDialogRect, 8>;
KeywordDialogLayout LayoutKeywordDialog(int32_t width, int32_t height, const KeywordDialogRect &projectPopup,
                                        const KeywordDialogRect &assetPopup);

} // namespace vesk::modPict
