// File > Export Structure... in the window, and the window that the command
// line's structure and options open.
#include "AppFixture.h"
#include "ExpectedCatalogue.h"

#include "Catalogue.h"
#include "Material.h"
#include "StartupRequest.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>

namespace {

constexpr int kExportStructure = 32834;

// Runs open; each modal dialog that shows meanwhile goes to answer, which must
// close it. Answers run from the event loop, outside the poll, so that a dialog
// that opens another is answered too; one still open after ten seconds is
// rejected, so a test cannot hang.
void AnswerModals(const std::function<void()>& open, const std::function<void(QWidget&)>& answer) {
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(20);
    QPointer<QDialog> answering;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal)
            return;
        if (clock.elapsed() > 10000) {
            modal->reject();
        } else if (modal != answering) {
            answering = modal;
            QTimer::singleShot(0, modal, [&answer, modal] { answer(*modal); });
        }
    });
    poll.start();
    open();
}

// The dialog's Save button.
void Save(QFileDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Save)->click();
}

// The file's name as the user types it into the name field.
void TypeName(QFileDialog& dialog, const QString& path) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
}

// The user's steps in the dialog: a type chosen from the list with the arrow
// keys, a name typed, Save.
void ChooseFile(QFileDialog& dialog, int filter, const QString& path) {
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->currentIndex(), 0);
    for (int i = 0; i < filter; ++i)
        QTest::keyClick(types, Qt::Key_Down);
    ASSERT_EQ(types->currentIndex(), filter);
    TypeName(dialog, path);
    Save(dialog);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const CatalogueRow& Row(const char* entry) {
    for (const CatalogueRow& row : kCatalogue)
        if (std::strcmp(row.entry, entry) == 0)
            return row;
    throw std::runtime_error(entry);
}

} // namespace

using StructureExportTest = FrameTest;

// The elements and compounds name every atom's element; the bare lattices and
// the close packings do not, so there the command is greyed out and its key idle.
TEST_F(StructureExportTest, AvailableForTheElementsAndCompoundsOnly) {
    QAction* command = Frame()->Action(kExportStructure);
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(command->isEnabled()); // primitive cubic at start
    for (const ExpectedStructure& s : ExpectedCatalogue()) {
        SCOPED_TRACE(s.entry);
        Trigger(QString::fromLatin1(s.entry));
        EXPECT_EQ(command->isEnabled(), s.id >= 32794 && s.id <= 32821);
    }
    // The update handler runs again as the menu opens.
    Trigger(QStringLiteral("LoadCopper"));
    command->setEnabled(false);
    QMenu* file = Frame()->menuBar()->actions().front()->menu();
    ASSERT_NE(file, nullptr);
    emit file->aboutToShow();
    EXPECT_TRUE(command->isEnabled());
}

// What the dialog's name asks for is written; a bare name takes the chosen type's
// suffix, POSCAR keeps its bare name. The block on show still gives one cell.
TEST_F(StructureExportTest, WritesTheFileThatTheDialogNames) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Trigger(QStringLiteral("LoadSodiumChloride"));
    Click(Panel().m_chkMultipleCells);
    ASSERT_EQ(View().m_multipleCells, 1);
    const struct {
        int filter; // 0 CIF, 1 extended XYZ, 2 POSCAR
        const char* typed;
        const char* written;
        const char* start;
    } cases[] = {
        {0, "nacl", "nacl.cif", "#\\#CIF_1.1\n# Sodium chloride: the model that Orbilite"},
        {1, "nacl", "nacl.xyz", "8\nLattice=\"5.62780000 0.00000000 0.00000000 "},
        {0, "typed.xyz", "typed.xyz", "8\nLattice="},
        {2, "POSCAR", "POSCAR", "Sodium chloride: the model that Orbilite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        QString title;
        AnswerModals([&] { Trigger(QStringLiteral("command32834")); },
                     [&](QWidget& modal) {
                         if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) {
                             title = dialog->windowTitle();
                             ChooseFile(*dialog, c.filter,
                                        folder.filePath(QString::fromLatin1(c.typed)));
                         } else if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
                             ADD_FAILURE() << "unexpected message: " << box->text().toStdString();
                             box->reject();
                         }
                     });
        EXPECT_EQ(title, QStringLiteral("Export Structure"));
        const QByteArray written = Contents(folder.filePath(QString::fromLatin1(c.written)));
        EXPECT_TRUE(written.startsWith(c.start)) << written.left(120).toStdString();
    }
    QStringList files = QDir(folder.path()).entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files, (QStringList{"POSCAR", "nacl.cif", "nacl.xyz", "typed.xyz"}));
    // The CIF of the block holds the one cell: eight atom sites.
    const QString cif = QString::fromLatin1(Contents(folder.filePath(QStringLiteral("nacl.cif"))));
    const QRegularExpression site(QStringLiteral("^(Cl|Na)\\d+ +(Cl|Na) "),
                                  QRegularExpression::MultilineOption);
    EXPECT_EQ(cif.count(site), 8) << cif.toStdString();
}

// A file that cannot be written is named in a message with the reason, and
// nothing is left in its place.
TEST_F(StructureExportTest, SaysWhichFileCouldNotBeWrittenAndWhy) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Trigger(QStringLiteral("LoadCesiumChloride"));
    const QString path = folder.filePath(QStringLiteral("blocker/cscl.cif"));
    QString message;
    AnswerModals([&] { Trigger(QStringLiteral("command32834")); },
                 [&](QWidget& modal) {
                     if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) {
                         TypeName(*dialog, path);
                         Save(*dialog);
                     } else if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
                         message = box->text();
                         box->accept();
                     }
                 });
    ASSERT_FALSE(message.isEmpty()) << "no message box";
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Not a directory"))) << message.toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"blocker"});
}

// The command line's structure and options, carried out on the opened window as
// the menus and the panel would.
TEST_F(StructureExportTest, StartupRequestOpensTheWindowAsAsked) {
    StartupRequest request;
    request.structure = &Row("LoadZincSulfideII");
    request.block = true;
    request.orientationCommand = 32775; // Vertex
    request.scheme = 4;                 // Copper and gold
    request.quality = 9;
    ApplyStartupRequest(*Frame(), request);

    EXPECT_EQ(View().m_lattice.m_name, L"Zinc sulfide II");
    EXPECT_EQ(Panel().m_stcName->text(), QStringLiteral("Zinc sulfide II"));
    EXPECT_EQ(View().m_multipleCells, 1);
    EXPECT_TRUE(Panel().m_chkMultipleCells->isChecked());
    EXPECT_EQ(View().m_lattice.m_latticeAtoms.GetCount(), 8u * 9u); // the block's lattice points
    EXPECT_EQ(View().m_colorScheme, 3);
    Material expected[kMaterialCount];
    std::copy(std::begin(kStartMaterials), std::end(kStartMaterials), std::begin(expected));
    ApplyColorScheme(expected, 3);
    EXPECT_EQ(std::memcmp(&View().m_materials[kLatticeAtomMaterial],
                          &expected[kLatticeAtomMaterial], sizeof(Material)),
              0);
    EXPECT_EQ(View().m_quality, 9);
    EXPECT_TRUE(Frame()->Action(kExportStructure)->isEnabled());
    const std::vector<double> asked(View().m_presetAngles, View().m_presetAngles + 3);
    Trigger(QStringLiteral("command32774")); // Home, then Vertex from the menu
    Trigger(QStringLiteral("command32775"));
    EXPECT_EQ(asked, std::vector<double>(View().m_presetAngles, View().m_presetAngles + 3));

    // A request of nothing leaves the window as it starts; the block is not toggled off.
    const int scheme = View().m_colorScheme;
    ApplyStartupRequest(*Frame(), StartupRequest());
    EXPECT_EQ(View().m_lattice.m_name, L"Zinc sulfide II");
    EXPECT_EQ(View().m_multipleCells, 1);
    EXPECT_EQ(View().m_colorScheme, scheme);
    request.structure = nullptr;
    request.orientationCommand.reset();
    ApplyStartupRequest(*Frame(), request);
    EXPECT_EQ(View().m_multipleCells, 1);
}
