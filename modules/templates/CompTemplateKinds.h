// The tree-node kinds of component templates and which templates a component-template context
// shows: the palette's tree and thumbnail strip and the type filter of the context use them.
#pragma once

#include <cstdint>

class CompTemplateContext;
class kypData;

namespace comptemplatekinds {

constexpr int32_t kRoot = 2;
constexpr int32_t kGroup = 3352;
constexpr int32_t kLayoutObject = 9002;
// A filter only: both kinds of copy text.
constexpr int32_t kAnyCopyText = 9003;
constexpr int32_t kCopyText = 9004;
constexpr int32_t kCopyTextBox = 9005;
constexpr int32_t kTextWithBox = 9006;
constexpr int32_t kAsset = 9007;
constexpr int32_t kLogo = 9008;
constexpr int32_t kTable = 9009;

} // namespace comptemplatekinds

// The node kind of a template row; 0 for a type that gets no node.
int32_t GetCompTemplateNodeKind(const kypData &row);
// Whether the context shows the row: not a briefing template in read mode, of no variant type or
// the context's, of a kind with a node and, with withTypeFilter, one the type filter admits.
bool IsCompTemplateShown(const kypData &row, const CompTemplateContext &context, bool withTypeFilter);
