#pragma once

class CLatticeView;
class QPainter;
struct OverlayFrame;

// The marks of the picked atoms over the picture: a ring round each, and with
// two or three the dashed lines between them with their lengths, and the angle
// at the middle one. They follow the frame's camera, so they sit on the atoms
// in the view, in grabs and in pictures of any size.
bool HasPickMarks(const CLatticeView& view);
void PaintPickMarks(QPainter& painter, const CLatticeView& view, const OverlayFrame& overlay);
