// The interface in German: the menus, the status bar and the panel as the
// main window builds them, the translation file complete for every text the
// program shows, and each German menu's mnemonics distinct.
#include "AppFixture.h"

#include "Catalogue.h"
#include "CommandTable.h"
#include "HelpDocument.h"
#include "InterfaceLanguage.h"
#include "Lattice.h"
#include "MenuTitles.h"
#include "Mnemonic.h"
#include "ModelTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <string>

namespace {

const QLocale kGerman(QLocale::German, QLocale::Germany);

// A new main window in German; English again after the test.
class GermanFrameTest : public FrameTest {
protected:
    void SetUp() override {
        RemoveSettings();
        ASSERT_TRUE(UseInterfaceLanguage(kGerman));
        Start();
    }
    void TearDown() override {
        FrameTest::TearDown();
        UseInterfaceLanguage(QLocale::c());
    }
};

QStringList MenuBarTitles(const CMainFrame& frame) {
    QStringList titles;
    for (const QAction* menu : frame.menuBar()->actions())
        titles << menu->text();
    return titles;
}

// Each menu whose items share a mnemonic, or have none: "<menu>: <item> / <item>".
QStringList MnemonicClashes(const QMenu& menu, const QString& path) {
    QStringList clashes;
    std::map<QChar, QString> taken;
    for (const QAction* item : menu.actions()) {
        if (item->isSeparator())
            continue;
        const QChar letter = Mnemonic(item->text());
        if (letter.isNull())
            clashes << path + QStringLiteral(": no mnemonic in ") + item->text();
        else if (!taken.emplace(letter, item->text()).second)
            clashes << path + QStringLiteral(": ") + taken[letter] + QStringLiteral(" / ") +
                           item->text();
        if (item->menu())
            clashes << MnemonicClashes(*item->menu(), path + QLatin1Char('|') + item->text());
    }
    return clashes;
}

// Alt and a letter opens a menu of the bar or works a panel control: in the
// window each letter may do one of them only.
QStringList WindowMnemonicClashes(const CMainFrame& frame) {
    QStringList texts;
    for (const QAction* title : frame.menuBar()->actions())
        texts << title->text();
    for (const QAbstractButton* control : frame.ControlPanel()->findChildren<QAbstractButton*>())
        texts << control->text();
    return ::MnemonicClashes(texts);
}

QStringList MenuBarMnemonicClashes(const CMainFrame& frame) {
    QMenu bar; // the menu bar's titles, as one menu of its own
    for (QAction* title : frame.menuBar()->actions())
        bar.addAction(title);
    return MnemonicClashes(bar, QStringLiteral("menu bar"));
}

// Readable in a failure's message.
std::string Lines(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')).toStdString();
}

// The German translation as the program loads it.
class GermanTranslation {
public:
    GermanTranslation() {
        m_loaded = m_translator.load(QStringLiteral(":/translations/orbilite_de.qm"));
    }
    bool Loaded() const { return m_loaded; }
    // The German of a text; empty where the file has none.
    QString Of(const char* context, const QString& english) const {
        return m_translator.translate(context, english.toUtf8().constData());
    }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace

TEST_F(GermanFrameTest, MenusStatusBarAndPanelAreGerman) {
    EXPECT_EQ(MenuBarTitles(*Frame()).join(QLatin1Char('|')).toStdString(),
              "&Datei|&Ansicht|D&rehung|&Gitter|Dichteste &Packungen|&Elemente|&Verbindungen|"
              "&Hilfe");
    const struct {
        const char* action;
        const char* text;
        const char* status;
    } commands[] = {
        {"command32768", "&Eigenschaften\tAlt+Eingabe",
         "Zeigt Bezeichnung, Struktur und Klassifikation des Gitters."},
        {"command32771", "&Einstellungen...\tStrg+P",
         "Legt das Farbschema des Gitters und die Darstellungsqualität fest."},
        {"LoadFaceCenteredCubic", "&Flächenzentriert",
         "Zeigt ein kubisch flächenzentriertes Gitter."},
        {"LoadSodiumChloride", "&Natriumchlorid", "Zeigt das Gitter von Natriumchlorid."},
    };
    for (const auto& c : commands) {
        const auto* action = Frame()->findChild<QAction*>(QString::fromLatin1(c.action));
        ASSERT_NE(action, nullptr) << c.action;
        EXPECT_EQ(action->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(action->statusTip(), QString::fromUtf8(c.status));
    }
    EXPECT_EQ(Frame()->Action(32770)->toolTip(), QStringLiteral("Vergrößern"));
    const auto* idle = Frame()->statusBar()->findChild<QLabel*>(QStringLiteral("idleMessage"));
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->text(), QStringLiteral("Drücken Sie F1, um Hilfe zu erhalten."));
    EXPECT_EQ(Panel().m_stcName->text(), QStringLiteral("Kubisch primitiv"));
    EXPECT_EQ(Panel().m_chkRods->text().remove(QLatin1Char('&')), QStringLiteral("Stäbe zeigen"));
    EXPECT_EQ(Panel().m_radPlanes->text().remove(QLatin1Char('&')), QStringLiteral("Gitterebenen"));
}

// A mnemonic picks one item: no two items of a menu, nor two menus of the bar,
// nor a menu and a control of the panel share one, in German as in English.
TEST_F(GermanFrameTest, NoTwoItemsOfAMenuShareAMnemonic) {
    for (const char* language : {"German", "English"}) {
        SCOPED_TRACE(language);
        if (language == std::string("English")) {
            UseInterfaceLanguage(QLocale::c());
            Start();
        }
        EXPECT_EQ(Lines(MenuBarMnemonicClashes(*Frame())), "");
        EXPECT_EQ(Lines(WindowMnemonicClashes(*Frame())), "");
    }
}

// Every text of the command table and of the catalogue has its German; a menu
// text keeps its key after a tab; every menu path is made of the known titles.
TEST(GermanTranslation, HasEveryCommandAndCatalogueText) {
    const GermanTranslation german;
    ASSERT_TRUE(german.Loaded());
    const QStringList titles = KnownMenuTitles();
    for (const CommandRow& row : CommandTable()) {
        SCOPED_TRACE(row.id);
        if (row.menuPath) {
            for (const QString& title : QString::fromUtf8(row.menuPath).split(QLatin1Char('|'))) {
                EXPECT_TRUE(titles.contains(title)) << title.toStdString();
                EXPECT_FALSE(german.Of("Menu", title).isEmpty()) << title.toStdString();
            }
        }
        for (const char* text : {row.text, row.status, row.tooltip}) {
            const QString english = QString::fromUtf8(text);
            if (english.isEmpty())
                continue;
            const QString translated = german.Of("Command", english);
            EXPECT_FALSE(translated.isEmpty()) << english.toStdString();
            EXPECT_EQ(translated.contains(QLatin1Char('\t')), english.contains(QLatin1Char('\t')))
                << translated.toStdString();
        }
    }
    for (const CatalogueRow& row : kCatalogue) {
        SCOPED_TRACE(row.entry);
        for (const wchar_t* text : {row.name, row.mineral, row.structure, row.caption}) {
            const QString english = QString::fromWCharArray(text);
            EXPECT_TRUE(english.isEmpty() || !german.Of("Catalogue", english).isEmpty())
                << english.toStdString();
        }
        // A label's word is translated; its element stays ("Kation (Na)").
        for (const wchar_t* label : {row.latticeLabel, row.siteLabel}) {
            const QString english = QString::fromWCharArray(label);
            const QString word = english.section(QLatin1Char(' '), 0, 0);
            EXPECT_TRUE(english.isEmpty() || !german.Of("Catalogue", word).isEmpty())
                << english.toStdString();
        }
    }
}

// The Bravais lattice of every catalogue row and every fill of every kind of
// site, as the Properties sheet shows them.
TEST(GermanTranslation, HasEveryClassificationText) {
    const GermanTranslation german;
    ASSERT_TRUE(german.Loaded());
    CLattice lattice;
    for (const CatalogueRow& row : kCatalogue) {
        lattice.m_system = row.system;
        lattice.m_centering = row.centering;
        const QString english = QString::fromStdWString(lattice.GetShownLatticeText());
        EXPECT_FALSE(german.Of("Classification", english).isEmpty()) << english.toStdString();
    }
    for (int type = 1; type <= 3; ++type) {
        for (int fill = 1; fill <= 4; ++fill) {
            lattice.m_siteType = type;
            lattice.m_siteFill = fill;
            const QString english = QString::fromStdWString(lattice.GetSiteText());
            EXPECT_FALSE(german.Of("Classification", english).isEmpty()) << english.toStdString();
        }
    }
}

// The file the build compiles: every text translated, none left over that the
// sources no longer have (lupdate keeps those as "vanished" or "obsolete").
TEST(GermanTranslation, FileHasNoUnfinishedOrLeftOverTexts) {
    QFile file(QStringLiteral(ORBILITE_TRANSLATIONS_DIR "/orbilite_de.ts"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader ts(&file);
    QString source;
    int messages = 0;
    QStringList unfinished;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (ts.name() == QLatin1String("source")) {
            source = ts.readElementText();
        } else if (ts.name() == QLatin1String("translation")) {
            ++messages;
            const QString type = ts.attributes().value(QStringLiteral("type")).toString();
            if (!type.isEmpty())
                unfinished << type + QStringLiteral(": ") + source;
        }
    }
    EXPECT_FALSE(ts.hasError()) << ts.errorString().toStdString();
    EXPECT_GT(messages, 300);
    EXPECT_EQ(Lines(unfinished), "");
}

// In German, F1 opens the German edition of the help beside the program. It
// has every section and anchor of the English one, so that the contents and
// the links into it lead where they do in English.
TEST_F(GermanFrameTest, HelpIsTheGermanEditionWithEverySection) {
    const QString german = HelpDocumentPath();
    EXPECT_EQ(QFileInfo(german).fileName(), QStringLiteral("index.de.html"));
    const QString english = QFileInfo(german).dir().filePath(QStringLiteral("index.html"));
    const auto read = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll());
    };
    const QString de = read(german), en = read(english);
    EXPECT_TRUE(de.contains(QStringLiteral("<html lang=\"de\">")));
    EXPECT_TRUE(de.contains(QStringLiteral("<h1>Orbilite-Hilfe</h1>")));
    const auto ids = [](const QString& html) {
        static const QRegularExpression id(QStringLiteral(" id=\"([^\"]+)\""));
        QStringList found;
        for (const QRegularExpressionMatch& m : id.globalMatch(html))
            found << m.captured(1);
        return found;
    };
    EXPECT_EQ(Lines(ids(de)), Lines(ids(en)));
}

// Started with the system in German (LANG=de_DE.UTF-8), as its own test entry
// runs it, the program speaks German; elsewhere this has nothing to check.
TEST_F(FrameTest, StartsInTheSystemsLanguage) {
    if (qEnvironmentVariable("ORBILITE_EXPECT_LANGUAGE") != QLatin1String("de"))
        GTEST_SKIP() << "run by the test entry that starts the program in German";
    EXPECT_EQ(InterfaceLanguageCode(), QStringLiteral("de"));
    EXPECT_EQ(MenuBarTitles(*Frame()).value(0), QStringLiteral("&Datei"));
    EXPECT_EQ(Panel().m_stcName->text(), QStringLiteral("Kubisch primitiv"));
}
