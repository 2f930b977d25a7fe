// Single aic elements built into an XML content node instead of a writer: the attribute, mark
// and tab-stop elements that the tab-text conversion and the generated-table texts splice into
// story bodies. Every builder clears the node first and returns 0 or 0x70019; a node left by a
// failing builder must not be written out. Values are formatted as the story writer formats them,
// except reals, which keep the full "%e" form.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLContentNode.h"
#include "host/values/graphics/InColorData.h"
#include "host/values/graphics/InGradientData.h"
#include "host/values/text/InTabStopArr.h"
#include "ix/objects/IxTextTabArr.h"
#include "ix/storage/IxStorageData.h"

[[nodiscard]] int32_t EndAttrFragment(ZTXMLContentNode &node, const char *name);
[[nodiscard]] int32_t IntFragment(ZTXMLContentNode &node, const char *element, int32_t value);
[[nodiscard]] int32_t RealFragment(ZTXMLContentNode &node, const char *element, double value);
[[nodiscard]] int32_t ColorFragment(ZTXMLContentNode &node, const ZTWString &name, const InColorData &color);
[[nodiscard]] int32_t TintFragment(ZTXMLContentNode &node, const ZTWString &name, double tint);
// A gradient with fewer stop colours than stop locations is refused (0x70021), not read past.
[[nodiscard]] int32_t GradientFragment(ZTXMLContentNode &node, const ZTWString &name, const InGradientData &gradient);
[[nodiscard]] int32_t GradientAttrFragment(ZTXMLContentNode &node, const char *element, const ZTWString &name,
                                           const InGradientData &gradient);
[[nodiscard]] int32_t ColorAttrFragment(ZTXMLContentNode &node, const char *element, const ZTWString &name,
                                        const InColorData &color);
[[nodiscard]] int32_t TintAttrFragment(ZTXMLContentNode &node, const char *element, const ZTWString &name, double tint);

[[nodiscard]] int32_t SetCFontAndFaceFragment(ZTXMLContentNode &node, const ZTWString &font, const ZTWString &face);
[[nodiscard]] int32_t EndCFontFragment(ZTXMLContentNode &node);
[[nodiscard]] int32_t SetCSizeFragment(ZTXMLContentNode &node, double value);
[[nodiscard]] int32_t EndCSizeFragment(ZTXMLContentNode &node);
[[nodiscard]] int32_t SetCHScaleFragment(ZTXMLContentNode &node, double value);
[[nodiscard]] int32_t EndCHScaleFragment(ZTXMLContentNode &node);
[[nodiscard]] int32_t SetCBShiftFragment(ZTXMLContentNode &node, double value);
[[nodiscard]] int32_t EndCBShiftFragment(ZTXMLContentNode &node);
[[nodiscard]] int32_t SetCClrGradientFragment(ZTXMLContentNode &node, const ZTWString &name,
                                              const InGradientData &gradient);
[[nodiscard]] int32_t SetCClrColorFragment(ZTXMLContentNode &node, const ZTWString &name, const InColorData &color);
[[nodiscard]] int32_t SetCClrTintFragment(ZTXMLContentNode &node, const ZTWString &name, double tint);
[[nodiscard]] int32_t EndCClrFragment(ZTXMLContentNode &node);
[[nodiscard]] int32_t SetCClrTintValueFragment(ZTXMLContentNode &node, double value);
[[nodiscard]] int32_t EndCClrTintValueFragment(ZTXMLContentNode &node);
[[nodiscard]] int32_t BeginMarkFragment(ZTXMLContentNode &node, const IxStorageData &mark);
[[nodiscard]] int32_t EndMarkFragment(ZTXMLContentNode &node, int32_t type);
[[nodiscard]] int32_t SetPRuleAFragment(ZTXMLContentNode &node, int16_t value);
[[nodiscard]] int32_t EndPRuleAFragment(ZTXMLContentNode &node);
[[nodiscard]] int32_t SetPRaStrokeFragment(ZTXMLContentNode &node, double value);
[[nodiscard]] int32_t SetTPraSTFragment(ZTXMLContentNode &node, int32_t value);
[[nodiscard]] int32_t SetPRaClrGradientFragment(ZTXMLContentNode &node, const ZTWString &name,
                                                const InGradientData &gradient);
[[nodiscard]] int32_t SetPRaClrColorFragment(ZTXMLContentNode &node, const ZTWString &name, const InColorData &color);
[[nodiscard]] int32_t SetPRaClrTintFragment(ZTXMLContentNode &node, const ZTWString &name, double tint);
[[nodiscard]] int32_t EndPRaClrFragment(ZTXMLContentNode &node);
[[nodiscard]] int32_t SetPRaTintFragment(ZTXMLContentNode &node, double value);
[[nodiscard]] int32_t SetPRaOpFragment(ZTXMLContentNode &node, int16_t value);
[[nodiscard]] int32_t SetTPraGCGradientFragment(ZTXMLContentNode &node, const ZTWString &name,
                                                const InGradientData &gradient);
[[nodiscard]] int32_t SetTPraGCColorFragment(ZTXMLContentNode &node, const ZTWString &name, const InColorData &color);
[[nodiscard]] int32_t SetTPraGCTintFragment(ZTXMLContentNode &node, const ZTWString &name, double tint);
[[nodiscard]] int32_t SetTPraGTFragment(ZTXMLContentNode &node, double value);
[[nodiscard]] int32_t SetTPraGOFragment(ZTXMLContentNode &node, int16_t value);
[[nodiscard]] int32_t SetPRaModeFragment(ZTXMLContentNode &node, int32_t value);
[[nodiscard]] int32_t SetPRaOffFragment(ZTXMLContentNode &node, double value);
[[nodiscard]] int32_t EndPRaOffFragment(ZTXMLContentNode &node);
[[nodiscard]] int32_t SetPRaLeftIFragment(ZTXMLContentNode &node, double value);
[[nodiscard]] int32_t SetPRaRightIFragment(ZTXMLContentNode &node, double value);
[[nodiscard]] int32_t SetPTabRFragment(ZTXMLContentNode &node, const InTabStopArr &tabs);

// The tab definitions of a field format as tab stops: the kind gives the alignment (1, 2 or 3,
// else 0), the further code is 0; with cumulative set each position is the running sum of the
// positions so far. 0 or 0x70019.
[[nodiscard]] int32_t FieldTabsToTabStops(const IxTextTabArr &definitions, InTabStopArr &tabs, int32_t cumulative);
// The tab stops as stored tabulators; with relative set every position after the first is taken
// from the previous stop. Stops at the first failing append.
[[nodiscard]] int32_t TabStopsToTabulators(const InTabStopArr &tabs, IxTextTabArr &tabulators, int32_t relative);
