#pragma once

#include <QWidget>

#include <functional>

// Two fixed columns side by side, with a plain bar between them that cannot be
// dragged: the column widths come only from the frame's size handler.
class CFixedSplitterWnd : public QWidget {
public:
    explicit CFixedSplitterWnd(QWidget* parent);

    void SetPane(int column, QWidget* pane);
    QWidget* GetPane(int row, int column) const;
    void SetColumnInfo(int column, int ideal, int minimum);
    void RecalcLayout();

    static constexpr int kBarWidth = 11; // the bar and the borders beside it

    // Called with the new width on every resize, before the columns are laid out.
    std::function<void(int width)> m_onSize;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_panes[2] = {nullptr, nullptr};
    int m_ideal[2] = {0, 0};
    int m_minimum[2] = {0, 0};
};
