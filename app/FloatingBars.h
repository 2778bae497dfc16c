#pragma once

class QMainWindow;

// A toolbar that the saved layout floats is shown before its main window, and a
// window manager then stacks the main window over it: the bar seems lost. Once
// the main window is first activated (by then it is mapped and stacked), the
// floating bars are raised above it.
void RaiseFloatingBarsOnceShown(QMainWindow& window);
