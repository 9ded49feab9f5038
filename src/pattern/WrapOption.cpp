/*
 * Paints a radio button in two parts: the style draws the indicator without a caption, then the
 * caption is drawn separately with word wrap beside it.
 */
#include "pattern/WrapOption.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrapOption::WrapOption(const QString& text, QWidget* parent) : plat::OptionButton(text, parent) {}

void WrapOption::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // Cleared so that the style does not draw the caption too, on a single line under the wrapped
    // one.
    option.text.clear();
    // The indicator on the first line, as a single-line option shows it.
    const int line = fontMetrics().height();
    const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    // With the full height the style would centre the indicator against all the lines.
    option.rect.setHeight(std::max(indicator.height(), line));
    p.drawControl(QStyle::CE_RadioButton, option);
    const QRect text = rect().adjusted(indicator.right() + 6, 0, 0, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Measured with the same flags as the drawing, so the frame fits the wrapped lines.
        focus.rect = p.boundingRect(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
