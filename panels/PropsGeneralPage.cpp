/*
 * Builds a page of labels at fixed positions from one table and fills some of them from the page's
 * string members through a second table; the control ids link the two. The constructor creates the
 * labels with their initial texts, the owner then sets the strings, and OnInitDialog copies them
 * into the labels. The data goes one way only. The label pointers in m_values follow the order of
 * kExchange, so both are walked with the same index.
 */
#include "PropsGeneralPage.h"

#include "DialogUnits.h"
#include "SymbolFont.h"

#include <QFrame>
#include <QLabel>

namespace {

// The page's static texts and lines, in dialog units. Id 0 is a fixed label, -1 a
// grey frame line; the others are the controls the page fills.
struct Item {
    // The ids 4164 to 4166 are the angle letters. They have no entry in kExchange; the constructor
    // picks them out by number instead.
    int id;
    const char* text;
    // Dialog units, scaled by the page's font when the widgets are placed.
    int x, y, width, height;
};

// QT_TRANSLATE_NOOP only marks a text for the translators; the lookup happens in AddText. An "A"
// holds the place of a value until OnInitDialog runs. The texts of 4162 and 4163 are replaced then
// as well, by the structure's own labels.
const Item kItems[] = {
    {0, QT_TRANSLATE_NOOP("CPropsGeneralPage", "Identification"), 7, 7, 46, 8},
    {-1, "", 7, 17, 194, 1},
    {0, QT_TRANSLATE_NOOP("CPropsGeneralPage", "Name:"), 7, 25, 53, 8},
    {4137, "A", 65, 25, 128, 8},
    {0, QT_TRANSLATE_NOOP("CPropsGeneralPage", "Lattice:"), 7, 35, 53, 8},
    {4133, "A", 65, 35, 128, 8},
    {0, QT_TRANSLATE_NOOP("CPropsGeneralPage", "Sites:"), 7, 45, 53, 8},
    {4160, "A", 65, 45, 128, 8},
    {0, QT_TRANSLATE_NOOP("CPropsGeneralPage", "Structure:"), 7, 55, 53, 8},
    {4135, "A", 65, 55, 128, 8},
    {0, QT_TRANSLATE_NOOP("CPropsGeneralPage", "Mineral:"), 7, 65, 53, 8},
    {4182, "A", 65, 65, 128, 8},
    {0, QT_TRANSLATE_NOOP("CPropsGeneralPage", "Atoms"), 7, 87, 25, 8},
    {-1, "", 7, 97, 194, 1},
    {4162, QT_TRANSLATE_NOOP("CPropsGeneralPage", "Lattice:"), 7, 105, 53, 8},
    {4154, "A", 65, 105, 32, 8},
    {0, QT_TRANSLATE_NOOP("CPropsGeneralPage", "radius"), 111, 105, 32, 8},
    {4163, QT_TRANSLATE_NOOP("CPropsGeneralPage", "Site:"), 7, 115, 53, 8},
    {4155, "A", 65, 115, 32, 8},
    {0, QT_TRANSLATE_NOOP("CPropsGeneralPage", "Axes"), 7, 137, 21, 8},
    {-1, "", 7, 147, 90, 1},
    {0, "a", 7, 155, 8, 8},
    {4096, "A", 27, 155, 32, 8},
    {0, "b", 7, 165, 8, 8},
    {4105, "A", 27, 165, 32, 8},
    {0, "c", 7, 175, 8, 8},
    {4107, "A", 27, 175, 32, 8},
    {0, QT_TRANSLATE_NOOP("CPropsGeneralPage", "Angles"), 111, 137, 26, 8},
    {-1, "", 111, 147, 90, 1},
    {4164, "a", 111, 155, 8, 10},
    {4098, "A", 131, 155, 32, 8},
    {4165, "b", 111, 165, 8, 10},
    {4106, "A", 131, 165, 32, 8},
    {4166, "g", 111, 175, 8, 10},
    {4126, "A", 131, 175, 32, 8},
};

// The filled controls in exchange order, with the member names they carry.
struct Exchange {
    int id;
    // A pointer to member lets one loop copy every string, whichever member it sits in.
    QString CPropsGeneralPage::*text;
    const char* name;
};

// The position of an entry is its index in m_values, which is declared with 15 places. A new entry
// here needs a larger array there, or AddText would write past its end.
const Exchange kExchange[] = {
    {4137, &CPropsGeneralPage::m_strName, "m_strName"},
    {4133, &CPropsGeneralPage::m_strLattice, "m_strLattice"},
    {4160, &CPropsGeneralPage::m_strSites, "m_strSites"},
    {4135, &CPropsGeneralPage::m_strStructure, "m_strStructure"},
    {4182, &CPropsGeneralPage::m_strMineral, "m_strMineral"},
    {4162, &CPropsGeneralPage::m_strLatticeLabel, "m_strLatticeLabel"},
    {4154, &CPropsGeneralPage::m_strLatticeRadius, "m_strLatticeRadius"},
    {4163, &CPropsGeneralPage::m_strSiteLabel, "m_strSiteLabel"},
    {4155, &CPropsGeneralPage::m_strSiteRadius, "m_strSiteRadius"},
    {4096, &CPropsGeneralPage::m_strA, "m_strA"},
    {4105, &CPropsGeneralPage::m_strB, "m_strB"},
    {4107, &CPropsGeneralPage::m_strC, "m_strC"},
    {4098, &CPropsGeneralPage::m_strAlpha, "m_strAlpha"},
    {4106, &CPropsGeneralPage::m_strBeta, "m_strBeta"},
    {4126, &CPropsGeneralPage::m_strGamma, "m_strGamma"},
};

} // namespace

CPropsGeneralPage::CPropsGeneralPage() {
    const DialogUnits du(font());
    setMinimumSize(du.Size(208, 190));
    for (const Item& item : kItems) {
        if (item.id == -1) {
            auto* line = new QFrame(this);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            // The height is 2 units whatever the table says, which leaves room for both edges of
            // the sunken line.
            line->setGeometry(du.Rect(item.x, item.y, item.width, 2));
            continue;
        }
        QLabel* label = AddText(item.id, item.text, item.x, item.y, item.width, item.height);
        // A filled label is named after the member it shows. Fixed labels match no entry and stay
        // unnamed.
        for (const Exchange& e : kExchange)
            if (e.id == item.id)
                label->setObjectName(QString::fromLatin1(e.name));
        if (item.id == 4164)
            m_stcAlpha = label;
        else if (item.id == 4165)
            m_stcBeta = label;
        else if (item.id == 4166)
            m_stcGamma = label;
    }
    // These calls rely on the table holding 4164, 4165 and 4166: without one of those rows its
    // pointer would still be null here.
    m_stcAlpha->setObjectName(QStringLiteral("m_stcAlpha"));
    m_stcBeta->setObjectName(QStringLiteral("m_stcBeta"));
    m_stcGamma->setObjectName(QStringLiteral("m_stcGamma"));
}

// A QFont is no QObject, so the page can't own it as a child and deletes it by hand. The labels
// hold their own copies of the font.
CPropsGeneralPage::~CPropsGeneralPage() {
    delete m_pSymbolFont;
    m_pSymbolFont = nullptr;
}

// The size given is enlarged before it is used: a width of 46 becomes 54 and a height of 8 becomes
// 10 units. The label is a child of the page, which deletes it.
QLabel* CPropsGeneralPage::AddText(int id, const char* text, int x, int y, int width, int height) {
    const DialogUnits du(font());
    auto* label = new QLabel(tr(text), this);
    // A little room to the right: the layout's widths fit a narrower font.
    label->setGeometry(du.Rect(x, y, width + 8, height + 2));
    // Remembers the label if its id is one of the filled ones; id 0 and the angle letters match
    // nothing.
    for (std::size_t i = 0; i < std::size(kExchange); ++i)
        if (kExchange[i].id == id)
            m_values[i] = label;
    return label;
}

// Meant to be called once, after the strings are set: it stores a new font pointer, and it
// converts the letters from the text the labels hold at that moment.
void CPropsGeneralPage::OnInitDialog() {
    for (std::size_t i = 0; i < std::size(kExchange); ++i)
        if (m_values[i])
            m_values[i]->setText(this->*kExchange[i].text);
    m_pSymbolFont = CreateSymbolFont(this);
    // Without a symbol font the labels keep their plain letters a, b and g, which still tell the
    // angles apart.
    if (m_pSymbolFont) {
        for (QLabel* label : {m_stcAlpha, m_stcBeta, m_stcGamma}) {
            label->setFont(*m_pSymbolFont);
            label->setText(SymbolText(label->text()));
        }
    }
}
