// "Update selected placeholder" of the placeholder palette: the placeholder at the text position
// is renewed from the database, and so is every placeholder of the document that shows the same
// value (same kind and field, and the same article, element, page ... as its kind asks), each
// story visited once. The caret goes back where it was.
#pragma once

#include <cstdint>

class DocTemplate;
class Document;
class IxUIDRef;
class IModField;

// story/position: the text selection's start; frame: the frame it lies in. Nothing (0) without a
// placeholder there; renewed counts the placeholders brought up to date. 0 or the first error.
[[nodiscard]] int32_t RenewPlaceholdersShowingTheSameValue(IModField &fields, const IxUIDRef &document,
                                                           Document *documentObject, DocTemplate *docTemplate,
                                                           const IxUIDRef &frame, const IxUIDRef &story,
                                                           int32_t position, int32_t &renewed);
