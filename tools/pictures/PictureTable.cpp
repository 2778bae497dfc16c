#include "PictureTable.h"

// The Properties sheet shows a picture unscaled in a box of about 290 x 240
// pixels: one wider than the box is cropped about its centre, one only taller
// shows its top rows. The sizes mix all four cases on purpose: smaller than the
// box, larger both ways, wider only and taller only.
const std::vector<MineralPicture>& MineralPictures() {
    static const std::vector<MineralPicture> pictures{
        // Smaller than the box.
        {"Aluminum.jpg", "Aluminum", "Al", SolidKind::Cube, QColor(196, 201, 208), Finish::Metallic,
         QSize(240, 200)},
        {"Copper.jpg", "Copper", "Cu", SolidKind::Cube, QColor(196, 112, 60), Finish::Metallic,
         QSize(220, 180)},
        {"Talc.jpg", "Talc", "Mg\u2083Si\u2084O\u2081\u2080(OH)\u2082", SolidKind::Tablet,
         QColor(196, 226, 184), Finish::Pearly, QSize(250, 190)},
        {"Silicon.jpg", "Silicon", "Si", SolidKind::Octahedron, QColor(92, 98, 112),
         Finish::Metallic, QSize(230, 200)},
        // Larger than the box both ways.
        {"Diamond.jpg", "Diamond", "C", SolidKind::Octahedron, QColor(222, 238, 248),
         Finish::Transparent, QSize(480, 400)},
        {"Gold.jpg", "Gold", "Au", SolidKind::Octahedron, QColor(230, 180, 52), Finish::Metallic,
         QSize(400, 330)},
        {"Halite.jpg", "Halite", "NaCl", SolidKind::Cube, QColor(232, 232, 228), Finish::Vitreous,
         QSize(480, 400)},
        {"Fluorite.jpg", "Fluorite", "CaF\u2082", SolidKind::Cube, QColor(146, 84, 190),
         Finish::Vitreous, QSize(420, 360)},
        // Wider than the box only.
        {"Pyrite.jpg", "Pyrite", "FeS\u2082", SolidKind::Pyritohedron, QColor(206, 180, 96),
         Finish::Metallic, QSize(420, 200)},
        {"NickelArsenide.jpg", "Nickel arsenide", "NiAs (niccolite)", SolidKind::HexagonalBipyramid,
         QColor(204, 118, 96), Finish::Metallic, QSize(400, 210)},
        {"ZincSulfide.jpg", "Zinc sulfide", "ZnS (wurtzite)", SolidKind::CappedHexagonalPrism,
         QColor(140, 90, 48), Finish::Vitreous, QSize(440, 190)},
        // Taller than the box only.
        {"Huebnerite.jpg", "Huebnerite", "MnWO\u2084", SolidKind::MonoclinicPrism,
         QColor(150, 62, 36), Finish::Vitreous, QSize(220, 360)},
        {"RedSphalente.jpg", "Red sphalerite", "ZnS", SolidKind::Tetrahedron, QColor(170, 58, 30),
         Finish::Vitreous, QSize(240, 340)},
    };
    return pictures;
}
