// The layout of a text table without stored format, as the table dialog gives it: the texts
// between fields, at the start and end of a line, the headline of field names and the paragraph
// character. Texts from the dialog are plain and are escaped where they enter aic text; texts
// taken from a format are aic fragments already, which the aic flag says.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class TableTxtFormat3;

class TabTxtPlainParams {
public:
    // Headline kinds.
    static constexpr int32_t kNoHeadline = 0;
    static constexpr int32_t kFieldNames = 1;
    static constexpr int32_t kNamePlaceholders = 2;
    static constexpr int32_t kAltNamePlaceholders = 3;

    void Clear();
    void Assign(const TabTxtPlainParams &other) { *this = other; }
    // No text between two fields.
    bool HasNoFieldSep() const { return Separator.IsEmpty(); }
    // An empty separator becomes a tab, a paragraph character 0 a carriage return.
    void SetDefaults();
    // Separators, line begin and paragraph character of the format's line formats, preferring
    // those that come with tab stops, then the shorter text.
    void DeriveFrom(const TableTxtFormat3 &format);
    // The text as it enters aic story text.
    ZTWString AicText(const ZTWString &text) const;

    ZTWString Separator;
    ZTWString LineBegin;
    ZTWString LineEnd;
    int32_t HeadlineKind = kNoHeadline;
    int32_t HeadlineIsColumn = 0;
    int32_t TabStops = 0;
    char16_t ParaChar = 0;
    // The three texts are aic fragments (taken from a format), not plain text.
    int32_t TextsAreAic = 0;
};

// Plain text as aic story text: every character as the story writer escapes it.
ZTWString AicPlainText(const ZTWString &text);
