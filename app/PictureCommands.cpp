/*
 * Draws the lattice view into an image and hands it to a file or to the clipboard. Both commands
 * measure the view in device pixels and go through RenderPicture, where a null image means failure
 * and comes with the error text to show. Saving asks for the options first and the file name
 * second; cancelling either dialog ends it before anything is drawn.
 */
#include "PictureCommands.h"

#include "LatticeView.h"
#include "ModelTexts.h"
#include "PictureFile.h"
#include "PictureRender.h"
#include "SavePictureDlg.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

// The context of the commands' texts in the translations.
struct PictureCommands {
    Q_DECLARE_TR_FUNCTIONS(PictureCommands)
};

// A widget's size is in logical pixels: 800 by 600 at a ratio of 1.5 gives 1200 by 900.
QSize ViewPixels(const CLatticeView& view) {
    return view.size() * view.devicePixelRatioF();
}

// "Sodium chloride" gives "Sodium chloride.png" in the home folder, named in
// the interface's language.
QString SuggestedName(const CLatticeView& view) {
    QString name = CatalogueText(view.m_lattice.m_name);
    // A slash left in the name would read as a folder separator in the path below.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (name.isEmpty())
        name = QStringLiteral("Orbilite");
    return QDir::home().filePath(name + QStringLiteral(".png"));
}

} // namespace

void SavePicture(QWidget* parent, CLatticeView& view) {
    CSavePictureDlg dialog(parent, ViewPixels(view));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString path = QFileDialog::getSaveFileName(
        parent, PictureCommands::tr("Save Picture"), SuggestedName(view),
        PictureCommands::tr("PNG picture (*.png);;JPEG picture (*.jpg *.jpeg)"));
    if (path.isEmpty())
        return;
    // The suffix goes on first, because the alpha check below is given the completed path.
    if (!IsPictureFileName(path))
        path += QStringLiteral(".png");
    PictureRequest request = dialog.Request();
    request.transparent = request.transparent && PictureFileKeepsAlpha(path);
    const PictureResult picture = RenderPicture(view, request);
    // A failed render skips the write, so one message box serves both failures.
    const QString error =
        picture.image.isNull() ? picture.error : WritePictureFile(picture.image, path);
    if (!error.isEmpty())
        QMessageBox::warning(parent, PictureCommands::tr("Save Picture"),
                             PictureCommands::tr("The picture was not saved.\n\n%1").arg(error));
}

void CopyPicture(QWidget* parent, CLatticeView& view) {
    PictureRequest request;
    request.pixels = ViewPixels(view);
    const PictureResult picture = RenderPicture(view, request);
    if (picture.image.isNull()) {
        QMessageBox::warning(
            parent, PictureCommands::tr("Copy Picture"),
            PictureCommands::tr("The picture was not copied.\n\n%1").arg(picture.error));
        return;
    }
    QGuiApplication::clipboard()->setImage(picture.image);
}
