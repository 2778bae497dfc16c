// The Preferences dialog as the view runs it: what it shows on opening, what OK
// applies, and that every way of leaving without OK changes nothing.
#include "DialogDriver.h"
#include "LatticeView.h"
#include "PreferencesDlg.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <iterator>

namespace {

// The two scheme materials (ambient, diffuse, specular, shininess) as the
// program's colour table gives them, written out again here.
struct SchemeMaterials {
    // Serves twice: as the number in the radio's object name, which picks the button to click, and
    // as the value m_colorScheme must hold after OK.
    int scheme;
    Material lattice, site;
};

// Scheme 1 is the second entry of the dialog's list. The first block goes to the lattice atoms,
// the second to the site atoms, and the last number of each colour is its alpha, 1 throughout.
const SchemeMaterials kTurquoiseRuby = {1,
                                        {{0.1f, 0.18725f, 0.1745f, 1},
                                         {0.396f, 0.74151f, 0.69102f, 1},
                                         {0.297254f, 0.30829f, 0.306678f, 1},
                                         12.8f},
                                        {{0.1745f, 0.01175f, 0.01175f, 1},
                                         {0.61424f, 0.04136f, 0.04136f, 1},
                                         {0.727811f, 0.626959f, 0.626959f, 1},
                                         76.8f}};
// Scheme 5 is the sixth radio. Both materials share the shininess 10, so a mix-up of lattice and
// site would show in the colours alone.
const SchemeMaterials kCyanRedRubber = {
    5,
    {{0, 0.05f, 0.05f, 1}, {0.4f, 0.5f, 0.5f, 1}, {0.04f, 0.7f, 0.7f, 1}, 10},
    {{0.05f, 0, 0, 1}, {0.5f, 0.4f, 0.4f, 1}, {0.7f, 0.04f, 0.04f, 1}, 10}};

// Compares with the few-ULP tolerance of EXPECT_FLOAT_EQ and carries on after a mismatch, so one
// run reports every component that is off, with its index. Where exact equality is wanted, the
// tests use SameMaterials or memcmp instead.
void ExpectMaterial(const Material& actual, const Material& expected) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(actual.ambient[i], expected.ambient[i]) << "ambient " << i;
        EXPECT_FLOAT_EQ(actual.diffuse[i], expected.diffuse[i]) << "diffuse " << i;
        EXPECT_FLOAT_EQ(actual.specular[i], expected.specular[i]) << "specular " << i;
    }
    EXPECT_FLOAT_EQ(actual.shininess, expected.shininess);
}

bool SameMaterials(const Material (&a)[kMaterialCount], const Material (&b)[kMaterialCount]) {
    return std::memcmp(a, b, sizeof a) == 0;
}

// Looks the radio up by object name, so index 5 finds "m_radScheme5". The result is null when
// there is no such button, which the first test uses to show that the list ends where it should.
QRadioButton* Scheme(const QDialog& dialog, int index) {
    return dialog.findChild<QRadioButton*>(QStringLiteral("m_radScheme%1").arg(index));
}

// Gives the lowest index whose radio is checked, or -1 when none is. A missing radio is passed
// over rather than dereferenced, so a caller sees a wrong index and not a crash.
int CheckedScheme(const QDialog& dialog) {
    for (int i = 0; i < kColorSchemeCount; ++i)
        if (Scheme(dialog, i) && Scheme(dialog, i)->isChecked())
            return i;
    return -1;
}

// Index 0 is the white background and 1 the black one, the same numbers that
// m_presentationBackground holds.
QRadioButton* Background(const QDialog& dialog, int index) {
    return dialog.findChild<QRadioButton*>(QStringLiteral("m_radBackground%1").arg(index));
}

// A click on the radio's round mark, as a user makes it; its box runs on past the
// text, and a click there does nothing.
void Choose(QRadioButton* radio) {
    // A fatal assertion leaves only the function it stands in. The caller goes on after a failed
    // Choose, which is why tests that depend on the click look at the checked index afterwards.
    ASSERT_NE(radio, nullptr);
    // Without a point, mouseClick aims at the middle of the widget. Half the height in both
    // directions stays at the left end on the centre line: a radio 20 pixels high is clicked at
    // (10, 10), however wide it is.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->height() / 2, radio->height() / 2));
}

int CheckedBackground(const QDialog& dialog) {
    for (int i = 0; i < 2; ++i)
        if (Background(dialog, i) && Background(dialog, i)->isChecked())
            return i;
    return -1;
}

} // namespace

TEST(PreferencesDialog, ShowsTheSchemesTheBackgroundsAndTheQualityScale) {
    CPreferencesDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preferences"));
    // The position in this array is the scheme number, so the order matters. The ampersands belong
    // to the comparison, since text() returns them along with the words.
    const char* const schemes[] = {
        "&Orange and green (billiard balls)", "&Turquoise and ruby (gemstones)",
        "&Brass and chrome (metals)",         "&Copper and gold (metals)",
        "Cyan and red (&plastic balls)",      "Cyan and red (&rubber balls)",
        "Color-blind &safe (Okabe and Ito)",
    };
    // A scheme added to the program without a text here stops the build, and the loop below cannot
    // run past the end of the array.
    static_assert(std::size(schemes) == kColorSchemeCount);
    for (int i = 0; i < kColorSchemeCount; ++i) {
        ASSERT_NE(Scheme(dialog, i), nullptr) << i;
        EXPECT_EQ(Scheme(dialog, i)->text(), QString::fromLatin1(schemes[i]));
        EXPECT_TRUE(Scheme(dialog, i)->group()) << i;
    }
    // One past the last scheme there must be no radio, so a surplus button is noticed too.
    EXPECT_EQ(Scheme(dialog, kColorSchemeCount), nullptr);
    // Their own choice, apart from the schemes'.
    const char* const backgrounds[] = {"&White", "Blac&k"};
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(Background(dialog, i), nullptr) << i;
        EXPECT_EQ(Background(dialog, i)->text(), QString::fromLatin1(backgrounds[i]));
        // Fatal, because a null group would also differ from the schemes' group and let the next
        // check pass for the wrong reason.
        ASSERT_TRUE(Background(dialog, i)->group()) << i;
        EXPECT_NE(Background(dialog, i)->group(), Scheme(dialog, 0)->group()) << i;
    }
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    for (const char* text : {"Color schemes:", "Presentation background:", "Rendering &quality:",
                             "Worst", "Fastest", "Best", "Slowest"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // Tested in both directions: the two captions for the upper end of the scale must be
        // right-aligned, and no other label may be.
        const bool right =
            label->text() == QLatin1String("Best") || label->text() == QLatin1String("Slowest");
        EXPECT_EQ(bool(label->alignment() & Qt::AlignRight), right) << label->text().toStdString();
        if (label->text() == QLatin1String("Rendering &quality:")) {
            // A label's key letter works through its buddy: Alt+Q has to move the focus to the
            // slider.
            EXPECT_EQ(label->buddy(), dialog.m_slider);
        }
    }
    // Each key letter leads to one control only.
    QStringList keys;
    for (const QRadioButton* radio : dialog.findChildren<QRadioButton*>())
        keys << radio->text();
    keys << labels;
    QString letters;
    // Takes the letter after the first ampersand, in lower case because key letters ignore case.
    // The texts listed above give o, t, b, c, p, r, s, w, k and q. The size test covers an
    // ampersand that ends its text, with no letter after it.
    for (const QString& text : keys)
        if (const int amp = text.indexOf(QLatin1Char('&')); amp >= 0 && amp + 1 < text.size())
            letters += text.at(amp + 1).toLower();
    for (const QChar letter : letters)
        EXPECT_EQ(letters.count(letter), 1) << "&" << QString(letter).toStdString();
    ASSERT_NE(Find<QPushButton>(dialog, "IDOK"), nullptr);
    // The default button is the one that Enter presses from elsewhere in the dialog.
    EXPECT_TRUE(Find<QPushButton>(dialog, "IDOK")->isDefault());
    ASSERT_NE(Find<QPushButton>(dialog, "IDCANCEL"), nullptr);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(TextLayoutProblems(dialog), QStringList());
}

// What the dialog shows on opening is the view's scheme, presentation background
// and quality, whatever they are.
TEST(PreferencesDialog, OpensOnTheViewsSchemeAndQuality) {
    struct Row {
        int scheme, quality, background;
    };
    // The first row equals the view's start values; the others include the last scheme, both ends
    // of the quality scale and both backgrounds. Row{3, 8, 1} means scheme 3, quality 8, black
    // background.
    for (const Row row : {Row{0, 5, 0}, Row{3, 8, 1}, Row{5, 1, 0}, Row{6, 10, 1}}) {
        SCOPED_TRACE(testing::Message() << "scheme " << row.scheme << ", quality " << row.quality
                                        << ", background " << row.background);
        CLatticeView view;
        // For this row the fields are left alone, so the test also pins down what a new view
        // starts with, background 0 included.
        const bool asStarted = row.scheme == 0 && row.quality == 5; // the view's own defaults
        if (!asStarted) {
            view.m_colorScheme = row.scheme;
            view.m_quality = row.quality;
            view.m_presentationBackground = row.background;
        }
        // The first callable opens the dialog; the second receives it while it is open, makes the
        // checks and ends by dismissing it.
        DriveModal([&] { view.EditPreferences(); },
                   [&](QDialog& dialog) {
                       EXPECT_EQ(CheckedScheme(dialog), row.scheme);
                       EXPECT_EQ(CheckedBackground(dialog), row.background);
                       QSlider* slider = Find<QSlider>(dialog, "m_slider");
                       ASSERT_NE(slider, nullptr);
                       EXPECT_EQ(slider->value(), row.quality);
                       // The Home and End keys in the next test depend on this range: they must
                       // land on 1 and 10.
                       EXPECT_EQ(slider->minimum(), 1);
                       EXPECT_EQ(slider->maximum(), 10);
                       EXPECT_EQ(slider->orientation(), Qt::Horizontal);
                       EXPECT_NE(slider->tickPosition(), QSlider::NoTicks);
                       EXPECT_EQ(slider->tickInterval(), 1);
                       dialog.reject();
                   });
    }
}

// OK applies the scheme to the lattice and site materials (alpha 1) and the
// quality; the plane materials never change. The slider is driven by keys, as
// a user at the far left end would.
TEST(PreferencesDialog, OkAppliesSchemeAndQuality) {
    struct Row {
        const SchemeMaterials* expected;
        Qt::Key sliderKey;
        int quality;
    };
    // The two rows take the slider to opposite ends, away from the start value 5, so a quality
    // that was not applied cannot pass.
    for (const Row row :
         {Row{&kCyanRedRubber, Qt::Key_Home, 1}, Row{&kTurquoiseRuby, Qt::Key_End, 10}}) {
        SCOPED_TRACE(testing::Message() << "scheme " << row.expected->scheme);
        CLatticeView view;
        // Copied before the dialog opens, as the reference for the materials that must stay the
        // same.
        Material before[kMaterialCount];
        std::memcpy(before, view.m_materials, sizeof before);
        DriveModal([&] { view.EditPreferences(); },
                   [&](QDialog& dialog) {
                       QTest::mouseClick(Scheme(dialog, row.expected->scheme), Qt::LeftButton);
                       QTest::keyClick(Find<QSlider>(dialog, "m_slider"), row.sliderKey);
                       QTest::mouseClick(Find<QPushButton>(dialog, "IDOK"), Qt::LeftButton);
                   });
        // Checked once DriveModal has returned, on the view itself rather than on the dialog's
        // controls.
        EXPECT_EQ(view.m_colorScheme, row.expected->scheme);
        EXPECT_EQ(view.m_quality, row.quality);
        ExpectMaterial(view.m_materials[kLatticeAtomMaterial], row.expected->lattice);
        ExpectMaterial(view.m_materials[kSiteAtomMaterial], row.expected->site);
        // This holds for the two schemes tried here. The colour-blind-safe scheme does alter plane
        // materials, as the next test shows.
        for (int i = kPlane1Material; i < kMaterialCount; ++i)
            EXPECT_EQ(std::memcmp(&view.m_materials[i], &before[i], sizeof(Material)), 0)
                << "material " << i;
    }
}

// The colour-blind-safe scheme recolours the planes as well, and the first
// scheme after it gives back the start materials exactly, every one of them.
// The background radios set presentation mode's background, and each OK tells
// the scheme hook once.
TEST(PreferencesDialog, SeventhSchemeRecoloursThePlanesAndTheFirstRestoresThem) {
    // One view goes through both steps. Only because the second starts from the recoloured planes
    // does it show that scheme 0 restores them.
    CLatticeView view;
    int told = 0;
    view.SetSchemeHook([&] { ++told; });
    struct Step {
        int scheme, background;
    };
    for (const Step step : {Step{kColourBlindSafeScheme, 1}, Step{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "scheme " << step.scheme);
        DriveModal([&] { view.EditPreferences(); },
                   [&](QDialog& dialog) {
                       Choose(Scheme(dialog, step.scheme));
                       Choose(Background(dialog, step.background));
                       // Choose cannot stop this callable by itself, so a scheme click that missed
                       // is caught here, before OK.
                       ASSERT_EQ(CheckedScheme(dialog), step.scheme);
                       QTest::mouseClick(Find<QPushButton>(dialog, "IDOK"), Qt::LeftButton);
                   });
        EXPECT_EQ(view.m_colorScheme, step.scheme);
        EXPECT_EQ(view.m_presentationBackground, step.background);
        // The count runs on across the steps: 1 after the first OK, 2 after the second. A hook
        // called twice for one OK would already give 2 in the first step.
        EXPECT_EQ(told, step.scheme == 0 ? 2 : 1);
        // Scheme 0 is compared as a whole with the start materials. The checks further down are
        // for the recoloured state, where only the first three floats of diffuse must differ, so a
        // change in alpha alone would not count as a new colour.
        if (step.scheme == 0) {
            EXPECT_TRUE(SameMaterials(view.m_materials, kStartMaterials));
            continue;
        }
        // Planes 1 to 4 change colour (the shared-plane white stays white) and
        // every material keeps its alpha.
        for (int i = kPlane1Material; i <= kPlane4Material; ++i)
            EXPECT_NE(std::memcmp(view.m_materials[i].diffuse, kStartMaterials[i].diffuse,
                                  sizeof(float[3])),
                      0)
                << "material " << i;
        for (int i = 0; i < kMaterialCount; ++i)
            EXPECT_EQ(view.m_materials[i].diffuse[3], kStartMaterials[i].diffuse[3]) << i;
    }
}

// Cancel, Esc and the close box after changing every setting leave the view as it
// was, here a view that already runs on a scheme, background and quality of its own.
TEST(PreferencesDialog, LeavingWithoutOkChangesNothing) {
    // Esc is sent to the slider, which has no use for it; the key then passes up to the dialog,
    // which rejects. close() goes through the same close event as the window's own box.
    const std::array<std::pair<const char*, std::function<void(QDialog&)>>, 3> ways = {{
        {"Cancel",
         [](QDialog& d) { QTest::mouseClick(Find<QPushButton>(d, "IDCANCEL"), Qt::LeftButton); }},
        {"Esc", [](QDialog& d) { QTest::keyClick(Find<QSlider>(d, "m_slider"), Qt::Key_Escape); }},
        {"close box", [](QDialog& d) { d.close(); }},
    }};
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        CLatticeView view;
        // This first round ends with OK and gives the view scheme 2, background 1 and quality 3.
        // All three differ from the start values, so a cancelled dialog that reset the view to its
        // defaults would be found out.
        DriveModal([&] { view.EditPreferences(); },
                   [](QDialog& dialog) {
                       QTest::mouseClick(Scheme(dialog, 2), Qt::LeftButton);
                       Choose(Background(dialog, 1));
                       Find<QSlider>(dialog, "m_slider")->setValue(3);
                       QTest::mouseClick(Find<QPushButton>(dialog, "IDOK"), Qt::LeftButton);
                   });
        ASSERT_EQ(view.m_colorScheme, 2);
        ASSERT_EQ(view.m_presentationBackground, 1);
        // Taken after the first OK, so it holds the materials of scheme 2 and not those of a new
        // view.
        Material before[kMaterialCount];
        std::memcpy(before, view.m_materials, sizeof before);

        // The second round moves every setting away again: scheme 2 to the colour-blind-safe one,
        // background 1 to 0, quality 3 to 10.
        DriveModal([&] { view.EditPreferences(); },
                   [&](QDialog& dialog) {
                       Choose(Scheme(dialog, kColourBlindSafeScheme));
                       Choose(Background(dialog, 0));
                       QTest::keyClick(Find<QSlider>(dialog, "m_slider"), Qt::Key_End);
                       // Shows that the radios really moved before the dialog is left. Had the
                       // clicks missed, the unchanged view would prove nothing.
                       ASSERT_EQ(CheckedScheme(dialog), kColourBlindSafeScheme);
                       ASSERT_EQ(CheckedBackground(dialog), 0);
                       leave(dialog);
                   });
        EXPECT_EQ(view.m_colorScheme, 2);
        EXPECT_EQ(view.m_presentationBackground, 1);
        EXPECT_EQ(view.m_quality, 3);
        EXPECT_TRUE(SameMaterials(view.m_materials, before));
    }
}
