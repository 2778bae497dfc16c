#include "StructureExportCommand.h"

#include "LatticeView.h"
#include "MainFrame.h"
#include "ModelTexts.h"
#include "StructureCell.h"
#include "StructureFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// The context of the commands' texts in the translations.
struct StructureExportCommand {
    Q_DECLARE_TR_FUNCTIONS(StructureExportCommand)
};

// Where the last export of this run went; the first goes to the working folder.
QString& LastFolder() {
    static QString folder;
    return folder;
}

QString FilterOf(const StructureFormatInfo& info) {
    QString filter = QStringLiteral("%1 (*.%2")
                         .arg(QString::fromUtf8(info.name), QString::fromLatin1(info.suffix));
    if (info.format == StructureFormat::Poscar)
        filter += QStringLiteral(" POSCAR");
    return filter + QLatin1Char(')');
}

// "Sodium chloride" as sodium-chloride, the file name the dialog suggests.
QString SuggestedName(const std::wstring& name) {
    QString file = QString::fromStdWString(name).toLower();
    file.replace(QLatin1Char(' '), QLatin1Char('-'));
    return file.isEmpty() ? QStringLiteral("structure") : file;
}

} // namespace

bool CanExportStructure(const CMainFrame& frame) {
    const CLatticeView* view = frame.LatticeView();
    return view && CellOfLattice(view->m_lattice, view->m_multipleCells).has_value();
}

void ExportStructure(CMainFrame& frame) {
    CLatticeView* view = frame.LatticeView();
    if (!view)
        return;
    const QString title = StructureExportCommand::tr("Export Structure");
    if (!CanExportStructure(frame)) { // the menu item is greyed out; a stray call says why
        QMessageBox::information(
            &frame, title,
            StructureExportCommand::tr(
                "%1 has no elements to write. Only the elements and compounds can be exported.")
                .arg(CatalogueText(view->m_lattice.m_name)));
        return;
    }

    const std::vector<StructureFormatInfo>& formats = StructureFormats();
    QStringList filters;
    for (const StructureFormatInfo& info : formats)
        filters << FilterOf(info);
    QFileDialog dialog(&frame, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // A name typed without a suffix gets the chosen format's; a POSCAR keeps its bare name.
    auto suffixFor = [&](const QString& filter) {
        const int i = int(filters.indexOf(filter));
        if (i < 0 || formats[std::size_t(i)].format == StructureFormat::Poscar)
            return QString();
        return QString::fromLatin1(formats[std::size_t(i)].suffix);
    };
    dialog.setDefaultSuffix(suffixFor(filters.constFirst()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& filter) { dialog.setDefaultSuffix(suffixFor(filter)); });
    dialog.setDirectory(LastFolder().isEmpty() ? QDir::currentPath() : LastFolder());
    dialog.selectFile(SuggestedName(view->m_lattice.m_name) + QStringLiteral(".cif"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString path = dialog.selectedFiles().constFirst();
    // The name decides where it names a format; otherwise the filter chosen does.
    StructureFormat format = formats.front().format;
    if (const std::optional<StructureFormat> named = FormatOfFileName(path.toStdString()))
        format = *named;
    else if (const int i = int(filters.indexOf(dialog.selectedNameFilter())); i >= 0)
        format = formats[std::size_t(i)].format;

    QString reason;
    if (SaveStructureFile(view->m_lattice, view->m_multipleCells, path, format, reason) !=
        StructureSaveResult::Saved) {
        QMessageBox::warning(&frame, title,
                             StructureExportCommand::tr("Orbilite could not write %1: %2.")
                                 .arg(QDir::toNativeSeparators(path), reason));
        return;
    }
    LastFolder() = QFileInfo(path).absolutePath();
}
