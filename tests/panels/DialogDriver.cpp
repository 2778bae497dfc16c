/*
 * Drives modal dialogs from timers that fire inside the dialog's own event loop, and checks text
 * layout by comparing rectangles. DriveModal starts the polling before it opens the dialog, and
 * the timers report back to it through a shared ModalState. TextLayoutProblems is separate from
 * this: it turns labels and buttons into boxes in window coordinates, then tests each box against
 * its own widget and against the later ones.
 */
#include "DialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kPollMs = 5;
constexpr int kOpenTimeoutMs = 5000;
constexpr int kCloseGraceMs = 2000;

// Held by shared_ptr in DriveModal and in the timer callbacks. The QPointer turns null when the
// dialog is destroyed, so the late check can't touch a dead dialog.
struct ModalState {
    bool acted = false;
    int waitedMs = 0;
    QPointer<QDialog> dialog;
};

// Each call arms one single shot, which arms the next while no visible modal dialog is found.
// Destroying the guard drops whichever shot is pending.
void Poll(QObject* guard, const std::shared_ptr<ModalState>& state,
          const std::function<void(QDialog&)>& act) {
    QTimer::singleShot(kPollMs, guard, [guard, state, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            // Counts nominal intervals, not clock time: at 5 ms a step, polling stops after 1000
            // misses.
            state->waitedMs += kPollMs;
            if (state->waitedMs < kOpenTimeoutMs)
                Poll(guard, state, act);
            return;
        }
        // Records that a dialog was found, not that act succeeded.
        state->acted = true;
        state->dialog = dialog;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        act(*dialog);
        // The grace period starts only once act has returned, so a slow act does not use it up.
        QTimer::singleShot(kCloseGraceMs, guard, [state] {
            if (state->dialog && state->dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open";
                state->dialog->reject();
            }
        });
    });
}

struct TextBox {
    QString text;
    QRect ink;  // where the text is drawn, in window coordinates
    QRect room; // the widget's box, in window coordinates
};

QString Plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

std::vector<TextBox> TextBoxes(const QWidget& window) {
    std::vector<TextBox> boxes;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // isVisibleTo also holds for children of a window not yet shown, so a dialog can be
        // measured before it opens.
        if (!label->isVisibleTo(&window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect contents = label->contentsRect();
        int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        // Measured without a height limit, so that a text too big for its box shows as such.
        const int width = label->wordWrap() ? contents.width() : 1 << 20;
        const QSize size = label->fontMetrics()
                               .boundingRect(QRect(0, 0, width, 1 << 20), flags, label->text())
                               .size();
        // Text larger than its box keeps its size and spills out: 120 pixels centred in a width of
        // 100 start at -10.
        const QRect ink = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), size, contents);
        const QPoint offset = label->mapTo(&window, QPoint(0, 0));
        boxes.push_back({label->text(), ink.translated(offset), label->rect().translated(offset)});
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty())
            continue;
        const QPoint offset = button->mapTo(&window, QPoint(0, 0));
        QRect ink;
        if (qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button)) {
            // The indicator and the text; the hint's height also holds the focus frame.
            const QSize text(button->sizeHint().width(), button->fontMetrics().height());
            ink = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, text,
                                      button->rect());
        } else {
            const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            ink = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, text, button->rect());
        }
        boxes.push_back(
            {button->text(), ink.translated(offset), button->rect().translated(offset)});
    }
    return boxes;
}

} // namespace

void DriveModal(const std::function<void()>& open, const std::function<void(QDialog&)>& act) {
    QObject guard; // cancels the pending checks when this call ends
    auto state = std::make_shared<ModalState>();
    // Must come before open(), which blocks until the dialog closes.
    Poll(&guard, state, act);
    open();
    EXPECT_TRUE(state->acted) << "no modal dialog opened";
}

bool ShowExposed(QWidget& widget) {
    widget.show();
    return QTest::qWaitForWindowExposed(&widget);
}

QStringList TextLayoutProblems(const QWidget& window) {
    QStringList problems;
    const std::vector<TextBox> boxes = TextBoxes(window);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i].room.contains(boxes[i].ink))
            problems << Plain(boxes[i].text) + QStringLiteral(": clipped");
        // Starting at i + 1 reports each pair once. Texts that merely touch pass: ink 10 wide at x
        // = 0 ends at pixel 9.
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].ink.intersects(boxes[j].ink))
                problems << Plain(boxes[i].text) + QStringLiteral(" / ") + Plain(boxes[j].text);
    }
    return problems;
}
