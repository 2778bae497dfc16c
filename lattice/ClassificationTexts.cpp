// The Bravais lattice and the occupied sites in words, looked up by code.
#include "Lattice.h"

#include <iterator>

namespace {

const wchar_t* const kCenteringTexts[] = {
    L"", L"Primitive", L"Body-centered", L"End-centered", L"Face-centered", L"", L"", L"",
};
const wchar_t* const kSystemTexts[] = {
    L"",          L"cubic",    L"tetragonal", L"orthorhombic",
    L"hexagonal", L"trigonal", L"monoclinic", L"triclinic",
};
// The hexagonal close packing is stored as centering 2 on the hexagonal system:
// its second atom sits at half the cell's height, not at the cell's centre, and
// "Body-centered hexagonal" is no Bravais lattice.
struct ShownLatticeName {
    int system, centering;
    const wchar_t* text;
};
const ShownLatticeName kShownLatticeNames[] = {
    {4, 2, L"Hexagonal close-packed"},
};

const wchar_t* const kFillTexts[] = {L"", L"One", L"Half", L"Half", L"All"};
const wchar_t* const kSiteTypeTexts[] = {L"", L"cubic", L"octahedral", L"tetrahedral"};

// Codes outside a table read as the empty text.
template <std::size_t N> std::wstring TextOf(const wchar_t* const (&texts)[N], int code) {
    return code >= 0 && static_cast<std::size_t>(code) < N ? texts[code] : L"";
}

// "<first> <second>", or nothing when the first word is missing.
std::wstring Phrase(const std::wstring& first, const std::wstring& second) {
    return first.empty() ? std::wstring() : first + L" " + second;
}

} // namespace

std::wstring CLattice::GetLatticeText() const {
    return Phrase(TextOf(kCenteringTexts, m_centering), TextOf(kSystemTexts, m_system));
}

std::wstring CLattice::GetShownLatticeText() const {
    for (const ShownLatticeName& shown : kShownLatticeNames)
        if (shown.system == m_system && shown.centering == m_centering)
            return shown.text;
    return GetLatticeText();
}

std::wstring CLattice::GetSiteText() const {
    return Phrase(TextOf(kFillTexts, m_siteFill), TextOf(kSiteTypeTexts, m_siteType));
}
