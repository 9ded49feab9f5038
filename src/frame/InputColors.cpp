#include "frame/InputColors.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>

#include "platform/Twips.h"

namespace {

void SetPaletteColor(QWidget* w, QPalette::ColorRole role, quint32 color)
{
    QPalette pal = w->palette();
    const QColor c = plat::VbColor(color);
    // Only the active and inactive groups: a disabled control keeps its greyed look.
    pal.setColor(QPalette::Active, role, c);
    pal.setColor(QPalette::Inactive, role, c);
    w->setPalette(pal);
}

} // namespace

void SetBackColor(QLineEdit* box, quint32 color)
{
    if (!box)
        return;
    box->setProperty("BackColor", color);
    SetPaletteColor(box, QPalette::Base, color);
}

quint32 BackColorOf(const QLineEdit* box)
{
    const QVariant v = box ? box->property("BackColor") : QVariant();
    return v.isValid() ? v.toUInt() : WindowBackColor;
}

void SetForeColor(QLabel* label, quint32 color)
{
    if (!label)
        return;
    label->setProperty("ForeColor", color);
    SetPaletteColor(label, QPalette::WindowText, color);
}

quint32 ForeColorOf(const QLabel* label)
{
    const QVariant v = label ? label->property("ForeColor") : QVariant();
    return v.isValid() ? v.toUInt() : ButtonTextColor;
}
