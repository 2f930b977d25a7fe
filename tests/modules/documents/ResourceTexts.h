// The English texts of the plug-in's text resources, for a test application that answers texts
// from its own table.
#pragma once

#include "app/core/AppTxtHand.h"
#include "base/core/string/ZTWString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

namespace resourcetexts {

// Loaded once for the program: the resources are large.
inline AppTxtHand &Loaded() {
    static AppTxtHand texts;
    static const bool ready = [] {
        EXPECT_EQ(texts.LoadTextResources(), 0);
        EXPECT_EQ(texts.SetLanguage(AppLanguageEnglish), 0);
        return true;
    }();
    (void)ready;
    return texts;
}

// Copies the resources' texts of the ids into the table; a missing text stays empty.
inline void Use(std::map<int32_t, std::u16string> &table, std::initializer_list<int32_t> ids) {
    for (const int32_t id : ids) {
        ZTWString text;
        if (Loaded().GetText(id, text) != 0)
            text.Empty();
        table[id] = std::u16string(text.GetText(), static_cast<size_t>(text.GetLength()));
    }
}

} // namespace resourcetexts
