// The graphical option button of the main window, which Qt has no exact match for: a picture
// on a coloured face that looks pressed while selected.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <functional>

class PictureOption : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureOption(QWidget* parent = nullptr);

    void SetBackColor(QColor color);
    QColor BackColor() const { return backColor_; }
    void SetPicture(const QImage& picture);

    std::function<void()> onMouseMove;
    std::function<void()> onDoubleClick;
    // A move over the picture while it is disabled: a disabled window passes its mouse moves
    // to the window behind it, so they are the frame's.
    std::function<void()> onDisabledMouseMove;

    QSize sizeHint() const override { return {137, 105}; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void nextCheckState() override { setChecked(true); }

private:
    QColor backColor_;
    QImage picture_;
    QImage disabled_;
};
