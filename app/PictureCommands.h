#pragma once

class CLatticeView;
class QWidget;

// File > Save Picture: asks for the size and the rest (CSavePictureDlg) and for
// a file name, draws the picture off screen and writes it; a failure is shown
// in a message box that says why.
void SavePicture(QWidget* parent, CLatticeView& view);
// File > Copy Picture: the picture at the view's size onto the clipboard.
void CopyPicture(QWidget* parent, CLatticeView& view);
