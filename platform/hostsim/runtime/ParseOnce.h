// A text's parse kept per process and matched by the whole text: every session of a run loads
// the same plug-in, whose resource texts come from its build, so each is read once.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace hostsim {

template <class Parsed> class ParseOnce {
public:
    // parse(text, parsed) fills a new entry; its answer stays with the entry (a refused text is
    // refused at every use).
    template <class Parse> std::shared_ptr<const Parsed> Get(const std::string &text, Parse parse) {
        for (const auto &[known, parsed] : m_entries)
            if (known == text)
                return parsed;
        if (m_entries.size() >= kMaxTexts)
            m_entries.erase(m_entries.begin());
        auto parsed = std::make_shared<Parsed>();
        parse(text, *parsed);
        m_entries.emplace_back(text, parsed);
        return parsed;
    }

private:
    static constexpr std::size_t kMaxTexts = 4;
    std::vector<std::pair<std::string, std::shared_ptr<const Parsed>>> m_entries;
};

} // namespace hostsim
