// What the reading overlays say, before anything is drawn: the legend's rows
// for what a frame draws and their colours under every scheme, the cell axes'
// directions for each of the fourteen Bravais cells, and which atoms get a
// label (those whose middle is seen, at the radii drawn).
#include "AtomLabelOverlay.h"
#include "AtomRole.h"
#include "Catalogue.h"
#include "CellAxesOverlay.h"
#include "LegendOverlay.h"
#include "RodAxis.h"
#include "ViewFixture.h"

#include <QMatrix4x4>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Finds a row by its entry string, so the cases do not depend on the order of the catalogue.
const CatalogueRow& Row(const char* entry) {
    for (const CatalogueRow& row : kCatalogue)
        if (std::strcmp(row.entry, entry) == 0)
            return row;
    // ASSERT macros return without a value and cannot be used in a function that returns a
    // reference. The failure is recorded and the first row returned, so the caller goes on with a
    // valid row and the test still fails.
    ADD_FAILURE() << "no row " << entry;
    return kCatalogue[0];
}

// Hands a row over in the order of SetLattice's parameters. Many neighbours are plain numbers, so
// two of them swapped would still compile and load a different cell.
void LoadRow(CLatticeView& view, const CatalogueRow& row) {
    view.SetLattice(row.name, row.formula, row.latticeLabel, row.siteLabel, row.mineral,
                    row.structure, row.imageFile, row.caption, row.system, row.centering,
                    row.siteType, row.siteFill, row.latticeRadius, row.siteRadius, row.a, row.b,
                    row.c, row.alpha, row.beta, row.gamma);
}

// A close packing as the panel leaves it with planes on: no sites, these layers marked.
void ShowPlanes(CLatticeView& view, const TestStructure& packing, std::vector<int> layers) {
    // Works on a copy, as the packings are shared constants. The layers vector must have four
    // entries, one for each plane, with 0 for a plane that is off.
    TestStructure planesOnly = packing;
    planesOnly.siteType = planesOnly.siteFill = 0;
    view.m_closePacked = 1;
    Load(view, planesOnly);
    // For {2, 0, 2, 0} the planes shown are 1, 0, 1, 0 and the layers 2, 1, 2, 1: a plane that is
    // off still gets layer 1 and not 0.
    for (int i = 0; i < 4; ++i) {
        view.m_planeShown[i] = layers[i] != 0;
        view.m_planeLayer[i] = layers[i] ? layers[i] : 1;
    }
    // Comes after Load, because the marks go on the atoms that the load has built, and after the
    // loop, because it reads the switches and layers set there.
    view.m_lattice.MarkPlanes(view.m_multipleCells, view.m_planeShown, view.m_planeLayer);
}

// Keeps the order of the entries, so comparing the result checks the order of the rows as well as
// their words.
QStringList TextsOf(const std::vector<LegendEntry>& entries) {
    QStringList texts;
    for (const LegendEntry& entry : entries)
        texts << entry.text;
    return texts;
}

// Alpha stays at its default of 1, and QColor's comparison includes it, so a swatch equals this
// only if it is opaque too.
QColor Diffuse(const Material& m) {
    return QColor::fromRgbF(m.diffuse[0], m.diffuse[1], m.diffuse[2]);
}

// One picture to set up on a fresh view and what must be said of it. The texts are in the order of
// the legend's rows; a null siteSymbol leaves the site atoms' symbol unchecked.
struct LegendCase {
    const char* what;
    std::function<void(CLatticeView&)> setUp;
    QStringList texts;
    const char* latticeSymbol; // what the labels show, on the lattice atoms and the sites
    const char* siteSymbol;
};

const LegendCase kLegendCases[] = {
    {"a Bravais lattice",
     [](CLatticeView& v) { LoadRow(v, Row("LoadPrimitiveTriclinic")); },
     {"lattice point"},
     "L",
     nullptr},
    {"the cubic packing with planes 1 and 3 on their second layers",
     [](CLatticeView& v) {
         // Two planes of different directions meet in a line, and atoms on that line belong to
         // both. That is why a fourth row appears here, and none in the next case, where one plane
         // is on.
         ShowPlanes(v, kClosePackedCubic, {2, 0, 2, 0});
     },
     {"lattice point", "plane 1 (layer 2)", "plane 3 (layer 2)", "on two or more planes"},
     "L",
     nullptr},
    {"the hexagonal packing's basal plane on its top layer",
     [](CLatticeView& v) {
         ShowPlanes(v, kClosePackedHexagonal, {3, 0, 0, 0});
     },
     {"lattice point", "plane 1 (layer 3)"},
     "L",
     nullptr},
    {"the hexagonal packing's tetrahedral sites with their lines",
     [](CLatticeView& v) {
         v.m_closePacked = 1;
         // The switches are set ahead of the load, and the expected rows for the axes and edges
         // show that they survive it.
         v.m_showAxes = v.m_showEdges = 1;
         Load(v, kClosePackedHexagonal);
     },
     {"lattice point", "tetrahedral site", "site axes", "tetrahedron edges"},
     "L",
     "T"},
    {"the cubic packing's octahedral sites, lines off",
     [](CLatticeView& v) {
         // The shared constant is copied and only its sites changed. The line switches stay as a
         // new view has them, and no row for lines is expected.
         TestStructure octahedral = kClosePackedCubic;
         octahedral.siteType = 2;
         octahedral.siteFill = 4;
         v.m_closePacked = 1;
         Load(v, octahedral);
     },
     {"lattice point", "octahedral site"},
     "L",
     "O"},
    {"a compound with the highlight",
     [](CLatticeView& v) {
         v.m_showHighlight = 1;
         LoadRow(v, Row("LoadSodiumChloride"));
     },
     {"Cl, anion", "Na, cation", "highlight (origin corner)"},
     "Cl",
     "Na"},
    {"a compound with the cation on the lattice points",
     [](CLatticeView& v) { LoadRow(v, Row("LoadCalciumFluoride")); },
     {"Ca, cation", "F, anion"},
     "Ca",
     "F"},
    {"a compound with its sites hidden",
     [](CLatticeView& v) {
         LoadRow(v, Row("LoadSodiumChloride"));
         // Hiding comes after the load, so the lattice has its sites and only their showing is
         // off: the sodium row must go while the chlorine row stays.
         v.HideSites();
     },
     {"Cl, anion"},
     "Cl",
     nullptr},
    {"an element",
     [](CLatticeView& v) { LoadRow(v, Row("LoadAluminum")); },
     {"Al, lattice point"},
     "Al",
     nullptr},
    {"an element on its sites too",
     [](CLatticeView& v) { LoadRow(v, Row("LoadCarbon")); },
     {"C, lattice point", "C, tetrahedral site"},
     "C",
     "C"},
};

} // namespace

// One row for each kind of object drawn, and none for what is not; the labels
// name the same atoms.
TEST(OverlayContent, LegendRowsAndLabelsSayWhatIsDrawn) {
    for (const LegendCase& c : kLegendCases) {
        SCOPED_TRACE(c.what);
        // A new view for each case, so no switch carries over. It is never shown: the rows come
        // from the view's state alone, without a window or a paint.
        CLatticeView view;
        c.setUp(view);
        EXPECT_EQ(TextsOf(LegendEntries(view.CurrentFrame())), c.texts);

        EXPECT_EQ(LatticeAtomRole(view.m_lattice).Symbol(), c.latticeSymbol);
        if (c.siteSymbol) {
            EXPECT_EQ(SiteAtomRole(view.m_lattice).Symbol(), c.siteSymbol);
        }
    }
}

// The swatches take the colours the atoms are drawn in now, whatever the scheme:
// the two scheme materials, the planes', the highlight's.
TEST(OverlayContent, SwatchesHaveTheMaterialsColoursInEveryScheme) {
    CLatticeView compound, packing;
    compound.m_showHighlight = 1;
    LoadRow(compound, Row("LoadSodiumChloride"));
    ShowPlanes(packing, kClosePackedCubic, {2, 0, 2, 0});
    // Starts as an invalid colour, which differs from any real one, so the first scheme passes.
    // After that each scheme is compared with the one before it, and two neighbours with the same
    // lattice colour would fail.
    QColor previous;
    for (int scheme = 0; scheme < kColorSchemeCount; ++scheme) {
        SCOPED_TRACE(scheme);
        // Both views change together, since one supplies the ion and highlight rows and the other
        // the plane rows. The scheme's number is stored and the material table filled in separate
        // steps.
        for (CLatticeView* view : {&compound, &packing}) {
            view->m_colorScheme = scheme;
            ApplyColorScheme(view->m_materials, scheme);
        }
        const Material* m = compound.m_materials;
        const std::vector<LegendEntry> ions = LegendEntries(compound.CurrentFrame());
        ASSERT_EQ(ions.size(), 3u);
        EXPECT_EQ(ions[0].colour, Diffuse(m[kLatticeAtomMaterial]));
        EXPECT_EQ(ions[1].colour, Diffuse(m[kSiteAtomMaterial]));
        // The highlight has the same colour as the site atoms, so the ring is what tells its row
        // from the one above.
        EXPECT_EQ(ions[2].colour, Diffuse(m[kSiteAtomMaterial]));
        EXPECT_EQ(ions[2].swatch, LegendEntry::Swatch::Ring);
        EXPECT_NE(ions[0].colour, previous) << "the scheme changed the lattice atoms' colour";
        previous = ions[0].colour;

        const std::vector<LegendEntry> planes = LegendEntries(packing.CurrentFrame());
        ASSERT_EQ(planes.size(), 4u);
        // In the order of the rows: planes 2 and 4 are off, so plane 3 follows plane 1 directly.
        const int materials[4] = {kLatticeAtomMaterial, kPlane1Material, kPlane3Material,
                                  kManyPlanesMaterial};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(planes[i].colour, Diffuse(packing.m_materials[materials[i]]))
                << planes[i].text.toStdString();
    }
}

// Each arrow runs along the cell edges that the lattice builds along its axis,
// turned by the camera, and the three meet at the cell's angles: for all
// fourteen cells, the triclinic one among them, at the home orientation and
// at a turn about a slanting axis.
TEST(OverlayContent, CellAxesFollowTheRodsOfEveryBravaisCell) {
    std::vector<QMatrix4x4> cameras(2);
    cameras[0].translate(0, 0, -10);
    // Each rotate multiplies on the right, so a point is turned about y first and about x second.
    // The shift by -10 has no effect on the directions compared below.
    cameras[0].rotate(15, 1, 0, 0);
    cameras[0].rotate(135, 0, 1, 0);
    cameras[1].translate(0, 0, -10);
    cameras[1].rotate(-71, 0.3f, -0.8f, 0.5f);
    // Counts the rows that pass the filter. Without the check for 14 at the end, a filter that let
    // nothing through would leave the test green with nothing tested.
    int cells = 0;
    for (const CatalogueRow& row : kCatalogue) {
        if (row.kind != EntryKind::Ordinary || std::wcscmp(row.latticeLabel, L"Lattice") != 0)
            continue;
        SCOPED_TRACE(QString::fromWCharArray(row.name).toStdString());
        ++cells;
        CLatticeView view;
        LoadRow(view, row);
        const RodList* rods[3] = {&view.m_lattice.m_edgeRodsA, &view.m_lattice.m_edgeRodsB,
                                  &view.m_lattice.m_edgeRodsC};
        for (const QMatrix4x4& camera : cameras) {
            // The result can be empty, as the last check of the test shows, so it is tested before
            // it is dereferenced.
            const auto arrows = CellAxisArrows(view.m_lattice, camera.constData());
            ASSERT_TRUE(arrows);
            for (int axis = 0; axis < 3; ++axis) {
                SCOPED_TRACE(axis);
                // One rod is enough for an axis, as only its direction is used.
                const RodAxis rod = AxisOfRod(*rods[axis]->GetHead());
                // mapVector leaves out the translation, and normalizing takes away the length of
                // the edge, so cells with a long c are compared by direction alone.
                const QVector3D along =
                    camera
                        .mapVector(QVector3D(rod.end[0] - rod.start[0], rod.end[1] - rod.start[1],
                                             rod.end[2] - rod.start[2]))
                        .normalized();
                const TriadArrow& arrow = (*arrows)[axis];
                EXPECT_NEAR(arrow.x, along.x(), 1e-4);
                EXPECT_NEAR(arrow.y, along.y(), 1e-4);
                EXPECT_NEAR(arrow.towardsViewer, along.z(), 1e-4);
            }
            // The arrows are unit vectors, so their dot product is the cosine of the angle: a
            // product of -0.5 gives 120 degrees. The depth part must be included, or the angle
            // would be the one seen on the screen, which changes with the camera.
            auto angle = [&](int p, int q) {
                const TriadArrow &u = (*arrows)[p], &v = (*arrows)[q];
                const double cosine = u.x * v.x + u.y * v.y + u.towardsViewer * v.towardsViewer;
                return std::acos(cosine) * 180 / 3.141592653589793;
            };
            // By convention alpha lies between b and c, beta between a and c, and gamma between a
            // and b, hence the pairs of axis numbers 1 2, 0 2 and 0 1.
            EXPECT_NEAR(angle(1, 2), row.alpha, 1e-3);
            EXPECT_NEAR(angle(0, 2), row.beta, 1e-3);
            EXPECT_NEAR(angle(0, 1), row.gamma, 1e-3);
        }
    }
    EXPECT_EQ(cells, 14);
    CLattice none; // no cell yet, as before the first structure
    EXPECT_FALSE(CellAxisArrows(none, cameras[0].constData()));
}

namespace {

struct Sphere {
    AtomRef::List list;
    double x, y, z;
};

// The index in labelled counts within one list, lattice or site, in the order the atoms are given.
// The labels are expected in the same order as labelled.
struct LabelCase {
    const char* what;
    std::vector<Sphere> atoms; // lattice atoms of radius 0.1, site atoms of radius 0.05
    bool largeAtoms;
    std::vector<AtomRef> labelled;
};

// The eye is 10 units in front of the origin, looking down -z.
const LabelCase kLabelCases[] = {
    {"an atom right behind another",
     {{AtomRef::Lattice, 0, 0, 0}, {AtomRef::Lattice, 0, 0, -0.5}},
     true,
     {{AtomRef::Lattice, 0}}},
    {"an atom behind another, its middle covered",
     {{AtomRef::Lattice, 0, 0, 0}, {AtomRef::Lattice, 0.08, 0, -0.5}},
     true,
     {{AtomRef::Lattice, 0}}},
    {"an atom behind another, its middle seen",
     {{AtomRef::Lattice, 0, 0, 0}, {AtomRef::Lattice, 0.15, 0, -0.5}},
     true,
     {{AtomRef::Lattice, 0}, {AtomRef::Lattice, 1}}},
    {"the same atoms drawn small",
     {{AtomRef::Lattice, 0, 0, 0}, {AtomRef::Lattice, 0.08, 0, -0.5}},
     false,
     {{AtomRef::Lattice, 0}, {AtomRef::Lattice, 1}}},
    {"a site atom in front of a lattice atom",
     {{AtomRef::Lattice, 0, 0, 0}, {AtomRef::Site, 0, 0, 0.3}},
     true,
     {{AtomRef::Site, 0}}},
    {"an atom behind the eye",
     {{AtomRef::Lattice, 0, 0, 0}, {AtomRef::Lattice, 0, 0.5, 12}},
     true,
     {{AtomRef::Lattice, 0}}},
};

} // namespace

// A middle is covered when the line from the eye to it passes through a nearer sphere. With the
// eye at z = 10, the line to (0.08, 0, -0.5) crosses z = 0 at 0.08 * 10 / 10.5 = 0.076, inside the
// radius 0.1. From x = 0.15 it crosses at 0.143, outside. Drawn small, the front sphere no longer
// reaches 0.076.
TEST(OverlayContent, OnlyAtomsWhoseMiddleIsSeenAreLabelled) {
    QMatrix4x4 projection, modelView;
    // Ten degrees seen from 10 units away show about 0.87 to each side of the origin, so the atoms
    // in front of the eye are inside the picture and only covering can hide them.
    projection.perspective(10, 1, 1, 101);
    modelView.translate(0, 0, -10);
    for (const LabelCase& c : kLabelCases) {
        SCOPED_TRACE(c.what);
        CLattice lattice;
        lattice.m_latticeRadius = 0.1;
        lattice.m_siteRadius = 0.05;
        // With this site type the site atoms are labelled T, which the check of the text relies
        // on.
        lattice.m_siteType = 3;
        for (const Sphere& s : c.atoms)
            (s.list == AtomRef::Lattice ? lattice.m_latticeAtoms : lattice.m_siteAtoms)
                .Append(new CAtom(CPos(s.x, s.y, s.z)));
        // The values go by position, so a field added in the middle of FrameInput would shift
        // those after it. Only largeAtoms changes from case to case; the camera is filled in
        // below.
        FrameInput frame{lattice, kStartMaterials, {0, 0, 1}, 5,     c.largeAtoms, false, false,
                         true,    false,           false,     false, true,         {}};
        // QMatrix4x4 keeps its floats by columns, as OpenGL does, so the sixteen values are copied
        // without transposing.
        std::memcpy(frame.camera.projection, projection.constData(), sizeof(float[16]));
        std::memcpy(frame.camera.modelView, modelView.constData(), sizeof(float[16]));
        const int viewport[4] = {0, 0, 400, 400};
        std::memcpy(frame.camera.viewport, viewport, sizeof viewport);

        const std::vector<AtomLabel> labels = VisibleAtomLabels(frame);
        // Must stop the test on a mismatch, as the loop uses the same index in both lists.
        ASSERT_EQ(labels.size(), c.labelled.size());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const AtomRef& want = c.labelled[i];
            const Sphere* s = nullptr;
            int index = 0;
            // index++ runs only when the list matches, so atoms of the other list are not counted.
            // Looking for site 0 behind a lattice atom, the lattice atom is passed over with index
            // still 0.
            for (const Sphere& atom : c.atoms)
                if (atom.list == want.list && index++ == want.index)
                    s = &atom;
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(labels[i].text, want.list == AtomRef::Lattice ? "L" : "T");
            // On the atom's middle: the projection of its centre.
            const QVector3D at = (projection * modelView).map(QVector3D(s->x, s->y, s->z));
            // map divides by w, giving -1 to 1 across the picture, and (v + 1) * 200 spreads that
            // over the 400 pixels: the origin lands at 200, and the atom at x = 0.15, z = -0.5 at
            // about 232.7. The y value is not flipped, so labels are measured from the bottom.
            EXPECT_NEAR(labels[i].at.x(), (at.x() + 1) * 200, 1e-3);
            EXPECT_NEAR(labels[i].at.y(), (at.y() + 1) * 200, 1e-3);
        }
    }
}
