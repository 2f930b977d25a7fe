// The store of the object model that holds the open documents. The document manager fills it;
// the element managers look an element's open documents up in it.
#pragma once

#include <cstdint>

namespace documentstores {

constexpr int32_t kOpenDocuments = 4636;

} // namespace documentstores
