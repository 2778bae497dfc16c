#include "ViewAccessibility.h"

#include "LatticeView.h"
#include "ModelTexts.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include <array>
#include <cmath>
#include <set>

namespace {

// The view as one canvas: the window container it holds is drawn into, not
// operated, so it is left out of the tree.
class CViewAccessible : public QAccessibleWidget {
public:
    explicit CViewAccessible(QWidget* view) : QAccessibleWidget(view, QAccessible::Canvas) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* ViewFactory(const QString&, QObject* object) {
    // Asked once for each class name up the view's classes: the first answers.
    if (auto* view = dynamic_cast<CLatticeView*>(object))
        return new CViewAccessible(view);
    return nullptr;
}

// The atoms the view shows: each cell of the block brings its own copy of the
// atoms on its faces, edges and corners, which coincide with its neighbour's.
std::size_t DistinctAtoms(const CLattice& lattice) {
    std::set<std::array<long long, 3>> places;
    for (const AtomList* list : {&lattice.m_latticeAtoms, &lattice.m_siteAtoms})
        for (const CAtom* atom : *list) // model units: the block is 2/3 across
            places.insert({std::llround(atom->m_pos.x * 1e6), std::llround(atom->m_pos.y * 1e6),
                           std::llround(atom->m_pos.z * 1e6)});
    return places.size();
}

} // namespace

QString ViewAccessibleName(const CLatticeView& view) {
    const std::size_t atoms = DistinctAtoms(view.m_lattice);
    const QString cells = view.m_multipleCells
                              ? QCoreApplication::translate("CLatticeView", "block of eight cells")
                              : QCoreApplication::translate("CLatticeView", "one cell");
    QString name = QCoreApplication::translate("CLatticeView", "3D view: %1, %2, %n atoms", nullptr,
                                               int(atoms))
                       .arg(CatalogueText(view.m_lattice.m_name), cells);
    if (view.m_animating)
        name += QCoreApplication::translate("CLatticeView", "; spinning");
    return name;
}

QString ViewAccessibleDescription() {
    return QCoreApplication::translate(
        "CLatticeView", "The arrow keys, Insert and Delete turn the structure; Enter starts the "
                        "spin and Esc stops it; the keypad's + and - zoom.");
}

void InstallViewAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ViewFactory);
        return true;
    }();
    (void)installed;
}
