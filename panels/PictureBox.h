#pragma once

#include <QImage>
#include <QLabel>

// The picture box of an image page: its own text "No image available" until it
// has a picture, then the picture unscaled in a white box with a black frame,
// centred, and cropped to the box.
class CPictureBox : public QLabel {
public:
    explicit CPictureBox(QWidget* parent);
    void SetPicture(const QImage& picture);
    bool HasPicture() const { return !m_picture.isNull(); }

    // Where a w x h picture goes in a W x H box: the block copied (source rect)
    // and its top-left corner in the box.
    struct Placement {
        QRect source;
        QPoint target;
    };
    static Placement Place(QSize box, QSize picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};
