/*
 * Places and paints the controls of a page in twips and scrolls the page behind a smaller
 * viewport. Twips are the lasting measure: PlaceOnPage stores them in a property, PageLabel in its
 * fields, and pixels are rounded from them when a geometry is set. TwipsRect reads them back, and
 * PagePosition adds them up through the parents as far as the page frame. ScrolledPage moves the
 * page with the scroll bars, while Resize lays out the box, the bars and the buttons and returns
 * the page to its start.
 */
#include "platform/PageKit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVariant>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/Form.h"
#include "platform/Twips.h"

namespace plat {

namespace {

const char* const TwipsProperty = "pageTwipsRect";

// The system info-background colour of the pages and their viewports.
QColor InfoBackground() { return plat::VbColor(0x80000018u); }

void UseInfoBackground(QWidget* w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, InfoBackground());
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

int PixelsX(double twips) { return int(std::lround(twips / plat::TwipsPerPixelX())); }
int PixelsY(double twips) { return int(std::lround(twips / plat::TwipsPerPixelY())); }

} // namespace

void PlaceOnPage(QWidget* control, double left, double top, double width, double height)
{
    control->setProperty(TwipsProperty, QRectF(left, top, width, height));
    control->setGeometry(PixelsX(left), PixelsY(top), std::max(0, PixelsX(width)), std::max(0, PixelsY(height)));
}

QRectF TwipsRect(const QWidget* control)
{
    if (auto* label = qobject_cast<const PageLabel*>(control))
        return QRectF(label->LeftTwips(), label->TopTwips(), label->WidthTwips(), label->HeightTwips());
    const QVariant placed = control->property(TwipsProperty);
    if (placed.isValid()) {
        // Still where it was placed? A control moved since (a scrolled page) counts by its pixels.
        const QRectF r = placed.toRectF();
        // The stored corner is rounded just as PlaceOnPage rounded it, so an unmoved control
        // matches exactly; width and height are not compared.
        if (control->pos() == QPoint(PixelsX(r.left()), PixelsY(r.top())))
            return r;
    }
    const QRect g = control->geometry();
    return QRectF(plat::ToTwipsX(g.x()), plat::ToTwipsY(g.y()), plat::ToTwipsX(g.width()), plat::ToTwipsY(g.height()));
}

QPointF PagePosition(const QWidget* control)
{
    QPointF pos;
    // Stops before the page frame itself, so the frame's scroll offset never enters the sum. A
    // control at 300 in a sub-frame at 1000 gives 1300.
    for (const QWidget* w = control; w && !qobject_cast<const PageFrame*>(w); w = w->parentWidget())
        pos += TwipsRect(w).topLeft();
    return pos;
}

// ---- PageFrame --------------------------------------------------------------------------

PageFrame::PageFrame(const QString& name, QWidget* parent, double widthTwips, double heightTwips)
    : QFrame(parent), width_(widthTwips), height_(heightTwips)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    UseInfoBackground(this);
    resize(PixelsX(widthTwips), PixelsY(heightTwips));
}

int PageFrame::AddLine(double x1, double y1, double x2, double y2, int borderWidth)
{
    lines_.push_back(PageLine{x1, y1, x2, y2, borderWidth, true});
    update();
    return int(lines_.size()) - 1;
}

void PageFrame::SetLineVisible(int index, bool visible)
{
    // Lines are never removed, so an index from AddLine stays valid. For any other index at()
    // throws std::out_of_range; a negative one becomes a huge size_t and throws too.
    lines_.at(size_t(index)).Visible = visible;
    update();
}

void PageFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const double sx = 1.0 / plat::TwipsPerPixelX();
    const double sy = 1.0 / plat::TwipsPerPixelY();
    for (const PageLine& line : lines_) {
        if (!line.Visible)
            continue;
        // The pen width is in pixels and at least 1, while the end points are scaled from twips:
        // at 15 twips a pixel, 1500 becomes 100.
        painter.setPen(QPen(palette().color(QPalette::WindowText), std::max(1, line.BorderWidth), Qt::SolidLine,
                            Qt::SquareCap));
        painter.drawLine(QPointF(line.X1 * sx, line.Y1 * sy), QPointF(line.X2 * sx, line.Y2 * sy));
    }
}

// ---- PageLabel --------------------------------------------------------------------------

double CaptionWidthTwips(const QFont& font, const QString& caption, const QPaintDevice* device)
{
    if (caption.isEmpty())
        return 0;
    const QFontMetricsF fm = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    return (fm.horizontalAdvance(caption) + 1) * plat::TwipsPerPixelX(); // room for an overhang
}

PageLabel::PageLabel(const QString& name, QWidget* parent, LabelAnchor anchor, double x, double top, double points,
                     bool bold, const QString& caption)
    : QLabel(parent), anchor_(anchor), x_(x), top_(top)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    setFont(f);
    SetCaption(caption);
}

void PageLabel::SetCaption(const QString& caption)
{
    setText(caption);
    Fit();
}

void PageLabel::SetFixedSize(double width, double height, bool wordWrap)
{
    // Nothing sets this back, so from here on neither the caption nor the font changes the box;
    // Fit then only places it.
    fixed_ = true;
    width_ = width;
    height_ = height;
    setWordWrap(wordWrap);
    switch (anchor_) {
    case LabelAnchor::Left: setAlignment(Qt::AlignLeft | Qt::AlignTop); break;
    case LabelAnchor::Right: setAlignment(Qt::AlignRight | Qt::AlignTop); break;
    case LabelAnchor::Center: setAlignment(Qt::AlignHCenter | Qt::AlignTop); break;
    }
    Fit();
}

// Right and centre are derived from the current width, so a longer caption grows to the left or to
// both sides. With x_ = 5000 and width_ = 1200, the left is 3800 for Right and 4400 for Center.
double PageLabel::LeftTwips() const
{
    switch (anchor_) {
    case LabelAnchor::Left: return x_;
    case LabelAnchor::Right: return x_ - width_;
    case LabelAnchor::Center: return x_ - width_ / 2;
    }
    return x_;
}

QSize PageLabel::sizeHint() const { return QSize(PixelsX(width_), PixelsY(height_)); }

void PageLabel::Fit()
{
    if (!fixed_) {
        const QFontMetricsF fm(font(), this);
        width_ = CaptionWidthTwips(font(), text(), this);
        height_ = std::ceil(fm.height()) * plat::TwipsPerPixelY();
    }
    // The pixel width is the distance between the two rounded edges, so that a right edge stays on
    // its pixel. At 15 twips a pixel, a left of 693 and a width of 307 give edges 46 and 67, so 21
    // pixels; rounding 307 alone would give 20 and end one pixel short.
    const int left = PixelsX(LeftTwips());
    setGeometry(left, PixelsY(top_), std::max(0, PixelsX(LeftTwips() + width_) - left), PixelsY(height_));
}

void PageLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Fit();
}

// ---- PageImage --------------------------------------------------------------------------

PageImage::PageImage(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
}

void PageImage::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PageImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), picture_);
}

// ---- ScrolledPage -----------------------------------------------------------------------

QFrame* MakeViewport(const QString& name, QWidget* parent, int left, int top, int width, int height)
{
    auto* viewport = new QFrame(parent);
    viewport->setObjectName(name);
    viewport->setFrameShape(QFrame::NoFrame);
    UseInfoBackground(viewport);
    plat::Place(viewport, left, top, width, height);
    return viewport;
}

// The window becomes the parent and so deletes this object; the widgets are held by plain pointers
// and are not owned.
ScrolledPage::ScrolledPage(plat::Form* window, QFrame* viewport, QWidget* page, QScrollBar* hScroll,
                           QScrollBar* vScroll, QPushButton* print, QPushButton* back, int hiddenLeft)
    : QObject(window), window_(window), viewport_(viewport), page_(page), hScroll_(hScroll), vScroll_(vScroll),
      print_(print), back_(back), hiddenLeft_(hiddenLeft)
{
    // Scrolling right moves the page left: with hiddenLeft_ = 30, a value of 100 puts its left
    // edge at -130. Each bar leaves the other axis as it is.
    connect(hScroll_, &QScrollBar::valueChanged, page_, [this](int v) { page_->move(-v - hiddenLeft_, page_->y()); });
    connect(vScroll_, &QScrollBar::valueChanged, page_, [this](int v) { page_->move(page_->x(), -v); });
    hScroll_->installEventFilter(this);
    vScroll_->installEventFilter(this);
    viewport_->installEventFilter(this);
    page_->installEventFilter(this);
}

void ScrolledPage::Resize()
{
    // The measures are pixels; the box first takes the window's size in twips less 100 as
    // pixels, which the next steps correct when the window has room.
    viewport_->resize(std::max(0, window_->Width() - 100), std::max(0, window_->Height() - 100));
    const QWidget* inner = window_->Client();
    const int innerW = inner->width();
    const int innerH = inner->height();
    const int a = innerH - hScroll_->height() - 50;
    const int b = innerW - vScroll_->width() - 200;
    if (innerW - vScroll_->width() < 0 && innerH - hScroll_->height() < 0)
        return; // a minimised window

    hScroll_->hide();
    vScroll_->hide();
    // For a client area of 1000 x 600 and bars 17 thick, a is 533 and b is 783, so the box becomes
    // 700 x 533.
    if (a > 0 && b > 0) {
        viewport_->setGeometry(20, 20, std::min(b, 700), a);
    } else {
        if (b < 0)
            viewport_->resize(0, viewport_->height());
        if (a < 0)
            viewport_->resize(viewport_->width(), 0);
    }
    const int w = viewport_->width();
    const int h = viewport_->height();
    back_->move(w + 135, h - 7);
    print_->move(w + 72, h - 7);

    // The page goes back to its top-left corner, and the scroll bars with it.
    hScroll_->setValue(0);
    vScroll_->setValue(0);
    // setValue emits nothing when the bar already stands at 0, so the page is moved here as well.
    page_->move(-hiddenLeft_, 0);

    hScroll_->setGeometry(20, h + 20, w, hScroll_->height());
    vScroll_->setGeometry(w + 20, 20, vScroll_->width(), h);
    // At the end of this range the page's right edge meets the box: a page 900 wide, a box of 700
    // and 30 hidden give a range of 170, and the page then stands at -200.
    hScroll_->setRange(0, std::max(0, page_->width() - w - hiddenLeft_));
    vScroll_->setRange(0, std::max(0, page_->height() - h - hiddenLeft_));
    vScroll_->setVisible(page_->height() > h);
    hScroll_->setVisible(page_->width() - hiddenLeft_ > w);
}

bool ScrolledPage::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == hScroll_ || watched == vScroll_) && event->type() == QEvent::FocusIn) {
        back_->setFocus();
        return false;
    }
    if ((watched == viewport_ || watched == page_) && event->type() == QEvent::Wheel && vScroll_->isVisible()) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // A wheel notch is 120 units, negative when turned towards the user. Two such notches give
        // -2, which raises the value by six single steps; setValue clamps it to the range.
        const int notches = wheel->angleDelta().y() / 120;
        vScroll_->setValue(vScroll_->value() - notches * 3 * vScroll_->singleStep());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace plat
