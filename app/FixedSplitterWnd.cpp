#include "FixedSplitterWnd.h"

#include <algorithm>

CFixedSplitterWnd::CFixedSplitterWnd(QWidget* parent) : QWidget(parent) {}

void CFixedSplitterWnd::SetPane(int column, QWidget* pane) {
    m_panes[column] = pane;
    pane->setParent(this);
}

QWidget* CFixedSplitterWnd::GetPane(int row, int column) const {
    return row == 0 && column >= 0 && column < 2 ? m_panes[column] : nullptr;
}

void CFixedSplitterWnd::SetColumnInfo(int column, int ideal, int minimum) {
    m_ideal[column] = ideal;
    m_minimum[column] = minimum;
}

// The right column keeps its width; the left one takes its ideal width, or, when
// that is below its minimum, whatever is left beside the right column and the bar.
void CFixedSplitterWnd::RecalcLayout() {
    const int right = std::min(std::max(m_ideal[1], m_minimum[1]), width());
    int left = std::max(0, m_ideal[0]);
    if (left < m_minimum[0])
        left = std::max(0, width() - right - kBarWidth);
    if (m_panes[0])
        m_panes[0]->setGeometry(0, 0, left, height());
    if (m_panes[1])
        m_panes[1]->setGeometry(width() - right, 0, right, height());
}

void CFixedSplitterWnd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_onSize)
        m_onSize(width());
    RecalcLayout();
}
