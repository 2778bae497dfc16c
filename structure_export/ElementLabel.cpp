/*
 * Reads an element symbol out of a label's last pair of parentheses and gives an empty string when
 * what stands there does not have the form of one.
 */
#include "ElementLabel.h"

namespace {

bool IsUpper(wchar_t c) {
    return c >= L'A' && c <= L'Z';
}
bool IsLower(wchar_t c) {
    return c >= L'a' && c <= L'z';
}

// An element symbol: a capital letter and at most two small ones.
bool IsSymbol(const std::wstring& text) {
    if (text.empty() || text.size() > 3 || !IsUpper(text[0]))
        return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!IsLower(text[i]))
            return false;
    return true;
}

} // namespace

std::string ElementOfLabel(const std::wstring& label) {
    // The search runs from the end, so "Site (1) (Cl)" gives "Cl".
    const std::size_t open = label.rfind(L'(');
    if (open == std::wstring::npos)
        return {};
    const std::size_t close = label.find(L')', open);
    if (close == std::wstring::npos)
        return {};
    const std::wstring symbol = label.substr(open + 1, close - open - 1);
    // The symbol is plain ASCII once IsSymbol accepts it, so each wide character fits one char.
    return IsSymbol(symbol) ? std::string(symbol.begin(), symbol.end()) : std::string();
}
