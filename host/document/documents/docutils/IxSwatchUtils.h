// The colour swatches of a document in framework terms: handles, names as the user sees them, the
// RGB value of a named swatch, a swatch applied to page items and a swatch copied under a new
// name. The swatches come from the document's database when the handle names a document, else
// from the session's workspace; without either the answers are empty and 0.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"

class IxColor;
class IxRgbColor;
class IxUIDRefList;
class LBArray2;

class IxSwatchUtils {
public:
    // The list is emptied, then gets a handle for every swatch in list order; on an error it is
    // emptied again and the error returned.
    [[nodiscard]] static int32_t GetSwatchList(const IxUIDRef &document, IxUIDRefList &swatches);
    // The swatches as the user sees them, keyed by their list index: the built-in swatches in
    // brackets, the process inks Cyan, Magenta and Yellow left out, sorted by text without regard
    // to case. The host names (may be null) keep the list's order. Both emptied first.
    [[nodiscard]] static int32_t GetSwatchNames(const IxUIDRef &document, LBArray2 &displayNames, LBArray2 *hostNames);
    // The host name of the swatch; empty without a swatch list.
    static ZTWString GetSwatchName(const IxUIDRef &document, const IxUIDRef &swatch);
    // The swatch the list designates, with its host name; a null handle and an empty name for none.
    static IxUIDRef GetListedSwatch(const IxUIDRef &document, ZTWString &name);
    // 1 when a swatch has exactly that host name, else 0. The colour starts white; a colour swatch
    // gives its RGB (four colours converted by the host, full black as 0, 0, 0; other spaces 1,
    // 1, 1); a swatch of another kind leaves it white.
    static int32_t GetSwatchRGB(const IxUIDRef &document, const ZTWString &name, IxRgbColor &color);
    // The display text of the colour the handle holds; the second argument is not read.
    static void GetColorText(const IxColor &color, int32_t unused, ZTWString &text);
    // The swatch's colour or gradient as the item's fill; a colour swatch of the document as item
    // takes the colour itself. Other kinds change nothing. The read's or the apply's result.
    [[nodiscard]] static int32_t ApplySwatchColor(const IxUIDRef &document, const IxUIDRef &swatch,
                                                  const IxUIDRef &item);
    // The swatch goes from the document and whatever used it uses the replacement, as one host
    // command; the command path's result.
    [[nodiscard]] static int32_t DeleteSwatch(const IxUIDRef &document, const IxUIDRef &swatch,
                                              const IxUIDRef &replacement);
    // A new swatch of that name with the swatch's colour (the document's Black as a rich black of
    // four full inks, no tint); the handle goes out, null when none results. An empty name does
    // nothing. The read's result.
    [[nodiscard]] static int32_t DuplicateSwatch(const IxUIDRef &document, const IxUIDRef &swatch,
                                                 const ZTWString &name, IxUIDRef &copy);
    // The swatch handed to the host's swatch utility for the items; the third handle is not read.
    // Always 0.
    static int32_t ApplySwatch(const IxUIDRefList &items, const IxUIDRef &swatch, const IxUIDRef &unused);
};
