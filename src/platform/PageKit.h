// The kit of the printable pages made of controls (the details-of-result page and the report
// page): a page frame that draws its lines, labels anchored at their left edge, right edge or
// centre that size themselves to their caption, a picture stretched to its control, and the
// scrolled viewport that shows the page in a smaller window.
//
// Every control of a page keeps the place it was given in twips, so that the page printer
// puts it on paper exactly where the page has it, whatever the screen's pixels rounded.
#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <deque>

class QPushButton;
class QScrollBar;

namespace plat {
class Form;
}

namespace plat {

// Places a control at a rectangle in twips inside its parent and keeps that rectangle for
// TwipsRect.
void PlaceOnPage(QWidget* control, double left, double top, double width, double height);
// The control's rectangle in twips inside its parent: as placed by PlaceOnPage or as a
// PageLabel placed itself; otherwise taken from its pixels.
QRectF TwipsRect(const QWidget* control);
// The control's top-left corner in twips relative to the page frame that holds it, through
// any frames between them (a picture in a sub-frame stands at the sub-frame's place plus its
// own).
QPointF PagePosition(const QWidget* control);

// A line of a page, in twips relative to the page frame; the border width is in dots.
struct PageLine {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int BorderWidth = 1;
    bool Visible = true;
};

// The page: a borderless frame of a fixed size in twips on the info-background colour,
// which draws its lines beneath its controls.
class PageFrame : public QFrame {
    Q_OBJECT
public:
    PageFrame(const QString& name, QWidget* parent, double widthTwips, double heightTwips);

    // Adds the next line (Line1(0), Line1(1), ... in the order of the calls).
    int AddLine(double x1, double y1, double x2, double y2, int borderWidth = 1);
    int LineCount() const { return int(lines_.size()); }
    const PageLine& Line(int index) const { return lines_.at(size_t(index)); }
    void SetLineVisible(int index, bool visible);

    double WidthTwips() const { return width_; }
    double HeightTwips() const { return height_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::deque<PageLine> lines_;
    double width_;
    double height_;
};

enum class LabelAnchor { Left, Right, Center };

// The width in twips that a label sized to its caption takes for that caption in that font
// (measured for the device, by default the screen).
double CaptionWidthTwips(const QFont& font, const QString& caption, const QPaintDevice* device = nullptr);

// A label on a page: plain text in a transparent label whose caption sets its size. A label
// anchored right keeps its right edge, one anchored at its centre keeps its centre; a change
// of the caption (SetCaption) or of the font (FitLabelFont, MakeSymbolCaption) sizes it anew.
// With SetFixedSize the label keeps a given box instead and may wrap its caption in it.
class PageLabel : public QLabel {
    Q_OBJECT
public:
    // x is the left edge, the right edge or the centre, by the anchor; Arial of that size.
    PageLabel(const QString& name, QWidget* parent, LabelAnchor anchor, double x, double top, double points,
              bool bold = false, const QString& caption = QString());

    void SetCaption(const QString& caption);
    // A box of its own size instead of the caption's (twips); the caption is aligned in it by
    // the anchor and wrapped at word boundaries when wordWrap is set.
    void SetFixedSize(double width, double height, bool wordWrap);

    LabelAnchor Anchor() const { return anchor_; }
    // The label's place in twips inside its parent.
    double LeftTwips() const;
    double TopTwips() const { return top_; }
    double WidthTwips() const { return width_; }
    double HeightTwips() const { return height_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Fit();

    LabelAnchor anchor_;
    double x_;
    double top_;
    double width_ = 0;
    double height_ = 0;
    bool fixed_ = false;
};

// An image control that shows its picture stretched to its own size.
class PageImage : public QWidget {
    Q_OBJECT
public:
    PageImage(const QString& name, QWidget* parent);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// The viewport of a page: a window shows the page frame inside a smaller box with two scroll
// bars and the Print and Back buttons beside it. Resize() lays them out for the window's
// size (in pixels, as the pages always did); the scroll bars move the page, work with the
// mouse only (the focus goes on to Back) and follow the mouse wheel over the page.
// `hiddenLeft` pixels of the page stay left of the box (the page's left margin out of view);
// the scroll ranges are that much shorter.
class ScrolledPage : public QObject {
    Q_OBJECT
public:
    ScrolledPage(plat::Form* window, QFrame* viewport, QWidget* page, QScrollBar* hScroll, QScrollBar* vScroll,
                 QPushButton* print, QPushButton* back, int hiddenLeft = 0);

    // The window's Resize handler.
    void Resize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    plat::Form* window_;
    QFrame* viewport_;
    QWidget* page_;
    QScrollBar* hScroll_;
    QScrollBar* vScroll_;
    QPushButton* print_;
    QPushButton* back_;
    int hiddenLeft_;
};

// The viewport's box: a sunken frame on the info-background colour that clips the page.
QFrame* MakeViewport(const QString& name, QWidget* parent, int left, int top, int width, int height);

} // namespace plat
