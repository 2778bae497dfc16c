/*
 * Builds the rows of a colour key from the state of a frame and paints them as a box near the top
 * left corner. PaintLegend collects the rows with LegendEntries and takes the finished picture
 * from CachedLegend, which calls DrawLegend again only when the rows, the unit or the font differ
 * from last time. LayOut measures the box for both DrawLegend and LegendRect, so the rectangle
 * reported is the size of the image painted. Lengths are constants in logical pixels times unit,
 * which turns them into frame pixels.
 */
#include "LegendOverlay.h"

#include "AtomRole.h"
#include "FrameInput.h"
#include "MillerPlaneName.h"
#include "OverlayStyle.h"
#include "RenderSteps.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The context of the legend's texts in the translations.
struct LegendTexts {
    // Gives the struct a static tr() without making it a QObject. The name in brackets is the
    // context under which translations are looked up, so changing it would lose the existing ones.
    Q_DECLARE_TR_FUNCTIONS(LegendOverlay)
};

// Sizes in logical pixels of the view.
constexpr double kMargin = 8;     // from the corner of the picture
constexpr double kPadding = 6;    // inside the box
constexpr double kTextSize = 12;  // pixels
constexpr double kSwatchGap = 6;  // between swatch and text
constexpr double kRowSpacing = 3; // between rows

// Channels run from 0 to 1, and the colour is opaque.
QColor ColourOfRgb(const float rgb[3]) {
    return QColor::fromRgbF(rgb[0], rgb[1], rgb[2]);
}

LegendEntry Sphere(const Material& material, const QString& text) {
    return {LegendEntry::Swatch::Sphere, ColourOf(material), text};
}

// The layout of the box: its size and the height of a row, in frame pixels.
struct LegendLayout {
    QSizeF box;
    double row;
    double swatch;
};

// Needs at least one entry; both ways into it turn an empty list away first. With unit 1, two
// rows, a text height of 15 and a widest text of 80, the swatch is 12, the width 12 + 12 + 6 + 80
// = 110 and the height 12 + 30 + 3 = 45.
LegendLayout LayOut(const std::vector<LegendEntry>& entries, const QFont& font, double unit) {
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const LegendEntry& entry : entries)
        widest = std::max(widest, metrics.horizontalAdvance(entry.text));
    LegendLayout layout;
    layout.row = metrics.height();
    layout.swatch = std::round(layout.row * 0.8);
    // Taken as a double because the gaps below are rows - 1, and the size itself is unsigned.
    const double rows = double(entries.size());
    layout.box = QSizeF(2 * kPadding * unit + layout.swatch + kSwatchGap * unit + widest,
                        2 * kPadding * unit + rows * layout.row + (rows - 1) * kRowSpacing * unit);
    return layout;
}

// Each shape is inset by half its pen's width, since a stroke straddles its path and would
// otherwise spill out of the square.
void PaintSwatch(QPainter& painter, const LegendEntry& entry, const QRectF& square, double unit) {
    const QColor outline(40, 40, 40);
    switch (entry.swatch) {
    case LegendEntry::Swatch::Sphere:
        painter.setPen(QPen(outline, unit));
        painter.setBrush(entry.colour);
        painter.drawEllipse(square.adjusted(unit / 2, unit / 2, -unit / 2, -unit / 2));
        break;
    case LegendEntry::Swatch::Ring:
        painter.setPen(QPen(entry.colour, 2 * unit));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(square.adjusted(unit, unit, -unit, -unit));
        break;
    case LegendEntry::Swatch::Line: {
        const double y = square.center().y();
        painter.setPen(QPen(outline, 5 * unit, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(square.left(), y), QPointF(square.right(), y));
        painter.setPen(QPen(entry.colour, 3 * unit, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(square.left() + unit, y), QPointF(square.right() - unit, y));
        break;
    }
    }
}

// The legend drawn into an image of its own size.
QImage DrawLegend(const std::vector<LegendEntry>& entries, double unit) {
    const QFont font = OverlayFont(kTextSize, unit);
    const LegendLayout layout = LayOut(entries, font, unit);
    // toSize rounds to the nearest pixel, so a width of 110.4 becomes 110; the extra pixel keeps
    // the box's far edges from being cut off.
    QImage image(layout.box.toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and those outside the rounded corners are never
    // painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60, 200), unit));
    painter.setBrush(QColor(255, 255, 255, 215));
    const QRectF box(QPointF(0, 0), layout.box);
    painter.drawRoundedRect(box.adjusted(unit / 2, unit / 2, -unit / 2, -unit / 2), 4 * unit,
                            4 * unit);
    painter.setFont(font);
    double top = kPadding * unit;
    const double left = kPadding * unit;
    for (const LegendEntry& entry : entries) {
        // Centres the swatch in the row: 15 high with a swatch of 12 leaves 1.5 above and below.
        const QRectF square(left, top + (layout.row - layout.swatch) / 2, layout.swatch,
                            layout.swatch);
        PaintSwatch(painter, entry, square, unit);
        // PaintSwatch leaves its own pen set, so the text's pen is chosen again for every row.
        painter.setPen(Qt::black);
        const QRectF text(left + layout.swatch + kSwatchGap * unit, top,
                          layout.box.width() - left - layout.swatch, layout.row);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, entry.text);
        top += layout.row + kRowSpacing * unit;
    }
    return image;
}

// The last legend drawn, kept while neither its rows nor its size nor the
// font change: the text is drawn once, not in every frame of a spin. Painting
// happens on the GUI thread alone. The font is kept by its key: a QFont must
// not outlive the application, and this outlives it.
struct LegendCache {
    std::vector<LegendEntry> entries;
    double unit = 0;
    QString font;
    QImage image;
};

// The reference is to the one static image, which the next call with other arguments replaces. The
// null test makes the first call draw.
const QImage& CachedLegend(const std::vector<LegendEntry>& entries, double unit) {
    static LegendCache cache;
    const QString font = OverlayFont(kTextSize, unit).key();
    if (cache.image.isNull() || cache.entries != entries || cache.unit != unit ||
        cache.font != font) {
        cache.entries = entries;
        cache.unit = unit;
        cache.font = font;
        cache.image = DrawLegend(entries, unit);
    }
    return cache.image;
}

} // namespace

// Reads the marks already on the atoms and changes nothing. Rows are added only for what the frame
// holds, so the result may be empty.
std::vector<LegendEntry> LegendEntries(const FrameInput& frame) {
    const CLattice& lattice = frame.lattice;
    const Material* materials = frame.materials;
    std::vector<LegendEntry> entries;

    // The atoms on the Miller plane's layer are drawn in its colour, whatever else marks them.
    bool unmarked = false;
    int layerOf[6] = {0, 0, 0, 0, 0, 0}; // by plane mark 1 to 5: the layer shown, 0 none
    for (const CAtom* atom : lattice.m_latticeAtoms) {
        if (atom->m_onMillerPlane)
            continue;
        // Layer 0 means on no shown plane, whatever m_plane says.
        if (atom->m_planeLayer == 0)
            unmarked = true;
        else if (atom->m_plane >= 1 && atom->m_plane <= 5)
            layerOf[atom->m_plane] = atom->m_planeLayer;
    }
    if (unmarked)
        entries.push_back(Sphere(materials[kLatticeAtomMaterial], LatticeAtomRole(lattice).Name()));
    // Also false when there are no site atoms, so an empty list gives no row.
    const bool siteAtomsOffThePlane =
        std::any_of(lattice.m_siteAtoms.begin(), lattice.m_siteAtoms.end(),
                    [](const CAtom* atom) { return !atom->m_onMillerPlane; });
    if (lattice.m_siteType != 0 && siteAtomsOffThePlane)
        entries.push_back(Sphere(materials[kSiteAtomMaterial], SiteAtomRole(lattice).Name()));
    // The materials of planes 1 to 4 must stay consecutive: plane 3 takes kPlane1Material + 2.
    for (int plane = 1; plane <= 4; ++plane)
        if (layerOf[plane])
            entries.push_back(
                Sphere(materials[kPlane1Material + plane - 1],
                       LegendTexts::tr("plane %1 (layer %2)").arg(plane).arg(layerOf[plane])));
    // Mark 5 stands for several planes at once, so its layer only tells that such an atom exists
    // and is left out of the text.
    if (layerOf[5])
        entries.push_back(
            Sphere(materials[kManyPlanesMaterial], LegendTexts::tr("on two or more planes")));
    if (const FrameMillerPlane& miller = frame.millerPlane; miller.shown)
        entries.push_back(Sphere(materials[kMillerPlaneMaterial],
                                 LegendTexts::tr("%1 plane, layer %2")
                                     .arg(MillerPlaneName(miller.indices, miller.fourIndex))
                                     .arg(miller.layer)));
    // The ring takes the site atoms' colour even when the frame has no site atoms.
    if (frame.showHighlight && !lattice.m_latticeAtoms.IsEmpty())
        entries.push_back({LegendEntry::Swatch::Ring, ColourOf(materials[kSiteAtomMaterial]),
                           LegendTexts::tr("highlight (origin corner)")});
    // As DrawSiteLines draws them.
    if (frame.sitesFilled && frame.closePacked) {
        // Site type 2 is the octahedral one; every other type is named a tetrahedron.
        const QString edges = lattice.m_siteType == 2 ? LegendTexts::tr("octahedron edges")
                                                      : LegendTexts::tr("tetrahedron edges");
        if (frame.showAxes && !lattice.m_siteAxes.IsEmpty())
            entries.push_back({LegendEntry::Swatch::Line, ColourOfRgb(kSiteAxisColour),
                               LegendTexts::tr("site axes")});
        if (frame.showEdges && !lattice.m_siteEdges.IsEmpty())
            entries.push_back({LegendEntry::Swatch::Line, ColourOfRgb(kSiteEdgeColour), edges});
    }
    return entries;
}

// Must round the margin as PaintLegend does and add the same extra pixel as DrawLegend, or the
// rectangle would no longer match the picture. No entries give a null rectangle.
QRect LegendRect(const std::vector<LegendEntry>& entries, double unit) {
    if (entries.empty())
        return {};
    const LegendLayout layout = LayOut(entries, OverlayFont(kTextSize, unit), unit);
    const int margin = int(std::lround(kMargin * unit));
    return QRect(QPoint(margin, margin), layout.box.toSize() + QSize(1, 1));
}

// The rows are collected anew for each frame, and the cache compares them to decide whether the
// text must be drawn again. An empty list returns before the cache, since LayOut needs a row.
void PaintLegend(QPainter& painter, const FrameInput& frame, double unit) {
    const std::vector<LegendEntry> entries = LegendEntries(frame);
    if (entries.empty())
        return;
    const int margin = int(std::lround(kMargin * unit));
    painter.drawImage(QPoint(margin, margin), CachedLegend(entries, unit));
}
