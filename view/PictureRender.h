#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class CLatticeView;

// A picture of the view's scene drawn off screen, at a size of its own.
struct PictureRequest {
    QSize pixels;             // 1 to kMaxPictureSide each way
    bool transparent = false; // the background left out (alpha 0)
    int dotsPerInch = 0;      // written into the image; 0 writes nothing
};

constexpr int kMaxPictureSide = 8192;

// The picture, or why there is none (then the image is null). The error is a
// sentence for a message box.
struct PictureResult {
    QImage image;
    QString error;
};

// Draws the view's scene as it stands (structure, options, materials, camera)
// into a framebuffer of the requested size in a GL context of its own, through
// the renderer the view uses (or would use, before it has a window), and
// multisampled at every size. The framing is the view's: the aspect follows the
// picture, and what the view shows stays whole. Lines widen with the picture so
// that they keep their look; spheres and rods are solids and scale by
// themselves. Needs no window: it serves the command line too.
PictureResult RenderPicture(const CLatticeView& view, const PictureRequest& request);

// The vertical field of view, in degrees, that shows all the view shows at its
// aspect (10 degrees high) in a picture of another aspect.
double PictureFieldOfView(double viewAspect, double pictureAspect);
