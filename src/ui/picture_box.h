#pragma once

#include <QImage>
#include <QWidget>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

// Shows one stored picture stretched over the whole box, with what is behind
// the box showing through the picture's transparent parts. Space or Enter
// press it as the left button does, once it takes the focus.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(const QImage& picture, QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }

signals:
    void leftButtonPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage picture_;
};
