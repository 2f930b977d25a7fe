// The borrowed helpers an import of XPress-style content hands from driver to nested driver;
// each may be null.
#pragma once

class IXpImageResolution;
class IXpImportReport;
class IXpMarkObserver;
class IxFontFaceConverter;

struct XpImportContext {
    IXpImportReport *report = nullptr;
    IXpImageResolution *resolution = nullptr;
    const IxFontFaceConverter *fonts = nullptr;
    IXpMarkObserver *marks = nullptr;
};
