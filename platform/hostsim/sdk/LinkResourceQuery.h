// What a query for a document's link resources asks for; an empty query asks for all of them.
#pragma once

class LinkResourceQuery {
public:
    LinkResourceQuery() = default;
};
