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

namespace {

// The two scheme materials (ambient, diffuse, specular, shininess) as the
// program's colour table gives them, written out again here.
struct SchemeMaterials {
    int scheme;
    Material lattice, site;
};

const SchemeMaterials kTurquoiseRuby = {1,
                                        {{0.1f, 0.18725f, 0.1745f, 1},
                                         {0.396f, 0.74151f, 0.69102f, 1},
                                         {0.297254f, 0.30829f, 0.306678f, 1},
                                         12.8f},
                                        {{0.1745f, 0.01175f, 0.01175f, 1},
                                         {0.61424f, 0.04136f, 0.04136f, 1},
                                         {0.727811f, 0.626959f, 0.626959f, 1},
                                         76.8f}};
const SchemeMaterials kCyanRedRubber = {
    5,
    {{0, 0.05f, 0.05f, 1}, {0.4f, 0.5f, 0.5f, 1}, {0.04f, 0.7f, 0.7f, 1}, 10},
    {{0.05f, 0, 0, 1}, {0.5f, 0.4f, 0.4f, 1}, {0.7f, 0.04f, 0.04f, 1}, 10}};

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

QRadioButton* Scheme(const QDialog& dialog, int index) {
    return dialog.findChild<QRadioButton*>(QStringLiteral("m_radScheme%1").arg(index));
}

int CheckedScheme(const QDialog& dialog) {
    for (int i = 0; i < 6; ++i)
        if (Scheme(dialog, i) && Scheme(dialog, i)->isChecked())
            return i;
    return -1;
}

} // namespace

TEST(PreferencesDialog, ShowsTheSixSchemesAndTheQualityScale) {
    CPreferencesDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Preferences"));
    const char* const schemes[] = {
        "&Orange and green (billiard balls)", "&Turquoise and ruby (gemstones)",
        "&Brass and chrome (metals)",         "&Copper and gold (metals)",
        "Cyan and red (&plastic balls)",      "Cyan and red (&rubber balls)",
    };
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(Scheme(dialog, i), nullptr) << i;
        EXPECT_EQ(Scheme(dialog, i)->text(), QString::fromLatin1(schemes[i]));
        EXPECT_TRUE(Scheme(dialog, i)->autoExclusive() || Scheme(dialog, i)->group()) << i;
    }
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    for (const char* text :
         {"Color schemes:", "Rendering &quality:", "Worst", "Fastest", "Best", "Slowest"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        const bool right =
            label->text() == QLatin1String("Best") || label->text() == QLatin1String("Slowest");
        EXPECT_EQ(bool(label->alignment() & Qt::AlignRight), right) << label->text().toStdString();
        if (label->text() == QLatin1String("Rendering &quality:")) {
            EXPECT_EQ(label->buddy(), dialog.m_slider);
        }
    }
    ASSERT_NE(Find<QPushButton>(dialog, "IDOK"), nullptr);
    EXPECT_TRUE(Find<QPushButton>(dialog, "IDOK")->isDefault());
    ASSERT_NE(Find<QPushButton>(dialog, "IDCANCEL"), nullptr);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(TextLayoutProblems(dialog), QStringList());
}

// What the dialog shows on opening is the view's scheme and quality, whatever they are.
TEST(PreferencesDialog, OpensOnTheViewsSchemeAndQuality) {
    struct Row {
        int scheme, quality;
    };
    for (const Row row : {Row{0, 5}, Row{3, 8}, Row{5, 1}, Row{2, 10}}) {
        SCOPED_TRACE(testing::Message() << "scheme " << row.scheme << ", quality " << row.quality);
        CLatticeView view;
        const bool asStarted = row.scheme == 0 && row.quality == 5; // the view's own defaults
        if (!asStarted) {
            view.m_colorScheme = row.scheme;
            view.m_quality = row.quality;
        }
        DriveModal([&] { view.EditPreferences(); },
                   [&](QDialog& dialog) {
                       EXPECT_EQ(CheckedScheme(dialog), row.scheme);
                       QSlider* slider = Find<QSlider>(dialog, "m_slider");
                       ASSERT_NE(slider, nullptr);
                       EXPECT_EQ(slider->value(), row.quality);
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
    for (const Row row :
         {Row{&kCyanRedRubber, Qt::Key_Home, 1}, Row{&kTurquoiseRuby, Qt::Key_End, 10}}) {
        SCOPED_TRACE(testing::Message() << "scheme " << row.expected->scheme);
        CLatticeView view;
        Material before[kMaterialCount];
        std::memcpy(before, view.m_materials, sizeof before);
        DriveModal([&] { view.EditPreferences(); },
                   [&](QDialog& dialog) {
                       QTest::mouseClick(Scheme(dialog, row.expected->scheme), Qt::LeftButton);
                       QTest::keyClick(Find<QSlider>(dialog, "m_slider"), row.sliderKey);
                       QTest::mouseClick(Find<QPushButton>(dialog, "IDOK"), Qt::LeftButton);
                   });
        EXPECT_EQ(view.m_colorScheme, row.expected->scheme);
        EXPECT_EQ(view.m_quality, row.quality);
        ExpectMaterial(view.m_materials[kLatticeAtomMaterial], row.expected->lattice);
        ExpectMaterial(view.m_materials[kSiteAtomMaterial], row.expected->site);
        for (int i = kPlane1Material; i < kMaterialCount; ++i)
            EXPECT_EQ(std::memcmp(&view.m_materials[i], &before[i], sizeof(Material)), 0)
                << "material " << i;
    }
}

// Cancel, Esc and the close box after changing both settings leave the view as it
// was, here a view that already runs on a scheme and quality of its own.
TEST(PreferencesDialog, LeavingWithoutOkChangesNothing) {
    const std::array<std::pair<const char*, std::function<void(QDialog&)>>, 3> ways = {{
        {"Cancel",
         [](QDialog& d) { QTest::mouseClick(Find<QPushButton>(d, "IDCANCEL"), Qt::LeftButton); }},
        {"Esc", [](QDialog& d) { QTest::keyClick(Find<QSlider>(d, "m_slider"), Qt::Key_Escape); }},
        {"close box", [](QDialog& d) { d.close(); }},
    }};
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        CLatticeView view;
        DriveModal([&] { view.EditPreferences(); },
                   [](QDialog& dialog) {
                       QTest::mouseClick(Scheme(dialog, 2), Qt::LeftButton);
                       Find<QSlider>(dialog, "m_slider")->setValue(3);
                       QTest::mouseClick(Find<QPushButton>(dialog, "IDOK"), Qt::LeftButton);
                   });
        ASSERT_EQ(view.m_colorScheme, 2);
        Material before[kMaterialCount];
        std::memcpy(before, view.m_materials, sizeof before);

        DriveModal([&] { view.EditPreferences(); },
                   [&](QDialog& dialog) {
                       QTest::mouseClick(Scheme(dialog, 4), Qt::LeftButton);
                       QTest::keyClick(Find<QSlider>(dialog, "m_slider"), Qt::Key_End);
                       ASSERT_EQ(CheckedScheme(dialog), 4);
                       leave(dialog);
                   });
        EXPECT_EQ(view.m_colorScheme, 2);
        EXPECT_EQ(view.m_quality, 3);
        EXPECT_TRUE(SameMaterials(view.m_materials, before));
    }
}
