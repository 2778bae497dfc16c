/*
 * Sets up a local view from command-line options, renders it and writes the file, turning either
 * failure into a line on stderr and exit status 1. The structure is loaded before the orientation,
 * colours and quality, so that these act on the loaded view. An orientation, scheme or quality not
 * given leaves what the view already has.
 */
#include "PictureExport.h"

#include "Catalogue.h"
#include "LatticeView.h"
#include "Material.h"
#include "PictureFile.h"
#include "PictureRender.h"
#include "StartupRequest.h"

#include <QString>

#include <cstdio>
#include <iterator>

namespace {

// The Rotation menu's presets by their commands, as the command line names them.
struct Orientation {
    int command;
    void (CLatticeView::*preset)();
};
const Orientation kOrientations[] = {
    {32774, &CLatticeView::SetHomeOrientation},
    {32775, &CLatticeView::SetVertexOrientation},
    {32776, &CLatticeView::SetVertexForwardOrientation},
    {32777, &CLatticeView::SetEdgeOrientation},
};

void Fail(const QString& message) {
    std::fprintf(stderr, "orbilite: %s\n", message.toLocal8Bit().constData());
}

} // namespace

int ExportPicture(const StartupRequest& request) {
    CLatticeView view;
    // The block first: loading a structure builds it as the block box says.
    view.m_multipleCells = request.block ? 1 : 0;
    RunCatalogueEntry(view, request.structure ? *request.structure : kCatalogue[0]);
    // Command 32775, for example, calls SetVertexOrientation; a number that is not in the table
    // changes nothing.
    if (request.orientationCommand)
        for (const Orientation& o : kOrientations)
            if (o.command == *request.orientationCommand)
                (view.*o.preset)();
    if (request.scheme) {
        // The request counts schemes from 1 and the view from 0, so 3 becomes 2; the materials are
        // then updated in a separate call.
        view.m_colorScheme = *request.scheme - 1;
        ApplyColorScheme(view.m_materials, view.m_colorScheme);
    }
    if (request.quality)
        view.m_quality = *request.quality;
    // The look of presentation mode, for a slide.
    view.m_presentation = request.presentation ? 1 : 0;

    PictureRequest picture;
    picture.pixels = QSize(request.imageWidth, request.imageHeight);
    picture.transparent = request.transparent;
    // Zero is passed on when no resolution was asked for.
    picture.dotsPerInch = request.dotsPerInch.value_or(0);
    const PictureResult drawn = RenderPicture(view, picture);
    if (drawn.image.isNull()) {
        Fail(drawn.error);
        return 1;
    }
    const QString error =
        WritePictureFile(drawn.image, QString::fromStdString(request.exportImage));
    if (!error.isEmpty()) {
        Fail(QStringLiteral("cannot write ") + error);
        return 1;
    }
    return 0;
}
