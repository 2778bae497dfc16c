#include "CatalogueNames.h"

namespace {

// The name in small letters without spaces, hyphens and underscores: "Body-centered
// cubic" gives "bodycenteredcubic", as "LoadBodyCenteredCubic" gives
// "loadbodycenteredcubic". Any other character stays and so must match.
template <class Char> std::string KeyOf(const Char* text) {
    std::string key;
    for (; *text; ++text) {
        const auto c = static_cast<unsigned long>(*text);
        if (c == ' ' || c == '-' || c == '_')
            continue;
        key += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c);
    }
    return key;
}

} // namespace

const CatalogueRow* FindCatalogueRowByName(const std::string& name) {
    const std::string key = KeyOf(name.c_str());
    if (key.empty())
        return nullptr;
    for (const CatalogueRow& row : kCatalogue) {
        const std::string entry = KeyOf(row.entry); // "loadsodiumchloride"
        if (key == KeyOf(row.name) || key == entry || "load" + key == entry)
            return &row;
    }
    return nullptr;
}
