#include "modules/picturesui/dialogs/ImageKeywordChoice.h"

#include <algorithm>

namespace vesk::modPict {

bool ImageKeywordChoice::IsOffered(const KeywordPair &pair) const {
    return std::any_of(m_offered.begin(), m_offered.end(),
                       [&](const OfferedKeyword &offered) { return offered.pair == pair; });
}

int32_t ImageKeywordChoice::Resolve(const std::vector<int32_t> &keys, Reader &reader) {
    m_chosen.clear();
    for (int32_t key : keys) {
        const KeywordPair own{key, m_language}, neutral{key, 0};
        if (IsOffered(own)) {
            m_chosen.push_back(own);
            continue;
        }
        if (IsOffered(neutral)) {
            m_chosen.push_back(neutral);
            continue;
        }
        bool exists = false;
        if (const int32_t rc = reader.Exists(own, exists))
            return rc;
        if (exists) {
            m_chosen.push_back(own);
            continue;
        }
        if (const int32_t rc = reader.Exists(neutral, exists))
            return rc;
        if (exists)
            m_chosen.push_back(neutral);
    }
    return 0;
}

void ImageKeywordChoice::Choose(int32_t key) {
    const KeywordPair own{key, m_language};
    m_chosen.push_back(IsOffered(own) ? own : KeywordPair{key, 0});
}

void ImageKeywordChoice::Drop(int32_t key) {
    for (const KeywordPair &pair : {KeywordPair{key, m_language}, KeywordPair{key, 0}}) {
        auto it = std::find(m_chosen.begin(), m_chosen.end(), pair);
        if (it != m_chosen.end()) {
            m_chosen.erase(it);
            return;
        }
    }
}

KeywordDialogLayout LayoutKeywordDialog(int32_t w, int32_t h, const KeywordDialogRect &projectPopup,
                                        const KeywordDialogRect &assetPopup) {
    const int32_t middle = w / 2, band = (h - 120) / 2;
    return {{
        {projectPopup.left, projectPopup.top, w - 15, projectPopup.bottom},
        {assetPopup.left, assetPopup.top, w - 15, assetPopup.bottom},
        {15, 75, middle - 32, h - 45},
        {middle + 32, 75, w - 15, h - 45},
        {middle - 25, band + 50, middle + 25, band + 70},
        {middle - 25, band + 80, middle + 25, band + 100},
        {w - 225, h - 35, w - 125, h - 15},
        {w - 115, h - 35, w - 15, h - 15},
    }};
}

} // namespace vesk::modPict
